-- Item 17.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (17, 0, 1, 'WC03Q17',
     'Aplique a la tabla sombreado amarillo y bordes de 3 pto de color azul oscuro.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (17, 1, 'Formato de contenido', 'Formato de tablas');
