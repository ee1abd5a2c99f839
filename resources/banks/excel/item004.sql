-- Item 4: conditional sum of the sales of one region (SUMAR.SI in K6).
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (4, 0, 1, 'EC07Q04',
     'En la hoja Ventas, la celda K6 muestra el total general de ventas escrito como valor. Sustitúyalo por una fórmula que utilice la función SUMAR.SI para obtener en K6 el total de ventas de la región Norte (columna Región C5:C12, ventas E5:E12).',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (4, 1, 'Aplicación de fórmulas y funciones', 'Función SUMAR.SI');
