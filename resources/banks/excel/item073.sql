-- Item 73: the compatibility report copied into a sheet of its own.
-- Out of the draw: the editor has no compatibility checker that copies its report to a
--   sheet
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (73, 0, 1, 'EC07Q73',
     'Ejecute el comprobador de compatibilidad del libro y copie su informe en una hoja nueva del libro (Informe de compatibilidad).',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (73, 1, 'Administración del entorno de la hoja de cálculo', 'Compatibilidad con versiones anteriores');
