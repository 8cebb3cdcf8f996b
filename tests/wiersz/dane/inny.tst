"Inny zestaw: pytanie","a","b","c","d",4
