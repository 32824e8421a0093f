// "Aut.naplní položky" (Alt+F9) of a transfer as a user works it: "Sklady →
// Pohyb zásob", the transfer's movement kind and target, Alt+F9, the percent
// of the sales typed into the proposal, "Výběr položek"; the proposed lines
// on screen, then "Zapsat" and the transfer with its cards in the database.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "shared/dialogs/statusbar.h"
#include "stock/objednavkyv/formsd5.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace pohyb_prevodka_uzivatel_test {

using namespace cesta;

// What the user wrote earlier: the branch in the warehouse code list, the
// items with their cards in the central warehouse and at the branch, and
// this month's sales of both.
void zbozi()
{
    proved(u("insert into SC04 (SKLAD, NAZEV) values (4, 'Pobočka')"));
    for (const char* c : {"TR1", "TR2"})
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                 " values ('%1', '%1', 'Pneu', 'ks', '1', '30', '2', 100, 200, 242)")
                   .arg(QLatin1String(c)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'TR1', 'TR1', 'ks', 10, 1000, 100, 200, 242)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (4, 'TR1', 'TR1', 'ks', 1, 100, 100, 200, 242)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'TR2', 'TR2', 'ks', 10, 1000, 100, 200, 242)"));
    const QDate dnes = programtime::today();
    int doklad = 900001;
    struct Prodej { int sklad; const char* cislo; int mnoz; };
    for (const Prodej& pr : {Prodej{1, "TR1", 6}, Prodej{4, "TR1", 2}, Prodej{1, "TR2", 4}, Prodej{4, "TR2", 4}}) {
        proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI) values (%1, '51', 'PR', '%2', '%3')")
                   .arg(doklad)
                   .arg(dnes.toString(Qt::ISODate), dnes.toString(QStringLiteral("yyyyMM"))));
        proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, SKLAD, CISLO, NAZEV, MNOZ, CENA)"
                              " values (%1, 1, '%2', '51', %3, '%4', '%4', %5, 0)")
                   .arg(doklad++)
                   .arg(dnes.toString(Qt::ISODate))
                   .arg(pr.sklad)
                   .arg(QLatin1String(pr.cislo))
                   .arg(pr.mnoz));
    }
}

TEST(UzivatelPrevodkaNavrh, AltF9FillsTheTransferToTheBranchWhichIsThenWritten)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("81"));
    zpracuj();
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PV")) << zpravy(p).toStdString();
    napis(o->pole.value(QStringLiteral("PSKL")), QStringLiteral("4"));
    p.odpovedi().clear();

    QString titulek, procento;
    int zdroj = 0;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSD5*>(w);
            ASSERT_TRUE(d);
            titulek = d->windowTitle();
            procento = d->EditPROC->text();
            zdroj = d->zdrojSklad;
            // the whole sales this time: the percent typed over
            QTest::keyClick(d->EditPROC, Qt::Key_A, Qt::ControlModifier);
            testsupport::napisAOdesli(d->EditPROC, QStringLiteral("100"));
            EXPECT_EQ(d->EditPROC->text(), u("100"));
            QTest::mouseClick(d->Button5, Qt::LeftButton);
        });
        o->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::AltModifier);
        zpracuj();
    }
    EXPECT_EQ(titulek, u("Naplní převodku zboží na pobočku"));
    EXPECT_EQ(procento, u("25"));
    EXPECT_EQ(zdroj, 1);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Zapsáno 2 položek !")});

    // On screen: TR1 three pieces (four stay, the branch topped up to four),
    // TR2 four (the branch sells it and has none), the note column titled.
    MemTable& r = o->pamet.S092;
    QStringList naObrazovce;
    for (int i = 0; i < r.RecordCount(); ++i)
        naObrazovce << r.shownValueAt(i, r.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed() + "|"
                           + r.shownValueAt(i, r.fieldIndex(QStringLiteral("MNOZ"))).value<Currency>().toString(0) + "|"
                           + r.shownValueAt(i, r.fieldIndex(QStringLiteral("POZNAMKA2"))).toString();
    EXPECT_EQ(naObrazovce.join(" / ").toStdString(), std::string("TR1|3|   10    1 -    0 / TR2|4|   10    0 -    0"));
    EXPECT_EQ(TextPanelu(6), u("Vybráno 2 položek"));
    const int c = o->ModelS092->columnOf(QStringLiteral("POZNAMKA2"));
    ASSERT_GE(c, 0);
    EXPECT_EQ(o->ModelS092->headerData(c, Qt::Horizontal).toString(), u(" Skl1 Skl4 R4 ObjV"));

    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select DP, TYPDP from S021 where DP in ('81', '41') order by DOKLAD")), (QStringList{u("81|PV"), u("41|PP")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select SKLAD, CISLO, ZUST from S011 order by CISLO, SKLAD")),
              (QStringList{u("1|TR1|7"), u("4|TR1|4"), u("1|TR2|6"), u("4|TR2|4")}));
}

} // namespace pohyb_prevodka_uzivatel_test
