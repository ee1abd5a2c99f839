-- Item 7: a web address with its screen tip after the first bullet.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (7, 0, 1, 'PC Office',
     'En la diapositiva 2, Orden del día, escriba al final de la primera viñeta la dirección www.pcoffice.com y conviértala en un hipervínculo a esa dirección con la información en pantalla PC OFFICE.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (7, 1, 'Creación de presentaciones con diapositivas', 'Hipervínculos');
