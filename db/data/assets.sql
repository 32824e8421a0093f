-- Fixed-asset code lists of a firm data database.

-- Accounting kinds of fixed assets. ODP: 'H' tangible, 'N' intangible, 'U'
-- accounting depreciation only, anything else not depreciated; DOBAODP is the
-- tax depreciation period in months of an intangible kind.
CREATE TABLE IC01 (
  DRUH     VARCHAR(3) NOT NULL COLLATE PXW_CSY,
  NAZEV    VARCHAR(40) COLLATE PXW_CSY,
  ODP      CHAR(1),
  DOBAODP  INTEGER,
  CONSTRAINT PK_IC01 PRIMARY KEY (DRUH)
);

-- Kinds of asset movements (two-digit codes): 01 opening state, 10-19 inclusion,
-- 30-33 price changes, 50-59 disposal, 70 monthly depreciation.
CREATE TABLE IC02 (
  DP           CHAR(2) NOT NULL,               -- movement code
  NAZEVPOHYBU  VARCHAR(30) COLLATE PXW_CSY,
  CONSTRAINT PK_IC02 PRIMARY KEY (DP)
);

-- Posting rules of asset movements by movement and accounting kind.
CREATE TABLE IC03 (
  DP      CHAR(2) NOT NULL,                     -- movement code (IC02)
  DRUH    VARCHAR(3) NOT NULL COLLATE PXW_CSY,  -- accounting kind (IC01)
  MD1     VARCHAR(6) COLLATE PXW_CSY,           -- first rule: debit and credit account
  DAL1    VARCHAR(6) COLLATE PXW_CSY,
  TYPKC1  CHAR(1),                              -- amount type of the first rule, 0 or empty unused
  MD2     VARCHAR(6) COLLATE PXW_CSY,
  DAL2    VARCHAR(6) COLLATE PXW_CSY,
  TYPKC2  CHAR(1),
  CONSTRAINT PK_IC03 PRIMARY KEY (DP, DRUH)
);

-- Tax depreciation groups by rate year. Rates are kept as text, as typed.
CREATE TABLE IC04 (
  ROK      SMALLINT NOT NULL,                   -- rate year: 1995, 1999, 2004, 2005, 2008
  ODPSKUP  CHAR(1) NOT NULL,                    -- depreciation group
  NAZEV    VARCHAR(40) COLLATE PXW_CSY,
  DOBAODP  SMALLINT,                            -- depreciation period in years
  SAZBARP  VARCHAR(10),                         -- straight-line rates in percent: first year,
  SAZBARD  VARCHAR(10),                         -- further years,
  SAZBARZ  VARCHAR(10),                         -- further years after an increased price
  SAZBAZP  VARCHAR(10),                         -- accelerated coefficients, the same three cases
  SAZBAZD  VARCHAR(10),
  SAZBAZZ  VARCHAR(10),
  CONSTRAINT PK_IC04 PRIMARY KEY (ROK, ODPSKUP)
);

-- Classification of tangible assets into the depreciation groups, by rate year.
CREATE TABLE IC05 (
  ROK       SMALLINT NOT NULL,                  -- rate year as in IC04
  ODPSKUP   CHAR(1) NOT NULL,
  PORCISLO  INTEGER NOT NULL,                   -- item number within the group
  SKP       VARCHAR(20) COLLATE PXW_CSY,        -- classification code
  NAZEV     VARCHAR(100) COLLATE PXW_CSY,
  POPIS     BLOB SUB_TYPE TEXT CHARACTER SET WIN1250,
  CONSTRAINT PK_IC05 PRIMARY KEY (ROK, ODPSKUP, PORCISLO)
);

