-- Item 19: the title font of the title master.
-- Out of the draw: the editor has no title master, renames the master's placeholders ("Rectangle 8" is not found) and writes its own layouts
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (19, 0, 1, 'Análisis',
     'En el patrón de títulos cambie la fuente del título a Tahoma de 24 puntos.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (19, 1, 'Creación de presentaciones con diapositivas', 'Patrones');
