-- Item 48.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (48, 0, 1, 'WC03Q48',
     'En los párrafos de la tabla de estados, cambie a la derecha la alineación de la segunda y de la tercera tabulación; deje la primera y las demás como están.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (48, 1, 'Formato de contenido', 'Tabulaciones');
