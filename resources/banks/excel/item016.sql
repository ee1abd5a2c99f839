-- Item 16: a 3-D pie of the vehicle shares on a chart sheet of its own.
-- Out of the draw: the editor has no chart sheets: its chart stays on an ordinary sheet, and the
--   saved file has no chart sheet for the item to read
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (16, 0, 1, 'EC07Q16',
     'Con los datos de la hoja Ventas (rango A3:B12), cree un gráfico circular 3D en una hoja de gráfico nueva llamada Gráfico circular y escriba como título del gráfico % Automóviles.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (16, 1, 'Presentación visual de datos', 'Gráficos en hoja propia');
