-- Definitions of the XML data exports (read by the export dialog "Export dat do XML").

-- One export: the main table and its key column, the root element, the element
-- per exported key and the first line of the file (empty: the UTF-8 declaration).
CREATE TABLE HX01 (
  CISLOXML    INTEGER NOT NULL,
  NAZEVXML    VARCHAR(40) COLLATE PXW_CSY,
  TABULKA1    VARCHAR(4) COLLATE PXW_CSY,
  TRIDENI1    VARCHAR(40) COLLATE PXW_CSY,
  KLIC1       VARCHAR(40) COLLATE PXW_CSY,
  NAZEVUZLU0  VARCHAR(40) COLLATE PXW_CSY,
  NAZEVUZLU1  VARCHAR(40) COLLATE PXW_CSY,
  ZAHLAVIXML  VARCHAR(250) COLLATE PXW_CSY,
  CONSTRAINT PK_HX01 PRIMARY KEY (CISLOXML)
);
CREATE INDEX HX01_TABULKA1 ON HX01 (TABULKA1);

-- A nested level of an export, in PORADIT2 order: the related table and its
-- order, the main row's column KLIC21 whose value the related column KLIC22
-- must have, the element wrapping the level and the element per related row.
CREATE TABLE HX02 (
  CISLOXML    INTEGER NOT NULL,
  PORADIT2    INTEGER NOT NULL,
  TABULKA2    VARCHAR(4) COLLATE PXW_CSY,
  TRIDENI2    VARCHAR(40) COLLATE PXW_CSY,
  KLIC21      VARCHAR(40) COLLATE PXW_CSY,
  KLIC22      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVUZLU2  VARCHAR(40) COLLATE PXW_CSY,
  NAZEVUZLU3  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_HX02 PRIMARY KEY (CISLOXML, PORADIT2)
);

-- An attribute of a level's row element, in PORADI order: the column and the attribute name.
CREATE TABLE HX03 (
  CISLOXML    INTEGER NOT NULL,
  PORADIT2    INTEGER NOT NULL,
  PORADI      INTEGER NOT NULL,
  NAZEVUDAJE  VARCHAR(40) COLLATE PXW_CSY,
  ATRIBUT     VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_HX03 PRIMARY KEY (CISLOXML, PORADIT2, PORADI)
);
