"Stolica Polski?","Kraków","Warszawa","Gdañsk","Poznañ",2
"Ile nóg ma paj¹k?","6","8","10","4",2
"Najd³u¿sza rzeka, która p³ynie przez Polskê?","Odra","Warta","Wis³a","Bug",3
