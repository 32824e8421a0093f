-- Accounting tables of a firm data database.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; amounts NUMERIC(18,4);
-- document and invoice numbers BIGINT.

-- Domains. The firm opening checks the domain of H071.TEXT and H073.TEXT (an
-- older database with TEXT_40 gets TEXT_80) and the presence of S017.OSTKARTOU
-- (added as CASTKA_1), and statements run at work create tables from ID_0,
-- TEXT_40, UCET_1, DOKLAD_1 and CASTKA_1, so these names must exist here.
CREATE DOMAIN TEXT_20 AS VARCHAR(20) CHARACTER SET WIN1250 COLLATE PXW_CSY;
CREATE DOMAIN TEXT_40 AS VARCHAR(40) CHARACTER SET WIN1250 COLLATE PXW_CSY;
CREATE DOMAIN TEXT_80 AS VARCHAR(80) CHARACTER SET WIN1250 COLLATE PXW_CSY;
CREATE DOMAIN TEXT_120 AS VARCHAR(120) CHARACTER SET WIN1250 COLLATE PXW_CSY;
CREATE DOMAIN CASTKA_1 AS NUMERIC(18,4);
CREATE DOMAIN ID_0 AS BIGINT;
CREATE DOMAIN UCET_1 AS VARCHAR(6) CHARACTER SET WIN1250 COLLATE PXW_CSY;
CREATE DOMAIN DOKLAD_1 AS BIGINT;

-- Rows of the financial statements, one set per statement type TYP (balance sheet
-- 1/11/21, profit and loss 2/12/22 by kind of organisation): wording, level, the
-- row each of the five sum steps adds this row into with its sign, prior-year
-- values in crowns (MR) and thousands (MT), tax-portal row and print order.
CREATE TABLE UC10 (
  TYP         INTEGER NOT NULL,
  RADEK       INTEGER NOT NULL,
  TXT1        VARCHAR(10) COLLATE PXW_CSY,   -- short row mark
  TXT2        VARCHAR(80) COLLATE PXW_CSY,   -- row wording
  TXT3        VARCHAR(20) COLLATE PXW_CSY,
  ZK          CHAR(1),                       -- 'A' row of the abridged statement
  VYP3        CHAR(1),                       -- 'A' third column = first minus second
  UROVEN      CHAR(1),
  KROK1       VARCHAR(3) COLLATE PXW_CSY,    -- target row of sum step 1, empty or 0 none
  ZN1         CHAR(1),                       -- '-' subtracts in step 1
  KROK2       VARCHAR(3) COLLATE PXW_CSY,
  ZN2         CHAR(1),
  KROK3       VARCHAR(3) COLLATE PXW_CSY,
  ZN3         CHAR(1),
  KROK4       VARCHAR(3) COLLATE PXW_CSY,
  ZN4         CHAR(1),
  KROK5       VARCHAR(3) COLLATE PXW_CSY,
  ZN5         CHAR(1),
  MR1         NUMERIC(18,4) DEFAULT 0,       -- last year
  MR2         NUMERIC(18,4) DEFAULT 0,       -- the year before
  MT1         NUMERIC(18,4) DEFAULT 0,
  MT2         NUMERIC(18,4) DEFAULT 0,
  RADEKEPO    INTEGER,
  RADEKTISK1  INTEGER,
  RADEKTISK2  INTEGER,
  CONSTRAINT PK_UC10 PRIMARY KEY (TYP, RADEK)
);

-- Payments of received invoices (H021), one row per paying document line.
-- ZDROJ and DOKLAD name the paying document ("BV" bank statement, "PP"/"PV" cash
-- document, "B" cash journal, "SK" stock cash desk, "RZ" entered by hand).
-- KC is in CZK, CM in the currency MENA.
CREATE GENERATOR H071_ID;
CREATE TABLE H071 (
  ID         INTEGER NOT NULL,
  FAKTURA    BIGINT,
  ZDROJ      VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD     BIGINT,
  RADEK      INTEGER,
  DATUM      DATE,
  KC         NUMERIC(18,4) DEFAULT 0,
  KCDPHPD    NUMERIC(18,4) DEFAULT 0,
  CM         NUMERIC(18,4) DEFAULT 0,
  MENA       VARCHAR(3) COLLATE PXW_CSY,
  KURZ       NUMERIC(18,4),
  KOEFKURZU  NUMERIC(18,4),
  TEXT       TEXT_80,
  GUID       VARCHAR(40) COLLATE PXW_CSY,    -- the journal or cash line that paid
  CU         INTEGER,
  CONSTRAINT PK_H071 PRIMARY KEY (ID)
);
CREATE INDEX H071_FAKTURA ON H071 (FAKTURA, DATUM);
CREATE INDEX H071_DOKLAD ON H071 (ZDROJ, DOKLAD, RADEK);
CREATE INDEX H071_GUID ON H071 (GUID);

-- Payments of issued invoices (H023); the same columns as H071.
CREATE GENERATOR H073_ID;
CREATE TABLE H073 (
  ID         INTEGER NOT NULL,
  FAKTURA    BIGINT,
  ZDROJ      VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD     BIGINT,
  RADEK      INTEGER,
  DATUM      DATE,
  KC         NUMERIC(18,4) DEFAULT 0,
  KCDPHPD    NUMERIC(18,4) DEFAULT 0,
  CM         NUMERIC(18,4) DEFAULT 0,
  MENA       VARCHAR(3) COLLATE PXW_CSY,
  KURZ       NUMERIC(18,4),
  KOEFKURZU  NUMERIC(18,4),
  TEXT       TEXT_80,
  GUID       VARCHAR(40) COLLATE PXW_CSY,
  CU         INTEGER,
  CONSTRAINT PK_H073 PRIMARY KEY (ID)
);
CREATE INDEX H073_FAKTURA ON H073 (FAKTURA, DATUM);
CREATE INDEX H073_DOKLAD ON H073 (ZDROJ, DOKLAD, RADEK);
CREATE INDEX H073_GUID ON H073 (GUID);

-- The general journal: one row posts KC debit (MD) to UCETM and credit (DAL) to
-- UCETD, each side with its own analytic keys. Rows are grouped into documents
-- by ZDROJ (source code: U1, U2, U3, BV, PP, PV, FP, FV, KP, KV, R1, RS, RM, U9,
-- SD, MZ, IM, DM) and DOKLAD (number within the source); RADEK numbers the rows
-- of a document from 1. Every writer deletes and rewrites only the rows of its
-- own source and document. GUID is the row's identity and the key of its
-- payment record (H071/H073).
CREATE GENERATOR H052_ID;
CREATE TABLE H052 (
  ID          BIGINT NOT NULL,
  ZDROJ       VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  DOKLAD      BIGINT NOT NULL,
  RADEK       SMALLINT NOT NULL,
  DATUM       DATE,                          -- posting date of the document
  OBDOBI      INTEGER,                       -- accounting period year * 100 + month
  CISLO       VARCHAR(30) COLLATE PXW_CSY,   -- posting template of a bank line
  DP          VARCHAR(2) COLLATE PXW_CSY,    -- posting kind (UC21)
  UCETM       UCET_1,                        -- debit account
  UCETD       UCET_1,                        -- credit account
  POZNAMKA    TEXT_80,
  FAKTURAM    BIGINT DEFAULT 0,              -- pairing symbol of the debit side, 0 none
  STREDM      VARCHAR(4) COLLATE PXW_CSY,    -- cost centre (HC51)
  ANALM       VARCHAR(4) COLLATE PXW_CSY,    -- analytics (HC52)
  VYKONM      VARCHAR(4) COLLATE PXW_CSY,    -- output (HC53/HC54)
  ZAKAZKAM    BIGINT DEFAULT 0,              -- job order
  FAKTURAD    BIGINT DEFAULT 0,
  STREDD      VARCHAR(4) COLLATE PXW_CSY,
  ANALD       VARCHAR(4) COLLATE PXW_CSY,
  VYKOND      VARCHAR(4) COLLATE PXW_CSY,
  ZAKAZKAD    BIGINT DEFAULT 0,
  KC          NUMERIC(18,4) DEFAULT 0,       -- amount in CZK
  CM          NUMERIC(18,4) DEFAULT 0,       -- amount in the currency MENA
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  KURZ        NUMERIC(18,4) DEFAULT 1,
  KOEFKURZU   NUMERIC(18,4) DEFAULT 1,
  VARSYM      BIGINT,                        -- variable symbol of a bank payment
  DATPLATBY   DATE,                          -- payment date
  CMPLATBY    NUMERIC(18,4),                 -- paid amount in the paid invoice's currency
  MENAPLATBY  VARCHAR(3) COLLATE PXW_CSY,
  RADEK_H044  SMALLINT,                      -- bank statement line the row comes from
  GUID        VARCHAR(40) COLLATE PXW_CSY,
  CU          SMALLINT,                      -- user who wrote the row
  CONSTRAINT PK_H052 PRIMARY KEY (ID),
  CONSTRAINT UQ_H052_RADEK UNIQUE (ZDROJ, DOKLAD, RADEK)
);
CREATE INDEX H052_OBDOBI ON H052 (OBDOBI);
CREATE INDEX H052_RADEK ON H052 (RADEK);          -- the count of documents (their first rows)
CREATE INDEX H052_DATUM ON H052 (DATUM);
CREATE INDEX H052_UCETM ON H052 (UCETM);
CREATE INDEX H052_UCETD ON H052 (UCETD);
CREATE INDEX H052_FAKTURAM ON H052 (FAKTURAM);
CREATE INDEX H052_FAKTURAD ON H052 (FAKTURAD);
CREATE INDEX H052_GUID ON H052 (GUID);

