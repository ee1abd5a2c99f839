-- Sample rows of the Word bank: test definition, items and sub-item details.

INSERT INTO TDF (Categoria, Apariciones) VALUES
    ('Uso compartido y mantenimiento de documentos', 1),
    ('Formato de contenido', 1),
    ('Diseño de página', 1),
    ('Inclusión de ilustraciones y gráficos', 1),
    ('Revisión de documentos', 1);

INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (1, 0, 1, 'Informe', 'Guarde el documento como plantilla con el nombre «Informe».', 0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL),
    (2, 0, 2, 'Carta', 'Proteja el documento para permitir solo comentarios.', 0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL),
    (3, 0, 2, 'Articulo', 'Aplique al título el estilo «Título 1» y céntrelo.', 0, 0, 0, 'Formato de contenido', NULL),
    (4, 0, 1, 'Articulo', 'Aplique interlineado de 1.5 líneas a todo el documento.', 0, 0, 0, 'Formato de contenido', NULL),
    (5, 0, 2, 'Folleto', 'Configure la página en orientación horizontal con márgenes de 2 cm.', 0, 0, 0, 'Diseño de página', NULL),
    (6, 0, 1, 'Folleto', 'Divida el segundo párrafo en dos columnas.', 0, 0, 0, 'Diseño de página', NULL),
    (7, 0, 1, 'Boletin', 'Inserte una forma de estrella de cinco puntas al final del documento.', 0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL),
    (101, 0, 2, 'Boletin', 'Inserte un gráfico SmartArt de proceso básico con tres elementos.', 0, 0, 0, 'Inclusión de ilustraciones y gráficos', 1),
    (102, 0, 1, 'Tesis', 'Inserte una tabla de contenido automática al inicio del documento.', 0, 0, 0, 'Revisión de documentos', 2),
    (8, 0, 2, 'Carta', 'Active el control de cambios y elimine la palabra «urgente».', 0, 0, 0, 'Revisión de documentos', NULL);

INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (1, 1, 'Uso compartido y mantenimiento de documentos', 'Guardar documentos'),
    (2, 1, 'Uso compartido y mantenimiento de documentos', 'Proteger documentos'),
    (2, 2, 'Uso compartido y mantenimiento de documentos', 'Proteger documentos'),
    (3, 1, 'Formato de contenido', 'Estilos'),
    (3, 2, 'Formato de contenido', 'Alineación'),
    (4, 1, 'Formato de contenido', 'Formato de párrafo'),
    (5, 1, 'Diseño de página', 'Configurar página'),
    (5, 2, 'Diseño de página', 'Márgenes'),
    (6, 1, 'Diseño de página', 'Columnas'),
    (7, 1, 'Inclusión de ilustraciones y gráficos', 'Formas'),
    (101, 1, 'Inclusión de ilustraciones y gráficos', 'SmartArt'),
    (101, 2, 'Inclusión de ilustraciones y gráficos', 'SmartArt'),
    (102, 1, 'Revisión de documentos', 'Tablas de contenido'),
    (8, 1, 'Revisión de documentos', 'Control de cambios'),
    (8, 2, 'Revisión de documentos', 'Control de cambios');
