-- Office module of a firm data database: the log of sent mail.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY.

-- One row per sent mail, written by the shared mail routine; the sent-mail
-- book reads it. ID comes from K031_ID.
CREATE GENERATOR K031_ID;
CREATE TABLE K031 (
  ID        INTEGER NOT NULL,
  DATUM     TIMESTAMP,                      -- when it was sent
  DRUH      VARCHAR(10) COLLATE PXW_CSY,
  ADRESAT   VARCHAR(50) COLLATE PXW_CSY,    -- first 50 characters of the To list
  PREDMET   VARCHAR(100) COLLATE PXW_CSY,   -- first 100 characters of the subject
  TEXT      BLOB SUB_TYPE TEXT,             -- the whole message text
  JMENO     VARCHAR(30) COLLATE PXW_CSY,    -- user name
  CU        INTEGER,                        -- user number
  CONSTRAINT PK_K031 PRIMARY KEY (ID)
);
CREATE INDEX K031_DATUM ON K031 (DATUM);

-- The attachments of a logged mail, in list order.
CREATE TABLE K032 (
  ID        INTEGER NOT NULL,               -- = K031.ID
  PORADI    INTEGER NOT NULL,               -- 1, 2, ...
  NAZEV     VARCHAR(80) COLLATE PXW_CSY,    -- first 80 characters of the file's path
  PRILOHA   BLOB SUB_TYPE 0,
  OBSAH     BLOB SUB_TYPE 0,                -- the file's content, where kept
  CONSTRAINT PK_K032 PRIMARY KEY (ID, PORADI)
);
