-- Item 144.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (144, 0, 1, 'Generos literarios',
     'Cambie el tamaño del papel solamente de la página que contiene el texto en columnas (la página 2) a A4; las demás páginas conservan su tamaño.',
     0, 0, 0, 'Diseño de página', 6);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (144, 1, 'Diseño de página', 'Tamaño del papel');
