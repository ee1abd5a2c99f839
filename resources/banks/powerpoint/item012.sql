-- Item 12: a picture file inserted as an object.
-- Out of the draw: the editor on Linux has no object server that embeds a bitmap as "Paint.Picture" or "Package"
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (12, 0, 1, 'Oficentro',
     'Inserte en la diapositiva 1 el archivo OFFICELOGO.bmp de Mis Documentos como objeto, sin mostrarlo como icono, y colóquelo en la esquina superior izquierda de la diapositiva, a no más de 1,7 cm de los bordes superior e izquierdo.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (12, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Objetos');
