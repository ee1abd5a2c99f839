-- Item 63: the workbook shared.
-- Out of the draw: the editor cannot save a shared workbook to .xlsx
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (63, 0, 1, 'EC07Q63',
     'Comparta el libro actual para que varios usuarios puedan modificarlo al mismo tiempo.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (63, 1, 'Administración del entorno de la hoja de cálculo', 'Libros compartidos');
