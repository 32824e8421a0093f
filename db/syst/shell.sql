-- Tables of the program frame in the system database: schema version, firms,
-- users and their rights, per-user values, mail and printer settings, the report
-- catalogue and the book definitions.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY (the database default,
-- repeated on each text column so that sorting never depends on how the
-- database was created). Flags hold 'A'/'N'; document numbers are BIGINT.
--
-- The tables this database shares with the firm databases (HVER, the users,
-- rights, nodes …) are in db/common/shell.sql.

-- Mail and FTP settings of a workstation; CU 0 holds the defaults of all workstations.
CREATE TABLE H002 (
  CU         INTEGER NOT NULL,
  SMTP_HOST  VARCHAR(50) COLLATE PXW_CSY,
  SMTP_USER  VARCHAR(50) COLLATE PXW_CSY,
  SMTP_PASW  VARCHAR(200) COLLATE PXW_CSY,  -- sealed under the installation key (20 characters in clear)
  SMTP_MAIL  VARCHAR(50) COLLATE PXW_CSY,
  SMTP_NAME  VARCHAR(50) COLLATE PXW_CSY,
  FTP1_HOST  VARCHAR(80) COLLATE PXW_CSY,
  FTP1_USER  VARCHAR(30) COLLATE PXW_CSY,
  FTP1_PASW  VARCHAR(200) COLLATE PXW_CSY,  -- sealed (30 characters in clear)
  FTP1_DIRE  VARCHAR(80) COLLATE PXW_CSY,
  CONSTRAINT PK_H002 PRIMARY KEY (CU)
);

-- Firms of the installation: identity, tax data, current year, VAT rates,
-- print logo and stamp. The firm number selects the firm's data folder.
CREATE TABLE H003 (
  CISLOFIRMY   INTEGER NOT NULL,
  NAZEV        VARCHAR(40) COLLATE PXW_CSY,
  JMENO        VARCHAR(40) COLLATE PXW_CSY,
  ULICE        VARCHAR(30) COLLATE PXW_CSY,
  MISTO        VARCHAR(30) COLLATE PXW_CSY,
  PSC          VARCHAR(6) COLLATE PXW_CSY,   -- "110 00" as it is written
  PROVOZ       VARCHAR(30) COLLATE PXW_CSY,
  ICO          VARCHAR(8) COLLATE PXW_CSY,
  DIC          VARCHAR(15) COLLATE PXW_CSY,
  DICSK        VARCHAR(15) COLLATE PXW_CSY,
  PLATCEDPH    CHAR(1),             -- N not a payer, M monthly, Q quarterly
  PERIODAKH    CHAR(1),             -- period of the VAT control statement
  JU           CHAR(1),             -- 'A' single-entry tax records
  OSVOB        CHAR(1),             -- 'A' exempt supplies
  ZAOKDPH      CHAR(1),             -- VAT rounding: 0 up, 1 natural, 2 none
  VYPKORZAOK   CHAR(1),
  TYPORG       CHAR(1),             -- kind of organisation
  TELEFON1     VARCHAR(20) COLLATE PXW_CSY,
  TELEFON2     VARCHAR(20) COLLATE PXW_CSY,
  TELEFAX      VARCHAR(20) COLLATE PXW_CSY,
  ZAPISOR1     VARCHAR(200) COLLATE PXW_CSY,
  ADRESAWWW    VARCHAR(40) COLLATE PXW_CSY,
  ADRESAEMAIL  VARCHAR(50) COLLATE PXW_CSY,
  IDDS         VARCHAR(20) COLLATE PXW_CSY,
  PODPISJMENO  VARCHAR(40) COLLATE PXW_CSY,
  PODPISEMAIL  VARCHAR(50) COLLATE PXW_CSY,
  PODPISTEL    VARCHAR(20) COLLATE PXW_CSY,
  ZASTOUPENI   VARCHAR(80) COLLATE PXW_CSY,
  MENA         VARCHAR(3) COLLATE PXW_CSY,
  KSYM         VARCHAR(4) COLLATE PXW_CSY,
  DPH1         NUMERIC(5,2),        -- reduced VAT rate in per cent
  DPH2         NUMERIC(5,2),        -- basic VAT rate
  DPH3         NUMERIC(5,2),        -- second reduced VAT rate
  ROK          VARCHAR(4) COLLATE PXW_CSY,   -- the firm's current year
  LOGOTISK     BLOB SUB_TYPE 0,     -- logo bitmap printed on reports
  RAZITKO      BLOB SUB_TYPE 0,     -- stamp bitmap printed on documents
  DATADBNAME   VARCHAR(80) COLLATE PXW_CSY,  -- explicit data database path, usually null
  BARVAPANELU  INTEGER DEFAULT 0,   -- main window panel colour, 0 = default
  CONSTRAINT PK_H003 PRIMARY KEY (CISLOFIRMY)
);

