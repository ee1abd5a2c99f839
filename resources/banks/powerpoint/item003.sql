-- Item 3: a design on slides 3 and 4.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (3, 0, 1, 'Análisis',
     'Aplique el diseño Mirador únicamente a la diapositiva 3 y el diseño Competición únicamente a la diapositiva 4.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (3, 1, 'Creación de presentaciones con diapositivas', 'Temas');
