-- Item 66.
-- Out of the draw: the editor shows no readability statistics
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (66, 0, 1, 'WC03Q66',
     'Active la presentación de las estadísticas de legibilidad.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (66, 1, 'Revisión de documentos', 'Opciones de revisión');
