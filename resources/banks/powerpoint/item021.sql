-- Item 21: the slides in portrait orientation.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (21, 0, 1, 'Análisis',
     'Cambie la orientación de las diapositivas a vertical.',
     0, 0, 0, 'Administración del entorno de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (21, 1, 'Administración del entorno de presentaciones', 'Configurar página');
