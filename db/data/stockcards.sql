-- Stock cards of a firm data database, their price history and queues, and
-- the triggers that keep every card equal to the sums of its document lines.
--
-- A card (S011) is the running account of one item in one warehouse: the
-- opening state of the stock year, the valued and the pending turnovers of the
-- year and the balances derived from them. The document lines (S022) are the
-- movements; the triggers below move each line's quantity and values onto its
-- card as the line is written, changed or deleted, so that at every moment
--   PRIJEM/KPRIJEM/PNPRIJEM = MNOZ/KC/PORIZNAK of valued receipts (DRUHDP 1, BZ 'A'),
--   NPRIJEM                 = MNOZ of pending receipts (DRUHDP 1, BZ 'N'),
--   VYDEJ/KVYDEJ/PNVYDEJ    = the same of valued issues (DRUHDP 2 and 3, BZ 'A'),
--   NVYDEJ                  = MNOZ of pending issues (DRUHDP 2 and 3, BZ 'N'),
-- over the live lines (BS 'N') of stock kinds (DRUH below '4') dated from the
-- first day of the stock year (S001.DATUM0101; when empty, 1 January of the
-- stock year S001.ROK, else of the year the database file is named after) on.
-- Lines of other classes (0 opening, 4 tax document, 5 stock-taking, 7 and 8
-- not counting yet) count on no card.
--
-- Every trigger here does nothing in a transaction whose context holds
-- KORVAN_BEZ_KARET = '1' (bulk maintenance that rebuilds the cards itself); no
-- purchase price reaches an item or a card while KORVAN_BEZ_PRENOSU_CENY = '1'.
-- The change note of the transaction (KORVAN_ZNAK, KORVAN_DOKLAD,
-- KORVAN_POZNAMKA, KORVAN_CU) goes into each price-history row.

CREATE EXCEPTION S011_KARTA 'Skladovou kartu nelze změnit';
CREATE EXCEPTION S022_RADEK 'Řádek skladového dokladu nelze zapsat';

-- The balances are computed columns: always equal to their turnovers, readable
-- by every query and impossible to write.
CREATE TABLE S011 (
  SKLAD       SMALLINT NOT NULL,
  CISLO       VARCHAR(15) NOT NULL COLLATE PXW_CSY,
  NAZEV       VARCHAR(15) COLLATE PXW_CSY,
  POPIS       VARCHAR(40) COLLATE PXW_CSY,
  MJ          VARCHAR(3) COLLATE PXW_CSY,
  MNOZ        NUMERIC(18,4) DEFAULT 0 NOT NULL,
  KMNOZ       NUMERIC(18,4) DEFAULT 0 NOT NULL,
  PNMNOZ      NUMERIC(18,4) DEFAULT 0 NOT NULL,
  PRIJEM      NUMERIC(18,4) DEFAULT 0 NOT NULL,
  KPRIJEM     NUMERIC(18,4) DEFAULT 0 NOT NULL,
  PNPRIJEM    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  VYDEJ       NUMERIC(18,4) DEFAULT 0 NOT NULL,
  KVYDEJ      NUMERIC(18,4) DEFAULT 0 NOT NULL,
  PNVYDEJ     NUMERIC(18,4) DEFAULT 0 NOT NULL,
  NPRIJEM     NUMERIC(18,4) DEFAULT 0 NOT NULL,
  NVYDEJ      NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ZUST        COMPUTED BY (MNOZ + PRIJEM - VYDEJ),
  KZUST       COMPUTED BY (KMNOZ + KPRIJEM - KVYDEJ),
  PNZUST      COMPUTED BY (PNMNOZ + PNPRIJEM - PNVYDEJ),
  ZUSTSKUT    COMPUTED BY (MNOZ + PRIJEM - VYDEJ + NPRIJEM - NVYDEJ),
  MNOZREZ     NUMERIC(18,4) DEFAULT 0,
  MIN_1       NUMERIC(18,4) DEFAULT 0,
  MAX_1       NUMERIC(18,4) DEFAULT 0,
  CENA        NUMERIC(18,4) DEFAULT 0,
  POSLPRUMC   NUMERIC(18,4) DEFAULT 0,
  PCENA       NUMERIC(18,4) DEFAULT 0,
  PCENAD      NUMERIC(18,4) DEFAULT 0,
  DATPOH      DATE,
  POLOHA      VARCHAR(20) COLLATE PXW_CSY,
  ZKR         VARCHAR(10) COLLATE PXW_CSY,
  SKRYTA      CHAR(1) DEFAULT 'N' COLLATE PXW_CSY,   -- 'A': hidden from the card lists; the limits stay
  CONSTRAINT PK_S011 PRIMARY KEY (SKLAD, CISLO)
);
CREATE INDEX S011_CISLO ON S011 (CISLO);

