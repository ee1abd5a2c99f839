-- Item 29: slide 4 advancing after 7 seconds.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (29, 0, 1, 'PC Office',
     'Establezca que la diapositiva 4, ¿Cómo lo hicimos?, avance automáticamente después de 7 segundos, sin cambiar el tiempo de las demás diapositivas.',
     0, 0, 0, 'Aplicación de transiciones y animaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (29, 1, 'Aplicación de transiciones y animaciones', 'Intervalos');
