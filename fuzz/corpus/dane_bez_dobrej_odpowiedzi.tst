"q0",a,b,c,d,0
"q5",a,b,c,d,5
"q255",a,b,c,d,255
"q4",a,b,c,d,4
