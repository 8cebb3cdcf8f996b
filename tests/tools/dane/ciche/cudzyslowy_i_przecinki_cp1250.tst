"Stolica Polski, nad Wis³¹?","Kraków","Warszawa","Gdañsk","Poznañ",2
Ile nóg ma paj¹k?, 6, 8, 10, 4, 2
"Kto nakrêci³ film 'Potop'?","Jerzy Hoffman","Andrzej Wajda","Krzysztof Kieœlowski","Roman Polañski","1"
Film "Potop" to ekranizacja powieœci:,"Sienkiewicza","Prusa","Reymonta","¯eromskiego",1.0
"Najwiêksze jezioro w Polsce?" ,"Œniardwy","Mamry","Hañcza","Gop³o", 1 
"Które s³owo zapisano poprawnie?","¿ó³w","rzó³w","¿u³w","rzu³w",1
"Które s³owo zapisano poprawnie?","chmura","hmura","chmóra","hmóra",1
"dŸb³o, œció³ka i ³¹ka: ile tu ró¿nych liter Ÿ, œ i ¹?","3","4","5","6",1
