-- Item 71: banded rows of Tabla1 switched off.
-- Out of the draw: the editor saves tables without their style options (no `tableStyleInfo`), so
--   banded rows cannot be switched off in a saved file
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (71, 0, 1, 'EC07Q71',
     'En la hoja Calificaciones, quite las filas con bandas de la tabla Tabla1.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (71, 1, 'Formato de celdas y hojas de cálculo', 'Opciones de estilo de tabla');
