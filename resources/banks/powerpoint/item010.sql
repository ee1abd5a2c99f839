-- Item 10: a workbook inserted as an icon.
-- Out of the draw: the editor embeds a spreadsheet as a workbook of its current kind (Excel.Sheet.12), never as the
--   97-2003 workbook (Excel.Sheet.8) the grader asks for
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (10, 0, 1, 'Sismos',
     'Inserte en la esquina inferior derecha de la diapositiva 2 el libro Datos sísmicos.xls de Mis Documentos como objeto mostrado como icono.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (10, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Objetos');
