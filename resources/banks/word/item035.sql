-- Item 35.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (35, 0, 1, 'WC03Q35',
     'Aplique a la primera tabla bordes de cuadrícula de 1 pto de color naranja.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (35, 1, 'Formato de contenido', 'Bordes de tabla');
