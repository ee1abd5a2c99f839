-- Item 33: the list of slide 3 demoted one level.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (33, 0, 1, 'PC Office',
     'Baje un nivel (Degradar) las cinco líneas de la lista de la diapositiva 3, Factores, de modo que todas queden en el segundo nivel de esquema.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (33, 1, 'Creación de presentaciones con diapositivas', 'Listas');