-- One row per change of a card's prices or opening state, with the change
-- note of the transaction that made it.
CREATE TABLE S031 (
  ID          BIGINT NOT NULL,
  DATZMENY    TIMESTAMP,
  SKLAD       SMALLINT,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,
  NAZEV       VARCHAR(15) COLLATE PXW_CSY,
  POPIS       VARCHAR(40) COLLATE PXW_CSY,
  MJ          VARCHAR(3) COLLATE PXW_CSY,
  PUVMNOZ     NUMERIC(18,4),
  PUVKC       NUMERIC(18,4),
  PUVCENA     NUMERIC(18,4),
  PUVPCENA    NUMERIC(18,4),
  PUVPCENAD   NUMERIC(18,4),
  NOVMNOZ     NUMERIC(18,4),
  NOVKC       NUMERIC(18,4),
  NOVCENA     NUMERIC(18,4),
  NOVPCENA    NUMERIC(18,4),
  NOVPCENAD   NUMERIC(18,4),
  ZNAK        VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD      BIGINT,
  POZNAMKA    VARCHAR(80) COLLATE PXW_CSY,
  CU          INTEGER,
  CONSTRAINT PK_S031 PRIMARY KEY (ID)
);
CREATE INDEX S031_DATZMENY ON S031 (DATZMENY);
CREATE INDEX S031_CISLO ON S031 (CISLO);
CREATE GENERATOR S031_ID;

-- Issues written without a price (below zero): each waits here until the
-- valuation of pending issues stamps DATZPRAC.
CREATE TABLE S005 (
  ID          BIGINT NOT NULL,
  SKLAD       SMALLINT,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,
  DOKLAD      BIGINT,
  RADEK       INTEGER,
  DATUM       DATE,
  MNOZ        NUMERIC(18,4),
  DATZAPISU   TIMESTAMP,
  DATZPRAC    TIMESTAMP,
  CONSTRAINT PK_S005 PRIMARY KEY (ID)
);
CREATE INDEX S005_DATZPRAC ON S005 (DATZPRAC);
CREATE GENERATOR S005_ID;

-- Cards whose balance changed since the last carry-over into the next year's
-- opening state (ZPRAC 0 pending, 1 carried).
CREATE TABLE S081 (
  ID          BIGINT NOT NULL,
  SKLAD       SMALLINT,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,
  ZPRAC       SMALLINT DEFAULT 0,
  DATZPRAC    TIMESTAMP,
  CONSTRAINT PK_S081 PRIMARY KEY (ID)
);
CREATE INDEX S081_KARTA ON S081 (SKLAD, CISLO, ZPRAC);
CREATE GENERATOR S081_ID;

-- The lines of one card, for the movements list and the last-movement date.
CREATE INDEX S022_KARTA ON S022 (SKLAD, CISLO, DATUM);

-- The card list: the card with its item's texts. PCENAVO and PCENAMO (the
-- wholesale and retail prices of the tyre trade) are the card's selling price
-- with VAT here; the window computes the dealer prices itself where it shows them.
-- SKRYTA 'A' marks a card hidden from the lists; KATSLEV (the item's discount
-- category) gives the dealers' discounts of those prices.
CREATE VIEW S11B (
  SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, PNMNOZ, PRIJEM, KPRIJEM, PNPRIJEM, VYDEJ, KVYDEJ, PNVYDEJ,
  NPRIJEM, NVYDEJ, ZUST, KZUST, PNZUST, ZUSTSKUT, MNOZREZ, MIN_1, MAX_1, CENA, POSLPRUMC, PCENA, PCENAD,
  DATPOH, POLOHA, ZKR, KOEFMJ, POZNAMKA1, STAT1, PCENAVO, PCENAMO, SKRYTA, KATSLEV
) AS
SELECT K.SKLAD, K.CISLO, COALESCE(P.NAZEV, K.NAZEV), COALESCE(P.POPIS, K.POPIS), COALESCE(P.MJ, K.MJ),
       K.MNOZ, K.KMNOZ, K.PNMNOZ, K.PRIJEM, K.KPRIJEM, K.PNPRIJEM, K.VYDEJ, K.KVYDEJ, K.PNVYDEJ,
       K.NPRIJEM, K.NVYDEJ, K.ZUST, K.KZUST, K.PNZUST, K.ZUSTSKUT, K.MNOZREZ, K.MIN_1, K.MAX_1,
       K.CENA, K.POSLPRUMC, K.PCENA, K.PCENAD, K.DATPOH, K.POLOHA, K.ZKR,
       P.KOEFMJ, P.POZNAMKA1, P.STAT1, K.PCENAD, K.PCENAD, K.SKRYTA, P.KATSLEV
  FROM S011 K LEFT JOIN S010 P ON P.CISLO = K.CISLO;

