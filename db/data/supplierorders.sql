-- Supplier orders (orders issued) of a firm data database: the head S043, the
-- lines S044, the per-line rows S049 (the supplier's delivery confirmations,
-- or what a partial order drew from each framework order), the history S074,
-- and the view S44A of the lines with their head that the card book lists.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; money, prices and
-- quantities NUMERIC(18,4); document numbers BIGINT. The upgrade of an older
-- firm database (updatedb/d545.isq) makes the same objects in the same words;
-- change both together.

-- The head of an order, keyed by its number from the book's "OV" series;
-- numbers above 9990000000 are templates. A cancelled order has no DATUM; a
-- settled one has DATVYRIZ.
CREATE TABLE S043 (
  EVIDCIS      BIGINT NOT NULL,
  KNIHA        INTEGER,
  DATUM        DATE,
  NAZEVDO      VARCHAR(40) COLLATE PXW_CSY,     -- the supplier's short name (H031.NAZEV)
  NAZEV1       VARCHAR(50) COLLATE PXW_CSY,
  NAZEV2       VARCHAR(50) COLLATE PXW_CSY,
  ULICE        VARCHAR(50) COLLATE PXW_CSY,
  MISTO        VARCHAR(40) COLLATE PXW_CSY,
  PSC          VARCHAR(10) COLLATE PXW_CSY,
  ZEME         VARCHAR(30) COLLATE PXW_CSY,
  ICO          VARCHAR(10) COLLATE PXW_CSY,
  DIC          VARCHAR(20) COLLATE PXW_CSY,
  JMENO        VARCHAR(100) COLLATE PXW_CSY,    -- contact at the supplier
  TELEFON      VARCHAR(30) COLLATE PXW_CSY,
  EMAIL        VARCHAR(80) COLLATE PXW_CSY,
  DODNAZEV1    VARCHAR(50) COLLATE PXW_CSY,     -- place of delivery
  DODNAZEV2    VARCHAR(50) COLLATE PXW_CSY,
  DODULICE     VARCHAR(50) COLLATE PXW_CSY,
  DODMISTO     VARCHAR(40) COLLATE PXW_CSY,
  DODPSC       VARCHAR(10) COLLATE PXW_CSY,
  DODZEME      VARCHAR(30) COLLATE PXW_CSY,
  CISLOOBJ     VARCHAR(30) COLLATE PXW_CSY,     -- the supplier's number; a partial order's framework order
  ZAKAZKA      BIGINT,                          -- job order
  TERMIN       TIMESTAMP,                       -- requested delivery term
  DATREZER     TIMESTAMP,
  DRUHOBJ      VARCHAR(1) COLLATE PXW_CSY,      -- '' ordinary, 'R' framework, 'D' partial
  DRUHTISKU    VARCHAR(2) COLLATE PXW_CSY,      -- which item number the printout shows, 0-5
  DATPOTVRZ    DATE,                            -- confirmed by the supplier
  DATDODANI    DATE,                            -- announced delivery
  CASDODANI    VARCHAR(10) COLLATE PXW_CSY,
  ZADANIDOD    SMALLINT DEFAULT 0,              -- 1: the delivery date was entered late
  ZPUSDOPR     VARCHAR(20) COLLATE PXW_CSY,     -- transport (vehicle or carrier)
  DATAVIZA     DATE,
  DODANO       TIMESTAMP,                       -- marked delivered
  STAV         VARCHAR(100) COLLATE PXW_CSY,    -- free state text; a template's name
  DATVYRIZ     DATE,
  ZPUSODBERU   VARCHAR(20) COLLATE PXW_CSY,
  ZPUSPLATBY   VARCHAR(30) COLLATE PXW_CSY,
  MENA         VARCHAR(3) DEFAULT 'CZK' COLLATE PXW_CSY,
  POZNAMKA     VARCHAR(250) COLLATE PXW_CSY,    -- printed on the order
  POZNAMKAI    VARCHAR(250) COLLATE PXW_CSY,    -- internal
  POZNAMKAD    VARCHAR(250) COLLATE PXW_CSY,    -- delivery note
  DOKLAD       BIGINT,                          -- the sale document the order was made from
  CU           INTEGER,
  UZEL         INTEGER,
  BP           CHAR(1) DEFAULT 'N',
  DATZAPIS     TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  DATVLIST     TIMESTAMP,                       -- an issue list picks the order: when
  DOKVLIST     BIGINT,                          -- and which
  CONSTRAINT PK_S043 PRIMARY KEY (EVIDCIS)
);
CREATE INDEX S043_DATUM ON S043 (DATUM);
CREATE INDEX S043_NAZEVDO ON S043 (NAZEVDO);
CREATE INDEX S043_CISLOOBJ ON S043 (CISLOOBJ);

