-- Item 1: the second slide on the two-content layout, its content centred vertically.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (1, 0, 1, 'Sismos',
     'Aplique a la diapositiva 2, Reporte sismológico, la disposición Título y contenido 2 y centre verticalmente el texto del cuadro de contenido de la derecha.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (1, 1, 'Creación de presentaciones con diapositivas', 'Diseños');
