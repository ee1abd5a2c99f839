-- Item 53.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (53, 0, 1, 'WC03Q53',
     'Combine las dos celdas de la primera fila de la tabla (Horario de atención) en una sola celda y centre su contenido.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (53, 1, 'Formato de contenido', 'Combinar celdas');
