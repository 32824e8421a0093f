// What the stock-movement window needs of a fresh installation: the movement
// types its new documents and cash sales start on, in the firm template, and
// the grid layouts of its lines, item picker and acquisition costs, in the
// system template; and the same for older databases through their upgrade
// scripts, which never overwrite what the firm or the workstation has made.
#include <gtest/gtest.h>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/doklady/pamet.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace pohyb_sablony_test {

using knihytest::kopirujSkript;

db::Database& data() { return DataModule1->pFIBDBData; }
db::Database& sys() { return DataModule1->pFIBDBSys; }

// Every movement type with all its columns, in code order.
QStringList druhyPohybu()
{
    return testsupport::orezaneRadky(data(), QStringLiteral("select * from SC02 order by DP"));
}

// The fields of a layout of the system database in their order: a layout of
// two tables in HCD2 (variant "A"), of one table in HCD1 (empty `tabulka2`).
QStringList poleRozvrhu(const QString& tabulka, const QString& tabulka2)
{
    if (tabulka2.isEmpty())
        return testsupport::orezaneRadky(sys(), QStringLiteral("select FIELDNAME from HCD1 where CISLOPC = 0 "
                                                               "and TABULKA = :P1 order by PORADI"),
                                         {tabulka});
    return testsupport::orezaneRadky(sys(), QStringLiteral("select FIELDNAME from HCD2 where CISLOPC = 0 and TABULKA = :P1 "
                                                           "and TABULKA2 = :P2 and VARIANTA = 'A' order by PORADI"),
                                     {tabulka, tabulka2});
}

// Every row of the window's three layouts, without their generated numbers.
QStringList rozvrhyOkna()
{
    QStringList r = testsupport::orezaneRadky(
        sys(), QStringLiteral("select CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD2 "
                              "where TABULKA = 'S091' and TABULKA2 in ('S092', 'S010') order by 1, 2, 3, 4, 5"));
    r << testsupport::orezaneRadky(sys(), QStringLiteral("select CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH "
                                                         "from HCD1 where TABULKA = 'S093' order by 1, 2, 3"));
    r.sort();
    return r;
}

QSet<QString> mnozina(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }

