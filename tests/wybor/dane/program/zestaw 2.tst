"Z2: pytanie 1","Z2 a","Z2 b","Z2 c","Z2 d",1
"Z2: pytanie 2","Z2 a","Z2 b","Z2 c","Z2 d",2
"Z2: pytanie 3","Z2 a","Z2 b","Z2 c","Z2 d",3
