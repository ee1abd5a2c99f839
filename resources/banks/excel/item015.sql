-- Item 15.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (15, 0, 1, 'EC07Q15',
     'En la celda G3 de la hoja AGENTES, inserte una función SI que muestre el texto CUMPLIÓ cuando lo vendido (F3) sea mayor o igual que la meta (E3), y NO CUMPLIÓ en caso contrario.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (15, 1, 'Aplicación de fórmulas y funciones', 'Funciones lógicas');
