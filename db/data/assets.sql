-- Fixed-asset code lists of a firm data database.

-- Accounting kinds of fixed assets. ODP: 'H' tangible, 'N' intangible, 'U'
-- accounting depreciation only, anything else not depreciated; DOBAODP is the
-- tax depreciation period in months of an intangible kind.
CREATE TABLE IC01 (
  DRUH     VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  NAZEV    VARCHAR(40) COLLATE PXW_CSY,
  ODP      CHAR(1),
  DOBAODP  INTEGER,
  CONSTRAINT PK_IC01 PRIMARY KEY (DRUH)
);
