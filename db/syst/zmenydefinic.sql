-- A committed change of a book definition leaves a row here: one per writing
-- transaction, written by the triggers of every definition table below, in the
-- writer's own transaction. A program keeps the definitions it read together
-- with the number of rows it counted before reading them, and reads them again
-- once the number differs. Rows are written in the transaction of the change
-- (not a generator, which moves before the writer commits), so a reader never
-- counts a change it cannot see yet, and two writers committing in any order
-- each add their own row (no shared row to update: editors running nowait
-- never wait for or fail on one another here). A row is written only when the
-- transaction has none yet; its record version tells a row of this
-- transaction from an older one whose transaction number came back after a
-- restore.

CREATE TABLE ZMENYDEFINIC (
  TR  BIGINT NOT NULL   -- the writing transaction
);
CREATE INDEX ZMENYDEFINIC_TR ON ZMENYDEFINIC (TR);

SET TERM ^ ;

-- The row of the current transaction, written once: every definition
-- table's trigger calls it.
CREATE PROCEDURE ZMENA_DEFINIC AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM ZMENYDEFINIC
                   WHERE (TR = CURRENT_TRANSACTION) AND (RDB$RECORD_VERSION = CURRENT_TRANSACTION))) THEN
    INSERT INTO ZMENYDEFINIC (TR) VALUES (CURRENT_TRANSACTION);
END^

CREATE TRIGGER HCQ1_ZMENA FOR HCQ1 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 90 AS
BEGIN
  EXECUTE PROCEDURE ZMENA_DEFINIC;
END^

CREATE TRIGGER HCQ2_ZMENA FOR HCQ2 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 90 AS
BEGIN
  EXECUTE PROCEDURE ZMENA_DEFINIC;
END^

CREATE TRIGGER HCD1_ZMENA FOR HCD1 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 90 AS
BEGIN
  EXECUTE PROCEDURE ZMENA_DEFINIC;
END^

CREATE TRIGGER HCD2_ZMENA FOR HCD2 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 90 AS
BEGIN
  EXECUTE PROCEDURE ZMENA_DEFINIC;
END^

CREATE TRIGGER HCF3_ZMENA FOR HCF3 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 90 AS
BEGIN
  EXECUTE PROCEDURE ZMENA_DEFINIC;
END^

CREATE TRIGGER HCF4_ZMENA FOR HCF4 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 90 AS
BEGIN
  EXECUTE PROCEDURE ZMENA_DEFINIC;
END^

CREATE TRIGGER HCF5_ZMENA FOR HCF5 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 90 AS
BEGIN
  EXECUTE PROCEDURE ZMENA_DEFINIC;
END^

CREATE TRIGGER HCF6_ZMENA FOR HCF6 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 90 AS
BEGIN
  EXECUTE PROCEDURE ZMENA_DEFINIC;
END^

SET TERM ; ^
