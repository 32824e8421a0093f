-- Applied after the tables of order.txt, in a session of its own (rights
-- given by statements that a block runs take effect only so).
-- The transfer account PRENOS writes what the other sites send: it reads and
-- writes the firm's data tables, numbers rows from their generators and runs
-- the procedures their triggers call. The users, their rights and the change
-- log stay out of its reach.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE JMENO VARCHAR(63);
BEGIN
  FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS
      WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0
      INTO :JMENO DO
    IF (JMENO IN ('H011', 'H012', 'HVER')) THEN
      EXECUTE STATEMENT 'GRANT SELECT ON "' || JMENO || '" TO PRENOS';
    ELSE
      EXECUTE STATEMENT 'GRANT ALL ON "' || REPLACE(JMENO, '"', '""') || '" TO PRENOS';
  FOR SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS
      WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :JMENO DO
    EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE "' || REPLACE(JMENO, '"', '""') || '" TO PRENOS';
  FOR SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES
      WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :JMENO DO
    EXECUTE STATEMENT 'GRANT EXECUTE ON PROCEDURE "' || REPLACE(JMENO, '"', '""') || '" TO PRENOS';
END^
SET TERM ; ^
COMMIT;
