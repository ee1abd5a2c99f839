-- Item 2.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (2, 0, 2, 'WC03Q02',
     'Cree una entrada de Autocorrección que reemplace ANDA por ASOCIACIÓN NACIONAL DE ARTISTAS. Después escriba ANDA en el pie de página y céntrelo.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (2, 1, 'Revisión de documentos', 'Autocorrección'),
    (2, 2, 'Revisión de documentos', 'Pie de página');
