-- The reports the general journal offers in its print dialog (F6): the vouchers
-- of the document on the list row (in crowns, in a foreign currency) and the
-- journal of a chosen selection.
INSERT INTO HCF6 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H052', 1, 'TUCDOK01', 'Účetní doklad');
INSERT INTO HCF6 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H052', 2, 'TUCDEN01', 'Účetní deník');
INSERT INTO HCF6 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H052', 3, 'TUCDOK11', 'Účetní doklad v cizí měně');
