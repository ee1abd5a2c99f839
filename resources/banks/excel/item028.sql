-- Item 28: an exploded doughnut of the goals reached on a chart sheet of its own.
-- Out of the draw: the editor has no chart sheets: its chart stays on an ordinary sheet, and the
--   saved file has no chart sheet for the item to read
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (28, 0, 1, 'EC07Q28',
     'Con los datos de la hoja Sucursales (rango A3:B19), cree un gráfico de anillos seccionados en una hoja de gráfico nueva llamada Objetivo y escriba como título del gráfico Objetivos Alcanzados.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (28, 1, 'Presentación visual de datos', 'Gráficos en hoja propia');
