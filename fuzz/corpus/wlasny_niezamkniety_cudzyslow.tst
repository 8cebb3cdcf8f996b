"Bez końca, a, b, c, d, 1
e,f,g,h,i,2