-- Asset cards.
CREATE TABLE I020 (
  INVCIS         BIGINT NOT NULL,             -- inventory number
  DOKLAD         INTEGER,                     -- document of the inclusion
  DATZAPIS       DATE,                        -- date of the inclusion movement
  DPZAPIS        CHAR(2),                     -- movement code of the inclusion
  DATVYR         DATE,                        -- disposal: date, movement code, document
  ZPUSVYR        CHAR(2),
  DOKLVYR        INTEGER,
  DATZARAZ       DATE,                        -- included into use
  PORIZCENA      NUMERIC(18,4),               -- price after all changes
  NAZEV          VARCHAR(40) COLLATE PXW_CSY,
  DRUH           VARCHAR(3) COLLATE PXW_CSY,  -- accounting kind (IC01)
  DODAVATEL      VARCHAR(60) COLLATE PXW_CSY, -- supplier, a name of the address book
  EVCISLO        VARCHAR(20) COLLATE PXW_CSY,
  POZNAMKA       VARCHAR(60) COLLATE PXW_CSY,
  HISTORIE       BLOB SUB_TYPE TEXT CHARACTER SET WIN1250,
  ODPSKUP        CHAR(1),                     -- tax depreciation group
  DOBADODP       SMALLINT,                    -- tax period: years (tangible), months (intangible)
  PORCISLO       INTEGER,                     -- classification item (IC05)
  SKP            VARCHAR(20) COLLATE PXW_CSY,
  NAZEVSKP       VARCHAR(100) COLLATE PXW_CSY,
  ODPROK         SMALLINT,                    -- year of depreciation, 1 = first
  ZPUSDODP       CHAR(1),                     -- R straight-line, Z accelerated, M extraordinary, N intangible
  POCETZEZVCENY  SMALLINT,                    -- years depreciated from an increased price
  ZVYSENASAZBA   CHAR(1),
  OPRAVKYDKOR    NUMERIC(18,4),               -- correction of accumulated tax depreciation
  ZPUSUODP       CHAR(1),                     -- 1 own plan, 2 by the tax depreciation
  DOBAUODP       SMALLINT,                    -- accounting period in months
  OPRAVKYUKOR    NUMERIC(18,4),
  VSTUPCENAD     NUMERIC(18,4),               -- initial price, tax and accounting
  VSTUPCENAU     NUMERIC(18,4),
  PORIZCENAD     NUMERIC(18,4),               -- tax price after changes
  OPRAVKYDPS     NUMERIC(18,4),               -- accumulated at 1 January
  OPRAVKYUPS     NUMERIC(18,4),
  ROCDODPIS      NUMERIC(18,4),               -- set for the year
  ROCUODPIS      NUMERIC(18,4),
  RDODPIS        NUMERIC(18,4),               -- claimed in the year so far
  RUODPIS        NUMERIC(18,4),
  STRED          VARCHAR(4) COLLATE PXW_CSY,  -- cost centre (HC51)
  ANAL           VARCHAR(4) COLLATE PXW_CSY,  -- analytics (HC52)
  VYKON          VARCHAR(4) COLLATE PXW_CSY,  -- output (HC53)
  ZAKAZKA        BIGINT,                      -- job order (V021)
  ODPMISTO       INTEGER,                     -- responsible person (HC56)
  SILDAN         CHAR(1),
  DANNEM         CHAR(1),
  CONSTRAINT PK_I020 PRIMARY KEY (INVCIS)
);

-- Yearly tax depreciation plan of a card.
CREATE TABLE I021 (
  ID           BIGINT GENERATED BY DEFAULT AS IDENTITY,
  INVCIS       BIGINT NOT NULL,
  ROK          SMALLINT NOT NULL,               -- calendar year
  ODPROK       SMALLINT,                        -- year of depreciation, 1 = first
  ODPISY       NUMERIC(18,4),                   -- planned
  UPLATNENO    NUMERIC(18,4),                   -- claimed
  KCTZ         NUMERIC(18,4),                   -- technical improvements of the year
  KCCV         NUMERIC(18,4),                   -- price decreases of the year
  OPRAVKYDKOR  NUMERIC(18,4),
  CONSTRAINT PK_I021 PRIMARY KEY (INVCIS, ROK)
);

-- Monthly accounting depreciation plan of a card.
CREATE TABLE I023 (
  ID           BIGINT GENERATED BY DEFAULT AS IDENTITY,
  INVCIS       BIGINT NOT NULL,
  OBDOBI       INTEGER NOT NULL,                -- year * 100 + period
  ODPISY       NUMERIC(18,4),                   -- planned
  UPLATNENO    NUMERIC(18,4),                   -- claimed, 0 while not
  OBDOBIUC     INTEGER,                         -- period of the claim, 0 while not
  DOKLADUC     INTEGER,                         -- document of the monthly run, 0 while not
  OPRAVKYUKOR  NUMERIC(18,4),
  CONSTRAINT PK_I023 PRIMARY KEY (INVCIS, OBDOBI)
);

