// The item catalogue and the tables that hang on an item, in a firm database
// made from the template and in one upgraded from the previous version: the
// program's statements find their tables and columns, the keys come from the
// generators, an item without a number is refused.
#include <gmock/gmock.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"

namespace {

const QStringList kTabulkyPolozek = {"S010", "S012", "S013", "S014", "S015", "S029", "S033", "S035", "S037",
                                     "S039", "S053", "S111", "S112", "S123", "S151", "S152", "S153"};
const QStringList kGeneratoryPolozek = {"S012_ID", "S015_ID", "S112_ID", "S151_ID", "S152_ID"};
const QString kPohledPolozek = QStringLiteral("S13A");

struct KatalogPolozek : firmatest::FirmaTest {
    // Prepares a statement in a transaction of the firm's database; the server
    // checks every table and column it names.
    void priprav(const QString& sql)
    {
        db::Transaction t(dm.pFIBDBData);
        db::Query q(t, sql);
        q.prepare();
    }
    // The text of the error a statement ends with, empty when it succeeds.
    QString chybaPrikazu(const QString& sql, const std::function<void(db::Query&)>& bind = {})
    {
        try {
            proved(sql, bind);
        } catch (const db::DbError& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

} // namespace

// Statements the windows and routines run on the items and their tables are
// accepted by the server as they are written there.
TEST_F(KatalogPolozek, TheProgramsStatementsFindTheirTablesAndColumns)
{
    const char* prikazy[] = {
        // the item record, read whole and written by its editor, importers and feeds
        "SELECT * FROM S010 WHERE CISLO = :CISLO",
        "select Cislo, Nazev, Popis, Oznaceni, MJ, CarKod, DCK, JK, URL1, Poznamka1, Poznamka2, Poznamka3, Poznamka4, "
        "SEO_title, SEO_description, SEO_keywords, Video, NazevFoto, NazevFoto2, ZpusobFoto, Obrazek, Druh, TypC, "
        "Typ1, Typ2, TypD, TypDPH, SK, KatSlev, Stat1, Stat2, Stat3, CisDod, Stred, Anal, Vykon, UcetPol, UcetNak, "
        "UcetVyn, KodPP, KodEET, Vaha, Netto, Objem, AltMJ, KoefAltMJ, BalMJ, KoefMJ, KoefMJ2, Rozbal, MinMnoz, "
        "Zaruka, KoefSD, PokrObj, Cena, CenaCM, Kurz, Rabat, PCena, PCenaD, PCena1, PCena2, PCena3, PCena4, PCena5, "
        "PrumCena1, PrumCena2, CisKV, CenaFN, RecPri, AutPri, StredV, DP, Info1, Info2, Info3, Info4, Info5, Info6, "
        "Info7, Info8, Info9, InfoA, InfoB, InfoC, InfoD, InfoE, InfoF, InfoG, InfoH, InfoI, InfoJ, InfoK, InfoL, "
        "InfoM from S010",
        "insert into S010 (Cislo,Nazev,Popis,MJ,Druh,SK,TypC,Typ1,Typ2,TypD,Cena,PCena,PCenaD,CarKod,CisDod,UcetPol,"
        "UcetNak,UcetVyn) values (:Cislo,:Nazev,:Popis,:MJ,:Druh,:SK,:TypC,:Typ1,:Typ2,:TypD,:Cena,:PCena,:PCenaD,"
        ":CarKod,:CisDod,:UcetPol,:UcetNak,:UcetVyn)",
        "insert into S010 (CISLO,NAZEV,POPIS,MJ,SK,DRUH,TYPC,TYP1,TYP2,TYPD,CENA,PCENA,PCENAD,INFO1,INFO2,INFO3,INFO4,"
        "INFO5,INFO6,INFO7,POZNAMKA2) values (:CISLO,:NAZEV,:POPIS,:MJ,:SK,:DRUH,:TYPC,:TYP1,:TYP2,:TYPD,:CENA,:PCENA,"
        ":PCENAD,:INFO1,:INFO2,:INFO3,:INFO4,:INFO5,:INFO6,:INFO7,:POZNAMKA2)",
        "SELECT CISLO,CENA,PCENA,PCENA1,PCENA2,PCENA3,PCENA4,PCENA5,PCENAD,PRUMCENA1,PRUMCENA2,DRUH,TYPD FROM S010 "
        "ORDER BY CISLO",
        "update S010 set CarKod = :CarKod1, JK = :JK, Info8 = :Info8, InfoK = :InfoK where Cislo = :Cislo "
        "and CarKod = :CarKod",
        "update S010 set PrumCena1 = :PrumCena1 where Cislo = :Cislo and CisKV <> 2",
        "select CarKod,Cislo,Nazev,Popis,MJ,PCena,PCenaD,KoefMJ from S010 where (Druh in ('1','2','3')) "
        "and coalesce(KoefMJ,0) >= 0 order by CarKod",
        // alternative and component items
        "select S012.CISLO, S012.POLOZKA, S012.TYP, S012.KOEF, S012.SKLAD, S012.ZpusZaok, S012.Nasobek, S012.CisPolS, "
        "S010.NAZEV, S010.POPIS from S012 left join S010 on S010.CISLO = S012.POLOZKA where (S012.CISLO = :CISLO) "
        "order by S012.ID",
        "insert into S012 (Cislo,Polozka,Typ,Koef,Sklad,ZpusZaok,Nasobek,CisPolS) values (:Cislo,:Polozka,:Typ,:Koef,"
        ":Sklad,:ZpusZaok,:Nasobek,:CisPolS)",
        "UPDATE S012 SET POLOZKA = :NOVECISLO WHERE POLOZKA = :PUVCISLO",
        // suppliers' data and prices
        "INSERT INTO S013 (CISLO,CISDOD,KATALOG,TYPOZN,MJD,KOEF,LHUTA,MINOBJ,BALENI,ZARUKA,CENA1,CENA2,CENA3,POZNAMKA) "
        "values (:CISLO,:CISDOD,:KATALOG,:TYPOZN,:MJD,:KOEF,:LHUTA,:MINOBJ,:BALENI,:ZARUKA,:CENA1,:CENA2,:CENA3,"
        ":POZNAMKA)",
        "SELECT S013.*, H031.NAZEV AS NAZEVDO FROM S013 LEFT JOIN H031 ON (H031.CISLO = S013.CISDOD) "
        "WHERE (S013.CISLO = :CISLO)",
        "select B.CisDod, F.Nazev, coalesce(F.KartaFirmy, F.Nazev) as NazevZ, B.Cena3 as Cena, F.Smlouva as KodyPol, "
        "F.Mena, B.Cena2, F.KSklad from S013 B left join H031 F on F.Cislo = B.CisDod where B.Cislo = :Cislo",
        "SELECT * FROM S13A WHERE CISLO = :CISLO ORDER BY NAZEVDO",
        "select CISLO, CISDOD, KATALOG, TYPOZN, CENA1, CENA2, CENA3, NAZEVDO from S13A",
        "select B.CisDod, B.EAN, B.Cena, B.Stav, B.Stav2, B.DatStav, B.CenaNab, B.PCena, B.Poznamka, B.Datum "
        "from S123 B left join H031 F on F.Cislo = B.CisDod where B.Cislo = :Cislo",
        // serial numbers, barcodes, packaging
        "INSERT INTO S014 (SKLAD,CISLO,EVCISLO,NAZEVDO,DATPRIJ,ZARLIST,DATZAR,MNOZ) values (:SKLAD,:CISLO,:EVCISLO,"
        ":NAZEVDO,:DATPRIJ,:ZARLIST,:DATZAR,:MNOZ)",
        "SELECT * FROM S014 WHERE (SKLAD = :SKLAD) AND (CISLO = :CISLO) AND (MNOZ <> 0)",
        "select MNOZREZ from S014",
        "select C.CarKod, C.Cislo, C.Pocet, C.MJ, C.Baleni from S015 C where C.CK = :CK",
        "insert into S015 (CK,CarKod,Cislo,Pocet,MJ,Baleni) values (:CK,:CarKod,:Cislo,:Pocet,:MJ,:Baleni)",
        "insert into S029 (Cislo, CisloNL, Obsah) values (:Cislo, :CisloNL, :Obsah)",
        "select A.*, B.Nazev, B.Popis, B.MJ from S029 A left join S010 B on B.Cislo = A.CisloNL where A.Cislo = :Cislo",
        "select A.* from S112 A where (A.Cislo = :Cislo) order by A.Por",
        "select JK,EUstitek,EPREL from S112 where Cislo = :Cislo and CarKod = :CarKod",
        "select ID, Cislo, Por, JK, CarKod, EUstitek, Eprel, Poznamka from S112",
        // pictures, documents, translations, price codes, trees, patterns
        "select Cislo, Poradi, Popis, NazevFoto, NazevFoto2, ZpusobFoto, Obrazek from S033 where Cislo = :Cislo "
        "order by Poradi",
        "insert into S035 (Cislo,DokID,DatZapis,CU) values (:Cislo,:DokID,current_timestamp,:CU)",
        "insert into S037 (Cislo,Jazyk,Nazev,Text1,Text2,DatZapis,CU) values(:Cislo,:Jazyk,:Nazev,:Text1,:Text2,"
        "current_timestamp,:CU)",
        "select Nazev, Text1, Text2 from S037 where Cislo = :Cislo and Jazyk = :Jazyk",
        "insert into S039 (Cislo,KodC,Druh,Cena,DatZapis,CU) values (:Cislo,:KodC,:Druh,:Cena,current_timestamp,:CU)",
        "select Druh, Cena from S039 where Cislo = :Cislo and KodC = :KodC",
        "select C.Uzel, D.NazevUzlu, D.UzelNad from S053 C left join SC15 D on D.Uzel = C.Uzel and D.Strom = C.Strom "
        "where C.Cislo = :Cislo and C.Strom = :Strom and C.Poradi = 1 order by C.Uroven desc",
        "select A.*, C.Nazev from S111 A left join SC09 C on C.Kod = A.KodVyr and C.Druh = '2'",
        "insert into S111 (KodVyr,Dezen,NazevD1,NazevD2,PopisD,NazevFoto,Rok,Mes) values (:KodVyr,:Dezen,:NazevD1,"
        ":NazevD2,:PopisD,:NazevFoto,:Rok,:Mes)",
        // item parameters
        "select ID, Parametr, MJ, Por from S151 order by Por",
        "select ID, Param_ID, Hodnota from S152 where Param_ID = :Param_ID order by Hodnota",
        "select count(*) as Pocet from S153 where Cislo = :Cislo and Hodnota_ID = :Hodnota_ID",
        "insert into S153 (Cislo,Hodnota_ID) values (:Cislo,:Hodnota_ID)",
    };
    for (const char* sql : prikazy) {
        SCOPED_TRACE(sql);
        EXPECT_NO_THROW(priprav(QString::fromUtf8(sql)));
    }
    // the check itself: a column the template lacks is refused
    EXPECT_THROW(priprav("select NEEXISTUJE from S010"), db::DbError);
}

// The tables whose rows the writers insert without a key number them from their
// own generators, also when a row kept in memory brings 0.
TEST_F(KatalogPolozek, KeysOfNewRowsComeFromTheirGenerators)
{
    struct Pripad {
        const char* tabulka;
        const char* generator;
        const char* vloz;   // :ID is the key the writer brings, null or 0
    };
    const Pripad pripady[] = {
        {"S012", "S012_ID", "insert into S012 (ID, Cislo, Polozka, Typ, Koef) values (:ID, 'A1', 'B1', '5', 1)"},
        {"S015", "S015_ID", "insert into S015 (ID, CK, CarKod, Cislo, Pocet) values (:ID, '859', '858', 'A1', 6)"},
        {"S112", "S112_ID", "insert into S112 (ID, Cislo, Por, JK, CarKod) values (:ID, 'A1', 1, 'J1', '858')"},
        {"S151", "S151_ID", "insert into S151 (ID, Parametr, MJ, Por) values (:ID, 'Délka', 'mm', 1)"},
        {"S152", "S152_ID", "insert into S152 (ID, Param_ID, Hodnota) values (:ID, 1, '120')"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        proved(QStringLiteral("set generator %1 to 40").arg(p.generator));
        proved(p.vloz, [](db::Query& q) { q.ParamByName("ID").setNull(); });
        proved(p.vloz, [](db::Query& q) { q.ParamByName("ID").setInteger(0); });
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select ID from %1 order by ID").arg(p.tabulka)),
                  (QStringList{"41", "42"}));
    }
}

// An item needs its number and kind; a row written with only its number takes
// the defaults of a new item that need no stock parameter.
TEST_F(KatalogPolozek, AnItemWithoutNumberOrKindIsRefusedAndANewOneTakesItsDefaults)
{
    struct Pripad {
        const char* nazev;
        const char* prikaz;
        const char* chyba;   // part of the refusal, empty = accepted
    };
    const Pripad pripady[] = {
        {"empty number", "insert into S010 (CISLO, NAZEV) values ('', 'Šroub')", "S010_CISLO_NEPRAZDNE"},
        {"blank number", "insert into S010 (CISLO, NAZEV) values ('   ', 'Šroub')", "S010_CISLO_NEPRAZDNE"},
        {"no number", "insert into S010 (CISLO, NAZEV) values (null, 'Šroub')", "CISLO"},
        {"number of 16 characters", "insert into S010 (CISLO) values ('1234567890123456')", "truncation"},
        {"empty kind", "insert into S010 (CISLO, DRUH) values ('K1', '')", "S010_DRUH_NEPRAZDNY"},
        {"no kind", "insert into S010 (CISLO, DRUH) values ('K2', null)", "DRUH"},
        {"number emptied later", "update S010 set CISLO = '' where CISLO = 'ŽÁROVKA'", "S010_CISLO_NEPRAZDNE"},
        {"the same number again", "insert into S010 (CISLO) values ('ŽÁROVKA')", "PK_S010"},
    };
    proved("insert into S010 (CISLO) values ('ŽÁROVKA')");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_THAT(chybaPrikazu(p.prikaz).toStdString(), ::testing::HasSubstr(p.chyba));
    }
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select CISLO from S010"), QStringList{"ŽÁROVKA"});
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData,
                                 "select DRUH, TYPC, TYP1, TYP2, UCETPOL, UCETNAK, UCETVYN, CISDOD, ZARUKA, CISKV, KURZ, "
                                 "KOEFMJ2, CENA, PCENA, PCENAD, PCENA1, PCENA5, TYPD, SK, MJ from S010"),
              QStringList{"1|1|1|1|000000|000000|000000|0|0|0|0|0|0|0|0|0|0|||"});
}

