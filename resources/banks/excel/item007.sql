-- Item 7: a range pasted with transposition.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (7, 0, 1, 'EC07Q07',
     'Copie el rango B5:F14 de la hoja Estadisticas de vehículos y péguelo en la hoja Resumen a partir de la celda B9, transponiendo filas y columnas.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (7, 1, 'Creación de datos de celdas', 'Pegado especial: transponer');
