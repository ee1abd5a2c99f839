-- Item 31.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (31, 0, 1, 'WC03Q31',
     'Aplique a la primera línea del documento el efecto Versalitas, negrita, un tamaño de 16 pt y la fuente Berlin Sans FB.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (31, 1, 'Formato de contenido', 'Formato de fuente');