-- Firms a user may not open (rows with PRAVO 'N').
CREATE TABLE H013 (
  CU      INTEGER NOT NULL,
  CISFIR  INTEGER NOT NULL,
  PRAVO   CHAR(1)
);
CREATE INDEX H013_CU ON H013 (CU, CISFIR);

-- Per-user, per-workstation and installation-wide values under a short key.
CREATE TABLE H006 (
  CU    INTEGER NOT NULL,                    -- 0 installation, user or workstation number
  KOD   VARCHAR(30) NOT NULL COLLATE PXW_CSY,
  TEXT  VARCHAR(4000) COLLATE PXW_CSY,
  CONSTRAINT PK_H006 PRIMARY KEY (CU, KOD)
);

-- Users offered at login on a workstation (comma-separated user numbers).
CREATE TABLE H008 (
  CISLOPC  INTEGER NOT NULL,
  SEZNAM   VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_H008 PRIMARY KEY (CISLOPC)
);

-- Book types of the number series; DRUH 1 types get a series in every new firm
-- database, 2 are offered for manual set-up, 3 only with automatic network transfer.
CREATE TABLE HC15 (
  TYPKNIHY    VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  NAZEVKNIHY  VARCHAR(20) COLLATE PXW_CSY,
  DRUH        CHAR(1),
  PORADI      INTEGER,
  CONSTRAINT PK_HC15 PRIMARY KEY (TYPKNIHY)
);

-- Report catalogue: one template per report name and variant.
-- Numbers of new users (H011.CU): a deleted user's number is never given again.
CREATE GENERATOR H011_CU;
CREATE GENERATOR HS07_ID;
CREATE TABLE HS07 (
  ID            INTEGER NOT NULL,
  NAZEVSESTAVY  VARCHAR(40) COLLATE PXW_CSY,
  VARIANTA      VARCHAR(20) COLLATE PXW_CSY,   -- empty or null for the base report
  POPISSESTAVY  VARCHAR(100) COLLATE PXW_CSY,
  TISKARNA      SMALLINT,
  POCET         SMALLINT,                      -- number of copies
  MAIL          VARCHAR(250) COLLATE PXW_CSY,
  PREDLOHA      BLOB SUB_TYPE TEXT,            -- template text
  DATUMZMENY    TIMESTAMP,
  CONSTRAINT PK_HS07 PRIMARY KEY (ID),
  -- One row per report and variant, also when two programs store a new report
  -- at once; the base report's variant is kept as '' (see HS07_VARIANTA), so
  -- that it takes part in the key.
  CONSTRAINT UQ_HS07_NAZEV UNIQUE (NAZEVSESTAVY, VARIANTA)
);

-- Printer chosen per workstation and report (report name upper-cased).
CREATE TABLE HS12 (
  CISLOPC        INTEGER NOT NULL,
  NAZEVSESTAVY   VARCHAR(40) NOT NULL COLLATE PXW_CSY,
  NAZEVTISKARNY  VARCHAR(250) COLLATE PXW_CSY,
  CONSTRAINT PK_HS12 PRIMARY KEY (CISLOPC, NAZEVSESTAVY)
);

