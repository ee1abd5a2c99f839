-- Item 5: a comment on E6.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (5, 0, 1, 'EC07Q05',
     'Inserte en la celda E6 de la hoja Precios un comentario con el texto: Actualizar el precio de lista',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (5, 1, 'Creación de datos de celdas', 'Comentarios');
