-- Item 85: circles around invalid data.
-- Out of the draw: the editor draws its invalid-data circles but leaves them out of the .xlsx it
--   saves, the copy the program grades
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (85, 0, 1, 'EC07Q85',
     'En la hoja Evaluación, rodee con un círculo los datos no válidos de la columna Calificación (C3:C17).',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (85, 1, 'Creación de datos de celdas', 'Validación de datos');
