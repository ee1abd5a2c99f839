-- Item 129.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (129, 0, 1, 'Documento de trabajo',
     'Cree una entrada de Autocorrección que reemplace QW por Quzmián Wexdorte.',
     0, 0, 0, 'Revisión de documentos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (129, 1, 'Revisión de documentos', 'Autocorrección');
