// Order fulfilment by written stock documents: the delivered quantities of
// the order lines, the completion of the orders with its questions, the
// order logs, the issue list's marks, the distribution of a partial order's
// receipt over the partner's requests, and the refusal of a delivery that
// another workstation made meanwhile.
#include <QDate>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/firmatest.h"
#include "stock/doklady/ciziradky.h"
#include "stock/doklady/odvozeni.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/plneniobjednavek.h"
#include "support/prostredi.h"

namespace plneni_test {

using namespace stock::doklady;

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }
QString u(const char* t) { return QString::fromUtf8(t); }

struct PlneniObjednavek : firmatest::FirmaTest {
    PametDokladu p;
    NastaveniPlneni n;
    const QDate datum{2024, 3, 15};

    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('A100', 'Šroub', 'ks', '1', '10')");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('B200', 'Matice', 'ks', '1', '10')");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, POKROBJ) values ('K300', 'Kabel', 'm', '1', '10', 1)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('SLEVA', 'Sleva', 'Kč', '3', '10')");
        db::Transaction tr(dm.pFIBDBData);
        DefinujPametDokladu(tr, p);
        tr.commit();
        n.polSlevaCelk = QStringLiteral("SLEVA");
    }

    // An order head; its lines follow with `radek`.
    void objednavka(const char* hlava, int64_t obj, const char* nazevDO = "Novák", const char* druh = "")
    {
        proved(u("insert into %1 (EVIDCIS, DATUM, NAZEVDO) values (%2, '2024-03-01', '%3')")
                   .arg(QLatin1String(hlava))
                   .arg(obj)
                   .arg(u(nazevDO)));
        if (*druh) proved(u("update S043 set DRUHOBJ = '%1' where EVIDCIS = %2").arg(QLatin1String(druh)).arg(obj));
    }
    // An order line; returns its ID.
    int64_t radek(const char* tabulka, int64_t obj, int r, const char* cislo, const char* objednano, const char* dodano)
    {
        proved(u("insert into %1 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (%2, %3, 1, '%4', 'x', 'ks', %5, %6)")
                   .arg(QLatin1String(tabulka))
                   .arg(obj)
                   .arg(r)
                   .arg(QLatin1String(cislo), QLatin1String(objednano), QLatin1String(dodano)));
        return cislo_(u("select ID from %1 where EVIDCIS = %2 and RADEK = %3").arg(QLatin1String(tabulka)).arg(obj).arg(r));
    }
    int64_t cislo_(const QString& sql) { return cislo(sql); }

    void hlava(int64_t doklad, const char* dp)
    {
        p.S091.Append();
        p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
        p.S091.FieldByName("DP").setAsString(dp);
        p.S091.FieldByName("DATUM").setAsDate(datum);
        p.S091.FieldByName("NAZEVDO").setAsString(u("Novák"));
        p.S091.Post();
    }
    void line(const char* cislo, const char* mnoz, int64_t obj, int64_t radekObj, const char* mnozDod = "0",
              const char* zmena = "", const char* vykon = "")
    {
        p.S092.Append();
        p.S092.FieldByName("CISLO").setAsString(cislo);
        p.S092.FieldByName("SKLAD").setAsInteger(1);
        p.S092.FieldByName("MNOZ").setAsCurrency(K(mnoz));
        p.S092.FieldByName("MNOZDOD").setAsCurrency(K(mnozDod));
        p.S092.FieldByName("CISLOOBJ").setAsString(QString::number(obj));
        p.S092.FieldByName("RADEKOBJ").setAsInteger(int(radekObj));
        p.S092.FieldByName("ZMENA").setAsString(zmena);
        p.S092.FieldByName("VYKON").setAsString(vykon);
        p.S092.Post();
    }
    static DokladPlneni doklad(const char* typ, const char* danDokl = "0")
    {
        DokladPlneni d;
        d.typ = QLatin1String(typ);
        d.danDokl = QLatin1String(danDokl);
        d.druhDp = DruhDp(d.typ, d.danDokl);
        return d;
    }

    // Reads the orders, answers every question with `ano`, and writes in one
    // transaction, committed. Returns the texts of the questions asked.
    QStringList zapis(const DokladPlneni& d, bool ano = true)
    {
        PlanPlneni plan;
        {
            db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
            EXPECT_EQ(PripravPlneni(tr, p.S091, p.S092, d, n, plan), QString());
            tr.commit();
        }
        QStringList otazky;
        for (const OtazkaPlneni& o : plan.otazky) {
            otazky << o.text;
            plan.odpovedi.insert(o.klic, ano);
        }
        db::Transaction tr(dm.pFIBDBData);
        ZapisPlneni(tr, nullptr, p.S091, p.S092, d, n, plan, 7);
        tr.commit();
        return otazky;
    }
    QStringList r(const char* sql) { return testsupport::orezaneRadky(dm.pFIBDBData, QString::fromUtf8(sql)); }
};