-- The lines of an order, numbered 1..n on every write. ID is the line's own
-- identity, kept over corrections: receipts point at it.
CREATE GENERATOR S044_ID;
CREATE TABLE S044 (
  ID           BIGINT NOT NULL,                 -- numbered by S044_BI
  EVIDCIS      BIGINT NOT NULL,
  RADEK        INTEGER NOT NULL,
  SKLAD        SMALLINT,
  CISLO        VARCHAR(15) COLLATE PXW_CSY,
  NAZEV        VARCHAR(15) COLLATE PXW_CSY,
  POPIS        VARCHAR(40) COLLATE PXW_CSY,
  MJ           VARCHAR(3) COLLATE PXW_CSY,
  MNOZOBJ      NUMERIC(18,4) DEFAULT 0,         -- ordered
  MNOZDOD      NUMERIC(18,4) DEFAULT 0,         -- delivered; on a framework line also drawn
  CENA         NUMERIC(18,4) DEFAULT 0,         -- purchase price per unit in CZK
  CENACM       NUMERIC(18,4) DEFAULT 0,         -- the same in the order's currency
  TERMINB      DATE,
  KATALOG      VARCHAR(20) COLLATE PXW_CSY,     -- the supplier's designation of the item
  MNOZPOT      NUMERIC(18,4) DEFAULT 0,         -- confirmed by the supplier
  CENAPOT      NUMERIC(18,4) DEFAULT 0,
  STAVPOT      VARCHAR(50) COLLATE PXW_CSY,
  STAVOBJ      VARCHAR(50) COLLATE PXW_CSY,
  CARKOD       VARCHAR(20) COLLATE PXW_CSY,
  JK           VARCHAR(20) COLLATE PXW_CSY,
  POZNAMKA2    VARCHAR(250) COLLATE PXW_CSY,
  SEZNAMR      VARCHAR(100) COLLATE PXW_CSY,    -- the framework orders a partial line drew from
  CONSTRAINT PK_S044 PRIMARY KEY (ID)
);
CREATE INDEX S044_EVIDCIS ON S044 (EVIDCIS, RADEK);
CREATE INDEX S044_KARTA ON S044 (SKLAD, CISLO);
CREATE INDEX S044_CISLO ON S044 (CISLO);

-- Per line: a delivery the supplier confirmed, or (ZPUSDOPR holding a framework
-- order's number) what a partial order's line drew from that framework order.
-- S044_ID names the framework line drawn, so that a correction gives back
-- exactly what was taken.
CREATE TABLE S049 (
  EVIDCIS      BIGINT NOT NULL,
  RADEK        INTEGER NOT NULL,
  CISLO        VARCHAR(15) COLLATE PXW_CSY,
  DATDODANI    DATE,
  CASDODANI    VARCHAR(10) COLLATE PXW_CSY,
  MNOZPOT      NUMERIC(18,4) DEFAULT 0,
  CENAPOT      NUMERIC(18,4) DEFAULT 0,
  STAVPOT      VARCHAR(50) COLLATE PXW_CSY,
  ZPUSDOPR     VARCHAR(20) COLLATE PXW_CSY,
  ZADANIDOD    SMALLINT DEFAULT 0,
  DATPOTVRZ    DATE,
  S044_ID      BIGINT                           -- the framework line of an allocation row
);
CREATE INDEX S049_RADEK ON S049 (EVIDCIS, RADEK);
CREATE INDEX S049_S044 ON S049 (S044_ID);

-- The proposal from customer demand passes its proposed quantities through
-- here: rows are written and read back in one transaction that is rolled
-- back, and no other connection ever sees them.
CREATE GLOBAL TEMPORARY TABLE S240 (
  SKLAD        SMALLINT,
  CISLO        VARCHAR(30) COLLATE PXW_CSY,
  NAZEV        VARCHAR(30) COLLATE PXW_CSY,
  POPIS        VARCHAR(100) COLLATE PXW_CSY,
  MNOZ         NUMERIC(18,4) DEFAULT 0
) ON COMMIT DELETE ROWS;

-- The readable history of an order, appended and never changed.
CREATE GENERATOR S074_ID;
CREATE TABLE S074 (
  ID           BIGINT NOT NULL,                 -- numbered by S074_BI
  EVIDCIS      BIGINT,
  TEXT         VARCHAR(250) COLLATE PXW_CSY,
  CU           INTEGER,
  DATUM        TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_S074 PRIMARY KEY (ID)
);
CREATE INDEX S074_EVIDCIS ON S074 (EVIDCIS);

-- Documents attached to an order issued (a transport document among them,
-- its code starting "Transport"); the file itself is in the document store H017.
CREATE TABLE S038 (
  EVIDCIS      BIGINT NOT NULL,
  DOKID        INTEGER NOT NULL,
  KOD          VARCHAR(40) COLLATE PXW_CSY,
  DATZAPIS     TIMESTAMP,
  CU           INTEGER,
  CONSTRAINT PK_S038 PRIMARY KEY (EVIDCIS, DOKID)
);

-- The lines with their head, as the card book and the trade frame list an
-- item's supplier orders.
CREATE VIEW S44A AS
SELECT B.ID, B.EVIDCIS, B.RADEK, B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MJ,
       B.MNOZOBJ, B.MNOZDOD,
       CASE WHEN A.DATVYRIZ IS NULL AND A.DATUM IS NOT NULL AND B.MNOZOBJ > B.MNOZDOD
            THEN B.MNOZOBJ - B.MNOZDOD ELSE 0 END AS MNOZPOZ,
       B.CENA, B.CENACM, B.TERMINB, B.KATALOG,
       A.DATUM, A.KNIHA, A.NAZEVDO, A.DRUHOBJ, A.DATVYRIZ, A.STAV, A.TERMIN
  FROM S044 B JOIN S043 A ON A.EVIDCIS = B.EVIDCIS
 WHERE A.EVIDCIS < 9990000000;

SET TERM ^ ;

-- The writers never give the key; a row kept in memory before it was written
-- carries 0 there.
CREATE TRIGGER S044_BI FOR S044 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(S044_ID, 1);
END^
CREATE TRIGGER S074_BI FOR S074 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(S074_ID, 1);
END^

SET TERM ; ^
