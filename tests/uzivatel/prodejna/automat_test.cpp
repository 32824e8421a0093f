// "Automat (SF1)" of the issue desk from a fresh start: the goods the
// employees took from the vending machines, written by the machines' own
// system, become the lines of one issue, each linked to its withdrawal and
// naming the employee; with nothing taken the desk says so and stays empty.
#include <gtest/gtest.h>
#include <QPushButton>
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace prodejna_automat_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

struct Vydejna {
    Vydejna() { TS002.ProdDp = "63"; }
    ~Vydejna() { TS002.ProdDp = "56"; }
};

// What the firm keeps: the machines' warehouse with gloves (sold by the pair)
// and earplugs (the machine counts boxes of 10), and the fitter Novák, who
// left and came back: his last start names him.
void automaty()
{
    proved(u("insert into SC04 (SKLAD, NAZEV) values (15, 'Automaty')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD, KOEFSD)"
             " values ('RUKAVICE', 'Rukavice', 'Pracovní', 'pár', '1', '30', '2', 40, 50, 60.5, 0)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD, KOEFSD)"
             " values ('ZATKY', 'Zátky', 'Do uší', 'ks', '1', '30', '2', 2, 3, 3.63, 10)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (15, 'RUKAVICE', 'Rukavice', 'pár', 20, 800, 40, 50, 60.5)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (15, 'ZATKY', 'Zátky', 'ks', 500, 1000, 2, 3, 3.63)"));
    proved(u("insert into M020 (CPRACOV, CISOSOBY, PRIJMENI, JMENO, DATNAST) values (1, 4711, 'Novák', 'Jan', '2019-01-01')"));
    proved(u("insert into M020 (CPRACOV, CISOSOBY, PRIJMENI, JMENO, DATNAST) values (2, 4711, 'Novák', 'Petr', '2023-03-01')"));
}

// A text of the stock year: the withdrawals are of its January, as a stock
// document may be written only into the open year.
QString vRoce(const char* t) { return QString::fromUtf8(t).replace(QStringLiteral("2026"), QString::number(TS001.Rok)); }

void odber(int id, const char* cislo, const char* mnoz, const char* kdy, int osoba, const char* karta, bool zpracovan = false)
{
    proved(QStringLiteral("insert into V805 (ID, CISLO, MNOZSTVI, DATVYDEJE, CISOSOBY, KARTA2, DATZPRAC)"
                          " values (%1, '%2', %3, '%4', %5, '%6', %7)")
               .arg(id)
               .arg(QLatin1String(cislo), QLatin1String(mnoz), vRoce(kdy))
               .arg(osoba)
               .arg(QLatin1String(karta), zpracovan ? vRoce("'2026-01-02'") : QStringLiteral("null")));
}

void zapis(TFormS21* o)
{
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
}

QStringList radkyDokladu(TFormS21* o)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    r.First();
    while (!r.Eof()) {
        QStringList b;
        for (const char* pole : {"SKLAD", "CISLO", "MNOZ", "MNOZREZ", "ZAKAZKA", "ODP", "VARSYMOBJ", "RADEKOBJ", "ID_V047",
                                 "POZNAMKA2", "DATUM"})
            b << r.TextPole(QLatin1String(pole)).trimmed();
        v << b.join(QLatin1Char('|'));
        r.Next();
    }
    return v;
}

