-- Item 12: a picture file inserted as an object.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (12, 0, 1, 'Oficentro',
     'Inserte en la esquina superior izquierda de la diapositiva 1 el archivo OFFICELOGO.bmp de Mis Documentos como objeto, sin mostrarlo como icono.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (12, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Objetos');
