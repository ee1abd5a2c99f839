-- Test definition of the word-processing bank: five skill areas, five items
-- of each in a simulation (25 items), ten in a training test. The items
-- follow, one file per item in word/. An item whose category is none of
-- these is never drawn; item 67 keeps its row and the draw passes it over.

INSERT INTO TDF (Categoria, Apariciones) VALUES
    ('Uso compartido y mantenimiento de documentos', 5),
    ('Formato de contenido', 5),
    ('Diseño de página', 5),
    ('Inclusión de ilustraciones y gráficos', 5),
    ('Revisión de documentos', 5);
