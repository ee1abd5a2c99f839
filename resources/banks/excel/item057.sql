-- Item 57: the sheet shows its formulas instead of their results.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (57, 0, 1, 'EC07Q57',
     'En la hoja Nómina, configure la vista para que las celdas muestren las fórmulas en lugar de sus resultados.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (57, 1, 'Administración del entorno de la hoja de cálculo', 'Mostrar fórmulas');
