-- Public holidays of 2034.
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-01-01', 'Den obnovy samostatného státu');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-04-07', 'Velký pátek');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-04-10', 'Velikonoční pondělí');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-05-01', 'Svátek práce');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-05-08', 'Den vítězství');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-07-05', 'Cyril a Metoděj');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-07-06', 'Den upálení mistra Jana Husa');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-09-28', 'Den české státnosti');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-10-28', 'Den vzniku Československa');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-11-17', 'Den boje za svobodu a demokracii');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-12-24', 'Štědrý den');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-12-25', '1. svátek vánoční');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2034-12-26', '2. svátek vánoční');
