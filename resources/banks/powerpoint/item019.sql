-- Item 19: the title font of the title master.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (19, 0, 1, 'Análisis',
     'En el patrón de títulos cambie la fuente del título a Tahoma de 24 puntos.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (19, 1, 'Creación de presentaciones con diapositivas', 'Patrones');
