-- Code lists kept in both databases with exactly the same columns: the firm's
-- lists in each firm database, and their templates in the system database.
-- "Import (SF9)" of a code-list window replaces a firm's rows by the template's,
-- column by column by name, and the accounting code-list window takes its
-- template chart of accounts from the system database's HC01. Both templates
-- apply this one file.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY; flags hold 'A'/'N'. Most
-- lists start empty: the installation fills the templates, the update scripts
-- and the imports fill the firms' lists. The lists every firm needs from its
-- first start come filled (units, payment forms, banks, constant symbols,
-- countries, tax offices).
-- Chart of accounts: account name and kind, the flags that posting checks, and
-- the links of the account into the rows of the financial statements (UC10).
CREATE TABLE HC01 (
  UCET       VARCHAR(6) NOT NULL COLLATE PXW_CSY,
  NAZEVUCTU  VARCHAR(40) COLLATE PXW_CSY,
  TYP        CHAR(1),                      -- account type: 1 expense, 2 revenue, 5 balance sheet, 6/7 off-balance
  SALDO      CHAR(1),                      -- '1' open items kept by pairing symbol
  DAN        CHAR(1),                      -- 'A' tax-effective
  STRVYK     CHAR(1),                      -- 'A' lines carry centre, analytics and performance
  ZAK        CHAR(1),                      -- 'A' lines carry a job order
  UCTO       CHAR(1),
  ZTYP       CHAR(1),                      -- result type
  SKUP       SMALLINT,                     -- 1 group account
  ROAK       INTEGER,                      -- first balance-sheet row
  ROPAK      CHAR(1),                      -- its rule 1-6
  ROS        CHAR(1),                      -- balance-sheet column 1-3
  ROPA       INTEGER,                      -- second balance-sheet row
  ROPPA      CHAR(1),                      -- its rule
  VY         INTEGER,                      -- profit and loss row
  VYP        CHAR(1),                      -- its rule
  VYS        CHAR(1),                      -- profit and loss column
  VYU        INTEGER,
  VYUP       CHAR(1),
  VYUS       CHAR(1),
  CONSTRAINT PK_HC01 PRIMARY KEY (UCET)
);

-- Small lists of the address book, told apart by DRUH: relations (VZTAH),
-- states (STAV), abbreviations (ZKRAT) and event types (TYPU).
--
CREATE GENERATOR HC04_ID;
CREATE TABLE HC04 (
  ID     INTEGER NOT NULL,
  DRUH   VARCHAR(5) COLLATE PXW_CSY,
  KOD    VARCHAR(5) COLLATE PXW_CSY,
  NAZEV  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_HC04 PRIMARY KEY (ID)
);
CREATE INDEX HC04_DRUH ON HC04 (DRUH, KOD);

-- Units of measure with their ISO, English and German codes.
CREATE TABLE HC05 (
  MJ       VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  NAZEVMJ  VARCHAR(30) COLLATE PXW_CSY,
  KOD      VARCHAR(5) COLLATE PXW_CSY,     -- ISO code written into e-invoices
  KOD_EN   VARCHAR(5) COLLATE PXW_CSY,     -- English code of the stock feeds for web shops
  KOD_DE   VARCHAR(5) COLLATE PXW_CSY,
  CONSTRAINT PK_HC05 PRIMARY KEY (MJ)
);
-- The usual units, so that a new firm's documents can be typed in at once.
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('ks', 'kus', 'H87', 'PCS');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('kg', 'kilogram', 'KGM', 'KG');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('g', 'gram', 'GRM', 'G');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('t', 'tuna', 'TNE', 'T');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('l', 'litr', 'LTR', 'L');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('m', 'metr', 'MTR', 'M');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('m2', 'metr čtvereční', 'MTK', 'M2');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('m3', 'metr krychlový', 'MTQ', 'M3');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('km', 'kilometr', 'KMT', 'KM');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('hod', 'hodina', 'HUR', 'HR');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('den', 'den', 'DAY', 'DAY');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('měs', 'měsíc', 'MON', 'MON');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('bal', 'balení', 'XPK', 'PK');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('pár', 'pár', 'PR', 'PR');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('sad', 'sada', 'SET', 'SET');
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('Kč', 'koruna', NULL, NULL);
INSERT INTO HC05 (MJ, NAZEVMJ, KOD, KOD_EN) VALUES ('%', 'procento', 'P1', '%');

