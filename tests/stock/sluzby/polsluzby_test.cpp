// The item and document-line services of the stock service form: the next
// item number, the EAN-13 check digit, the URL key, the tyre-size typing help
// (also in a book's search dialog), the advance items, the per-connection mark
// tables, the negative-issue count, the one-stop-shop rates, the duplicate-line
// check and the quantity entry in packages or another unit, on a firm
// database made from the template.
#include <QFocusEvent>
#include <QTableView>
#include "books/dotazyoknem.h"
#include "books/formhf3.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/sluzby/polozky.h"
#include "stock/sluzby/radky.h"
#include "documents/ts003.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"

namespace {

Currency psKc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct PolSluzbyTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        Volby.MazatDuplicitniRadek = false;
        stock::DialogBaleni() = nullptr;
        stock::DialogJineMJ() = nullptr;
    }
    void TearDown() override
    {
        stock::DialogBaleni() = nullptr;
        stock::DialogJineMJ() = nullptr;
        Volby.MazatDuplicitniRadek = false;
        Volby.SkladoveDoplnky = false;
        FirmaTest::TearDown();
    }
    // The catalogue holds exactly these items (number, kind).
    void polozky(const std::vector<std::pair<QString, QString>>& p)
    {
        proved("delete from S010");
        for (const auto& [cislo, druh] : p)
            testsupport::proved(dm.pFIBDBData, "insert into S010 (CISLO, DRUH, NAZEV) values (:P1, :P2, 'X')", {cislo, druh});
    }
    // Document lines as a trade window keeps them.
    static void psRadky(MemTable& t, const QStringList& cisla)
    {
        t.clearFields();
        t.addField("RADEK", MemFieldType::Integer);
        t.addField("CISLO", MemFieldType::String, 15);
        t.addField("SKLAD", MemFieldType::Integer);
        t.addField("MJ", MemFieldType::String, 3);
        t.addField("MNOZ", MemFieldType::Currency);
        t.addField("CENA", MemFieldType::Currency);
        t.addField("ZMJ", MemFieldType::String, 3);
        t.addField("ZMNOZ", MemFieldType::Currency);
        t.Open();
        int n = 0;
        for (const QString& c : cisla) {
            t.Append();
            t.FieldByName("RADEK").setAsInteger(++n);
            t.FieldByName("CISLO").setAsString(c);
            t.FieldByName("SKLAD").setAsInteger(1);
            t.FieldByName("MJ").setAsString("ks");
            t.Post();
        }
    }
};

} // namespace

