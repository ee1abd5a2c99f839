-- Item 6: the assistant box removed from the organisation chart.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (6, 0, 1, 'Estructura KVB',
     'En el organigrama de la diapositiva 1 elimine el cuadro del asistente VELMIRA T. C. sin eliminar ningún otro cuadro.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (6, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'SmartArt');
