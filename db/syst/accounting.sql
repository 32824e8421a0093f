-- The reports the general journal offers in its print dialog (F6): the voucher
-- of the document on the list row.
INSERT INTO HCF6 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H052', 1, 'TUCDOK01', 'Účetní doklad');
