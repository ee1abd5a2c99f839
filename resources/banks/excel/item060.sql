-- Item 60: chart style of the chart sheet DRAMA.
-- Out of the draw: the editor cannot save chart sheets
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (60, 0, 1, 'EC07Q60',
     'Aplique el Estilo 32 al gráfico de la hoja de gráfico DRAMA.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (60, 1, 'Presentación visual de datos', 'Estilos de gráfico');
