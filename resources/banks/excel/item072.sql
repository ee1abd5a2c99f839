-- Item 72: banded columns of Tabla1 switched on. The editor saves no table style
-- options, so the item is kept out of the draw.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (72, 0, 1, 'EC07Q72',
     'En la hoja Calificaciones, aplique columnas con bandas a la tabla Tabla1.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (72, 1, 'Formato de celdas y hojas de cálculo', 'Opciones de estilo de tabla');
