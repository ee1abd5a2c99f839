-- Item 52: the presentation packaged into a folder.
-- Out of the draw: the editor has no command that packages a presentation for CD
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (52, 0, 1, 'Cronograma',
     'Empaquete la presentación para CD en una carpeta llamada Respaldos dentro de Mis Documentos.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (52, 1, 'Colaboración y entrega de presentaciones', 'Empaquetar');
