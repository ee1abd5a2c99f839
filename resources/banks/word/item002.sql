-- Item 2.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (2, 0, 2, 'WC03Q02',
     'En las opciones de corrección automática, agregue a la tabla de reemplazo una entrada que reemplace ANDA por ASOCIACIÓN NACIONAL DE ARTISTAS. Después escriba ANDA en el pie de página del documento para que se reemplace y centre ese texto.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (2, 1, 'Revisión de documentos', 'Autocorrección'),
    (2, 2, 'Revisión de documentos', 'Pie de página');
