-- Item 107.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (107, 0, 1, 'Galdino Morvasco',
     'Cambie el formato de los números de página del pie de página a letras mayúsculas (A, B, C, ...).',
     0, 0, 0, 'Diseño de página', 3);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (107, 1, 'Diseño de página', 'Números de página');
