"Z10: pytanie 1","Z10 a","Z10 b","Z10 c","Z10 d",1
"Z10: pytanie 2","Z10 a","Z10 b","Z10 c","Z10 d",2
"Z10: pytanie 3","Z10 a","Z10 b","Z10 c","Z10 d",3
