-- Item 68.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (68, 0, 1, 'WC03Q68',
     'Aplique un encabezado y pie de página diferentes en la primera página.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (68, 1, 'Diseño de página', 'Encabezados y pies de página');
