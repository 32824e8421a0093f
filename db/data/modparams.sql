-- Parameter tables of the payroll, fixed-asset, small-asset and office modules
-- in a firm data database (one database per firm and year).
--
-- M001, I001, D001 and K001 hold exactly one row each; the module's hidden
-- form writes that row with its defaults when it finds the table empty and
-- reads it into the module's parameter record. M002 holds one row per
-- workstation. Nothing here has a check constraint: the forms write whole rows
-- and the parameter windows check what the user types.
--
-- Texts are WIN1250 with the Czech collation PXW_CSY (the database default,
-- repeated on each text column). Yes/no flags hold 'A' or 'N'; amounts and
-- rates are NUMERIC(18,4); periods are year*100+month; accounts are six-digit
-- texts, "000000" when not set.

-- Payroll parameters of the firm and year: processing period, posting
-- accounts, insurance rates and payment data, wage calculation options,
-- the employer data of the payroll filings.
CREATE TABLE M001 (
  -- processing period and state
  MES             INTEGER,                       -- month of the processing period
  ROK             INTEGER,                       -- year of the processing period
  UZAV12          INTEGER,                       -- 1 when the last month of the year is closed
  PRUMB           INTEGER,                       -- 1 = average earnings of the quarter computed
  VERZE           VARCHAR(1) COLLATE PXW_CSY,
  -- basic options
  UCTOINSTAL      VARCHAR(1) COLLATE PXW_CSY,    -- payroll posting: 0 no, 1 yes, 2 transfer to another PC
  UCTOPRENOS      VARCHAR(1) COLLATE PXW_CSY,
  UCTOFD          CHAR(1),
  ROZUCTSTR       CHAR(1),                       -- spread employer insurance over wage entry rows
  MESRV           INTEGER,                       -- month that takes over the annual tax settlement
  PRUM2           CHAR(1),                       -- hourly averages update the hourly wage
  PRUM3           CHAR(1),                       -- ... and the overtime rate
  PRACDEN         NUMERIC(18,4),                 -- working hours per shift
  PREMIE          VARCHAR(1) COLLATE PXW_CSY,    -- how bonuses are computed
  ODMPREP         VARCHAR(1) COLLATE PXW_CSY,    -- rewards prorated by the hours worked
  ZAOK            INTEGER,                       -- decimal places of computed wages
  ZPUSVYR         INTEGER,                       -- months for which employees who left stay listed
  OBDOBID         CHAR(1),                       -- posting period equals the payroll period
  KNIHACISOSOB    INTEGER,                       -- number series of personal numbers, 0 = none
  NAHRPROC        INTEGER,                       -- percentage of sick-pay compensation
  ANTIVIRUSC      CHAR(1),                       -- the firm claims the 2020 contribution waiver
  VYPLLIST        VARCHAR(1) COLLATE PXW_CSY,    -- payslip variant
  TISKCELERC      CHAR(1),                       -- print the whole birth number
  PRIKJMENO       INTEGER,                       -- employee's name in payment orders
  VYPVYK          CHAR(1),                       -- wages from wage entry rows
  VYPDOCHAZKY     INTEGER,                       -- wage from attendance (1, 3)
  -- social insurance payments and employer data
  CUCTU1          VARCHAR(18) COLLATE PXW_CSY,
  SMER1           VARCHAR(4) COLLATE PXW_CSY,
  VS1             VARCHAR(10) COLLATE PXW_CSY,
  KS1             VARCHAR(4) COLLATE PXW_CSY,
  CUCTU5          VARCHAR(18) COLLATE PXW_CSY,   -- pension saving payments
  SMER5           VARCHAR(4) COLLATE PXW_CSY,
  VS5             VARCHAR(10) COLLATE PXW_CSY,
  KS5             VARCHAR(4) COLLATE PXW_CSY,
  SPRAVA          VARCHAR(30) COLLATE PXW_CSY,   -- town of the district social-security office
  DEP             VARCHAR(3) COLLATE PXW_CSY,    -- district code of that office
  CNI             VARCHAR(2) COLLATE PXW_CSY,    -- state that issued the registration
  NAM             VARCHAR(100) COLLATE PXW_CSY,  -- organisation name in the filings
  STR             VARCHAR(50) COLLATE PXW_CSY,   -- street
  NUM             VARCHAR(15) COLLATE PXW_CSY,   -- house number
  CIT             VARCHAR(50) COLLATE PXW_CSY,   -- town
  PNU             VARCHAR(5) COLLATE PXW_CSY,    -- post code
  TYP             VARCHAR(1) COLLATE PXW_CSY,    -- employer's sickness-insurance type (digit)
  CORG            VARCHAR(2) COLLATE PXW_CSY,    -- organisation's sequence number
  POVERPRAC       VARCHAR(30) COLLATE PXW_CSY,   -- person in charge (first name, surname)
  FU              VARCHAR(30) COLLATE PXW_CSY,   -- tax office
  UCETTISK        INTEGER,                       -- own bank account printed on payroll documents
  ZP1             NUMERIC(18,4),                 -- health insurance, employee %
  ZP2             NUMERIC(18,4),                 -- health insurance, firm %
  SZN1            NUMERIC(18,4),                 -- sickness insurance, employee %
  SZN2            NUMERIC(18,4),                 -- sickness insurance, firm %
  SZD1            NUMERIC(18,4),                 -- pension insurance, employee %
  SZD2            NUMERIC(18,4),                 -- pension insurance, firm %
  SZZ1            NUMERIC(18,4),                 -- employment policy, employee %
  SZZ2            NUMERIC(18,4),                 -- employment policy, firm %
  ZP1SK           NUMERIC(18,4),                 -- second rate set
  ZP2SK           NUMERIC(18,4),
  SZ1SK           NUMERIC(18,4),
  SZ2SK           NUMERIC(18,4),
  -- taxes and statutory liability insurance
  CUCTU3          VARCHAR(18) COLLATE PXW_CSY,   -- withholding tax payments
  SMER3           VARCHAR(4) COLLATE PXW_CSY,
  VS3             VARCHAR(10) COLLATE PXW_CSY,
  KS3             VARCHAR(4) COLLATE PXW_CSY,
  CUCTU4          VARCHAR(18) COLLATE PXW_CSY,   -- income tax advances
  SMER4           VARCHAR(4) COLLATE PXW_CSY,
  VS4             VARCHAR(10) COLLATE PXW_CSY,
  KS4             VARCHAR(4) COLLATE PXW_CSY,
  DPTYP           VARCHAR(1) COLLATE PXW_CSY,    -- tax payments by the parameters (0) or by the code list (1)
  CUCTU6          VARCHAR(18) COLLATE PXW_CSY,   -- statutory liability insurance
  SMER6           VARCHAR(4) COLLATE PXW_CSY,
  VS6             VARCHAR(10) COLLATE PXW_CSY,
  KS6             VARCHAR(4) COLLATE PXW_CSY,
  PROMILE         NUMERIC(18,4),                 -- its rate, per mille of the assessment base
  OKEC            VARCHAR(6) COLLATE PXW_CSY,
  EKCINNOST       VARCHAR(50) COLLATE PXW_CSY,
  ORGANIZACE      VARCHAR(40) COLLATE PXW_CSY,   -- insurer of the liability insurance
  UCETKOOPMD      VARCHAR(6) COLLATE PXW_CSY,
  UCETKOOPDAL     VARCHAR(6) COLLATE PXW_CSY,
  -- accounts of the payroll posting
  UCETPRAC        VARCHAR(6) COLLATE PXW_CSY,
  UCETPRACS       VARCHAR(6) COLLATE PXW_CSY,
  UCETMZDY        VARCHAR(6) COLLATE PXW_CSY,
  UCETMZDYS       VARCHAR(6) COLLATE PXW_CSY,
  UCETPREM        VARCHAR(6) COLLATE PXW_CSY,
  UCETPREMS       VARCHAR(6) COLLATE PXW_CSY,
  UCETPOJS        VARCHAR(6) COLLATE PXW_CSY,
  UCETPOJZ        VARCHAR(6) COLLATE PXW_CSY,
  UCETNAHRADADPN  VARCHAR(6) COLLATE PXW_CSY,
  UCETNEDPRIJ     VARCHAR(6) COLLATE PXW_CSY,
  UCETDOHODY      VARCHAR(6) COLLATE PXW_CSY,
  UCETDOHODYS     VARCHAR(6) COLLATE PXW_CSY,
  UCETMZDYSTO     VARCHAR(6) COLLATE PXW_CSY,    -- statutory body
  UCET2           VARCHAR(6) COLLATE PXW_CSY,    -- social insurance payable: employee
  UCET2S          VARCHAR(6) COLLATE PXW_CSY,    -- ... partner
  UCETSOCFI       VARCHAR(6) COLLATE PXW_CSY,    -- ... firm
  UCET1           VARCHAR(6) COLLATE PXW_CSY,    -- health insurance payable: employee
  UCET1S          VARCHAR(6) COLLATE PXW_CSY,    -- ... partner
  UCETZDRFI       VARCHAR(6) COLLATE PXW_CSY,    -- ... firm
  ZDRAVPOJA       CHAR(1),                       -- health payable gets the insurer's analytic
  UCET7           VARCHAR(6) COLLATE PXW_CSY,    -- income tax advance
  UCETDAN10       VARCHAR(6) COLLATE PXW_CSY,    -- withholding tax
  UCET6           VARCHAR(6) COLLATE PXW_CSY,    -- deductions
  ROZEX           INTEGER,                       -- deductions' analytic: 0 none, 1 by number, 2 by code list
  UCETODB         VARCHAR(6) COLLATE PXW_CSY,    -- union fee
  UCETZALOHA      VARCHAR(6) COLLATE PXW_CSY,    -- wage advances
  UCETPEN         VARCHAR(6) COLLATE PXW_CSY,    -- pension insurance contribution, debit
  UCETPENDAL      VARCHAR(6) COLLATE PXW_CSY,    -- ... credit
  UCETZIV         VARCHAR(6) COLLATE PXW_CSY,    -- life insurance contribution, debit
  UCETZIVDAL      VARCHAR(6) COLLATE PXW_CSY,    -- ... credit
  UCETDSPOR       VARCHAR(6) COLLATE PXW_CSY,    -- pension saving
  UCETSTRPAUSAL   VARCHAR(6) COLLATE PXW_CSY,    -- meal allowance
  ZAOKSTRED       VARCHAR(4) COLLATE PXW_CSY,    -- keys of the rounding lines
  ZAOKANAL        VARCHAR(4) COLLATE PXW_CSY,
  ZAOKVYKON       VARCHAR(4) COLLATE PXW_CSY,
  ZAOKZAKAZKA     BIGINT,
  UCET5           VARCHAR(6) COLLATE PXW_CSY,    -- sickness benefits: employee
  UCET5S          VARCHAR(6) COLLATE PXW_CSY,    -- ... partner
  UCET6S          VARCHAR(6) COLLATE PXW_CSY,
  -- wage calculation
  PROCODB         INTEGER,                       -- union fee %
  CASTODB         NUMERIC(18,4),                 -- fixed union fee
  SAZSTRAV        NUMERIC(18,4),                 -- deduction per meal voucher
  KODSTRAV        VARCHAR(2) COLLATE PXW_CSY,    -- deduction type of meal vouchers
  SAZSTRAVPAUSAL  NUMERIC(18,4),                 -- meal allowance per voucher
  TUZ1            VARCHAR(30) COLLATE PXW_CSY,   -- names of the ten user wage items
  TUZ2            VARCHAR(30) COLLATE PXW_CSY,
  TUZ3            VARCHAR(30) COLLATE PXW_CSY,
  TUZ4            VARCHAR(30) COLLATE PXW_CSY,
  TUZ5            VARCHAR(30) COLLATE PXW_CSY,
  TUZ6            VARCHAR(30) COLLATE PXW_CSY,
  TUZ7            VARCHAR(30) COLLATE PXW_CSY,
  TUZ8            VARCHAR(30) COLLATE PXW_CSY,
  TUZ9            VARCHAR(30) COLLATE PXW_CSY,
  TUZ10           VARCHAR(30) COLLATE PXW_CSY,
  UZ1PR           CHAR(1),                       -- user item counts in the average earnings
  UZ2PR           CHAR(1),
  UZ3PR           CHAR(1),
  UZ4PR           CHAR(1),
  UZ5PR           CHAR(1),
  UZ6PR           CHAR(1),
  UZ7PR           CHAR(1),
  UZ8PR           CHAR(1),
  UZ9PR           CHAR(1),
  UZ10PR          CHAR(1),
  VYP13PLAT       INTEGER,                       -- user item that carries the 13th salary
  TEXTP1          VARCHAR(20) COLLATE PXW_CSY,   -- names of the nine surcharges
  TEXTP2          VARCHAR(20) COLLATE PXW_CSY,
  TEXTP3          VARCHAR(20) COLLATE PXW_CSY,
  TEXTP4          VARCHAR(20) COLLATE PXW_CSY,
  TEXTP5          VARCHAR(20) COLLATE PXW_CSY,
  TEXTP6          VARCHAR(20) COLLATE PXW_CSY,
  TEXTP7          VARCHAR(20) COLLATE PXW_CSY,
  TEXTP8          VARCHAR(20) COLLATE PXW_CSY,
  TEXTP9          VARCHAR(20) COLLATE PXW_CSY,
  PRIPL1PROC      INTEGER,                       -- surcharges 1-6 in percent
  PRIPL2PROC      INTEGER,
  PRIPL3PROC      INTEGER,
  PRIPL4PROC      INTEGER,
  PRIPL5PROC      INTEGER,
  PRIPL6PROC      INTEGER,
  PRIPL7SAZ       NUMERIC(18,4),                 -- surcharges 7, 8 as a rate
  PRIPL8SAZ       NUMERIC(18,4),
  PRIPL9KC        NUMERIC(18,4),                 -- surcharge 9 as an amount
  -- e-mailed payslips
  EVLPOCZNAKU     INTEGER,                       -- password length, 4 to 9
  EVLPOUCENI      BLOB SUB_TYPE TEXT,            -- instruction text of the consent form
  -- kept for the wage calculation, not shown in the window
  VYPOCETNEM      CHAR(1),
  PRVNI3DNY       NUMERIC(18,4),
  OSTATNIDNY      NUMERIC(18,4),
  OCR             NUMERIC(18,4),
  MAXDENSAZ       NUMERIC(18,4),
  MAXDNIOCR       INTEGER,
  SVOBMAT         INTEGER,
  SPRAVCEMZDY     INTEGER,                       -- 1 = payroll menu closed to user 0
  OKRES           INTEGER,
  TYPHOSP         INTEGER,
  PFORMA          INTEGER,
  A_CP            VARCHAR(5) COLLATE PXW_CSY,
  TYPPRIPL        VARCHAR(1) COLLATE PXW_CSY,
  PRIPLPROC       NUMERIC(18,4),
  P2SAZBA         NUMERIC(18,4),
  P3SAZBA         NUMERIC(18,4),
  SAZPRESC        NUMERIC(18,4),
  KNIHAZAV        INTEGER,
  ZALOHA          CHAR(1),
  DOVOL           VARCHAR(1) COLLATE PXW_CSY,
  DETIX           INTEGER,
  DETIMAXX        INTEGER,
  VYPL            VARCHAR(2) COLLATE PXW_CSY,
  DANP            VARCHAR(4) COLLATE PXW_CSY,
  PRIKAZZ         INTEGER,
  PRIKAZM         INTEGER,
  PRIKAZS         INTEGER,
  PRIKAZO         INTEGER,
  HESLOM          VARCHAR(40) COLLATE PXW_CSY   -- payroll password, SHA-1 digest
);

