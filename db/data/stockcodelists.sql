-- The stock code lists SC01 to SC19. Texts are WIN1250 with the Czech collation
-- PXW_CSY; flags hold one character. The stock code-list window edits them and
-- the stock service form caches SC01 to SC11.

-- Stock accounting groups; PLATBY 1: sales of the group are paid through the cash desk.
-- SKLADY: the warehouses the group's items may be kept in (numbers joined by ",", empty: any).
CREATE TABLE SC01 (
  SK        VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  NAZEV     VARCHAR(30) COLLATE PXW_CSY,
  SKLADY    VARCHAR(50) COLLATE PXW_CSY,
  STRED     VARCHAR(4) COLLATE PXW_CSY,
  UCETVYN   VARCHAR(6) COLLATE PXW_CSY,            -- revenue account of the group's sales
  PLATBY    SMALLINT DEFAULT 0,
  CONSTRAINT PK_SC01 PRIMARY KEY (SK)
);

-- The accounting group that a new item takes by default (the stock parameter
-- of the default group is "30"), so that a new firm's first item can be written.
INSERT INTO SC01 (SK, NAZEV, SKLADY, STRED, UCETVYN, PLATBY) VALUES ('30', 'Zboží', '', NULL, NULL, 0);
-- The group of the rounding item "ZAOK" that the cash desk creates for the
-- rounding line of a sale: without it a rounded sale could not be written.
INSERT INTO SC01 (SK, NAZEV, SKLADY, STRED, UCETVYN, PLATBY) VALUES ('01', 'Zaokrouhlení', '', NULL, '648000', 0);

-- Stock movement types: "00"-"49" receipts, "50"-"99" issues. TYP the class (PR sale, NA purchase,
-- PV/PP transfer ...), DANDOKL the tax-document kind, TYPCENY/TYPCENYP the price types,
-- DP2 the counter movement type; the one-character switches NAZEVDO ... ODP tell
-- the document editor which head and line fields the type uses and where the
-- analytic columns come from.
CREATE TABLE SC02 (
  DP           VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  NAZEV        VARCHAR(30) COLLATE PXW_CSY,
  TYP          VARCHAR(2) COLLATE PXW_CSY,
  DANDOKL      VARCHAR(1) COLLATE PXW_CSY,
  DODLIST      VARCHAR(1) COLLATE PXW_CSY,
  TYPCENY      VARCHAR(1) COLLATE PXW_CSY,
  TYPCENYP     VARCHAR(1) COLLATE PXW_CSY,
  TYPDPH       VARCHAR(3) COLLATE PXW_CSY,
  ZAPISFP      VARCHAR(1) COLLATE PXW_CSY,
  KNIHAFV      INTEGER DEFAULT 0,
  DP2          VARCHAR(2) COLLATE PXW_CSY,
  NAZEVDO      VARCHAR(1) COLLATE PXW_CSY,
  KODOZ        VARCHAR(1) COLLATE PXW_CSY,
  OBJEDNAVKA   VARCHAR(1) COLLATE PXW_CSY,
  STRED        VARCHAR(1) COLLATE PXW_CSY,
  ANAL         VARCHAR(1) COLLATE PXW_CSY,
  VYKON        VARCHAR(1) COLLATE PXW_CSY,
  ZAKAZKA      VARCHAR(1) COLLATE PXW_CSY,
  ODP          VARCHAR(1) COLLATE PXW_CSY,
  RECPRI       VARCHAR(1) COLLATE PXW_CSY,
  AUTPRI       VARCHAR(1) COLLATE PXW_CSY,
  SAZBADPH     VARCHAR(2) COLLATE PXW_CSY,
  CONSTRAINT PK_SC02 PRIMARY KEY (DP)
);

