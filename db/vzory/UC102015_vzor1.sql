-- Statement rows of an entrepreneur (organisation type 1), abridged:
-- TYP 1 balance sheet, TYP 2 profit and loss; KROK1 names the row a
-- leaf row's value is added to, KROK2 the row a sum row's total is added to
-- (a step adds the values the rows had after the step before).

INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 1, NULL, 'AKTIVA CELKEM', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 2, 'A.', 'Pohledávky za upsaný základní kapitál', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (1, 3, 'B.', 'Stálá aktiva', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 4, 'B.I.', 'Dlouhodobý nehmotný majetek', 'A', '3', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 5, 'B.II.', 'Dlouhodobý hmotný majetek', 'A', '3', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (1, 6, 'C.', 'Oběžná aktiva', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 7, 'C.I.', 'Zásoby', 'A', '6', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 8, 'C.II.', 'Pohledávky', 'A', '6', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 9, 'C.IV.', 'Peněžní prostředky', 'A', '6', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 10, 'D.', 'Časové rozlišení aktiv', 'A', '1', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 11, NULL, 'PASIVA CELKEM', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (1, 12, 'A.', 'Vlastní kapitál', 'A', '11', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 13, 'A.I.', 'Základní kapitál', 'A', '12', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 14, 'A.IV.', 'Výsledek hospodaření minulých let', 'A', '12', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 15, 'A.V.', 'Výsledek hospodaření běžného účetního období', 'A', '12', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK2, ZN2) VALUES (1, 16, 'B.+C.', 'Cizí zdroje', 'A', '11', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 17, 'C.', 'Závazky', 'A', '16', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (1, 18, 'D.', 'Časové rozlišení pasiv', 'A', '11', NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 1, 'I.', 'Tržby z prodeje výrobků a služeb', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 2, 'II.', 'Tržby za prodej zboží', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 3, 'A.', 'Výkonová spotřeba', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 4, 'D.', 'Osobní náklady', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 5, 'E.', 'Úpravy hodnot v provozní oblasti', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 6, 'III.', 'Ostatní provozní výnosy', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 7, 'F.', 'Ostatní provozní náklady', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 8, '*', 'Provozní výsledek hospodaření', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 9, 'VI.', 'Výnosové úroky a podobné výnosy', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 10, 'J.', 'Nákladové úroky a podobné náklady', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 11, '*', 'Finanční výsledek hospodaření', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 12, 'L.', 'Daň z příjmů', 'A', NULL, NULL);
INSERT INTO UC10 (TYP, RADEK, TXT1, TXT2, ZK, KROK1, ZN1) VALUES (2, 13, '***', 'Výsledek hospodaření za účetní období', 'A', NULL, NULL);
