-- Item 46.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (46, 0, 1, 'WC03Q46',
     'Inserte el marcador UNO antes de la palabra "interior" del título, el marcador DOS al inicio del ARTÍCULO 20 y el marcador TRES al inicio del ARTÍCULO 34.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (46, 1, 'Revisión de documentos', 'Marcadores');
