-- Item 30: margin and reorder formulas written with the workbook's range names.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (30, 0, 2, 'EC07Q30',
     'En la hoja Inventario, utilizando los nombres de rango del libro: 1) en la celda F6 calcule el margen con la fórmula (PRECIO-COSTO)/PRECIO; 2) en la celda J6 inserte una función SI que, cuando la EXISTENCIA sea menor o igual que el punto de REORDEN, calcule MAXIMO-EXISTENCIA y, en caso contrario, muestre 0.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (30, 1, 'Aplicación de fórmulas y funciones', 'Rangos con nombre'),
    (30, 2, 'Aplicación de fórmulas y funciones', 'Funciones lógicas');
