a,b,c,d,e," 3 "
f,g,h,i,j,"4"x
