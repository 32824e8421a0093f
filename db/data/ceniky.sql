-- Supplier price lists: the price-list documents S121 with their lines S122
-- (S122 numbered by S122_ID); the supplier data definitions S125 with their
-- field maps S126 and processing plans S129 (numbered by S126_ID, S129_ID);
-- the history of the definitions' runs S127 (numbered by S127_ID) and its
-- protocol lines S128. The supplier prices and states themselves are S123
-- (stockitems.sql).

-- A price-list document of a supplier, numbered from the book series "CN".
CREATE TABLE S121 (
  EVIDCIS      BIGINT NOT NULL,
  DATUM        DATE,
  NAZEVDO      VARCHAR(40) COLLATE PXW_CSY,     -- the supplier's short name (H031.NAZEV)
  CISDOD       INTEGER,                         -- the supplier (H031.CISLO)
  NAZEVS       VARCHAR(100) COLLATE PXW_CSY,    -- name of the imported file, without folder
  TYP          SMALLINT DEFAULT 0,              -- purpose, as S125.TYP
  ZDROJ        SMALLINT DEFAULT 0,              -- source, as S125.ZDROJ
  MENA         VARCHAR(3) COLLATE PXW_CSY,
  CU           INTEGER,
  DATZAPIS     TIMESTAMP,
  POZNAMKA     VARCHAR(500) COLLATE PXW_CSY,
  CONSTRAINT PK_S121 PRIMARY KEY (EVIDCIS)
);
CREATE INDEX S121_NAZEVDO ON S121 (NAZEVDO);

-- The lines of a price-list document as the price-list import prepared them.
CREATE GENERATOR S122_ID;
CREATE TABLE S122 (
  ID           BIGINT NOT NULL,                 -- numbered by S122_BI
  EVIDCIS      BIGINT NOT NULL,
  RADEK        INTEGER NOT NULL,
  KOD          VARCHAR(30) COLLATE PXW_CSY,     -- the supplier's code of the line
  TEXT1        VARCHAR(60) COLLATE PXW_CSY,
  TEXT2        VARCHAR(60) COLLATE PXW_CSY,
  CENA1        NUMERIC(18,4),                   -- price as the list gives it
  CENA2        NUMERIC(18,4),                   -- price after coefficient and rounding
  CISLO        VARCHAR(15) COLLATE PXW_CSY,     -- the item the line belongs to
  NAZEV        VARCHAR(15) COLLATE PXW_CSY,
  POPIS        VARCHAR(40) COLLATE PXW_CSY,
  MJ           VARCHAR(3) COLLATE PXW_CSY,
  CARKOD       VARCHAR(15) COLLATE PXW_CSY,
  JK           VARCHAR(30) COLLATE PXW_CSY,
  CENA         NUMERIC(18,4),                   -- the supplier's price of the item
  PCENA        NUMERIC(18,4),
  PCENAD       NUMERIC(18,4),
  ZAPIS        VARCHAR(1) COLLATE PXW_CSY,
  SAZBADPH     NUMERIC(18,4),                   -- the VAT rate in percent the list gives
  CONSTRAINT PK_S122 PRIMARY KEY (ID)
);
CREATE INDEX S122_EVIDCIS ON S122 (EVIDCIS, RADEK);

-- A supplier data definition: how data is exchanged with one partner for one
-- purpose. Its codes are the indexes of the window's drop-down lists. The
-- password column holds only the sealed form (never the text).
CREATE GENERATOR S125_ID;
CREATE TABLE S125 (
  CISDEF       INTEGER NOT NULL,
  NAZEVDO      VARCHAR(40) COLLATE PXW_CSY,
  CISDOD       INTEGER,
  NAZEVCENIKU  VARCHAR(60) COLLATE PXW_CSY,
  TYP          SMALLINT DEFAULT 0,
  ZDROJ        SMALLINT DEFAULT 0,
  ZPUS         SMALLINT DEFAULT 1,              -- 1 active, 0 inactive
  NAZEVS       VARCHAR(100) COLLATE PXW_CSY,
  PRIP         VARCHAR(5) COLLATE PXW_CSY,
  SLOZKA       VARCHAR(255) COLLATE PXW_CSY,
  MENA         VARCHAR(3) COLLATE PXW_CSY,
  CSV_HEAD     INTEGER DEFAULT 0,
  CSV_DATA     INTEGER DEFAULT 1,
  FTP_HOST     VARCHAR(100) COLLATE PXW_CSY,
  FTP_DDIR     VARCHAR(255) COLLATE PXW_CSY,
  FTP_USER     VARCHAR(60) COLLATE PXW_CSY,
  FTP_PASS     VARCHAR(255) COLLATE PXW_CSY,    -- sealed under the installation key
  PARTYID      VARCHAR(60) COLLATE PXW_CSY,
  HTTP_URL     VARCHAR(500) COLLATE PXW_CSY,
  ZPRACSOUBOR  VARCHAR(100) COLLATE PXW_CSY,
  ZPRACDATUM   TIMESTAMP,
  DATZAPIS     TIMESTAMP,
  PROTZAPIS    SMALLINT DEFAULT 0,
  PROTZPUS     SMALLINT DEFAULT 0,
  REQHEAD      BLOB SUB_TYPE TEXT,
  REQLINE      BLOB SUB_TYPE TEXT,
  ID           INTEGER,                         -- numbered by S125_BI
  CONSTRAINT PK_S125 PRIMARY KEY (CISDEF)
);
CREATE INDEX S125_CISDOD ON S125 (CISDOD);
CREATE INDEX S125_NAZEVDO ON S125 (NAZEVDO, TYP);

