-- Item 43.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (43, 0, 2, 'WC03Q43',
     'Dé formato a los dos títulos como se indica: el primero en Verdana 16, negrita, azul y centrado; el segundo en Berlin Sans FB 13, negrita, verde y en dos columnas.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (43, 1, 'Formato de contenido', 'Formato del primer título'),
    (43, 2, 'Formato de contenido', 'Formato del segundo título');