-- The cash journal of a firm keeping single-entry books: one row per line of a
-- document, the document being TYP ("B" bank statement, "O" other document,
-- "P" cash receipt, "V" cash expense) + KOD (bank account HC03.KOD for "B",
-- else the book H015.KOD) + DOKLAD, its lines numbered RADEK from 1. ZNAK is
-- "P" receipt or "V" expense, DP the posting kind of single-entry bookkeeping.
-- CASTKA and DPH are in CZK, CM in the currency MENA. ID is set by the
-- database and is the key the cash journal's list relocates on; GUID ties the
-- line to the invoice payment written for it.
CREATE GENERATOR H042_ID;
CREATE TABLE H042 (
  ID          BIGINT NOT NULL,
  TYP         VARCHAR(1) NOT NULL COLLATE PXW_CSY,
  KOD         SMALLINT NOT NULL,
  DOKLAD      BIGINT NOT NULL,
  RADEK       SMALLINT NOT NULL,
  ZNAK        VARCHAR(1) COLLATE PXW_CSY,    -- "P" receipt, "V" expense
  DP          VARCHAR(2) COLLATE PXW_CSY,    -- posting kind (UC11)
  POZNAMKA    VARCHAR(50) COLLATE PXW_CSY,
  KNIHA       VARCHAR(2) COLLATE PXW_CSY,    -- book of the paid invoice ("FP", "FV")
  VARSYM      BIGINT,
  FAKTURA     BIGINT,                        -- the invoice the line pays
  STRED       VARCHAR(4) COLLATE PXW_CSY,    -- cost centre (HC51)
  ANAL        VARCHAR(4) COLLATE PXW_CSY,    -- analytics (HC52)
  VYKON       VARCHAR(4) COLLATE PXW_CSY,    -- output (HC53/HC54)
  ZAKAZKA     BIGINT,                        -- job order
  CASTKA      NUMERIC(18,4) DEFAULT 0,       -- amount in CZK, its direction by ZNAK
  DPH         NUMERIC(18,4) DEFAULT 0,       -- VAT contained in CASTKA
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  KURZ        NUMERIC(18,4) DEFAULT 1,
  KOEFKURZU   NUMERIC(18,4) DEFAULT 1,
  CM          NUMERIC(18,4) DEFAULT 0,       -- amount in the currency MENA
  OBDOBI      INTEGER,                       -- accounting period year * 100 + month
  DATUM       DATE,                          -- payment date of the line
  ZAP         CHAR(1),                       -- 'A' a set-off
  GUID        VARCHAR(40) COLLATE PXW_CSY,
  CU          SMALLINT,                      -- user who wrote the document
  CONSTRAINT PK_H042 PRIMARY KEY (TYP, KOD, DOKLAD, RADEK),
  CONSTRAINT UQ_H042_ID UNIQUE (ID)
);
CREATE INDEX H042_OBDOBI ON H042 (OBDOBI);
CREATE INDEX H042_DATUM ON H042 (DATUM);
CREATE INDEX H042_FAKTURA ON H042 (FAKTURA);
CREATE INDEX H042_GUID ON H042 (GUID);

-- Cash documents of the cash books: a receipt (ZNAK "P") or an expense ("V")
-- of book KNIHA (H015 "PP") numbered DOKLAD, its total CASTKA with VAT in
-- CZK, VALUTYC in the book's currency. DATUMUC is the posting date, empty
-- while the document is not posted; BP "A" marks a cancelled document. The
-- desk's closing writes its takings here as receipts whose lines carry
-- TYPFAKT "PD" and the statement number as VARSYM.
CREATE TABLE H025 (
  KNIHA       SMALLINT NOT NULL,
  ZNAK        VARCHAR(1) NOT NULL COLLATE PXW_CSY,  -- "P" receipt, "V" expense
  DOKLAD      BIGINT NOT NULL,
  DATUM       DATE,
  POPIS       VARCHAR(40) COLLATE PXW_CSY,
  NAZEVDO     VARCHAR(40) COLLATE PXW_CSY,          -- partner
  DIC         VARCHAR(15) COLLATE PXW_CSY,
  CASTKA      NUMERIC(18,4) DEFAULT 0,              -- total with VAT in CZK
  CASTKADPH   NUMERIC(18,4) DEFAULT 0,              -- VAT of the lines
  VALUTYC     NUMERIC(18,4) DEFAULT 0,              -- total in the currency
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  KURZ        NUMERIC(18,4) DEFAULT 1,
  KOEFKURZU   NUMERIC(18,4) DEFAULT 1,
  DATUMUC     DATE,                                 -- posting date, empty until posted
  OBDOBI      INTEGER,                              -- accounting period yyyymm
  DATDPH      DATE,
  OBDOBIDPH   INTEGER,
  OBDOBIKH    INTEGER,                              -- control-statement period, 0 none
  PUVDOKLAD   VARCHAR(20) COLLATE PXW_CSY,          -- the partner's own document number
  KHRADEK     SMALLINT DEFAULT 0,                   -- 1 its own row of the control statement
  KHPOMER     SMALLINT DEFAULT 0,                   -- 1 deduction reduced by the coefficient
  POZNAMKAFU  VARCHAR(50) COLLATE PXW_CSY,
  BP          CHAR(1) DEFAULT 'N' COLLATE PXW_CSY,  -- "A" cancelled
  DATZAPIS    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  EET_STAV    VARCHAR(1) COLLATE PXW_CSY,           -- "A" to be registered with EET
  CU          INTEGER,
  CONSTRAINT PK_H025 PRIMARY KEY (KNIHA, ZNAK, DOKLAD)
);
CREATE INDEX H025_DATUM ON H025 (DATUM);
CREATE INDEX H025_DATUMUC ON H025 (DATUMUC);
CREATE INDEX H025_PUVDOKLAD ON H025 (PUVDOKLAD);

-- Lines of a cash document, numbered RADEK from 1: an amount without VAT KCBD
-- and its VAT KCDPH by VAT type, or the payment of an invoice (TYPFAKT "FP"
-- received, "FV" issued, with FAKTURA); the lines of the desk's takings carry
-- TYPFAKT "PD" and the statement as VARSYM. A line of a cash item keeps the
-- item (CISLO, NAZEV, MJ, MNOZ, prices, SKLAD) as the trade-document lines
-- do. DP and KCDPHPD serve single-entry books; GUID ties the line to its
-- journal rows and invoice payments.
CREATE GENERATOR H026_ID;
CREATE TABLE H026 (
  ID          BIGINT NOT NULL,
  KNIHA       SMALLINT NOT NULL,
  ZNAK        VARCHAR(1) NOT NULL COLLATE PXW_CSY,
  DOKLAD      BIGINT NOT NULL,
  RADEK       INTEGER NOT NULL,
  CISLO       VARCHAR(15) COLLATE PXW_CSY,          -- cash item; "ZAOK" the rounding line
  NAZEV       VARCHAR(15) COLLATE PXW_CSY,
  POPIS       VARCHAR(40) COLLATE PXW_CSY,
  MJ          VARCHAR(3) COLLATE PXW_CSY,
  DRUH        VARCHAR(1) COLLATE PXW_CSY,
  SKLAD       SMALLINT,
  MNOZ        NUMERIC(18,4) DEFAULT 0,
  CENA        NUMERIC(18,4) DEFAULT 0,
  PCENA       NUMERIC(18,4) DEFAULT 0,
  PCENAD      NUMERIC(18,4) DEFAULT 0,
  KC          NUMERIC(18,4) DEFAULT 0,
  TYPDPH      VARCHAR(3) COLLATE PXW_CSY,           -- HC06; "009" outside VAT
  SAZBADPH    NUMERIC(18,4) DEFAULT 0,
  KODPP       SMALLINT,                             -- reverse-charge supply code
  KCBD        NUMERIC(18,4) DEFAULT 0,
  KCDPH       NUMERIC(18,4) DEFAULT 0,
  VALUTY      NUMERIC(18,4) DEFAULT 0,              -- amount in the document's currency
  TYPFAKT     VARCHAR(2) COLLATE PXW_CSY,           -- "FP", "FV" a paid invoice, "PD" desk takings
  FAKTURA     BIGINT,
  VARSYM      BIGINT,
  STRED       VARCHAR(4) COLLATE PXW_CSY,
  ANAL        VARCHAR(4) COLLATE PXW_CSY,
  VYKON       VARCHAR(4) COLLATE PXW_CSY,
  ZAKAZKA     BIGINT,
  UCET        VARCHAR(6) DEFAULT '000000' COLLATE PXW_CSY,
  DP          VARCHAR(2) COLLATE PXW_CSY,           -- single-entry posting kind (UC11)
  KCDPHPD     NUMERIC(18,4) DEFAULT 0,              -- VAT counted in the single-entry journal
  ZAP         CHAR(1) COLLATE PXW_CSY,
  GUID        VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_H026 PRIMARY KEY (KNIHA, ZNAK, DOKLAD, RADEK),
  CONSTRAINT UQ_H026_ID UNIQUE (ID)
);
CREATE INDEX H026_PLATBA ON H026 (TYPFAKT, VARSYM);   -- the statement a closing posted
CREATE INDEX H026_FAKTURA ON H026 (FAKTURA);
CREATE INDEX H026_GUID ON H026 (GUID);