-- Payroll working settings of one workstation (CU = the workstation number,
-- not the user): entry period, list order, what the wage entry asks for, the
-- attendance centres and the period of the archive view.
CREATE TABLE M002 (
  CU             INTEGER NOT NULL,              -- workstation number
  MESP           SMALLINT,                      -- wage entry period: month
  ROKP           SMALLINT,                      -- ... year
  TRIDENI        SMALLINT,                      -- 1 = employees by name, else by number
  ACD            SMALLINT,                      -- numbering of wage documents
  DATUM          SMALLINT,                      -- entry asks for the document date
  STRED          SMALLINT,                      -- entry asks for the cost centre
  ANAL           SMALLINT,                      -- ... its analytic
  VYKON          SMALLINT,                      -- ... the performance
  ZAKAZKA        SMALLINT,                      -- ... the job order
  DRUHMZD        SMALLINT,                      -- ... the wage type
  SAZBAMZD       SMALLINT,
  DNYVP          SMALLINT,
  HODVP          SMALLINT,
  ZPPOR          SMALLINT,                      -- wage entry method (1, 2, 3)
  ZPUSVN         SMALLINT,                      -- internal wages: method
  VNSAZBA        NUMERIC(18,4),                 -- internal wages: rate
  STREDISKADOCH  VARCHAR(250) COLLATE PXW_CSY,  -- comma list of attendance centres
  MESA           SMALLINT,                      -- archive view of the wage calculation: month
  ROKA           SMALLINT,                      -- ... year
  CONSTRAINT PK_M002 PRIMARY KEY (CU)
);

