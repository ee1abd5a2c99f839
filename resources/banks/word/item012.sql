-- Item 12.
-- Out of the draw: the editor writes its date field as DATE, and the item reads a TIME field
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (12, 0, 1, 'WC03Q12',
     'En la segunda línea del documento, que está vacía, inserte un campo con la fecha actual (día, mes y año) que se actualice automáticamente.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (12, 1, 'Inclusión de ilustraciones y gráficos', 'Fecha y hora');
