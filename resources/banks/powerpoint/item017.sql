-- Item 17: the assistant box removed from the organisation chart.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (17, 0, 1, 'Estructura KVB',
     'Elimine del organigrama de la diapositiva 1 el cuadro del asistente VELMIRA T. C.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (17, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'SmartArt');