-- History of a cash document: one readable line per event (written,
-- corrected, posted, cancelled, sent to EET) with the document's date, text,
-- partner and total as they were then, and the time of writing.
CREATE GENERATOR H080_ID;
CREATE TABLE H080 (
  ID          BIGINT NOT NULL,
  KNIHA       SMALLINT,
  ZNAK        VARCHAR(1) COLLATE PXW_CSY,
  DOKLAD      BIGINT,
  TEXT        TEXT_80,
  DATUM       DATE,
  POPIS       VARCHAR(40) COLLATE PXW_CSY,
  NAZEVDO     VARCHAR(40) COLLATE PXW_CSY,
  CASTKA      NUMERIC(18,4) DEFAULT 0,
  CU          INTEGER,
  DATZAPIS    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_H080 PRIMARY KEY (ID)
);
CREATE INDEX H080_DOKLAD ON H080 (KNIHA, ZNAK, DOKLAD);

-- Posting history: one row per event on a whole journal document (written,
-- corrected, cancelled); the database adds the time of writing.
CREATE GENERATOR H079_ID;
CREATE TABLE H079 (
  ID          BIGINT NOT NULL,
  ZDROJ       VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD      BIGINT,
  TEXT        TEXT_80,
  DATUM       DATE,
  OBDOBI      INTEGER,
  KC          NUMERIC(18,4) DEFAULT 0,
  CU          SMALLINT,
  DATZAPIS    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_H079 PRIMARY KEY (ID)
);
CREATE INDEX H079_DOKLAD ON H079 (ZDROJ, DOKLAD);

-- Posting kinds of double-entry bookkeeping: the kind's name, its payment class
-- PU ("1"/"2" pays a received invoice, "6"/"7" an issued one; "0"-"5" money out
-- of the bank, "6"-"9" money in) and its default account.
CREATE TABLE UC21 (
  DP       VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  NAZEVDP  VARCHAR(40) COLLATE PXW_CSY,
  PU       VARCHAR(1) COLLATE PXW_CSY,
  UCET     UCET_1,
  CONSTRAINT PK_UC21 PRIMARY KEY (DP)
);
INSERT INTO UC21 (DP, NAZEVDP, PU, UCET) VALUES ('01', 'Úhrada přijaté faktury', '1', '321000');
INSERT INTO UC21 (DP, NAZEVDP, PU, UCET) VALUES ('02', 'Úhrada vydané faktury', '6', '311000');
INSERT INTO UC21 (DP, NAZEVDP, PU, UCET) VALUES ('03', 'Ostatní výdej', '3', NULL);
INSERT INTO UC21 (DP, NAZEVDP, PU, UCET) VALUES ('04', 'Ostatní příjem', '8', NULL);

-- Posting kinds of single-entry bookkeeping: the kind's name, its sign ZNAK
-- ("P" income, "V" expense), DAN "A" when it counts for the income tax, PRUB
-- "A" for a transit item, SL1 the analytic column (1-20) of the cash journal
-- and RA1 the row of the statement of income and expenses.
CREATE TABLE UC11 (
  DP       VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  NAZEVDP  VARCHAR(40) COLLATE PXW_CSY,
  ZNAK     VARCHAR(1) COLLATE PXW_CSY,
  DAN      VARCHAR(1) COLLATE PXW_CSY,
  PRUB     VARCHAR(1) COLLATE PXW_CSY,
  SL1      SMALLINT,
  RA1      SMALLINT,
  CONSTRAINT PK_UC11 PRIMARY KEY (DP)
);

-- The usual posting kinds of a new firm: taxable income by the rows of the
-- statement, the non-taxable movements and the transit items.
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('11', 'Prodej zboží', 'P', 'A', 'N', 1, 1);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('12', 'Prodej výrobků', 'P', 'A', 'N', 2, 2);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('13', 'Ostatní zdanitelné příjmy', 'P', 'A', 'N', 3, 3);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('15', 'Prodej služeb', 'P', 'A', 'N', 17, 2);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('21', 'Vklad do podnikání', 'P', 'N', 'N', 4, NULL);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('22', 'Přijatý úvěr a půjčka', 'P', 'N', 'N', 5, NULL);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('23', 'Přijatá DPH', 'P', 'N', 'N', 6, NULL);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('31', 'Převod mezi účty a pokladnou - příjem', 'P', 'N', 'A', 7, NULL);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('51', 'Nákup materiálu', 'V', 'A', 'N', 8, 6);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('52', 'Nákup zboží', 'V', 'A', 'N', 9, 7);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('53', 'Mzdy', 'V', 'A', 'N', 10, 8);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('54', 'Pojistné', 'V', 'A', 'N', 11, 9);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('55', 'Provozní režie', 'V', 'A', 'N', 12, 10);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('61', 'Osobní spotřeba podnikatele', 'V', 'N', 'N', 13, NULL);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('62', 'Splátka úvěru a půjčky', 'V', 'N', 'N', 14, NULL);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('63', 'Zaplacená DPH', 'V', 'N', 'N', 15, NULL);
INSERT INTO UC11 (DP, NAZEVDP, ZNAK, DAN, PRUB, SL1, RA1) VALUES ('71', 'Převod mezi účty a pokladnou - výdej', 'V', 'N', 'A', 16, NULL);

-- The headings of the printed cash journal's analytic columns: column SL
-- (UC11.SL1) headed by two lines NAZEV1 and NAZEV2.
CREATE TABLE UC01 (
  SL      SMALLINT NOT NULL,
  NAZEV1  VARCHAR(15) COLLATE PXW_CSY,
  NAZEV2  VARCHAR(15) COLLATE PXW_CSY,
  CONSTRAINT PK_UC01 PRIMARY KEY (SL)
);
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (1, 'Prodej', 'zboží');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (2, 'Prodej', 'výrobků');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (3, 'Ostatní', 'zdanitelné');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (4, 'Vklad do', 'podnikání');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (5, 'Přijatý úvěr', 'a půjčka');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (6, 'Přijatá', 'DPH');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (7, 'Převod', 'příjem');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (8, 'Nákup', 'materiálu');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (9, 'Nákup', 'zboží');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (10, 'Mzdy', '');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (11, 'Pojistné', '');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (12, 'Provozní', 'režie');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (13, 'Osobní', 'spotřeba');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (14, 'Splátka úvěru', 'a půjčky');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (15, 'Zaplacená', 'DPH');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (16, 'Převod', 'výdej');
INSERT INTO UC01 (SL, NAZEV1, NAZEV2) VALUES (17, 'Prodej', 'služeb');

-- Texts by which the cash journal guesses the posting kind of a bank
-- statement's line: a line whose counter-party name or description (upper
-- case) equals or contains TEXT takes the kind DP.
CREATE TABLE UC24 (
  TEXT  VARCHAR(40) NOT NULL COLLATE PXW_CSY,
  DP    VARCHAR(2) COLLATE PXW_CSY,
  CONSTRAINT PK_UC24 PRIMARY KEY (TEXT)
);

-- Standard texts of cash documents, offered by sign ("P" receipts, "V"
-- expenditures) in the order PORADI, which also keys the list.
CREATE TABLE UC23 (
  PORADI  INTEGER NOT NULL,
  ZNAK    VARCHAR(1) COLLATE PXW_CSY,
  TEXT    VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_UC23 PRIMARY KEY (PORADI)
);
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (1, 'P', 'Tržba za hotové');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (2, 'P', 'Vklad do pokladny');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (3, 'P', 'Výběr z banky');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (4, 'P', 'Úhrada vydané faktury');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (11, 'V', 'Nákup za hotové');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (12, 'V', 'Odvod do banky');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (13, 'V', 'Úhrada přijaté faktury');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (14, 'V', 'Poštovné');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (15, 'V', 'Pohonné hmoty');
INSERT INTO UC23 (PORADI, ZNAK, TEXT) VALUES (16, 'V', 'Kancelářské potřeby');

