-- Item 76: theme colours Metro.
-- Out of the draw: the editor has no command that changes the workbook's theme colours
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (76, 0, 1, 'EC07Q76',
     'Aplique al libro los colores del tema Metro, de modo que la tabla ALUMNOS de la hoja Calificaciones se muestre con los colores de ese tema.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (76, 1, 'Formato de celdas y hojas de cálculo', 'Temas del libro');
