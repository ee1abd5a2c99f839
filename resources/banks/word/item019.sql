-- Item 19.
-- Out of the draw: the editor has no reading layout view
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (19, 0, 1, 'WC03Q19',
     'Cambie la vista del documento a Lectura de pantalla completa.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (19, 1, 'Revisión de documentos', 'Vistas');