-- Files mailed with a report variant, in the order POR.
CREATE GENERATOR HS17_ID;
CREATE TABLE HS17 (
  ID            INTEGER NOT NULL,
  NAZEVSESTAVY  VARCHAR(40) COLLATE PXW_CSY,
  VARIANTA      VARCHAR(20) COLLATE PXW_CSY,
  POR           INTEGER,
  NAZEV         VARCHAR(100) COLLATE PXW_CSY,
  PRILOHA       VARCHAR(250) COLLATE PXW_CSY,  -- file name
  CONSTRAINT PK_HS17 PRIMARY KEY (ID)
);
CREATE INDEX HS17_SESTAVA ON HS17 (NAZEVSESTAVY, VARIANTA);

-- Book list queries: one row per book (and per alternative query KODNAZ).
CREATE TABLE HCQ1 (
  TABULKA   VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  KODNAZ    VARCHAR(10) COLLATE PXW_CSY,
  DOTAZ     BLOB SUB_TYPE TEXT,               -- SELECT without WHERE and ORDER BY
  PODMINKA  VARCHAR(1000) COLLATE PXW_CSY,    -- fixed condition
  TRIDENI   VARCHAR(200) COLLATE PXW_CSY,     -- ORDER BY column list
  KLIC1A    VARCHAR(31) COLLATE PXW_CSY,
  KLIC1B    VARCHAR(31) COLLATE PXW_CSY,
  KLIC1C    VARCHAR(31) COLLATE PXW_CSY,
  POPIS     VARCHAR(60) COLLATE PXW_CSY,      -- name of the book
  PORADI    INTEGER
);
CREATE INDEX HCQ1_TABULKA ON HCQ1 (TABULKA);

-- Detail variants shown under a book's list.
CREATE TABLE HCQ2 (
  TABULKA    VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  PORADI     INTEGER,                          -- tab position; rows of 0 or less are hidden
  POPIS      VARCHAR(40) COLLATE PXW_CSY,      -- tab caption
  TABLENAME  VARCHAR(10) COLLATE PXW_CSY,
  VARIANTA   VARCHAR(10) COLLATE PXW_CSY,
  DOTAZ      BLOB SUB_TYPE TEXT,
  TRIDENI    VARCHAR(200) COLLATE PXW_CSY
);
CREATE INDEX HCQ2_TABULKA ON HCQ2 (TABULKA, PORADI);

-- Grid columns of a table, shared (CISLOPC 0) or of one workstation.
CREATE GENERATOR HCD1_ID;
CREATE TABLE HCD1 (
  ID             INTEGER NOT NULL,
  CISLOPC        INTEGER DEFAULT 0 NOT NULL,
  TABULKA        VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  PORADI         INTEGER,                      -- column order; 0 or less not shown
  FIELDNAME      VARCHAR(40) COLLATE PXW_CSY,
  TITLECAPTION   VARCHAR(60) COLLATE PXW_CSY,
  WIDTH          INTEGER,                      -- pixels at 96 dpi
  DFORMAT        VARCHAR(30) COLLATE PXW_CSY,
  TITLEFONTSIZE  INTEGER,
  COLOR          INTEGER,
  FONTCOLOR      INTEGER,
  FONTSIZE       INTEGER,
  CONSTRAINT PK_HCD1 PRIMARY KEY (ID)
);
CREATE INDEX HCD1_TABULKA ON HCD1 (TABULKA, CISLOPC);

