"Jak poprawnie zapisaæ nazwê zwierzêcia, które nosi na grzbiecie skorupê?","¿ó³w","rzó³w","¿u³w","rzu³w",1
"Które s³owo zapisano poprawnie?","chamak","hamak","hamag","chamag",2
"Jak piszemy nazwy dni tygodnia w œrodku zdania?","Poniedzia³ek","poniedzia³ek","PONIEDZIA£EK","Poniedzia³êk",2
"Które s³owo zapisano poprawnie?","nie ³adny","nie³adny","nie-³adny","nie³adnny",2
"Uzupe³nij zdanie: Wczoraj … do kina.","nie poszed³em","nieposzed³em","nie-poszed³em","nie poszet³em",1
"Która forma jest poprawna?","wzi¹œæ","wzi¹æ","wzi¹Ÿæ","wzionæ",2
"W którym s³owie jest b³¹d ortograficzny?","g¿eg¿ó³ka","chrz¹szcz","ŸdŸb³o","¿eka",4
"Jak zapisaæ nazwê mieszkañca Krakowa?","krakowianin","Krakowianin","krakowjanin","Krakowjanin",1
"Który zapis jest poprawny?","Wiem, ¿e przyjdziesz.","Wiem ¿e, przyjdziesz.","Wiem ¿e przyjdziesz.","Wiem, ¿e, przyjdziesz.",1
"Które s³owo zapisano poprawnie?","harcerz","charcerz","harce¿","charce¿",1
