-- Item 26: red bold font on the cells whose value is 500.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (26, 0, 1, 'EC07Q26',
     'En la hoja EMPLEADOS, aplique color de fuente rojo y estilo negrita a todas las celdas de las columnas BONO y VALES cuyo valor sea 500. No modifique el formato de las demás celdas.',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (26, 1, 'Formato de celdas y hojas de cálculo', 'Formato de fuente');
