-- Item 31: a new presentation from a template.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (31, 0, 1, 'Vacia',
     'Cree una presentación nueva a partir de la plantilla PlantillaTQ.',
     0, 0, 0, 'Administración del entorno de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (31, 1, 'Administración del entorno de presentaciones', 'Plantillas');
