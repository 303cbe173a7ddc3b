08041901 Louis Armstrong, trompettist en zanger
08041961 Barack Obama, president van de Verenigde Staten
08051930 Neil Armstrong, astronaut
08061983 Robin van Persie, voetballer
08071876 Mata Hari, danseres
08081951 Louis van Gaal, voetbaltrainer
08081981 Roger Federer, tennisser
08091963 Whitney Houston, zangeres
08131899 Alfred Hitchcock, filmregisseur
08151769 Napoleon Bonaparte, keizer van Frankrijk
08161958 Madonna, zangeres
08171943 Robert De Niro, acteur
08191871 Orville Wright, vliegtuigpionier
08211986 Usain Bolt, sprinter
08231927 Dick Bruna, tekenaar van Nijntje
08241973 Inge de Bruijn, zwemster
08281749 Johann Wolfgang von Goethe, schrijver
08291915 Ingrid Bergman, actrice
08291958 Michael Jackson, zanger
08311880 Koningin Wilhelmina
