Pytanie 1	A	B	C	D	1
Pytanie 2	A	B	C	D	1
Pytanie 3	A	B	C	D	1
Pytanie 4	A	B	C	D	1
Pytanie 5	A	B	C	D	1
Pytanie 6	A	B	C	D	1
Pytanie 7	A	B	C	D	1
