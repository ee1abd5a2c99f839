-- Item 8.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (8, 0, 1, 'WC03Q08',
     'Aplique a los títulos del documento una lista multinivel con numeración de esquema.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (8, 1, 'Formato de contenido', 'Numeración de esquema');