-- Bank statements of the firm's accounts: a head per statement (KNIHA the
-- account's code in HC03, VYPIS its number there), known to the ledger and the
-- single-entry books as DOKLADUC = KNIHA * 10000 + VYPIS. Balances and
-- turnovers are in the account's currency; DATUMUC is set when the statement
-- is posted, DATUMUHR when the invoice payments it makes were written (a
-- statement is paid once). KURZ is the rate of a foreign-currency statement,
-- 0 for CZK.
CREATE TABLE H043 (
  KNIHA       SMALLINT NOT NULL,
  VYPIS       BIGINT NOT NULL,
  DATUM       DATE,
  DOKLADUC    BIGINT,
  DATUMUC     DATE,
  POCSTAV     NUMERIC(18,4) DEFAULT 0,
  OBRATYCR    NUMERIC(18,4) DEFAULT 0,              -- sum of the credits
  OBRATYDB    NUMERIC(18,4) DEFAULT 0,              -- sum of the debits, positive
  KONSTAV     NUMERIC(18,4) DEFAULT 0,
  POL         INTEGER DEFAULT 0,                    -- lines written
  CU          INTEGER,
  BP          CHAR(1) DEFAULT 'N' COLLATE PXW_CSY,
  KOD1        VARCHAR(10) COLLATE PXW_CSY,
  KURZ        NUMERIC(18,4) DEFAULT 0,
  DATUMUHR    DATE,
  CONSTRAINT PK_H043 PRIMARY KEY (KNIHA, VYPIS)
);
CREATE INDEX H043_DOKLADUC ON H043 (KNIHA, DOKLADUC);
CREATE INDEX H043_DATUM ON H043 (DATUM);

-- Lines of a bank statement in file order: OBRAT the signed amount in CZK
-- (positive received, negative paid), OBRATCM in the account's currency on a
-- foreign-currency statement; the counter-account, its bank and name, the
-- symbols and texts as the bank gave them; FAKTURA and TYP the invoice the
-- line was paired with ("0" none, "1"/"2" a received/issued invoice of equal
-- amount, "3"/"4" of another amount).
CREATE GENERATOR H044_ID;
CREATE TABLE H044 (
  ID          BIGINT NOT NULL,
  KNIHA       SMALLINT NOT NULL,
  VYPIS       BIGINT NOT NULL,
  RADEK       INTEGER NOT NULL,
  RADEKUC     INTEGER DEFAULT 0,
  DATUM       DATE,
  OBRAT       NUMERIC(18,4) DEFAULT 0,
  OBRATCM     NUMERIC(18,4) DEFAULT 0,
  KURZ        NUMERIC(18,4) DEFAULT 0,
  KURZK       NUMERIC(18,4) DEFAULT 0,
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  CISLOPUCTU  VARCHAR(40) COLLATE PXW_CSY,          -- counter-account
  SMERP       VARCHAR(10) COLLATE PXW_CSY,          -- its bank code
  NAZEVPUCTU  VARCHAR(60) COLLATE PXW_CSY,
  KSYM        VARCHAR(10) COLLATE PXW_CSY,
  VARSYM      BIGINT,
  SPECSYM     BIGINT,
  VSDEBET     BIGINT,
  SSDEBET     BIGINT,
  VALUTA      DATE,
  DATODUCT    DATE,
  POPIS       VARCHAR(140) COLLATE PXW_CSY,
  POZNAMKA    VARCHAR(140) COLLATE PXW_CSY,
  FAKTURA     BIGINT,
  TYP         VARCHAR(1) COLLATE PXW_CSY,
  TEXT11      VARCHAR(140) COLLATE PXW_CSY,
  TEXT12      VARCHAR(140) COLLATE PXW_CSY,
  TEXT13      VARCHAR(140) COLLATE PXW_CSY,
  TEXT14      VARCHAR(140) COLLATE PXW_CSY,
  CONSTRAINT PK_H044 PRIMARY KEY (KNIHA, VYPIS, RADEK),
  CONSTRAINT UQ_H044_ID UNIQUE (ID)
);
CREATE INDEX H044_VARSYM ON H044 (VARSYM);
CREATE INDEX H044_FAKTURA ON H044 (FAKTURA);

-- Advice lines of a statement line: which invoice (TYPFAKT "FV", "FP"; "AA" a
-- line posted straight to an account) each part of one bank payment pays:
-- OBRATCM in the line's currency, OBRAT in CZK, UHRADA what the invoice is
-- settled by, KURZROZDIL the difference, the fee the sender withheld, and the
-- payment's amount and currency as the invoice counts it.
CREATE GENERATOR H045_ID;
CREATE TABLE H045 (
  ID          BIGINT NOT NULL,
  KNIHA       SMALLINT NOT NULL,
  VYPIS       BIGINT NOT NULL,
  RADEK       INTEGER NOT NULL,
  POR         INTEGER NOT NULL,
  TYPFAKT     VARCHAR(2) COLLATE PXW_CSY,
  FAKTURA     BIGINT,
  VARSYM      BIGINT,
  OBRATCM     NUMERIC(18,4) DEFAULT 0,
  OBRAT       NUMERIC(18,4) DEFAULT 0,
  UHRADA      NUMERIC(18,4) DEFAULT 0,
  KURZROZDIL  NUMERIC(18,4) DEFAULT 0,
  POPLATEKCM  NUMERIC(18,4) DEFAULT 0,
  POPLATEK    NUMERIC(18,4) DEFAULT 0,
  CMPLATBY    NUMERIC(18,4) DEFAULT 0,
  MENAPLATBY  VARCHAR(3) COLLATE PXW_CSY,
  DATUMPLATBY DATE,
  UCET        VARCHAR(6) DEFAULT '000000' COLLATE PXW_CSY,
  CONSTRAINT PK_H045 PRIMARY KEY (KNIHA, VYPIS, RADEK, POR),
  CONSTRAINT UQ_H045_ID UNIQUE (ID)
);
CREATE INDEX H045_FAKTURA ON H045 (FAKTURA);

-- History texts of received (H072) and issued (H074) invoices: one readable
-- line per event (posted, paid, payment cancelled), with the time of writing.
CREATE GENERATOR H072_ID;
CREATE TABLE H072 (
  ID        INTEGER NOT NULL,
  FAKTURA   BIGINT,
  TEXT      TEXT_80,
  CU        INTEGER,
  DATZAPIS  TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_H072 PRIMARY KEY (ID)
);
CREATE INDEX H072_FAKTURA ON H072 (FAKTURA);
CREATE GENERATOR H074_ID;
CREATE TABLE H074 (
  ID        INTEGER NOT NULL,
  FAKTURA   BIGINT,
  TEXT      TEXT_120,
  CU        INTEGER,
  DATZAPIS  TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_H074 PRIMARY KEY (ID)
);
CREATE INDEX H074_FAKTURA ON H074 (FAKTURA);

