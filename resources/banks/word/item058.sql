-- Item 58.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (58, 0, 1, 'WC03Q58',
     'Ordene los meses en forma descendente.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (58, 1, 'Formato de contenido', 'Ordenar texto');
