-- Item 50: zoom of the price list at 125 %.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (50, 0, 1, 'EC07Q50',
     'Establezca el zoom de la hoja Precios en 125%.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (50, 1, 'Administración del entorno de la hoja de cálculo', 'Zoom');
