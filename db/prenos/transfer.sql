-- The intermediate database of the online transfer: the sites leave their
-- batches here (QX01 one row per batch and target site, with the sender and
-- its signature; QX02 the batch's rows as data packets) and the target sites
-- take them from here.

CREATE GENERATOR QX01_DAVKA;   -- batch numbers, one per queued change
CREATE GENERATOR QX01_ID;
CREATE GENERATOR QX02_ID;

CREATE TABLE QX01 (
  ID        INTEGER NOT NULL,
  DAVKA     BIGINT NOT NULL,
  PROUZEL   INTEGER NOT NULL,                -- target site
  ROK       INTEGER,                         -- the sender's processing year
  DATZPRAC  TIMESTAMP,                       -- when the target took the batch
  ODUZEL    INTEGER,                         -- the sending site
  ZMENA     BIGINT,                          -- the sender's own number of the change
  PODPIS    VARCHAR(64),                     -- HMAC-SHA256 of the batch under the sender's key, hex
  CONSTRAINT PK_QX01 PRIMARY KEY (ID)
);
CREATE INDEX QX01_CIL ON QX01 (PROUZEL, ROK, DATZPRAC);
CREATE INDEX QX01_DAVKA ON QX01 (DAVKA);
CREATE INDEX QX01_DATZPRAC ON QX01 (DATZPRAC);

CREATE TABLE QX02 (
  ID        INTEGER NOT NULL,
  DAVKA     BIGINT NOT NULL,
  DRUH      CHAR(1),                         -- I insert, U update, D delete
  TABULKA   VARCHAR(4),
  KLICE     VARCHAR(100),                    -- key column names, comma-separated
  DATA      BLOB SUB_TYPE 0,                 -- the rows as a data packet
  PROTOKOL  BLOB SUB_TYPE TEXT,              -- batch protocol of the main row
  CONSTRAINT PK_QX02 PRIMARY KEY (ID)
);
CREATE INDEX QX02_DAVKA ON QX02 (DAVKA);

-- Version of this database's definition.
CREATE TABLE QXVER (
  VERZE     INTEGER NOT NULL,
  DATZMENY  TIMESTAMP
);
INSERT INTO QXVER (VERZE, DATZMENY) VALUES (2, CURRENT_TIMESTAMP);

SET TERM ^ ;

CREATE TRIGGER QX01_BI FOR QX01 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(QX01_ID, 1);
END^

CREATE TRIGGER QX02_BI FOR QX02 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(QX02_ID, 1);
END^

-- The rows of a batch go with its last target's row.
CREATE TRIGGER QX01_AD FOR QX01 ACTIVE AFTER DELETE POSITION 0 AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM QX01 WHERE DAVKA = OLD.DAVKA)) THEN
    DELETE FROM QX02 WHERE DAVKA = OLD.DAVKA;
END^

SET TERM ; ^

-- The sites write and read here under the transfer account.
GRANT ALL ON QX01 TO PRENOS;
GRANT ALL ON QX02 TO PRENOS;
GRANT SELECT ON QXVER TO PRENOS;
GRANT USAGE ON SEQUENCE QX01_DAVKA TO PRENOS;
GRANT USAGE ON SEQUENCE QX01_ID TO PRENOS;
GRANT USAGE ON SEQUENCE QX02_ID TO PRENOS;
