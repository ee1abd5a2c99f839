-- Item 24.
-- Out of the draw: the editor has no print preview command that shrinks a document by one page
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (24, 0, 2, 'WC03Q24',
     'En la vista preliminar reduzca el documento a una página y después aplique un zoom de 88 %.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (24, 1, 'Diseño de página', 'Vista preliminar'),
    (24, 2, 'Diseño de página', 'Zoom');
