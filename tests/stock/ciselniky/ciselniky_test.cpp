// The stock code lists: their caches on the stock service form, the services
// that read them, the window "Číselníky - sklad" worked as a user does, and the
// lists' tables in a firm database of the previous version.
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/modulforma.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "stock/ciselniky/formsc1.h"
#include "stock/ciselniky/slevyodberatelu.h"
#include "stock/forms01.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

const QStringList kSeznamySkladu = {"SC01", "SC02", "SC03", "SC04", "SC05", "SC06", "SC07", "SC08", "SC09", "SC10",
                              "SC11", "SC12", "SC13", "SC14", "SC15", "SC16", "SC17", "SC18", "SC19"};

struct CiselnikySkladu : firmatest::FirmaTest {
    std::unique_ptr<TFormS01> f;
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        f = std::make_unique<TFormS01>();
        RegistrujModulovouFormu(f.get());
    }
    void TearDown() override
    {
        f.reset();
        FirmaTest::TearDown();
    }
};

} // namespace

// Each stock list is reached by its code with its keys and loaded at its first
// look-up only; a code the stock does not cache leaves the caller's values.
TEST_F(CiselnikySkladu, EachCacheIsReachedByItsCodeWithItsKeysAndLoadedOnce)
{
    proved("insert into SC11 (KATSLEV, NAZEV) values ('A1', 'Letní')");
    proved("insert into SC11 (KATSLEV, NAZEV) values ('B2', 'Zimní')");
    struct Pripad {
        const char* kod;
        MemTable TFormS01::*cache;
        const char* klice;
    };
    const Pripad pripady[] = {
        {"SC01", &TFormS01::SC01, "SK"},          {"SC02", &TFormS01::SC02, "DP"},
        {"SC03", &TFormS01::SC03, "SK;DP"},       {"SC04", &TFormS01::SC04, "SKLAD"},
        {"SC05", &TFormS01::SC05, "NAZEV"},       {"SC06", &TFormS01::SC06, "MENA;CASTKA"},
        {"SC07", &TFormS01::SC07, "DEALER;KATSLEV"}, {"SC08", &TFormS01::SC08, "KOD"},
        {"SC09", &TFormS01::SC09, "DRUH;KOD"},    {"SC10", &TFormS01::SC10, "CISD"},
        {"SC11", &TFormS01::SC11, "KATSLEV"},
    };
    f->NactiCiselniky(false);
    for (const Pripad& p : pripady) EXPECT_FALSE((f.get()->*p.cache).isActive()) << p.kod;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        MemTable* t = nullptr;
        QString klice;
        f->NastavCis(QLatin1String(p.kod), t, klice);
        EXPECT_EQ(t, &(f.get()->*p.cache));
        EXPECT_EQ(klice, QLatin1String(p.klice));
        ASSERT_TRUE(t && t->isActive());
    }
    // loaded once: a row written since is not there until the caches are reset
    proved("insert into SC11 (KATSLEV, NAZEV) values ('C3', 'Nákladní')");
    MemTable* t = nullptr;
    QString klice;
    f->NastavCis("SC11", t, klice);
    EXPECT_EQ(t->RecordCount(), 2);
    uint8_t stav = 9;
    QString nazev;
    VratHodnotuCis("SC11", "B2", QString(), "NAZEV", stav, nazev);
    EXPECT_EQ(stav, 0);
    EXPECT_EQ(nazev, QStringLiteral("Zimní"));
    f->ResetCisS();
    for (const Pripad& p : pripady) EXPECT_FALSE((f.get()->*p.cache).isActive()) << p.kod;
    f->NastavCis("SC11", t, klice);
    EXPECT_EQ(t->RecordCount(), 3);

    // a code outside the stock caches: the caller's values stay, nothing loads
    f->ResetCisS();
    MemTable vlastni;
    MemTable* volajici = &vlastni;
    QString volajiciKlice = QStringLiteral("X");
    f->NastavCis("SX99", volajici, volajiciKlice);
    EXPECT_EQ(volajici, &vlastni);
    EXPECT_EQ(volajiciKlice, QStringLiteral("X"));
    for (const Pripad& p : pripady) EXPECT_FALSE((f.get()->*p.cache).isActive()) << p.kod;

    f->NactiCiselniky(true);
    for (const Pripad& p : pripady) EXPECT_TRUE((f.get()->*p.cache).isActive()) << p.kod;
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// The local warehouses are those of this workstation's node, "1" when it has none.
TEST_F(CiselnikySkladu, LocalWarehousesAreThoseOfTheNode)
{
    struct Pripad {
        const char* nazev;
        QStringList sklady;   // "SKLAD UZEL", UZEL "-" null
        int16_t uzel;
        const char* mistni;
    };
    const Pripad pripady[] = {
        {"no warehouses", {}, 1, "1"},
        {"none of the node", {"1 1", "2 1"}, 3, "1"},
        {"two of the node among others", {"3 2", "7 1", "5 2"}, 2, "3,5"},
        {"a warehouse without a node", {"4 -"}, 0, "1"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved("delete from SC04");
        for (const QString& s : p.sklady)
            proved("insert into SC04 (SKLAD, NAZEV, UZEL) values (:S, 'Sklad', :U)", [&s](db::Query& q) {
                q.ParamByName("S").setInteger(s.section(' ', 0, 0).toInt());
                if (s.section(' ', 1, 1) == "-") q.ParamByName("U").setNull();
                else q.ParamByName("U").setInteger(s.section(' ', 1, 1).toInt());
            });
        TH002.Uzel = p.uzel;
        TS001.MistniSklady = QStringLiteral("99");
        f->ResetCisS();
        f->NaplnMistniSklady();
        EXPECT_EQ(TS001.MistniSklady, QLatin1String(p.mistni));
    }
}

// The accounting groups paid through the cash desk, in the order read.
TEST_F(CiselnikySkladu, CashDeskGroupsAreThoseWithPayments)
{
    EXPECT_EQ(f->SeznamSkPlateb(), QString());
    proved("insert into SC01 (SK, NAZEV, PLATBY) values ('10', 'Zboží', 0)");
    proved("insert into SC01 (SK, NAZEV, PLATBY) values ('26', 'Obaly', null)");
    EXPECT_EQ(f->SeznamSkPlateb(), QString());
    proved("update or insert into SC01 (SK, NAZEV, PLATBY) values ('30', 'Zálohy', 1) matching (SK)");
    proved("insert into SC01 (SK, NAZEV, PLATBY) values ('40', 'Dobropisy', 1)");
    EXPECT_EQ(f->SeznamSkPlateb(), QStringLiteral("30,40"));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// ---------------------------------------------------------------- the lists in an older firm database

namespace {

// What the catalogue holds about the stock lists: every column with its type,
// size, character set, collation, NOT NULL and default; the indexes with their
// columns; the triggers with their source; the generators. Rows joined by '|'.
QStringList popisSeznamu(db::Database& d)
{
    QStringList out = firmatest::popisTabulek(d, QStringLiteral("starting 'SC'"));
    out << testsupport::radky(d, "select RDB$RELATION_NAME, RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, "
                                 "cast(RDB$TRIGGER_SOURCE as varchar(2000)) from RDB$TRIGGERS "
                                 "where RDB$RELATION_NAME starting 'SC' and coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1, 2")
        << testsupport::radky(d, "select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$GENERATOR_NAME starting 'SC' order by 1");
    return out;
}

} // namespace

// A firm database of the previous version gets every stock list from the
// upgrade as the template has it, also when it has some of them already, and
// a second run of the script changes nothing.
TEST_F(CiselnikySkladu, AnOlderFirmDatabaseGetsTheStockListsFromItsUpgrade)
{
    f.reset();
    QStringList ocekavane;
    {
        testsupport::TempDatabase vzor("DATA.FDB");
        ocekavane = popisSeznamu(*vzor.connect());
    }
    ASSERT_EQ(ocekavane.filter(QRegularExpression("^SC19\\|")).size(), 4) << "two columns, the key's index and constraint";
    for (const QString& t : kSeznamySkladu)
        EXPECT_EQ(ocekavane.filter(QRegularExpression("^" + t + "\\|0\\|")).size(), 1) << t.toStdString();
    EXPECT_EQ(ocekavane.filter(QRegularExpression("^SC(07|15)\\|SC(07|15)_BI\\|")).size(), 2);

    QStringList vsechny;
    for (const QString& t : kSeznamySkladu) vsechny << "DROP TABLE " + t;
    vsechny << "DROP GENERATOR SC07_ID" << "DROP GENERATOR SC15_ID" << "DROP GENERATOR SC15_ID2";
    overUpgradZ533({
        {"none of the lists", vsechny},
        {"some of the lists", {"DROP TABLE SC03", "DROP TABLE SC15", "DROP GENERATOR SC15_ID2", "DROP INDEX SC07_NAZEVDO",
                               "DROP TRIGGER SC07_BI"}},
        {"every list", {}},
    }, popisSeznamu, ocekavane);
    // the lists work: a discount gets its number from the generator
    proved("insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Alfa', 'A1', 5)");
    EXPECT_EQ(cislo("select count(*) from SC07 where ID is not null"), 1);
}

// ---------------------------------------------------------------- the window, worked as a user does

namespace {

// The open firm's database through an attachment of the test's own.
struct FirmaProgramu {
    db::Database d;
    FirmaProgramu() { d.connect({}, TH002.DataDBName, testsupport::dbUser(), testsupport::dbPassword()); }
    void proved(const QString& sql) { testsupport::proved(d, sql); }
    QStringList radky(const QString& sql) { return testsupport::radky(d, sql); }
};

QPushButton* tlacitko(QWidget* okno, const QString& text)
{
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

QStringList titulky(const QTableView* g)
{
    QStringList t;
    for (int i = 0; i < g->model()->columnCount(); ++i) t << g->model()->headerData(i, Qt::Horizontal).toString();
    return t;
}

void klikniNaRadek(QTableView* g, int radek)
{
    const QRect r = g->visualRect(g->model()->index(radek, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

void klikniNaZalozku(QTabBar* z, int i)
{
    QTest::mouseClick(z, Qt::LeftButton, {}, z->tabRect(i).center());
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

} // namespace

// "Číselníky → Sklady" opens the stock lists; every list button shows its
// list under the captions of its layout; a row typed into one is saved.
TEST(OknoCiselnikuSkladu, EachListOpensFromItsButtonAndATypedRowIsSaved)
{
    testsupport::UzivatelskyProgram program;
    program.odpovedi().clear();   // what the first start told
    ASSERT_TRUE(program.menu({"Číselníky", "Sklady"}));
    auto* okno = program.okno<TFormSC1>();
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Číselníky - sklad"));
    EXPECT_EQ(titulky(okno->CRDBGrid1).mid(0, 2), (QStringList{"Skupina", "Název"}));

    struct Pripad {
        const char* tlacitko;
        QStringList zacatek;   // the first captions
    };
    const std::vector<Pripad> pripady = {
        {"Účetní skupiny zásob", {"Skupina", "Název", "Sklady"}}, {"Druhy pohybu zásob", {"Kód", "Název", "Typ"}},
        {"Účtování pohybu zásob", {"Pohyb", "Skupina", "Pořadí"}}, {"Číselník skladů", {"Sklad", "Název", "Typ"}},
        {"Názvy položek", {"Název položky"}},                        {"Množstevní slevy", {"Měna", "Od částky", "Sleva %"}},
        {"Odběratelské slevy", {"Dealer", "Kategorie", "Sleva %"}},  {"Obchodní zástupci", {"Kód", "Jméno"}},
        {"Statistické skupiny", {"Kód", "Název", "Koef. VO"}},       {"Kategorie slev", {"Kategorie", "Název", "Sleva X"}},
        {"Texty objednávek", {"Druh", "Pořadí", "Text"}},            {"Ceny položek", {"Kód cen", "Druh", "Typ"}},
        {"Stromy vyhledávání", {"Strom", "Název", "Tabulka"}},       {"Vyhledávání položek", {"Strom", "Úroveň"}},
        {"PSČ - Depo GLS", {"PSČ", "Depo", "Řidič"}},                {"PSČ - Depo DPD", {"Země", "PSČ od", "PSČ do"}},
        {"Značka / výrobce", {"Kód", "Značka / výrobce"}},           {"Přepravní jednotky", {"Typ", "Název"}},
    };
    const QRegularExpression jmenoSloupce(QStringLiteral("^[A-Z][A-Z0-9_]+$"));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tlacitko);
        QPushButton* b = tlacitko(okno, QString::fromUtf8(p.tlacitko));
        ASSERT_TRUE(b && b->isVisible());
        program.klikni(b);
        const QStringList t = titulky(okno->CRDBGrid1);
        EXPECT_EQ(t.mid(0, p.zacatek.size()), p.zacatek);
        EXPECT_TRUE(t.filter(jmenoSloupce).isEmpty()) << t.join(", ").toStdString();
        EXPECT_EQ(okno->NazevTabulky, QString::fromUtf8(p.tlacitko));
        // nothing in the system database to import the list from
        EXPECT_FALSE(okno->btnImport->isEnabled());
    }
    EXPECT_TRUE(program.odpovedi().messages().empty()) << program.odpovedi().texts().join('\n').toStdString();

    // A sales representative typed into its list and saved.
    program.klikni(tlacitko(okno, QStringLiteral("Obchodní zástupci")));
    program.klikni(okno->CRDBGrid1);
    program.klavesa(Qt::Key_F9);
    program.pis(QStringLiteral("7"));
    program.klavesa(Qt::Key_Return);
    program.pis(QStringLiteral("Jan Novák"));
    program.klavesa(Qt::Key_Return);
    program.klikni(okno->btnUloz);
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(okno->CRDBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("Jan Novák"));
    FirmaProgramu firma;
    EXPECT_EQ(firma.radky("select KOD, NAZEV from SC08"), QStringList{"7|Jan Novák"});
    EXPECT_TRUE(program.odpovedi().messages().empty()) << program.odpovedi().texts().join('\n').toStdString();
}

// A customer's discounts deleted without the window: only the rows named for
// that customer go (not a dealer level's, not another customer's), nothing
// before the transaction given commits, and the piece of work alone commits
// its deletion.
TEST_F(CiselnikySkladu, ACustomersDiscountsAreDeletedByTheServiceAlone)
{
    for (const char* s : {"insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Beta', 'A1', 5)",
                          "insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Beta', 'A2', 7)",
                          "insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Betaplus', 'A2', 3)",
                          "insert into SC07 (DEALER, KATSLEV, SLEVA) values ('B', 'A1', 10)"})
        proved(QString::fromUtf8(s));
    const QString slevy = QStringLiteral("select coalesce(DEALER, '-'), coalesce(NAZEVDO, '-'), KATSLEV from SC07 order by 2, 1, 3");
    const QStringList vsechny{"B|-|A1", "-|Beta|A1", "-|Beta|A2", "-|Betaplus|A2"};
    ASSERT_EQ(testsupport::radky(dm.pFIBDBData, slevy), vsechny);
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        TTransakceKnihy t{tr};
        VymazSlevyOdberatele(t, QStringLiteral("Beta"));
        tr.rollback();
    }
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, slevy), vsechny);
    EXPECT_TRUE(VymazSlevyOdberatele(QStringLiteral("Beta")).hotovo());
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, slevy), (QStringList{"B|-|A1", "-|Betaplus|A2"}));
    // a customer without discounts: nothing to delete, nothing fails
    EXPECT_TRUE(VymazSlevyOdberatele(QStringLiteral("Gama")).hotovo());
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, slevy), (QStringList{"B|-|A1", "-|Betaplus|A2"}));
}

