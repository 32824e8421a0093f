-- Public holidays of 2026.
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-01-01', 'Den obnovy samostatného státu');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-04-03', 'Velký pátek');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-04-06', 'Velikonoční pondělí');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-05-01', 'Svátek práce');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-05-08', 'Den vítězství');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-07-05', 'Cyril a Metoděj');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-07-06', 'Den upálení mistra Jana Husa');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-09-28', 'Den české státnosti');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-10-28', 'Den vzniku Československa');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-11-17', 'Den boje za svobodu a demokracii');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-12-24', 'Štědrý den');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-12-25', '1. svátek vánoční');
INSERT INTO MC02 (DATUM, NAZEV) VALUES ('2026-12-26', '2. svátek vánoční');
