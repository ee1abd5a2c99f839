-- Item 49.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (49, 0, 1, 'WC03Q49',
     'Marque la dirección de correo del documento con el elemento EMAIL.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (49, 1, 'Revisión de documentos', 'Etiquetas XML');
