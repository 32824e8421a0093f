-- Customer orders (orders received) of a firm data database: the head S041,
-- the lines S042, the history S072, and the change queue HP21 an outside
-- parts catalogue reads; with the triggers that keep the reserved quantity of
-- the stock cards (S011.MNOZREZ) equal to the open reservations of the lines.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; money, prices and
-- quantities NUMERIC(18,4); document numbers BIGINT; yes/no columns 'A'/'N'.
-- The upgrade of an older firm database (updatedb/d542.isq) makes the same
-- objects in the same words; change both together.

-- The head of an order, keyed by its number from the book's "OP" series. A
-- cancelled order has no DATUM; a settled one has DATVYRIZ.
CREATE TABLE S041 (
  EVIDCIS      BIGINT NOT NULL,
  KNIHA        INTEGER,
  DATUM        DATE,
  NAZEVDO      VARCHAR(40) COLLATE PXW_CSY,     -- the partner's short name (H031.NAZEV)
  NAZEV1       VARCHAR(50) COLLATE PXW_CSY,
  NAZEV2       VARCHAR(50) COLLATE PXW_CSY,
  ULICE        VARCHAR(50) COLLATE PXW_CSY,
  MISTO        VARCHAR(40) COLLATE PXW_CSY,
  PSC          VARCHAR(10) COLLATE PXW_CSY,
  ZEME         VARCHAR(30) COLLATE PXW_CSY,
  KODZEME      VARCHAR(3) COLLATE PXW_CSY,
  ICO          VARCHAR(10) COLLATE PXW_CSY,
  DIC          VARCHAR(20) COLLATE PXW_CSY,
  DODNAZEV1    VARCHAR(50) COLLATE PXW_CSY,     -- place of delivery
  DODNAZEV2    VARCHAR(50) COLLATE PXW_CSY,
  DODULICE     VARCHAR(50) COLLATE PXW_CSY,
  DODMISTO     VARCHAR(40) COLLATE PXW_CSY,
  DODPSC       VARCHAR(10) COLLATE PXW_CSY,
  DODZEME      VARCHAR(30) COLLATE PXW_CSY,
  DODTEL       VARCHAR(30) COLLATE PXW_CSY,
  CISLOOBJ     VARCHAR(30) COLLATE PXW_CSY,     -- the customer's own order number
  JMENO        VARCHAR(100) COLLATE PXW_CSY,    -- contact; item classes of an internal order
  TELEFON      VARCHAR(30) COLLATE PXW_CSY,
  EMAIL        VARCHAR(80) COLLATE PXW_CSY,
  ZAKAZKA      BIGINT,                          -- job order
  STRED        VARCHAR(4) COLLATE PXW_CSY,
  KODOZ        INTEGER DEFAULT 0,               -- sales representative
  FORMAUHR     VARCHAR(1) COLLATE PXW_CSY,      -- payment form (HC07)
  ZPUSPLATBY   VARCHAR(30) COLLATE PXW_CSY,
  MENA         VARCHAR(3) DEFAULT 'CZK' COLLATE PXW_CSY,
  ZPUSDOPR     VARCHAR(20) COLLATE PXW_CSY,
  ZPUSODBERU   VARCHAR(20) COLLATE PXW_CSY,
  ZKRATKA      VARCHAR(10) COLLATE PXW_CSY,
  TERMIN       TIMESTAMP,                       -- requested term, with its time for internal orders
  DATREZER     TIMESTAMP,                       -- set: the lines reserve stock
  DATPOTVRZ    DATE,
  DATVLIST     TIMESTAMP,
  DATVYRIZ     DATE,
  TISKOBJ      INTEGER DEFAULT 0,               -- order mark code
  TISKEXP      CHAR(1) DEFAULT 'N',
  ZMENAPOL     CHAR(1) DEFAULT 'N',
  BP           CHAR(1) DEFAULT 'N',
  ZNAK1        VARCHAR(3) COLLATE PXW_CSY,
  POZNAMKA     VARCHAR(250) COLLATE PXW_CSY,
  POZNAMKAI    VARCHAR(250) COLLATE PXW_CSY,
  FAKTURA      BIGINT,                          -- the invoice made from the order
  WMSZNAK      CHAR(1) DEFAULT 'N',
  WMSZPRAC     SMALLINT DEFAULT 0,
  WMSDATZAPIS  TIMESTAMP,
  CU           INTEGER,                         -- the seller
  CUZPR        INTEGER,                         -- the user who wrote the order
  UZEL         INTEGER,
  ESHOPOBJ     VARCHAR(30) COLLATE PXW_CSY,
  TYPCENY      VARCHAR(1) COLLATE PXW_CSY,
  ZARDOVYR     DATE,
  PLATPODM     VARCHAR(30) COLLATE PXW_CSY,
  SLEVA2       NUMERIC(18,4) DEFAULT 0,
  SLEVA3       NUMERIC(18,4) DEFAULT 0,
  DRUHTISKU    VARCHAR(2) COLLATE PXW_CSY,
  KCZAL1       NUMERIC(18,4) DEFAULT 0,
  CELKEM       NUMERIC(18,4) DEFAULT 0,         -- the web shop's total of the order
  UHRAZENO     NUMERIC(18,4) DEFAULT 0,         -- paid in the web shop
  HISTORY      BLOB SUB_TYPE TEXT COLLATE PXW_CSY,
  DATZAPIS     TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  DOKVLIST     BIGINT,                          -- the issue list that picks the order
  CONSTRAINT PK_S041 PRIMARY KEY (EVIDCIS)
);
CREATE INDEX S041_DATUM ON S041 (DATUM);
CREATE INDEX S041_NAZEVDO ON S041 (NAZEVDO);
CREATE INDEX S041_CISLOOBJ ON S041 (CISLOOBJ);
CREATE INDEX S041_ZAKAZKA ON S041 (ZAKAZKA);