QString historie(const char* predpona, int64_t doklad, const char* dp)
{
    return u(predpona) + QString::number(doklad) + u(" materiálu (zboží) podle objednávky ze dne ")
           + format::dateToStr(QDate(2024, 3, 15)) + u(", Dp = ") + QLatin1String(dp);
}

// A sale delivers its lines' quantities on the order lines it names (the
// quantity delivered when the line has one, else its quantity); the order is
// complete when no goods line stays open and is logged with the document.
TEST_F(PlneniObjednavek, ASaleDeliversItsLinesAndCompletesAndLogsTheOrder)
{
    objednavka("S041", 101);
    const int64_t a = radek("S042", 101, 1, "A100", "8", "3");
    const int64_t b = radek("S042", 101, 2, "B200", "4", "0");
    const int64_t s = radek("S042", 101, 3, "SLEVA", "1", "0");
    objednavka("S041", 102);
    const int64_t c = radek("S042", 102, 1, "A100", "10", "0");
    hlava(5001, "51");
    line("A100", "5", 101, a);
    line("B200", "5", 101, b, "4");    // the quantity delivered goes to the order, not the quantity
    line("SLEVA", "1", 101, s);       // the discount delivers nothing
    line("A100", "4", 102, c);
    line("A100", "2", 102, c, "0", "V");   // taken over from another document: not delivered again
    EXPECT_EQ(zapis(doklad("PR")), QStringList());
    EXPECT_EQ(r("select EVIDCIS, RADEK, MNOZDOD from S042 order by EVIDCIS, RADEK"),
              (QStringList{"101|1|8", "101|2|4", "101|3|0", "102|1|4"}));
    EXPECT_EQ(r("select EVIDCIS, DATVYRIZ, BP from S041 order by EVIDCIS"), (QStringList{"101|15.03.2024|N", "102||N"}));
    EXPECT_EQ(r("select EVIDCIS, TEXT, CU from S072 order by ID"),
              (QStringList{u("101|") + historie("Výdejka ", 5001, "51") + u("|7"),
                           u("102|") + historie("Výdejka ", 5001, "51") + u("|7")}));
}

// The completion rules, each on an order of its own: an item whose order
// counts as covered by any delivery, an internal return, an issue list, the
// reservations' order, and the switch that asks about a covered order.
TEST_F(PlneniObjednavek, EachOrderFollowsItsCompletionRule)
{
    // an item counted covered once anything was delivered
    objednavka("S041", 201);
    const int64_t k = radek("S042", 201, 1, "K300", "10", "0");
    // an internal return: the quantity goes back
    objednavka("S041", 202);
    const int64_t v = radek("S042", 202, 1, "A100", "5", "5");
    // the free reservations
    const int64_t z = radek("S042", kObjednavkaRezervaci, 1, "A100", "9", "0");
    hlava(5002, "51");
    line("K300", "2", 201, k);
    line("A100", "3", 202, v, "0", "", "7777");
    line("A100", "1", kObjednavkaRezervaci, z);
    n.objPVnitro = 9;
    EXPECT_EQ(zapis(doklad("PR")), QStringList());
    EXPECT_EQ(r("select EVIDCIS, MNOZDOD from S042 order by EVIDCIS"),
              (QStringList{"201|2", "202|2", "9999999999|1"}));
    EXPECT_EQ(r("select EVIDCIS, DATVYRIZ from S041 order by EVIDCIS"), (QStringList{"201|15.03.2024", "202|"}));
    EXPECT_EQ(r("select EVIDCIS from S072 order by ID"), (QStringList{"201", "202"})) << "reservations are never logged";
}

