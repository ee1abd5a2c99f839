-- Item 114.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (114, 0, 1, 'Paises del mundo',
     'Ordene de forma ascendente las filas de la quinta tabla (Independencia en América Latina) según su tercera columna, Fecha de independencia, sin incluir la fila de encabezado.',
     0, 0, 0, 'Formato de contenido', 2);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (114, 1, 'Formato de contenido', 'Ordenar tablas');
