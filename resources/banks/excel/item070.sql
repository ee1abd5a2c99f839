-- Item 70: the repeated employees removed from the list.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (70, 0, 1, 'EC07Q70',
     'En la hoja EMPLEADOS, elimine las filas de los empleados que aparecen repetidos en la lista (A1:E27), conservando la primera aparición de cada uno, de modo que la lista quede sin huecos a partir de la fila 2.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (70, 1, 'Creación de datos de celdas', 'Quitar duplicados');
