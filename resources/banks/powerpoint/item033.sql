-- Item 33: the list of slide 3 demoted one level.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (33, 0, 1, 'PC Office',
     'Aumente un nivel de sangría a las cinco líneas de la lista de la diapositiva 3.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (33, 1, 'Creación de presentaciones con diapositivas', 'Listas');
