-- Item 68.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (68, 0, 1, 'WC03Q68',
     'Haga que la primera página del documento tenga un encabezado y un pie de página distintos de los de las demás páginas (en el estilo de página, desactive Mismo contenido en la primera página).',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (68, 1, 'Diseño de página', 'Encabezados y pies de página');
