-- Item 74: the custom document properties removed.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (74, 0, 1, 'EC07Q74',
     'Elimine del libro actual todas las propiedades personalizadas del documento.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (74, 1, 'Administración del entorno de la hoja de cálculo', 'Propiedades del documento');
