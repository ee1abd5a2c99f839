-- Item 63.
-- Out of the draw: the editor has no chart of the old chart program: the chart it inserts is its own kind, never the
--   embedded MSGraph.Chart.8 object the item reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (63, 0, 1, 'WC03Q63',
     'Inserte en la línea vacía que sigue al título Su discografía un gráfico de Microsoft Graph con los datos del libro Discos(Ruta-Solar).xls de la carpeta Mis Documentos. No inserte ningún otro objeto en el documento.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (63, 1, 'Inclusión de ilustraciones y gráficos', 'Gráficos');
