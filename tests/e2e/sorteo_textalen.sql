-- Test definition of the bank the end-to-end copy of textalen carries: the
-- items before this file all share one category, drawn twice in a simulation
-- (2 items) and four times in training (4 items). Each of them is solved with
-- a few keys and the editor's menus.
INSERT INTO TDF (Categoria, Apariciones) VALUES ('Menús del editor', 2);
UPDATE Preg SET categoria = 'Menús del editor';