// The proposed number of a new item, in the first-free mode and the
// highest-plus-one mode; numbers with an apostrophe or longer than an item
// number can be give a plain answer, never an error of the database.
TEST_F(PolSluzbyTest, NewItemNumberByTheNumberingSettings)
{
    struct Pripad {
        const char* nazev;
        int zpusob, prvni, sirka;
        std::vector<std::pair<QString, QString>> polozky;
        QString zadano, navrh;
    };
    const QString dlouhe = QString(40, QLatin1Char('A'));
    const Pripad pripady[] = {
        {"run up to the end: ten tries, then the next unchecked", 1, 3, 0, {{"AB0008", "1"}, {"AB0009", "1"}}, "AB0007", "AB0010"},
        {"a gap in the run", 1, 3, 0, {{"AB0008", "1"}, {"AB0009", "1"}, {"AB0011", "1"}}, "AB0007", "AB0010"},
        {"nothing higher, typed number free", 1, 3, 0, {{"AB0003", "1"}}, "AB0007", "AB0007"},
        {"fixed width", 1, 3, 4, {{"AB0007", "1"}}, "AB0007", "AB0008"},
        {"highest of the stocked kinds beginning with a digit", 2, 1, 0,
         {{"1999", "1"}, {"5000", "5"}, {"X9999", "1"}, {"0100", "9"}}, "", "2000"},
        {"highest with a prefix", 2, 3, 4, {{"AB0041", "1"}, {"AC0099", "1"}, {"AB0050", "6"}}, "AB", "AB0042"},
        {"no item of the prefix", 2, 3, 4, {{"AC0099", "1"}}, "AB", ""},
        {"apostrophe in the number", 1, 3, 0, {{"O'0008", "1"}}, "O'0005", "O'0006"},
        {"apostrophe, highest mode", 2, 3, 4, {{"O'0008", "1"}}, "O'", "O'0009"},
        {"longer than an item number, first-free mode", 1, 3, 0, {{"AB0008", "1"}}, dlouhe, ""},
        {"longer than an item number, highest mode", 2, 20, 4, {{"AB0008", "1"}}, dlouhe, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        polozky(p.polozky);
        TS001.AutCisZpus = int16_t(p.zpusob);
        TS001.AutCisPrvni = int16_t(p.prvni);
        TS001.AutCisSirka = int16_t(p.sirka);
        QString navrh;
        EXPECT_NO_THROW(navrh = stock::NoveCislo(p.zadano));
        EXPECT_EQ(navrh, p.navrh);
    }
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(PolSluzbyTest, CheckDigitUrlKeyAndAdvanceItems)
{
    const std::pair<QString, QString> ean[] = {
        {"400638133393", "4006381333931"},
        {"4006381333930", "4006381333931"},   // a wrong check digit is replaced
        {"12345678901", "12345678901"},        // too short: left alone
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL0"},     // letters count 0
        {"", ""},
    };
    for (const auto& [kod, vysledek] : ean) {
        QString k = kod;
        stock::KontrolaEAN13(k);
        EXPECT_EQ(k, vysledek) << kod.toStdString();
    }
    const char* url[][3] = {
        {"Kolo & Brzda", "Přední", "KOLO---BRZDA-PREDNI"},
        {"Žluťoučký kůň", "", "ZLUTOUCKY-KUN"},
        {"205/55 R16", "91V  zimní", "205-55-R16-91V-ZIMNI"},
        {"a--b", "", "A-B"},
        {"O'Neill", "°C", "O-NEILL-C"},
    };
    for (const auto& u : url)
        EXPECT_EQ(stock::NazevPopisURL(QString::fromUtf8(u[0]), QString::fromUtf8(u[1])), QString::fromUtf8(u[2])) << u[0];

    TS001.PolZaloha1 = "ZAL";
    TS001.PolDanDokPP2 = "DD21";
    TS001.PolDanDokPP1 = "DD15";
    TS001.PolDanDokPP3 = "DD10";
    const std::pair<int, const char*> zal[] = {{0, "ZAL"}, {1, "DD21"}, {2, "DD15"}, {3, "DD10"}, {4, "beze změny"}, {-1, "beze změny"}};
    for (const auto& [typ, pol] : zal) {
        QString p = QString::fromUtf8("beze změny");
        stock::PripravPolZal(typ, p);
        EXPECT_EQ(p, QString::fromUtf8(pol)) << typ;
    }
}

// The tyre-size help on an edit (text and cursor) and on a field (its value).
TEST_F(PolSluzbyTest, TyreSizeTypingHelp)
{
    struct Pripad { const char* text; const char* vysledek; int kurzor; bool dale; };
    const Pripad pripady[] = {
        {"205", "205/", 4, true},     {"205//", "205/", 4, true},         {"205/55", "205/55 R", 8, true},
        {"205/55 RR", "205/55 R", 8, true}, {"205/55 rr", "205/55 r", 8, true}, {"ABC", "ABC", 3, false},
        {"205/5", "205/5", 5, true},  {"20", "20", 2, true},
    };
    MemTable t;
    t.addField("NAZEV", MemFieldType::String, 15);
    t.Open();
    t.Append();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        QLineEdit e;
        e.setText(QString::fromLatin1(p.text));
        bool dale = true;
        stock::UpravNazevPol(&e, dale);
        EXPECT_EQ(e.text(), QString::fromLatin1(p.vysledek));
        EXPECT_EQ(e.cursorPosition(), p.kurzor);
        EXPECT_EQ(dale, p.dale);
        t.FieldByName("NAZEV").setAsString(QString::fromLatin1(p.text));
        dale = true;
        stock::UpravNazevDBG(t.FieldByName("NAZEV"), dale);
        EXPECT_EQ(t.FieldByName("NAZEV").AsString(), e.text());
        EXPECT_EQ(dale, p.dale);
    }
}

// A book's search dialog formats a tyre size typed into its "Název+popis"
// field through the hook the stock module set at its registration; another
// text stays as typed.
TEST_F(PolSluzbyTest, BookSearchFormatsATypedTyreSizeThroughTheStockHook)
{
    ASSERT_TRUE(bool(::UpravNazevPol)) << "the stock module did not register its hook";
    Volby.SkladoveDoplnky = true;
    QString popisy[16], pole[16];
    for (int i = 1; i <= 15; ++i) popisy[i] = QStringLiteral("X");
    popisy[1] = QStringLiteral("Číslo položky");
    popisy[2] = QStringLiteral("Název+popis");
    pole[1] = QStringLiteral("CISLO");
    pole[2] = QStringLiteral("NAZEV;POPIS");
    const std::pair<const char*, const char*> pripady[] = {
        {"2055516", "205/55 R16"},
        {"205//55", "205/55 R"},
        {"ABCDEFG", "ABCDEFG"},
    };
    for (const auto& [psano, ocekavano] : pripady) {
        SCOPED_TRACE(psano);
        TFormHF3 d(popisy, pole);
        QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(d.Edit[2], &fokus);
        testsupport::pis(d.Edit[2], QString::fromLatin1(psano));
        EXPECT_EQ(d.Edit[2]->text(), QString::fromLatin1(ocekavano));
        EXPECT_EQ(d.texty[2], QString::fromLatin1(ocekavano));
        // the item number field is not a name: typed as it is
        QCoreApplication::sendEvent(d.Edit[1], &fokus);
        testsupport::pis(d.Edit[1], "205");
        EXPECT_EQ(d.Edit[1]->text(), "205");
    }
}

// The mark tables belong to the connection: emptied for the program that asks,
// untouched for another program on the same database; a kind that does not
// exist is reported.
TEST_F(PolSluzbyTest, MarkTablesAreEmptiedPerConnection)
{
    QString tab;
    ASSERT_TRUE(stock::PripravZnacky(1, tab));
    EXPECT_EQ(tab, "ZNACKY1");
    proved("insert into ZNACKY1 (DOKLAD) values (4000000001)");
    ASSERT_TRUE(stock::PripravZnacky(2, tab));
    EXPECT_EQ(tab, "ZNACKY2");
    const QString karta = "  1" + QString(37, QLatin1Char('B'));   // warehouse in three characters and the item
    testsupport::proved(dm.pFIBDBData, "insert into ZNACKY2 (CISLO) values (:P1)", {karta});
    EXPECT_EQ(cislo("select count(*) from ZNACKY1"), 1);   // rows survive the commit

    // another program on the same database
    db::Database druha;
    druha.connect({}, dm.pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    testsupport::proved(druha, "insert into ZNACKY2 (CISLO) values ('cizi')");
    EXPECT_EQ(cislo(druha, "select count(*) from ZNACKY2"), 1);
    EXPECT_EQ(cislo("select count(*) from ZNACKY2"), 1);

    ASSERT_TRUE(stock::PripravZnacky(2, tab));
    EXPECT_EQ(cislo("select count(*) from ZNACKY2"), 0);
    EXPECT_EQ(cislo("select count(*) from ZNACKY1"), 1);
    EXPECT_EQ(cislo(druha, "select count(*) from ZNACKY2 where CISLO = 'cizi'"), 1);
    druha.disconnect();
    EXPECT_TRUE(zpravy().isEmpty());

    // The failure shows nothing itself: its message comes back for the window.
    const TVysledekUkonu chybne = stock::PripravZnacky(3, tab);
    EXPECT_FALSE(chybne);
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(QStringList{chybne.zprava}, QStringList{QStringLiteral("Při vytváření tabulky značek došlo k chybě !")});
    EXPECT_EQ(cislo("select count(*) from H005 where ZMENA = 'TFormS01.PripravZnacky'"), 1);
}

// A firm database of the previous version gets the mark tables from its
// upgrade, and a second run changes nothing.
TEST_F(PolSluzbyTest, AnOlderFirmDatabaseGetsTheMarkTablesFromItsUpgrade)
{
    auto popis = [](db::Database& d) {
        return testsupport::orezaneRadky(
            d, "select r.RDB$RELATION_NAME, r.RDB$RELATION_TYPE, i.RDB$INDEX_NAME from RDB$RELATIONS r "
               "left join RDB$INDICES i on i.RDB$RELATION_NAME = r.RDB$RELATION_NAME "
               "where r.RDB$RELATION_NAME in ('ZNACKY1', 'ZNACKY2') order by 1, 3");
    };
    const QStringList ocekavane = {"ZNACKY1|4|ZNACKY1_DOKLAD", "ZNACKY2|4|ZNACKY2_CISLO"};
    EXPECT_EQ(popis(dm.pFIBDBData), ocekavane);
    overUpgradZ533({
        {"none of them", {"DROP TABLE ZNACKY1", "DROP TABLE ZNACKY2"}},
        {"one without its index", {"DROP INDEX ZNACKY2_CISLO", "DROP TABLE ZNACKY1"}},
        {"both", {}},
    }, popis, ocekavane);
    QString tab;
    EXPECT_TRUE(stock::PripravZnacky(1, tab));
}

TEST_F(PolSluzbyTest, NegativeIssueQueueAndOneStopShopRates)
{
    for (int i = 1; i <= 3; ++i)
        testsupport::proved(dm.pFIBDBData, "insert into S005 (ID, SKLAD, CISLO, MNOZ, DATZPRAC) values (:P1, 1, 'A1', 1, :P2)",
                            {i, i == 2 ? QVariant(QDateTime(QDate(2024, 3, 1), QTime(8, 0))) : QVariant()});
    EXPECT_EQ(stock::PocetS005N(), 2);

    proved("update or insert into HS09 (ZEME, KODZEME, ZAKLSAZBA, SNIZSAZBA) values ('Německo', 'DE', 19, 7) matching (ZEME)");
    struct Pripad { const char* zeme; float dph1, dph2, dph3; };
    for (const Pripad& p : {Pripad{"DE", 7, 19, 7}, Pripad{"XX", 0, 0, 0}, Pripad{"'", 0, 0, 0}, Pripad{"DEU", 0, 0, 0}}) {
        TS003Rec s;
        s.KodZeme = p.zeme;
        s.DPH1 = s.DPH2 = s.DPH3 = 99;
        stock::NastavRezimOSS(s);
        EXPECT_FLOAT_EQ(s.DPH1, p.dph1) << p.zeme;
        EXPECT_FLOAT_EQ(s.DPH2, p.dph2) << p.zeme;
        EXPECT_FLOAT_EQ(s.DPH3, p.dph3) << p.zeme;
    }
}

// A line whose item stands on another line: the question names that line;
// Yes shows it, No goes back to the new line in edit mode. Where the
// installation deletes duplicates of received orders, the new line goes only
// when the user answered Yes.
TEST_F(PolSluzbyTest, DuplicateLineIsShownAndDeletedOnlyAfterTheAnswer)
{
    struct Pripad {
        const char* nazev;
        const char* tabulka;
        bool mazat;
        ui::Answer odpoved;
        int radku, naRadku;
        bool editace;
    };
    const Pripad pripady[] = {
        {"No: back to the new line", "S022", false, ui::No, 4, 4, true},
        {"Yes: the line with the item", "S022", false, ui::Yes, 4, 3, false},
        {"deleting, No: nothing deleted", "S242", true, ui::No, 4, 4, true},
        {"deleting, Yes: the new line goes", "S242", true, ui::Yes, 3, 3, false},
        {"option for other lines only asks", "S022", true, ui::Yes, 4, 3, false},
    };
    const QString otazka = QStringLiteral("Položka č. C'3 již je na řádku č. 3 !\rUkázat řádek č. 3 ?");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Volby.MazatDuplicitniRadek = p.mazat;
        MemTable t(QString::fromLatin1(p.tabulka));
        psRadky(t, {"A1", "B2", "C'3"});
        t.Append();
        t.FieldByName("RADEK").setAsInteger(4);
        t.FieldByName("CISLO").setAsString("C'3");
        odpovedi.clear();
        odpovedi.answer(p.odpoved);
        TDotazyOknem oknem;
        stock::DuplicitaPol(t, oknem);
        EXPECT_EQ(zpravy(), QStringList{otazka});
        EXPECT_EQ(t.RecordCount(), p.radku);
        EXPECT_EQ(t.RecNo(), p.naRadku);
        EXPECT_EQ(t.state() == MemTable::State::Edit, p.editace);
        EXPECT_FALSE(t.ControlsDisabled());
    }
    // without a user the question is answered No, its default: nothing deleted, back on the new line
    {
        Volby.MazatDuplicitniRadek = true;
        MemTable t(QStringLiteral("S242"));
        psRadky(t, {"A1", "B2", "C'3"});
        t.Append();
        t.FieldByName("RADEK").setAsInteger(4);
        t.FieldByName("CISLO").setAsString("C'3");
        odpovedi.clear();
        TDotazyBezObsluhy bezObsluhy;
        stock::DuplicitaPol(t, bezObsluhy);
        EXPECT_EQ(bezObsluhy.texty, QStringList{otazka});
        EXPECT_TRUE(zpravy().isEmpty());
        EXPECT_EQ(t.RecordCount(), 4);
        EXPECT_EQ(t.RecNo(), 4);
    }
    // no duplicate, and a line without an item: no question
    MemTable t(QStringLiteral("S242"));
    psRadky(t, {"A1", "B2", ""});
    odpovedi.clear();
    TDotazyBezObsluhy bezObsluhy;
    t.Edit();
    stock::DuplicitaPol(t, bezObsluhy);
    t.First();
    t.Edit();
    stock::DuplicitaPol(t, bezObsluhy);
    EXPECT_TRUE(bezObsluhy.texty.isEmpty());
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(t.state(), MemTable::State::Edit);
}

TEST_F(PolSluzbyTest, DisplayFormatsAndColumnStyles)
{
    TFormS01 f;
    f.formatMnoz = "#,##0.000";
    f.formatCena = "#,##0.00";
    f.formatPCena = "#,##0.0";
    MemTable t;
    t.addField("KOEFMJ", MemFieldType::Currency);
    t.addField("Mnoz", MemFieldType::Currency);
    t.addField("CENA", MemFieldType::Float);
    t.addField("PCENA5", MemFieldType::Currency);
    t.addField("ZUST", MemFieldType::String);   // not numeric: left alone
    t.addField("NAZEV", MemFieldType::String);
    for (bool mnoz4 : {false, true}) {
        stock::NastavPocDM(t, mnoz4);
        EXPECT_EQ(t.fieldDef(0).displayFormat, "#,##0.0000");
        EXPECT_EQ(t.fieldDef(1).displayFormat, mnoz4 ? "#,##0.0000" : "#,##0.000");
        EXPECT_EQ(t.fieldDef(2).displayFormat, "#,##0.00");
        EXPECT_EQ(t.fieldDef(3).displayFormat, "#,##0.0");
        EXPECT_EQ(t.fieldDef(4).displayFormat, "");
        EXPECT_EQ(t.fieldDef(5).displayFormat, "");
    }

    struct Pripad { int pcenaPohyby, ukazCeny; bool pcena, pcenad, cena; };
    for (const Pripad& p : {Pripad{0, 0, true, false, true}, Pripad{1, 1, false, true, false}, Pripad{2, 0, true, true, true}}) {
        TS001.PCenaPohyby = int16_t(p.pcenaPohyby);
        TH002.UkazCeny = int16_t(p.ukazCeny);
        std::vector<stock::SloupecMrizky> s;
        for (const char* pole : {"Mnoz", "PCENA", "PCENAD", "CENA", "NAZEV"}) {
            s.emplace_back();
            s.back().pole = QString::fromLatin1(pole);
        }
        stock::NastavPCenaPohyby(s);
        EXPECT_EQ(s[0].barvaPisma, QColor(Qt::blue));
        EXPECT_TRUE(s[0].tucne);
        EXPECT_EQ(s[1].barvaPisma, QColor(0x80, 0, 0x80));
        EXPECT_EQ(s[1].viditelny, p.pcena);
        EXPECT_EQ(s[2].barvaPisma, QColor(Qt::red));
        EXPECT_EQ(s[2].viditelny, p.pcenad);
        EXPECT_EQ(s[3].viditelny, p.cena);
        EXPECT_FALSE(s[4].barvaPisma.isValid());
        EXPECT_TRUE(s[4].viditelny);
    }
    TH002.UkazCeny = 0;
}

namespace {
// Counts the Enter keys a grid was handed.
struct PsEnteru : QObject {
    int pocet = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) ++pocet;
        return false;
    }
};
} // namespace