// The customer discounts: one customer's copied onto another without writing a
// category twice, a customer's deleted, a failing delete removing nothing, and
// the dealer tabs deleting nothing.
TEST(OknoCiselnikuSkladu, CustomerDiscountsAreCopiedLoadedAndDeletedByCustomer)
{
    testsupport::UzivatelskyProgram program;
    FirmaProgramu firma;
    for (const char* s : {"insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Alfa', 'A1', 5)",
                          "insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Alfa', 'A2', 7)",
                          "insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Beta', 'A2', 3)",
                          "insert into SC07 (DEALER, KATSLEV, SLEVA) values ('V', 'A1', 10)"})
        firma.proved(QString::fromUtf8(s));
    const QString slevy = QStringLiteral("select coalesce(DEALER, '-'), coalesce(NAZEVDO, '-'), KATSLEV, cast(SLEVA as integer)"
                                         " from SC07 order by 2, 1, 3");
    program.odpovedi().clear();   // what the first start told
    ASSERT_TRUE(program.menu({"Číselníky", "Sklady"}));
    auto* okno = program.okno<TFormSC1>();
    ASSERT_TRUE(okno);
    program.klikni(tlacitko(okno, QStringLiteral("Odběratelské slevy")));
    QTableView* g = okno->CRDBGrid1;
    ASSERT_TRUE(okno->btnKopirovat->isVisible() && okno->btnNacist->isVisible() && okno->btnVymazat->isVisible());
    EXPECT_FALSE(okno->btnNacist->isEnabled());

    // On the dealers' tab "Vymazat" does nothing.
    EXPECT_EQ(g->model()->rowCount(), 1);
    klikniNaRadek(g, 0);
    program.odpovedi().fallback = ui::Yes;
    QTest::mouseClick(okno->btnVymazat, Qt::LeftButton);
    EXPECT_TRUE(program.odpovedi().messages().empty());
    EXPECT_EQ(firma.radky(slevy).size(), 4);
    program.odpovedi().fallback = ui::No;

    // Alfa's discounts copied onto Beta, who has A2 already.
    klikniNaZalozku(okno->TabControl1, 2);
    ASSERT_TRUE(okno->btnKopirovat->isVisible());
    EXPECT_TRUE(okno->btnVymazat->isEnabled());
    ASSERT_EQ(g->model()->rowCount(), 3);
    klikniNaRadek(g, 0);
    QTest::mouseClick(okno->btnKopirovat, Qt::LeftButton);
    EXPECT_TRUE(okno->btnNacist->isEnabled());
    klikniNaRadek(g, 2);
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(okno->btnNacist, Qt::LeftButton);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{"Načíst uložené slevy pro \"Beta\""});
    EXPECT_EQ(g->model()->rowCount(), 4);
    program.klikni(okno->btnUloz);
    // saved as they were loaded: Alfa's rows stay Alfa's, Beta's A2 once
    EXPECT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(firma.radky(slevy), (QStringList{"V|-|A1|10", "-|Alfa|A1|5", "-|Alfa|A2|7", "-|Beta|A1|5", "-|Beta|A2|3"}))
        << firma.radky(slevy).join(" ; ").toStdString();
    ASSERT_TRUE(okno->btnVymazat->isVisible());

    // Beta's discounts deleted: No keeps them, Yes deletes them all.
    ASSERT_EQ(g->model()->rowCount(), 4);
    klikniNaRadek(g, 3);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    QTest::mouseClick(okno->btnVymazat, Qt::LeftButton);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{"Vymazat slevy odběratele \"Beta\""});
    EXPECT_EQ(firma.radky(slevy).size(), 5);
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(okno->btnVymazat, Qt::LeftButton);
    EXPECT_EQ(firma.radky(slevy), (QStringList{"V|-|A1|10", "-|Alfa|A1|5", "-|Alfa|A2|7"}));
    EXPECT_EQ(g->model()->rowCount(), 2);

    // A delete the database refuses removes nothing and says so.
    firma.proved("create exception SC07_CHRANENO 'chráněno'");
    firma.proved("create trigger SC07_BD_TEST for SC07 active before delete position 0 as begin "
                 "if (old.NAZEVDO = 'Alfa') then exception SC07_CHRANENO; end");
    klikniNaRadek(g, 1);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(okno->btnVymazat, Qt::LeftButton);
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{"Vymazat slevy odběratele \"Alfa\"", "Při výmazu slev odběratele došlo k chybě !"}));
    EXPECT_EQ(firma.radky(slevy), (QStringList{"V|-|A1|10", "-|Alfa|A1|5", "-|Alfa|A2|7"}));
    EXPECT_EQ(g->model()->rowCount(), 2);
}

