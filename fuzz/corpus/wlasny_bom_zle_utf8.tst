ZaÅ¼Ã(ÿ,a,b,c,d,1
