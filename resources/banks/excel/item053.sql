-- Item 53: the month series filled across the headings.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (53, 0, 1, 'EC07Q53',
     'En la hoja Ventas, a partir del mes Enero de la celda B3, complete la serie de meses en las celdas C3 a G3 con los meses de Febrero a Junio.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (53, 1, 'Creación de datos de celdas', 'Series de datos con el controlador de relleno');
