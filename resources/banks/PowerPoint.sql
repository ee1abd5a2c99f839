-- Sample rows of the PowerPoint bank: test definition, items and sub-item details.

INSERT INTO TDF (Categoria, Apariciones) VALUES
    ('Administración del entorno', 1),
    ('Creación de diapositivas', 1),
    ('Trabajo con elementos gráficos', 1),
    ('Transiciones y animaciones', 1),
    ('Preparación de presentaciones para su entrega', 1);

INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (1, 0, 1, 'Proyecto', 'Muestre la presentación en vista Clasificador de diapositivas.', 0, 0, 0, 'Administración del entorno', NULL),
    (2, 0, 2, 'Proyecto', 'Agregue la descripción «Resumen anual» a las propiedades de la presentación.', 0, 0, 0, 'Administración del entorno', NULL),
    (3, 0, 2, 'Ventas', 'Inserte una diapositiva nueva con diseño «Título y objetos» después de la diapositiva 2.', 0, 0, 0, 'Creación de diapositivas', NULL),
    (4, 0, 1, 'Ventas', 'Aplique el tema «Flujo» a todas las diapositivas.', 0, 0, 0, 'Creación de diapositivas', NULL),
    (5, 0, 2, 'Viajes', 'Inserte en la diapositiva 3 la imagen «Playa.jpg» de Mis imágenes.', 0, 0, 0, 'Trabajo con elementos gráficos', NULL),
    (6, 0, 1, 'Viajes', 'Aplique a la imagen de la diapositiva 2 el estilo «Marco biselado».', 0, 0, 0, 'Trabajo con elementos gráficos', NULL),
    (7, 0, 2, 'Curso', 'Aplique la transición «Desvanecer» a todas las diapositivas con duración de 2 segundos.', 0, 0, 0, 'Transiciones y animaciones', NULL),
    (8, 0, 1, 'Curso', 'Aplique al título de la diapositiva 1 la animación de entrada «Aparecer».', 0, 0, 0, 'Transiciones y animaciones', NULL),
    (9, 0, 1, 'Congreso', 'Oculte la diapositiva 4.', 0, 0, 0, 'Preparación de presentaciones para su entrega', NULL),
    (10, 0, 2, 'Congreso', 'Configure la presentación para que se repita hasta presionar Esc.', 0, 0, 0, 'Preparación de presentaciones para su entrega', NULL);

INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (1, 1, 'Administración del entorno', 'Vistas'),
    (2, 1, 'Administración del entorno', 'Propiedades'),
    (2, 2, 'Administración del entorno', 'Propiedades'),
    (3, 1, 'Creación de diapositivas', 'Diseños'),
    (3, 2, 'Creación de diapositivas', 'Diapositivas'),
    (4, 1, 'Creación de diapositivas', 'Temas'),
    (5, 1, 'Trabajo con elementos gráficos', 'Imágenes'),
    (5, 2, 'Trabajo con elementos gráficos', 'Imágenes'),
    (6, 1, 'Trabajo con elementos gráficos', 'Estilos de imagen'),
    (7, 1, 'Transiciones y animaciones', 'Transiciones'),
    (7, 2, 'Transiciones y animaciones', 'Intervalos'),
    (8, 1, 'Transiciones y animaciones', 'Animaciones'),
    (9, 1, 'Preparación de presentaciones para su entrega', 'Presentación con diapositivas'),
    (10, 1, 'Preparación de presentaciones para su entrega', 'Configuración'),
    (10, 2, 'Preparación de presentaciones para su entrega', 'Configuración');