-- VAT types: rate class S_1, VAT group DRUH (S0, N.., X.., P..), VAT account and
-- the suffix of the reverse-charge counter account.
CREATE TABLE HC06 (
  TYPDPH   VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  POPIS    VARCHAR(60) COLLATE PXW_CSY,
  NAROK    CHAR(1),
  S_1      CHAR(1),
  DRUH     VARCHAR(2) COLLATE PXW_CSY,
  UCETDPH  VARCHAR(6) COLLATE PXW_CSY,
  R2       VARCHAR(6) COLLATE PXW_CSY,
  CONSTRAINT PK_HC06 PRIMARY KEY (TYPDPH)
);

-- Payment forms: wording on documents, price type, discount, due days, the own
-- bank account (HC03 KOD) and the parcel kind SLOZ.
CREATE TABLE HC07 (
  FORMAUHR   CHAR(1) NOT NULL,
  NAZEV      VARCHAR(15) COLLATE PXW_CSY,
  TEXT       VARCHAR(100) COLLATE PXW_CSY, -- wording printed on documents
  TYP        CHAR(1),                      -- price type
  SLEVA      NUMERIC(18,4),                -- discount in per cent
  MINCASTKA  NUMERIC(18,4),
  SPLATNOST  INTEGER,                      -- due days
  KOD        SMALLINT,                     -- own bank account
  SLOZ       CHAR(1),                      -- 'B' ordinary parcel, 'D' cash on delivery
  PRIKAZ     CHAR(1),                      -- 'A' paid by transfer
  CONSTRAINT PK_HC07 PRIMARY KEY (FORMAUHR)
);

-- The usual payment forms, so that a new firm's invoices and documents take their
-- defaults at once: F issued invoices, P received invoices (transfer), Z an
-- advance invoice.
INSERT INTO HC07 (FORMAUHR, NAZEV, TEXT, TYP, SLEVA, MINCASTKA, SPLATNOST, KOD, SLOZ, PRIKAZ) VALUES ('F', 'Převodem', 'Převodním příkazem', NULL, 0, 0, 14, NULL, 'B', 'A');
INSERT INTO HC07 (FORMAUHR, NAZEV, TEXT, TYP, SLEVA, MINCASTKA, SPLATNOST, KOD, SLOZ, PRIKAZ) VALUES ('P', 'Příkazem', 'Převodním příkazem', NULL, 0, 0, 14, NULL, 'B', 'A');
INSERT INTO HC07 (FORMAUHR, NAZEV, TEXT, TYP, SLEVA, MINCASTKA, SPLATNOST, KOD, SLOZ, PRIKAZ) VALUES ('H', 'Hotově', 'Hotově', NULL, 0, 0, 0, NULL, 'B', 'N');
INSERT INTO HC07 (FORMAUHR, NAZEV, TEXT, TYP, SLEVA, MINCASTKA, SPLATNOST, KOD, SLOZ, PRIKAZ) VALUES ('K', 'Kartou', 'Platební kartou', NULL, 0, 0, 0, NULL, 'B', 'N');
INSERT INTO HC07 (FORMAUHR, NAZEV, TEXT, TYP, SLEVA, MINCASTKA, SPLATNOST, KOD, SLOZ, PRIKAZ) VALUES ('D', 'Dobírkou', 'Dobírkou', NULL, 0, 0, 0, NULL, 'D', 'N');
INSERT INTO HC07 (FORMAUHR, NAZEV, TEXT, TYP, SLEVA, MINCASTKA, SPLATNOST, KOD, SLOZ, PRIKAZ) VALUES ('Z', 'Záloha', 'Zálohová faktura', NULL, 0, 0, 14, NULL, 'B', 'A');