-- The reminder book: one reminder of overdue issued invoices per customer
-- (U131, numbered from the series "UP" 1), its lines, one invoice each (U132),
-- and its history texts (U133). POR is the level 1-3, 0 after a storno; KC
-- the unpaid CZK total of the lines, CM their total in the invoices' currency.
CREATE TABLE U131 (
  DOKLAD      BIGINT NOT NULL,
  DATUM       DATE,
  POR         SMALLINT DEFAULT 1,
  TERMIN      DATE,
  DATVYRIZ    DATE,
  ZPUSPRED    VARCHAR(10) COLLATE PXW_CSY,
  DATPRED     DATE,
  KU          SMALLINT,
  NAZEV       VARCHAR(40) COLLATE PXW_CSY,
  NAZEV1      VARCHAR(50) COLLATE PXW_CSY,
  NAZEV2      VARCHAR(50) COLLATE PXW_CSY,
  ULICE       VARCHAR(50) COLLATE PXW_CSY,
  MISTO       VARCHAR(40) COLLATE PXW_CSY,
  PSC         VARCHAR(10) COLLATE PXW_CSY,
  ZEME        VARCHAR(32) COLLATE PXW_CSY,
  ICO         VARCHAR(10) COLLATE PXW_CSY,
  DIC         VARCHAR(20) COLLATE PXW_CSY,
  TELEFON     VARCHAR(30) COLLATE PXW_CSY,
  EMAIL       VARCHAR(80) COLLATE PXW_CSY,
  KC          NUMERIC(18,4) DEFAULT 0,
  CM          NUMERIC(18,4) DEFAULT 0,
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  KURZ        NUMERIC(18,4) DEFAULT 1,
  POZNAMKA    BLOB SUB_TYPE TEXT,
  SPLATKA     NUMERIC(18,4) DEFAULT 0,
  DENSPLATKY  SMALLINT,
  DATSPLATKY  DATE,
  DATDLUHU    DATE,
  DATUZNANI   DATE,
  UZNANITEXT1 BLOB SUB_TYPE TEXT,
  UZNANITEXT2 BLOB SUB_TYPE TEXT,
  VZAST       VARCHAR(40) COLLATE PXW_CSY,
  DZAST       VARCHAR(40) COLLATE PXW_CSY,
  CU          INTEGER,
  CONSTRAINT PK_U131 PRIMARY KEY (DOKLAD)
);
CREATE INDEX U131_NAZEV ON U131 (NAZEV);
CREATE TABLE U132 (
  DOKLAD      BIGINT NOT NULL,
  RADEK       SMALLINT NOT NULL,
  FAKTURA     BIGINT,
  DATVYST     DATE,
  DATSPLAT    DATE,
  KC          NUMERIC(18,4) DEFAULT 0,
  KCZAPL      NUMERIC(18,4) DEFAULT 0,
  CM          NUMERIC(18,4) DEFAULT 0,
  CMZAPL      NUMERIC(18,4) DEFAULT 0,
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  KURZ        NUMERIC(18,4) DEFAULT 1,
  POZNAMKA2   VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_U132 PRIMARY KEY (DOKLAD, RADEK)
);
CREATE INDEX U132_FAKTURA ON U132 (FAKTURA);
CREATE GENERATOR U133_ID;
CREATE TABLE U133 (
  ID          INTEGER NOT NULL,
  DOKLAD      BIGINT,
  TEXT        TEXT_120,
  CU          INTEGER,
  DATZAPIS    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_U133 PRIMARY KEY (ID)
);
CREATE INDEX U133_DOKLAD ON U133 (DOKLAD);
-- The financial plan: a named plan (U121), its planned payments (U122:
-- wages, contributions, tax and energy advances; TYP 1-5) and its planned
-- cash sales (U123). The rows are numbered by the database.
CREATE TABLE U121 (
  CISLOPLANU  INTEGER NOT NULL,
  NAZEVPLANU  VARCHAR(60) COLLATE PXW_CSY,
  BANKUCTY    VARCHAR(60) COLLATE PXW_CSY,
  KNIHYFP     VARCHAR(60) COLLATE PXW_CSY,
  KNIHYFV     VARCHAR(60) COLLATE PXW_CSY,
  POCETDNU    SMALLINT DEFAULT 0,
  POKLADNY    VARCHAR(60) COLLATE PXW_CSY,
  CONSTRAINT PK_U121 PRIMARY KEY (CISLOPLANU)
);
CREATE GENERATOR U122_RADEK;
CREATE TABLE U122 (
  CISLOPLANU  INTEGER NOT NULL,
  RADEK       INTEGER NOT NULL,
  DATSPLAT    DATE,
  DATPLATBY   DATE,
  TYP         SMALLINT DEFAULT 0,
  POPISPLATBY VARCHAR(60) COLLATE PXW_CSY,
  CASTKA      NUMERIC(18,2) DEFAULT 0,
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  CONSTRAINT PK_U122 PRIMARY KEY (CISLOPLANU, RADEK)
);
CREATE INDEX U122_DATPLATBY ON U122 (CISLOPLANU, DATPLATBY);
CREATE GENERATOR U123_RADEK;
CREATE TABLE U123 (
  CISLOPLANU  INTEGER NOT NULL,
  RADEK       INTEGER NOT NULL,
  DATUM       DATE,
  POPISTRZBY  VARCHAR(60) COLLATE PXW_CSY,
  CASTKA      NUMERIC(18,2) DEFAULT 0,
  MENA        VARCHAR(3) COLLATE PXW_CSY,
  CONSTRAINT PK_U123 PRIMARY KEY (CISLOPLANU, RADEK)
);
CREATE INDEX U123_DATUM ON U123 (CISLOPLANU, DATUM);

SET TERM ^ ;

CREATE TRIGGER U122_BI FOR U122 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.RADEK IS NULL) THEN NEW.RADEK = GEN_ID(U122_RADEK, 1);
END^

CREATE TRIGGER U123_BI FOR U123 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.RADEK IS NULL) THEN NEW.RADEK = GEN_ID(U123_RADEK, 1);
END^

CREATE TRIGGER U133_BI FOR U133 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(U133_ID, 1);
END^

CREATE TRIGGER H052_BI FOR H052 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H052_ID, 1);
END^

CREATE TRIGGER H026_BI FOR H026 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H026_ID, 1);
END^

CREATE TRIGGER H044_BI FOR H044 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H044_ID, 1);
END^

CREATE TRIGGER H045_BI FOR H045 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H045_ID, 1);
END^

CREATE TRIGGER H042_BI FOR H042 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H042_ID, 1);
END^

CREATE TRIGGER H079_BI FOR H079 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H079_ID, 1);
  -- the program's clock (the session keeps its offset from the server's)
  IF (NEW.DATZAPIS IS NULL) THEN NEW.DATZAPIS = DATEADD(COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'KORVAN_POSUN_MS') AS BIGINT), 0) MILLISECOND TO CURRENT_TIMESTAMP);
END^

-- Keys filled by the database: the payment writers insert every column but ID.
CREATE TRIGGER H071_BI FOR H071 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H071_ID, 1);
END^

CREATE TRIGGER H073_BI FOR H073 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H073_ID, 1);
END^

-- Payment changes queued for the other sites of the firm's network (the year
-- opening switches these two off by name). Only when some site takes the table
-- online (rule "2"), so a firm without a network does not fill the queue, and
-- never for rows written by the transfer account itself, which would send a
-- received change back.
CREATE TRIGGER H071_AIUD20 FOR H071 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20 AS
BEGIN
  IF (CURRENT_USER <> 'PRENOS'
      AND EXISTS (SELECT 1 FROM HP02 WHERE TABULKA = 'H071' AND ZPUSOB = '2')) THEN
    INSERT INTO HP01 (DRUH, TABULKA, KLICE, HODNOTA1)
    VALUES (CASE WHEN INSERTING THEN 'I' WHEN UPDATING THEN 'U' ELSE 'D' END, 'H071', 'ID',
            CAST(CASE WHEN DELETING THEN OLD.ID ELSE NEW.ID END AS VARCHAR(20)));
END^

CREATE TRIGGER H073_AIUD20 FOR H073 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 20 AS
BEGIN
  IF (CURRENT_USER <> 'PRENOS'
      AND EXISTS (SELECT 1 FROM HP02 WHERE TABULKA = 'H073' AND ZPUSOB = '2')) THEN
    INSERT INTO HP01 (DRUH, TABULKA, KLICE, HODNOTA1)
    VALUES (CASE WHEN INSERTING THEN 'I' WHEN UPDATING THEN 'U' ELSE 'D' END, 'H073', 'ID',
            CAST(CASE WHEN DELETING THEN OLD.ID ELSE NEW.ID END AS VARCHAR(20)));
END^

CREATE TRIGGER H072_BI FOR H072 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H072_ID, 1);
END^

CREATE TRIGGER H074_BI FOR H074 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H074_ID, 1);
END^

CREATE TRIGGER H080_BI FOR H080 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H080_ID, 1);
  -- the program's clock (the session keeps its offset from the server's)
  IF (NEW.DATZAPIS IS NULL) THEN NEW.DATZAPIS = DATEADD(COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'KORVAN_POSUN_MS') AS BIGINT), 0) MILLISECOND TO CURRENT_TIMESTAMP);
END^

