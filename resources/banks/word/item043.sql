-- Item 43.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (43, 0, 2, 'WC03Q43',
     'Dé formato a los dos títulos del documento. Al primero (sus dos líneas, Centro Cultural Los Álamos y Programa de actividades de otoño): fuente Verdana de 16 puntos, negrita, color de fuente azul (rojo 0, verde 112, azul 192) y alineación centrada. Al segundo (Talleres para jóvenes): fuente Berlin Sans FB de 13 puntos, negrita, color de fuente verde (rojo 146, verde 208, azul 80) y dos columnas.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (43, 1, 'Formato de contenido', 'Formato del primer título'),
    (43, 2, 'Formato de contenido', 'Formato del segundo título');