-- The standard movement types of a Czech small firm, so that a new firm's
-- stock windows start with a type that exists: "51" the default of a new stock
-- document and of order invoicing, "52" the delivery note, "56" the cash sale,
-- "63" the dispensary of the cash desk, "61" the material issue of production,
-- "31"/"71" the inventory surpluses and shortages, "81"/"82" the transfer issues
-- whose receiving halves are "41"/"42" (the issue's code less 40). Head switches
-- '1' take the cost centre, analytics, performance and job from the head; ODP
-- '2' shows the responsible person as a line column; SAZBADPH '1' shows the
-- line's VAT rate. No type names a counter type (DP2): a firm that wants its
-- counter-documents sets them.
-- The sale on an invoice "51" numbers its delivery note too (DODLIST '2'), so
-- that its goods, and the delivery notes made from orders by term, print as
-- delivery notes; writing the invoice prints none by itself.
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('01', 'Počáteční stav', 'PS', '0', '0', '1', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('02', 'Inventura', 'IN', '0', '0', '1', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('10', 'Příjem – nákup', 'NA', '0', '0', '1', '1', NULL, '0', 0, NULL, '0', '0', '1', '1', '1', '1', '1', '0', '0', '0', '1');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('20', 'Příjem z výroby', 'VY', '0', '0', '1', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('31', 'Inventurní přebytek', 'NA', '0', '0', '1', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('41', 'Převodka – příjem', 'PP', '0', '0', '7', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('42', 'Převodka – příjem 2', 'PP', '0', '0', '7', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('51', 'Prodej – faktura', 'PR', '1', '2', '1', '1', NULL, '0', 0, NULL, '0', '1', '1', '1', '1', '1', '1', '0', '0', '0', '1');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('52', 'Prodej – dodací list', 'PR', '0', '1', '1', '1', NULL, '0', 0, NULL, '0', '1', '1', '1', '1', '1', '1', '0', '0', '0', '1');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('54', 'Prodej bez DPH', 'PR', '1', '0', '1', '1', '410', '0', 0, NULL, '0', '1', '1', '1', '1', '1', '1', '0', '0', '0', '1');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('55', 'Prodej OSS', 'PR', '1', '0', '1', '1', '910', '0', 0, NULL, '0', '1', '1', '1', '1', '1', '1', '0', '0', '0', '1');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('56', 'Prodej za hotové', 'PR', '2', '0', '1', '1', NULL, '0', 0, NULL, '0', '1', '0', '1', '1', '1', '1', '0', '0', '0', '1');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('59', 'Výdejní list', 'PR', '4', '0', '1', '1', NULL, '0', 0, NULL, '0', '1', '1', '1', '1', '1', '1', '0', '0', '0', '1');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('60', 'Výdej do spotřeby', 'SP', '0', '0', '7', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '2', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('61', 'Výdej materiálu do výroby', 'SP', '0', '0', '7', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('63', 'Výdejna', 'SP', '0', '0', '1', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('64', 'Výdej na žádanku', 'SP', '0', '0', '7', '1', NULL, '0', 0, NULL, '0', '0', '1', '1', '1', '1', '1', '2', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('71', 'Inventurní manko', 'SP', '0', '0', '7', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('81', 'Převodka – výdej', 'PV', '0', '0', '7', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');
INSERT INTO SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, DP2, NAZEVDO, KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH) VALUES ('82', 'Převodka – výdej 2', 'PV', '0', '0', '7', '1', NULL, '0', 0, NULL, '0', '0', '0', '1', '1', '1', '1', '0', '0', '0', '0');

-- Posting rules of stock movements per movement type and accounting group, several
-- per pair (POR). TYPCENY 1 posts the valued price, 2 the acquisition costs;
-- MINUS 'A' posts with the opposite sign, NULFA 'A' leaves the invoice number out.
CREATE TABLE SC03 (
  DP        VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  SK        VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  POR       SMALLINT NOT NULL,
  UCETMD    VARCHAR(6) COLLATE PXW_CSY,
  UCETDAL   VARCHAR(6) COLLATE PXW_CSY,
  TYPCENY   SMALLINT DEFAULT 1,
  MINUS     VARCHAR(1) COLLATE PXW_CSY,
  NULFA     VARCHAR(1) COLLATE PXW_CSY,
  CONSTRAINT PK_SC03 PRIMARY KEY (DP, SK, POR)
);

-- A new firm posts the movements of its goods (group 30): the valued price
-- (TYPCENY 1) and the acquisition costs (TYPCENY 2) of each seeded movement type
-- on the accounts of the chart templates.
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('01', '30', 1, '132000', '701000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('01', '30', 2, '132000', '701000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('02', '30', 1, '132000', '504000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('02', '30', 2, '132000', '504000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('10', '30', 1, '132000', '131000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('10', '30', 2, '132000', '131000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('20', '30', 1, '132000', '504000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('20', '30', 2, '132000', '504000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('31', '30', 1, '132000', '648000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('31', '30', 2, '132000', '648000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('41', '30', 1, '132000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('41', '30', 2, '132000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('42', '30', 1, '132000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('42', '30', 2, '132000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('51', '30', 1, '504000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('51', '30', 2, '504000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('52', '30', 1, '504000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('52', '30', 2, '504000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('54', '30', 1, '504000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('54', '30', 2, '504000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('55', '30', 1, '504000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('55', '30', 2, '504000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('56', '30', 1, '504000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('56', '30', 2, '504000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('59', '30', 1, '504000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('59', '30', 2, '504000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('60', '30', 1, '501000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('60', '30', 2, '501000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('61', '30', 1, '501000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('61', '30', 2, '501000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('63', '30', 1, '501000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('63', '30', 2, '501000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('64', '30', 1, '501000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('64', '30', 2, '501000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('71', '30', 1, '549000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('71', '30', 2, '549000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('81', '30', 1, '132000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('81', '30', 2, '132000', '132000', 2, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('82', '30', 1, '132000', '132000', 1, 'N', 'N');
INSERT INTO SC03 (DP, SK, POR, UCETMD, UCETDAL, TYPCENY, MINUS, NULFA) VALUES ('82', '30', 2, '132000', '132000', 2, 'N', 'N');

-- Warehouses: the node of the company network they belong to (UZEL), the type (3: a
-- store served by batch transfer orders), the mail address of transfers, the
-- analytic codes of their postings and the transfer mode (PRENOS 3: by batch).
CREATE TABLE SC04 (
  SKLAD        SMALLINT NOT NULL,
  NAZEV        VARCHAR(30) COLLATE PXW_CSY,
  TYP          SMALLINT DEFAULT 0,
  UZEL         SMALLINT DEFAULT 1,
  MAILADRESA   VARCHAR(100) COLLATE PXW_CSY,
  STRED        VARCHAR(4) COLLATE PXW_CSY,
  ANAL         VARCHAR(4) COLLATE PXW_CSY,
  VYKON        VARCHAR(4) COLLATE PXW_CSY,
  PRENOS       SMALLINT DEFAULT 0,
  CONSTRAINT PK_SC04 PRIMARY KEY (SKLAD)
);

-- A new firm keeps its goods in one warehouse: the stock documents, the cash
-- sale and the item cards start in warehouse 1, which must be on the list.
INSERT INTO SC04 (SKLAD, NAZEV) VALUES (1, 'Hlavní sklad');

-- Standard item names (also the keywords of the item search).
CREATE TABLE SC05 (
  NAZEV   VARCHAR(15) NOT NULL COLLATE PXW_CSY,
  CONSTRAINT PK_SC05 PRIMARY KEY (NAZEV)
);

-- Quantity discounts: from the amount CASTKA in the currency MENA the discount SLEVA (%).
CREATE TABLE SC06 (
  MENA     VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  CASTKA   NUMERIC(18,4) NOT NULL,
  SLEVA    NUMERIC(18,4) DEFAULT 0,
  CONSTRAINT PK_SC06 PRIMARY KEY (MENA, CASTKA)
);

-- Customer discounts and prices: a row belongs to a dealer level (DEALER) or to a
-- customer (NAZEVDO, the address book's name), and to a discount category
-- (KATSLEV) or an item (CISLO); rows are numbered by a generator; the number is no
-- primary key, so that a new row written without it gets it from the trigger.
CREATE GENERATOR SC07_ID;
CREATE TABLE SC07 (
  ID        INTEGER,                               -- numbered by SC07_BI
  DEALER    VARCHAR(1) COLLATE PXW_CSY,
  NAZEVDO   VARCHAR(40) COLLATE PXW_CSY,
  KATSLEV   VARCHAR(3) COLLATE PXW_CSY,
  CISLO     VARCHAR(15) COLLATE PXW_CSY,
  SLEVA     NUMERIC(18,4) DEFAULT 0,
  CENA      NUMERIC(18,4) DEFAULT 0,               -- fixed price without VAT
  CENAD     NUMERIC(18,4) DEFAULT 0,               -- fixed price with VAT
  CONSTRAINT UQ_SC07_ID UNIQUE (ID)
);

-- Sales representatives.
CREATE TABLE SC08 (
  KOD     SMALLINT NOT NULL,
  NAZEV   VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_SC08 PRIMARY KEY (KOD)
);

-- Statistical groups of kinds 1 to 3; the groups of kind 1 carry the tyre price
-- coefficients, extra percentages and margin limits that the stock parameters set.
CREATE TABLE SC09 (
  DRUH       VARCHAR(1) NOT NULL COLLATE PXW_CSY,
  KOD        VARCHAR(5) NOT NULL COLLATE PXW_CSY,
  NAZEV      VARCHAR(30) COLLATE PXW_CSY,
  KOEFVO     NUMERIC(18,4) DEFAULT 1,
  KOEFMO     NUMERIC(18,4) DEFAULT 1,
  EPROCVO    NUMERIC(18,4) DEFAULT 0,
  EPROCMO    NUMERIC(18,4) DEFAULT 0,
  MINMARVO   NUMERIC(18,4) DEFAULT 0,
  MINMARMO   NUMERIC(18,4) DEFAULT 0,
  MAXMARVO   NUMERIC(18,4) DEFAULT 0,
  MAXMARMO   NUMERIC(18,4) DEFAULT 0,
  SKUPODP    VARCHAR(10) COLLATE PXW_CSY,
  CONSTRAINT PK_SC09 PRIMARY KEY (DRUH, KOD)
);

-- Carriers and drivers of the delivery routes.
CREATE TABLE SC10 (
  CISD    INTEGER NOT NULL,
  NAZEV   VARCHAR(40) COLLATE PXW_CSY,
  JMENO   VARCHAR(30) COLLATE PXW_CSY,
  SPZ     VARCHAR(10) COLLATE PXW_CSY,
  CONSTRAINT PK_SC10 PRIMARY KEY (CISD)
);

-- Discount categories of items; SLEVAX flags the category for the document lines.
CREATE TABLE SC11 (
  KATSLEV   VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  NAZEV     VARCHAR(30) COLLATE PXW_CSY,
  SLEVAX    INTEGER DEFAULT 0,
  CONSTRAINT PK_SC11 PRIMARY KEY (KATSLEV)
);

-- Texts offered by kind (U events, P notes, V states of issued orders) in order.
CREATE TABLE SC12 (
  DRUH     VARCHAR(1) NOT NULL COLLATE PXW_CSY,
  PORADI   SMALLINT NOT NULL,
  TEXT     VARCHAR(100) COLLATE PXW_CSY,
  CONSTRAINT PK_SC12 PRIMARY KEY (DRUH, PORADI)
);

-- Price codes of items: per code (KODC) the price kinds (C0, C1 ... C8) with their
-- currency and title.
CREATE TABLE SC13 (
  KODC   VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  DRUH   VARCHAR(2) NOT NULL COLLATE PXW_CSY,
  TYPC   SMALLINT DEFAULT 1,
  MENA   VARCHAR(3) COLLATE PXW_CSY,
  TEXT   VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_SC13 PRIMARY KEY (KODC, DRUH)
);

-- Item search trees: the table a tree classifies and the language and price code
-- shown while it is open.
CREATE TABLE SC14 (
  STROM     INTEGER NOT NULL,
  NAZEV     VARCHAR(40) COLLATE PXW_CSY,
  TABULKA   VARCHAR(10) COLLATE PXW_CSY,
  KODNAZ    VARCHAR(2) COLLATE PXW_CSY,
  KODCEN    VARCHAR(3) COLLATE PXW_CSY,
  CONSTRAINT PK_SC14 PRIMARY KEY (STROM)
);

-- Nodes of the search trees; rows are numbered by a generator, node numbers come
-- from SC15_ID2; the row number is no primary key (see SC07).
CREATE GENERATOR SC15_ID;
CREATE TABLE SC15 (
  ID          INTEGER,                             -- numbered by SC15_BI
  STROM       INTEGER,
  UROVEN      SMALLINT DEFAULT 0,
  UZELNAD     INTEGER DEFAULT 0,
  UZEL        INTEGER,
  NAZEVUZLU   VARCHAR(40) COLLATE PXW_CSY,
  PORADI      INTEGER DEFAULT 0,
  INDEXPOL    INTEGER DEFAULT 0,
  CONSTRAINT UQ_SC15_ID UNIQUE (ID)
);

-- Post codes with their GLS depot and driver.
CREATE TABLE SC16 (
  PSC      VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  DEPO     VARCHAR(10) COLLATE PXW_CSY,
  DRIVER   VARCHAR(10) COLLATE PXW_CSY,
  CONSTRAINT PK_SC16 PRIMARY KEY (PSC)
);

-- DPD routing: post-code ranges per country with the destination depot and sort code.
CREATE TABLE SC17 (
  ZEME      VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  PSC1      VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  PSC2      VARCHAR(10) COLLATE PXW_CSY,
  D_DEPOT   VARCHAR(10) COLLATE PXW_CSY,
  D_SORT    VARCHAR(10) COLLATE PXW_CSY,
  CONSTRAINT PK_SC17 PRIMARY KEY (ZEME, PSC1)
);

-- Brands and makers.
CREATE TABLE SC18 (
  KODZ     VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  ZNACKA   VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_SC18 PRIMARY KEY (KODZ)
);

-- Transport units (pallets, boxes ...).
CREATE TABLE SC19 (
  TYP     VARCHAR(10) NOT NULL COLLATE PXW_CSY,
  NAZEV   VARCHAR(40) COLLATE PXW_CSY,
  CONSTRAINT PK_SC19 PRIMARY KEY (TYP)
);

CREATE GENERATOR SC15_ID2;
CREATE INDEX SC07_NAZEVDO ON SC07 (NAZEVDO);
CREATE INDEX SC07_DEALER ON SC07 (DEALER, KATSLEV);
CREATE INDEX SC15_STROM ON SC15 (STROM, UZEL);

SET TERM ^ ;
CREATE TRIGGER SC07_BI FOR SC07 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(SC07_ID, 1);
END^
CREATE TRIGGER SC15_BI FOR SC15 ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(SC15_ID, 1);
END^
SET TERM ; ^