-- Grid columns of a second grid or variant of a window, shared or per workstation.
CREATE GENERATOR HCD2_ID;
CREATE TABLE HCD2 (
  ID             INTEGER NOT NULL,
  CISLOPC        INTEGER DEFAULT 0 NOT NULL,
  TABULKA        VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  TABULKA2       VARCHAR(10) COLLATE PXW_CSY,
  VARIANTA       VARCHAR(10) COLLATE PXW_CSY,
  PORADI         INTEGER,
  FIELDNAME      VARCHAR(40) COLLATE PXW_CSY,
  TITLECAPTION   VARCHAR(60) COLLATE PXW_CSY,
  WIDTH          INTEGER,
  DFORMAT        VARCHAR(30) COLLATE PXW_CSY,
  TITLEFONTSIZE  INTEGER,
  COLOR          INTEGER,
  FONTCOLOR      INTEGER,
  FONTSIZE       INTEGER,
  CONSTRAINT PK_HCD2 PRIMARY KEY (ID)
);
CREATE INDEX HCD2_TABULKA ON HCD2 (TABULKA, TABULKA2, VARIANTA, CISLOPC);

-- Search fields of a book (F3): a key column or up to three joined by ';'.
CREATE TABLE HCF3 (
  TABULKA  VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  PORADI   INTEGER,
  NAZEV    VARCHAR(100) COLLATE PXW_CSY,
  POPIS    VARCHAR(60) COLLATE PXW_CSY
);
CREATE INDEX HCF3_TABULKA ON HCF3 (TABULKA, PORADI);

-- Sort orders of a book (F4): ORDER BY list and menu caption.
CREATE TABLE HCF4 (
  TABULKA  VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  PORADI   INTEGER,
  NAZEV    VARCHAR(100) COLLATE PXW_CSY,
  POPIS    VARCHAR(60) COLLATE PXW_CSY
);
CREATE INDEX HCF4_TABULKA ON HCF4 (TABULKA, PORADI);

-- Filter conditions of a book (F5): kind 1 to 5, column and caption.
CREATE TABLE HCF5 (
  TABULKA  VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  PORADI   INTEGER,
  TYP      SMALLINT,
  NAZEV    VARCHAR(100) COLLATE PXW_CSY,
  POPIS    VARCHAR(60) COLLATE PXW_CSY
);
CREATE INDEX HCF5_TABULKA ON HCF5 (TABULKA, PORADI);

-- Reports offered under a book's print key (F6) or a print menu code.
CREATE TABLE HCF6 (
  TABULKA  VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  PORADI   INTEGER,
  NAZEV    VARCHAR(100) COLLATE PXW_CSY,     -- report template name
  POPIS    VARCHAR(60) COLLATE PXW_CSY
);
CREATE INDEX HCF6_TABULKA ON HCF6 (TABULKA, PORADI);

-- Cached field definitions of in-memory tables. The column order is relied on:
-- the writer inserts without a column list.
CREATE TABLE HCT1 (
  TABULKA    VARCHAR(31) NOT NULL COLLATE PXW_CSY,
  FIELDDEFS  BLOB SUB_TYPE 0,
  CONSTRAINT PK_HCT1 PRIMARY KEY (TABULKA)
);

SET TERM ^ ;

-- Keys filled by the database when the writer gives none.
CREATE TRIGGER HS07_BI FOR HS07 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HS07_ID, 1);
END^

-- The base report has no variant: kept as '' rather than null, since the
-- unique key does not compare nulls.
CREATE TRIGGER HS07_VARIANTA FOR HS07 ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
  IF (NEW.VARIANTA IS NULL) THEN NEW.VARIANTA = '';
END^

CREATE TRIGGER HCD1_BI FOR HCD1 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HCD1_ID, 1);
END^

CREATE TRIGGER HCD2_BI FOR HCD2 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HCD2_ID, 1);
END^

-- The catalogue window numbers a new attachment as the highest number of the
-- report variant plus one, which gives null for the first attachment and for a
-- report without variant; number those here so the order stays defined.
CREATE TRIGGER HS17_BI FOR HS17 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HS17_ID, 1);
  IF (NEW.POR IS NULL) THEN
    NEW.POR = COALESCE((SELECT MAX(POR) FROM HS17
                         WHERE NAZEVSESTAVY = NEW.NAZEVSESTAVY
                           AND COALESCE(VARIANTA, '') = COALESCE(NEW.VARIANTA, '')), 0) + 1;
