"Któr± liter± zaczyna siê '¶nieg'?","¶","s","z","¼",1
"Która rzeka p³ynie przez Kraków?","Wis³a","Odra","Warta","Bug",1
