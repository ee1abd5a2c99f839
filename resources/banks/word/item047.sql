-- Item 47.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (47, 0, 1, 'WC03Q47',
     'Convierta la tabla de precios en texto, separando el texto con tabuladores.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (47, 1, 'Formato de contenido', 'Convertir tabla en texto');
