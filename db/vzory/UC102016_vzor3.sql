-- Statement rows of a selected accounting unit (organisation type 3), abridged:
-- TYP 21 balance sheet, TYP 22 profit and loss, one form for every year; KROK1
-- names the row the row's value is added to.

INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 1, NULL, 'AKTIVA CELKEM', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (21, 2, 'A.', 'Stálá aktiva', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 3, 'A.I.', 'Dlouhodobý nehmotný majetek', 'A', '2', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 4, 'A.II.', 'Dlouhodobý hmotný majetek', 'A', '2', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 5, 'A.III.', 'Dlouhodobý finanční majetek', 'A', '2', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 6, 'A.IV.', 'Dlouhodobé pohledávky', 'A', '2', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (21, 7, 'B.', 'Oběžná aktiva', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 8, 'B.I.', 'Zásoby', 'A', '7', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 9, 'B.II.', 'Krátkodobé pohledávky', 'A', '7', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 10, 'B.III.', 'Krátkodobý finanční majetek', 'A', '7', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 11, NULL, 'PASIVA CELKEM', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (21, 12, 'C.', 'Vlastní kapitál', 'A', '11', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 13, 'C.I.', 'Jmění účetní jednotky a upravující položky', 'A', '12', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 14, 'C.II.', 'Fondy účetní jednotky', 'A', '12', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 15, 'C.III.', 'Výsledek hospodaření', 'A', '12', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (21, 16, 'D.', 'Cizí zdroje', 'A', '11', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 17, 'D.I.', 'Rezervy', 'A', '16', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 18, 'D.II.', 'Dlouhodobé závazky', 'A', '16', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (21, 19, 'D.III.', 'Krátkodobé závazky', 'A', '16', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 1, 'A.', 'NÁKLADY CELKEM', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 2, 'A.I.', 'Náklady z činnosti', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 3, 'A.II.', 'Finanční náklady', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 4, 'A.III.', 'Náklady na transfery', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 5, 'A.IV.', 'Náklady ze sdílených daní a poplatků', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 6, 'A.V.', 'Daň z příjmů', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 7, 'B.', 'VÝNOSY CELKEM', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 8, 'B.I.', 'Výnosy z činnosti', 'A', '7', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 9, 'B.II.', 'Finanční výnosy', 'A', '7', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 10, 'B.III.', 'Výnosy z transferů', 'A', '7', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 11, 'B.IV.', 'Výnosy ze sdílených daní a poplatků', 'A', '7', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 12, 'C.1.', 'Výsledek hospodaření před zdaněním', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (22, 13, 'C.2.', 'Výsledek hospodaření běžného účetního období', 'A', NULL, NULL);
