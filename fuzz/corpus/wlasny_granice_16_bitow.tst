a,b,c,d,e,32767
f,g,h,i,j,-32768
k,l,m,n,o,32768
