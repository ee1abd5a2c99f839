-- Item 48: a theme on the slide master.
-- Out of the draw: the editor does not save design names: it writes no master name and names the theme of any master it makes "Office Theme"
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (48, 0, 1, 'Análisis',
     'Aplique el tema Vértice al patrón de diapositivas.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (48, 1, 'Creación de presentaciones con diapositivas', 'Temas');
