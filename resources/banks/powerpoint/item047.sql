-- Item 47: the comments hidden.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (47, 0, 1, 'Análisis',
     'Oculte los comentarios de la presentación.',
     0, 0, 0, 'Administración del entorno de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (47, 1, 'Administración del entorno de presentaciones', 'Vistas');
