"Pytanie 1",a,b,c,d,1
"Pytanie 2",a,b,c,d,300
