-- Item 47: count of the non-empty cells of a column (CONTARA in G20).
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (47, 0, 1, 'EC07Q47',
     'En la celda G20 de la hoja Tareas, utilice la función CONTARA para contar cuántas tareas se entregaron, es decir, las celdas no vacías del rango G5:G18.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (47, 1, 'Aplicación de fórmulas y funciones', 'Función CONTARA');
