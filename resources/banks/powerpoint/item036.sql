-- Item 36: hollow square bullets on slide 2.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (36, 0, 1, 'PC Office',
     'Aplique a la lista de la diapositiva 2, Orden del día, viñetas de cuadro hueco.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (36, 1, 'Creación de presentaciones con diapositivas', 'Viñetas');
