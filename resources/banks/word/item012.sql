-- Item 12.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (12, 0, 1, 'WC03Q12',
     'En la segunda línea del documento, que está vacía, inserte la fecha actual como un campo de tipo Hora que se actualice automáticamente, con un formato que muestre el día, el mes y el año.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (12, 1, 'Inclusión de ilustraciones y gráficos', 'Fecha y hora');
