-- Item 132.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (132, 0, 1, 'Procuraduria del consumidor',
     'Reemplace la palabra completa CONSUMIDOR por CONSUMIDOR en negrita con subrayado solo de palabras.',
     0, 0, 0, 'Revisión de documentos', 4);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (132, 1, 'Revisión de documentos', 'Reemplazar con formato');
