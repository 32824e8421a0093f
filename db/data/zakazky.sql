-- Job-order rows of a firm data database: what the books charge to a job
-- (issued and received invoices, cash documents, stock documents, service
-- records and payments), one row per charged item.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; money, prices and
-- quantities NUMERIC(18,4).

-- Job orders: the number ZAKAZKA (charged by the books' lines and by V022),
-- the customer (NAZEV, the address-book key, and the address), the job's name
-- NAZEVZAK, its cost centre, the day it was received (DATPRI), promised
-- (DATDOH) and handed over (DATPRE, empty while the job is open), the invoice
-- that settled it and the settlement (TYPVY, KCSKUT).
CREATE TABLE V021 (
  ZAKAZKA    BIGINT NOT NULL,
  KNIHA      SMALLINT,
  NAZEV      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVZAK   VARCHAR(80) COLLATE PXW_CSY,
  NAZEV1     VARCHAR(60) COLLATE PXW_CSY,
  NAZEV2     VARCHAR(60) COLLATE PXW_CSY,
  ULICE      VARCHAR(40) COLLATE PXW_CSY,
  MISTO      VARCHAR(40) COLLATE PXW_CSY,
  PSC        VARCHAR(10) COLLATE PXW_CSY,
  ZEME       VARCHAR(3) COLLATE PXW_CSY,
  ICO        VARCHAR(10) COLLATE PXW_CSY,
  DIC        VARCHAR(15) COLLATE PXW_CSY,
  STRED      VARCHAR(4) COLLATE PXW_CSY,
  DATPRI     DATE,
  DATDOH     DATE,
  DATPRE     TIMESTAMP,
  FAKTURA    BIGINT,
  VYPIS      BIGINT,
  TYPVY      VARCHAR(3) COLLATE PXW_CSY,
  KCSKUT     NUMERIC(18,4) DEFAULT 0,
  JMENO      VARCHAR(40) COLLATE PXW_CSY,
  TEL1       VARCHAR(20) COLLATE PXW_CSY,
  POCETPNEU  NUMERIC(18,4) DEFAULT 0,
  SAZBA      NUMERIC(18,4) DEFAULT 0,
  TYPZAK     VARCHAR(1) COLLATE PXW_CSY,
  PROVZAK    BLOB SUB_TYPE TEXT,
  POZNAMKA   BLOB SUB_TYPE TEXT,
  CU         INTEGER,
  -- the workstation (network node) that made the job and the last writer
  UZEL       INTEGER,
  CU1        INTEGER,
  EMAIL      VARCHAR(50) COLLATE PXW_CSY,
  -- estimated price (for tyre storage the storage charge) and the advance
  KCZAK      NUMERIC(18,4) DEFAULT 0,
  ZALOHAKC   NUMERIC(18,4) DEFAULT 0,
  CISLOOP    VARCHAR(20) COLLATE PXW_CSY,
  TECHNIK    VARCHAR(30) COLLATE PXW_CSY,
  -- the job's costing formula (VC03)
  CISKV      INTEGER DEFAULT 0,
  -- the repaired device or the customer's vehicle
  ZNACKA     VARCHAR(30) COLLATE PXW_CSY,
  VIN        VARCHAR(30) COLLATE PXW_CSY,
  ROKVYR     VARCHAR(40) COLLATE PXW_CSY,
  RZ         VARCHAR(10) COLLATE PXW_CSY,
  TYPVOZ     VARCHAR(30) COLLATE PXW_CSY,
  DRUHVOZ    VARCHAR(30) COLLATE PXW_CSY,
  STAVKM     VARCHAR(40) COLLATE PXW_CSY,
  STAVPHM    VARCHAR(20) COLLATE PXW_CSY,
  VCISMOTORU VARCHAR(30) COLLATE PXW_CSY,
  TYPMOTORU  VARCHAR(10) COLLATE PXW_CSY,
  PALIVO     VARCHAR(10) COLLATE PXW_CSY,
  OBJEMMOT   VARCHAR(10) COLLATE PXW_CSY,
  VYKONMOT   VARCHAR(10) COLLATE PXW_CSY,
  STK        VARCHAR(10) COLLATE PXW_CSY,
  EMISE      VARCHAR(10) COLLATE PXW_CSY,
  KAPALINA   VARCHAR(20) COLLATE PXW_CSY,
  STAVPNEU   VARCHAR(20) COLLATE PXW_CSY,
  POHON      VARCHAR(10) COLLATE PXW_CSY,
  KLIMA      VARCHAR(10) COLLATE PXW_CSY,
  -- accessories handed over with the device or vehicle, "A"/"N"
  P1         CHAR(1) DEFAULT 'N',
  P2         CHAR(1) DEFAULT 'N',
  P3         CHAR(1) DEFAULT 'N',
  P4         CHAR(1) DEFAULT 'N',
  P5         CHAR(1) DEFAULT 'N',
  P6         CHAR(1) DEFAULT 'N',
  P7         CHAR(1) DEFAULT 'N',
  P8         CHAR(1) DEFAULT 'N',
  -- where stored tyres lie
  UMISTENI   VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_V021 PRIMARY KEY (ZAKAZKA)
);
CREATE INDEX V021_DATPRE ON V021 (DATPRE);

-- ZAKAZKA the job, RADEK the line; TYPPOL the kind of row ("1" material,
-- "2", "3", "9" services, "4" invoices, "5"/"6" payments, ...); TYPD the VAT
-- kind ("0" none, "1".."3" the firm's rates); ZDROJ and DOKLAD the book and
-- document that wrote the row ("FV", "FP", "SD", "PP", ...); DATUMR the day a
-- service was done; ZARDOV "A"/"N"; CISPLA the payment a row comes from.
CREATE GENERATOR V022_ID;
CREATE TABLE V022 (
  ID          BIGINT NOT NULL,
  ZAKAZKA     BIGINT,
  RADEK       INTEGER,
  TYPPOL      VARCHAR(1) COLLATE PXW_CSY,
  SKLAD       SMALLINT,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,
  NAZEV       VARCHAR(15) COLLATE PXW_CSY,
  POPIS       VARCHAR(300) COLLATE PXW_CSY,
  MJ          VARCHAR(3) COLLATE PXW_CSY,
  MNOZ        NUMERIC(18,4) DEFAULT 0,
  PCENA       NUMERIC(18,4) DEFAULT 0,
  PCENAD      NUMERIC(18,4) DEFAULT 0,
  PROC        NUMERIC(18,4) DEFAULT 0,
  TYPD        VARCHAR(1) COLLATE PXW_CSY,
  DRUH        VARCHAR(1) COLLATE PXW_CSY,
  ZDROJ       VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD      BIGINT,
  DATUM       DATE,
  DATUMR      DATE,
  ZARDOV      CHAR(1) DEFAULT 'N' COLLATE PXW_CSY,
  CISPLA      BIGINT,
  CONSTRAINT PK_V022 PRIMARY KEY (ID)
);
-- the writers replace a document's rows by its book and number
CREATE INDEX V022_ZDROJ_DOKLAD ON V022 (ZDROJ, DOKLAD);
-- the job book reads a job's rows
CREATE INDEX V022_ZAKAZKA ON V022 (ZAKAZKA);

SET TERM ^ ;

CREATE TRIGGER V022_BI FOR V022 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(V022_ID, 1);
END^

SET TERM ; ^

-- The stored tyres of a tyre-storage job: RADEK 1, 2, ... ; POLOHA the wheel
-- (LP, PP, LZ, PZ), TYP "L" summer or "Z" winter, the size, rim, tread depth
-- and condition.
CREATE GENERATOR V051_ID;
CREATE TABLE V051 (
  ID       BIGINT NOT NULL,
  ZAKAZKA  BIGINT,
  RADEK    INTEGER,
  POLOHA   VARCHAR(2) COLLATE PXW_CSY,
  TYP      VARCHAR(1) COLLATE PXW_CSY,
  ROZMER   VARCHAR(30) COLLATE PXW_CSY,
  RAFEK    VARCHAR(10) COLLATE PXW_CSY,
  VZOREK   NUMERIC(18,4) DEFAULT 0,
  STAV     VARCHAR(40) COLLATE PXW_CSY,
  ZNACKA   VARCHAR(30) COLLATE PXW_CSY,
  POZNAMKA VARCHAR(60) COLLATE PXW_CSY,
  CONSTRAINT PK_V051 PRIMARY KEY (ID)
);
CREATE INDEX V051_ZAKAZKA ON V051 (ZAKAZKA);

SET TERM ^ ;

CREATE TRIGGER V051_BI FOR V051 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(V051_ID, 1);
END^

SET TERM ; ^