-- The lines of an order, numbered 1..n on every write. ID is the line's own
-- identity, kept over corrections: stock documents point at it.
CREATE GENERATOR S042_ID;
CREATE TABLE S042 (
  ID           BIGINT NOT NULL,                 -- numbered by S042_BI
  EVIDCIS      BIGINT NOT NULL,
  RADEK        INTEGER NOT NULL,
  POS          INTEGER,
  SKLAD        SMALLINT,
  CISLO        VARCHAR(15) COLLATE PXW_CSY,
  NAZEV        VARCHAR(15) COLLATE PXW_CSY,
  POPIS        VARCHAR(40) COLLATE PXW_CSY,
  MJ           VARCHAR(3) COLLATE PXW_CSY,
  MNOZOBJ      NUMERIC(18,4) DEFAULT 0,         -- ordered
  MNOZDOD      NUMERIC(18,4) DEFAULT 0,         -- delivered
  MNOZREZ      NUMERIC(18,4) DEFAULT 0,         -- reserved
  PCENA        NUMERIC(18,4) DEFAULT 0,
  PCENAD       NUMERIC(18,4) DEFAULT 0,
  PCENAP       NUMERIC(18,4) DEFAULT 0,         -- list price before the discount
  PCENAPD      NUMERIC(18,4) DEFAULT 0,
  PROC         NUMERIC(18,4) DEFAULT 0,
  SAZBADPH     NUMERIC(18,4) DEFAULT 0,
  TYPD         VARCHAR(1) COLLATE PXW_CSY,      -- VAT band of the line
  TERMINB      DATE,
  DATREZ       TIMESTAMP,
  ZNAK         VARCHAR(1) COLLATE PXW_CSY,
  SARZE        VARCHAR(2) COLLATE PXW_CSY,
  POZNAMKA2    VARCHAR(250) COLLATE PXW_CSY,
  POZNAMKA3    VARCHAR(250) COLLATE PXW_CSY,    -- customer's catalogue number; hand-over note of a free reservation
  DATZARDOV    DATE,
  TYPALTPOL    VARCHAR(1) COLLATE PXW_CSY,
  RKLIC        VARCHAR(60) COLLATE PXW_CSY,     -- WMS split key: prefix, reservation time, item class
  ZAKAZKA      BIGINT,
  CISLOVP      BIGINT,                          -- production order
  ID_V047      BIGINT,                          -- its material line
  CU           INTEGER,
  DATPOT       DATE,
  MNOZZV       NUMERIC(18,4) DEFAULT 0,
  MNOZVYR      NUMERIC(18,4) DEFAULT 0,
  DATVYR       DATE,
  ZALFA        BIGINT,
  CELKPOZ      NUMERIC(18,4) DEFAULT 0,
  TEXT         VARCHAR(250) COLLATE PXW_CSY,
  CONSTRAINT PK_S042 PRIMARY KEY (ID)
);
CREATE INDEX S042_EVIDCIS ON S042 (EVIDCIS, RADEK);
CREATE INDEX S042_KARTA ON S042 (SKLAD, CISLO);
CREATE INDEX S042_CISLO ON S042 (CISLO);
CREATE INDEX S042_ZAKAZKA ON S042 (ZAKAZKA);

