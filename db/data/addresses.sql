-- Address book of a firm data database.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; flags hold 'A'/'N'.

-- Firms the other modules trade with. Documents refer to a firm by its short name
-- NAZEV (kept unique by the address book window); CISLO is the key of the address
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
CREATE INDEX H031_NAZEV ON H031 (NAZEV);
CREATE INDEX H031_ICO ON H031 (ICO);

SET TERM ^ ;

CREATE TRIGGER H031_BI FOR H031 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.CISLO IS NULL) THEN NEW.CISLO = GEN_ID(H031_ID, 1);
END^

SET TERM ; ^