// Loading and deleting discounts write the list: a user without the right to
// edit it is refused both, and nothing is written.
TEST(OknoCiselnikuSkladu, WithoutTheRightDiscountsAreNeitherLoadedNorDeleted)
{
    testsupport::UzivatelskyProgram program;
    FirmaProgramu firma;
    for (const char* s : {"insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Alfa', 'A1', 5)",
                          "insert into SC07 (NAZEVDO, KATSLEV, SLEVA) values ('Beta', 'A2', 3)"})
        firma.proved(QString::fromUtf8(s));
    // an installation whose rights list the discounts, and a user refused their editing
    {
        db::Database sys;
        sys.connect({}, TH002.Sys_DBName, testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(sys, QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, 'SC07', 'F9', 'A')"));
    }
    firma.proved(QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (%1, 'SC07', 'F9', 'N')").arg(TH002.CU));
    // the rights read anew, as at the next login
    FormH02->NactiVzorPrav();
    FormH02->NactiPravaUziv();
    const QString slevy = QStringLiteral("select NAZEVDO, KATSLEV from SC07 order by 1, 2");
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({"Číselníky", "Sklady"}));
    auto* okno = program.okno<TFormSC1>();
    ASSERT_TRUE(okno);
    program.klikni(tlacitko(okno, QStringLiteral("Odběratelské slevy")));
    klikniNaZalozku(okno->TabControl1, 2);
    QTableView* g = okno->CRDBGrid1;
    ASSERT_EQ(g->model()->rowCount(), 2);
    klikniNaRadek(g, 0);
    QTest::mouseClick(okno->btnKopirovat, Qt::LeftButton);
    klikniNaRadek(g, 1);
    program.odpovedi().fallback = ui::Yes;
    QTest::mouseClick(okno->btnNacist, Qt::LeftButton);
    QTest::mouseClick(okno->btnVymazat, Qt::LeftButton);
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{"Načíst uložené slevy pro \"Beta\"", "Nemáte oprávnění pro opravy !",
                           "Vymazat slevy odběratele \"Beta\"", "Nemáte oprávnění pro opravy !"}));
    EXPECT_FALSE(okno->RezimOprav());
    EXPECT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(firma.radky(slevy), (QStringList{"Alfa|A1", "Beta|A2"}));
}

