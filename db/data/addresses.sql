-- Address book of a firm data database.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; flags hold 'A'/'N'.

-- Firms the other modules trade with. Documents refer to a firm by its short name
-- NAZEV (unique: the index below refuses a second firm of the same name, also when
-- two workstations store it at once); CISLO is the key of the address
-- book's own detail tables and comes from H031_ID, which each site of a firm's
-- network moves into its own block of numbers.
CREATE GENERATOR H031_ID;
CREATE TABLE H031 (
  CISLO          INTEGER NOT NULL,
  NAZEV          VARCHAR(40) COLLATE PXW_CSY,   -- short name
  NAZEVASCII     VARCHAR(40) COLLATE PXW_CSY,   -- NAZEV without diacritics, upper case
  TYP            CHAR(1),                       -- kind of record; a new firm "1"
  DATUMZAP       TIMESTAMP,                     -- entered
  CU             INTEGER,                       -- user who wrote the firm
  ICO            VARCHAR(10) COLLATE PXW_CSY,
  ICODOPL        VARCHAR(3) COLLATE PXW_CSY,
  DIC            VARCHAR(20) COLLATE PXW_CSY,
  DAN            CHAR(1),                       -- 'A' VAT payer
  NAZEV1         VARCHAR(50) COLLATE PXW_CSY,   -- registered name
  NAZEV2         VARCHAR(50) COLLATE PXW_CSY,
  ULICE          VARCHAR(50) COLLATE PXW_CSY,
  MISTO          VARCHAR(40) COLLATE PXW_CSY,
  PSC            VARCHAR(10) COLLATE PXW_CSY,
  ZEME           VARCHAR(30) COLLATE PXW_CSY,
  KODZEME        VARCHAR(3) COLLATE PXW_CSY,
  MENA           VARCHAR(3) COLLATE PXW_CSY,
  TELEFON1       VARCHAR(30) COLLATE PXW_CSY,
  TELEFON2       VARCHAR(30) COLLATE PXW_CSY,
  TELEFAX        VARCHAR(30) COLLATE PXW_CSY,
  ADRESAEMAIL    VARCHAR(80) COLLATE PXW_CSY,
  POSILATMAIL    CHAR(1),                       -- 'A' documents go by mail
  ADRESAWWW      VARCHAR(50) COLLATE PXW_CSY,
  HESLOPDF       VARCHAR(200) COLLATE PXW_CSY,  -- password of PDF documents sent, sealed (30 characters in clear)
  ZAPISPDF       SMALLINT,                      -- 1 documents are encrypted
  ADRNAZEV1      VARCHAR(50) COLLATE PXW_CSY,   -- postal address
  ADRNAZEV2      VARCHAR(50) COLLATE PXW_CSY,
  ADRULICE       VARCHAR(50) COLLATE PXW_CSY,
  ADRMISTO       VARCHAR(40) COLLATE PXW_CSY,
  ADRPSC         VARCHAR(10) COLLATE PXW_CSY,
  ADRZEME        VARCHAR(30) COLLATE PXW_CSY,
  POZNAMKA       VARCHAR(300) COLLATE PXW_CSY,
  VZTAH          VARCHAR(5) COLLATE PXW_CSY,    -- relation (HC04 VZTAH)
  STAV           VARCHAR(5) COLLATE PXW_CSY,    -- state (HC04 STAV)
  ZKRATKA        VARCHAR(5) COLLATE PXW_CSY,    -- abbreviation (HC04 ZKRAT)
  KSKLAD         INTEGER,                       -- consignment warehouse
  KODOZ          INTEGER DEFAULT 0,             -- sales representative
  SPLATNOST      INTEGER DEFAULT 0,             -- due days of invoices
  DOBADODANI     INTEGER,                       -- delivery time
  DEALER         CHAR(1),                       -- price level
  FORMAUHR       CHAR(1),                       -- payment form (HC07)
  DP             VARCHAR(2) COLLATE PXW_CSY,    -- stock movement type
  SMLOUVA        VARCHAR(20) COLLATE PXW_CSY,
  VARSYM         VARCHAR(10) COLLATE PXW_CSY,
  KSYM           VARCHAR(4) COLLATE PXW_CSY,
  SPECSYM        VARCHAR(10) COLLATE PXW_CSY,
  DATNAR         DATE,
  KARTAFIRMY     VARCHAR(20) COLLATE PXW_CSY,   -- discount card
  ZALOHAKC       NUMERIC(18,4),                 -- credit limit in CZK
  ZALOHACM       NUMERIC(18,4),                 -- the same in the firm's currency
  SKONTO         NUMERIC(18,4),
  UROK           NUMERIC(18,4),
  UCETDOD        VARCHAR(6) COLLATE PXW_CSY,    -- account as a supplier
  UCETODB        VARCHAR(6) COLLATE PXW_CSY,    -- account as a customer
  TRASA          INTEGER,                       -- delivery route (HC11)
  JAZYKDOK       VARCHAR(2) COLLATE PXW_CSY,    -- language of printed documents
  TISKDODL       CHAR(1),
  TISKFAKT       CHAR(1),
  TISKOBJV       CHAR(1),
  FORMATFAKT     VARCHAR(10) COLLATE PXW_CSY,   -- format of sent invoices
  KONTROLAVIES   SMALLINT,                      -- 1 VAT number not checked
  GPS            VARCHAR(50) COLLATE PXW_CSY,
  EANODBERATEL   VARCHAR(20) COLLATE PXW_CSY,
  EANMISTO_DOD   VARCHAR(20) COLLATE PXW_CSY,
  EANFAKTURACE   VARCHAR(20) COLLATE PXW_CSY,
  OMEZENIZPRAC   SMALLINT DEFAULT 0,            -- 1 processing of personal data restricted
  CONSTRAINT PK_H031 PRIMARY KEY (CISLO)
);
CREATE UNIQUE INDEX H031_NAZEV ON H031 (NAZEV);
CREATE INDEX H031_ICO ON H031 (ICO);