-- The field map of a definition: which data item the partner's file carries where.
CREATE GENERATOR S126_ID;
CREATE TABLE S126 (
  ID           BIGINT NOT NULL,                 -- numbered by S126_BI
  CISDEF       INTEGER NOT NULL,
  RADEK        INTEGER NOT NULL,
  UDAJC        VARCHAR(20) COLLATE PXW_CSY,     -- the system's data item
  UDAJD        VARCHAR(100) COLLATE PXW_CSY,    -- column, header title, element, or "constant"
  KLIC         VARCHAR(20) COLLATE PXW_CSY,
  UZELN        VARCHAR(60) COLLATE PXW_CSY,
  CONSTRAINT PK_S126 PRIMARY KEY (ID)
);
CREATE INDEX S126_CISDEF ON S126 (CISDEF, RADEK);

-- The history of the definitions' runs.
CREATE GENERATOR S127_ID;
CREATE TABLE S127 (
  CISPROT      INTEGER NOT NULL,                -- from S127_ID
  DATZAPIS     TIMESTAMP,
  CISDEF       INTEGER,
  CISDOD       INTEGER,
  NAZEVCENIKU  VARCHAR(60) COLLATE PXW_CSY,
  TYP          SMALLINT,
  ZDROJ        SMALLINT,
  ZPUS         SMALLINT,                        -- 1 automatic, 2 manual, 3 from an order
  POCETCEL     INTEGER DEFAULT 0,
  POCETZPR     INTEGER DEFAULT 0,
  ZPRACSOUBOR  VARCHAR(100) COLLATE PXW_CSY,
  CONSTRAINT PK_S127 PRIMARY KEY (CISPROT)
);
CREATE INDEX S127_CISDEF ON S127 (CISDEF);

-- The protocol lines of a run.
CREATE TABLE S128 (
  CISPROT      INTEGER NOT NULL,
  RADEK        INTEGER NOT NULL,
  EAN          VARCHAR(30) COLLATE PXW_CSY,
  JK           VARCHAR(30) COLLATE PXW_CSY,
  VYROBCE      VARCHAR(30) COLLATE PXW_CSY,
  TEXTPOL      VARCHAR(80) COLLATE PXW_CSY,
  STAV         VARCHAR(30) COLLATE PXW_CSY,
  CENA         VARCHAR(30) COLLATE PXW_CSY,
  PCENA        VARCHAR(30) COLLATE PXW_CSY,
  CISLO        VARCHAR(15) COLLATE PXW_CSY,
  ZPUSOB       VARCHAR(10) COLLATE PXW_CSY,
  POCPOL       INTEGER,
  POZNAMKA     VARCHAR(300) COLLATE PXW_CSY
);
CREATE INDEX S128_CISPROT ON S128 (CISPROT, RADEK);

-- The processing plan of a definition: kept and edited with it.
CREATE GENERATOR S129_ID;
CREATE TABLE S129 (
  ID           BIGINT NOT NULL,                 -- numbered by S129_BI
  CISDEF       INTEGER NOT NULL,
  RADEK        INTEGER NOT NULL,
  AKCE         VARCHAR(30) COLLATE PXW_CSY,     -- the step
  PARAMETR     VARCHAR(255) COLLATE PXW_CSY,
  POZNAMKA     VARCHAR(100) COLLATE PXW_CSY,
  CONSTRAINT PK_S129 PRIMARY KEY (ID)
);
CREATE INDEX S129_CISDEF ON S129 (CISDEF, RADEK);

SET TERM ^ ;

-- The writers give no row identifiers: the generators number them.
CREATE TRIGGER S122_BI FOR S122 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(S122_ID, 1);
END^
CREATE TRIGGER S125_BI FOR S125 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(S125_ID, 1);
END^
CREATE TRIGGER S126_BI FOR S126 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(S126_ID, 1);
END^
CREATE TRIGGER S129_BI FOR S129 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(S129_ID, 1);
END^

SET TERM ; ^
