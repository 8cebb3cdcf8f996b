"Stolica Polski?","Kraków","Warszawa","Gdańsk","Poznań",2

"Ile nóg ma pająk?","6","8","10","4",2
"Najdłuższa rzeka Polski?","Odra","Warta","Wisła","Bug",3
