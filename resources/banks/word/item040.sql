-- Item 40.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (40, 0, 1, 'WC03Q40',
     'Inserte un marcador con el nombre Marca1 al inicio del título Su grupo, justo antes de la letra S.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (40, 1, 'Revisión de documentos', 'Marcadores');
