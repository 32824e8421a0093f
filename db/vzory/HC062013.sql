-- VAT types of the template year 2013 (rates 15 % and 21 %).
-- Output (issued) supplies are 2xx, 4xx, 5xx, 7xx, 8xx and 9xx; input (received) supplies 3xx and 6xx;
-- 009 is outside VAT. The last digit of a taxed type is its rate: 0 basic, 5 reduced, 8 second reduced;
-- 1, 6 and 9 of an input type the deduction in the reduced amount; 211, 213, 216 and 219 keep the rates
-- of earlier years for corrections. S_1 is the rate class (1 reduced, 2 basic, 3 second reduced, 4 19 %,
-- 6 10 %, 7 14 %, 8 20 %, 0 none); DRUH: P.. output, N.. input with deduction, X.. input without
-- deduction, S0 outside VAT; UCETDPH the VAT account of the rate; R2 the suffix of the counter account
-- of self-assessed VAT (343 + R2).

INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('009', 'Mimo předmět DPH', 'N', '0', 'S0', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('210', 'Uskutečněné plnění - základní sazba', 'N', '2', 'P1', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('211', 'Uskutečněné plnění - sazba 20 % (do roku 2012)', 'N', '8', 'P1', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('213', 'Uskutečněné plnění - sazba 19 % (do roku 2009)', 'N', '4', 'P1', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('215', 'Uskutečněné plnění - snížená sazba', 'N', '1', 'P1', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('216', 'Uskutečněné plnění - sazba 14 % (rok 2012)', 'N', '7', 'P1', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('219', 'Uskutečněné plnění - sazba 10 % (roky 2010 a 2011)', 'N', '6', 'P1', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('240', 'Uskutečněné plnění zvlášť sledované - základní sazba', 'N', '2', 'P1', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('245', 'Uskutečněné plnění zvlášť sledované - snížená sazba', 'N', '1', 'P1', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('410', 'Dodání zboží do jiného členského státu', 'N', '0', 'P2', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('415', 'Poskytnutí služby do jiného členského státu', 'N', '0', 'P2', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('420', 'Přenesení daňové povinnosti - dodavatel, základní sazba', 'N', '2', 'P3', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('425', 'Přenesení daňové povinnosti - dodavatel, snížená sazba', 'N', '1', 'P3', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('430', 'Vývoz zboží', 'N', '0', 'P2', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('435', 'Dodání nového dopravního prostředku do jiného čl. státu', 'N', '0', 'P2', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('440', 'Ostatní osvobozená plnění s nárokem na odpočet', 'N', '0', 'P2', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('444', 'Oprava daně z pohledávky za dlužníkem (§ 44) - snížená', 'N', '1', 'P1', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('445', 'Oprava daně z pohledávky za dlužníkem (§ 44) - základní', 'N', '2', 'P1', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('450', 'Dodání zboží v třístranném obchodu prostřední osobou', 'N', '0', 'P2', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('530', 'Osvobozená plnění bez nároku na odpočet', 'N', '0', 'P5', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('710', 'Plnění v režimu Slovenské republiky - sazba 20 %', 'N', '8', 'P7', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('715', 'Plnění v režimu Slovenské republiky - sazba 10 %', 'N', '6', 'P7', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('790', 'Plnění v režimu Slovenské republiky - přenesení povinnosti', 'N', '0', 'P7', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('815', 'Zvláštní režim - plnění bez daně na výstupu', 'N', '0', 'P6', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('830', 'Zvláštní režim - přirážka v základní sazbě', 'N', '0', 'P6', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('833', 'Zvláštní režim - přirážka v sazbě 19 %', 'N', '0', 'P6', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('835', 'Zvláštní režim - přirážka ve snížené sazbě', 'N', '0', 'P6', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('838', 'Zvláštní režim - přirážka v sazbě 10 %', 'N', '0', 'P6', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('910', 'Jednotné kontaktní místo (OSS) - základní sazba státu', 'N', '2', 'P7', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('915', 'Jednotné kontaktní místo (OSS) - snížená sazba státu', 'N', '1', 'P7', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('310', 'Přijaté plnění - základní sazba, plný nárok', 'A', '2', 'N1', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('311', 'Přijaté plnění - základní sazba, krácený nárok', 'A', '2', 'N1', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('315', 'Přijaté plnění - snížená sazba, plný nárok', 'A', '1', 'N1', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('316', 'Přijaté plnění - snížená sazba, krácený nárok', 'A', '1', 'N1', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('320', 'Pořízení zboží z jiného čl. státu - základní, plný nárok', 'A', '2', 'N2', '343021', '421');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('321', 'Pořízení zboží z jiného čl. státu - základní, krácený nárok', 'A', '2', 'N2', '343021', '421');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('325', 'Pořízení zboží z jiného čl. státu - snížená, plný nárok', 'A', '1', 'N2', '343015', '415');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('326', 'Pořízení zboží z jiného čl. státu - snížená, krácený nárok', 'A', '1', 'N2', '343015', '415');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('330', 'Přijetí služby z jiného čl. státu - základní, plný nárok', 'A', '2', 'N2', '343021', '421');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('331', 'Přijetí služby z jiného čl. státu - základní, krácený nárok', 'A', '2', 'N2', '343021', '421');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('335', 'Přijetí služby z jiného čl. státu - snížená, plný nárok', 'A', '1', 'N2', '343015', '415');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('336', 'Přijetí služby z jiného čl. státu - snížená, krácený nárok', 'A', '1', 'N2', '343015', '415');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('340', 'Dovoz zboží s daní přiznanou plátcem - základní sazba', 'A', '2', 'N2', '343021', '421');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('345', 'Dovoz zboží s daní přiznanou plátcem - snížená sazba', 'A', '1', 'N2', '343015', '415');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('350', 'Pořízení nového dopravního prostředku - základní sazba', 'A', '2', 'N2', '343021', '421');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('360', 'Přenesená povinnost - odběratel, základní, plný nárok', 'A', '2', 'N3', '343021', '321');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('361', 'Přenesená povinnost - odběratel, základní, krácený nárok', 'A', '2', 'N3', '343021', '321');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('362', 'Přenesená povinnost - odběratel, základní, bez nároku', 'N', '2', 'N3', '343021', '321');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('365', 'Přenesená povinnost - odběratel, snížená, plný nárok', 'A', '1', 'N3', '343015', '315');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('366', 'Přenesená povinnost - odběratel, snížená, krácený nárok', 'A', '1', 'N3', '343015', '315');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('367', 'Přenesená povinnost - odběratel, snížená, bez nároku', 'N', '1', 'N3', '343015', '315');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('370', 'Ostatní plnění s povinností přiznat daň - základní sazba', 'A', '2', 'N4', '343021', '321');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('375', 'Ostatní plnění s povinností přiznat daň - snížená sazba', 'A', '1', 'N4', '343015', '315');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('380', 'Přijaté plnění - základní sazba, bez nároku na odpočet', 'N', '2', 'X1', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('385', 'Přijaté plnění - snížená sazba, bez nároku na odpočet', 'N', '1', 'X1', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('390', 'Dovoz zboží - základní sazba, plný nárok', 'A', '2', 'N5', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('391', 'Dovoz zboží - základní sazba, krácený nárok', 'A', '2', 'N5', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('395', 'Dovoz zboží - snížená sazba, plný nárok', 'A', '1', 'N5', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('396', 'Dovoz zboží - snížená sazba, krácený nárok', 'A', '1', 'N5', '343015', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('600', 'Úprava odpočtu daně', 'A', '0', 'N6', NULL, NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('720', 'Přijaté plnění v režimu Slovenské republiky - sazba 20 %', 'A', '8', 'N7', '343021', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH, R2) VALUES ('725', 'Přijaté plnění v režimu Slovenské republiky - sazba 10 %', 'A', '6', 'N7', '343015', NULL);
