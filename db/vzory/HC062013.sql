-- VAT types of the template year 2013 (rates 15 % and 21 %): S_1 is the rate
-- class (1 reduced, 2 basic, 3 second reduced); DRUH P = output, N = input
-- with deduction, X = input without deduction, S0 = outside VAT.

INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('000', 'Mimo DPH', 'N', '0', 'S0', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('100', 'Uskutečněné plnění - základní sazba', 'N', '2', 'P1', '343021');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('110', 'Uskutečněné plnění - snížená sazba', 'N', '1', 'P1', '343015');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('120', 'Uskutečněné plnění - osvobozené', 'N', '0', 'P2', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('200', 'Přijaté plnění - základní sazba, plný nárok', 'A', '2', 'N1', '343021');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('210', 'Přijaté plnění - snížená sazba, plný nárok', 'A', '1', 'N1', '343015');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('220', 'Přijaté plnění - základní sazba, bez nároku', 'N', '2', 'X1', '343021');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('230', 'Přijaté plnění - snížená sazba, bez nároku', 'N', '1', 'X1', '343015');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('300', 'Přenesená daňová povinnost - dodavatel', 'N', '0', 'P3', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('310', 'Přenesená daňová povinnost - odběratel, základní', 'A', '2', 'N3', '343021');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('320', 'Pořízení zboží z jiného členského státu, základní', 'A', '2', 'N4', '343021');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('330', 'Přijetí služby z jiného členského státu, základní', 'A', '2', 'N4', '343021');
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('400', 'Dodání zboží do jiného členského státu', 'N', '0', 'P4', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('410', 'Poskytnutí služby do jiného členského státu', 'N', '0', 'P4', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('500', 'Vývoz zboží', 'N', '0', 'P5', NULL);
INSERT INTO HC06 (TYPDPH, POPIS, NAROK, S_1, DRUH, UCETDPH) VALUES ('510', 'Dovoz zboží, základní sazba', 'A', '2', 'N5', '343021');
