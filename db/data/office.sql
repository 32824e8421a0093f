-- Office module of a firm data database: the log of sent mail.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY.

-- One row per sent mail, written by the shared mail routine; the sent-mail
-- book reads it. ID comes from K031_ID.
CREATE GENERATOR K031_ID;
CREATE TABLE K031 (
  ID        INTEGER NOT NULL,
  DATUM     TIMESTAMP,                      -- when it was sent
  DRUH      VARCHAR(10) COLLATE PXW_CSY,
  ADRESAT   VARCHAR(50) COLLATE PXW_CSY,    -- first 50 characters of the To list
  PREDMET   VARCHAR(100) COLLATE PXW_CSY,   -- first 100 characters of the subject
  TEXT      BLOB SUB_TYPE TEXT,             -- the whole message text
  JMENO     VARCHAR(30) COLLATE PXW_CSY,    -- user name
  CU        INTEGER,                        -- user number
  CONSTRAINT PK_K031 PRIMARY KEY (ID)
);
CREATE INDEX K031_DATUM ON K031 (DATUM);

-- The attachments of a logged mail, in list order.
CREATE TABLE K032 (
  ID        INTEGER NOT NULL,               -- = K031.ID
  PORADI    INTEGER NOT NULL,               -- 1, 2, ...
  NAZEV     VARCHAR(80) COLLATE PXW_CSY,    -- first 80 characters of the file's path
  PRILOHA   BLOB SUB_TYPE 0,
  OBSAH     BLOB SUB_TYPE 0,                -- the file's content, where kept
  CONSTRAINT PK_K032 PRIMARY KEY (ID, PORADI)
);

-- The vehicle log book: one row per journey, the rows of one DOKLAD form one
-- log document (numbered in the vehicle's "PC" series). POCSTAV/STAV are the
-- odometer at departure and arrival; the book chains them. ID from K010_ID.
CREATE GENERATOR K010_ID;
CREATE TABLE K010 (
  ID        INTEGER NOT NULL,
  DOKLAD    BIGINT,
  RADEK     INTEGER,
  VOZIDLO   INTEGER,
  RIDIC     INTEGER,
  SPZ       VARCHAR(15) COLLATE PXW_CSY,
  ODJEZD    TIMESTAMP,
  PRIJEZD   TIMESTAMP,
  ODKUD     VARCHAR(40) COLLATE PXW_CSY,
  KAM       VARCHAR(40) COLLATE PXW_CSY,
  UCEL      VARCHAR(40) COLLATE PXW_CSY,
  DRUH      CHAR(1),
  POCSTAV   INTEGER,
  STAV      INTEGER,
  UJETO     INTEGER,
  MNOZPHM   NUMERIC(18,2),
  CENAPHM   NUMERIC(18,2),
  CELKPHM   NUMERIC(18,2),
  OSTATVYD  NUMERIC(18,2),
  CELKEM    NUMERIC(18,2),
  POZNAMKA  VARCHAR(200) COLLATE PXW_CSY,
  CONSTRAINT PK_K010 PRIMARY KEY (ID)
);
CREATE INDEX K010_DOKLAD ON K010 (DOKLAD);
CREATE INDEX K010_VOZIDLO ON K010 (VOZIDLO, ODJEZD);

SET TERM ^ ;

CREATE TRIGGER K010_BI FOR K010 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(K010_ID, 1);
END^

SET TERM ; ^

-- Business trips: the head of a trip (K015, one row per DOKLAD, numbered in
-- the vehicle's "PC" series) and its legs (K016). CISDOK is the number of the
-- expenditure cash document the trip is paid by; ODJEZD/PRIJEZD of a leg are
-- date and time, CAS its travel time in minutes; a return leg (ZPET 1) keeps
-- the departure of its outbound leg in DATUM1/ODJEZD1 (its date and time)
-- for the per diems.
CREATE GENERATOR K015_ID;
CREATE TABLE K015 (
  ID        INTEGER NOT NULL,
  DOKLAD    BIGINT NOT NULL,
  VOZIDLO   INTEGER,
  SPZ       VARCHAR(15) COLLATE PXW_CSY,
  TYP       VARCHAR(30) COLLATE PXW_CSY,
  RIDIC     INTEGER,
  JMENO     VARCHAR(50) COLLATE PXW_CSY,
  SAZBA     NUMERIC(18,2),
  DATUMUC   DATE,
  ODKUD     VARCHAR(40) COLLATE PXW_CSY,
  KAM       VARCHAR(40) COLLATE PXW_CSY,
  UCEL      VARCHAR(40) COLLATE PXW_CSY,
  CISDOK    BIGINT,
  DATUMPOC  TIMESTAMP,
  DATUMKON  TIMESTAMP,
  KM        NUMERIC(18,2),
  KC        NUMERIC(18,2),
  OSTATVYD  NUMERIC(18,2),
  CELKEM    NUMERIC(18,2),
  POZNAMKA  VARCHAR(200) COLLATE PXW_CSY,
  CU        INTEGER,
  CONSTRAINT PK_K015 PRIMARY KEY (ID)
);
CREATE UNIQUE INDEX K015_DOKLAD ON K015 (DOKLAD);

CREATE GENERATOR K016_ID;
CREATE TABLE K016 (
  ID        INTEGER NOT NULL,
  DOKLAD    BIGINT NOT NULL,
  RADEK     INTEGER NOT NULL,
  ODKUD     VARCHAR(40) COLLATE PXW_CSY,
  ODJEZD    TIMESTAMP,
  KAM       VARCHAR(40) COLLATE PXW_CSY,
  PRIJEZD   TIMESTAMP,
  DRUH      VARCHAR(3) COLLATE PXW_CSY,
  SAZBA     NUMERIC(18,2),
  KM        NUMERIC(18,2),
  KC        NUMERIC(18,2),
  OSTATVYD  NUMERIC(18,2),
  CELKEM    NUMERIC(18,2),
  UCEL      VARCHAR(40) COLLATE PXW_CSY,
  ZPET      INTEGER,
  CAS       INTEGER,
  DATUM1    DATE,
  ODJEZD1   TIMESTAMP,
  CONSTRAINT PK_K016 PRIMARY KEY (ID)
);
CREATE INDEX K016_DOKLAD ON K016 (DOKLAD, RADEK);

SET TERM ^ ;

CREATE TRIGGER K015_BI FOR K015 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(K015_ID, 1);
END^

CREATE TRIGGER K016_BI FOR K016 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(K016_ID, 1);
END^

SET TERM ; ^

-- The domestic per diems of the yearly decrees (the least an employer of the
-- private sector pays): 5-12 h, 12-18 h, over 18 h. The P set (owners and
-- partners, numbers up to 99) takes the same rates for 12-18 and over 18 h.
INSERT INTO KC09 (DATUMOD, DATUMDO, Z_NAD08, Z_NAD12, Z_NAD18, P_NAD12, P_NAD18)
  VALUES ('2024-01-01', '2024-12-31', 140, 212, 333, 212, 333);
INSERT INTO KC09 (DATUMOD, DATUMDO, Z_NAD08, Z_NAD12, Z_NAD18, P_NAD12, P_NAD18)
  VALUES ('2025-01-01', '2025-12-31', 140, 212, 333, 212, 333);
INSERT INTO KC09 (DATUMOD, DATUMDO, Z_NAD08, Z_NAD12, Z_NAD18, P_NAD12, P_NAD18)
  VALUES ('2026-01-01', '2026-12-31', 156, 236, 370, 236, 370);
