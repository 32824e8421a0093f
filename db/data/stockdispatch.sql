-- Parcel dispatch: the parcel book S254 (one row a parcel of a carrier, or
-- one stop of a delivery route under the route option), its lines S255 and the
-- work table S294 in which each workstation (UZEL) spreads the lines of the
-- documents waiting for dispatch over parcels before they are written.
--
-- S254.ID comes from the per-node range of its generator (node × 10 000 000
-- + 1 000 000), so the rows of node 2 stand above 20 000 000 and the lists of
-- the two sites keep apart. CKOD is the carrier's number as 11 digits with
-- leading zeros (a route stop: route × 1000 + stop). DRUH 'B' ordinary, 'D'
-- cash on delivery, '-' cancelled; DATTISKPS empty while the dispatch list
-- that holds the parcel is open. The upgrade of an older firm database
-- (updatedb/d600.isq) makes the same objects in the same words; change both.
CREATE GENERATOR S254_ID;
SET GENERATOR S254_ID TO 11000000;
CREATE TABLE S254 (
  ID          BIGINT NOT NULL,
  CKOD        VARCHAR(40) NOT NULL COLLATE PXW_CSY,
  DOKLAD      BIGINT,
  DATUM       TIMESTAMP,
  ZPUSDOPR    VARCHAR(20) COLLATE PXW_CSY,
  TYP         VARCHAR(2) COLLATE PXW_CSY,
  DRUH        CHAR(1) COLLATE PXW_CSY,
  FAKTURA     BIGINT,
  NAZEVDO     VARCHAR(40) COLLATE PXW_CSY,
  NAZEV1      VARCHAR(40) COLLATE PXW_CSY,
  NAZEV2      VARCHAR(40) COLLATE PXW_CSY,
  ULICE       VARCHAR(40) COLLATE PXW_CSY,
  MISTO       VARCHAR(40) COLLATE PXW_CSY,
  PSC         VARCHAR(10) COLLATE PXW_CSY,
  KODZEME     VARCHAR(3) COLLATE PXW_CSY,
  TELEFON     VARCHAR(20) COLLATE PXW_CSY,
  EMAIL       VARCHAR(80) COLLATE PXW_CSY,
  JMENO       VARCHAR(30) COLLATE PXW_CSY,
  TRASA       VARCHAR(30) COLLATE PXW_CSY,
  DODNAZEV1   VARCHAR(40) COLLATE PXW_CSY,
  DODMISTO    VARCHAR(40) COLLATE PXW_CSY,
  KODOZ       INTEGER DEFAULT 0,
  MNOZ        NUMERIC(18,4) DEFAULT 0,
  VAHACELK    NUMERIC(18,4) DEFAULT 0,
  PKCD        NUMERIC(18,4) DEFAULT 0,          -- cash-on-delivery amount or declared value
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  PORADIBAL   INTEGER DEFAULT 0,                -- parcel i of POCETBAL of its invoice
  POCETBAL    INTEGER DEFAULT 0,
  SORTCODE    VARCHAR(30) COLLATE PXW_CSY,      -- write stamp (PPL) or the carrier's own code
  DATTISKPS   TIMESTAMP,
  DATEMAIL    TIMESTAMP,
  DAVKA       INTEGER,
  CONSTRAINT PK_S254 PRIMARY KEY (ID)
);
CREATE INDEX S254_CKOD ON S254 (CKOD);
CREATE INDEX S254_DOKLAD ON S254 (DOKLAD);
CREATE INDEX S254_FAKTURA ON S254 (FAKTURA);
CREATE INDEX S254_DATUM ON S254 (DATUM);

CREATE GENERATOR S255_ID;

-- The references of the consignments handed to WE|DO's program, one a line.
CREATE GENERATOR INTM_ID;

-- The client order numbers of the orders sent to 123 Kurýr, one an invoice.
CREATE GENERATOR K123_ID;

CREATE TABLE S255 (
  ID          BIGINT NOT NULL,
  CKOD        VARCHAR(40) NOT NULL COLLATE PXW_CSY,
  SKLAD       SMALLINT,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,
  NAZEV       VARCHAR(40) COLLATE PXW_CSY,
  POPIS       VARCHAR(40) COLLATE PXW_CSY,
  EVCISLO     VARCHAR(50) COLLATE PXW_CSY,
  MNOZ        NUMERIC(18,4) DEFAULT 0,
  PCENAD      NUMERIC(18,4) DEFAULT 0,
  STAV        NUMERIC(18,4) DEFAULT 0,          -- stock on the card at the write, at most 100
  CONSTRAINT PK_S255 PRIMARY KEY (ID)
);
CREATE INDEX S255_CKOD ON S255 (CKOD);

