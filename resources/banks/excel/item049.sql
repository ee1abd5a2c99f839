-- Item 49: hide the formula bar.
-- Out of the draw: the formula bar's visibility is an application setting that no saved workbook
--   carries, and the program does not read it from the editor
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (49, 0, 1, 'EC07Q49',
     'Oculte la barra de fórmulas de la ventana de la hoja de cálculo.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (49, 1, 'Administración del entorno de la hoja de cálculo', 'Opciones de vista');