-- The readable history of an order, appended and never changed.
CREATE GENERATOR S072_ID;
CREATE TABLE S072 (
  ID           BIGINT NOT NULL,                 -- numbered by S072_BI
  EVIDCIS      BIGINT,
  TEXT         VARCHAR(250) COLLATE PXW_CSY,
  CU           INTEGER,
  DATZAPIS     TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_S072 PRIMARY KEY (ID)
);
CREATE INDEX S072_EVIDCIS ON S072 (EVIDCIS);

-- The change queue an outside parts catalogue reads; nothing here reads it.
CREATE GENERATOR HP21_ID;
CREATE TABLE HP21 (
  ID           BIGINT NOT NULL,                 -- numbered by HP21_BI
  TABULKA      VARCHAR(4) COLLATE PXW_CSY,
  TYPZM        VARCHAR(1) COLLATE PXW_CSY,      -- 'I' new, 'U' changed
  IDKOD1       VARCHAR(30) COLLATE PXW_CSY,
  IDKOD2       VARCHAR(30) COLLATE PXW_CSY,
  TEXTZM       VARCHAR(250) COLLATE PXW_CSY,
  DATZAPIS     TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_HP21 PRIMARY KEY (ID)
);

SET TERM ^ ;

-- The writers never give the key; a row kept in memory before it was written
-- carries 0 there.
CREATE TRIGGER S042_BI FOR S042 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(S042_ID, 1);
END^
CREATE TRIGGER S072_BI FOR S072 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(S072_ID, 1);
END^
CREATE TRIGGER HP21_BI FOR HP21 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(HP21_ID, 1);
END^

-- Reserved quantities. A card's MNOZREZ is kept equal, after every change of
-- S041 or S042, to what the card book's reservation rebuild writes:
--   the sum of (MNOZOBJ - MNOZDOD) over the lines of the card's warehouse and
--   item with MNOZOBJ > MNOZDOD whose head exists, is dated (DATUM set), not
--   settled (DATVYRIZ empty), and reserves (DATREZER set, or the head is the
--   free reservations 9999999999).
-- So a line's share follows its head: the write sets DATREZER and the lines
-- reserve; a cancellation (DATUM cleared) or a settlement frees them without a
-- line being touched; a delivery lowers the share by what it delivered. The
-- line's own MNOZREZ is what the order says it reserved; the card counts what
-- is still to be delivered. A card that does not exist is not made.
-- Bulk maintenance that rebuilds the cards itself (KORVAN_BEZ_KARET = '1')
-- skips these triggers, as it skips those of the stock documents.

-- Adds MNOZ to the reservation of a card.
CREATE PROCEDURE S011_REZERVACE (SKLAD SMALLINT, CISLO VARCHAR(15) COLLATE PXW_CSY, MNOZ NUMERIC(18,4))
AS
BEGIN
  IF (SKLAD IS NULL OR CISLO IS NULL OR MNOZ IS NULL OR MNOZ = 0) THEN
    EXIT;
  UPDATE S011 SET MNOZREZ = COALESCE(MNOZREZ, 0) + :MNOZ
   WHERE SKLAD = :SKLAD AND CISLO = :CISLO;
END^

