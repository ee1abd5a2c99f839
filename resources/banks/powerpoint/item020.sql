-- Item 20: slide 3 advancing after 10 seconds.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (20, 0, 1, 'PC Office',
     'Establezca que la diapositiva 3, Factores, avance automáticamente después de 10 segundos, sin cambiar el tiempo de las demás diapositivas.',
     0, 0, 0, 'Aplicación de transiciones y animaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (20, 1, 'Aplicación de transiciones y animaciones', 'Intervalos');
