-- Test definition of the spreadsheet bank: five skill areas, five items of
-- each in a simulation (25 items). The items follow, one file per item in
-- excel/. An item whose category is none of these is never drawn.

INSERT INTO TDF (Categoria, Apariciones) VALUES
    ('Administración del entorno de la hoja de cálculo', 5),
    ('Creación de datos de celdas', 5),
    ('Formato de celdas y hojas de cálculo', 5),
    ('Aplicación de fórmulas y funciones', 5),
    ('Presentación visual de datos', 5);
