-- Item 52.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (52, 0, 1, 'WC03Q52',
     'Inserte una tabla de contenido con formato Sofisticado en la última página.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (52, 1, 'Revisión de documentos', 'Tabla de contenido');
