-- Item 129.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (129, 0, 1, 'Documento de trabajo',
     'En las opciones de corrección automática, agregue a la tabla de reemplazo una entrada que reemplace QW por Quzmián Wexdorte.',
     0, 0, 0, 'Revisión de documentos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (129, 1, 'Revisión de documentos', 'Autocorrección');