-- The payment records of the posted year follow the journal rows that pay an
-- invoice: a bank-statement (BV) or general document 3 (U3) row whose posting
-- kind has payment class "1"/"2" pays the received invoice FAKTURAM (H071),
-- class "6"/"7" the issued invoice FAKTURAD (H073). A deleted or changed row
-- takes its record away (found by the row's GUID, or for an older row without
-- one by source, document, row and invoice); an inserted or changed row makes
-- its record anew. The year opening passes it by in its own transaction (KORVAN_BEZ_UHRAD).
CREATE TRIGGER H052_AIUD1 FOR H052 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 1 AS
DECLARE VARIABLE PU VARCHAR(1);
BEGIN
  -- The year opening empties the year's documents without their payment records.
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_UHRAD') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF ((DELETING OR UPDATING) AND OLD.ZDROJ IN ('BV', 'U3')) THEN
  BEGIN
    IF (COALESCE(OLD.GUID, '') <> '') THEN
    BEGIN
      DELETE FROM H071 WHERE GUID = OLD.GUID;
      DELETE FROM H073 WHERE GUID = OLD.GUID;
    END
    ELSE
    BEGIN
      DELETE FROM H071 WHERE ZDROJ = OLD.ZDROJ AND DOKLAD = OLD.DOKLAD AND RADEK = OLD.RADEK
                         AND FAKTURA = OLD.FAKTURAM AND GUID IS NULL;
      DELETE FROM H073 WHERE ZDROJ = OLD.ZDROJ AND DOKLAD = OLD.DOKLAD AND RADEK = OLD.RADEK
                         AND FAKTURA = OLD.FAKTURAD AND GUID IS NULL;
    END
  END
  IF ((INSERTING OR UPDATING) AND NEW.ZDROJ IN ('BV', 'U3')) THEN
  BEGIN
    PU = NULL;
    SELECT FIRST 1 SUBSTRING(TRIM(PU) FROM 1 FOR 1) FROM UC21 WHERE DP = NEW.DP INTO :PU;
    IF (PU IN ('1', '2') AND COALESCE(NEW.FAKTURAM, 0) <> 0) THEN
      INSERT INTO H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, CM, MENA, KURZ, KOEFKURZU, TEXT, GUID, CU)
      VALUES (NEW.FAKTURAM, NEW.ZDROJ, NEW.DOKLAD, NEW.RADEK, NEW.DATPLATBY, NEW.KC, 0, COALESCE(NEW.CMPLATBY, 0),
              NEW.MENAPLATBY, IIF(COALESCE(NEW.KURZ, 0) = 0, 1, NEW.KURZ),
              IIF(COALESCE(NEW.KOEFKURZU, 0) = 0, 1, NEW.KOEFKURZU), NEW.POZNAMKA, NULLIF(NEW.GUID, ''), NEW.CU);
    ELSE IF (PU IN ('6', '7') AND COALESCE(NEW.FAKTURAD, 0) <> 0) THEN
      INSERT INTO H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, CM, MENA, KURZ, KOEFKURZU, TEXT, GUID, CU)
      VALUES (NEW.FAKTURAD, NEW.ZDROJ, NEW.DOKLAD, NEW.RADEK, NEW.DATPLATBY, NEW.KC, 0, COALESCE(NEW.CMPLATBY, 0),
              NEW.MENAPLATBY, IIF(COALESCE(NEW.KURZ, 0) = 0, 1, NEW.KURZ),
              IIF(COALESCE(NEW.KOEFKURZU, 0) = 0, 1, NEW.KOEFKURZU), NEW.POZNAMKA, NULLIF(NEW.GUID, ''), NEW.CU);
  END
END^

-- The payment records of the posted year follow the cash journal's lines that
-- pay an invoice: a line of a bank statement ("B") or of an other document
-- ("O") with an invoice makes the payment of a received invoice (H071) when
-- it is an expense ("V") and of an issued one (H073) when it is a receipt
-- ("P"), under source "B" and number KOD * 10000 + DOKLAD, with the line's
-- GUID. Cash receipts and expenses ("P", "V") are left alone: their payments
-- come from the cash document's lines. A deleted or changed line takes its
-- record away (by its GUID, or for a line without one by invoice, number,
-- line and date); an inserted or changed line makes its record anew. The year
-- opening passes it by in its own transaction (KORVAN_BEZ_UHRAD).
CREATE TRIGGER H042_AIUD1 FOR H042 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 1 AS
BEGIN
  -- The year opening empties the year's documents without their payment records.
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_UHRAD') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF ((DELETING OR UPDATING) AND OLD.TYP IN ('B', 'O') AND COALESCE(OLD.FAKTURA, 0) > 0) THEN
  BEGIN
    IF (COALESCE(OLD.GUID, '') <> '') THEN
    BEGIN
      DELETE FROM H071 WHERE GUID = OLD.GUID AND ZDROJ = 'B';
      DELETE FROM H073 WHERE GUID = OLD.GUID AND ZDROJ = 'B';
    END
    ELSE
    BEGIN
      DELETE FROM H071 WHERE FAKTURA = OLD.FAKTURA AND ZDROJ = 'B' AND DOKLAD = OLD.KOD * 10000 + OLD.DOKLAD
                         AND RADEK = OLD.RADEK AND DATUM IS NOT DISTINCT FROM OLD.DATUM AND GUID IS NULL;
      DELETE FROM H073 WHERE FAKTURA = OLD.FAKTURA AND ZDROJ = 'B' AND DOKLAD = OLD.KOD * 10000 + OLD.DOKLAD
                         AND RADEK = OLD.RADEK AND DATUM IS NOT DISTINCT FROM OLD.DATUM AND GUID IS NULL;
    END
  END
  IF ((INSERTING OR UPDATING) AND NEW.TYP IN ('B', 'O') AND COALESCE(NEW.FAKTURA, 0) > 0) THEN
  BEGIN
    IF (NEW.ZNAK = 'V') THEN
      INSERT INTO H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, CM, MENA, KURZ, KOEFKURZU, TEXT, GUID, CU)
      VALUES (NEW.FAKTURA, 'B', NEW.KOD * 10000 + NEW.DOKLAD, NEW.RADEK, NEW.DATUM, COALESCE(NEW.CASTKA, 0),
              COALESCE(NEW.DPH, 0), COALESCE(NEW.CM, 0), NEW.MENA, IIF(COALESCE(NEW.KURZ, 0) = 0, 1, NEW.KURZ),
              IIF(COALESCE(NEW.KOEFKURZU, 0) = 0, 1, NEW.KOEFKURZU), NEW.POZNAMKA, NULLIF(NEW.GUID, ''), NEW.CU);
    ELSE IF (NEW.ZNAK = 'P') THEN
      INSERT INTO H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, CM, MENA, KURZ, KOEFKURZU, TEXT, GUID, CU)
      VALUES (NEW.FAKTURA, 'B', NEW.KOD * 10000 + NEW.DOKLAD, NEW.RADEK, NEW.DATUM, COALESCE(NEW.CASTKA, 0),
              COALESCE(NEW.DPH, 0), COALESCE(NEW.CM, 0), NEW.MENA, IIF(COALESCE(NEW.KURZ, 0) = 0, 1, NEW.KURZ),
              IIF(COALESCE(NEW.KOEFKURZU, 0) = 0, 1, NEW.KOEFKURZU), NEW.POZNAMKA, NULLIF(NEW.GUID, ''), NEW.CU);
  END
END^


-- The payment records of the year follow the cash document's lines that pay
-- an invoice: a line with TYPFAKT "FP" pays the received invoice FAKTURA
-- (H071), "FV" the issued one (H073), under source "P" + the sign and number
-- book * 1000000 + document, with the line's GUID. The date, currency, rate
-- and user are the head's (the head is written before its lines); a currency
-- of fewer than three letters (empty, "KC") and a rate of 1 mean crowns. A
-- receipt paying a received invoice and an expense paying an issued one are
-- refunds and count negative. A deleted or changed line takes its record away
-- (by its GUID, or for a line without one by source, number, line and
-- invoice); an inserted or changed line makes its record anew, so a write that
-- replaces the lines needs to do nothing else. The desk's takings ("PD") pay
-- nothing here.
CREATE TRIGGER H026_AIUD1 FOR H026 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 1 AS
DECLARE VARIABLE DAT DATE;
DECLARE VARIABLE MEN VARCHAR(3);
DECLARE VARIABLE KUR NUMERIC(18,4);
DECLARE VARIABLE UZ INTEGER;
DECLARE VARIABLE ZN INTEGER;
DECLARE VARIABLE CIS BIGINT;
BEGIN
  -- The year opening empties the year's documents without their payment records.
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KORVAN_BEZ_UHRAD') IS NOT DISTINCT FROM '1') THEN
    EXIT;
  IF ((DELETING OR UPDATING) AND OLD.TYPFAKT IN ('FP', 'FV')) THEN
  BEGIN
    CIS = OLD.KNIHA * 1000000 + OLD.DOKLAD;
    IF (OLD.TYPFAKT = 'FP') THEN
      DELETE FROM H071 WHERE ZDROJ = 'P' || OLD.ZNAK AND (GUID = NULLIF(OLD.GUID, '') OR (GUID IS NULL
        AND DOKLAD = :CIS AND RADEK = OLD.RADEK AND FAKTURA = OLD.FAKTURA));
    ELSE
      DELETE FROM H073 WHERE ZDROJ = 'P' || OLD.ZNAK AND (GUID = NULLIF(OLD.GUID, '') OR (GUID IS NULL
        AND DOKLAD = :CIS AND RADEK = OLD.RADEK AND FAKTURA = OLD.FAKTURA));
  END
  IF ((INSERTING OR UPDATING) AND NEW.TYPFAKT IN ('FP', 'FV') AND COALESCE(NEW.FAKTURA, 0) <> 0) THEN
  BEGIN
    DAT = NULL;
    MEN = NULL;
    KUR = NULL;
    UZ = NULL;
    SELECT FIRST 1 DATUM, UPPER(TRIM(MENA)), KURZ, CU FROM H025
     WHERE KNIHA = NEW.KNIHA AND ZNAK = NEW.ZNAK AND DOKLAD = NEW.DOKLAD INTO :DAT, :MEN, :KUR, :UZ;
    IF (COALESCE(KUR, 0) = 0) THEN KUR = 1;
    IF (KUR = 1 OR CHAR_LENGTH(COALESCE(MEN, '')) < 3) THEN MEN = 'CZK';
    ZN = IIF(NEW.ZNAK = IIF(NEW.TYPFAKT = 'FP', 'P', 'V'), -1, 1);
    CIS = NEW.KNIHA * 1000000 + NEW.DOKLAD;
    IF (NEW.TYPFAKT = 'FP') THEN
      INSERT INTO H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, CM, MENA, KURZ, KOEFKURZU, TEXT, GUID, CU)
      VALUES (NEW.FAKTURA, 'P' || NEW.ZNAK, :CIS, NEW.RADEK, :DAT, :ZN * COALESCE(NEW.KCBD, 0),
              :ZN * COALESCE(NEW.KCDPHPD, 0), :ZN * COALESCE(NEW.VALUTY, 0), :MEN, :KUR, 1, NEW.POPIS,
              NULLIF(NEW.GUID, ''), :UZ);
    ELSE
      INSERT INTO H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, CM, MENA, KURZ, KOEFKURZU, TEXT, GUID, CU)
      VALUES (NEW.FAKTURA, 'P' || NEW.ZNAK, :CIS, NEW.RADEK, :DAT, :ZN * COALESCE(NEW.KCBD, 0),
              :ZN * COALESCE(NEW.KCDPHPD, 0), :ZN * COALESCE(NEW.VALUTY, 0), :MEN, :KUR, 1, NEW.POPIS,
              NULLIF(NEW.GUID, ''), :UZ);
  END
