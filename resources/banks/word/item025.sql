-- Item 25.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (25, 0, 1, 'WC03Q25',
     'Inserte al inicio del pie de página la fecha actual como un campo de tipo Hora, con un formato que muestre el día, el mes y el año, y céntrelo.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (25, 1, 'Diseño de página', 'Pie de página');
