"Stolica Polski, nad Wisłą?","Kraków","Warszawa","Gdańsk","Poznań",2
Ile nóg ma pająk?, 6, 8, 10, 4, 2
"Kto nakręcił film 'Potop'?","Jerzy Hoffman","Andrzej Wajda","Krzysztof Kieślowski","Roman Polański","1"
Film "Potop" to ekranizacja powieści:,"Sienkiewicza","Prusa","Reymonta","Żeromskiego",1.0
"Największe jezioro w Polsce?" ,"Śniardwy","Mamry","Hańcza","Gopło", 1 
"Które słowo zapisano poprawnie?","żółw","rzółw","żułw","rzułw",1
"Które słowo zapisano poprawnie?","chmura","hmura","chmóra","hmóra",1
"Źdźbło, ściółka i łąka: ile tu różnych liter ź, ś i ą?","3","4","5","6",1