// Quantity entry in packages: the line's quantity split into packages and
// loose units for the dialog, or the packages typed; OK writes the total and
// the packages into the line and moves the grid on.
TEST_F(PolSluzbyTest, QuantityInPackages)
{
    proved("insert into S010 (CISLO, DRUH, NAZEV, POPIS, KOEFMJ, ROZBAL) values ('PNEU1', '1', 'Zimní', '205/55 R16', 12, 1)");
    proved("insert into S010 (CISLO, DRUH, NAZEV, KOEFMJ) values ('O''1', '1', 'Olej', 4)");
    struct Pripad {
        const char* nazev;
        const char* cislo;
        const char* mnoz;
        const char* zadano;
        const char* bal;
        const char* mj;
        int zadani;
        const char* celkem;
    };
    const QString dlouhe(40, QLatin1Char('P'));
    const Pripad pripady[] = {
        {"30 with 12 a package", "PNEU1", "30", "", "2", "6", 1, "30"},
        {"packages typed", "PNEU1", "30", "3", "3", "0", 2, "36"},
        {"packages with a decimal comma", "PNEU1", "30", "2,5", "2.5", "0", 2, "30"},
        {"packages not a number", "PNEU1", "30", "1,2,3", "0", "0", 2, "0"},
        {"apostrophe in the item", "O'1", "10", "", "2", "2", 1, "10"},
        {"unknown item", "NIC", "7", "", "7", "7", 1, "7"},
        {"number longer than an item's", nullptr, "7", "", "7", "7", 1, "7"},
    };
    QTableView grid;
    PsEnteru entery;
    grid.installEventFilter(&entery);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        MemTable t(QStringLiteral("S022"));
        psRadky(t, {p.cislo ? QString::fromLatin1(p.cislo) : dlouhe.left(15)});
        if (!p.cislo) {   // the line holds what a caller put there, longer than any item
            t.clearFields();
            t.addField("CISLO", MemFieldType::String, 40);
            t.addField("MNOZ", MemFieldType::Currency);
            t.addField("ZMJ", MemFieldType::String, 3);
            t.addField("ZMNOZ", MemFieldType::Currency);
            t.Open();
            t.Append();
            t.FieldByName("CISLO").setAsString(dlouhe);
            t.Post();
        }
        t.Edit();
        t.FieldByName("MNOZ").setAsCurrency(psKc(p.mnoz));
        t.Post();
        stock::ZadaniBaleni videno;
        stock::DialogBaleni() = [&](stock::ZadaniBaleni& z) {
            videno = z;
            z.mnozBal = psKc("3");
            z.mnoz = psKc("36");
            return true;
        };
        const int predtim = entery.pocet;
        EXPECT_EQ(stock::ZadejBaleni(QString::fromLatin1(p.zadano), t, &grid), QString());
        EXPECT_EQ(videno.mnozBal, psKc(p.bal));
        EXPECT_EQ(videno.mnozMJ, psKc(p.mj));
        EXPECT_EQ(videno.zadani, p.zadani);
        EXPECT_EQ(videno.mnoz, psKc(p.celkem));
        EXPECT_EQ(t.FieldByName("MNOZ").AsCurrency(), psKc("36"));
        EXPECT_EQ(t.FieldByName("ZMJ").AsString(), "bal");
        EXPECT_EQ(t.FieldByName("ZMNOZ").AsCurrency(), psKc("3"));
        EXPECT_EQ(entery.pocet, predtim + 1);
    }
    EXPECT_TRUE(zpravy().isEmpty());

    // what the dialog shows of the item, in the line's warehouse
    testsupport::proved(dm.pFIBDBData,
                        "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC)"
                        " values (1, 1, '2024-03-01', '01', 'NA', 1, 'A', 'N', 1, 'PNEU1', '1', 40, 8, 320)");
    MemTable t(QStringLiteral("S022"));
    psRadky(t, {"PNEU1"});
    stock::ZadaniBaleni videno;
    stock::DialogBaleni() = [&](stock::ZadaniBaleni& z) { videno = z; return false; };
    EXPECT_EQ(stock::ZadejBaleni("", t, &grid), QString());
    EXPECT_EQ(videno.titulek, "Položka: PNEU1");
    EXPECT_EQ(videno.popisek, "Zimní  205/55 R16");
    EXPECT_EQ(videno.zust, psKc("40"));
    EXPECT_EQ(videno.koefMJ, psKc("12"));
    EXPECT_EQ(videno.mj, "ks");
    EXPECT_EQ(videno.rozbal, "ZAKÁZÁNO !");
    EXPECT_FALSE(videno.volneJednotky);
    // cancelled: the line stays as it was
    EXPECT_TRUE(t.FieldByName("ZMJ").isNull());
    EXPECT_EQ(t.state(), MemTable::State::Browse);

    // no dialog registered: the line stays, and no message says the entry is missing
    stock::DialogBaleni() = nullptr;
    EXPECT_EQ(stock::ZadejBaleni("2", t, &grid), QString());
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_TRUE(t.FieldByName("ZMJ").isNull());
}

