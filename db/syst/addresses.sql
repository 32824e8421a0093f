-- The address book's definition as a book: its list query, search fields, sort
-- orders and filters (table H031 of the firm database); its list shows every column
-- until a layout is stored.

INSERT INTO HCQ1 (TABULKA, KODNAZ, DOTAZ, PODMINKA, TRIDENI, KLIC1A, POPIS, PORADI)
  VALUES ('H031', '', 'select * from H031', '', 'NAZEV', 'NAZEV', 'Adresář firem', 1);

INSERT INTO HCF3 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 1, 'NAZEV', 'Název firmy');
INSERT INTO HCF3 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 2, 'NAZEV1', 'Obchodní název');
INSERT INTO HCF3 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 3, 'ICO', 'IČ');
INSERT INTO HCF3 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 4, 'MISTO', 'Místo');

INSERT INTO HCF4 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 1, 'NAZEV', 'Podle názvu');
INSERT INTO HCF4 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 2, 'NAZEV1', 'Podle obchodního názvu');
INSERT INTO HCF4 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 3, 'ICO', 'Podle IČ');
INSERT INTO HCF4 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 4, 'MISTO,NAZEV', 'Podle místa');
INSERT INTO HCF4 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H031', 5, 'CISLO', 'Podle čísla firmy');

INSERT INTO HCF5 (TABULKA, PORADI, TYP, NAZEV, POPIS) VALUES ('H031', 1, 1, 'NAZEV', 'Název firmy');
INSERT INTO HCF5 (TABULKA, PORADI, TYP, NAZEV, POPIS) VALUES ('H031', 2, 1, 'MISTO', 'Místo');
INSERT INTO HCF5 (TABULKA, PORADI, TYP, NAZEV, POPIS) VALUES ('H031', 3, 1, 'ICO', 'IČ');

-- The named right to see the firms whose processing of personal data is
-- restricted: refused unless granted to the user (the administrator, user 0,
-- sees them always).
INSERT INTO H012 (CU, TABULKA, KOD, PRAVO) VALUES (0, 'H031', 'OZ', 'N');

COMMIT;
