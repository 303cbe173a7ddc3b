08041962 Actrice Marilyn Monroe overlijdt
