-- Item 46.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (46, 0, 1, 'WC03Q46',
     'Inserte los marcadores UNO, DOS y TRES en los lugares indicados.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (46, 1, 'Revisión de documentos', 'Marcadores');
