"Kt¢ra rzeka pˆynie przez Krak¢w?","Wisˆa","Odra","Warta","Bug",1
"Jak¥ liter¥ zaczyna si© ¾aba?","¾","z","s","˜",1
