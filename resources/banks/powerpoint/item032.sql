-- Item 32: the presentation saved as XML.
-- Out of the draw: the editor has no export to the PowerPoint XML presentation format (*.xml)
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (32, 0, 1, 'Cronograma',
     'Guarde la presentación en Mis Documentos con el nombre CRONOGRAMA y el tipo Presentación XML de PowerPoint (*.xml).',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (32, 1, 'Administración del entorno de presentaciones', 'Guardar');
