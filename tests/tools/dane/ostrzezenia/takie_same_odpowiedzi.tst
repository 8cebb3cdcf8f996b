"Stolica Polski?","Kraków","Warszawa","Gdańsk","Poznań",2
"Ile to 2+2?","4","5","4","6",1
"Najdłuższa rzeka Polski?","Odra","Warta","Wisła","Bug",3
