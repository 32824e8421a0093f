-- Payroll code lists of a firm data database that the firm opening and the day
-- counting read. Their rows come from the update scripts of the program folder.

-- Public holidays; a weekday found here is not a working day.
CREATE TABLE MC02 (
  DATUM  DATE NOT NULL,
  NAZEV  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_MC02 PRIMARY KEY (DATUM)
);

-- Income-tax brackets by year: the monthly advance of a base inside a bracket is
-- DAN + (base - KCOD) * PROCENTO / 100.
CREATE TABLE MS01 (
  ROK       INTEGER NOT NULL,
  KCOD      NUMERIC(18,4) NOT NULL,          -- monthly base from
  KCDO      NUMERIC(18,4),                   -- monthly base up to
  DAN       NUMERIC(18,4),                   -- tax of the brackets below
  PROCENTO  NUMERIC(18,4),                   -- rate inside the bracket
  CONSTRAINT PK_MS01 PRIMARY KEY (ROK, KCOD)
);
