-- Sample rows of the Excel bank: test definition, items and sub-item details.

INSERT INTO TDF (Categoria, Apariciones) VALUES
    ('Administración del entorno', 1),
    ('Creación de datos de celdas', 1),
    ('Formato de celdas y hojas', 1),
    ('Fórmulas y funciones', 1),
    ('Presentación visual de datos', 1);

INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (1, 0, 2, 'Ventas', 'Inmovilice la fila 1 y la columna A de la hoja «Ventas».', 0, 0, 0, 'Administración del entorno', NULL),
    (2, 0, 1, 'Inventario', 'Guarde el libro con el nombre «Inventario 2010» en la carpeta Mis Documentos.', 0, 0, 0, 'Administración del entorno', NULL),
    (3, 0, 2, 'Nomina', 'Rellene la serie de meses de B3 a B14 a partir de «Enero».', 0, 0, 0, 'Creación de datos de celdas', NULL),
    (4, 0, 1, 'Clientes', 'Copie el rango A1:D10 de la hoja «Clientes» a la hoja «Respaldo» pegando solo valores.', 0, 0, 0, 'Creación de datos de celdas', NULL),
    (5, 0, 3, 'Ventas', 'Aplique el estilo de celda «Título 1» a A1 y combine y centre A1:F1.', 0, 0, 0, 'Formato de celdas y hojas', NULL),
    (6, 0, 1, 'Gastos', 'Aplique a la columna C el formato de número Moneda con dos decimales.', 0, 0, 0, 'Formato de celdas y hojas', NULL),
    (7, 0, 2, 'Nomina', 'En E4 calcule el total de B4:D4 y copie la fórmula hasta E24.', 0, 0, 0, 'Fórmulas y funciones', NULL),
    (8, 0, 1, 'Calificaciones', 'En F2 muestre «Aprobado» cuando E2 sea mayor o igual a 7 y «Reprobado» en otro caso.', 0, 0, 0, 'Fórmulas y funciones', NULL),
    (9, 0, 2, 'Ventas', 'Cree un gráfico de columnas agrupadas con los datos de A3:D9.', 0, 0, 0, 'Presentación visual de datos', NULL),
    (10, 0, 1, 'Gastos', 'Aplique a D2:D30 un formato condicional de barras de datos azules.', 0, 0, 0, 'Presentación visual de datos', NULL);

INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (1, 1, 'Administración del entorno', 'Inmovilizar paneles'),
    (1, 2, 'Administración del entorno', 'Inmovilizar paneles'),
    (2, 1, 'Administración del entorno', 'Guardar libros'),
    (3, 1, 'Creación de datos de celdas', 'Series de relleno'),
    (3, 2, 'Creación de datos de celdas', 'Series de relleno'),
    (4, 1, 'Creación de datos de celdas', 'Pegado especial'),
    (5, 1, 'Formato de celdas y hojas', 'Estilos de celda'),
    (5, 2, 'Formato de celdas y hojas', 'Combinar celdas'),
    (5, 3, 'Formato de celdas y hojas', 'Alineación'),
    (6, 1, 'Formato de celdas y hojas', 'Formatos de número'),
    (7, 1, 'Fórmulas y funciones', 'Funciones de suma'),
    (7, 2, 'Fórmulas y funciones', 'Referencias relativas'),
    (8, 1, 'Fórmulas y funciones', 'Funciones lógicas'),
    (9, 1, 'Presentación visual de datos', 'Gráficos'),
    (9, 2, 'Presentación visual de datos', 'Gráficos'),
    (10, 1, 'Presentación visual de datos', 'Formato condicional');
