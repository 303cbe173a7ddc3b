0801     De appel valt niet ver van de boom.
0802     Boontje komt om zijn loontje.
0803     Geen rook zonder vuur.
0804     Haastige spoed is zelden goed.
0805     Hoge bomen vangen veel wind.
0806     Als de kat van huis is, dansen de muizen op tafel.
0807     Wie zijn billen brandt, moet op de blaren zitten.
0808     Wat niet weet, wat niet deert.
0809     Eerlijk duurt het langst.
0810     Gedeelde smart is halve smart.
0811     Vele handen maken licht werk.
0812     Wie wat bewaart, die heeft wat.
0813     Stille wateren hebben diepe gronden.
0814     Een ongeluk komt zelden alleen.
0815     Na regen komt zonneschijn.
0816     Wie goed doet, goed ontmoet.
0817     Zoals het klokje thuis tikt, tikt het nergens.
0818     Wie de schoen past, trekke hem aan.
0819     De kat uit de boom kijken.
0820     Iets voor een appel en een ei kopen.
0821     Met de deur in huis vallen.
0822     Door de mand vallen.
0823     Je moet het ijzer smeden als het heet is.
0824     De kogel is door de kerk.
0825     Praatjes vullen geen gaatjes.
0826     Wie niet horen wil, moet voelen.
0827     Spreken is zilver, zwijgen is goud.
0828     Beter een goede buur dan een verre vriend.
0829     Wie wind zaait, zal storm oogsten.
0830     Ieder huisje heeft zijn kruisje.
0831     Alle begin is moeilijk.
