-- Item 71.
-- Out of the draw: the editor has no quick parts kept in a building-blocks template and no shadow presets for
--   pictures
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (71, 0, 2, 'WC03Q71',
     'Aplique a la imagen el estilo de sombra Sombra 2 (sombra exterior hacia abajo a la derecha) y guarde la imagen como elemento rápido con el nombre Disco en la categoría Tecnología, sin descripción, en la plantilla Building Blocks.dotx.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (71, 1, 'Diseño de página', 'Efectos de imagen'),
    (71, 2, 'Diseño de página', 'Elementos rápidos');
