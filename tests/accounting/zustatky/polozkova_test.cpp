// The general ledger by items: the lines of each account from the journal of
// the open year and of earlier years, the selection as typed, the workbook.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include "accounting/hlavniknihapol.h"
#include "accounting/datasoubory.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/castky.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"
#include "rokytest.h"

using testsupport::proved;

namespace {
std::string txt(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }
} // namespace

namespace {

struct Polozka {
    const char* zdroj;
    int doklad;
    const char* datum;
    int obdobi;
    const char* md;
    const char* dal;
    const char* castka;
    const char* text = "";
};

void zauctujPolozky(db::Database& d, const std::vector<Polozka>& radky)
{
    int radek = 1;
    for (const Polozka& r : radky)
        proved(d, "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC, POZNAMKA, MENA)"
                  " values (:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9, 'CZK')",
               {r.zdroj, r.doklad, radek++, QDate::fromString(QLatin1String(r.datum), "d.M.yyyy"), r.obdobi, r.md, r.dal,
                QString::fromLatin1(r.castka), QString::fromUtf8(r.text)});
}

void osnovaPolozek(db::Database& d)
{
    proved(d, "delete from HC01");
    for (auto [ucet, typ, nazev] : {std::tuple{"501000", "1", "Spotřeba materiálu"}, std::tuple{"211000", "5", "Pokladna"},
                                    std::tuple{"602000", "2", "Tržby z prodeje služeb"}, std::tuple{"221000", "5", "Bankovní účty"}})
        proved(d, "insert into HC01 (UCET, TYP, NAZEVUCTU) values (:P1, :P2, :P3)", {ucet, typ, nazev});
}

struct HKPolozky : testsupport::PripojenaInstalace, RokyTest {
    MemTable u051{QStringLiteral("U051")}, u053{QStringLiteral("U053")};

    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        osnovaPolozek(datDb());
    }

    KontextU053 kontext() { return kontextRoku2024(); }

    db::Database& rok(int r) { return novyRok(r, osnovaPolozek); }

    static VolbyHKPol volby(const char* od = "202401", const char* po = "202412")
    {
        VolbyHKPol v;
        v.hk.obdobi1 = QLatin1String(od);
        v.hk.obdobi2 = QLatin1String(po);
        return v;
    }

    VysledekHKPol vypis(const VolbyHKPol& v)
    {
        pripojene.clear();
        QString chyba;
        const auto p = ParametryHKPolozek(v, 202401, chyba);
        EXPECT_TRUE(p) << chyba.toStdString();
        if (!p) return {};
        db::Transaction t(datDb());
        VysledekHKPol r = NaplnU051(u051, u053, *p, t, kontext());
        t.rollback();
        return r;
    }

    // The lines in print order: account, opposite account, source and document, debit, credit, text.
    QStringList radky()
    {
        QStringList r;
        for (u051.First(); !u051.Eof(); u051.Next()) {
            const auto t = [&](const char* p) { return u051.FieldByName(QLatin1String(p)).AsString().trimmed(); };
            r << QStringList{t("Ucet"), t("UcetS"), t("Zdroj") + t("Doklad"), t("KcMD"), t("KcDAL"), t("Poznamka")}.join(
                QLatin1Char('|'));
        }
        return r;
    }
};

} // namespace

// A line between two accounts of the selection stands under both, on its side;
// an account with an opening balance and no lines has one line saying so with
// that balance; the lines of an account follow source, document and line.
TEST_F(HKPolozky, EachSideOfALineStandsUnderItsAccount)
{
    proved(datDb(), "insert into H053 (UCET, PSMD, PSDAL) values ('221000', 800, 0)");
    zauctujPolozky(datDb(), {{"U1", 20, "05.03.2024", 202403, "501000", "211000", "150", "Materiál"},
                             {"PP", 3000001, "02.03.2024", 202403, "211000", "602000", "400", "Tržba"},
                             {"U1", 10, "09.03.2024", 202403, "501000", "211000", "25", "Drobné"}});
    const VysledekHKPol v = vypis(volby());
    EXPECT_TRUE(v.nezapsane.isEmpty());
    EXPECT_EQ(txt(radky()), txt(QStringList{
                           "211000|602000|PP3000001|400|0|Tržba",
                           "211000|501000|U110|0|25|Drobné",
                           "211000|501000|U120|0|150|Materiál",
                           "221000|||||B E Z   P O H Y B U",
                           "501000|211000|U110|25|0|Drobné",
                           "501000|211000|U120|150|0|Materiál",
                           "602000|211000|PP3000001|0|400|Tržba",
                       }));
    // The opening values and the account's name and profit effect on each line.
    for (u051.First(); !u051.Eof(); u051.Next()) {
        if (u051.TextPole("Ucet") == QLatin1String("221000")) EXPECT_EQ(u051.CastkaPole("PSMD"), testsupport::kc("800"));
        if (u051.TextPole("Ucet") == QLatin1String("602000")) {
            EXPECT_EQ(u051.TextPole("NazevUctu"), QStringLiteral("Tržby z prodeje služeb"));
            EXPECT_EQ(u051.CastkaPole("KcHV"), testsupport::kc("400"));
        }
        if (u051.TextPole("Ucet") == QLatin1String("211000")) EXPECT_EQ(u051.CastkaPole("KcHV"), Currency());
    }
}

