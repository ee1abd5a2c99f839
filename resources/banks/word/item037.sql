-- Item 37.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (37, 0, 1, 'WC03Q37',
     'En la línea vacía que sigue a Tabla de inventario: inserte una tabla de 4 columnas y 10 filas con ancho de columna fijo automático: el ancho del texto repartido por igual entre las cuatro columnas.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (37, 1, 'Formato de contenido', 'Tablas');
