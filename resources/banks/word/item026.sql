-- Item 26.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (26, 0, 1, 'WC03Q26',
     'Aplique a todo el documento un interlineado Fijo de 16 pt.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (26, 1, 'Formato de contenido', 'Interlineado');
