-- The locks that keep two workstations from correcting one stock document
-- at once: a row a document under correction.
-- The key is the document: a second workstation that tries to take the same
-- document is refused by the key, whatever the document's kind.
CREATE TABLE S021Z (
  DOKLAD      BIGINT NOT NULL,
  CU          SMALLINT,
  UZEL        SMALLINT,
  DATZAPIS    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_S021Z PRIMARY KEY (DOKLAD)
);
