"Pierwsze ą",a,b,c,d,1
﻿"Drugie",a,b,c,d,2
