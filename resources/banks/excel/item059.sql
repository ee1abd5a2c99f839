-- Item 59: the range name NOMBRE redefined.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (59, 0, 1, 'EC07Q59',
     'En la hoja Personal, modifique el rango con nombre NOMBRE para que haga referencia a las celdas B2:B60. No modifique los demás nombres de rango del libro.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (59, 1, 'Aplicación de fórmulas y funciones', 'Rangos con nombre');
