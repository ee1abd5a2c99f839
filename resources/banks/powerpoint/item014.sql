-- Item 14: advance times on slides 1 to 3 set in the slide sorter.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (14, 0, 1, 'Análisis',
     'En la vista Clasificador de diapositivas establezca que las diapositivas 1, 2 y 3 avancen automáticamente después de 3 segundos y deje la presentación en esa vista.',
     0, 0, 0, 'Administración del entorno de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (14, 1, 'Administración del entorno de presentaciones', 'Vistas');
