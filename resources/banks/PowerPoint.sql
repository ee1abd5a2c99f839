-- Test definition of the presentations bank: five skill areas and the items
-- each draws into a simulation (11 items). The items follow, one file per
-- item in powerpoint/. An item whose category is none of these is never drawn.

INSERT INTO TDF (Categoria, Apariciones) VALUES
    ('Administración del entorno de presentaciones', 2),
    ('Creación de presentaciones con diapositivas', 3),
    ('Trabajo con elementos gráficos, tablas y multimedia', 3),
    ('Aplicación de transiciones y animaciones', 2),
    ('Colaboración y entrega de presentaciones', 1);
