"Stolica Polski?","Kraków","Warszawa","Gdańsk","Poznań",2
"Czy pająk to owad?","Tak" (na pewno),"Nie","Nie wiem","Czasem",2
"Najdłuższa rzeka Polski?","Odra","Warta","Wisła","Bug",3
