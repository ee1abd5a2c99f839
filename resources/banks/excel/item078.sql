-- Item 78: year labels and the pulled-out slice of a pie chart sheet.
-- Out of the draw: the editor cannot save chart sheets
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (78, 0, 1, 'EC07Q78',
     'En el gráfico circular de la hoja de gráfico Gráfico1, asigne como rótulos de los sectores los años de la hoja Estadisticas de vehículos (celdas A4:A8, de 1997 a 2001) y separe del gráfico únicamente el sector del año 1997.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (78, 1, 'Presentación visual de datos', 'Gráficos circulares');
