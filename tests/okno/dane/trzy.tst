"Ile nóg ma pająk?","Sześć","Osiem","Dziesięć","Cztery",2
"Stolica Polski to:","Kraków","Gniezno","Poznań","Warszawa",4
"Która litera jest samogłoską?","a","b","c","d",1