-- Price changes of a card (movements 30-33).
CREATE TABLE I024 (
  ID           BIGINT GENERATED BY DEFAULT AS IDENTITY,
  INVCIS       BIGINT NOT NULL,
  ROK          SMALLINT,                        -- register year
  ODPROK       SMALLINT,
  DATUM        DATE,                            -- movement date
  ZVYSENIVC    NUMERIC(18,4),                   -- amount of the change
  VSTUPCENA    NUMERIC(18,4),                   -- new price
  POZNAMKA     VARCHAR(110) COLLATE PXW_CSY,
  CONSTRAINT PK_I024 PRIMARY KEY (ID)
);

-- Asset movements, one document of one or more lines.
CREATE TABLE I042 (
  ID         BIGINT GENERATED BY DEFAULT AS IDENTITY,
  DOKLAD     INTEGER NOT NULL,
  RADEK      SMALLINT NOT NULL,
  DP         CHAR(2),                           -- movement code (IC02)
  OBDOBI     INTEGER,                           -- register year * 100 + month
  INVCIS     BIGINT,
  NAZEV      VARCHAR(40) COLLATE PXW_CSY,
  DRUH       VARCHAR(3) COLLATE PXW_CSY,
  DATZAPIS   DATE,
  DATZARAZ   DATE,
  EVCISLO    VARCHAR(20) COLLATE PXW_CSY,
  ODPSKUP    CHAR(1),
  PORIZCENA  NUMERIC(18,4),                     -- price, or the change amount of a price change
  OPRAVKYU   NUMERIC(18,4),
  ODPISY     NUMERIC(18,4),                     -- depreciation of the monthly run
  STRED      VARCHAR(4) COLLATE PXW_CSY,
  ANAL       VARCHAR(4) COLLATE PXW_CSY,
  VYKON      VARCHAR(4) COLLATE PXW_CSY,
  ZAKAZKA    BIGINT,
  ODPMISTO   INTEGER,
  BS         CHAR(1),                           -- posted to the journal
  CU         SMALLINT,                          -- user
  CONSTRAINT PK_I042 PRIMARY KEY (DOKLAD, RADEK)
);

CREATE INDEX I042_INVCIS ON I042 (INVCIS);
CREATE INDEX I024_INVCIS ON I024 (INVCIS);

