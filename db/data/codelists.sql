-- Code lists that belong to the firm alone: its bank accounts (HC03) and the
-- carriers of the accounting cache (HC10). The lists shared with the system
-- database are in db/common/codelists.sql.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; flags hold 'A'/'N'.
-- The firm's own bank accounts: identity, ledger account, running balances in
-- CZK and in the account's currency (the writers add to CR/DB, so they must never
-- be null), statement and payment-order counters and the electronic banking
-- settings. Code 99 is the offset account of payment settlements.
CREATE TABLE HC03 (
  KOD            SMALLINT NOT NULL,
  NAZEVUCTU      VARCHAR(30) COLLATE PXW_CSY,
  CISLOUCTU      VARCHAR(40) COLLATE PXW_CSY,
  SMER           VARCHAR(4) COLLATE PXW_CSY,    -- bank code (HS01)
  SIDLOBANKY     VARCHAR(30) COLLATE PXW_CSY,
  ADRESABA       VARCHAR(50) COLLATE PXW_CSY,
  SWIFTCODE      VARCHAR(20) COLLATE PXW_CSY,
  IBAN           VARCHAR(34) COLLATE PXW_CSY,
  SPECSYM        VARCHAR(10) COLLATE PXW_CSY,
  MENA           VARCHAR(3) COLLATE PXW_CSY,
  POCSTAV        NUMERIC(18,4) DEFAULT 0,       -- opening balance in CZK
  CR             NUMERIC(18,4) DEFAULT 0,       -- credit turnover of the year
  DB             NUMERIC(18,4) DEFAULT 0,       -- debit turnover of the year
  POCSTAV_CM     NUMERIC(18,4) DEFAULT 0,       -- the same in the account's currency
  CR_CM          NUMERIC(18,4) DEFAULT 0,
  DB_CM          NUMERIC(18,4) DEFAULT 0,
  UCET           VARCHAR(6) COLLATE PXW_CSY,    -- ledger account
  VYPIS          INTEGER DEFAULT 1,             -- next statement number
  PRIKAZ         BIGINT DEFAULT 1,              -- next payment-order number
  SPLATNOST      SMALLINT DEFAULT 0,            -- due days of a new payment order
  KONTCISLOUCTU  VARCHAR(40) COLLATE PXW_CSY,   -- overdraft account
  KONTUCET       VARCHAR(6) COLLATE PXW_CSY,
  ZPUSSI         VARCHAR(2) COLLATE PXW_CSY,    -- statement import kind
  ADRESI         VARCHAR(100) COLLATE PXW_CSY,
  JMENSI         VARCHAR(4) COLLATE PXW_CSY,
  PRIPSI         VARCHAR(3) COLLATE PXW_CSY,
  POSUNVYPIS     VARCHAR(10) COLLATE PXW_CSY,   -- added to statement numbers read from files
  CISKLIENTA     VARCHAR(10) COLLATE PXW_CSY,
  ZPUSSO         VARCHAR(2) COLLATE PXW_CSY,    -- payment-order file layout, domestic
  ADRESO         VARCHAR(100) COLLATE PXW_CSY,
  JMENSO         VARCHAR(4) COLLATE PXW_CSY,
  PRIPSO         VARCHAR(3) COLLATE PXW_CSY,
  ZPUSSOZ        VARCHAR(2) COLLATE PXW_CSY,    -- payment-order file layout, foreign
  CISPOB         VARCHAR(3) COLLATE PXW_CSY,    -- currency of domestic orders
  MAX_1          NUMERIC(18,4) DEFAULT 0,
  TYPPRIKAZU     VARCHAR(2) COLLATE PXW_CSY,
  KURZ           NUMERIC(18,4) DEFAULT 0,
  NAZKLIENTA     VARCHAR(40) COLLATE PXW_CSY,
  IUSPOC         VARCHAR(20) COLLATE PXW_CSY,
  IUSKON         VARCHAR(20) COLLATE PXW_CSY,
  ZAKODP         VARCHAR(20) COLLATE PXW_CSY,
  ZAKODT         VARCHAR(20) COLLATE PXW_CSY,
  DATPRIK        DATE,                          -- day of the order-file counter
  PORPRIK        INTEGER DEFAULT 0,
  CISFIRMYAV     VARCHAR(20) COLLATE PXW_CSY,
  DEBETUCET      VARCHAR(40) COLLATE PXW_CSY,
  RADPRIK        INTEGER DEFAULT 0,             -- order files of that day
  CONSTRAINT PK_HC03 PRIMARY KEY (KOD)
);
CREATE INDEX HC03_CISLOUCTU ON HC03 (CISLOUCTU);

-- Carriers of the accounting code-list cache.
CREATE TABLE HC10 (
  CISD   INTEGER NOT NULL,
  NAZEV  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_HC10 PRIMARY KEY (CISD)
);