TEST_F(PlneniObjednavek, AnIssueListMarksItsOrdersAndCompletesNothing)
{
    objednavka("S041", 301);
    const int64_t a = radek("S042", 301, 1, "A100", "2", "0");
    hlava(5003, "55");
    line("A100", "2", 301, a);
    EXPECT_EQ(zapis(doklad("PR", "4")), QStringList());
    EXPECT_EQ(r("select MNOZDOD from S042"), QStringList{"0"});
    EXPECT_EQ(r("select DATVYRIZ, DOKVLIST, iif(DATVLIST is null, 0, 1) from S041"), QStringList{"|5003|1"});
    EXPECT_EQ(r("select TEXT from S072"), QStringList{historie("Výdejní list ", 5003, "55")});
}

// With the completion switch on, an order where every open line received
// something is asked about once, before the write: yes completes it, no
// leaves it open for the transfer of sites; an order with a line that got
// nothing is not asked about.
TEST_F(PlneniObjednavek, ACoveredOrderIsAskedAboutBeforeTheWriteAndTheAnswerDecides)
{
    for (const bool ano : {true, false}) {
        proved("delete from S042");
        proved("delete from S041");
        proved("delete from S072");
        p.S092.EmptyTable();
        p.S091.EmptyTable();
        objednavka("S041", 401);
        const int64_t a = radek("S042", 401, 1, "A100", "8", "0");
        objednavka("S041", 402);
        const int64_t b = radek("S042", 402, 1, "A100", "8", "0");
        radek("S042", 402, 2, "B200", "8", "0");
        hlava(5004, "51");
        line("A100", "5", 401, a);
        line("A100", "5", 402, b);
        n.objPVyriz = 1;
        proved("update S041 set BP = 'A'");
        EXPECT_EQ(zapis(doklad("PR"), ano),
                  QStringList{u("Objednávka 401 nebyla zcela pokryta !\rOznačit objednávku jako vyřízenou ?")});
        EXPECT_EQ(r("select EVIDCIS, DATVYRIZ, BP from S041 order by EVIDCIS"),
                  (QStringList{ano ? u("401|15.03.2024|A") : u("401||N"), u("402||N")}))
            << ano;
    }
}

// Two workstations deliver the same order line: the second write finds the
// line no longer as it read it and is refused, so the line is not
// delivered twice; a line deleted meanwhile refuses the write before it.
TEST_F(PlneniObjednavek, ALineDeliveredOrDeletedElsewhereSinceTheReadRefusesTheWrite)
{
    objednavka("S041", 501);
    const int64_t a = radek("S042", 501, 1, "A100", "8", "0");
    hlava(5005, "51");
    line("A100", "5", 501, a);
    const DokladPlneni d = doklad("PR");
    PlanPlneni plan;
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        ASSERT_EQ(PripravPlneni(tr, p.S091, p.S092, d, n, plan), QString());
    }
    // the other workstation's sale of 5 on the same line
    proved("update S042 set MNOZDOD = MNOZDOD + 5");
    {
        db::Transaction tr(dm.pFIBDBData);
        try {
            ZapisPlneni(tr, nullptr, p.S091, p.S092, d, n, plan, 7);
            FAIL() << "written over the other delivery";
        } catch (const TZmenaJinde& e) {
            EXPECT_TRUE(e.zprava.contains(u("Objednávka 501 se mezitím změnila"))) << e.zprava.toStdString();
        }
        tr.rollback();
    }
    EXPECT_EQ(r("select MNOZDOD from S042"), QStringList{"5"});
    EXPECT_EQ(r("select count(*) from S072"), QStringList{"0"});

    proved("delete from S042");
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_EQ(PripravPlneni(tr, p.S091, p.S092, d, n, plan),
              u("Řádek ") + QString::number(a) + u(" objednávky 501 už neexistuje - doklad nelze zapsat !"));
}

