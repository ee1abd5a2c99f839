-- Item 123.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (123, 0, 1, 'Paises del mundo',
     'Agregue una décima fila a la cuarta tabla e inserte en su primera celda una fórmula que calcule el resultado indicado.',
     0, 0, 0, 'Formato de contenido', 2);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (123, 1, 'Formato de contenido', 'Fórmulas en tablas');
