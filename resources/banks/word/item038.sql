-- Item 38.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (38, 0, 1, 'WC03Q38',
     'Haga que la CLAUSULA TERCERA y la CLAUSULA QUINTA comiencen cada una en una página nueva: inserte antes de cada una un salto de sección de página siguiente (un salto de página con el estilo de página Estilo de página predeterminado). No inserte otros saltos.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (38, 1, 'Diseño de página', 'Saltos de sección');