-- The movements of a card: its document lines with the partner, invoice,
-- variable symbol and book of their document.
CREATE VIEW S22A (
  DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, BU, SKLAD, CISLO, NAZEV, POPIS, MJ, DRUH, SK,
  MNOZ, CENA, KC, PORIZNAK, PCENA, PCENAD, PCENAP, PCENAPD, SAZBADPH, PROC, POZNAMKA2, CISLOOBJ,
  NAZEVDO, FAKTURA, VARSYM, KNIHA
) AS
SELECT L.DOKLAD, L.RADEK, L.DATUM, L.DP, L.TYPDP, L.DRUHDP, L.BZ, L.BS, L.BU, L.SKLAD, L.CISLO, L.NAZEV,
       L.POPIS, L.MJ, L.DRUH, L.SK, L.MNOZ, L.CENA, L.KC, L.PORIZNAK, L.PCENA, L.PCENAD, L.PCENAP,
       L.PCENAPD, L.SAZBADPH, L.PROC, L.POZNAMKA2, L.CISLOOBJ, H.NAZEVDO, H.FAKTURA, H.VARSYM, H.KNIHA
  FROM S022 L LEFT JOIN S021 H ON H.DOKLAD = L.DOKLAD;

SET TERM ^ ;

-- What one line adds to its card: the eight turnovers it moves (all 0 when the
-- line counts nowhere) and PLATI 1 when it counts.
CREATE PROCEDURE S022_PODIL (
  DRUHDP SMALLINT, BZ CHAR(1), BS CHAR(1), DRUH VARCHAR(1), DATUM DATE,
  MNOZ NUMERIC(18,4), KC NUMERIC(18,4), PORIZNAK NUMERIC(18,4))
RETURNS (
  PRIJEM NUMERIC(18,4), KPRIJEM NUMERIC(18,4), PNPRIJEM NUMERIC(18,4), NPRIJEM NUMERIC(18,4),
  VYDEJ NUMERIC(18,4), KVYDEJ NUMERIC(18,4), PNVYDEJ NUMERIC(18,4), NVYDEJ NUMERIC(18,4), PLATI SMALLINT)
