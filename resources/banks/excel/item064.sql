-- Item 64: the workbook shared, its changes updated every 10 minutes.
-- Out of the draw: the editor cannot save a shared workbook to .xlsx
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (64, 0, 1, 'EC07Q64',
     'Comparta el libro actual y establezca que los cambios se actualicen automáticamente cada 10 minutos.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (64, 1, 'Administración del entorno de la hoja de cálculo', 'Libros compartidos');