-- Cost centres: the code, its name (also in German for the group's reports)
-- and whether it is an economic activity of a non-profit organisation.
CREATE TABLE HC51 (
  STRED        VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  NAZEV        VARCHAR(30) COLLATE PXW_CSY,
  NAZEVDE      VARCHAR(30) COLLATE PXW_CSY,
  HOSPCINNOST  SMALLINT DEFAULT 0,
  CONSTRAINT PK_HC51 PRIMARY KEY (STRED)
);

-- Analytics within a cost centre.
CREATE TABLE HC52 (
  STRED  VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  ANAL   VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  NAZEV  VARCHAR(30) COLLATE PXW_CSY,
  UCETMZDY VARCHAR(6) COLLATE PXW_CSY,   -- wage-cost account of the centre's employees; empty: the firm's
  CONSTRAINT PK_HC52 PRIMARY KEY (STRED, ANAL)
);

-- Performances (outputs) charged with costs and revenues.
CREATE TABLE HC53 (
  VYKON  VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  NAZEV  VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_HC53 PRIMARY KEY (VYKON)
);

-- The performances allowed in a cost centre; while the list is empty every
-- performance of HC53 goes with every centre.
CREATE TABLE HC54 (
  STRED  VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  VYKON  VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  CONSTRAINT PK_HC54 PRIMARY KEY (STRED, VYKON)
);

-- Responsible persons or places; a user is found among them by name.
CREATE TABLE HC56 (
  CISODP  INTEGER NOT NULL,
  NAZEV   VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_HC56 PRIMARY KEY (CISODP)
);

-- The office's code lists ("Číselníky → Kancelář"); the logbook and the
-- travel orders read them.
-- Kinds of mail items (registered letter, parcel ...).
CREATE TABLE KC01 (
  DRUH   VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  NAZEV  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_KC01 PRIMARY KEY (DRUH)
);

-- Kinds of events of the calendar.
CREATE TABLE KC02 (
  DRUH   VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  NAZEV  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_KC02 PRIMARY KEY (DRUH)
);

-- Road-tax yearly rates by the engine's volume: up to OBSAH cm3 the rate SAZBA.
CREATE TABLE KC04 (
  OBSAH  INTEGER NOT NULL,
  NAZEV  VARCHAR(40) COLLATE PXW_CSY,
  SAZBA  NUMERIC(18,2),
  CONSTRAINT PK_KC04 PRIMARY KEY (OBSAH)
);

-- Payment codes of the road tax.
CREATE TABLE KC05 (
  KOD    VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  NAZEV  VARCHAR(60) COLLATE PXW_CSY,
  CONSTRAINT PK_KC05 PRIMARY KEY (KOD)
);

-- Vehicles of the logbook and the travel orders: registration, type, the
-- vehicle's series of travel orders ("PC"), the odometer, and what the
-- orders print (engine volume, compensation per km, consumption).
CREATE TABLE KC06 (
  VOZIDLO    INTEGER NOT NULL,
  SPZ        VARCHAR(15) COLLATE PXW_CSY,
  TYP        VARCHAR(30) COLLATE PXW_CSY,
  KNIHAPRIK  INTEGER,
  AKTTACHO   INTEGER,
  OBSAH      INTEGER,
  NAHRKM     NUMERIC(18,2),
  SPOTRPR    NUMERIC(18,2),
  CONSTRAINT PK_KC06 PRIMARY KEY (VOZIDLO)
);

-- Routes of business trips, each for both directions; learned from the logbook.
CREATE GENERATOR KC07_ID;
CREATE TABLE KC07 (
  ID     INTEGER NOT NULL,
  ODKUD  VARCHAR(40) COLLATE PXW_CSY,
  KAM    VARCHAR(40) COLLATE PXW_CSY,
  KM     NUMERIC(18,2),
  CAS    INTEGER,                  -- travel time in minutes
  CONSTRAINT PK_KC07 PRIMARY KEY (ID)
);

-- Purposes of business trips.
CREATE TABLE KC08 (
  UCEL  VARCHAR(40) NOT NULL COLLATE PXW_CSY,
  CONSTRAINT PK_KC08 PRIMARY KEY (UCEL)
);

-- Per-diem rates by validity: the Z set for 5-12, 12-18 and over 18 hours,
-- the P set for 12-18 and over 18 hours.
CREATE TABLE KC09 (
  DATUMOD  DATE NOT NULL,
  DATUMDO  DATE,
  Z_NAD08  NUMERIC(18,2),
  Z_NAD12  NUMERIC(18,2),
  Z_NAD18  NUMERIC(18,2),
  P_NAD12  NUMERIC(18,2),
  P_NAD18  NUMERIC(18,2),
  CONSTRAINT PK_KC09 PRIMARY KEY (DATUMOD)
);

SET TERM ^ ;

CREATE TRIGGER KC07_BI FOR KC07 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(KC07_ID, 1);
END^

SET TERM ; ^
