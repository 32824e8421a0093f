-- Statement rows of a non-profit organisation (organisation type 2), abridged:
-- TYP 11 balance sheet, TYP 12 profit and loss in the form from 2016 on;
-- KROK1 names the row a leaf row's value is added to, KROK2 the row a sum
-- row's total is added to (a step adds the values after the step before).

INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (11, 1, 'A.', 'Dlouhodobý majetek celkem', 'A', '11', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 2, 'A.I.', 'Dlouhodobý nehmotný majetek celkem', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 3, 'A.II.', 'Dlouhodobý hmotný majetek celkem', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 4, 'A.III.', 'Dlouhodobý finanční majetek celkem', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 5, 'A.IV.', 'Oprávky k dlouhodobému majetku celkem', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (11, 6, 'B.', 'Krátkodobý majetek celkem', 'A', '11', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 7, 'B.I.', 'Zásoby celkem', 'A', '6', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 8, 'B.II.', 'Pohledávky celkem', 'A', '6', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 9, 'B.III.', 'Krátkodobý finanční majetek celkem', 'A', '6', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 10, 'B.IV.', 'Jiná aktiva celkem', 'A', '6', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 11, NULL, 'AKTIVA CELKEM', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (11, 12, 'A.', 'Vlastní zdroje celkem', 'A', '20', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 13, 'A.I.', 'Jmění celkem', 'A', '12', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 14, 'A.II.', 'Výsledek hospodaření celkem', 'A', '12', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (11, 15, 'B.', 'Cizí zdroje celkem', 'A', '20', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 16, 'B.I.', 'Rezervy celkem', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 17, 'B.II.', 'Dlouhodobé závazky celkem', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 18, 'B.III.', 'Krátkodobé závazky celkem', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 19, 'B.IV.', 'Jiná pasiva celkem', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (11, 20, NULL, 'PASIVA CELKEM', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 1, 'A.I.', 'Spotřebované nákupy a nakupované služby', 'A', '9', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 2, 'A.II.', 'Změny stavu zásob vlastní činnosti a aktivace', 'A', '9', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 3, 'A.III.', 'Osobní náklady', 'A', '9', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 4, 'A.IV.', 'Daně a poplatky', 'A', '9', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 5, 'A.V.', 'Ostatní náklady', 'A', '9', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 6, 'A.VI.', 'Odpisy, prodaný majetek, tvorba a použití rezerv a opravných položek', 'A', '9', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 7, 'A.VII.', 'Poskytnuté příspěvky', 'A', '9', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 8, 'A.VIII.', 'Daň z příjmů', 'A', '9', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 9, 'A.', 'Náklady celkem', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 10, 'B.I.', 'Provozní dotace', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 11, 'B.II.', 'Přijaté příspěvky', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 12, 'B.III.', 'Tržby za vlastní výkony a za zboží', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 13, 'B.IV.', 'Ostatní výnosy', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 14, 'B.V.', 'Tržby z prodeje majetku', 'A', '15', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 15, 'B.', 'Výnosy celkem', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 16, 'C.', 'Výsledek hospodaření před zdaněním', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (12, 17, 'D.', 'Výsledek hospodaření po zdanění', 'A', NULL, NULL);
