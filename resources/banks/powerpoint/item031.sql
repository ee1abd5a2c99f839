-- Item 31: a new presentation from a template.
-- Out of the draw: the editor saves a presentation started from a template with an empty template name
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (31, 0, 1, 'Vacia',
     'Cree una presentación nueva a partir de la plantilla PlantillaTQ y deje abierta únicamente esa presentación.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (31, 1, 'Administración del entorno de presentaciones', 'Plantillas');
