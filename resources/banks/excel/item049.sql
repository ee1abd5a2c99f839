-- Item 49: hide the formula bar.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (49, 0, 1, 'EC07Q49',
     'Oculte la barra de fórmulas de la ventana de la hoja de cálculo.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (49, 1, 'Administración del entorno de la hoja de cálculo', 'Opciones de vista');
