"Stolica, czyli miasto?","A, B","C",D,"E, F",1
