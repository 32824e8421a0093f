-- The openings of the next year, one row per step done, each written in the
-- transaction of its step's work: the start (1) in the old year's database,
-- and so in the copy the new year is made from; the reset (2) in the new
-- year's; the removal of the new year's documents from the old year (3) in
-- the old year's; the end (4) in the new year's; an opening taken back (9) in
-- the old year's. The firm's year in the system database says whether the new
-- year took over: a start finds here what a killed opening left, and
-- finishes it (the firm in the new year) or takes it back (the firm still in
-- the old one).
CREATE TABLE U092 (
  OTEVRENI   VARCHAR(40) NOT NULL,            -- the opening
  KROK       SMALLINT NOT NULL,
  ROK        INTEGER NOT NULL,                -- the year opened
  ARCHIV     VARCHAR(1000) COLLATE PXW_CSY,   -- the old year's database
  NOVA       VARCHAR(1000) COLLATE PXW_CSY,   -- the new year's database
  DATUM3112  DATE,                            -- the old stock year's last day
  STANICE    VARCHAR(255) COLLATE PXW_CSY,    -- the computer that wrote the row
  DATZAPIS   TIMESTAMP,
  CONSTRAINT PK_U092 PRIMARY KEY (OTEVRENI, KROK)
);
CREATE INDEX U092_ROK ON U092 (ROK);
