-- Item 72: banded columns of Tabla1 switched on.
-- Out of the draw: the editor saves tables without their style options (no `tableStyleInfo`), so
--   banded columns cannot be switched on in a saved file
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (72, 0, 1, 'EC07Q72',
     'En la hoja Calificaciones, aplique columnas con bandas a la tabla Tabla1.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (72, 1, 'Formato de celdas y hojas de cálculo', 'Opciones de estilo de tabla');
