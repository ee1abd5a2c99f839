-- Item 32: the presentation saved as XML.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (32, 0, 1, 'Cronograma',
     'Guarde la presentación en Mis Documentos con el nombre CRONOGRAMA y el tipo Presentación XML.',
     0, 0, 0, 'Administración del entorno de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (32, 1, 'Administración del entorno de presentaciones', 'Guardar');
