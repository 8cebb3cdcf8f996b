"Czy 2 < 3, a <b>to</b> pogrubienie?","Tom & Jerry","&Tak","A<br>B","Nie",2