-- Template rows: the accounting kinds, movements, posting rules, the tax
-- depreciation groups of every rate year of the income-tax act and a few
-- classification items.
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('13', 'Software', 'N', 36);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('14', 'Ocenitelná práva', 'N', 72);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('19', 'Ostatní nehmotný majetek', 'N', 72);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('21', 'Stavby', 'H', NULL);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('22', 'Samostatné movité věci', 'H', NULL);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('25', 'Pěstitelské celky', 'H', NULL);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('26', 'Dospělá zvířata', 'H', NULL);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('29', 'Jiný hmotný majetek', 'H', NULL);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('31', 'Pozemky', '', NULL);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('32', 'Umělecká díla a sbírky', '', NULL);
INSERT INTO IC01 (DRUH, NAZEV, ODP, DOBAODP) VALUES ('90', 'Účetně odpisovaný majetek', 'U', NULL);
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('01', 'Počáteční stav');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('10', 'Zařazení - nákup');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('11', 'Zařazení - vlastní činnost');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('12', 'Zařazení - bezúplatné nabytí');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('13', 'Zařazení - vklad');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('30', 'Dobropis');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('31', 'Vrubopis');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('32', 'Technické zhodnocení');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('33', 'Částečné vyřazení');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('50', 'Vyřazení - prodej');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('51', 'Vyřazení - likvidace');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('52', 'Vyřazení - manko, škoda');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('53', 'Vyřazení - darování');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('54', 'Vyřazení - vklad');
INSERT INTO IC02 (DP, NAZEVPOHYBU) VALUES ('70', 'Odpisy');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '13', '013000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '13', '013000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '13', '073000', '013000', '2', '541000', '013000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '13', '551000', '073000', '4', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '14', '014000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '14', '014000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '14', '074000', '014000', '2', '541000', '014000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '14', '551000', '074000', '4', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '19', '019000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '19', '019000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '19', '079000', '019000', '2', '541000', '019000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '19', '551000', '079000', '4', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '21', '021000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '21', '021000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '21', '081000', '021000', '2', '541000', '021000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '21', '551000', '081000', '4', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '22', '022000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '22', '022000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '22', '082000', '022000', '2', '541000', '022000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '22', '551000', '082000', '4', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '25', '025000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '25', '025000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '25', '085000', '025000', '2', '541000', '025000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '25', '551000', '085000', '4', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '26', '026000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '26', '026000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '26', '086000', '026000', '2', '541000', '026000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '26', '551000', '086000', '4', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '29', '029000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '29', '029000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '29', '089000', '029000', '2', '541000', '029000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '29', '551000', '089000', '4', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '31', '031000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '31', '031000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '31', '081000', '031000', '2', '541000', '031000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '32', '032000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '32', '032000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '32', '082000', '032000', '2', '541000', '032000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('10', '90', '090000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('32', '90', '090000', '042000', '1', '', '', '');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('50', '90', '080000', '090000', '2', '541000', '090000', '3');
INSERT INTO IC03 (DP, DRUH, MD1, DAL1, TYPKC1, MD2, DAL2, TYPKC2) VALUES ('70', '90', '551000', '080000', '4', '', '', '');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1995, '1', 4, '14.2', '28.6', '25', '4', '5', '4');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1995, '2', 8, '6.3', '13.4', '12.5', '8', '9', '8');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1995, '3', 15, '3.4', '6.9', '6.7', '15', '16', '15');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1995, '4', 30, '1.4', '3.4', '3.4', '30', '31', '30');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1995, '5', 45, '1', '2.2', '2.2', '45', '46', '45');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1999, '1', 4, '14.2', '28.6', '25', '4', '5', '4');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1999, '2', 6, '8.5', '18.3', '16.7', '6', '7', '6');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1999, '3', 12, '4.3', '8.7', '8.3', '12', '13', '12');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1999, '4', 20, '2.15', '5.15', '5', '20', '21', '20');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1999, '5', 30, '1.4', '3.4', '3.4', '30', '31', '30');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (1999, '6', 50, '1.02', '2.02', '2', '50', '51', '50');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2004, '1', 3, '20', '40', '33.3', '3', '4', '3');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2004, '2', 5, '11', '22.25', '20', '5', '6', '5');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2004, '3', 10, '5.5', '10.5', '10', '10', '11', '10');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2004, '4', 20, '2.15', '5.15', '5', '20', '21', '20');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2004, '5', 30, '1.4', '3.4', '3.4', '30', '31', '30');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2004, '6', 50, '1.02', '2.02', '2', '50', '51', '50');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2005, '1', 3, '20', '40', '33.3', '3', '4', '3');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2005, 'A', 4, '14.2', '28.6', '25', '4', '5', '4');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2005, '2', 5, '11', '22.25', '20', '5', '6', '5');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2005, '3', 10, '5.5', '10.5', '10', '10', '11', '10');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2005, '4', 20, '2.15', '5.15', '5', '20', '21', '20');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2005, '5', 30, '1.4', '3.4', '3.4', '30', '31', '30');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2005, '6', 50, '1.02', '2.02', '2', '50', '51', '50');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2008, '1', 3, '20', '40', '33.3', '3', '4', '3');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2008, '2', 5, '11', '22.25', '20', '5', '6', '5');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2008, '3', 10, '5.5', '10.5', '10', '10', '11', '10');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2008, '4', 20, '2.15', '5.15', '5', '20', '21', '20');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2008, '5', 30, '1.4', '3.4', '3.4', '30', '31', '30');
INSERT INTO IC04 (ROK, ODPSKUP, DOBAODP, SAZBARP, SAZBARD, SAZBARZ, SAZBAZP, SAZBAZD, SAZBAZZ) VALUES (2008, '6', 50, '1.02', '2.02', '2', '50', '51', '50');
INSERT INTO IC05 (ROK, ODPSKUP, PORCISLO, SKP, NAZEV) VALUES (2008, '1', 1, 'CZ-CPA 26.20', 'Počítače a periferní zařízení');
INSERT INTO IC05 (ROK, ODPSKUP, PORCISLO, SKP, NAZEV) VALUES (2008, '1', 2, 'CZ-CPA 28.23', 'Kancelářské stroje a zařízení');
INSERT INTO IC05 (ROK, ODPSKUP, PORCISLO, SKP, NAZEV) VALUES (2008, '2', 1, 'CZ-CPA 29.10.2', 'Osobní automobily');
INSERT INTO IC05 (ROK, ODPSKUP, PORCISLO, SKP, NAZEV) VALUES (2008, '2', 2, 'CZ-CPA 31.0', 'Nábytek');
INSERT INTO IC05 (ROK, ODPSKUP, PORCISLO, SKP, NAZEV) VALUES (2008, '3', 1, 'CZ-CPA 28.21', 'Průmyslové pece a hořáky');
INSERT INTO IC05 (ROK, ODPSKUP, PORCISLO, SKP, NAZEV) VALUES (2008, '5', 1, 'CZ-CC 1251', 'Budovy pro průmysl a skladování');
INSERT INTO IC05 (ROK, ODPSKUP, PORCISLO, SKP, NAZEV) VALUES (2008, '6', 1, 'CZ-CC 1220', 'Budovy pro administrativu');


