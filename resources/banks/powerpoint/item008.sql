-- Item 8: the title animation of slide 5 removed.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (8, 0, 1, 'Análisis',
     'Quite la animación del título Resumen de la diapositiva 5 sin modificar la animación del texto.',
     0, 0, 0, 'Aplicación de transiciones y animaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (8, 1, 'Aplicación de transiciones y animaciones', 'Animaciones');
