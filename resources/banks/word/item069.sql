-- Item 69.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (69, 0, 1, 'WC03Q69',
     'Cambie el formato de los números de página del documento a números romanos en mayúsculas (I, II, III).',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (69, 1, 'Diseño de página', 'Números de página');
