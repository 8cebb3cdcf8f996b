Pytanie w jednym wierszu,odpowiedź A,B,C,D,1,Drugie pytanie
w dwóch wierszach
X
Y
Z
4
