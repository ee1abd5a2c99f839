-- Item 3: a design on slides 3 and 4.
-- Out of the draw: the editor does not save design names: it writes no master name and names the theme of any master it makes "Office Theme"
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (3, 0, 1, 'Análisis',
     'Aplique la diapositiva maestra (diseño) Mirador únicamente a la diapositiva 3 y la diapositiva maestra Competición únicamente a la diapositiva 4.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (3, 1, 'Creación de presentaciones con diapositivas', 'Temas');
