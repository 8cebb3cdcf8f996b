Pytanie,Odpowiedź 1,Odpowiedź 2,Odpowiedź 3,Odpowiedź 4,Poprawna
"Stolica Polski?","Kraków","Warszawa","Gdańsk","Poznań",2
"Ile nóg ma pająk?","6","8","10","4",2
"Najdłuższa rzeka Polski?","Odra","Warta","Wisła","Bug",3
