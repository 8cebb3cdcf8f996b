"Arab؜ski, csi2J, del, rlo‮koniec, fsi⁨x","a","b","c","d",1
