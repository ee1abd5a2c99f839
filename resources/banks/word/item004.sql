-- Item 4.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (4, 0, 1, 'WC03Q04',
     'Combine el documento con Revisado.docx en un documento nuevo y acepte todos los cambios.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (4, 1, 'Revisión de documentos', 'Comparar y combinar');