// The supplier prices of an item carry the supplier's name from the address
// book; a supplier missing there leaves the name empty but keeps the row.
TEST_F(KatalogPolozek, TheSupplierPricesOfAnItemNameTheSupplier)
{
    proved("insert into H031 (CISLO, NAZEV) values (7, 'Železárny Brno')");
    proved("insert into S013 (CISLO, CISDOD, KATALOG, CENA1) values ('A1', 7, 'K-15', 12.5)");
    proved("insert into S013 (CISLO, CISDOD, KATALOG) values ('A1', 9, 'X')");
    proved("insert into S013 (CISLO, CISDOD, KATALOG) values ('B2', 7, 'Y')");
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "SELECT CISDOD, KATALOG, KOEF, NAZEVDO FROM S13A WHERE CISLO = :P1 "
                                                "ORDER BY NAZEVDO", {QStringLiteral("A1")}),
              (QStringList{"9|X|1|", QStringLiteral("7|K-15|1|Železárny Brno")}));
}

// ---------------------------------------------------------------- an older firm database

namespace {

QStringList katalogPolozek(db::Database& d, const QString& co, const QString& sql, const QString& nazev)
{
    QStringList out = testsupport::orezaneRadky(d, sql, {nazev});
    for (QString& r : out) r = nazev + " " + co + ": " + r;
    return out;
}

// What the catalogue holds about the item tables, their view and generators:
// every column with its type, size, character set, collation, NOT NULL and
// default; the indexes with their columns; the constraints, a check with its
// condition; the triggers with their source; the view's text; the owner and
// the rights. Names the database makes up itself (a column's domain, the
// triggers of a check, a NOT NULL constraint) are left out.
QStringList popisPolozek(db::Database& d)
{
    struct Dotaz {
        const char* co;
        const char* sql;   // :P1 is the object's name
    };
    static const Dotaz zaTabulku[] = {
        {"relation", "select RDB$RELATION_TYPE, RDB$OWNER_NAME, cast(RDB$VIEW_SOURCE as varchar(2000)) "
                     "from RDB$RELATIONS where RDB$RELATION_NAME = :P1"},
        {"column", "select r.RDB$FIELD_POSITION, r.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
                   "f.RDB$FIELD_LENGTH, f.RDB$FIELD_SCALE, f.RDB$FIELD_PRECISION, f.RDB$CHARACTER_LENGTH, "
                   "f.RDB$CHARACTER_SET_ID, coalesce(r.RDB$COLLATION_ID, f.RDB$COLLATION_ID), "
                   "coalesce(r.RDB$NULL_FLAG, 0), cast(r.RDB$DEFAULT_SOURCE as varchar(200)) "
                   "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                   "where r.RDB$RELATION_NAME = :P1 order by r.RDB$FIELD_POSITION"},
        {"index", "select i.RDB$INDEX_NAME, coalesce(i.RDB$UNIQUE_FLAG, 0), coalesce(i.RDB$INDEX_TYPE, 0), "
                  "coalesce(i.RDB$INDEX_INACTIVE, 0), s.RDB$FIELD_POSITION, s.RDB$FIELD_NAME from RDB$INDICES i "
                  "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                  "where i.RDB$RELATION_NAME = :P1 order by 1, 5"},
        {"constraint", "select distinct c.RDB$CONSTRAINT_NAME, c.RDB$CONSTRAINT_TYPE, c.RDB$INDEX_NAME, "
                       "cast(g.RDB$TRIGGER_SOURCE as varchar(2000)) from RDB$RELATION_CONSTRAINTS c "
                       "left join RDB$CHECK_CONSTRAINTS k on k.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME "
                       "left join RDB$TRIGGERS g on g.RDB$TRIGGER_NAME = k.RDB$TRIGGER_NAME "
                       "where c.RDB$RELATION_NAME = :P1 and c.RDB$CONSTRAINT_TYPE <> 'NOT NULL' order by 1"},
        {"trigger", "select RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, coalesce(RDB$TRIGGER_INACTIVE, 0), "
                    "cast(RDB$TRIGGER_SOURCE as varchar(2000)) from RDB$TRIGGERS where RDB$RELATION_NAME = :P1 "
                    "and coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1"},
    };
    QStringList out;
    for (const QString& t : kTabulkyPolozek + QStringList{kPohledPolozek})
        for (const Dotaz& q : zaTabulku) out << katalogPolozek(d, q.co, q.sql, t);
    for (const QString& g : kGeneratoryPolozek)
        out << katalogPolozek(d, "generator",
                              "select RDB$INITIAL_VALUE, RDB$GENERATOR_INCREMENT, RDB$OWNER_NAME from RDB$GENERATORS "
                              "where RDB$GENERATOR_NAME = :P1",
                              g);
    for (const QString& o : kTabulkyPolozek + kGeneratoryPolozek + QStringList{kPohledPolozek}) {
        QStringList prava = katalogPolozek(d, "right",
                                           "select RDB$USER, RDB$PRIVILEGE, RDB$GRANT_OPTION, RDB$FIELD_NAME "
                                           "from RDB$USER_PRIVILEGES where RDB$RELATION_NAME = :P1",
                                           o);
        prava.sort();
        out << prava;
    }
    return out;
}

} // namespace

// A firm database of the previous version gets the item tables, their view,
// generators, indexes and triggers from its upgrade as the template has them,
// also when it has some of them already, and a second run changes nothing.
TEST_F(KatalogPolozek, AnOlderFirmDatabaseGetsTheItemTablesFromItsUpgrade)
{
    QStringList ocekavane;
    {
        testsupport::TempDatabase vzor("DATA.FDB");
        ocekavane = popisPolozek(*vzor.connect());
    }
    for (const QString& t : kTabulkyPolozek + QStringList{kPohledPolozek})
        EXPECT_EQ(ocekavane.filter(QRegularExpression("^" + t + " column: 0\\|")).size(), 1) << t.toStdString();
    EXPECT_EQ(ocekavane.filter(QRegularExpression("^S(012|015|112) trigger: S(012|015|112)_BI\\|")).size(), 3);
    EXPECT_EQ(ocekavane.filter(QRegularExpression("^S15[12] trigger: S15[12]_BI\\|")).size(), 2);
    EXPECT_EQ(ocekavane.filter(QRegularExpression("^S010 constraint: S010_(CISLO|DRUH)_NEPRAZDN.\\|CHECK\\|")).size(), 2);

    QStringList vsechny = uvolneniTabulek(kTabulkyPolozek + QStringList{kPohledPolozek});
    vsechny << "DROP VIEW " + kPohledPolozek;
    for (const QString& t : kTabulkyPolozek) vsechny << "DROP TABLE " + t;
    for (const QString& g : kGeneratoryPolozek) vsechny << "DROP GENERATOR " + g;
    overUpgradZ533({
        {"none of the tables", vsechny},
        {"some of them", {"DROP VIEW S13A", "DROP TABLE S112", "DROP GENERATOR S112_ID", "DROP INDEX S010_JK",
                          "DROP INDEX S015_CK", "DROP TRIGGER S151_BI", "DROP TABLE S153"}},
        {"all of them", {}},
    }, popisPolozek, ocekavane);
    // the upgraded tables work: a variant is numbered, an empty item refused
    proved("insert into S112 (Cislo, Por, CarKod) values ('A1', 1, '8590000000001')");
    EXPECT_EQ(cislo("select count(*) from S112 where ID > 0"), 1);
    EXPECT_THAT(chybaPrikazu("insert into S010 (CISLO) values ('')").toStdString(),
                ::testing::HasSubstr("S010_CISLO_NEPRAZDNE"));
}
