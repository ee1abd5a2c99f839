-- Item 122.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (122, 0, 1, 'Documento de trabajo',
     'Active un encabezado y un pie de página distintos en la primera página del documento.',
     0, 0, 0, 'Diseño de página', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (122, 1, 'Diseño de página', 'Encabezados y pies de página');
