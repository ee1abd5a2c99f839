-- Item 15.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (15, 0, 1, 'WC03Q15',
     'Cambie el primer hipervínculo para que lleve al marcador Alcohol.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (15, 1, 'Revisión de documentos', 'Hipervínculos');
