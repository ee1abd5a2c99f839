-- Item 71.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (71, 0, 2, 'WC03Q71',
     'Aplique a la imagen la sombra Sombra 2 y guárdela como elemento rápido Disco en la categoría Tecnología.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (71, 1, 'Diseño de página', 'Efectos de imagen'),
    (71, 2, 'Diseño de página', 'Elementos rápidos');
