-- Public holidays of 2017.
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-01-01', 'Den obnovy samostatného státu');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-04-14', 'Velký pátek');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-04-17', 'Velikonoční pondělí');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-05-01', 'Svátek práce');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-05-08', 'Den vítězství');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-07-05', 'Cyril a Metoděj');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-07-06', 'Den upálení mistra Jana Husa');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-09-28', 'Den české státnosti');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-10-28', 'Den vzniku Československa');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-11-17', 'Den boje za svobodu a demokracii');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-12-24', 'Štědrý den');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-12-25', '1. svátek vánoční');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2017-12-26', '2. svátek vánoční');
