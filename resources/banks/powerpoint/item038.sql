-- Item 38: the text of slide 3 in two columns.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (38, 0, 1, 'PC Office',
     'Distribuya el texto con viñetas de la diapositiva 3, Factores, en dos columnas con un espaciado de 1,3 cm entre ellas.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (38, 1, 'Creación de presentaciones con diapositivas', 'Columnas');