AS
DECLARE D0101 DATE;
DECLARE ROK SMALLINT;
DECLARE SOUBOR VARCHAR(255);
DECLARE T VARCHAR(255);
BEGIN
  PRIJEM = 0; KPRIJEM = 0; PNPRIJEM = 0; NPRIJEM = 0;
  VYDEJ = 0; KVYDEJ = 0; PNVYDEJ = 0; NVYDEJ = 0; PLATI = 0;
  IF (BS IS DISTINCT FROM 'N' OR DRUH IS NULL OR DRUH >= '4' OR DRUHDP IS NULL OR DRUHDP NOT IN (1, 2, 3)
      OR DATUM IS NULL OR BZ IS NULL OR BZ NOT IN ('A', 'N')) THEN
    EXIT;
  -- The first day of the stock year, read once a transaction (S001_AIUD_KARTY
  -- forgets it when the transaction changes it) and through a statement of its
  -- own, so that the parameter table does not depend on the stock triggers.
  -- An empty DATUM0101 means 1 January of the stock year, as the program reads
  -- it: S001.ROK (the stock module keeps it equal to the firm's year), else the
  -- year in the name of this year's database file ("data2024.fdb").
  T = RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_DATUM0101');
  IF (T IS NULL) THEN
  BEGIN
    EXECUTE STATEMENT 'SELECT FIRST 1 DATUM0101, ROK FROM S001' INTO :D0101, :ROK;
    IF (D0101 IS NULL AND ROK IS NULL) THEN
    BEGIN
      SOUBOR = UPPER(RDB$GET_CONTEXT('SYSTEM', 'DB_NAME'));
      IF (SOUBOR SIMILAR TO '%DATA[0-9]{4}.FDB') THEN
        ROK = CAST(SUBSTRING(SOUBOR FROM CHAR_LENGTH(SOUBOR) - 7 FOR 4) AS SMALLINT);
    END
    IF (D0101 IS NULL AND ROK BETWEEN 1900 AND 9999) THEN
      D0101 = CAST(ROK || '-01-01' AS DATE);
    T = COALESCE(CAST(D0101 AS VARCHAR(10)), '');
    RDB$SET_CONTEXT('USER_TRANSACTION', 'KORVAN_DATUM0101', T);
  END
  ELSE IF (T <> '') THEN
    D0101 = CAST(T AS DATE);
  IF (D0101 IS NOT NULL AND DATUM < D0101) THEN
    EXIT;
  PLATI = 1;
  IF (DRUHDP = 1) THEN
  BEGIN
    IF (BZ = 'A') THEN
    BEGIN
      PRIJEM = MNOZ; KPRIJEM = COALESCE(KC, 0); PNPRIJEM = COALESCE(PORIZNAK, 0);
    END
    ELSE NPRIJEM = MNOZ;
  END
  ELSE
  BEGIN
    IF (BZ = 'A') THEN
    BEGIN
      VYDEJ = MNOZ; KVYDEJ = COALESCE(KC, 0); PNVYDEJ = COALESCE(PORIZNAK, 0);
    END
    ELSE NVYDEJ = MNOZ;
  END
END^

-- Moves turnovers onto a card, creating the card from its item when the
-- warehouse has none yet. DATUM is the date of the movement (null: none);
-- ODCHOD 1 says a line of that date left the card, so the last-movement date
-- is looked up again among the card's lines when it was that line's (a card
-- left without lines keeps the date it had). NAKUP is the purchase price of a
-- valued receipt (null: none): when the receipt is the card's latest movement
-- it becomes the last purchase price of the card and of its item; an older
-- receipt written late leaves both.
--
-- The writers' transactions do not wait for locks. Two writers moving the same
-- card at once would make the second fail at once; instead the update is tried
-- again until the other writer ends (then it adds onto what the other wrote),
-- and only a card held longer than 30 seconds is refused with a message.
-- CISLO has the collation of the cards' key, so that the card is found by its
-- key and not by a scan of its whole warehouse.
CREATE PROCEDURE S011_POHYB (
  SKLAD SMALLINT, CISLO VARCHAR(15) COLLATE PXW_CSY,
  PRIJEM NUMERIC(18,4), KPRIJEM NUMERIC(18,4), PNPRIJEM NUMERIC(18,4), NPRIJEM NUMERIC(18,4),
  VYDEJ NUMERIC(18,4), KVYDEJ NUMERIC(18,4), PNVYDEJ NUMERIC(18,4), NVYDEJ NUMERIC(18,4),
  DATUM DATE, ODCHOD SMALLINT, NAKUP NUMERIC(18,4))
AS
DECLARE HOTOVO SMALLINT = 0;
DECLARE OCENENO SMALLINT;
DECLARE KONEC TIMESTAMP;
DECLARE P_NAZEV VARCHAR(15);
DECLARE P_POPIS VARCHAR(40);
DECLARE P_MJ VARCHAR(3);
DECLARE P_CENA NUMERIC(18,4);
DECLARE P_PCENA NUMERIC(18,4);
DECLARE P_PCENAD NUMERIC(18,4);
DECLARE PUVDAT DATE;
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_PRENOSU_CENY') = '1') THEN
    NAKUP = NULL;
  OCENENO = IIF(PRIJEM <> 0 OR KPRIJEM <> 0 OR PNPRIJEM <> 0 OR VYDEJ <> 0 OR KVYDEJ <> 0 OR PNVYDEJ <> 0, 1, 0);
  KONEC = DATEADD(30 SECOND TO CAST('NOW' AS TIMESTAMP));
  WHILE (HOTOVO = 0) DO
  BEGIN
    UPDATE S011 SET
      PRIJEM = PRIJEM + :PRIJEM, KPRIJEM = KPRIJEM + :KPRIJEM, PNPRIJEM = PNPRIJEM + :PNPRIJEM,
      NPRIJEM = NPRIJEM + :NPRIJEM,
      VYDEJ = VYDEJ + :VYDEJ, KVYDEJ = KVYDEJ + :KVYDEJ, PNVYDEJ = PNVYDEJ + :PNVYDEJ,
      NVYDEJ = NVYDEJ + :NVYDEJ,
      DATPOH = CASE
        WHEN :DATUM IS NULL THEN DATPOH
        WHEN :ODCHOD = 1 THEN
          IIF(DATPOH IS NULL OR DATPOH > :DATUM, DATPOH,
              COALESCE((SELECT MAX(L.DATUM) FROM S022 L
                         WHERE L.SKLAD = :SKLAD AND L.CISLO = :CISLO AND L.BS = 'N' AND L.DRUH < '4'
                           AND L.DRUHDP IN (1, 2, 3) AND L.BZ IN ('A', 'N')), DATPOH))
        WHEN DATPOH IS NULL OR DATPOH < :DATUM THEN :DATUM
        ELSE DATPOH END,
      CENA = IIF(:NAKUP IS NOT NULL AND (DATPOH IS NULL OR DATPOH <= :DATUM), :NAKUP, CENA),
      POSLPRUMC = IIF(:OCENENO = 1 AND MNOZ + PRIJEM + :PRIJEM - VYDEJ - :VYDEJ <> 0,
        (KMNOZ + KPRIJEM + :KPRIJEM - KVYDEJ - :KVYDEJ + PNMNOZ + PNPRIJEM + :PNPRIJEM - PNVYDEJ - :PNVYDEJ)
          / (MNOZ + PRIJEM + :PRIJEM - VYDEJ - :VYDEJ),
        POSLPRUMC)
    WHERE SKLAD = :SKLAD AND CISLO = :CISLO
    RETURNING OLD.DATPOH INTO :PUVDAT;
    IF (ROW_COUNT > 0) THEN
      HOTOVO = 1;
    ELSE
    BEGIN
      -- A card is made from its item as a warehouse first moves it.
      SELECT NAZEV, POPIS, MJ, CENA, PCENA, PCENAD FROM S010 WHERE CISLO = :CISLO
        INTO :P_NAZEV, :P_POPIS, :P_MJ, :P_CENA, :P_PCENA, :P_PCENAD;
      IF (ROW_COUNT = 0) THEN
        EXCEPTION S011_KARTA 'Skladová karta ' || SKLAD || '/' || CISLO
          || ' neexistuje a položka ' || CISLO || ' není v katalogu položek';
      INSERT INTO S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, POSLPRUMC, PCENA, PCENAD)
        VALUES (:SKLAD, :CISLO, :P_NAZEV, :P_POPIS, :P_MJ, COALESCE(:P_CENA, 0), COALESCE(:P_CENA, 0),
                COALESCE(:P_PCENA, 0), COALESCE(:P_PCENAD, 0));
    END
    WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK, GDSCODE UNIQUE_KEY_VIOLATION DO
    BEGIN
      IF (CAST('NOW' AS TIMESTAMP) > KONEC) THEN
        EXCEPTION S011_KARTA 'Skladovou kartu ' || SKLAD || '/' || CISLO
          || ' déle než 30 sekund mění jiný zápis; zkuste to znovu';
    END
  END
  IF (NAKUP IS NULL OR (PUVDAT IS NOT NULL AND PUVDAT > DATUM)) THEN
    EXIT;
  HOTOVO = 0;
  WHILE (HOTOVO = 0) DO
  BEGIN
    UPDATE S010 SET CENA = :NAKUP WHERE CISLO = :CISLO AND CENA IS DISTINCT FROM :NAKUP;
    HOTOVO = 1;
    WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
    BEGIN
      IF (CAST('NOW' AS TIMESTAMP) > KONEC) THEN
        EXCEPTION S011_KARTA 'Položku ' || CISLO || ' déle než 30 sekund mění jiný zápis; zkuste to znovu';
    END
  END
