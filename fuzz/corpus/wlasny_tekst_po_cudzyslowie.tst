"Pytanie" reszta,"a"b,c,d,e,2
"drugie""",x,y,z,w,3
