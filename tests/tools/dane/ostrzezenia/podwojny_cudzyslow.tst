"Stolica Polski?","Kraków","Warszawa","Gdańsk","Poznań",2
"Kto nakręcił ""Potop""?","Wajda","Hoffman","Kieślowski","Zanussi",2
"Najdłuższa rzeka Polski?","Odra","Warta","Wisła","Bug",3
