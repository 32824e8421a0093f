-- The EET book: one row per attempt to register a sale with the state's
-- electronic sales records (cash documents "PP", stock sales "PH", invoice
-- payments "FV" ...). Rows are only ever added; the prints of a sale read the
-- codes of its latest row (highest ID) by source and document.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; amounts NUMERIC(18,4).
CREATE GENERATOR U161_ID;
CREATE TABLE U161 (
  ID            INTEGER NOT NULL,
  ZDROJ         VARCHAR(2) COLLATE PXW_CSY,      -- source book of the document
  DOKLAD        BIGINT,                          -- document number
  FAKTURA       BIGINT,                          -- invoice number, or none
  DATZAPIS      TIMESTAMP,                       -- time of the sale
  KCCELK        NUMERIC(18,4) DEFAULT 0,         -- total of the sale
  KCBD0         NUMERIC(18,4) DEFAULT 0,         -- not subject to VAT
  KCBD1         NUMERIC(18,4) DEFAULT 0,         -- base and VAT of the first reduced rate
  KCDPH1        NUMERIC(18,4) DEFAULT 0,
  KCBD2         NUMERIC(18,4) DEFAULT 0,         -- ... of the basic rate
  KCDPH2        NUMERIC(18,4) DEFAULT 0,
  KCBD3         NUMERIC(18,4) DEFAULT 0,         -- ... of the second reduced rate
  KCDPH3        NUMERIC(18,4) DEFAULT 0,
  KCZBOZ1       NUMERIC(18,4) DEFAULT 0,         -- used goods by the same three rates
  KCZBOZ2       NUMERIC(18,4) DEFAULT 0,
  KCZBOZ3       NUMERIC(18,4) DEFAULT 0,
  KCCESTSLUZ    NUMERIC(18,4) DEFAULT 0,         -- travel services
  KCURCENOCZ    NUMERIC(18,4) DEFAULT 0,         -- payments for later drawing
  KCCERPZUCT    NUMERIC(18,4) DEFAULT 0,         -- drawing of earlier payments
  EET_DOKLAD    VARCHAR(25) COLLATE PXW_CSY,     -- number of the receipt as the customer sees it
  EET_PRVNI     SMALLINT DEFAULT 1,              -- 1 first send, 0 a repeated one
  EET_DATUM     TIMESTAMP,                       -- time of the attempt
  EET_DIC       VARCHAR(14) COLLATE PXW_CSY,     -- VAT number of the firm
  EET_POVERDIC  VARCHAR(14) COLLATE PXW_CSY,     -- ... of the delegating taxpayer
  EET_IDPROV    INTEGER,                         -- premises number
  EET_IDPOKL    VARCHAR(20) COLLATE PXW_CSY,     -- till
  EET_REZIM     SMALLINT DEFAULT 0,              -- 0 ordinary, 1 simplified mode
  CU            INTEGER,                         -- user
  EET_FIK       VARCHAR(39) COLLATE PXW_CSY,     -- confirmation code, empty until confirmed
  EET_PKP       VARCHAR(344) COLLATE PXW_CSY,    -- signature code of the message
  EET_BKP       VARCHAR(44) COLLATE PXW_CSY,     -- security code of the message
  EET_OVERENI   SMALLINT DEFAULT 0,              -- 1 sent in verification mode
  EET_VAROVANI  VARCHAR(1000) COLLATE PXW_CSY,   -- warnings or the error
  EET_CASZPRAC  NUMERIC(9,3),                    -- processing time in seconds
  CONSTRAINT PK_U161 PRIMARY KEY (ID)
);
CREATE INDEX U161_DOKLAD ON U161 (ZDROJ, DOKLAD);

SET TERM ^ ;

CREATE TRIGGER U161_BI FOR U161 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(U161_ID, 1);
END^

SET TERM ; ^

