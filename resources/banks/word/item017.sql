-- Item 17.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (17, 0, 1, 'WC03Q17',
     'Aplique a la tabla un color de fondo amarillo (hexadecimal FFFF00) y bordes de 3 pt de color azul oscuro, hexadecimal 002060 (rojo 0, verde 32, azul 96), en el contorno y en todas las líneas interiores.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (17, 1, 'Formato de contenido', 'Formato de tablas');
