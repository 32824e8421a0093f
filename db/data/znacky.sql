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

-- The stock module's mark tables, kept per connection as well: kind 1 holds
-- document numbers, kind 2 texts such as card keys (the warehouse in three
-- characters followed by the item number). A printout or a statement that
-- works on the marked rows joins them.
CREATE GLOBAL TEMPORARY TABLE ZNACKY1 (
  DOKLAD   BIGINT NOT NULL
) ON COMMIT PRESERVE ROWS;
CREATE INDEX ZNACKY1_DOKLAD ON ZNACKY1 (DOKLAD);
CREATE GLOBAL TEMPORARY TABLE ZNACKY2 (
  CISLO    VARCHAR(40) COLLATE PXW_CSY
) ON COMMIT PRESERVE ROWS;
CREATE INDEX ZNACKY2_CISLO ON ZNACKY2 (CISLO);
