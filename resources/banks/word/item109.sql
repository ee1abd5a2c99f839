-- Item 109.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (109, 0, 1, 'Documento de trabajo',
     'Coloque el cursor en el marcador Predicciones.',
     0, 0, 0, 'Revisión de documentos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (109, 1, 'Revisión de documentos', 'Ir a');