// Quantity entry in another unit: the item's units for the dialog; OK writes
// the quantity, for a receipt the price, and the second unit by what was entered.
TEST_F(PolSluzbyTest, QuantityInAnotherUnit)
{
    proved("insert into S010 (CISLO, DRUH, NAZEV, POPIS, VAHA, OBJEM, ALTMJ, KOEFALTMJ, BALMJ, KOEFMJ, KOEFMJ2) "
           "values ('BARVA', '1', 'Barva', 'bílá', 2.5, 3, 'kg', 2.5, 'krt', 6, 48)");
    struct Pripad {
        const char* typDP;
        const char* alt;
        const char* bal;
        const char* palet;
        const char* zmj;
        const char* zmnoz;
        const char* cena;
    };
    const Pripad pripady[] = {
        {"NA", "4", "1", "0", "kg", "4", "99"},
        {"VY", "0", "2", "1", "krt", "2", "5"},
        {"VY", "0", "0", "1", "PAL", "1", "5"},
        {"VY", "0", "0", "0", nullptr, nullptr, "5"},
    };
    QTableView grid;
    PsEnteru entery;
    grid.installEventFilter(&entery);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.typDP) + p.alt + p.bal + p.palet);
        MemTable t(QStringLiteral("S022"));
        psRadky(t, {"BARVA"});
        t.Edit();
        t.FieldByName("CENA").setAsCurrency(psKc("5"));
        t.Post();
        stock::ZadaniJineMJ videno;
        stock::DialogJineMJ() = [&](stock::ZadaniJineMJ& z) {
            videno = z;
            z.mnoz = psKc("10");
            z.cena = psKc("99");
            z.mnozAlt = psKc(p.alt);
            z.mnozBal = psKc(p.bal);
            z.mnozPalet = psKc(p.palet);
            return true;
        };
        EXPECT_EQ(stock::ZadejAltMJ(QString::fromLatin1(p.typDP), t, &grid), QString());
        EXPECT_EQ(videno.titulek, "Položka: BARVA");
        EXPECT_EQ(videno.popisek, "Barva  bílá");
        EXPECT_EQ(videno.altMJ, "kg");
        EXPECT_EQ(videno.koefAltMJ, psKc("2.5"));
        EXPECT_EQ(videno.balMJ, "krt");
        EXPECT_EQ(videno.koefMJ2, psKc("48"));
        EXPECT_EQ(videno.vaha, psKc("2.5"));
        EXPECT_EQ(t.FieldByName("MNOZ").AsCurrency(), psKc("10"));
        EXPECT_EQ(t.FieldByName("CENA").AsCurrency(), psKc(p.cena));
        if (p.zmj) {
            EXPECT_EQ(t.FieldByName("ZMJ").AsString(), QString::fromLatin1(p.zmj));
            EXPECT_EQ(t.FieldByName("ZMNOZ").AsCurrency(), psKc(p.zmnoz));
        } else {
            EXPECT_TRUE(t.FieldByName("ZMJ").isNull());
        }
    }
    EXPECT_EQ(entery.pocet, 4);
    stock::DialogJineMJ() = nullptr;
    MemTable t(QStringLiteral("S022"));
    psRadky(t, {"BARVA"});
    EXPECT_EQ(stock::ZadejAltMJ("NA", t, &grid), QString());
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_TRUE(t.FieldByName("MNOZ").isNull());
}
