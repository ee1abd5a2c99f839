-- Item 123.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (123, 0, 1, 'Paises del mundo',
     'Agregue una fila al final de la cuarta tabla (Países de la Unión Europea) e inserte en la primera celda de esa fila una fórmula que sume los valores de la columna País.',
     0, 0, 0, 'Formato de contenido', 2);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (123, 1, 'Formato de contenido', 'Fórmulas en tablas');