// A receipt of a partial order ('D') with the distribution switch fills the
// partner's open requests ('R') of the item in turn; a request filled whole
// is completed and logged without a question.
TEST_F(PlneniObjednavek, AReceiptOfAPartialOrderFillsThePartnersRequestsInTurn)
{
    objednavka("S043", 601, "Novák", "D");
    const int64_t d0 = radek("S044", 601, 1, "A100", "10", "0");
    objednavka("S043", 602, "Novák", "R");
    radek("S044", 602, 1, "A100", "4", "0");
    objednavka("S043", 603, "Novák", "R");
    radek("S044", 603, 1, "A100", "8", "0");
    objednavka("S043", 604, "Jiný", "R");
    radek("S044", 604, 1, "A100", "8", "0");
    hlava(5006, "21");
    line("A100", "10", 601, d0);
    n.objVVyriz = 333;
    EXPECT_EQ(zapis(doklad("NA")), QStringList());
    EXPECT_EQ(r("select EVIDCIS, MNOZDOD from S044 order by EVIDCIS"),
              (QStringList{"601|10", "602|4", "603|6", "604|0"}));
    EXPECT_EQ(r("select EVIDCIS, DATVYRIZ from S043 order by EVIDCIS"),
              (QStringList{"601|15.03.2024", "602|15.03.2024", "603|", "604|"}));
    EXPECT_EQ(r("select EVIDCIS, TEXT from S074 order by ID"),
              (QStringList{u("601|") + historie("Příjemka ", 5006, "21"), u("602|") + historie("Příjemka ", 5006, "21")}));
}

// A transfer issue names a supplier order's line by its number: that line is
// delivered and the order completed when nothing of it stays open; the
// customer order of the same number and its line of that ID are left alone.
TEST_F(PlneniObjednavek, ATransferIssueDeliversTheSupplierOrderItNames)
{
    objednavka("S043", 701);
    radek("S044", 701, 3, "A100", "6", "0");
    hlava(5007, "61");
    p.S092.Append();
    p.S092.FieldByName("CISLO").setAsString("A100");
    p.S092.FieldByName("MNOZ").setAsCurrency(K("6"));
    p.S092.FieldByName("CISLOOBJ").setAsString("701");
    p.S092.FieldByName("RADEKOBJ").setAsInteger(3);
    p.S092.FieldByName("VARSYMOBJ").setAsString("701");
    p.S092.Post();
    objednavka("S041", 701);
    proved("insert into S042 (ID, EVIDCIS, RADEK, SKLAD, CISLO, MJ, MNOZOBJ, MNOZDOD) values (3, 701, 1, 1, 'A100', 'ks', 6, 0)");
    zapis(doklad("PV"));
    EXPECT_EQ(r("select RADEK, MNOZDOD from S044"), QStringList{"3|6"});
    EXPECT_EQ(r("select DATVYRIZ from S043"), QStringList{"15.03.2024"});
    EXPECT_EQ(r("select MNOZDOD, (select DATVYRIZ from S041) from S042"), QStringList{"0|"});
    EXPECT_EQ(r("select count(*) from S072"), QStringList{"0"});
}

// Pallets an issue asks for become lines of the customer order after its
// last line, from the pallet item (warehouse 7 for a group that lists
// stores), and the order logs them; a pallet of no quantity adds nothing.
TEST_F(PlneniObjednavek, PalletsBecomeLinesOfTheCustomerOrder)
{
    proved("update or insert into SC01 (SK, NAZEV, SKLADY) values ('PA', 'Palety', '7') matching (SK)");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('PAL', 'Paleta', 'ks', '1', 'PA', '2', 100, 121)");
    objednavka("S041", 901);
    radek("S042", 901, 1, "A100", "5", "5");
    radek("S042", 901, 2, "B200", "5", "5");
    int pocet = 0;
    {
        db::Transaction tr(dm.pFIBDBData);
        pocet = ZapisPaletObjednavky(tr, 901, 5009, {{QStringLiteral("PAL"), K("2")}, {QStringLiteral("A100"), Currency()}},
                                     K("12"), K("21"), K("0"), 7);
        tr.commit();
    }
    EXPECT_EQ(pocet, 1);
    EXPECT_EQ(r("select RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD, MNOZREZ, PCENA, PCENAD, SAZBADPH, CU from S042 where CISLO = 'PAL'"),
              QStringList{"3|7|PAL|2|0|0|100|121|21|7"});
    EXPECT_EQ(r("select EVIDCIS, TEXT, CU from S072"), QStringList{u("901|Doplnění palet při zápisu výdejky č.5009|7")});
}

