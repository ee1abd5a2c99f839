-- Item 108.
-- Out of the draw: the editor has no gallery of cover pages
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (108, 0, 1, 'Documento de trabajo',
     'Inserte al principio del documento la portada Contraste.',
     0, 0, 0, 'Fuera de sorteo', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (108, 1, 'Diseño de página', 'Portadas');