// The statistics groups show one group per tab; a row added on a tab belongs
// to its group, and a movement-type posting rule starts at order 1.
TEST(OknoCiselnikuSkladu, StatisticsGroupsHaveATabPerGroup)
{
    testsupport::UzivatelskyProgram program;
    FirmaProgramu firma;
    for (const char* s : {"insert into SC09 (DRUH, KOD, NAZEV) values ('1', 'A', 'Jedna A')",
                          "insert into SC09 (DRUH, KOD, NAZEV) values ('1', 'B', 'Jedna B')",
                          "insert into SC09 (DRUH, KOD, NAZEV) values ('3', 'C', 'Tři C')"})
        firma.proved(QString::fromUtf8(s));
    program.odpovedi().clear();   // what the first start told
    ASSERT_TRUE(program.menu({"Číselníky", "Sklady"}));
    auto* okno = program.okno<TFormSC1>();
    ASSERT_TRUE(okno);
    program.klikni(tlacitko(okno, QStringLiteral("Statistické skupiny")));
    QTabBar* z = okno->TabControl1;
    ASSERT_EQ(z->count(), 3);
    EXPECT_EQ(z->tabText(0), QStringLiteral("Skupina 1"));
    EXPECT_EQ(z->tabText(2), QStringLiteral("Skupina 3"));
    EXPECT_EQ(z->currentIndex(), 0);
    const int radky[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        klikniNaZalozku(z, i);
        EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), radky[i]);
    }
    klikniNaZalozku(z, 1);
    okno->DatCis.Append();
    EXPECT_EQ(okno->DatCis.FieldByName(QStringLiteral("DRUH")).AsString(), QStringLiteral("2"));
    okno->DatCis.Cancel();

    program.klikni(tlacitko(okno, QStringLiteral("Účtování pohybu zásob")));
    okno->DatCis.Append();
    EXPECT_EQ(okno->DatCis.FieldByName(QStringLiteral("POR")).AsInteger(), 1);
    okno->DatCis.Cancel();
    EXPECT_TRUE(program.odpovedi().messages().empty()) << program.odpovedi().texts().join('\n').toStdString();
}