-- Codes of supplies under the domestic reverse charge.
CREATE TABLE HC09 (
  KOD    SMALLINT NOT NULL,
  NAZEV  VARCHAR(100) COLLATE PXW_CSY,
  CONSTRAINT PK_HC09 PRIMARY KEY (KOD)
);
-- The codes of supplies under domestic reverse charge the control statement
-- names (sections A.1 and B.1): a received or issued line of such a type takes one.
INSERT INTO HC09 (KOD, NAZEV) VALUES (1, 'Dodání zlata (§ 92b)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (3, 'Dodání zboží uvedeného v příloze č. 5 zákona - odpad a šrot (§ 92c)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (4, 'Poskytnutí stavebních nebo montážních prací (§ 92e)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (5, 'Dodání zboží uvedeného v příloze č. 6 zákona (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (6, 'Dodání zboží poskytnutého jako záruka (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (7, 'Dodání zboží po postoupení výhrady vlastnictví (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (11, 'Převod povolenek na emise skleníkových plynů (§ 92d)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (12, 'Obiloviny a technické plodiny (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (13, 'Kovy (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (14, 'Mobilní telefony (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (15, 'Integrované obvody (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (16, 'Přenosná zařízení pro automatizované zpracování dat (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (17, 'Videoherní konzole (§ 92f)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (18, 'Certifikáty elektřiny (§ 92g)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (19, 'Elektřina obchodníkovi (§ 92g)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (20, 'Plyn obchodníkovi (§ 92g)');
INSERT INTO HC09 (KOD, NAZEV) VALUES (21, 'Vymezené telekomunikační služby (§ 92h)');

-- Delivery routes.
CREATE TABLE HC11 (
  TRASA  INTEGER NOT NULL,
  NAZEV  VARCHAR(20) COLLATE PXW_CSY,
  CONSTRAINT PK_HC11 PRIMARY KEY (TRASA)
);

-- Ways of transport and carriers: parcel series, label kind, limits, the last
-- data batch sent; a negative CISDAVKY hides the carrier.
CREATE TABLE HC12 (
  ZPUSDOPR    VARCHAR(15) NOT NULL COLLATE PXW_CSY,
  NAZEVDO     VARCHAR(40) COLLATE PXW_CSY, -- supplier or depot of the row
  KOD         SMALLINT,                    -- order in the dispatch book
  CISDAVKY    INTEGER,
  DATDAVKY    DATE,
  KNIHAB      INTEGER,                     -- RB series of ordinary parcels
  KNIHAD      INTEGER,                     -- RB series of cash-on-delivery parcels
  TISKSTITKU  SMALLINT,
  MAXPOCET    INTEGER,
  MAXVAHA     NUMERIC(18,4),
  EMAIL       VARCHAR(80) COLLATE PXW_CSY,
  TISKUZAVPS  VARCHAR(250) COLLATE PXW_CSY, -- folder for the PDF of a closed list
  MAIL3       SMALLINT,
  SLUZBY      VARCHAR(50) COLLATE PXW_CSY,
  CONSTRAINT PK_HC12 PRIMARY KEY (ZPUSDOPR)
);

-- Exemption codes of the sales registration (EET).
CREATE TABLE HC14 (
  KODEET  VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  NAZEV   VARCHAR(60) COLLATE PXW_CSY,
  CONSTRAINT PK_HC14 PRIMARY KEY (KODEET)
);

-- Bank codes of the domestic payment system: the code that follows an account
-- number, the provider's name (cut to the column), a short name and its BIC
-- for payments from abroad (empty where the provider has none).
CREATE TABLE HS01 (
  KOD      VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  NAZEV    VARCHAR(40) COLLATE PXW_CSY,
  ZKRATKA  VARCHAR(20) COLLATE PXW_CSY,
  SWIFT    VARCHAR(11) COLLATE PXW_CSY,
  CONSTRAINT PK_HS01 PRIMARY KEY (KOD)
);
-- The national bank's list of payment-system codes, so that an account typed
-- with its bank code finds the bank in a new firm at once. The same rows come
-- to older firm databases by the upgrade script d534.isq.
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('0100', 'Komerční banka, a.s.', 'Komerční banka', 'KOMBCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('0300', 'Československá obchodní banka, a. s.', 'ČSOB', 'CEKOCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('0600', 'MONETA Money Bank, a.s.', 'MONETA', 'AGBACZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('0710', 'ČESKÁ NÁRODNÍ BANKA', 'ČNB', 'CNBACZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('0800', 'Česká spořitelna, a.s.', 'Česká spořitelna', 'GIBACZPX');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2010', 'Fio banka, a.s.', 'Fio banka', 'FIOBCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2020', 'MUFG Bank (Europe) N.V. Prague Branch', 'MUFG Bank', 'BOTKCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2060', 'Citfin, spořitelní družstvo', 'Citfin', 'CITFCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2070', 'TRINITY BANK a.s.', 'Trinity Bank', 'MPUBCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2100', 'Hypoteční banka, a.s.', 'Hypoteční banka', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2200', 'Peněžní dům, spořitelní družstvo', 'Peněžní dům', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2220', 'Artesa, spořitelní družstvo', 'Artesa', 'ARTTCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2250', 'Banka CREDITAS a.s.', 'Banka CREDITAS', 'CTASCZ22');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2260', 'NEY spořitelní družstvo', 'NEY', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2275', 'Podnikatelská družstevní záložna', 'PDZ', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2600', 'Citibank Europe plc, organizační složka', 'Citibank', 'CITICZPX');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('2700', 'UniCredit Bank Czech Republic and Slovak', 'UniCredit Bank', 'BACXCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('3030', 'Air Bank a.s.', 'Air Bank', 'AIRACZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('3050', 'BNP Paribas Personal Finance SA, odštěpn', 'Hello bank!', 'BPPFCZP1');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('3060', 'PKO BP S.A., Czech Branch', 'PKO BP', 'BPKOCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('3500', 'ING Bank N.V.', 'ING Bank', 'INGBCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('4000', 'Max banka a.s.', 'Max banka', 'EXPNCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('4300', 'Národní rozvojová banka, a.s.', 'NRB', 'CMZRCZP1');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('5500', 'Raiffeisenbank a.s.', 'Raiffeisenbank', 'RZBCCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('5800', 'J&T BANKA, a.s.', 'J&T BANKA', 'JTBPCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('6000', 'PPF banka a.s.', 'PPF banka', 'PMBPCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('6100', 'Raiffeisenbank a.s.', 'Raiffeisenbank/Equa', 'EQBKCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('6200', 'COMMERZBANK Aktiengesellschaft, pobočka', 'COMMERZBANK', 'COBACZPX');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('6210', 'mBank S.A., organizační složka', 'mBank', 'BREXCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('6300', 'BNP Paribas S.A., pobočka Česká republik', 'BNP Paribas', 'GEBACZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('6363', 'Partners Banka, a.s.', 'Partners Banka', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('6700', 'Všeobecná úverová banka a.s., pobočka Pr', 'VÚB', 'SUBACZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('6800', 'Sberbank CZ, a.s. v likvidaci', 'Sberbank CZ', 'VBOECZ2X');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('7910', 'Deutsche Bank Aktiengesellschaft Filiale', 'Deutsche Bank', 'DEUTCZPX');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('7950', 'Raiffeisen stavební spořitelna a.s.', 'Raiffeisen SS', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('7960', 'ČSOB Stavební spořitelna, a.s.', 'ČSOB SS', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('7970', 'MONETA Stavební Spořitelna, a.s.', 'MONETA SS', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('7990', 'Modrá pyramida stavební spořitelna, a.s.', 'Modrá pyramida', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8030', 'Volksbank Raiffeisenbank Nordoberpfalz e', 'VR Nordoberpfalz', 'GENODEF1WEV');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8040', 'Oberbank AG pobočka Česká republika', 'Oberbank', 'OBKLCZ2X');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8060', 'Stavební spořitelna České spořitelny, a.', 'Buřinka', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8090', 'Česká exportní banka, a.s.', 'ČEB', 'CZEECZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8150', 'HSBC Continental Europe, Czech Republic', 'HSBC', 'MIDLCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8190', 'Sparkasse Oberlausitz-Niederschlesien', 'Sparkasse OL-NS', 'WELADED1GRL');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8198', 'FAS finance company s.r.o.', 'FAS finance', 'FFCSCZP1');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8199', 'MoneyPolo Europe s.r.o.', 'MoneyPolo', 'MOPOCZP1');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8200', 'PRIVAT BANK der Raiffeisenlandesbank Obe', 'PRIVAT BANK', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8220', 'Payment execution s.r.o.', 'Payment execution', 'PAERCZP1');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8230', 'ABAPAY s.r.o.', 'ABAPAY', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8240', 'Družstevní záložna Kredit, v likvidaci', 'DZ Kredit', NULL);
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8250', 'Bank of China (CEE) Ltd. Prague Branch', 'Bank of China', 'BKCHCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8255', 'Bank of Communications Co., Ltd., Prague', 'BoCom', 'COMMCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8265', 'Industrial and Commercial Bank of China', 'ICBC', 'ICBKCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8270', 'Fairplay Pay s.r.o.', 'Fairplay Pay', 'FAPOCZP1');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8280', 'B-Efekt a.s.', 'B-Efekt', 'BEFKCZP1');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8293', 'Mercurius partners s.r.o.', 'Mercurius partners', 'MRPSCZPP');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8299', 'BESTPAY s.r.o.', 'BESTPAY', 'BEORCZP2');
INSERT INTO HS01 (KOD, NAZEV, ZKRATKA, SWIFT) VALUES ('8500', 'Multitude Bank p.l.c.', 'Multitude Bank', NULL);

-- Constant symbols of payments.
CREATE TABLE HS02 (
  KSYM   VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  NAZEV  VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_HS02 PRIMARY KEY (KSYM)
);

-- The constant symbols in common use; an upgrade adds those a list lacks.
INSERT INTO HS02 (KSYM, NAZEV) VALUES ('0008', 'Platby za zboží');
INSERT INTO HS02 (KSYM, NAZEV) VALUES ('0138', 'Úhrada mezd');
INSERT INTO HS02 (KSYM, NAZEV) VALUES ('0168', 'Splátky úvěrů a půjček');
INSERT INTO HS02 (KSYM, NAZEV) VALUES ('0308', 'Platby za služby');
INSERT INTO HS02 (KSYM, NAZEV) VALUES ('0558', 'Ostatní bezhotovostní platby');
INSERT INTO HS02 (KSYM, NAZEV) VALUES ('1148', 'Záloha na daň');
INSERT INTO HS02 (KSYM, NAZEV) VALUES ('3558', 'Platby pojistného');

-- Daily exchange rates of the central bank, for the quoted amount of HS03.MNOZSTVI
-- units.
CREATE TABLE HS04 (
  KOD    VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  DATUM  DATE NOT NULL,
  KURZ   NUMERIC(18,4),
  CONSTRAINT PK_HS04 PRIMARY KEY (KOD, DATUM)
);

-- Territorial areas.
CREATE TABLE HS05 (
  UZEMI  VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  NAZEV  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_HS05 PRIMARY KEY (UZEMI)
);

-- Municipalities with post code and district; one town may have several post
-- codes and names repeat, so there is no key.
CREATE TABLE HS06 (
  PSC    VARCHAR(6) COLLATE PXW_CSY,
  MISTO  VARCHAR(40) COLLATE PXW_CSY,
  OKRES  VARCHAR(4) COLLATE PXW_CSY
);
CREATE INDEX HS06_MISTO ON HS06 (MISTO);
CREATE INDEX HS06_PSC ON HS06 (PSC);

-- Districts.
CREATE TABLE HS08 (
  OKRES  VARCHAR(4) NOT NULL COLLATE PXW_CSY,
  NAZEV  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_HS08 PRIMARY KEY (OKRES)
);

-- Countries by name, with code, currency and the one-stop-shop VAT rates in per
-- cent.
CREATE TABLE HS09 (
  ZEME       VARCHAR(30) NOT NULL COLLATE PXW_CSY,
  KODZEME    VARCHAR(3) COLLATE PXW_CSY,
  MENA       VARCHAR(3) COLLATE PXW_CSY,
  ZAKLSAZBA  NUMERIC(5,2),
  SNIZSAZBA  NUMERIC(5,2),
  CONSTRAINT PK_HS09 PRIMARY KEY (ZEME)
);
CREATE INDEX HS09_KODZEME ON HS09 (KODZEME);

-- The states of the European Union and the European Economic Area, and the
-- other countries Czech firms trade with or employ people from: the Czech name,
-- the ISO 3166 code that documents, addresses and payments carry ("CZ" the home
-- country) and the ISO 4217 currency. The one-stop-shop rates change year by
-- year and are left for the firm to keep. An upgrade adds the countries a list
-- lacks both by name and by code.
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Spojené arabské emiráty', 'AE', 'AED');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Albánie', 'AL', 'ALL');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Arménie', 'AM', 'AMD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Argentina', 'AR', 'ARS');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Rakousko', 'AT', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Austrálie', 'AU', 'AUD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Ázerbájdžán', 'AZ', 'AZN');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Bosna a Hercegovina', 'BA', 'BAM');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Belgie', 'BE', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Bulharsko', 'BG', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Brazílie', 'BR', 'BRL');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Bělorusko', 'BY', 'BYN');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Kanada', 'CA', 'CAD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Švýcarsko', 'CH', 'CHF');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Chile', 'CL', 'CLP');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Čína', 'CN', 'CNY');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Kypr', 'CY', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Česká republika', 'CZ', 'CZK');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Německo', 'DE', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Dánsko', 'DK', 'DKK');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Estonsko', 'EE', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Egypt', 'EG', 'EGP');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Španělsko', 'ES', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Finsko', 'FI', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Francie', 'FR', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Spojené království', 'GB', 'GBP');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Gruzie', 'GE', 'GEL');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Řecko', 'GR', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Hongkong', 'HK', 'HKD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Chorvatsko', 'HR', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Maďarsko', 'HU', 'HUF');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Indonésie', 'ID', 'IDR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Irsko', 'IE', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Izrael', 'IL', 'ILS');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Indie', 'IN', 'INR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Island', 'IS', 'ISK');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Itálie', 'IT', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Japonsko', 'JP', 'JPY');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Korejská republika', 'KR', 'KRW');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Kazachstán', 'KZ', 'KZT');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Lichtenštejnsko', 'LI', 'CHF');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Litva', 'LT', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Lucembursko', 'LU', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Lotyšsko', 'LV', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Maroko', 'MA', 'MAD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Moldavsko', 'MD', 'MDL');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Černá Hora', 'ME', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Severní Makedonie', 'MK', 'MKD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Mongolsko', 'MN', 'MNT');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Malta', 'MT', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Mexiko', 'MX', 'MXN');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Malajsie', 'MY', 'MYR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Nizozemsko', 'NL', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Norsko', 'NO', 'NOK');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Nový Zéland', 'NZ', 'NZD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Filipíny', 'PH', 'PHP');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Polsko', 'PL', 'PLN');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Portugalsko', 'PT', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Rumunsko', 'RO', 'RON');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Srbsko', 'RS', 'RSD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Rusko', 'RU', 'RUB');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Saúdská Arábie', 'SA', 'SAR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Švédsko', 'SE', 'SEK');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Singapur', 'SG', 'SGD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Slovinsko', 'SI', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Slovensko', 'SK', 'EUR');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Thajsko', 'TH', 'THB');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Tunisko', 'TN', 'TND');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Turecko', 'TR', 'TRY');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Tchaj-wan', 'TW', 'TWD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Ukrajina', 'UA', 'UAH');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Spojené státy americké', 'US', 'USD');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Uzbekistán', 'UZ', 'UZS');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Vietnam', 'VN', 'VND');
INSERT INTO HS09 (ZEME, KODZEME, MENA) VALUES ('Jihoafrická republika', 'ZA', 'ZAR');

-- Tax offices; NAZEV2 is the region printed on the VAT return.
CREATE TABLE HS11 (
  KODFU   SMALLINT NOT NULL,
  NAZEV   VARCHAR(40) COLLATE PXW_CSY,
  NAZEV2  VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_HS11 PRIMARY KEY (KODFU)
);

-- The regional tax offices by their codes on the tax returns; an upgrade
-- fills them in where the list is empty (db/updatedb/s573.isq, d544.isq).
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (451, 'Finanční úřad pro hlavní město Prahu', 'Hlavní město Praha');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (452, 'Finanční úřad pro Středočeský kraj', 'Středočeský kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (453, 'Finanční úřad pro Jihočeský kraj', 'Jihočeský kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (454, 'Finanční úřad pro Plzeňský kraj', 'Plzeňský kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (455, 'Finanční úřad pro Karlovarský kraj', 'Karlovarský kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (456, 'Finanční úřad pro Ústecký kraj', 'Ústecký kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (457, 'Finanční úřad pro Liberecký kraj', 'Liberecký kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (458, 'Finanční úřad pro Královéhradecký kraj', 'Královéhradecký kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (459, 'Finanční úřad pro Pardubický kraj', 'Pardubický kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (460, 'Finanční úřad pro Kraj Vysočina', 'Kraj Vysočina');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (461, 'Finanční úřad pro Jihomoravský kraj', 'Jihomoravský kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (462, 'Finanční úřad pro Olomoucký kraj', 'Olomoucký kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (463, 'Finanční úřad pro Moravskoslezský kraj', 'Moravskoslezský kraj');
INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (464, 'Finanční úřad pro Zlínský kraj', 'Zlínský kraj');

-- Local branches of the tax offices.
CREATE TABLE HS13 (
  KODUZP    SMALLINT NOT NULL,
  KODFU     SMALLINT,
  NAZEVUZP  VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_HS13 PRIMARY KEY (KODUZP)
);

-- Kinds of personal-data processing, in the order POR; the list window keys the
-- rows by POR.
CREATE TABLE HS31 (
  POR  INTEGER NOT NULL,
  TYP  VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_HS31 PRIMARY KEY (POR)
);

-- Reasons of personal-data processing offered for a kind.
CREATE TABLE HS32 (
  POR    INTEGER NOT NULL,
  TYP    VARCHAR(40) COLLATE PXW_CSY,
  NAZEV  VARCHAR(100) COLLATE PXW_CSY,
  CONSTRAINT PK_HS32 PRIMARY KEY (POR)
);
CREATE INDEX HS32_TYP ON HS32 (TYP, POR);

-- Document exchange with partner firms per book type (FV, SD, OV): folder and way
-- of sending and of receiving; a way above 0 switches it on.
CREATE GENERATOR HP05_ID;
CREATE TABLE HP05 (
  ID            INTEGER NOT NULL,
  NAZEVDO       VARCHAR(40) COLLATE PXW_CSY,
  TYPKNIHY      VARCHAR(2) COLLATE PXW_CSY,
  VYSTUPZPUSOB  INTEGER,
  VYSTUPSLOZKA  VARCHAR(250) COLLATE PXW_CSY,
  PRIJEMZPUSOB  INTEGER,
  PRIJEMSLOZKA  VARCHAR(250) COLLATE PXW_CSY,
  CONSTRAINT PK_HP05 PRIMARY KEY (ID)
);

-- Web-service connection of a supplier (its invoice list).
CREATE GENERATOR HP06_ID;
CREATE TABLE HP06 (
  ID       INTEGER NOT NULL,
  NAZEVDO  VARCHAR(40) COLLATE PXW_CSY,
  CISDOD   INTEGER,
  TYP      INTEGER,
  URL      VARCHAR(100) COLLATE PXW_CSY,
  GUID     VARCHAR(40) COLLATE PXW_CSY,    -- the firm's address id at the supplier
  JMENO    VARCHAR(30) COLLATE PXW_CSY,
  HESLO    VARCHAR(200) COLLATE PXW_CSY,   -- sealed under the installation key (30 characters in clear)
  CONSTRAINT PK_HP06 PRIMARY KEY (ID)
);

SET TERM ^ ;

CREATE TRIGGER HC04_BI FOR HC04 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HC04_ID, 1);
END^

CREATE TRIGGER HP05_BI FOR HP05 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HP05_ID, 1);
END^

CREATE TRIGGER HP06_BI FOR HP06 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(HP06_ID, 1);
END^

SET TERM ; ^
