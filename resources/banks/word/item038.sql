-- Item 38.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (38, 0, 1, 'WC03Q38',
     'Inserte saltos de sección de página siguiente antes de las cláusulas TERCERA y QUINTA.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (38, 1, 'Diseño de página', 'Saltos de sección');
