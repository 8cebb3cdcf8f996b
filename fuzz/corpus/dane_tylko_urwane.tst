"Pierwsze pytanie","a","b"
