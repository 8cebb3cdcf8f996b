"Jaka jest najdłuższa rzeka Polski?","Odra","Warta","Wisła","Bug",3
"Który szczyt jest najwyższy w Polsce?","Śnieżka","Rysy","Babia Góra","Giewont",2
"Nad jakim morzem leży Polska?","Północnym","Czarnym","Śródziemnym","Bałtyckim",4
"Które miasto jest stolicą województwa pomorskiego?","Gdańsk","Gdynia","Słupsk","Sopot",1
"Które jezioro jest największe w Polsce?","Mamry","Śniardwy","Hańcza","Gopło",2
"Przez które miasto nie przepływa Wisła?","Kraków","Warszawa","Toruń","Poznań",4
"Ile województw ma Polska?","12","14","16","18",3
"Z którym państwem Polska nie graniczy?","z Litwą","ze Słowacją","z Węgrami","z Białorusią",3
"W jakich górach leży Śnieżka?","w Karkonoszach","w Tatrach","w Bieszczadach","w Pieninach",1
"Które z tych miast leży nad Odrą?","Wrocław, stolica Dolnego Śląska","Łódź","Lublin","Białystok",1