// A correction that leaves a completed order open again asks whether to mark
// it unsettled: yes clears its completion date, no keeps it. The corrected
// document's quantities are taken back before the new ones go in.
TEST_F(PlneniObjednavek, ACorrectionThatOpensACompletedOrderAsksToMarkItUnsettled)
{
    for (const bool ano : {true, false}) {
        for (const char* t : {"delete from S042", "delete from S041", "delete from S072", "delete from S022", "delete from S021"})
            proved(t);
        p.S092.EmptyTable();
        p.S091.EmptyTable();
        objednavka("S041", 1001);
        const int64_t a = radek("S042", 1001, 1, "A100", "8", "8");
        proved("update S041 set DATVYRIZ = '2024-03-10'");
        proved("insert into S021 (DOKLAD, DP, TYPDP, DATUM) values (6001, '52', 'PR', '2024-03-10')");
        proved(u("insert into S022 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, KC, DRUH, DP, TYPDP, CISLOOBJ, RADEKOBJ)"
                 " values (6001, 1, '2024-03-10', 1, 'A100', 'x', 'ks', 8, 1, 8, '1', '52', 'PR', 1001, %1)")
                   .arg(a));
        hlava(6001, "52");
        line("A100", "5", 1001, a);
        DokladPlneni d = doklad("PR");
        d.oprava = true;
        d.opravovany = 6001;
        PlanPlneni plan;
        {
            db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
            ASSERT_EQ(PripravPlneni(tr, p.S091, p.S092, d, n, plan), QString());
        }
        ASSERT_EQ(plan.otazky.size(), 1);
        EXPECT_EQ(plan.otazky[0].text,
                  u("Objednávka 1001 se opravou mění na nepokrytou !\rOznačit objednávku jako NEVYŘÍZENOU ?"));
        plan.odpovedi.insert(plan.otazky[0].klic, ano);
        db::Transaction tr(dm.pFIBDBData);
        {
            // the removal of the corrected version takes its quantity back first
            db::Query q(tr, "update S042 set MNOZDOD = MNOZDOD - 8");
            q.ExecQuery();
        }
        ZapisPlneni(tr, nullptr, p.S091, p.S092, d, n, plan, 7);
        tr.commit();
        EXPECT_EQ(r("select MNOZDOD from S042"), QStringList{"5"});
        EXPECT_EQ(r("select DATVYRIZ from S041"), QStringList{ano ? "" : "10.03.2024"}) << ano;
    }
}

// A receipt that leaves lines of a supplier order undelivered lists them
// for the user when the setting asks for it.
TEST_F(PlneniObjednavek, AReceiptListsTheOrdersUndeliveredLinesWhenTheSettingAsks)
{
    objednavka("S043", 1101);
    const int64_t a = radek("S044", 1101, 1, "A100", "10", "0");
    radek("S044", 1101, 2, "B200", "4", "0");
    hlava(6002, "21");
    line("A100", "10", 1101, a);
    n.objVVyriz = 2;
    PlanPlneni plan;
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        ASSERT_EQ(PripravPlneni(tr, p.S091, p.S092, doklad("NA"), n, plan), QString());
    }
    EXPECT_TRUE(plan.otazky.isEmpty()) << "the second line got nothing: no question";
    db::Transaction tr(dm.pFIBDBData);
    const VysledekPlneni v = ZapisPlneni(tr, nullptr, p.S091, p.S092, doklad("NA"), n, plan, 7);
    tr.commit();
    EXPECT_EQ(v.nedodane, QStringList{u("Seznam nedodaných položek objednávky 1101\n2 B200 x: 4 ks")});
    EXPECT_EQ(r("select DATVYRIZ, BP from S043"), QStringList{"|N"});
}

} // namespace plneni_test
