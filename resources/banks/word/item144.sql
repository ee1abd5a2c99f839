-- Item 144.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (144, 0, 1, 'Generos literarios',
     'Cambie el tamaño del papel del texto en columnas a A4.',
     0, 0, 0, 'Diseño de página', 6);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (144, 1, 'Diseño de página', 'Tamaño del papel');
