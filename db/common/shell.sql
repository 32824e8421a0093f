-- Frame tables that both the system database and every firm database hold with
-- exactly the same columns: the schema version, the users (master copy in the
-- system database, a copy for joins in each firm), rights, the network nodes,
-- the pictures of mails, the code lists of the transfer and the currencies. The
-- system database holds the template rows a firm's code list is loaded from.
-- Both templates apply this one file before their own shell.sql.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; flags hold 'A'/'N'.
-- Generators that hand out keys are named <table>_ID.

-- Schema version reached by this database; one row.
CREATE TABLE HVER (
  VERZE     INTEGER NOT NULL,
  DATZMENY  TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

-- Copy of the users of the system database, refreshed at login, for joins.
CREATE TABLE H011 (
  CU           INTEGER NOT NULL,
  UZIVATEL     VARCHAR(30) COLLATE PXW_CSY,  -- login name
  TELEFON      VARCHAR(40) COLLATE PXW_CSY,
  EMAIL        VARCHAR(50) COLLATE PXW_CSY,
  HESLO        VARCHAR(40) COLLATE PXW_CSY,  -- salted hash of the SHA-1 digest, or an older SHA-1 digest
  HESLOF9      VARCHAR(40) COLLATE PXW_CSY,  -- password for corrections of older documents, hashed as HESLO
  KOD          SMALLINT,                     -- user level; 0 administrator, 9 and more not offered
  STUPEN       CHAR(1),
  ROLEU        VARCHAR(20) COLLATE PXW_CSY,  -- user group
  KODPROD      SMALLINT,                     -- salesperson code
  SEZNAMDP     VARCHAR(30) COLLATE PXW_CSY,  -- stock movement kinds allowed, empty = all
  UKAZCENY     SMALLINT,                     -- 1 = prices hidden
  PRODCENY     SMALLINT,                     -- 1 = selling prices locked
  LOGOUTTIME   INTEGER,                      -- idle time before logout, 0 = never
  RAZITKO      BLOB SUB_TYPE 0,              -- stamp with signature
  EMAILPODPIS  BLOB SUB_TYPE TEXT,           -- e-mail signature
  CONSTRAINT PK_H011 PRIMARY KEY (CU)
);

-- Rights: a user's refusals in this firm per table or menu group and action;
-- the catalogue (CU 0) lives in the system database.
CREATE TABLE H012 (
  CU       INTEGER NOT NULL,
  TABULKA  VARCHAR(4) NOT NULL COLLATE PXW_CSY,  -- menu group or book table code
  KOD      VARCHAR(2) NOT NULL COLLATE PXW_CSY,  -- menu item code or F2/F6/F9/FX
  PRAVO    CHAR(1),                              -- 'A' allowed, anything else refused
  CONSTRAINT PK_H012 PRIMARY KEY (CU, TABULKA, KOD)
);

-- Nodes (sites) of the firm's network; MISTNI 'A' marks this site.
CREATE TABLE H014 (
  UZEL       SMALLINT NOT NULL,
  NAZEV      VARCHAR(30) COLLATE PXW_CSY,
  MISTNI     CHAR(1),
  ADRES_OUT  VARCHAR(250) COLLATE PXW_CSY,   -- folder of outgoing batches
  ADRES_IN   VARCHAR(250) COLLATE PXW_CSY,   -- folder of incoming batches
  CONSTRAINT PK_H014 PRIMARY KEY (UZEL)
);

-- Pictures for e-mails; CU 0 for everybody.
CREATE GENERATOR H018_ID;
CREATE TABLE H018 (
  ID      INTEGER NOT NULL,
  GUID    VARCHAR(40) COLLATE PXW_CSY,       -- content id used in the HTML
  POPIS   VARCHAR(100) COLLATE PXW_CSY,
  SOUBOR  VARCHAR(250) COLLATE PXW_CSY,      -- path of the picture file
  CU      INTEGER DEFAULT 0,
  CONSTRAINT PK_H018 PRIMARY KEY (ID)
);

-- Document and mail settings per language or country.
CREATE TABLE HC13 (
  KODZEME      VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  EMAIL        VARCHAR(50) COLLATE PXW_CSY,   -- sender address for that country
  NAZEVEMAIL   VARCHAR(50) COLLATE PXW_CSY,   -- sender name
  EMAILPODPIS  BLOB SUB_TYPE TEXT,
  SOUBORLOGO   VARCHAR(250) COLLATE PXW_CSY,
  TELEFON1     VARCHAR(20) COLLATE PXW_CSY,
  TELEFON2     VARCHAR(20) COLLATE PXW_CSY,
  ADRESAWWW    VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_HC13 PRIMARY KEY (KODZEME)
);

-- Currencies with the current rate for MNOZSTVI units.
CREATE TABLE HS03 (
  KOD        VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  NAZEVMENY  VARCHAR(30) COLLATE PXW_CSY,
  KURZ       NUMERIC(18,4),
  KURZ2      NUMERIC(18,4),
  MNOZSTVI   INTEGER DEFAULT 1,
  UKAZAT     INTEGER DEFAULT 0,              -- above 0: shown in the rate panel, in this order
  NACIST     SMALLINT DEFAULT 0,             -- 1: rate stored at every download
  CONSTRAINT PK_HS03 PRIMARY KEY (KOD)
);
-- The home currency: a new firm's accounts, invoices and cash books are in
-- crowns, and the windows check a typed currency against this list.
INSERT INTO HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) VALUES ('CZK', 'Česká koruna', 1, 1);

-- Transfer rules: how a node receives a table's changes (1, 2 online, 3 batch files).
CREATE TABLE HP02 (
  TABULKA  VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  PROUZEL  INTEGER NOT NULL,
  ZPUSOB   CHAR(1),
  CONSTRAINT PK_HP02 PRIMARY KEY (TABULKA, PROUZEL)
);

-- Kinds of transfer batch that the transfer window offers.
CREATE TABLE HP03 (
  PORADI  INTEGER NOT NULL,
  DRUH    VARCHAR(2) COLLATE PXW_CSY,
  TEXT    VARCHAR(50) COLLATE PXW_CSY,
  VYSTUP  CHAR(1),
  CONSTRAINT PK_HP03 PRIMARY KEY (PORADI)
);

-- Columns that a receiving node does not take over from received data.
CREATE GENERATOR HP04_ID;
CREATE TABLE HP04 (
  ID       INTEGER NOT NULL,
  TABULKA  VARCHAR(4) COLLATE PXW_CSY,
  UDAJ     VARCHAR(30) COLLATE PXW_CSY,
  ZPUSOB   SMALLINT,
  CONSTRAINT PK_HP04 PRIMARY KEY (ID)
);

SET TERM ^ ;

-- Keys filled by the database when the writer gives none.
CREATE TRIGGER H018_BI FOR H018 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H018_ID, 1);
END^

CREATE TRIGGER HP04_BI FOR HP04 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HP04_ID, 1);
END^

SET TERM ; ^