// The narrowing inputs: a source list, a document range, a text, an account
// list; the turnovers of the year before the first period reach the lines'
// opening values, and rows before a date start inside the period count there.
TEST_F(HKPolozky, SelectionsNarrowTheLines)
{
    zauctujPolozky(datDb(), {{"U1", 1, "05.01.2024", 202401, "501000", "211000", "7", "Leden"},
                             {"U1", 2, "05.03.2024", 202403, "501000", "211000", "150", "Materiál"},
                             {"FP", 3, "20.03.2024", 202403, "501000", "221000", "60", "Faktura"},
                             {"BV", 4, "25.03.2024", 202403, "221000", "602000", "90", "Platba"}});
    struct Pripad {
        const char* co;
        std::function<void(VolbyHKPol&)> vyber;
        QStringList ucetDoklad;   // account and document of every line that is no "no movement" line
    };
    const Pripad pripady[] = {
        {"sources", [](VolbyHKPol& v) { v.zdroj = QStringLiteral("fp, bv"); }, {"221000/4", "221000/3", "501000/3", "602000/4"}},
        {"documents", [](VolbyHKPol& v) { v.doklad1 = QStringLiteral("2"); v.doklad2 = QStringLiteral("3"); },
         {"211000/2", "221000/3", "501000/3", "501000/2"}},
        {"text", [](VolbyHKPol& v) { v.text1 = QStringLiteral("materi"); }, {"211000/2", "501000/2"}},
        {"account list", [](VolbyHKPol& v) { v.hk.ucet1 = QStringLiteral("602000, 221000"); }, {"221000/4", "221000/3", "602000/4"}},
        {"date start", [](VolbyHKPol& v) { v.hk.obdobi1 = QStringLiteral("202403"); v.hk.datum1 = QStringLiteral("10.03.2024"); v.hk.datum2 = QStringLiteral("31.03.2024"); },
         {"221000/4", "221000/3", "501000/3", "602000/4"}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        VolbyHKPol v = volby("202401", "202403");
        c.vyber(v);
        vypis(v);
        QStringList r;
        for (u051.First(); !u051.Eof(); u051.Next())
            if (u051.TextPole("Poznamka") != QLatin1String("B E Z   P O H Y B U"))
                r << u051.TextPole("Ucet") + QLatin1Char('/') + u051.TextPole("Doklad");
        EXPECT_EQ(txt(r), txt(c.ucetDoklad));
    }
    // From March on: January and February stand in the lines' earlier turnovers;
    // with a date start of 10 March the 5 March row joins them.
    VolbyHKPol v = volby("202403", "202403");
    vypis(v);
    u051.First();
    EXPECT_EQ(u051.TextPole("Ucet"), "211000");
    EXPECT_EQ(u051.CastkaPole("PSObdDAL"), testsupport::kc("7"));
    v.hk.datum1 = QStringLiteral("10.03.2024");
    v.hk.datum2 = QStringLiteral("31.03.2024");
    vypis(v);
    u051.First();
    EXPECT_EQ(u051.TextPole("Ucet"), "211000");
    EXPECT_EQ(u051.CastkaPole("PSObdDAL"), testsupport::kc("157"));
    EXPECT_EQ(u051.TextPole("Poznamka"), "B E Z   P O H Y B U");
}

// By centres: each centre's lines under its own balance row, the lines
// without a centre under the row without one; by orders, an order longer than
// the balance table holds is named and nothing is listed.
TEST_F(HKPolozky, GroupsTakeTheirOwnLines)
{
    zauctujPolozky(datDb(), {{"U1", 1, "05.03.2024", 202403, "501000", "211000", "150", "Bez střediska"},
                             {"U1", 2, "06.03.2024", 202403, "501000", "211000", "40", "Dílna"}});
    proved(datDb(), "update H052 set STREDM = 'S1', STREDD = 'S1' where DOKLAD = 2");
    VolbyHKPol v = volby();
    v.hk.typ = 1;
    v.hk.ucet1 = QStringLiteral("501000");
    vypis(v);
    QStringList r;
    for (u051.First(); !u051.Eof(); u051.Next())
        r << u051.TextPole("Stred") + QLatin1Char('|') + u051.TextPole("Ucet") + QLatin1Char('|') + u051.TextPole("Poznamka");
    EXPECT_EQ(txt(r), txt(QStringList{"|501000|Bez střediska", "S1|501000|Dílna"}));

    proved(datDb(), "update H052 set ZAKAZKAM = 12345678901 where DOKLAD = 2");
    v.hk.typ = 2;
    const VysledekHKPol z = vypis(v);
    ASSERT_EQ(z.zustatky.nezapsane.size(), 1);
    EXPECT_TRUE(z.zustatky.nezapsane.first().contains(QStringLiteral("12345678901")));
    EXPECT_TRUE(u051.IsEmpty());
}

// Sources, account lists and bounds that are typed wrong are said before
// anything is read; a list of five thousand accounts is read, not spliced.
TEST_F(HKPolozky, BadSelectionsAreSaidAndLongListsAreRead)
{
    struct Pripad { const char* co; std::function<void(VolbyHKPol&)> vyber; };
    const Pripad pripady[] = {
        {"source with a quote", [](VolbyHKPol& v) { v.zdroj = QStringLiteral("F'"); }},
        {"source of three letters", [](VolbyHKPol& v) { v.zdroj = QStringLiteral("FP,BVX"); }},
        {"account of a list with letters", [](VolbyHKPol& v) { v.hk.ucet1 = QStringLiteral("501000,5O1000"); }},
        {"account of a list with SQL", [](VolbyHKPol& v) { v.hk.ucet1 = QStringLiteral("501000,') or 1=1 --"); }},
        {"document that is no number", [](VolbyHKPol& v) { v.doklad1 = QStringLiteral("12a"); }},
        {"invoice that is no number", [](VolbyHKPol& v) { v.faktura1 = QStringLiteral("x"); }},
        {"31 February", [](VolbyHKPol& v) { v.hk.datum1 = QStringLiteral("31.2."); v.hk.datum2 = QStringLiteral("31.03.2024"); }},
        {"period with letters", [](VolbyHKPol& v) { v.hk.obdobi2 = QStringLiteral("2024a3"); }},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        VolbyHKPol v = volby();
        c.vyber(v);
        QString chyba;
        EXPECT_FALSE(ParametryHKPolozek(v, 202401, chyba));
        EXPECT_FALSE(chyba.isEmpty());
    }
    zauctujPolozky(datDb(), {{"U1", 1, "05.03.2024", 202403, "501000", "211000", "150", "Materiál"}});
    QStringList ucty;
    for (int i = 0; i < 5000; ++i) ucty << QString::number(400000 + i * 37).rightJustified(6, QLatin1Char('0'));
    ucty << QStringLiteral("501000");
    VolbyHKPol v = volby();
    v.hk.ucet1 = ucty.join(QLatin1Char(','));
    vypis(v);
    EXPECT_EQ(txt(radky()), txt(QStringList{"501000|211000|U11|150|0|Materiál"}));
}

// Earlier years come from their databases, each from its first period up to
// its last one; a year that is no database is skipped and named.
TEST_F(HKPolozky, EarlierYearsAddTheirLines)
{
    zauctujPolozky(datDb(), {{"U1", 1, "05.03.2024", 202403, "501000", "211000", "150", "Letos"}});
    db::Database& r2023 = rok(2023);
    zauctujPolozky(r2023, {{"U1", 7, "05.11.2023", 202311, "501000", "211000", "30", "Loni"},
                           {"U1", 8, "05.12.2023", 202399, "501000", "211000", "5", "Závěrka"}});
    roky[2022] = std::make_unique<testsupport::TempDatabase>(QString(), QStringLiteral("data2022.fdb"), logDir.path());
    {
        QFile f(roky[2022]->path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    VolbyHKPol v = volby("202205", "202412");
    v.hk.ucet1 = QStringLiteral("501000");
    const VysledekHKPol r = vypis(v);
    EXPECT_EQ(r.vynechaneRoky, QList<int>{2022});
    EXPECT_EQ(txt(radky()), txt(QStringList{"501000|211000|U11|150|0|Letos", "501000|211000|U17|30|0|Loni",
                                    "501000|211000|U18|5|0|Závěrka"}));
}

// The workbook: per account its opening row, the lines, the sums and the
// closing balance on its side; the last account's closing row says so.
TEST_F(HKPolozky, WorkbookHoldsOpeningLinesSumsAndClosing)
{
    proved(datDb(), "insert into H053 (UCET, PSMD, PSDAL) values ('211000', 100, 0)");
    zauctujPolozky(datDb(), {{"U1", 1, "05.03.2024", 202403, "501000", "211000", "1250.5", "Materiál"}});
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("hk.xlsx"));
    // The rows up to the first empty one (the reader ends there).
    const auto sesit = [&](const VolbyHKPol& v) {
        vypis(v);
        QString chyba;
        EXPECT_TRUE(ZapisXLS_HKpol(soubor, u051, 2024, chyba)) << chyba.toStdString();
        MemTable cteni;
        TDotazyBezObsluhy dotazy;
        EXPECT_TRUE(NactiSouborXLS(soubor, cteni, dotazy)) << dotazy.texty.join('\n').toStdString();
        EXPECT_EQ(cteni.fieldCount(), 17);
        if (cteni.fieldCount() != 17) return QStringList{};
        EXPECT_EQ(cteni.fieldDef(1).name.toUpper(), QStringLiteral("ÚčetS").toUpper());
        EXPECT_EQ(cteni.fieldDef(16).name.toUpper(), QStringLiteral("Název zakázky").toUpper());
        QStringList r;
        for (cteni.First(); !cteni.Eof(); cteni.Next()) {
            QStringList b;
            for (int i = 0; i < 17; ++i) b << cteni.field(i).AsString();
            r << b.join(QLatin1Char('|'));
        }
        return r;
    };
    EXPECT_EQ(txt(sesit(volby())), txt(QStringList{
        "211000||PS|||202401||100|0|Počáteční stav||||||Pokladna|",
        "211000|501000|U1|1|1|202403|05.03.2024|0|1250.5|Materiál|0||||0||",
        "211000||CE|||||0|1250.5|Celkové obraty|||||||",
        "211000||KS|||||0|1150.5|Konečný stav účtu||||||Pokladna|",
    }));
    VolbyHKPol posledni = volby();
    posledni.hk.ucet1 = QStringLiteral("501000");
    EXPECT_EQ(txt(sesit(posledni)), txt(QStringList{
        "501000||PS|||202401||0|0|Počáteční stav||||||Spotřeba materiálu|",
        "501000|211000|U1|1|1|202403|05.03.2024|1250.5|0|Materiál|0||||0||",
        "501000||CE|||||1250.5|0|Celkové obraty|||||||",
        "501000||KS|||||1250.5|0|Konečný stav||||||Spotřeba materiálu|",
    }));
    QString chyba;
    MemTable prazdna;
    EXPECT_FALSE(ZapisXLS_HKpol(soubor, prazdna, 2024, chyba));
    EXPECT_EQ(chyba, QStringLiteral("Není proveden výpočet !"));
}

// Databases of the version before the ledger by items get it in the journal's
// print list from the upgrade; a second run adds nothing.
TEST_F(HKPolozky, TheUpgradeBringsThePrintListRow)
{
    const int predSys = 587;   // the system version before the ledger by items in the journal's print list
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', predSys));
    proved(sysDb(), "delete from HCF6 where TABULKA = 'H052' and NAZEV = 'TUCHKP01'");
    for (int beh = 1; beh <= 2; ++beh) {
        proved(sysDb(), QStringLiteral("update HVER set VERZE = %1").arg(predSys));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        EXPECT_EQ(testsupport::orezaneRadky(sysDb(), "select PORADI, POPIS from HCF6 where TABULKA = 'H052' and NAZEV = 'TUCHKP01'"),
                  QStringList{QString::fromUtf8("6|Hlavní kniha položková")}) << beh;
    }
}
