-- Item 50.
-- Out of the draw: the editor has no greeting-line field and writes no mail-merge settings into the file
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (50, 0, 1, 'WC03Q50',
     'Convierta el documento en una carta de combinación de correspondencia con la hoja Directorio Telefónico del libro Clientes.xls de Mis Documentos como origen de datos, y reemplace el texto "Estimado Sr. o Sra.:" por una línea de saludo que comience con Estimado.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (50, 1, 'Revisión de documentos', 'Combinar correspondencia');
