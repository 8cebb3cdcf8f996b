"Stolica Polski?","Kraków","Warszawa","Gdañsk","Poznañ",2
"Czy paj¹k to owad?","Tak" (na pewno),"Nie","Nie wiem","Czasem",2
"Najd³u¿sza rzeka Polski?","Odra","Warta","Wis³a","Bug",3
