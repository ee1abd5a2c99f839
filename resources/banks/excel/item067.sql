-- Item 67: a sheet copied to the end of the second open workbook.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (67, 0, 1, 'EC07Q67',
     'Copie la hoja Septiembre del libro TERVOXA.XLSX al final del libro RESPALDO.XLSX, que también está abierto, es decir, después de la hoja Agosto. La hoja debe permanecer también en el libro TERVOXA.XLSX.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (67, 1, 'Administración del entorno de la hoja de cálculo', 'Copiar hojas entre libros');
