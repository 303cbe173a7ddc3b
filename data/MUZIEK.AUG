08011981 MTV begint met 'Video Killed the Radio Star'
08081964 Rellen bij een concert van The Rolling Stones in het Kurhaus
08151969 Begin van het Woodstock-festival
08161977 Elvis Presley overlijdt in Graceland
08171982 De eerste cd wordt geperst, in Langenhagen bij Hannover
