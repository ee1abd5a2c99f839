-- Item 35: a title-only slide after FACTORES.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (35, 0, 1, 'PC Office',
     'Inserte inmediatamente después de la diapositiva FACTORES una diapositiva nueva con el diseño Solo el título y deje vacío su título.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (35, 1, 'Creación de presentaciones con diapositivas', 'Diapositivas');