END^

SET TERM ; ^

-- General VAT documents: VAT that arose without an invoice or a cash
-- document, one row per line of a document (DOKLAD + RADEK). The VAT window
-- reads them by the VAT period (OBDOBIDPH) and the control-statement period
-- (OBDOBIKH); NAZEVDO is the partner's address-book name, KHRADEK and KHPOMER
-- the document's control-statement marks, written equally on every line.
CREATE TABLE H027 (
  DOKLAD      BIGINT NOT NULL,
  RADEK       INTEGER NOT NULL,
  TYPDPH      VARCHAR(3) COLLATE PXW_CSY,           -- HC06
  SAZBADPH    NUMERIC(18,4) DEFAULT 0,
  KODPP       SMALLINT,
  DATDPH      DATE,
  OBDOBIDPH   INTEGER,
  OBDOBIKH    INTEGER,
  TEXT        VARCHAR(40) COLLATE PXW_CSY,
  KCBD        NUMERIC(18,4) DEFAULT 0,
  KCDPH       NUMERIC(18,4) DEFAULT 0,
  KCCELK      NUMERIC(18,4) DEFAULT 0,
  PUVDOKLAD   VARCHAR(40) COLLATE PXW_CSY,
  NAZEVDO     VARCHAR(40) COLLATE PXW_CSY,
  DIC         VARCHAR(15) COLLATE PXW_CSY,
  KHRADEK     SMALLINT DEFAULT 0,
  KHPOMER     SMALLINT DEFAULT 0,
  CONSTRAINT PK_H027 PRIMARY KEY (DOKLAD, RADEK)
);
CREATE INDEX H027_OBDOBIDPH ON H027 (OBDOBIDPH);
CREATE INDEX H027_OBDOBIKH ON H027 (OBDOBIKH);

-- Opening balances of the general ledger for the open year: one row per
-- account and analytic key (centre, analytics, output, order), debit and
-- credit, also in the currency of a currency account. The year-end closing of
-- the year before writes them; the balance computations start from them.
CREATE GENERATOR H053_ID;
CREATE TABLE H053 (
  ID        BIGINT NOT NULL,
  UCET      UCET_1 NOT NULL,
  STRED     VARCHAR(4) COLLATE PXW_CSY,
  ANAL      VARCHAR(4) COLLATE PXW_CSY,
  VYKON     VARCHAR(4) COLLATE PXW_CSY,
  ZAKAZKA   BIGINT DEFAULT 0,
  PSMD      NUMERIC(18,4) DEFAULT 0,
  PSDAL     NUMERIC(18,4) DEFAULT 0,
  CMPSMD    NUMERIC(18,4) DEFAULT 0,
  CMPSDAL   NUMERIC(18,4) DEFAULT 0,
  CMPSMENA  VARCHAR(3) COLLATE PXW_CSY,
  CONSTRAINT PK_H053 PRIMARY KEY (ID)
);
CREATE INDEX H053_UCET ON H053 (UCET);

-- Open items of the accounts kept by pairing symbol (chart column SALDO '1'):
-- one row per journal movement on such an account, MD or DAL, under the
-- journal row's GUID, and the initial open items of earlier years made from
-- the invoice books (ROK below the open year, a GUID of their own). The
-- journal keeps its rows in step (H052_AIUD2); the open-items service
-- rebuilds them whole.
CREATE GENERATOR H054_ID;
CREATE TABLE H054 (
  ID        BIGINT NOT NULL,
  UCET      UCET_1 NOT NULL,
  FAKTURA   BIGINT DEFAULT 0,
  DATSPLAT  DATE,
  ZDROJ     VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD    BIGINT,
  RADEK     SMALLINT,
  ROK       INTEGER,
  OBDOBI    INTEGER,
  MD        NUMERIC(18,4) DEFAULT 0,
  DAL       NUMERIC(18,4) DEFAULT 0,
  GUID      VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_H054 PRIMARY KEY (ID)
);
CREATE INDEX H054_UCET ON H054 (UCET, FAKTURA);
CREATE INDEX H054_GUID ON H054 (GUID);
CREATE INDEX H054_DOKLAD ON H054 (ZDROJ, DOKLAD, RADEK);
CREATE INDEX H054_ROK ON H054 (ROK);

-- Budgets: a head per budget (CISR = year * 1000 + sequence) with the ranges
-- its drawdown print starts from, and its lines per account and analytic key
-- with two amounts.
CREATE GENERATOR U171_ID;
CREATE TABLE U171 (
  ID        BIGINT NOT NULL,
  CISR      INTEGER,
  ROK       INTEGER,
  NAZEV     VARCHAR(80) COLLATE PXW_CSY,
  UCET1     VARCHAR(6) COLLATE PXW_CSY,
  UCET2     VARCHAR(6) COLLATE PXW_CSY,
  STRED1    VARCHAR(4) COLLATE PXW_CSY,
  STRED2    VARCHAR(4) COLLATE PXW_CSY,
  ZAKAZKA1  BIGINT,
  ZAKAZKA2  BIGINT,
  CONSTRAINT PK_U171 PRIMARY KEY (ID)
);
CREATE UNIQUE INDEX U171_CISR ON U171 (CISR);
CREATE GENERATOR U172_ID;
CREATE TABLE U172 (
  ID         BIGINT NOT NULL,
  CISR       INTEGER NOT NULL,
  UCET       VARCHAR(6) COLLATE PXW_CSY,
  STRED      VARCHAR(4) COLLATE PXW_CSY,
  ANAL       VARCHAR(4) COLLATE PXW_CSY,
  VYKON      VARCHAR(4) COLLATE PXW_CSY,
  ZAKAZKA    BIGINT,
  ROZPOCETS  NUMERIC(18,4) DEFAULT 0,
  ROZPOCETU  NUMERIC(18,4) DEFAULT 0,
  POPIS      VARCHAR(80) COLLATE PXW_CSY,
  CONSTRAINT PK_U172 PRIMARY KEY (ID)
);
CREATE INDEX U172_CISR ON U172 (CISR, UCET);

SET TERM ^ ;
CREATE TRIGGER H054_BI FOR H054 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H054_ID, 1);
END^
CREATE TRIGGER U171_BI FOR U171 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(U171_ID, 1);
END^
CREATE TRIGGER U172_BI FOR U172 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(U172_ID, 1);
END^

