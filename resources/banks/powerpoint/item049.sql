-- Item 49: slide numbers except on the title slide.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (49, 0, 1, 'Análisis',
     'Muestre el número de diapositiva en todas las diapositivas de la presentación, excepto en la diapositiva de título (la primera diapositiva).',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (49, 1, 'Creación de presentaciones con diapositivas', 'Encabezado y pie de página');
