08041944 Anne Frank en de andere onderduikers worden gearresteerd
08061945 Atoombom op Hiroshima
08091945 Atoombom op Nagasaki
08131961 In Berlijn begint de bouw van de Muur
08151945 Japan capituleert: einde van de oorlog in Nederlands-Indi‰
08151947 India wordt onafhankelijk
08171945 Soekarno en Hatta roepen de onafhankelijkheid van Indonesi‰ uit
08242006 Pluto wordt voortaan een dwergplaneet genoemd
08311997 Prinses Diana komt om bij een auto-ongeluk in Parijs
