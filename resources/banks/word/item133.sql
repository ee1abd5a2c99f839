-- Item 133.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (133, 0, 1, 'Procuraduria del consumidor',
     'Borre el formato del primer párrafo.',
     0, 0, 0, 'Formato de contenido', 4);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (133, 1, 'Formato de contenido', 'Borrar formato');