-- ID = workstation × 1 000 000 + 10 × row of the build; CKOD the work parcel
-- 1010, 1020 … until the write gives the carrier's numbers.
CREATE TABLE S294 (
  ID          BIGINT NOT NULL,
  UZEL        INTEGER NOT NULL,
  CKOD        VARCHAR(40) COLLATE PXW_CSY,
  DOKLAD      BIGINT,
  RADEK       INTEGER,
  DATUM       TIMESTAMP,
  DRUH        CHAR(1) COLLATE PXW_CSY,
  FAKTURA     BIGINT,
  NAZEVDO     VARCHAR(40) COLLATE PXW_CSY,
  NAZEV1      VARCHAR(40) COLLATE PXW_CSY,
  NAZEV2      VARCHAR(40) COLLATE PXW_CSY,
  ULICE       VARCHAR(40) COLLATE PXW_CSY,
  MISTO       VARCHAR(40) COLLATE PXW_CSY,
  PSC         VARCHAR(10) COLLATE PXW_CSY,
  TELEFON     VARCHAR(20) COLLATE PXW_CSY,
  KODOZ       INTEGER DEFAULT 0,
  MNOZ        NUMERIC(18,4) DEFAULT 0,
  SKLAD       SMALLINT,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,
  NAZEV       VARCHAR(40) COLLATE PXW_CSY,
  POPIS       VARCHAR(40) COLLATE PXW_CSY,
  EVCISLO     VARCHAR(50) COLLATE PXW_CSY,
  PCENAD      NUMERIC(18,4) DEFAULT 0,
  PKCD        NUMERIC(18,4) DEFAULT 0,
  VAHA        NUMERIC(18,4) DEFAULT 0,          -- weight of one unit
  SORTCODE    VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_S294 PRIMARY KEY (UZEL, ID)
);
CREATE INDEX S294_CKOD ON S294 (UZEL, CKOD);
-- the write counts and values the parcels of each invoice
CREATE INDEX S294_FAKTURA ON S294 (UZEL, FAKTURA);

-- The carriers of a new firm: "PPL CZ" numbers its ordinary parcels from the
-- "RB" series 11 (business recipients 61) and its cash-on-delivery parcels
-- from 12 (62); Česká pošta from 21 and 22. The series themselves are made
-- with the firm's other series at its first start.
INSERT INTO HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, KNIHAB, KNIHAD, TISKSTITKU, MAXPOCET, MAXVAHA, MAIL3)
  VALUES ('PPL CZ', 'PPL CZ s.r.o.', 1, 0, 11, 12, 1, 2, 100, 0);
INSERT INTO HC12 (ZPUSDOPR, NAZEVDO, KOD, CISDAVKY, KNIHAB, KNIHAD, TISKSTITKU, MAXPOCET, MAXVAHA, MAIL3)
  VALUES ('POST CZ', 'Česká pošta, s.p.', 2, 0, 21, 22, 8, 5, 30, 0);

SET TERM ^ ;

CREATE TRIGGER S254_BI FOR S254 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(S254_ID, 1);
END^

CREATE TRIGGER S255_BI FOR S255 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(S255_ID, 1);
END^

SET TERM ; ^

-- The batches of parcel data sent to a carrier: one row per export, with the
-- files that went (their names and contents) and the counts of ordinary and
-- cash-on-delivery parcels; the parcels of a batch carry its number and time
-- (S254.DAVKA, DATEMAIL).
CREATE TABLE S256 (
  ID          BIGINT NOT NULL,
  DATZAPIS    TIMESTAMP,
  ZPUSDOPR    VARCHAR(20) COLLATE PXW_CSY,
  POCETB      INTEGER DEFAULT 0,
  POCETD      INTEGER DEFAULT 0,
  NAZEV1      VARCHAR(255) COLLATE PXW_CSY,
  NAZEV2      VARCHAR(255) COLLATE PXW_CSY,
  NAZEV3      VARCHAR(255) COLLATE PXW_CSY,
  NAZEV4      VARCHAR(255) COLLATE PXW_CSY,
  DATA1       BLOB SUB_TYPE 0,
  DATA2       BLOB SUB_TYPE 0,
  DATA3       BLOB SUB_TYPE 0,
  DATA4       BLOB SUB_TYPE 0,
  DAVKA       INTEGER,
  CU          SMALLINT,
  CONSTRAINT PK_S256 PRIMARY KEY (ID)
);
CREATE INDEX S256_DATZAPIS ON S256 (DATZAPIS);
CREATE GENERATOR S256_ID;

SET TERM ^ ;

CREATE TRIGGER S256_BI FOR S256 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(S256_ID, 1);
END^

SET TERM ; ^
