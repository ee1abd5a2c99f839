-- Item 62.
-- Out of the draw: the editor does not write the brightness and contrast of a picture to the document
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (62, 0, 1, 'WC03Q62',
     'Cambie el brillo y el contraste de la imagen a 92 %.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (62, 1, 'Inclusión de ilustraciones y gráficos', 'Ajustes de imagen');
