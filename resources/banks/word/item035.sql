-- Item 35.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (35, 0, 1, 'WC03Q35',
     'Aplique a la primera tabla un borde exterior (superior, inferior, izquierdo y derecho) de línea continua de 1 pt y líneas verticales interiores continuas de 0,75 pt, todas de color RGB 255, 192, 0, sin diagonales ni sombra; deje las líneas horizontales interiores como están.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (35, 1, 'Formato de contenido', 'Bordes de tabla');
