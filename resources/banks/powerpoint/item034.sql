-- Item 34: the slide size 16:10.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (34, 0, 1, 'Análisis',
     'Cambie el tamaño de las diapositivas a Presentación en pantalla (16:10).',
     0, 0, 0, 'Administración del entorno de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (34, 1, 'Administración del entorno de presentaciones', 'Configurar página');
