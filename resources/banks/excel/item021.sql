-- Item 21: delete the sheet Resumen.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (21, 0, 1, 'EC07Q21',
     'Elimine la hoja Resumen del libro; conserve la hoja Estadisticas de vehículos sin cambios.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (21, 1, 'Administración del entorno de la hoja de cálculo', 'Eliminar hojas');
