-- Item 79: reversed categories and whole numbers on a chart sheet's axes.
-- Out of the draw: the editor cannot save chart sheets
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (79, 0, 1, 'EC07Q79',
     'En el gráfico de la hoja de gráfico Gráfico1, modifique la escala del eje de categorías para que las categorías aparezcan en orden inverso, y el formato del eje de valores para que los números se presenten con cero dígitos decimales.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (79, 1, 'Presentación visual de datos', 'Ejes de gráficos');
