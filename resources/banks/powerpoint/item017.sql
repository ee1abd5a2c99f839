-- Item 17: the assistant box removed from the organisation chart.
-- Out of the draw: the editor keeps the imported diagram and writes it back unchanged (a deleted box returns), without its placeholder
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (17, 0, 1, 'Estructura KVB',
     'Elimine del organigrama de la diapositiva 1 el cuadro de la asistente VELMIRA T. C. y su línea de conexión.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (17, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'SmartArt');