SET TERM ^ ;

CREATE TRIGGER H031_BI FOR H031 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.CISLO IS NULL) THEN NEW.CISLO = GEN_ID(H031_ID, 1);
END^

SET TERM ; ^

-- Bank accounts of a firm, in the order RADEK.
CREATE TABLE H032 (
  CISLO          INTEGER NOT NULL,
  RADEK          INTEGER NOT NULL,
  CISLOUCTU      VARCHAR(17) COLLATE PXW_CSY,   -- account number
  SMER           VARCHAR(4) COLLATE PXW_CSY,    -- bank code
  SIDLOBANKY     VARCHAR(50) COLLATE PXW_CSY,   -- bank name
  IBAN           VARCHAR(34) COLLATE PXW_CSY,
  BIC            VARCHAR(11) COLLATE PXW_CSY,
  MENA           VARCHAR(3) COLLATE PXW_CSY,
  SPECSYM        VARCHAR(10) COLLATE PXW_CSY,
  KODZEME        VARCHAR(3) COLLATE PXW_CSY,
  BANNAZEV       VARCHAR(50) COLLATE PXW_CSY,   -- the bank's name and address for foreign payments
  BANULICE       VARCHAR(50) COLLATE PXW_CSY,
  BANMISTO       VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_H032 PRIMARY KEY (CISLO, RADEK)
);
CREATE INDEX H032_UCET ON H032 (CISLOUCTU, SMER);

-- Contact persons and branches of a firm (CKP 100 and above: branches).
CREATE TABLE H033 (
  CISLO          INTEGER NOT NULL,
  CKP            INTEGER NOT NULL,
  JMENO          VARCHAR(50) COLLATE PXW_CSY,
  FUNKCE         VARCHAR(5) COLLATE PXW_CSY,    -- function code
  TITUL          VARCHAR(20) COLLATE PXW_CSY,
  OSLOVENI       VARCHAR(50) COLLATE PXW_CSY,   -- salutation
  NAZEV2         VARCHAR(50) COLLATE PXW_CSY,
  ULICE          VARCHAR(50) COLLATE PXW_CSY,
  MISTO          VARCHAR(40) COLLATE PXW_CSY,
  PSC            VARCHAR(10) COLLATE PXW_CSY,
  ZEME           VARCHAR(30) COLLATE PXW_CSY,
  TELEFON        VARCHAR(30) COLLATE PXW_CSY,
  TELEFON2       VARCHAR(30) COLLATE PXW_CSY,
  TELDOMU        VARCHAR(30) COLLATE PXW_CSY,
  EMAIL          VARCHAR(80) COLLATE PXW_CSY,
  GPS            VARCHAR(50) COLLATE PXW_CSY,
  POZNAMKA       VARCHAR(300) COLLATE PXW_CSY,
  KARTAOSOBY     VARCHAR(20) COLLATE PXW_CSY,   -- identity card of the person
  CU             INTEGER,
  CONSTRAINT PK_H033 PRIMARY KEY (CISLO, CKP)
);

