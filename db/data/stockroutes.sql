-- The delivery routes of stock documents: one row a route with its driver,
-- vehicle and date; the documents name their route in S021.ROZVOZ.
--
-- A route is numbered from the book's "RB" series; KNIHA is that book. TRASA
-- is the route code of HC11, CISD the carrier of SC10 with its driver's name
-- and plate as they were when the route was written; CU the user who wrote
-- it. Routes are only ever inserted. The upgrade of an older firm database
-- (updatedb/d543.isq) makes the same objects in the same words; change both
-- together.
CREATE TABLE S052 (
  ROZVOZ    INTEGER NOT NULL,
  KNIHA     SMALLINT DEFAULT 1,
  DATUM     DATE,
  TRASA     BIGINT DEFAULT 0,
  CISD      INTEGER DEFAULT 0,
  JMENO     VARCHAR(30) COLLATE PXW_CSY,
  SPZ       VARCHAR(10) COLLATE PXW_CSY,
  POZNAMKA  VARCHAR(80) COLLATE PXW_CSY,
  CU        SMALLINT,
  CONSTRAINT PK_S052 PRIMARY KEY (ROZVOZ)
);
CREATE INDEX S052_DATUM ON S052 (DATUM);
