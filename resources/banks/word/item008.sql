-- Item 8.
-- Out of the draw: the editor's outline numbering presets do not give the indents of 21.6, 28.8 and 36 pt the item reads, and its dialogs round an indent to hundredths of a centimetre (0,76 cm is 21.55 pt)
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (8, 0, 1, 'WC03Q08',
     'Aplique a los títulos del documento una numeración de esquema de tres niveles (1, 1.1, 1.1.1) para los estilos Título 1, Título 2 y Título 3, con una sangría de 0,76 cm para el nivel 1, de 1,02 cm para el nivel 2 y de 1,27 cm para el nivel 3. Los párrafos de texto normal no deben llevar sangría.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (8, 1, 'Formato de contenido', 'Numeración de esquema');
