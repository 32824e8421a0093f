-- Parameters of the real-estate module in the real-estate database, which all
-- firms of the installation share.

-- One row: the module's period (its year follows the open firm's year), rent
-- rates per square metre, the optional services, the stock items of the rent
-- invoices, the texts and dates of the yearly service-charge settlement and
-- the SIPO collection (open period, next batch, folders).
CREATE TABLE R001 (
  MES            SMALLINT,                      -- month of the module's period; the row's key
  ROK            SMALLINT,                      -- year, kept equal to the firm's working year
  MESKOEF        NUMERIC(18,6),                 -- monthly coefficient of rent by section 6
  TEXTPREDANI    BLOB SUB_TYPE TEXT,            -- declaration for handing over a flat
  TEXTPREVZETI   BLOB SUB_TYPE TEXT,            -- declaration for taking over a flat
  SAZBA1         NUMERIC(18,4),                 -- rent per m2, flat categories 1 to 5
  SAZBA2         NUMERIC(18,4),
  SAZBA3         NUMERIC(18,4),
  SAZBA4         NUMERIC(18,4),
  SAZBA5         NUMERIC(18,4),
  NAZEVREZ1      VARCHAR(40) COLLATE PXW_CSY,   -- names of the optional services
  NAZEVREZ2      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVREZ3      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVREZ4      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVREZ5      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVREZ6      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVREZ7      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVREZ8      VARCHAR(40) COLLATE PXW_CSY,
  NAZEVREZ9      VARCHAR(40) COLLATE PXW_CSY,
  KODSREZ1       VARCHAR(3) COLLATE PXW_CSY,    -- their service codes
  KODSREZ2       VARCHAR(3) COLLATE PXW_CSY,
  KODSREZ3       VARCHAR(3) COLLATE PXW_CSY,
  KODSREZ4       VARCHAR(3) COLLATE PXW_CSY,
  KODSREZ5       VARCHAR(3) COLLATE PXW_CSY,
  KODSREZ6       VARCHAR(3) COLLATE PXW_CSY,
  KODSREZ7       VARCHAR(3) COLLATE PXW_CSY,
  KODSREZ8       VARCHAR(3) COLLATE PXW_CSY,
  KODSREZ9       VARCHAR(3) COLLATE PXW_CSY,
  POLZALOHY      VARCHAR(30) COLLATE PXW_CSY,   -- stock item of the service-advance line
  POLNAJEM       VARCHAR(30) COLLATE PXW_CSY,   -- stock item of the basic rent
  POLNAJEMP      VARCHAR(30) COLLATE PXW_CSY,   -- stock item of the business-use surcharge
  SLOZKASMLUV    VARCHAR(250) COLLATE PXW_CSY,  -- folder of tenancy contracts
  TEXTUREDNIHOD  BLOB SUB_TYPE TEXT,            -- office hours printed on statements
  ROKV           SMALLINT,                      -- billing year of the settlement
  DATVYST        DATE,                          -- issue date of settlement invoices
  DATSPLAT       DATE,                          -- their due date
  TEXTREKLVYUCT  BLOB SUB_TYPE TEXT,            -- complaint text of statements
  TEXTPREPVYUCT  BLOB SUB_TYPE TEXT,            -- overpayment text, may hold #DATSPLAT
  TEXTDOPLVYUCT  BLOB SUB_TYPE TEXT,            -- arrears text, may hold #DATSPLAT and #CISLOUCTU
  SIPOMES        SMALLINT,                      -- open period of the SIPO change batches
  SIPOROK        SMALLINT,
  CISORG         INTEGER,                       -- the organisation's number in the SIPO collection
  SIPOZPUS       SMALLINT,                      -- how SIPO changes are written
  SIPOEXPORT     VARCHAR(250) COLLATE PXW_CSY,  -- folder of exported change batches
  SIPOARCHIV     VARCHAR(250) COLLATE PXW_CSY,  -- folder of archived change batches
  SIPODAVKA      INTEGER                        -- number of the next change batch
);
