"Ile to dwa razy dwa?","Cztery","Pięć","Sześć","Siedem",1
"Ile to trzy razy trzy?","Dziewięć","Sześć","Osiem","Dwanaście",300
