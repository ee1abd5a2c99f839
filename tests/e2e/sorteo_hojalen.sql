-- Test definition of the bank the end-to-end copy of hojalen carries: the
-- items before this file all share one category, drawn twice in a simulation
-- (2 items) and four times in training (4 items). Each of them is solved by
-- typing formulas into cells.
INSERT INTO TDF (Categoria, Apariciones) VALUES ('Fórmulas escritas', 2);
UPDATE Preg SET categoria = 'Fórmulas escritas';
