"Stolica Polski?","Kraków","Warszawa","Gdańsk",2
"Ile nóg ma pająk?","6","8","10","4",2
"Najdłuższa rzeka Polski?","Odra","Warta","Wisła","Bug",3
"Największe jezioro w Polsce?","Śniardwy","Mamry","Hańcza","Gopło",1
