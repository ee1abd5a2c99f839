-- Item 15.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (15, 0, 1, 'WC03Q15',
     'Modifique el primer hipervínculo del documento (Información sobre el alcohol) para que, en lugar de abrir la página web, lleve al marcador Alcohol de este mismo documento.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (15, 1, 'Revisión de documentos', 'Hipervínculos');
