-- Item 28: slides 2 and 3 swapped in the slide sorter.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (28, 0, 1, 'Oficentro',
     'En la vista Clasificador de diapositivas intercambie el orden de las diapositivas 2 y 3 y deje la presentación en esa vista.',
     0, 0, 0, 'Administración del entorno de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (28, 1, 'Administración del entorno de presentaciones', 'Vistas');