END^

-- A signalling value of owner 999 under the key POST_EVENT is announced to the
-- listening stations as an event of its own text (a remote cash drawer waits
-- for "POKLSUPLIK" and its number); every write announces it again.
CREATE TRIGGER H006_SIGNAL FOR H006 ACTIVE AFTER INSERT OR UPDATE POSITION 0 AS
BEGIN
  IF (NEW.CU = 999 AND NEW.KOD = 'POST_EVENT' AND COALESCE(NEW.TEXT, '') <> '') THEN
    POST_EVENT SUBSTRING(NEW.TEXT FROM 1 FOR 127);
END^

-- Catalogue of rights: every menu item and every book action, allowed.
-- A user's refusal takes effect only for a pair listed here.
EXECUTE BLOCK AS
  DECLARE MENU VARCHAR(1000);
  DECLARE KNIHY VARCHAR(500);
  DECLARE AKCE CHAR(8) = 'F2F6F9FX';
  DECLARE I INTEGER;
  DECLARE J INTEGER;
BEGIN
  -- group code and two-digit item code, six characters an entry
  MENU = 'SOUB11SOUB12SOUB13SOUB21SOUB22SOUB23SOUB24SOUB25SOUB31SOUB32SOUB33SOUB41SOUB42SOUB43'
      || 'CISL11CISL21CISL22CISL23CISL31CISL32CISL41CISL42CISL43CISL44CISL45CISL46CISL47CISL91'
      || 'UCTO11UCTO12UCTO13UCTO14UCTO15UCTO16UCTO17UCTO21UCTO22UCTO23UCTO24UCTO31UCTO91'
      || 'SKLA11SKLA12SKLA21SKLA22SKLA23SKLA24SKLA31SKLA32SKLA33SKLA34SKLA35SKLA41SKLA42SKLA43'
      || 'SKLA44SKLA45SKLA46SKLA47SKLA51SKLA61SKLA91'
      || 'VYRO11VYRO12VYRO13VYRO14VYRO91'
      || 'MZDY11MZDY12MZDY13MZDY14MZDY15MZDY16MZDY17MZDY21MZDY22MZDY51MZDY91'
      || 'MAJE11MAJE12MAJE91'
      || 'KANC11KANC12KANC21KANC22KANC23KANC24KANC91';
  I = 1;
  WHILE (I < CHAR_LENGTH(MENU)) DO
  BEGIN
    INSERT INTO H012 (CU, TABULKA, KOD, PRAVO)
      VALUES (0, SUBSTRING(:MENU FROM :I FOR 4), SUBSTRING(:MENU FROM :I + 4 FOR 2), 'A');
    I = I + 6;
  END
  -- books offered on the book-rights page, four characters an entry
  KNIHY = 'H031H032H033H034HC01H015HC03H052H021H023H025H043H027H055U161U131U121'
       || 'S010S011S021S017S041S043S045S047S121S254S025S027S051S371S131S141S061'
       || 'V021V010V046V038M020M030M140M061M121M060M131M027M051I020D020'
       || 'K020K031K041K042K010K015H010';
  I = 1;
  WHILE (I < CHAR_LENGTH(KNIHY)) DO
  BEGIN
    J = 1;
    WHILE (J < 8) DO
    BEGIN
      INSERT INTO H012 (CU, TABULKA, KOD, PRAVO)
        VALUES (0, SUBSTRING(:KNIHY FROM :I FOR 4), SUBSTRING(:AKCE FROM :J FOR 2), 'A');
      J = J + 2;
    END
    I = I + 4;
  END
END^

SET TERM ; ^

-- Schema version of the system database this template provides.
INSERT INTO HVER (VERZE, DATZMENY) VALUES (656, CURRENT_TIMESTAMP);

