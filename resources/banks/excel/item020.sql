-- Item 20.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (20, 0, 1, 'EC07Q20',
     'La fórmula de la celda E8 de la hoja Comisiones muestra un error. Edite la fórmula para que divida la comisión (D8) entre las ventas (B8) de la misma fila, sin cambiar el formato de la celda.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (20, 1, 'Creación de datos de celdas', 'Edición del contenido de celdas');
