-- Tables of the program frame in a firm data database (one per firm and year):
-- schema version, change log, number series, rights and conditions of the
-- users in this firm, marks, documents, network nodes and the transfer queue.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY (the database default,
-- repeated on each text column so that sorting never depends on how the
-- database was created). Flags hold 'A'/'N'; document numbers are BIGINT.
--
-- Tables marked "same in the system database" are also defined in
-- db/syst/shell.sql with exactly the same columns. Keep both identical.
--
-- Generators that hand out keys are named <table>_ID: the transfer set-up moves
-- every such generator into the node's own range.

-- Schema version reached by this database; one row. (Same in the system database.)
CREATE TABLE HVER (
  VERZE     INTEGER NOT NULL,
  DATZMENY  TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

-- Copy of the users of the system database, refreshed at login, for joins.
-- (Same in the system database.)
CREATE TABLE H011 (
  CU           INTEGER NOT NULL,
  UZIVATEL     VARCHAR(30) COLLATE PXW_CSY,  -- login name
  TELEFON      VARCHAR(40) COLLATE PXW_CSY,
  EMAIL        VARCHAR(50) COLLATE PXW_CSY,
  HESLO        VARCHAR(40) COLLATE PXW_CSY,  -- SHA-1 digest, 40 hex characters
  HESLOF9      VARCHAR(10) COLLATE PXW_CSY,  -- password for corrections of older documents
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
-- the catalogue (CU 0) lives in the system database. (Same in the system database.)
CREATE TABLE H012 (
  CU       INTEGER NOT NULL,
  TABULKA  VARCHAR(4) NOT NULL COLLATE PXW_CSY,  -- menu group or book table code
  KOD      VARCHAR(2) NOT NULL COLLATE PXW_CSY,  -- menu item code or F2/F6/F9/FX
  PRAVO    CHAR(1),                              -- 'A' allowed, anything else refused
  CONSTRAINT PK_H012 PRIMARY KEY (CU, TABULKA, KOD)
);

-- Nodes (sites) of the firm's network; MISTNI 'A' marks this site.
-- (Same in the system database, which holds the template rows.)
CREATE TABLE H014 (
  UZEL       SMALLINT NOT NULL,
  NAZEV      VARCHAR(30) COLLATE PXW_CSY,
  MISTNI     CHAR(1),
  ADRES_OUT  VARCHAR(250) COLLATE PXW_CSY,   -- folder of outgoing batches
  ADRES_IN   VARCHAR(250) COLLATE PXW_CSY,   -- folder of incoming batches
  CONSTRAINT PK_H014 PRIMARY KEY (UZEL)
);

-- Pictures for e-mails; CU 0 for everybody. (Same in the system database.)
CREATE GENERATOR H018_ID;
CREATE TABLE H018 (
  ID      INTEGER NOT NULL,
  GUID    VARCHAR(40) COLLATE PXW_CSY,       -- content id used in the HTML
  POPIS   VARCHAR(100) COLLATE PXW_CSY,
  SOUBOR  VARCHAR(250) COLLATE PXW_CSY,      -- path of the picture file
  CU      INTEGER DEFAULT 0,
  CONSTRAINT PK_H018 PRIMARY KEY (ID)
);

-- Document and mail settings per language or country. (Same in the system database.)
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

-- Currencies with the current rate for MNOZSTVI units. (Same in the system database.)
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

-- Transfer rules: how a node receives a table's changes (1, 2 online, 3 batch files).
-- (Same in the system database.)
CREATE TABLE HP02 (
  TABULKA  VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  PROUZEL  INTEGER NOT NULL,
  ZPUSOB   CHAR(1),
  CONSTRAINT PK_HP02 PRIMARY KEY (TABULKA, PROUZEL)
);

-- Kinds of transfer batch that the transfer window offers. (Same in the system database.)
CREATE TABLE HP03 (
  PORADI  INTEGER NOT NULL,
  DRUH    VARCHAR(2) COLLATE PXW_CSY,
  TEXT    VARCHAR(50) COLLATE PXW_CSY,
  VYSTUP  CHAR(1),
  CONSTRAINT PK_HP03 PRIMARY KEY (PORADI)
);

-- Columns that a receiving node does not take over from received data.
-- (Same in the system database.)
CREATE GENERATOR HP04_ID;
CREATE TABLE HP04 (
  ID       INTEGER NOT NULL,
  TABULKA  VARCHAR(4) COLLATE PXW_CSY,
  UDAJ     VARCHAR(30) COLLATE PXW_CSY,
  ZPUSOB   SMALLINT,
  CONSTRAINT PK_HP04 PRIMARY KEY (ID)
);

-- Change log: one row per logged event or failed write. DAT_ZAPIS is the moment
-- of writing, filled by the database.
CREATE TABLE H005 (
  TABULKA     VARCHAR(60) COLLATE PXW_CSY,   -- table code, or a pseudo code of the event
  KLICE       VARCHAR(100) COLLATE PXW_CSY,  -- key values of the row concerned
  ZMENA       VARCHAR(60) COLLATE PXW_CSY,   -- kind of change, or the failing routine
  POPISZMENY  VARCHAR(200) COLLATE PXW_CSY,  -- description, or the message shown
  SEZNAMZMEN  BLOB SUB_TYPE TEXT,            -- changed fields, or the error text
  CU          INTEGER,                       -- user
  LANCISLO    INTEGER,                       -- workstation
  VERPROG     VARCHAR(20) COLLATE PXW_CSY,
  VERDATDB    INTEGER,
  VERSYSDB    INTEGER,
  DAT_ZAPIS   TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL
);
CREATE INDEX H005_TABULKA ON H005 (TABULKA);

-- Scratch list of marked keys that the next statement of a command joins against.
CREATE TABLE H007 (
  DOKLAD   BIGINT,
  CISLO    VARCHAR(30) COLLATE PXW_CSY,
  NAZEVDO  VARCHAR(100) COLLATE PXW_CSY
);

-- Column rights of a user for a table: PRAVO 1 allowed list, 2 refused list.
CREATE TABLE H009 (
  CU       INTEGER NOT NULL,
  TABULKA  VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  ATRIBUT  VARCHAR(31) COLLATE PXW_CSY,     -- column name, upper case
  PRAVO    SMALLINT
);
CREATE INDEX H009_CU ON H009 (CU, TABULKA);

-- Access cards of users (CU above 0) and of employees (CU 0).
CREATE TABLE H010 (
  CU        INTEGER DEFAULT 0 NOT NULL,
  CPRACOV   INTEGER DEFAULT 0,               -- employee number
  CISOSOBY  INTEGER,                         -- person number
  KARTA2    VARCHAR(20) COLLATE PXW_CSY,     -- card code
  DATZAPIS  TIMESTAMP,
  BLOKACE   SMALLINT DEFAULT 0
);
CREATE INDEX H010_KARTA2 ON H010 (KARTA2);
CREATE INDEX H010_CU ON H010 (CU);

-- Books and their number series: book type and book number, range, current
-- number; cash books also keep their receipt and expense counters and opening balances.
CREATE TABLE H015 (
  TYPKNIHY    VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  KOD         INTEGER NOT NULL,              -- book number within the type
  NAZEVKNIHY  VARCHAR(30) COLLATE PXW_CSY,
  DRUH        CHAR(1),
  UCET        VARCHAR(6) COLLATE PXW_CSY,    -- ledger account of the book
  MINCISLO    BIGINT,
  MAXCISLO    BIGINT,
  AKTCISLO    BIGINT,                        -- handed out when no number is reserved yet
  UZEL        SMALLINT,                      -- node that uses the book
  CISPD       BIGINT DEFAULT 0,              -- next receipt number of a cash book
  CISVD       BIGINT DEFAULT 0,              -- next expense number, 0 = shares CISPD
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  POCSTAV     NUMERIC(18,4) DEFAULT 0,       -- opening balance in CZK
  POCSTAVV    NUMERIC(18,4) DEFAULT 0,       -- opening balance in the book's currency
  PRIJMY      NUMERIC(18,4) DEFAULT 0,
  VYDAJE      NUMERIC(18,4) DEFAULT 0,
  CONSTRAINT PK_H015 PRIMARY KEY (TYPKNIHY, KOD)
);

-- Numbers handed out per series. The key makes a number taken once only: of two
-- workstations that got the same next number, the second write is refused.
CREATE TABLE H016 (
  TYP     VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  KOD     INTEGER NOT NULL,
  CISDOK  BIGINT NOT NULL,
  CU      INTEGER,                           -- user who took it; 98 = compacted
  CONSTRAINT PK_H016 PRIMARY KEY (TYP, KOD, CISDOK)
);

-- Store of attached documents; the files are copied as "dok_" + ID.
CREATE GENERATOR H017_ID;
CREATE TABLE H017 (
  ID        INTEGER NOT NULL,
  NAZEVDOK  VARCHAR(100) COLLATE PXW_CSY,
  POPISDOK  VARCHAR(100) COLLATE PXW_CSY,
  CESTADOK  VARCHAR(300) COLLATE PXW_CSY,    -- path the file was taken from
  DATZAPIS  TIMESTAMP,
  POZNAMKA  VARCHAR(250) COLLATE PXW_CSY,
  CU        INTEGER,
  CONSTRAINT PK_H017 PRIMARY KEY (ID)
);
CREATE INDEX H017_CESTADOK ON H017 (CESTADOK);

-- A user's fixed condition on the list of a book.
CREATE TABLE H019 (
  CU        INTEGER NOT NULL,
  TABULKA   VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  PODMINKA  VARCHAR(1000) COLLATE PXW_CSY,   -- SQL condition; ignored when it begins with #
  CONSTRAINT PK_H019 PRIMARY KEY (CU, TABULKA)
);

-- Journal of transfer batches sent and received.
CREATE GENERATOR H081_ID;
CREATE TABLE H081 (
  ID          INTEGER NOT NULL,
  CISLOFIRMY  INTEGER,
  DRUH        VARCHAR(2) COLLATE PXW_CSY,    -- batch kind
  DAVKA       BIGINT,                        -- batch number
  PROUZEL     INTEGER,                       -- target node, or this node for a received batch
  DATUM       TIMESTAMP,
  STAV        VARCHAR(3) COLLATE PXW_CSY,
  OBDOBI      INTEGER,                       -- stock period, year * 100 + month
  POZNAMKA    BLOB SUB_TYPE TEXT,            -- batch protocol
  CU          INTEGER,
  CONSTRAINT PK_H081 PRIMARY KEY (ID)
);

-- Queue of changes to send to other nodes; DATZPRAC set once sent or passed over.
CREATE GENERATOR HP01_ID;
CREATE TABLE HP01 (
  ID        INTEGER NOT NULL,
  DRUH      CHAR(1),                         -- I insert, U update, D delete
  DAVKA     BIGINT,
  PROUZEL   INTEGER,                         -- null: every node with rule 2 for the table
  TABULKA   VARCHAR(4) COLLATE PXW_CSY,
  KLICE     VARCHAR(60) COLLATE PXW_CSY,     -- key column names, comma-separated
  HODNOTA1  VARCHAR(40) COLLATE PXW_CSY,
  HODNOTA2  VARCHAR(40) COLLATE PXW_CSY,
  HODNOTA3  VARCHAR(40) COLLATE PXW_CSY,
  HODNOTY   BLOB SUB_TYPE TEXT,              -- several rows: one line each, values ended by #
  TEXT      VARCHAR(100) COLLATE PXW_CSY,
  PROTOKOL  BLOB SUB_TYPE TEXT,
  DATZPRAC  TIMESTAMP,
  CONSTRAINT PK_HP01 PRIMARY KEY (ID)
);
CREATE INDEX HP01_DATZPRAC ON HP01 (DATZPRAC);

SET TERM ^ ;

-- Keys filled by the database when the writer gives none.
CREATE TRIGGER H017_BI FOR H017 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H017_ID, 1);
END^

CREATE TRIGGER H081_BI FOR H081 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H081_ID, 1);
END^

CREATE TRIGGER HP01_BI FOR HP01 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HP01_ID, 1);
END^

CREATE TRIGGER H018_BI FOR H018 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H018_ID, 1);
END^

CREATE TRIGGER HP04_BI FOR HP04 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HP04_ID, 1);
END^

SET TERM ; ^

-- Schema version of the firm database this template provides.
INSERT INTO HVER (VERZE, DATZMENY) VALUES (532, CURRENT_TIMESTAMP);
