-- Item 7: a web address with its screen tip after the first bullet.
-- Out of the draw: the editor has no screen tip for a link and drops the file's
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (7, 0, 1, 'PC Office',
     'En la diapositiva 2, Orden del día, escriba al final de la primera línea de la lista, después de un espacio, la dirección www.pcoffice.example y conviértala en un hipervínculo a esa misma dirección con la información en pantalla PC OFFICE.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (7, 1, 'Creación de presentaciones con diapositivas', 'Hipervínculos');
