-- Item 34: a sheet named Agentes with a red title.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (34, 0, 1, 'EC07Q34',
     'Cambie el nombre de la hoja Hoja1 por Agentes y aplique color de fuente rojo al título de la celda B1.',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (34, 1, 'Formato de celdas y hojas de cálculo', 'Nombre de hoja y color de fuente');
