-- Item 18.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (18, 0, 1, 'WC03Q18',
     'Mueva el párrafo que comienza con "Con objeto de preservar" para que quede inmediatamente debajo del subtítulo ACTOS REGISTRADOS, como primer párrafo de esa sección.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (18, 1, 'Formato de contenido', 'Mover texto');
