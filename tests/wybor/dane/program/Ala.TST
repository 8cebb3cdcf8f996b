"Ala: pytanie 1","Ala a","Ala b","Ala c","Ala d",1
"Ala: pytanie 2","Ala a","Ala b","Ala c","Ala d",2
"Ala: pytanie 3","Ala a","Ala b","Ala c","Ala d",3