END^

CREATE TRIGGER S001_AIUD_KARTY FOR S001 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0 AS
BEGIN
  RDB$SET_CONTEXT('USER_TRANSACTION', 'KORVAN_DATUM0101', NULL);
END^

-- Checks a line before it is written: a line that counts on a card needs its
-- quantity, price and date; a missing value and acquisition costs become 0.
CREATE TRIGGER S022_BIUD15 FOR S022 ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 15 AS
BEGIN
  IF (DELETING OR RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF (NEW.BS = 'N' AND NEW.DRUH < '4' AND NEW.DRUHDP IN (1, 2, 3)) THEN
  BEGIN
    IF (NEW.MNOZ IS NULL OR NEW.CENA IS NULL OR NEW.DATUM IS NULL) THEN
      EXCEPTION S022_RADEK 'Řádek ' || NEW.RADEK || ' dokladu ' || NEW.DOKLAD || ' (položka ' || COALESCE(NEW.CISLO, '')
        || ') nemá ' || IIF(NEW.MNOZ IS NULL, 'množství', IIF(NEW.CENA IS NULL, 'cenu', 'datum'))
        || '; skladová karta by nesouhlasila s doklady';
    IF (NEW.KC IS NULL) THEN
      NEW.KC = NEW.MNOZ * NEW.CENA;
    IF (NEW.PORIZNAK IS NULL) THEN
      NEW.PORIZNAK = 0;
  END
END^

CREATE TRIGGER S022_INS FOR S022 ACTIVE AFTER INSERT POSITION 0 AS
DECLARE P1 NUMERIC(18,4); DECLARE P2 NUMERIC(18,4); DECLARE P3 NUMERIC(18,4); DECLARE P4 NUMERIC(18,4);
DECLARE V1 NUMERIC(18,4); DECLARE V2 NUMERIC(18,4); DECLARE V3 NUMERIC(18,4); DECLARE V4 NUMERIC(18,4);
DECLARE PLATI SMALLINT;
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  EXECUTE PROCEDURE S022_PODIL (NEW.DRUHDP, NEW.BZ, NEW.BS, NEW.DRUH, NEW.DATUM, NEW.MNOZ, NEW.KC, NEW.PORIZNAK)
    RETURNING_VALUES :P1, :P2, :P3, :P4, :V1, :V2, :V3, :V4, :PLATI;
  IF (PLATI = 1) THEN
    EXECUTE PROCEDURE S011_POHYB (NEW.SKLAD, NEW.CISLO, :P1, :P2, :P3, :P4, :V1, :V2, :V3, :V4, NEW.DATUM, 0,
      IIF(NEW.DRUHDP = 1 AND NEW.BZ = 'A' AND NEW.TYPDP IS DISTINCT FROM 'IN' AND NEW.CENA > 0, NEW.CENA, NULL));
END^

-- A changed line takes its old share off its old card and puts its new share
-- on its new card; on one card, in one step.
CREATE TRIGGER S022_UPD FOR S022 ACTIVE AFTER UPDATE POSITION 0 AS
DECLARE P1 NUMERIC(18,4); DECLARE P2 NUMERIC(18,4); DECLARE P3 NUMERIC(18,4); DECLARE P4 NUMERIC(18,4);
DECLARE V1 NUMERIC(18,4); DECLARE V2 NUMERIC(18,4); DECLARE V3 NUMERIC(18,4); DECLARE V4 NUMERIC(18,4);
DECLARE Q1 NUMERIC(18,4); DECLARE Q2 NUMERIC(18,4); DECLARE Q3 NUMERIC(18,4); DECLARE Q4 NUMERIC(18,4);
DECLARE W1 NUMERIC(18,4); DECLARE W2 NUMERIC(18,4); DECLARE W3 NUMERIC(18,4); DECLARE W4 NUMERIC(18,4);
DECLARE STARY SMALLINT;
DECLARE NOVY SMALLINT;
DECLARE NAKUP NUMERIC(18,4);
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  EXECUTE PROCEDURE S022_PODIL (OLD.DRUHDP, OLD.BZ, OLD.BS, OLD.DRUH, OLD.DATUM, OLD.MNOZ, OLD.KC, OLD.PORIZNAK)
    RETURNING_VALUES :P1, :P2, :P3, :P4, :V1, :V2, :V3, :V4, :STARY;
  EXECUTE PROCEDURE S022_PODIL (NEW.DRUHDP, NEW.BZ, NEW.BS, NEW.DRUH, NEW.DATUM, NEW.MNOZ, NEW.KC, NEW.PORIZNAK)
    RETURNING_VALUES :Q1, :Q2, :Q3, :Q4, :W1, :W2, :W3, :W4, :NOVY;
  IF (STARY = 0 AND NOVY = 0) THEN
    EXIT;
  NAKUP = IIF(NOVY = 1 AND NEW.DRUHDP = 1 AND NEW.BZ = 'A' AND NEW.TYPDP IS DISTINCT FROM 'IN' AND NEW.CENA > 0,
              NEW.CENA, NULL);
  IF (STARY = 1 AND NOVY = 1 AND OLD.SKLAD = NEW.SKLAD AND OLD.CISLO = NEW.CISLO) THEN
  BEGIN
    -- Nothing that counts changed (a text, a flag the card does not read): the card stays.
    IF (P1 = Q1 AND P2 = Q2 AND P3 = Q3 AND P4 = Q4 AND V1 = W1 AND V2 = W2 AND V3 = W3 AND V4 = W4
        AND OLD.DATUM = NEW.DATUM AND (NAKUP IS NULL OR OLD.CENA = NEW.CENA)) THEN
      EXIT;
    EXECUTE PROCEDURE S011_POHYB (NEW.SKLAD, NEW.CISLO, :Q1 - :P1, :Q2 - :P2, :Q3 - :P3, :Q4 - :P4,
      :W1 - :V1, :W2 - :V2, :W3 - :V3, :W4 - :V4, NEW.DATUM, 0, :NAKUP);
    EXIT;
  END
  IF (STARY = 1) THEN
    EXECUTE PROCEDURE S011_POHYB (OLD.SKLAD, OLD.CISLO, -:P1, -:P2, -:P3, -:P4, -:V1, -:V2, -:V3, -:V4,
      OLD.DATUM, 1, NULL);
  IF (NOVY = 1) THEN
    EXECUTE PROCEDURE S011_POHYB (NEW.SKLAD, NEW.CISLO, :Q1, :Q2, :Q3, :Q4, :W1, :W2, :W3, :W4, NEW.DATUM, 0, :NAKUP);
END^

CREATE TRIGGER S022_DEL FOR S022 ACTIVE AFTER DELETE POSITION 0 AS
DECLARE P1 NUMERIC(18,4); DECLARE P2 NUMERIC(18,4); DECLARE P3 NUMERIC(18,4); DECLARE P4 NUMERIC(18,4);
DECLARE V1 NUMERIC(18,4); DECLARE V2 NUMERIC(18,4); DECLARE V3 NUMERIC(18,4); DECLARE V4 NUMERIC(18,4);
DECLARE PLATI SMALLINT;
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  EXECUTE PROCEDURE S022_PODIL (OLD.DRUHDP, OLD.BZ, OLD.BS, OLD.DRUH, OLD.DATUM, OLD.MNOZ, OLD.KC, OLD.PORIZNAK)
    RETURNING_VALUES :P1, :P2, :P3, :P4, :V1, :V2, :V3, :V4, :PLATI;
  IF (PLATI = 1) THEN
    EXECUTE PROCEDURE S011_POHYB (OLD.SKLAD, OLD.CISLO, -:P1, -:P2, -:P3, -:P4, -:V1, -:V2, -:V3, -:V4,
      OLD.DATUM, 1, NULL);
END^

-- Queues an issue written without a price for the valuation of pending
-- issues: a new one, or a line that became one.
CREATE TRIGGER S022_AIUD15 FOR S022 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 15 AS
DECLARE P1 NUMERIC(18,4); DECLARE P2 NUMERIC(18,4); DECLARE P3 NUMERIC(18,4); DECLARE P4 NUMERIC(18,4);
DECLARE V1 NUMERIC(18,4); DECLARE V2 NUMERIC(18,4); DECLARE V3 NUMERIC(18,4); DECLARE V4 NUMERIC(18,4);
DECLARE PLATI SMALLINT;
BEGIN
  IF (DELETING OR NEW.BZ IS DISTINCT FROM 'N' OR NEW.DRUHDP IS NULL OR NEW.DRUHDP NOT IN (2, 3)
      OR RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF (UPDATING) THEN
    IF (OLD.BZ = 'N' AND OLD.DRUHDP IN (2, 3) AND OLD.SKLAD = NEW.SKLAD AND OLD.CISLO = NEW.CISLO) THEN
      EXIT;
  EXECUTE PROCEDURE S022_PODIL (NEW.DRUHDP, NEW.BZ, NEW.BS, NEW.DRUH, NEW.DATUM, NEW.MNOZ, NEW.KC, NEW.PORIZNAK)
    RETURNING_VALUES :P1, :P2, :P3, :P4, :V1, :V2, :V3, :V4, :PLATI;
  IF (PLATI = 1) THEN
    INSERT INTO S005 (ID, SKLAD, CISLO, DOKLAD, RADEK, DATUM, MNOZ, DATZAPISU)
      VALUES (GEN_ID(S005_ID, 1), NEW.SKLAD, NEW.CISLO, NEW.DOKLAD, NEW.RADEK, NEW.DATUM, NEW.MNOZ,
              DATEADD(COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'KORVAN_POSUN_MS') AS BIGINT), 0) MILLISECOND TO CURRENT_TIMESTAMP));