-- 1 when the head of order EVIDCIS makes its lines reserve.
CREATE PROCEDURE S041_REZERVUJE (EVIDCIS BIGINT)
RETURNS (ANO SMALLINT)
AS
BEGIN
  ANO = 0;
  IF (EXISTS (SELECT 1 FROM S041 H
               WHERE H.EVIDCIS = :EVIDCIS AND H.DATUM IS NOT NULL AND H.DATVYRIZ IS NULL
                 AND (H.DATREZER IS NOT NULL OR H.EVIDCIS = 9999999999))) THEN
    ANO = 1;
END^

-- A line's share of its card under a head that reserves: what is still to be
-- delivered, never below 0.
CREATE TRIGGER S042_AIUD_REZERVACE FOR S042 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10 AS
DECLARE ANO SMALLINT;
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF (UPDATING) THEN
    IF (NEW.EVIDCIS IS NOT DISTINCT FROM OLD.EVIDCIS AND NEW.SKLAD IS NOT DISTINCT FROM OLD.SKLAD
        AND NEW.CISLO IS NOT DISTINCT FROM OLD.CISLO AND NEW.MNOZOBJ IS NOT DISTINCT FROM OLD.MNOZOBJ
        AND NEW.MNOZDOD IS NOT DISTINCT FROM OLD.MNOZDOD) THEN
      EXIT;
  IF (UPDATING OR DELETING) THEN
  BEGIN
    EXECUTE PROCEDURE S041_REZERVUJE (OLD.EVIDCIS) RETURNING_VALUES :ANO;
    IF (ANO = 1 AND OLD.MNOZOBJ > OLD.MNOZDOD) THEN
      EXECUTE PROCEDURE S011_REZERVACE (OLD.SKLAD, OLD.CISLO, OLD.MNOZDOD - OLD.MNOZOBJ);
  END
  IF (INSERTING OR UPDATING) THEN
  BEGIN
    EXECUTE PROCEDURE S041_REZERVUJE (NEW.EVIDCIS) RETURNING_VALUES :ANO;
    IF (ANO = 1 AND NEW.MNOZOBJ > NEW.MNOZDOD) THEN
      EXECUTE PROCEDURE S011_REZERVACE (NEW.SKLAD, NEW.CISLO, NEW.MNOZOBJ - NEW.MNOZDOD);
  END
END^

-- A head that starts or stops reserving takes its lines' shares on or off
-- their cards; a head written before or after its lines counts them once.
CREATE TRIGGER S041_AIUD_REZERVACE FOR S041 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10 AS
DECLARE STARY SMALLINT = 0;
DECLARE NOVY SMALLINT = 0;
DECLARE SKLAD SMALLINT;
DECLARE CISLO VARCHAR(15);
DECLARE MNOZ NUMERIC(18,4);
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF (UPDATING OR DELETING) THEN
    STARY = IIF(OLD.DATUM IS NOT NULL AND OLD.DATVYRIZ IS NULL
                AND (OLD.DATREZER IS NOT NULL OR OLD.EVIDCIS = 9999999999), 1, 0);
  IF (INSERTING OR UPDATING) THEN
    NOVY = IIF(NEW.DATUM IS NOT NULL AND NEW.DATVYRIZ IS NULL
               AND (NEW.DATREZER IS NOT NULL OR NEW.EVIDCIS = 9999999999), 1, 0);
  IF (UPDATING) THEN
    IF (STARY = NOVY AND NEW.EVIDCIS = OLD.EVIDCIS) THEN
      EXIT;
  IF (STARY = 1) THEN
    FOR SELECT SKLAD, CISLO, MNOZOBJ - MNOZDOD FROM S042
         WHERE EVIDCIS = OLD.EVIDCIS AND MNOZOBJ > MNOZDOD
          INTO :SKLAD, :CISLO, :MNOZ DO
      EXECUTE PROCEDURE S011_REZERVACE (:SKLAD, :CISLO, -:MNOZ);
  IF (NOVY = 1) THEN
    FOR SELECT SKLAD, CISLO, MNOZOBJ - MNOZDOD FROM S042
         WHERE EVIDCIS = NEW.EVIDCIS AND MNOZOBJ > MNOZDOD
          INTO :SKLAD, :CISLO, :MNOZ DO
      EXECUTE PROCEDURE S011_REZERVACE (:SKLAD, :CISLO, :MNOZ);
END^

SET TERM ; ^
