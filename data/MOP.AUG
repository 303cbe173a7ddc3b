0801     Wat valt altijd naar beneden maar gaat nooit omhoog? Regen.
0804     Je gooit een blauwe steen in de Rode Zee. Wat gebeurt er? Hij wordt nat.
0807     Ken je de mop van het bed? Die is nog niet opgemaakt.
0810     Ken je de mop van het dak? Die gaat je boven de pet.
0813     Ken je de mop van de muur? Daar kom je niet overheen.
0817     Ken je de mop van de vuilnisbak? Die is om weg te gooien.
0820     Ken je de mop van de lift? Die gaat op en neer.
0823     Wat is een mop over een potlood? Er zit geen punt aan.
0826     Hoe noem je een beer zonder tanden? Een gummibeer.
0829     Waarom zijn bananen nooit alleen? Ze hangen altijd in een tros.
