-- Item 9: the workbook marked as final.
-- Out of the draw: the editor has no command that marks a workbook as final
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (9, 0, 1, 'EC07Q09',
     'Marque el libro como final para indicar a los lectores que es la versión terminada del presupuesto y que no debe modificarse.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (9, 1, 'Administración del entorno de la hoja de cálculo', 'Marcar como final');
