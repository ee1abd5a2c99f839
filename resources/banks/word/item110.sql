-- Item 110.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (110, 0, 1, 'Documento de trabajo',
     'Aplique un interlineado doble a todo el texto del documento.',
     0, 0, 0, 'Formato de contenido', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (110, 1, 'Formato de contenido', 'Interlineado');