-- Events and tasks of firms. ID is the row's key; ID2 links the event's documents
-- (H039). Both come from their generators when a row is inserted without them.
CREATE GENERATOR H034_ID;
CREATE GENERATOR H034_ID2;
CREATE TABLE H034 (
  ID             BIGINT NOT NULL,
  ID2            BIGINT,
  CISLO          INTEGER NOT NULL,
  CKP            INTEGER DEFAULT 0,             -- contact or branch, 0 the firm itself
  TYP            VARCHAR(5) COLLATE PXW_CSY,    -- event type (HC04 TYPU)
  DATUM          DATE,
  KODOZ          INTEGER,                       -- sales representative
  CISODP         INTEGER,                       -- responsible person (HC56)
  TEXT           VARCHAR(100) COLLATE PXW_CSY,
  POZNAMKA       VARCHAR(2000) COLLATE PXW_CSY,
  CU             INTEGER,
  TERMIN         DATE,                          -- due
  SPLNENO        DATE,                          -- done; empty while open
  STAV           VARCHAR(20) COLLATE PXW_CSY,
  ZRUSIT         CHAR(1),
  CONSTRAINT PK_H034 PRIMARY KEY (ID)
);
CREATE INDEX H034_CISLO ON H034 (CISLO);
CREATE INDEX H034_ID2 ON H034 (ID2);
CREATE INDEX H034_DATUM ON H034 (DATUM);

-- Documents attached to an event (by its ID2).
CREATE TABLE H039 (
  ID2            BIGINT,
  CISLO          INTEGER,
  DATUM          DATE,
  TYP            VARCHAR(5) COLLATE PXW_CSY,
  TEXT           VARCHAR(100) COLLATE PXW_CSY,
  SOUBOR         VARCHAR(255) COLLATE PXW_CSY,
  APLIKACE       VARCHAR(255) COLLATE PXW_CSY,
  CISODP         INTEGER,
  CU             INTEGER
);
CREATE INDEX H039_ID2 ON H039 (ID2);
CREATE INDEX H039_CISLO ON H039 (CISLO);

-- Further rows per firm, deleted with the firm.
CREATE TABLE H037 (
  CISLO          INTEGER NOT NULL,
  RADEK          INTEGER,
  TEXT           VARCHAR(100) COLLATE PXW_CSY
);
CREATE INDEX H037_CISLO ON H037 (CISLO);

-- Records of the processing of a firm's personal data.
CREATE TABLE H131 (
  CISLO          INTEGER NOT NULL,
  TYP            VARCHAR(30) COLLATE PXW_CSY,   -- processing type (HS31)
  NAZEV          VARCHAR(100) COLLATE PXW_CSY,  -- reason (HS32)
  DATPLAT        DATE,                          -- valid from
  DATUKON        DATE,                          -- valid to
  DATODV         DATE,                          -- consent revoked
  POZNAMKA       VARCHAR(300) COLLATE PXW_CSY,
  DATZAPIS       TIMESTAMP,
  CU             INTEGER
);
CREATE INDEX H131_CISLO ON H131 (CISLO);

-- Readable change history of the firms (ZMENA 0 deleted, 1 firm, 2 bank accounts,
-- 3 contacts, 4 events, 31 personal-data records).
CREATE TABLE H076 (
  CISLO          INTEGER,
  RADEK          INTEGER,
  ZMENA          INTEGER,
  NAZEVDO        VARCHAR(40) COLLATE PXW_CSY,
  TEXT           VARCHAR(200) COLLATE PXW_CSY,
  CU             INTEGER
);
CREATE INDEX H076_CISLO ON H076 (CISLO);

SET TERM ^ ;

CREATE TRIGGER H034_BI FOR H034 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H034_ID, 1);
  IF (NEW.ID2 IS NULL) THEN NEW.ID2 = GEN_ID(H034_ID2, 1);
END^

SET TERM ; ^