-- Fixed-asset parameters: working period of the register, number series of
-- documents and inventory numbers, posting and depreciation defaults, the
-- inventory committee.
CREATE TABLE I001 (
  MES         SMALLINT,                       -- working month (beyond 12 in a longer accounting year)
  ROK         SMALLINT,                       -- year of the register, kept equal to the firm year
  KNIHADOK    SMALLINT,                       -- book of the document number series
  KNIHAINV    SMALLINT,                       -- book of the inventory number series
  EDITDOKL    CHAR(1),                        -- document number of a movement may be typed
  VYSTUPUCTA  CHAR(1),                        -- movements are posted when written
  DATUMZAUCT  SMALLINT,                       -- posting date: 0 movement date, 1 end of the period
  ZPUSDODP    CHAR(1),                        -- usual tax depreciation: R straight-line, Z accelerated
  ZPUSUODP    CHAR(1),                        -- usual accounting depreciation: 1 own plan, 2 as tax
  VYPODPISY   CHAR(1),
  IK_JMENO1   VARCHAR(40) COLLATE PXW_CSY,    -- inventory committee: chairman
  IK_JMENO2   VARCHAR(40) COLLATE PXW_CSY,    -- first member
  IK_JMENO3   VARCHAR(40) COLLATE PXW_CSY     -- second member
);