// The types the window and the stock settings start on exist with the class,
// the tax-document kind and the delivery-note kind their documents need.
TEST(PohybSablony, AFreshFirmHasTheMovementTypesTheStockWindowsStartOn)
{
    UzivatelskyProgram p;
    const struct {
        const char* dp;
        const char* typ;
        const char* danDokl;
        const char* dodList;
        const char* proc;
    } pripady[] = {
        {"51", "PR", "1", "2", "a new stock document and order invoicing: a sale on an invoice with its delivery note"},
        {"52", "PR", "0", "1", "the sale on a delivery note, numbered from its series"},
        {"56", "PR", "2", "0", "the cash sale: a cash receipt"},
        {"59", "PR", "4", "0", "the issue-note dialog: an issue list"},
        {"63", "SP", "0", "0", "the dispensary of the cash desk"},
        {"61", "SP", "0", "0", "material consumption of production and price differences"},
        {"81", "PV", "0", "0", "the complaint transfers: a transfer issue"},
        {"41", "PP", "0", "0", "the receiving half of transfer 81"},
        {"82", "PV", "0", "0", "a second transfer issue"},
        {"42", "PP", "0", "0", "the receiving half of transfer 82"},
        {"01", "PS", "0", "0", "opening stock"},
        {"10", "NA", "0", "0", "a purchase receipt"},
        {"20", "VY", "0", "0", "a production receipt"},
        {"02", "IN", "0", "0", "the inventory documents"},
        {"31", "NA", "0", "0", "inventory surpluses"},
        {"71", "SP", "0", "0", "inventory shortages"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.proc);
        EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select TYP, DANDOKL, DODLIST from SC02 where DP = :P1"),
                                            {QLatin1String(c.dp)}),
                  QStringList{QStringLiteral("%1|%2|%3").arg(QLatin1String(c.typ), QLatin1String(c.danDokl),
                                                              QLatin1String(c.dodList))})
            << c.dp;
    }

    // Every movement type a fresh firm's stock settings name is in the list.
    const QStringList nastavene = {TS002.ProdDp.str(),     TS002.ProdDpPKar.str(), TS002.ProdDpDodL.str(),
                                   TS002.ProdDpFakt.str(), TS001.ObjPDpFakt.left(2), TS001.InvDp31.str(),
                                   TS001.InvDp71.str(),    TS001.CenRozDp1};
    for (const QString& dp : nastavene) {
        EXPECT_FALSE(dp.trimmed().isEmpty());
        EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from SC02 where DP = :P1"), {dp}), 1) << dp.toStdString();
    }

    // The documents start in warehouse 1, which the warehouse list holds.
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select SKLAD, NAZEV from SC04")),
              QStringList{QStringLiteral("1|Hlavní sklad")});

    // Receipts are "00" to "49", issues "50" to "99"; a transfer issue's
    // receiving half is its code less 40; no type writes a counter-document
    // by itself; the switches the window reads as numbers are numbers.
    const QStringList prijmy = {"PS", "NA", "VY", "PP", "IN"};
    const QStringList vsechny =
        testsupport::orezaneRadky(data(), QStringLiteral("select DP, TYP, coalesce(DP2, ''), NAZEV, STRED, ANAL, VYKON, "
                                                         "ZAKAZKA, RECPRI, AUTPRI, SAZBADPH from SC02"));
    for (const QString& r : vsechny) {
        SCOPED_TRACE(r.toStdString());
        const QStringList s = r.split('|');
        const int dp = s[0].toInt();
        EXPECT_EQ(dp < 50, prijmy.contains(s[1]));
        if (s[1] == QLatin1String("PV"))
            EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select TYP from SC02 where DP = :P1"),
                                           {QString::number(dp - 40)}),
                      "PP");
        EXPECT_EQ(s[2], QString());
        EXPECT_FALSE(s[3].isEmpty());
        for (int i = 4; i < s.size(); ++i) {
            bool cislo = false;
            s[i].toInt(&cislo);
            EXPECT_TRUE(cislo) << i;
        }
    }
}

// A firm of the previous version whose lists are empty gets the template's
// types and main warehouse; a firm with its own keeps its lists as they are; a second run
// changes nothing.
TEST(PohybSablony, TheUpgradeFillsAnEmptyMovementTypeListOnly)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('d', 541)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = druhyPohybu();
    ASSERT_GE(vzor.size(), 16);
    const struct {
        const char* nazev;
        QStringList pred;
    } pripady[] = {
        {"an empty list", {}},
        {"a list of the firm's own",
         {QStringLiteral("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Můj prodej', 'PR', '0')"),
          QStringLiteral("insert into SC04 (SKLAD, NAZEV) values (5, 'Můj sklad')")}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        testsupport::proved(data(), QStringLiteral("delete from SC02"));
        testsupport::proved(data(), QStringLiteral("delete from SC04"));
        for (const QString& sql : c.pred) testsupport::proved(data(), sql);
        const QStringList po = c.pred.isEmpty() ? vzor : druhyPohybu();
        ASSERT_EQ(po.size(), c.pred.isEmpty() ? vzor.size() : 1);
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 541"));
            p.instalace().h02().UpgradeDatDB();
            EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(druhyPohybu(), po);
            EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select SKLAD, NAZEV from SC04")),
                      QStringList{c.pred.isEmpty() ? QStringLiteral("1|Hlavní sklad") : QStringLiteral("5|Můj sklad")});
        }
    }
}

