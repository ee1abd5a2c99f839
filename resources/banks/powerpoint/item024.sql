-- Item 24: the line EMBARQUES moved first.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (24, 0, 1, 'PC Office',
     'En la lista con viñetas de la diapositiva 2, Orden del día, mueva la línea Embarques al primer lugar de la lista, sin agregar ni quitar líneas.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (24, 1, 'Creación de presentaciones con diapositivas', 'Listas');
