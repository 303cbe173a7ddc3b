08011936 Opening van de Olympische Spelen in Berlijn
08052016 Opening van de Olympische Spelen in Rio de Janeiro
08062017 Nederland wordt Europees kampioen vrouwenvoetbal
08082008 Opening van de Olympische Spelen in Peking
08132004 Opening van de Olympische Spelen in Athene
08162009 Usain Bolt loopt in Berlijn de 100 meter in 9,58 seconden
08261972 Opening van de Olympische Spelen in MÅnchen
