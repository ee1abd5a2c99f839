-- Item 4.
-- Out of the draw: the editor's compare and combine shows the changes in a document already open and makes no new result document
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (4, 0, 1, 'WC03Q04',
     'Compare y combine este documento con el documento Revisado.docx de la carpeta Mis Documentos en un documento nuevo y acepte todos los cambios.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (4, 1, 'Revisión de documentos', 'Comparar y combinar');
