-- Item 48: a theme on the slide master.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (48, 0, 1, 'Análisis',
     'Aplique el tema Vértice al patrón de diapositivas.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (48, 1, 'Creación de presentaciones con diapositivas', 'Temas');
