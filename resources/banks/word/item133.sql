-- Item 133.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (133, 0, 1, 'Procuraduria del consumidor',
     'Borre el formato directo del primer párrafo del documento (PROCURADURÍA FEDERAL DEL CONSUMIDOR), de modo que quede con el formato predeterminado del texto.',
     0, 0, 0, 'Formato de contenido', 4);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (133, 1, 'Formato de contenido', 'Borrar formato');