END^

-- A line that moved to an earlier date on its card: the card's last-movement
-- date is looked up again (the move itself only ever raises it).
CREATE TRIGGER S022_AU30 FOR S022 ACTIVE AFTER UPDATE POSITION 30 AS
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF (NOT (NEW.DATUM < OLD.DATUM) OR OLD.SKLAD IS DISTINCT FROM NEW.SKLAD OR OLD.CISLO IS DISTINCT FROM NEW.CISLO) THEN
    EXIT;
  UPDATE S011 K SET DATPOH = (SELECT MAX(L.DATUM) FROM S022 L
                               WHERE L.SKLAD = K.SKLAD AND L.CISLO = K.CISLO AND L.BS = 'N' AND L.DRUH < '4'
                                 AND L.DRUHDP IN (1, 2, 3) AND L.BZ IN ('A', 'N'))
   WHERE K.SKLAD = OLD.SKLAD AND K.CISLO = OLD.CISLO AND K.DATPOH = OLD.DATUM;
END^

-- Queues a card whose balance changed for the carry-over into the next year.
-- A deleted card is not queued: it may be deleted only with its opening state
-- and turnovers at 0, and the changes that brought them there were queued.
CREATE TRIGGER S011_AIUD20 FOR S011 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20 AS
BEGIN
  IF (DELETING OR RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF (UPDATING) THEN
    IF (OLD.MNOZ = NEW.MNOZ AND OLD.PRIJEM = NEW.PRIJEM AND OLD.VYDEJ = NEW.VYDEJ
        AND OLD.KMNOZ = NEW.KMNOZ AND OLD.KPRIJEM = NEW.KPRIJEM AND OLD.KVYDEJ = NEW.KVYDEJ
        AND OLD.PNMNOZ = NEW.PNMNOZ AND OLD.PNPRIJEM = NEW.PNPRIJEM AND OLD.PNVYDEJ = NEW.PNVYDEJ) THEN
      EXIT;
  IF (NOT EXISTS (SELECT 1 FROM S081 WHERE SKLAD = NEW.SKLAD AND CISLO = NEW.CISLO AND ZPRAC = 0)) THEN
    INSERT INTO S081 (ID, SKLAD, CISLO, ZPRAC) VALUES (GEN_ID(S081_ID, 1), NEW.SKLAD, NEW.CISLO, 0);
END^

-- The price history: one row for each change of a card's purchase or selling
-- prices or of its opening state, with the balance before and after and the
-- transaction's change note (its texts come in the program's connection
-- character set, UTF8). The turnovers that lines move are not recorded
-- here: the lines themselves are that history (the movements list reads
-- them), and a row for every line would double the cost of each document and
-- bury the price changes the printouts of this table list.
CREATE TRIGGER S011_AU2 FOR S011 ACTIVE AFTER UPDATE POSITION 2 AS
DECLARE DOKLAD VARCHAR(255);
DECLARE CU VARCHAR(255);
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_KARET') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF (OLD.CENA IS NOT DISTINCT FROM NEW.CENA AND OLD.PCENA IS NOT DISTINCT FROM NEW.PCENA
      AND OLD.PCENAD IS NOT DISTINCT FROM NEW.PCENAD AND OLD.MNOZ = NEW.MNOZ AND OLD.KMNOZ = NEW.KMNOZ
      AND OLD.PNMNOZ = NEW.PNMNOZ) THEN
    EXIT;
  DOKLAD = RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_DOKLAD');
  CU = RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_CU');
  INSERT INTO S031 (ID, DATZMENY, SKLAD, CISLO, NAZEV, POPIS, MJ,
                    PUVMNOZ, PUVKC, PUVCENA, PUVPCENA, PUVPCENAD,
                    NOVMNOZ, NOVKC, NOVCENA, NOVPCENA, NOVPCENAD, ZNAK, DOKLAD, POZNAMKA, CU)
    -- stamped on the program's clock (the session keeps its offset from the server's)
    VALUES (GEN_ID(S031_ID, 1), DATEADD(COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'KORVAN_POSUN_MS') AS BIGINT), 0) MILLISECOND TO CURRENT_TIMESTAMP), NEW.SKLAD, NEW.CISLO, NEW.NAZEV, NEW.POPIS, NEW.MJ,
            OLD.ZUST, OLD.KZUST, OLD.CENA, OLD.PCENA, OLD.PCENAD,
            NEW.ZUST, NEW.KZUST, NEW.CENA, NEW.PCENA, NEW.PCENAD,
            LEFT(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_ZNAK') AS VARCHAR(255) CHARACTER SET UTF8), 2),
            IIF(COALESCE(:DOKLAD, '') = '', NULL, CAST(:DOKLAD AS BIGINT)),
            LEFT(CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_POZNAMKA') AS VARCHAR(255) CHARACTER SET UTF8), 80),
            IIF(COALESCE(:CU, '') = '', NULL, CAST(:CU AS INTEGER)));
END^

SET TERM ; ^

-- Work rows of the stock printouts, kept per connection and only until the
-- printout's transaction ends: the stock-status listing sums the value of
-- the cards per supplier (its number, the name as printed) here; the sales
-- overview its lines (movement kind, item, name, quantity, value and extra
-- costs) for the completion with the current stock.
CREATE GLOBAL TEMPORARY TABLE S395 (
  CISDOD   INTEGER DEFAULT 0,
  NAZEVDO  VARCHAR(50) COLLATE PXW_CSY,
  KC       NUMERIC(18,2) DEFAULT 0,
  PKC      NUMERIC(18,2) DEFAULT 0,
  PKCD     NUMERIC(18,2) DEFAULT 0,
  TYPDP    VARCHAR(2) COLLATE PXW_CSY,
  CISLO    VARCHAR(15) COLLATE PXW_CSY,
  NAZEV    VARCHAR(15) COLLATE PXW_CSY,
  MNOZ     NUMERIC(18,4) DEFAULT 0,
  PORIZNAK NUMERIC(18,2) DEFAULT 0,
  POPIS    VARCHAR(40) COLLATE PXW_CSY,
  MJ       VARCHAR(3) COLLATE PXW_CSY,
  STAT1    VARCHAR(5) COLLATE PXW_CSY,
  STAT2    VARCHAR(5) COLLATE PXW_CSY,
  STAT3    VARCHAR(5) COLLATE PXW_CSY,
  KCCELC   NUMERIC(18,2) DEFAULT 0,
  PCENA    NUMERIC(18,4) DEFAULT 0,
  PCENAD   NUMERIC(18,4) DEFAULT 0,
  PCENAP   NUMERIC(18,4) DEFAULT 0,
  PCENAPD  NUMERIC(18,4) DEFAULT 0,
  DEALER   VARCHAR(1) COLLATE PXW_CSY,
  ANAL     VARCHAR(4) COLLATE PXW_CSY,
  OBJEDNAVKA VARCHAR(30) COLLATE PXW_CSY
) ON COMMIT DELETE ROWS;
