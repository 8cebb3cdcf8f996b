"Co oddziela zdania składowe; przecinek czy średnik?","przecinek","średnik","kropka","myślnik",2
Co to jest; a to; i tamto; i owo?
"a","b","c","d"
1
