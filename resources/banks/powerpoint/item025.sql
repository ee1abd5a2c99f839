-- Item 25: the list of slide 3 numbered 1) 2) 3).
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (25, 0, 1, 'PC Office',
     'Cambie las viñetas de imagen de la lista de la diapositiva 3, Factores, por la numeración 1) 2) 3) en las cinco líneas.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (25, 1, 'Creación de presentaciones con diapositivas', 'Numeración');
