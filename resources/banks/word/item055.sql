-- Item 55.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (55, 0, 1, 'WC03Q55',
     'Inserte al final del título Propiedades de Júpiter una nota al pie, numerada con letras a, b, c, colocada al pie de la página y con el texto: Propiedades generales del planeta',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (55, 1, 'Revisión de documentos', 'Notas al pie');
