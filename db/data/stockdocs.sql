-- Written stock documents of a firm data database: heads, lines, serial
-- numbers and the document log.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; money, prices and
-- quantities NUMERIC(18,4).
CREATE TABLE S022 (
  DOKLAD      BIGINT NOT NULL,
  RADEK       INTEGER NOT NULL,
  DATUM       DATE,
  DP          VARCHAR(2) COLLATE PXW_CSY,
  TYPDP       VARCHAR(2) COLLATE PXW_CSY,
  DRUHDP      SMALLINT,
  BZ          CHAR(1) COLLATE PXW_CSY,
  BS          CHAR(1) COLLATE PXW_CSY,
  BU          CHAR(1) COLLATE PXW_CSY,
  SKLAD       SMALLINT,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,
  NAZEV       VARCHAR(15) COLLATE PXW_CSY,
  POPIS       VARCHAR(40) COLLATE PXW_CSY,
  MJ          VARCHAR(3) COLLATE PXW_CSY,
  DRUH        VARCHAR(1) COLLATE PXW_CSY,
  SK          VARCHAR(2) COLLATE PXW_CSY,
  MNOZ        NUMERIC(18,4),
  CENA        NUMERIC(18,4),
  KC          NUMERIC(18,4),
  PORIZNAK    NUMERIC(18,4) DEFAULT 0,
  PCENA       NUMERIC(18,4) DEFAULT 0,
  PCENAD      NUMERIC(18,4) DEFAULT 0,
  CONSTRAINT PK_S022 PRIMARY KEY (DOKLAD, RADEK)
);
