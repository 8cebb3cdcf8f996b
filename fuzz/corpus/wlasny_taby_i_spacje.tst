	  Pytanie 	, a ,	b	,c  ,  d,  4  