-- The EET queue: the sales whose first send got no confirmation code, with
-- the columns of the book. A workstation that sends a row takes it first
-- (ZPRAC 2, ZABRANO), so two workstations never send the same sale at once;
-- a row taken long ago by a workstation that went away is free again.
CREATE GENERATOR U162_ID;
CREATE TABLE U162 (
  ID            INTEGER NOT NULL,
  ZDROJ         VARCHAR(2) COLLATE PXW_CSY,      -- source book of the document
  DOKLAD        BIGINT,                          -- document number
  FAKTURA       BIGINT,                          -- invoice number, or none
  DATZAPIS      TIMESTAMP,                       -- time of the sale
  KCCELK        NUMERIC(18,4) DEFAULT 0,         -- total of the sale
  KCBD0         NUMERIC(18,4) DEFAULT 0,         -- not subject to VAT
  KCBD1         NUMERIC(18,4) DEFAULT 0,         -- base and VAT of the first reduced rate
  KCDPH1        NUMERIC(18,4) DEFAULT 0,
  KCBD2         NUMERIC(18,4) DEFAULT 0,         -- ... of the basic rate
  KCDPH2        NUMERIC(18,4) DEFAULT 0,
  KCBD3         NUMERIC(18,4) DEFAULT 0,         -- ... of the second reduced rate
  KCDPH3        NUMERIC(18,4) DEFAULT 0,
  KCZBOZ1       NUMERIC(18,4) DEFAULT 0,         -- used goods by the same three rates
  KCZBOZ2       NUMERIC(18,4) DEFAULT 0,
  KCZBOZ3       NUMERIC(18,4) DEFAULT 0,
  KCCESTSLUZ    NUMERIC(18,4) DEFAULT 0,         -- travel services
  KCURCENOCZ    NUMERIC(18,4) DEFAULT 0,         -- payments for later drawing
  KCCERPZUCT    NUMERIC(18,4) DEFAULT 0,         -- drawing of earlier payments
  EET_DOKLAD    VARCHAR(25) COLLATE PXW_CSY,     -- number of the receipt as the customer sees it
  EET_PRVNI     SMALLINT DEFAULT 1,              -- 1 first send, 0 a repeated one
  EET_DATUM     TIMESTAMP,                       -- time of the attempt
  EET_DIC       VARCHAR(14) COLLATE PXW_CSY,     -- VAT number of the firm
  EET_POVERDIC  VARCHAR(14) COLLATE PXW_CSY,     -- ... of the delegating taxpayer
  EET_IDPROV    INTEGER,                         -- premises number
  EET_IDPOKL    VARCHAR(20) COLLATE PXW_CSY,     -- till
  EET_REZIM     SMALLINT DEFAULT 0,              -- 0 ordinary, 1 simplified mode
  CU            INTEGER,                         -- user
  EET_FIK       VARCHAR(39) COLLATE PXW_CSY,     -- confirmation code, empty until confirmed
  EET_PKP       VARCHAR(344) COLLATE PXW_CSY,    -- signature code of the message
  EET_BKP       VARCHAR(44) COLLATE PXW_CSY,     -- security code of the message
  EET_OVERENI   SMALLINT DEFAULT 0,              -- 1 sent in verification mode
  EET_VAROVANI  VARCHAR(1000) COLLATE PXW_CSY,   -- warnings or the error
  EET_CASZPRAC  NUMERIC(9,3),                    -- processing time in seconds
  ZPRAC         SMALLINT DEFAULT 0,              -- 0 waiting, 1 done, 2 taken by a workstation sending it
  DATZPRAC      TIMESTAMP,                       -- when it was done
  ZABRANO       TIMESTAMP,                       -- when a workstation took it to send
  CONSTRAINT PK_U162 PRIMARY KEY (ID)
);
CREATE INDEX U162_ZPRAC ON U162 (ZPRAC);

SET TERM ^ ;

CREATE TRIGGER U162_BI FOR U162 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(U162_ID, 1);
END^

SET TERM ; ^
