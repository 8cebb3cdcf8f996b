a,b,c,d,e,2.5
f,g,h,i,j,+3
k,l,m,n,o,.5
p,q,r,s,t,3.5
u,v,w,x,y,1e3
z,z,z,z,z,- 1