-- Small-asset parameters: working period (month 13 = every month of the year
-- closed), posting switch, number series, the usual list and which keys are
-- entered on small assets, the inventory committee.
CREATE TABLE D001 (
  MES         SMALLINT,
  ROK         SMALLINT,
  UCTOVAT     CHAR(1),                        -- changes are posted
  KNIHADOK    SMALLINT,                       -- book of the document number series
  KNIHAINV    SMALLINT,                       -- book of inventory numbers, 0 = by the list
  SEZNAM      CHAR(1),                        -- usual small-asset list
  ZAPISSTRED  SMALLINT,                       -- 1 = cost centre entered
  ZAPISANAL   SMALLINT,                       -- 1 = its analytic entered
  ZAPISVYKON  SMALLINT,                       -- 1 = performance entered
  ZAPISZAK    SMALLINT,                       -- 1 = job order entered
  IK_JMENO1   VARCHAR(40) COLLATE PXW_CSY,
  IK_JMENO2   VARCHAR(40) COLLATE PXW_CSY,
  IK_JMENO3   VARCHAR(40) COLLATE PXW_CSY
);

-- Office parameters: post books, business trips (entry method, usual place of
-- departure, cash book, movement kind, rounding) and the office module's own
-- SMTP server, used when the workstation has none.
CREATE TABLE K001 (
  KNIHADOP     SMALLINT,                      -- book numbering received post
  KNIHAODP     SMALLINT,                      -- book numbering sent post
  TISKSAZBY    SMALLINT,                      -- print of rates
  ZPUSOB       SMALLINT,                      -- trips: 1 one by one, 2 in bulk, 3 summary
  MISTO        VARCHAR(40) COLLATE PXW_CSY,   -- usual place of departure
  KNIHAPOKL    SMALLINT,                      -- cash book of trip expenses
  DP_CESTPRIK  VARCHAR(2) COLLATE PXW_CSY,    -- movement kind of trip payments (single-entry books)
  ZAOKRCEST    SMALLINT,                      -- per-km amount: 0 crowns, 1 tenths, 2 hundredths
  SMTP_HOST    VARCHAR(50) COLLATE PXW_CSY,
  SMTP_USER    VARCHAR(50) COLLATE PXW_CSY,
  SMTP_PASW    VARCHAR(200) COLLATE PXW_CSY,  -- sealed under the installation key (40 characters in clear)
  SMTP_PORT    VARCHAR(10) COLLATE PXW_CSY,
  SMTP_MAIL    VARCHAR(50) COLLATE PXW_CSY,   -- sender address
  SMTP_NAME    VARCHAR(50) COLLATE PXW_CSY    -- sender name
);