TEST(UzivatelProdejnaAutomat, TheMachinesOpenWithdrawalsBecomeTheIssuesLinesNamingTheEmployee)
{
    UzivatelskyProgram p;
    Vydejna vydejna;
    automaty();
    odber(7, "RUKAVICE", "2", "2026-01-05 10:15:00", 4711, "0012345678");
    odber(8, "ZATKY", "3", "2026-01-06 07:40:00", 4711, "0012345678");
    odber(9, "ZATKY", "1", "2026-01-04 09:00:00", 999, "0099999999");
    odber(6, "RUKAVICE", "5", "2026-01-01 08:00:00", 4711, "0012345678", true);   // taken over before
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    ASSERT_EQ(o->btnSF1->text(), u("Automat (SF1)"));
    ASSERT_TRUE(o->btnSF1->isEnabled());
    p.odpovedi().clear();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F1, Qt::ShiftModifier);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // Oldest first; the boxes of earplugs count 10 each; an unknown employee
    // leaves the name empty; a withdrawal taken over before is left out.
    EXPECT_EQ(radkyDokladu(o),
              (QStringList{vRoce("15|ZATKY|10|1|903|999|0099999999|9|9||04.01.2026"),
                           vRoce("15|RUKAVICE|2|2|903|4711|0012345678|7|7|Novák Petr|05.01.2026"),
                           vRoce("15|ZATKY|30|3|903|4711|0012345678|8|8|Novák Petr|06.01.2026")}));
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Výdej z automatu"));
    EXPECT_EQ(h.TextPole(QStringLiteral("CISODB")).trimmed(), u("999999"));
    EXPECT_EQ(h.TextPole(QStringLiteral("ZAKAZKA")).trimmed(), u("903"));
    EXPECT_EQ(h.TextPole(QStringLiteral("DATUM")).trimmed(), vRoce("06.01.2026"));
    EXPECT_EQ(o->DBGrid1->model()->rowCount(), 3);

    // The issue written takes the withdrawals over: a second fill finds none.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?" where the desk asks it
    p.odpovedi().answer(ui::No);    // no print
    zapis(o);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(radky(u("select DP, CISODB, NAZEVDO from S021")), QStringList{u("63|999999|Výdej z automatu")});
    EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZ, ID_V047 from S022 order by ID_V047")),
              (QStringList{u("15|RUKAVICE|2|7"), u("15|ZATKY|30|8"), u("15|ZATKY|10|9")}));
    EXPECT_EQ(radky(u("select ID, VYDEJKA, DATZPRAC is not null from V805 order by ID")),
              (QStringList{u("6||True"), u("7|") + doklad + u("|True"), u("8|") + doklad + u("|True"),
                           u("9|") + doklad + u("|True")}));
    p.odpovedi().clear();
    klikni(o->btnSF1);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyla nalezena žádná položka k výdeji !")});
}

// Two desks filled their issues from the same withdrawals: the one that
// writes second is refused whole and nothing of its issue goes in.
TEST(UzivatelProdejnaAutomat, AWithdrawalAnotherDeskTookOverRefusesTheWholeIssue)
{
    UzivatelskyProgram p;
    Vydejna vydejna;
    automaty();
    odber(7, "RUKAVICE", "2", "2026-01-05 10:15:00", 4711, "0012345678");
    odber(8, "ZATKY", "3", "2026-01-06 07:40:00", 4711, "0012345678");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    klikni(o->btnSF1);
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2);
    proved(u("update V805 set VYDEJKA = 4242, DATZPRAC = current_timestamp where ID = 8"));   // the other desk
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    zapis(o);
    EXPECT_TRUE(zpravy(p).contains(u("Odběr z automatu č. 8 už vydal jiný doklad !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S022")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select ID, VYDEJKA, DATZPRAC is null from V805 order by ID")),
              (QStringList{u("7||True"), u("8|4242|False")}));
    EXPECT_EQ(o->pamet.S092.RecordCount(), 2) << "the issue stays on the desk";
}

TEST(UzivatelProdejnaAutomat, NothingTakenFromTheMachinesLeavesTheIssueEmptyWithAMessage)
{
    UzivatelskyProgram p;
    Vydejna vydejna;
    automaty();
    odber(6, "RUKAVICE", "5", "2026-01-01 08:00:00", 4711, "0012345678", true);
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    const QString nazev = o->pamet.S091.TextPole(QStringLiteral("NAZEVDO"));
    p.odpovedi().clear();
    klikni(o->btnSF1);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyla nalezena žádná položka k výdeji !")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("NAZEVDO")), nazev);
}

} // namespace prodejna_automat_test