-- The open items follow the journal: a row leaving takes its open-item rows
-- with it (by its GUID, or for a row without one by source, document and
-- row), a row arriving gives one on each side whose account keeps open items,
-- as a rebuild would make them; the year opening's emptying of the journal
-- empties them with it.
CREATE TRIGGER H052_AIUD2 FOR H052 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 2 AS
BEGIN
  IF (DELETING OR UPDATING) THEN
  BEGIN
    IF (COALESCE(OLD.GUID, '') <> '') THEN
      DELETE FROM H054 WHERE GUID = OLD.GUID AND ZDROJ = OLD.ZDROJ AND DOKLAD = OLD.DOKLAD;
    ELSE
      DELETE FROM H054 WHERE GUID IS NULL AND ZDROJ = OLD.ZDROJ AND DOKLAD = OLD.DOKLAD AND RADEK = OLD.RADEK;
  END
  IF (INSERTING OR UPDATING) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM HC01 WHERE UCET = NEW.UCETM AND SALDO = '1')) THEN
      INSERT INTO H054 (UCET, FAKTURA, DATSPLAT, ZDROJ, DOKLAD, RADEK, ROK, OBDOBI, MD, DAL, GUID)
      VALUES (NEW.UCETM, COALESCE(NEW.FAKTURAM, 0), NULL, NEW.ZDROJ, NEW.DOKLAD, NEW.RADEK, NEW.OBDOBI / 100,
              NEW.OBDOBI, COALESCE(NEW.KC, 0), 0, NULLIF(NEW.GUID, ''));
    IF (EXISTS (SELECT 1 FROM HC01 WHERE UCET = NEW.UCETD AND SALDO = '1')) THEN
      INSERT INTO H054 (UCET, FAKTURA, DATSPLAT, ZDROJ, DOKLAD, RADEK, ROK, OBDOBI, MD, DAL, GUID)
      VALUES (NEW.UCETD, COALESCE(NEW.FAKTURAD, 0), NULL, NEW.ZDROJ, NEW.DOKLAD, NEW.RADEK, NEW.OBDOBI / 100,
              NEW.OBDOBI, 0, COALESCE(NEW.KC, 0), NULLIF(NEW.GUID, ''));
  END
END^
SET TERM ; ^

-- Account names by report language: the summary account an account is shown
-- under in that language's analyses, the chart's name and the foreign name.
-- The accounting periods of a firm whose year differs from the calendar
-- year: the calendar period (year*100+month) and the accounting period it
-- is posted in. Empty: the calendar periods are the accounting ones.
CREATE TABLE UC31 (
  OBDOBI       INTEGER NOT NULL,
  OBDOBIUC     INTEGER NOT NULL,
  CONSTRAINT PK_UC31 PRIMARY KEY (OBDOBI)
);

CREATE TABLE UC32 (
  JAZYK        VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  UCET         UCET_1 NOT NULL,
  UCETSUM      UCET_1,
  NAZEVUCTU    VARCHAR(80) COLLATE PXW_CSY,
  NAZEVUCTUCJ  VARCHAR(80) COLLATE PXW_CSY,
  CONSTRAINT PK_UC32 PRIMARY KEY (JAZYK, UCET)
);

SET TERM ^ ;
CREATE TRIGGER H053_BI FOR H053 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(H053_ID, 1);
END^
SET TERM ; ^

-- The work tables of the VAT control statement, kept per connection: each
-- workstation computes its period into its own rows, and another computing at
-- the same time neither sees nor empties them. U145 holds the VAT lines of the
-- period's documents by raw section (AX and BX still to be split by the
-- threshold), U143 and U144 the number of groups each received and issued
-- invoice produced, U142 the statement's rows by document, section, code and
-- mark, U141 the section totals. CU is the workstation that computed them.
CREATE GLOBAL TEMPORARY TABLE U145 (
  VETA      VARCHAR(2) COLLATE PXW_CSY,
  ZDROJ     VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD    BIGINT,
  DIC       VARCHAR(20) COLLATE PXW_CSY,
  EVCISDOK  VARCHAR(40) COLLATE PXW_CSY,
  DATDPH    DATE,
  TYPDPH    VARCHAR(3) COLLATE PXW_CSY,
  KCCELK    NUMERIC(18,4) DEFAULT 0,
  KCBD      NUMERIC(18,4) DEFAULT 0,
  KCDPH     NUMERIC(18,4) DEFAULT 0,
  KCBD1     NUMERIC(18,4) DEFAULT 0,
  KCBD2     NUMERIC(18,4) DEFAULT 0,
  KCBD3     NUMERIC(18,4) DEFAULT 0,
  KCDPH1    NUMERIC(18,4) DEFAULT 0,
  KCDPH2    NUMERIC(18,4) DEFAULT 0,
  KCDPH3    NUMERIC(18,4) DEFAULT 0,
  KCBDA     NUMERIC(18,4) DEFAULT 0,
  KCBD1A    NUMERIC(18,4) DEFAULT 0,
  KCBD2A    NUMERIC(18,4) DEFAULT 0,
  KCBD3A    NUMERIC(18,4) DEFAULT 0,
  KCDPH1A   NUMERIC(18,4) DEFAULT 0,
  KCDPH2A   NUMERIC(18,4) DEFAULT 0,
  KCDPH3A   NUMERIC(18,4) DEFAULT 0,
  KODPP     INTEGER DEFAULT 0,
  PAR44     SMALLINT DEFAULT 0,
  KHRADEK   SMALLINT DEFAULT 0,
  KHPOMER   SMALLINT DEFAULT 0,
  JMENO     VARCHAR(100) COLLATE PXW_CSY,
  DATNAR    DATE,
  MISTO     VARCHAR(40) COLLATE PXW_CSY,
  KURZ      NUMERIC(18,4) DEFAULT 1,
  CU        SMALLINT
) ON COMMIT PRESERVE ROWS;
CREATE GLOBAL TEMPORARY TABLE U143 (
  DOKLAD    BIGINT,
  POCET     INTEGER
) ON COMMIT PRESERVE ROWS;
CREATE GLOBAL TEMPORARY TABLE U144 (
  DOKLAD    BIGINT,
  POCET     INTEGER
) ON COMMIT PRESERVE ROWS;
CREATE GLOBAL TEMPORARY TABLE U142 (
  VETA      VARCHAR(2) COLLATE PXW_CSY,
  ZDROJ     VARCHAR(2) COLLATE PXW_CSY,
  DOKLAD    BIGINT,
  KODPP     INTEGER DEFAULT 0,
  VYJIMKA   VARCHAR(1) COLLATE PXW_CSY,
  RADEK     INTEGER DEFAULT 1,
  DIC       VARCHAR(20) COLLATE PXW_CSY,
  EVCISDOK  VARCHAR(40) COLLATE PXW_CSY,
  DATDPH    DATE,
  TYPDPH    VARCHAR(3) COLLATE PXW_CSY,
  KCCELK    NUMERIC(18,4) DEFAULT 0,
  KCBD      NUMERIC(18,4) DEFAULT 0,
  KCDPH     NUMERIC(18,4) DEFAULT 0,
  KCBD1     NUMERIC(18,4) DEFAULT 0,
  KCBD2     NUMERIC(18,4) DEFAULT 0,
  KCBD3     NUMERIC(18,4) DEFAULT 0,
  KCDPH1    NUMERIC(18,4) DEFAULT 0,
  KCDPH2    NUMERIC(18,4) DEFAULT 0,
  KCDPH3    NUMERIC(18,4) DEFAULT 0,
  KCBDA     NUMERIC(18,4) DEFAULT 0,
  KCBD1A    NUMERIC(18,4) DEFAULT 0,
  KCBD2A    NUMERIC(18,4) DEFAULT 0,
  KCBD3A    NUMERIC(18,4) DEFAULT 0,
  KCDPH1A   NUMERIC(18,4) DEFAULT 0,
  KCDPH2A   NUMERIC(18,4) DEFAULT 0,
  KCDPH3A   NUMERIC(18,4) DEFAULT 0,
  PAR44     SMALLINT DEFAULT 0,
  KHRADEK   SMALLINT DEFAULT 0,
  KHPOMER   SMALLINT DEFAULT 0,
  JMENO     VARCHAR(100) COLLATE PXW_CSY,
  DATNAR    DATE,
  MISTO     VARCHAR(40) COLLATE PXW_CSY,
  KURZ      NUMERIC(18,4) DEFAULT 1,
  CU        SMALLINT
) ON COMMIT PRESERVE ROWS;
CREATE GLOBAL TEMPORARY TABLE U141 (
  VETA      VARCHAR(2) COLLATE PXW_CSY,
  POCET     INTEGER DEFAULT 0,
  KCBD      NUMERIC(18,4) DEFAULT 0,
  KCBD1     NUMERIC(18,4) DEFAULT 0,
  KCBD2     NUMERIC(18,4) DEFAULT 0,
  KCBD3     NUMERIC(18,4) DEFAULT 0,
  KCDPH1    NUMERIC(18,4) DEFAULT 0,
  KCDPH2    NUMERIC(18,4) DEFAULT 0,
  KCDPH3    NUMERIC(18,4) DEFAULT 0,
  CU        SMALLINT
) ON COMMIT PRESERVE ROWS;
CREATE INDEX U145_CU ON U145 (CU, ZDROJ, DOKLAD);
CREATE INDEX U142_CU ON U142 (CU, VETA, ZDROJ, DOKLAD);
CREATE INDEX U141_CU ON U141 (CU, VETA);
