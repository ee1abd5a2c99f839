-- Item 135.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (135, 0, 1, 'Documento de trabajo',
     'Aplique interlineado sencillo y 12 pto de espaciado anterior solo a los párrafos de la primera página.',
     0, 0, 0, 'Formato de contenido', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (135, 1, 'Formato de contenido', 'Espaciado de párrafos');
