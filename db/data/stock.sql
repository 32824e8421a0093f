-- Stock tables of a firm data database.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; amounts NUMERIC(18,4)
-- (CASTKA_1 is the same type, declared in accounting.sql).

-- Cash journal of the stock cash desk: one row per cash movement, grouped into
-- numbered statements (VYPIS) that the cash closing ends. A row carries its
-- amount in the column of its type: PS/PH opening balance POCSTAV, PR sale TRZBY
-- or TRZBYK (card), OP other receipt OSTPRIJMY, OK card payment of an invoice
-- OSTKARTOU, OV expense OSTVYDAJE, OT transfer of takings ODVODTRZEB. Every
-- writer names only the columns of its type; the others start at 0 so that the
-- statement balance POCSTAV + TRZBY + OSTPRIJMY - OSTVYDAJE - ODVODTRZEB, summed
-- over the rows, counts every row.
CREATE GENERATOR S017_ID;
CREATE TABLE S017 (
  ID          BIGINT NOT NULL,
  VYPIS       BIGINT,                        -- statement (series PD)
  TYP         VARCHAR(2) COLLATE PXW_CSY,
  DATUM       TIMESTAMP,
  DOKLAD      BIGINT,                        -- stock document of a sale, invoice of a payment
  FAKTURA     BIGINT,                        -- cash document or sales receipt
  POZNAMKA    VARCHAR(80) COLLATE PXW_CSY,
  POCSTAV     NUMERIC(18,4) DEFAULT 0,
  TRZBY       NUMERIC(18,4) DEFAULT 0,
  TRZBYK      NUMERIC(18,4) DEFAULT 0,
  OSTPRIJMY   NUMERIC(18,4) DEFAULT 0,
  OSTKARTOU   CASTKA_1 DEFAULT 0,
  OSTVYDAJE   NUMERIC(18,4) DEFAULT 0,
  ODVODTRZEB  NUMERIC(18,4) DEFAULT 0,
  KOMISNAKUP  NUMERIC(18,4) DEFAULT 0,       -- purchase value of consignment goods sold
  BAZARNAKUP  NUMERIC(18,4) DEFAULT 0,       -- purchase value of second-hand goods sold
  DATUMUZ     TIMESTAMP,                     -- closing, on the closing's OT row only
  ID_S018     INTEGER,                       -- coin count of the closing
  CASTKACM    NUMERIC(18,4) DEFAULT 0,       -- invoice payment in its currency
  PRIJATO     NUMERIC(18,4),                 -- amount received
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  KURZ        NUMERIC(18,4),
  KOEFKURZU   NUMERIC(18,4),
  KNIHA       INTEGER,                       -- stock cash book
  UZEL        INTEGER,                       -- network node of the writer
  CU          INTEGER,
  CONSTRAINT PK_S017 PRIMARY KEY (ID)
);
CREATE INDEX S017_VYPIS ON S017 (VYPIS, TYP);
CREATE INDEX S017_DOKLAD ON S017 (DOKLAD);
CREATE INDEX S017_FAKTURA ON S017 (FAKTURA);

-- Banknote and coin count of a cash movement or a closing: the number of
-- pieces of each CZK denomination; an S017 row refers to it by ID_S018.
CREATE GENERATOR S018_ID2;
CREATE TABLE S018 (
  ID2    BIGINT NOT NULL,
  TYP    VARCHAR(2) COLLATE PXW_CSY,
  MENA   VARCHAR(3) COLLATE PXW_CSY,
  P5000  INTEGER DEFAULT 0,
  P2000  INTEGER DEFAULT 0,
  P1000  INTEGER DEFAULT 0,
  P500   INTEGER DEFAULT 0,
  P200   INTEGER DEFAULT 0,
  P100   INTEGER DEFAULT 0,
  P50    INTEGER DEFAULT 0,
  P20    INTEGER DEFAULT 0,
  P10    INTEGER DEFAULT 0,
  P5     INTEGER DEFAULT 0,
  P2     INTEGER DEFAULT 0,
  P1     INTEGER DEFAULT 0,
  CONSTRAINT PK_S018 PRIMARY KEY (ID2)
);

-- One row per statement: the default list of the cash journal book.
CREATE VIEW S16A (VYPIS, DATUMUZ, POCSTAV, TRZBY, OSTPRIJMY, OSTVYDAJE, ODVODTRZEB, ZUSTATEK) AS
  SELECT VYPIS, MAX(DATUMUZ), SUM(POCSTAV), SUM(TRZBY), SUM(OSTPRIJMY), SUM(OSTVYDAJE),
         SUM(ODVODTRZEB), SUM(POCSTAV + TRZBY + OSTPRIJMY - OSTVYDAJE - ODVODTRZEB)
    FROM S017
   GROUP BY VYPIS;

SET TERM ^ ;

-- The writers never give the key.
CREATE TRIGGER S017_BI FOR S017 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(S017_ID, 1);
END^

SET TERM ; ^
