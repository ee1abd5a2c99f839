-- Item 1.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (1, 0, 1, 'WC03Q01',
     'Aplique al primer párrafo del documento un borde de cuadro (en sus cuatro lados) con una anchura de línea de 6 pt y con sombra.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (1, 1, 'Formato de contenido', 'Bordes de párrafo');