-- Snapshots of the register: the six asset tables (less their generated key)
-- under the period (OBDOBIA, yyyymm) and the mark (ZNAKA: 1 the state at the
-- start of the period, 2 the state just before the month's depreciation run).
CREATE TABLE IA01 (
  OBDOBIA  INTEGER NOT NULL,
  ZNAKA    SMALLINT NOT NULL,
  MES            SMALLINT,
  ROK            SMALLINT,
  KNIHADOK       SMALLINT,
  KNIHAINV       SMALLINT,
  EDITDOKL       CHAR(1),
  VYSTUPUCTA     CHAR(1),
  DATUMZAUCT     SMALLINT,
  ZPUSDODP       CHAR(1),
  ZPUSUODP       CHAR(1),
  VYPODPISY      CHAR(1),
  IK_JMENO1      VARCHAR(40) COLLATE PXW_CSY,
  IK_JMENO2      VARCHAR(40) COLLATE PXW_CSY,
  IK_JMENO3      VARCHAR(40) COLLATE PXW_CSY
);
CREATE INDEX IA01_OBDOBIA ON IA01 (OBDOBIA, ZNAKA);

CREATE TABLE IA20 (
  OBDOBIA  INTEGER NOT NULL,
  ZNAKA    SMALLINT NOT NULL,
  INVCIS         BIGINT,
  DOKLAD         INTEGER,
  DATZAPIS       DATE,
  DPZAPIS        CHAR(2),
  DATVYR         DATE,
  ZPUSVYR        CHAR(2),
  DOKLVYR        INTEGER,
  DATZARAZ       DATE,
  PORIZCENA      NUMERIC(18,4),
  NAZEV          VARCHAR(40) COLLATE PXW_CSY,
  DRUH           VARCHAR(3) COLLATE PXW_CSY,
  DODAVATEL      VARCHAR(60) COLLATE PXW_CSY,
  EVCISLO        VARCHAR(20) COLLATE PXW_CSY,
  POZNAMKA       VARCHAR(60) COLLATE PXW_CSY,
  HISTORIE       BLOB SUB_TYPE TEXT CHARACTER SET WIN1250,
  ODPSKUP        CHAR(1),
  DOBADODP       SMALLINT,
  PORCISLO       INTEGER,
  SKP            VARCHAR(20) COLLATE PXW_CSY,
  NAZEVSKP       VARCHAR(100) COLLATE PXW_CSY,
  ODPROK         SMALLINT,
  ZPUSDODP       CHAR(1),
  POCETZEZVCENY  SMALLINT,
  ZVYSENASAZBA   CHAR(1),
  OPRAVKYDKOR    NUMERIC(18,4),
  ZPUSUODP       CHAR(1),
  DOBAUODP       SMALLINT,
  OPRAVKYUKOR    NUMERIC(18,4),
  VSTUPCENAD     NUMERIC(18,4),
  VSTUPCENAU     NUMERIC(18,4),
  PORIZCENAD     NUMERIC(18,4),
  OPRAVKYDPS     NUMERIC(18,4),
  OPRAVKYUPS     NUMERIC(18,4),
  ROCDODPIS      NUMERIC(18,4),
  ROCUODPIS      NUMERIC(18,4),
  RDODPIS        NUMERIC(18,4),
  RUODPIS        NUMERIC(18,4),
  STRED          VARCHAR(4) COLLATE PXW_CSY,
  ANAL           VARCHAR(4) COLLATE PXW_CSY,
  VYKON          VARCHAR(4) COLLATE PXW_CSY,
  ZAKAZKA        BIGINT,
  ODPMISTO       INTEGER,
  SILDAN         CHAR(1),
  DANNEM         CHAR(1)
);
CREATE INDEX IA20_OBDOBIA ON IA20 (OBDOBIA, ZNAKA);

CREATE TABLE IA21 (
  OBDOBIA  INTEGER NOT NULL,
  ZNAKA    SMALLINT NOT NULL,
  INVCIS         BIGINT,
  ROK            SMALLINT,
  ODPROK         SMALLINT,
  ODPISY         NUMERIC(18,4),
  UPLATNENO      NUMERIC(18,4),
  KCTZ           NUMERIC(18,4),
  KCCV           NUMERIC(18,4),
  OPRAVKYDKOR    NUMERIC(18,4)
);
CREATE INDEX IA21_OBDOBIA ON IA21 (OBDOBIA, ZNAKA);

CREATE TABLE IA23 (
  OBDOBIA  INTEGER NOT NULL,
  ZNAKA    SMALLINT NOT NULL,
  INVCIS         BIGINT,
  OBDOBI         INTEGER,
  ODPISY         NUMERIC(18,4),
  UPLATNENO      NUMERIC(18,4),
  OBDOBIUC       INTEGER,
  DOKLADUC       INTEGER,
  OPRAVKYUKOR    NUMERIC(18,4)
);
CREATE INDEX IA23_OBDOBIA ON IA23 (OBDOBIA, ZNAKA);

CREATE TABLE IA24 (
  OBDOBIA  INTEGER NOT NULL,
  ZNAKA    SMALLINT NOT NULL,
  INVCIS         BIGINT,
  ROK            SMALLINT,
  ODPROK         SMALLINT,
  DATUM          DATE,
  ZVYSENIVC      NUMERIC(18,4),
  VSTUPCENA      NUMERIC(18,4),
  POZNAMKA       VARCHAR(110) COLLATE PXW_CSY
);
CREATE INDEX IA24_OBDOBIA ON IA24 (OBDOBIA, ZNAKA);

CREATE TABLE IA42 (
  OBDOBIA  INTEGER NOT NULL,
  ZNAKA    SMALLINT NOT NULL,
  DOKLAD         INTEGER,
  RADEK          SMALLINT,
  DP             CHAR(2),
  OBDOBI         INTEGER,
  INVCIS         BIGINT,
  NAZEV          VARCHAR(40) COLLATE PXW_CSY,
  DRUH           VARCHAR(3) COLLATE PXW_CSY,
  DATZAPIS       DATE,
  DATZARAZ       DATE,
  EVCISLO        VARCHAR(20) COLLATE PXW_CSY,
  ODPSKUP        CHAR(1),
  PORIZCENA      NUMERIC(18,4),
  OPRAVKYU       NUMERIC(18,4),
  ODPISY         NUMERIC(18,4),
  STRED          VARCHAR(4) COLLATE PXW_CSY,
  ANAL           VARCHAR(4) COLLATE PXW_CSY,
  VYKON          VARCHAR(4) COLLATE PXW_CSY,
  ZAKAZKA        BIGINT,
  ODPMISTO       INTEGER,
  BS             CHAR(1),
  CU             SMALLINT
);
CREATE INDEX IA42_OBDOBIA ON IA42 (OBDOBIA, ZNAKA);
