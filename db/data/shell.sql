-- Tables of the program frame in a firm data database (one per firm and year):
-- number series, rights and conditions of the
-- users in this firm, marks, documents, network nodes and the transfer queue.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY (the database default,
-- repeated on each text column so that sorting never depends on how the
-- database was created). Flags hold 'A'/'N'; document numbers are BIGINT.
--
-- The tables this database shares with the system database (HVER, the users,
-- rights, nodes …) are in db/common/shell.sql.
--
-- Generators that hand out keys are named <table>_ID: the transfer set-up moves
-- every such generator into the node's own range. The change log H005 is in
-- db/common/changelog.sql.

-- Scratch list of marked keys that the next statement of a command joins against.
-- Each connection writes, empties and reads its own rows (SPOJENI its
-- CURRENT_CONNECTION), so that two users' commands never meet in it.
CREATE TABLE H007 (
  DOKLAD   BIGINT,
  CISLO    VARCHAR(30) COLLATE PXW_CSY,
  NAZEVDO  VARCHAR(100) COLLATE PXW_CSY,
  SPOJENI  BIGINT
);
CREATE INDEX H007_SPOJENI ON H007 (SPOJENI);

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
CREATE UNIQUE INDEX H010_KARTA2 ON H010 (KARTA2);   -- one holder per card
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
-- The highest number of a series is read through this index in one step; the
-- ascending key would make the engine walk every number the series ever gave.
CREATE DESCENDING INDEX H016_CISDOK_DESC ON H016 (TYP, KOD, CISDOK);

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
  KARANTENA CHAR(1),                         -- 'A': failed twice, closed without being sent
  CONSTRAINT PK_HP01 PRIMARY KEY (ID)
);
CREATE INDEX HP01_DATZPRAC ON HP01 (DATZPRAC);

-- Queue of changes for the firm's outside programs (the web shop, the invoice
-- upload, the carriers' exchange): TABULKA and TYPZM say what changed, IDKOD1
-- a numeric key (a document), IDKOD2 a text key (an item), TEXTZM free text.
-- The program only adds rows; their consumers set DATZPRAC.
CREATE GENERATOR HP11_ID;
CREATE TABLE HP11 (
  ID        BIGINT NOT NULL,
  TABULKA   VARCHAR(10) COLLATE PXW_CSY,
  TYPZM     CHAR(1),
  IDKOD1    BIGINT,
  IDKOD2    VARCHAR(40) COLLATE PXW_CSY,
  TEXTZM    VARCHAR(250) COLLATE PXW_CSY,
  DATZMENY  TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  DATZPRAC  TIMESTAMP,
  CONSTRAINT PK_HP11 PRIMARY KEY (ID)
);
CREATE INDEX HP11_DATZPRAC ON HP11 (DATZPRAC);

SET TERM ^ ;

-- Keys filled by the database when the writer gives none.
CREATE TRIGGER H017_BI FOR H017 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H017_ID, 1);
END^

CREATE TRIGGER HP11_BI FOR HP11 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HP11_ID, 1);
END^

CREATE TRIGGER H081_BI FOR H081 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H081_ID, 1);
END^

CREATE TRIGGER HP01_BI FOR HP01 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HP01_ID, 1);
END^

SET TERM ; ^

-- Schema version of the firm database this template provides.
INSERT INTO HVER (VERZE, DATZMENY) VALUES (618, CURRENT_TIMESTAMP);
