-- Item 33.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (33, 0, 1, 'WC03Q33',
     'Cambie la lista con viñetas a una lista numerada.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (33, 1, 'Formato de contenido', 'Listas');