-- Book types. DRUH 1: a series is made in every new firm database; the cash
-- books (PP) get their own row there, so they are 2 like the types whose books
-- are set up by hand; 3 are the numbers of transfer batches.
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('FP', 'Přijaté faktury', '1', 10);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('FV', 'Vystavené faktury', '1', 20);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('PP', 'Pokladní knihy', '2', 30);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('PV', 'Pokladní výdaje', '2', 40);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('UP', 'Upomínky', '1', 50);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('U1', 'Obecné doklady 1', '1', 60);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('U2', 'Obecné doklady 2', '1', 70);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('U3', 'Obecné doklady 3', '1', 80);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('SD', 'Skladové doklady', '1', 100);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('SP', 'Převodky - příjem', '1', 110);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('DL', 'Dodací listy', '1', 120);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('PH', 'Paragony', '1', 130);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('PD', 'Pokladní deník', '1', 140);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('PX', 'Pokladní deník-řádky', '1', 150);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('OP', 'Přijaté objednávky', '1', 160);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('OV', 'Vystavené objednávky', '1', 170);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('CN', 'Cenové nabídky', '1', 180);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('CP', 'Cenové poptávky', '1', 190);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('RE', 'Reklamace', '1', 200);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('NS', 'Nájemní smlouvy', '1', 210);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('RB', 'Rozvoz', '1', 220);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('PR', 'Přecenění', '1', 230);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('IS', 'Inventury zásob', '1', 240);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('ZK', 'Zakázky servisu', '1', 250);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('IM', 'Investiční majetek', '2', 300);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('DM', 'Drobný majetek', '2', 310);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('MD', 'Osobní čísla', '2', 320);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('PC', 'Kniha jízd', '2', 330);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('XD', 'Přenos - sklad', '3', 400);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('XF', 'Přenos - faktury FV', '3', 410);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('XZ', 'Přenos - faktury FP', '3', 420);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('XP', 'Přenos - pokladna', '3', 430);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('XO', 'Přenos - objedn. OP', '3', 440);
INSERT INTO HC15 (TYPKNIHY, NAZEVKNIHY, DRUH, PORADI) VALUES ('XV', 'Přenos - objedn. OV', '3', 450);

-- Kinds of transfer batch, the template of the firm's list.
INSERT INTO HP03 (PORADI, DRUH, TEXT, VYSTUP) VALUES (1, 'SD', 'Dávka skladových dokladů', 'A');
INSERT INTO HP03 (PORADI, DRUH, TEXT, VYSTUP) VALUES (2, 'FV', 'Dávka vystavených faktur', 'A');
INSERT INTO HP03 (PORADI, DRUH, TEXT, VYSTUP) VALUES (3, 'FP', 'Dávka přijatých faktur', 'A');
INSERT INTO HP03 (PORADI, DRUH, TEXT, VYSTUP) VALUES (4, 'PP', 'Dávka pokladních dokladů', 'A');
INSERT INTO HP03 (PORADI, DRUH, TEXT, VYSTUP) VALUES (5, 'OP', 'Dávka přijatých objednávek', 'A');
INSERT INTO HP03 (PORADI, DRUH, TEXT, VYSTUP) VALUES (6, 'OV', 'Dávka vystavených objednávek', 'A');
INSERT INTO HP03 (PORADI, DRUH, TEXT, VYSTUP) VALUES (7, 'KS', 'Kontrolní stav skladu', 'A');

-- The overviews of the users and their rights, printed from the users window.
INSERT INTO HCF6 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H011', 1, 'TUZIVP11', 'Seznam uživatelů');
INSERT INTO HCF6 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H011', 2, 'TUZIVP12', 'Práva přístupu - menu');
INSERT INTO HCF6 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H011', 3, 'TUZIVP13', 'Práva přístupu - knihy');
INSERT INTO HCF6 (TABULKA, PORADI, NAZEV, POPIS) VALUES ('H011', 4, 'TUZIVP14', 'Práva přístupu - firmy');
