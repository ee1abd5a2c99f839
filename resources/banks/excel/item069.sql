-- Item 69: subtotals with averages and page breaks.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (69, 0, 1, 'EC07Q69',
     'En la hoja Personal, inserte subtotales en la lista A1:G24: para cada cambio en Departamento, calcule el promedio de las columnas Sueldo y Bono, e inserte un salto de página entre cada grupo.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (69, 1, 'Presentación visual de datos', 'Subtotales');
