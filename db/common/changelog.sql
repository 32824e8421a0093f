-- The change log, kept by every firm database and by the real-estate database
-- (whose books write their rows there beside their documents). Both templates
-- apply this one file.

-- One row per logged event or failed write. DAT_ZAPIS is the moment of writing,
-- filled by the database.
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
