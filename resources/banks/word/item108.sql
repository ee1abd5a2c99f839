-- Item 108.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (108, 0, 1, 'Documento de trabajo',
     'Inserte la portada Contraste.',
     0, 0, 0, 'Diseño de página', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (108, 1, 'Diseño de página', 'Portadas');
