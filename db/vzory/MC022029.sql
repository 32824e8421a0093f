-- Public holidays of 2029.
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-01-01', 'Den obnovy samostatného státu');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-03-30', 'Velký pátek');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-04-02', 'Velikonoční pondělí');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-05-01', 'Svátek práce');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-05-08', 'Den vítězství');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-07-05', 'Cyril a Metoděj');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-07-06', 'Den upálení mistra Jana Husa');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-09-28', 'Den české státnosti');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-10-28', 'Den vzniku Československa');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-11-17', 'Den boje za svobodu a demokracii');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-12-24', 'Štědrý den');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-12-25', '1. svátek vánoční');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2029-12-26', '2. svátek vánoční');