// The three layouts of the window name fields its memory tables have (the
// alternative-unit columns come with the alternative units), and a grid laid
// out from them shows those fields with the layout's titles.
TEST(PohybSablony, AFreshSystemDatabaseHasTheStockWindowsGridLayouts)
{
    UzivatelskyProgram p;
    stock::doklady::PametDokladu pamet;
    {
        db::Transaction t(data());
        t.start();
        stock::doklady::DefinujPametDokladu(t, pamet);
        t.rollback();
    }
    QStringList poleRadku;
    for (int i = 0; i < pamet.S092.fieldCount(); ++i) poleRadku << pamet.S092.fieldDef(i).name.toUpper();

    const QStringList radky = poleRozvrhu("S091", "S092");
    ASSERT_GE(radky.size(), 25);
    EXPECT_TRUE((mnozina(radky) - mnozina(poleRadku)).isEmpty()) << "every column of the layout is a field of the lines";
    for (const char* pole : {"POS", "SKLAD", "CISLO", "NAZEV", "MNOZ", "CENA", "PCENA", "PROC", "CENACELK", "SAZBADPH",
                             "RECPRI", "AUTPRI", "STRED", "ANAL", "VYKON", "ZAKAZKA", "ODP", "CISLOOBJ", "RADEKOBJ",
                             "VARSYMOBJ", "RADEVCIS", "MZUST", "POZNAMKA2", "CARKOD", "CENACM", "DCENA"})
        EXPECT_TRUE(radky.contains(QLatin1String(pole))) << pole;

    // The picker lists the stock cards joined with their items.
    const QSet<QString> karty = knihytest::sloupceTabulky("S010") + knihytest::sloupceTabulky("S011");
    const QStringList vyber = poleRozvrhu("S091", "S010");
    ASSERT_GE(vyber.size(), 8);
    EXPECT_TRUE((mnozina(vyber) - karty).isEmpty()) << QStringList((mnozina(vyber) - karty).values()).join(',').toStdString();

    // The costs: a layout of one table, every field of the cost table but the
    // item's VAT class.
    QStringList poleNakladu;
    for (int i = 0; i < pamet.S093.fieldCount(); ++i) poleNakladu << pamet.S093.fieldDef(i).name.toUpper();
    poleNakladu.removeAll(QStringLiteral("TYPD"));
    EXPECT_EQ(poleRozvrhu("S093", QString()), poleNakladu);
    QTableView grid;
    MemTableModel model(&pamet.S093);
    grid.setModel(&model);
    EXPECT_EQ(RozvrhniMrizku(&grid, &model, pamet.S093, QStringLiteral("S093"), QString(), QString(), 1), poleNakladu);
    EXPECT_EQ(pamet.S093.fieldDef(pamet.S093.fieldIndex(QStringLiteral("CENA"))).displayLabel, QStringLiteral("Cena"));
    EXPECT_EQ(pamet.S093.fieldDef(pamet.S093.fieldIndex(QStringLiteral("NAZEV"))).displayLabel, QStringLiteral("Název"));
}

// A system database of the previous version gets the layouts; a layout the
// workstation saved stays as it is; a second run changes nothing.
TEST(PohybSablony, TheUpgradeGivesAnOlderSystemTheLayoutsAndKeepsOwnOnes)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('s', 570)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = rozvrhyOkna();
    ASSERT_GE(vzor.size(), 45);
    const QString vlastni = QStringLiteral("0|S091|S092|A|10|NAZEV|Můj název|300");
    const struct {
        const char* nazev;
        bool sVlastnim;
    } pripady[] = {{"without the layouts", false}, {"with the workstation's own lines layout", true}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        testsupport::proved(sys(), QStringLiteral("delete from HCD2 where TABULKA = 'S091' and TABULKA2 in ('S092', 'S010')"));
        testsupport::proved(sys(), QStringLiteral("delete from HCD1 where TABULKA = 'S093'"));
        QStringList ocekavane = vzor;
        if (c.sVlastnim) {
            testsupport::proved(sys(), QStringLiteral("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, "
                                                      "FIELDNAME, TITLECAPTION, WIDTH) values "
                                                      "(0, 'S091', 'S092', 'A', 10, 'NAZEV', 'Můj název', 300)"));
            ocekavane = vzor.filter(QRegularExpression(QStringLiteral("^(?!0\\|S091\\|S092\\|)")));
            ocekavane << vlastni;
            ocekavane.sort();
        }
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(sys(), QStringLiteral("update HVER set VERZE = 570"));
            p.instalace().h02().UpgradeSysDB();
            EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            EXPECT_EQ(rozvrhyOkna(), ocekavane);
        }
    }
}

} // namespace pohyb_sablony_test
