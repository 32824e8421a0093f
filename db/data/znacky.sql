-- Marked keys of the open books and the keys the search panel found, kept per
-- connection: every user sees only the keys of the own program. Modules that
-- limit a statement to the marked rows select from here instead of pasting the
-- keys into their SQL. KLIC is the key text (the key columns joined by "++"),
-- KLIC1..KLIC3 its parts. DRUH: Z marks, V found by the search panel.
CREATE GLOBAL TEMPORARY TABLE ZNACKY (
  TABULKA  VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  DRUH     CHAR(1) NOT NULL,
  KLIC     VARCHAR(255) NOT NULL COLLATE PXW_CSY,
  KLIC1    VARCHAR(100) COLLATE PXW_CSY,
  KLIC2    VARCHAR(100) COLLATE PXW_CSY,
  KLIC3    VARCHAR(100) COLLATE PXW_CSY
) ON COMMIT PRESERVE ROWS;
CREATE INDEX ZNACKY_KLIC1 ON ZNACKY (TABULKA, DRUH, KLIC1);
