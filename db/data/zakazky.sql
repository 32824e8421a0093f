-- Job-order rows of a firm data database: what the books charge to a job
-- (issued and received invoices, cash documents, stock documents, service
-- records and payments), one row per charged item.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; money, prices and
-- quantities NUMERIC(18,4).

-- ZAKAZKA the job, RADEK the line; TYPPOL the kind of row ("1" material,
-- "2", "3", "9" services, "4" invoices, "5"/"6" payments, ...); TYPD the VAT
-- kind ("0" none, "1".."3" the firm's rates); ZDROJ and DOKLAD the book and
-- document that wrote the row ("FV", "FP", "SD", "PP", ...); DATUMR the day a
-- service was done; ZARDOV "A"/"N"; CISPLA the payment a row comes from.
CREATE GENERATOR V022_ID;
CREATE TABLE V022 (
  ID          BIGINT NOT NULL,
  ZAKAZKA     BIGINT,
  RADEK       INTEGER,
  TYPPOL      VARCHAR(1) COLLATE PXW_CSY,
  SKLAD       SMALLINT,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,
  NAZEV       VARCHAR(15) COLLATE PXW_CSY,
  POPIS       VARCHAR(300) COLLATE PXW_CSY,
  MJ          VARCHAR(3) COLLATE PXW_CSY,
  MNOZ        NUMERIC(18,4) DEFAULT 0,
  PCENA       NUMERIC(18,4) DEFAULT 0,
  PCENAD      NUMERIC(18,4) DEFAULT 0,
  PROC        NUMERIC(18,4) DEFAULT 0,
  TYPD        VARCHAR(1) COLLATE PXW_CSY,
  DRUH        VARCHAR(1) COLLATE PXW_CSY,
  ZDROJ       VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD      BIGINT,
  DATUM       DATE,
  DATUMR      DATE,
  ZARDOV      CHAR(1) DEFAULT 'N' COLLATE PXW_CSY,
  CISPLA      BIGINT,
  CONSTRAINT PK_V022 PRIMARY KEY (ID)
);
-- the writers replace a document's rows by its book and number
CREATE INDEX V022_ZDROJ_DOKLAD ON V022 (ZDROJ, DOKLAD);
-- the job book reads a job's rows
CREATE INDEX V022_ZAKAZKA ON V022 (ZAKAZKA);

SET TERM ^ ;

CREATE TRIGGER V022_BI FOR V022 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(V022_ID, 1);
END^

SET TERM ; ^
