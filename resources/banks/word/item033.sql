-- Item 33.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (33, 0, 1, 'WC03Q33',
     'Cambie la lista con viñetas por una lista numerada (1., 2., 3., ...).',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (33, 1, 'Formato de contenido', 'Listas');
