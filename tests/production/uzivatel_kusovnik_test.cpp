// The bill-of-materials book "Výroba → Kusovník" as a user works it on a fresh
// installation: the items typed into "Sklady → Položky", a bill typed after
// F9 and written, lines marked and deleted, a quantity changed, a line added,
// the change log read back; bad input said and nothing written; a group
// copied into another item's bill; a component replaced in three marked
// bills; an item that other rows name kept on deletion; the costing page.
#include <gtest/gtest.h>
#include "shared/context/globaly.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "production/formv12.h"
#include "production/formv11.h"
#include "production/formv13.h"
#include "production/formvd2.h"
#include "production/formvd3.h"
#include "production/formvd4.h"
#include "production/ukoncenivyroby.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QInputDialog>
#include <QRadioButton>
#include "stock/nastaveni/dialogs01.h"
#include "stock/polozky/forms02.h"
#include "stock/karty/forms04.h"
#include "stock/polozky/formsdk.h"
#include "shared/dialogs/formhdi.h"
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "stock/pohyb/forms21.h"
#include "stock/uzaverka/forms61.h"
#include "uzivatel/radkypohybu.h"
#include "platform/ui.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace cesta;

namespace {

enum { kTyp, kCislo, kNazev, kPopis, kMJ, kMnoz, kKoef, kZtraty, kPoradi, kSkup };

struct PolozkaK {
    const char *cislo, *cena, *kalkulace = "", *druh = "", *typ1 = "", *sk = "";
};

// The items a new firm's user types into the item list (F2 of "Sklady → Položky"):
// number and name, pieces, the basic VAT band and the purchase price.
void polozkyK(UzivatelskyProgram& p, std::initializer_list<PolozkaK> seznam)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* s11 = p.okno<TFormS11>();
    ASSERT_TRUE(s11);
    for (const PolozkaK& n : seznam) {
        SCOPED_TRACE(n.cislo);
        s11->DBGrid1->setFocus();
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            for (const auto& [pole, text] : {std::pair{"CISLO", n.cislo}, {"NAZEV", n.cislo}, {"MJ", "ks"}, {"TYPD", "2"},
                                             {"TYPDPH", "210"}, {"CENA", n.cena}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(pole));
                if (!e) e = d->FrameSF1->poleCen(QLatin1String(pole));
                napis(e, u(text), Qt::Key_Tab);
            }
            if (*n.kalkulace) napis(d->FrameSF1->pole(QStringLiteral("CISKV")), u(n.kalkulace), Qt::Key_Tab);
            if (*n.druh) napis(d->FrameSF1->pole(QStringLiteral("DRUH")), u(n.druh), Qt::Key_Tab);
            if (*n.typ1) napis(d->FrameSF1->pole(QStringLiteral("TYP1")), u(n.typ1), Qt::Key_Tab);
            if (*n.sk) napis(d->FrameSF1->pole(QStringLiteral("SK")), u(n.sk), Qt::Key_Tab);
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    EXPECT_EQ(radky(u("select count(*) from S010")), QStringList{QString::number(seznam.size())}) << zpravy(p).toStdString();
    klikni(s11->btnZavrit);
}

TFormV12* kusovnikK(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Výroba"), u("Kusovník")}));
    return p.okno<TFormV12>();
}

// The list's row of the item made current, as a user clicks it.
void naPolozkuK(TFormV12* k, const char* cislo)
{
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    QAbstractItemModel* m = k->DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(m->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed() == QLatin1String(cislo)) return;
    }
    ADD_FAILURE() << "no item " << cislo;
}

void f9K(TFormV12* k)
{
    k->DBGrid1->setFocus();
    zpracuj();
    klikni(k->btnOpravit);
    ASSERT_TRUE(k->bF9);
}

void zapsatK(UzivatelskyProgram& p, TFormV12* k)
{
    klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << zpravy(p).toStdString();
}

// The bill's lines typed into the empty lines at the end: component, quantity, group.
void napisRadkyK(TFormV12* k, std::initializer_list<std::tuple<const char*, const char*, const char*>> radky)
{
    for (const auto& [cislo, mnoz, skup] : radky) {
        const int r = k->GridRadky->rowCount() - 1;
        cesta::bunkaTabulky(k->GridRadky, r, kCislo, u(cislo));
        ASSERT_EQ(k->GridRadky->item(r, kCislo)->text(), u(cislo));
        if (QLatin1String(mnoz) != QLatin1String("1")) cesta::bunkaTabulky(k->GridRadky, r, kMnoz, u(mnoz));
        if (*skup) cesta::bunkaTabulky(k->GridRadky, r, kSkup, u(skup));
    }
}

// F6, the print list's entry `sablona`, the preview saved as PDF; its text.
QString tiskniK(UzivatelskyProgram& p, TFormV12* k, const char* sablona)
{
    QTemporaryDir vystup;
    ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QString::fromLatin1(sablona)));
    s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
    QTest::mouseClick(k->btnF6, Qt::LeftButton);
    zpracuj();
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << sablona << " " << zpravy(p).toStdString();
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).simplified() : QString();
}

// The picker's step: down its list to the row whose column `klic` reads `kod`, Enter.
testsupport::ModalniSkript::Krok vyberK(const char* klic, const QString& kod)
{
    return [klic, kod](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01);
        MemTable& s = c01->pFIBDataSetC;
        const int i = s.fieldIndex(QLatin1String(klic));
        ASSERT_GE(i, 0) << klic;
        int radek = -1;
        for (int r = 0; r < s.RecordCount(); ++r)
            if (s.valueAt(r, i).toString().trimmed() == kod) radek = r;
        ASSERT_GE(radek, 0) << kod.toStdString();
        QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < radek; ++r) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

// The workstation's item search ("Výběr položky dokladu - hledat podle") set in "Sklady → Nastavení parametrů".
void hledejPolK(UzivatelskyProgram& p, const char* hodnota)
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniSkladu*>(w);
        ASSERT_TRUE(d);
        testsupport::zalozka(d->PageControl1, u("Pohyb zásob"));
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("DBEdit_S002_HLEDEJPOLF3"));
        ASSERT_TRUE(e);
        testsupport::prepis(e, QLatin1String(hodnota));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Sklady"), u("Nastavení parametrů")}));
    EXPECT_EQ(radky(u("select HLEDEJPOLF3 from S002")), QStringList{QLatin1String(hodnota)}) << zpravy(p).toStdString();
}

// The order's logged changes of its head, sorted.
QStringList opravyHlavickyK(const char* cisloVP)
{
    QStringList t = radky(u("select TEXT from V049 where CISLOVP = '%1' and TEXT starting with 'Oprava '").arg(QLatin1String(cisloVP)));
    for (QString& x : t) x = x.trimmed();
    t.sort();
    return t;
}

QString bomK(const char* polVys)
{
    return radky(u("select POLNIZ, MNOZ, SKUP from V023 where POLVYS = '%1' order by POLNIZ").arg(QLatin1String(polVys))).join('/');
}

} // namespace

// A bill typed and written; three lines marked and "Smazat", a quantity 1 → 2 and a new line
// written: V023 holds the lines of the memory table, V073 a text for each change. An empty
// bill deletes every line and writes no text.
TEST(UzivatelKusovnik, TheLinesAreTypedMarkedDeletedChangedAndWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M1", "10"}, {"M2", "10"}, {"M3", "10"}, {"M4", "10"}, {"M5", "10"}, {"M6", "10"}, {"VYR", "0"}});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    // the commands of later work are disabled and say what comes
    for (QPushButton* b : {k->btnVyrPodklad, k->btnV801, k->btnV802}) {
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString();
    }
    naPolozkuK(k, "VYR");
    f9K(k);
    ASSERT_EQ(k->GridRadky->rowCount(), 1);
    napisRadkyK(k, {{"M1", "1", ""}, {"M2", "1", ""}, {"M3", "1", ""}, {"M4", "1", ""}, {"M5", "1", ""}});
    zapsatK(p, k);
    EXPECT_EQ(bomK("VYR"), u("M1|1|/M2|1|/M3|1|/M4|1|/M5|1|"));
    EXPECT_EQ(radky(u("select count(*) from V073 where CISLO = 'VYR' and TEXT starting 'nová položka: '")), QStringList{"5"});
    proved(u("delete from V073"));

    // browsing: three lines marked with Space, "Smazat" starts the correction and takes them out
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    ASSERT_EQ(k->GridRadky->rowCount(), 5);
    k->GridRadky->setFocus();
    k->GridRadky->setCurrentCell(2, kCislo);
    for (int i = 0; i < 3; ++i) QTest::keyClick(k->GridRadky, Qt::Key_Space);
    zpracuj();
    EXPECT_EQ(k->Oznacene().size(), 3);
    EXPECT_TRUE(k->btnSmazat->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnSmazat);
    EXPECT_TRUE(p.odpovedi().saw(u("Položka: VYR - VYR \rOpravdu smazat označené položky kusovníku ?"))) << zpravy(p).toStdString();
    ASSERT_TRUE(k->bF9);
    ASSERT_EQ(k->GridRadky->rowCount(), 3);   // M1, M2 and the empty line
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("2"));
    napisRadkyK(k, {{"M6", "1", ""}});
    zapsatK(p, k);
    EXPECT_EQ(bomK("VYR"), u("M1|2|/M2|1|/M6|1|"));
    // the bill printed (TKUSOV13) reads back its lines
    const QString tisk = tiskniK(p, k, "TKUSOV13");
    for (const char* t : {"Kusovník položky", "VYR", "M1", "M2", "M6"}) EXPECT_TRUE(tisk.contains(u(t))) << t << "\n" << tisk.toStdString();
    EXPECT_FALSE(tisk.contains(u("M3"))) << tisk.toStdString();
    QStringList texty = radky(u("select TEXT from V073 where CISLO = 'VYR'"));
    texty.sort();
    EXPECT_EQ(texty, (QStringList{u("Zrušena položka: M3 množství: 1 ks"), u("Zrušena položka: M4 množství: 1 ks"),
                                  u("Zrušena položka: M5 množství: 1 ks"), u("nová položka: M6 množství: 1 ks"),
                                  u("změna množství položky M1: 1 -> 2")}));
    EXPECT_EQ(radky(u("select distinct CU from V073")).size(), 1);

    // bad input: letters and an absurd quantity, a group "J", the item itself as its component
    f9K(k);
    p.odpovedi().clear();
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("abc"));
    EXPECT_TRUE(p.odpovedi().saw(u("„abc“ není množství !"))) << zpravy(p).toStdString();
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("10000000000000"));
    EXPECT_TRUE(p.odpovedi().saw(u("„10000000000000“ není množství !"))) << zpravy(p).toStdString();
    cesta::bunkaTabulky(k->GridRadky, 0, kSkup, u("J"));
    EXPECT_TRUE(p.odpovedi().saw(u("Skupina „J“ není povolena (1, 3, 9, A–I, K) !"))) << zpravy(p).toStdString();
    cesta::bunkaTabulky(k->GridRadky, k->GridRadky->rowCount() - 1, kCislo, u("VYR"));
    EXPECT_TRUE(p.odpovedi().saw(u("Položka VYR nemůže být součástí vlastního kusovníku !"))) << zpravy(p).toStdString();
    zapsatK(p, k);
    EXPECT_EQ(bomK("VYR"), u("M1|2|/M2|1|/M6|1|"));
    EXPECT_EQ(radky(u("select count(*) from V073")), QStringList{"5"});

    // "Smazat" without marks empties the bill: every line goes, no text is written
    f9K(k);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnSmazat);
    EXPECT_TRUE(p.odpovedi().saw(u("Položka: VYR - VYR \rOpravdu smazat všechny položky kusovníku ?"))) << zpravy(p).toStdString();
    zapsatK(p, k);
    EXPECT_EQ(bomK("VYR"), QString());
    EXPECT_EQ(radky(u("select count(*) from V073")), QStringList{"5"});
}

// Group "B" copied from one item and pasted into another's bill with overwrite: only the
// target's "B" lines go. Then "Záměny položek" over three marked parents, one lacking the old
// line: two deleted, three inserted, five texts; "Ponechat původní" changes nothing. An item that
// other bills name is kept on deletion, a free one goes.
TEST(UzivatelKusovnik, AGroupIsCopiedAComponentReplacedAndItemsDeleted)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M1", "10"}, {"M2", "10"}, {"M3", "10"}, {"M4", "10"}, {"M5", "10"}, {"NOVY", "10"}, {"P1", "0"}, {"P2", "0"},
                {"P3", "0"}, {"VOLNA", "0"}});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    naPolozkuK(k, "P1");
    f9K(k);
    napisRadkyK(k, {{"M1", "1", "A"}, {"M2", "2", "B"}, {"M3", "3", "B"}});
    zapsatK(p, k);
    naPolozkuK(k, "P2");
    f9K(k);
    napisRadkyK(k, {{"M4", "1", "B"}, {"M5", "1", "A"}});
    zapsatK(p, k);
    ASSERT_EQ(bomK("P2"), u("M4|1|B/M5|1|A"));

    naPolozkuK(k, "P1");
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    napis(k->EditSkupina, u("b"));
    klikni(k->btnKopirovat);
    EXPECT_EQ(k->LabelPocetKopii->text(), "2");
    EXPECT_TRUE(k->LabelKopie->text().startsWith(u("P1")));
    naPolozkuK(k, "P2");
    f9K(k);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnVlozit);
    EXPECT_TRUE(p.odpovedi().saw(u("Přepsat skupinu položek \"B\" kusovníku ?"))) << zpravy(p).toStdString();
    zapsatK(p, k);
    EXPECT_EQ(bomK("P2"), u("M2|2|B/M3|3|B/M5|1|A"));
    EXPECT_EQ(bomK("P1"), u("M1|1|A/M2|2|B/M3|3|B"));
    QStringList texty = radky(u("select TEXT from V073 where CISLO = 'P2' and not TEXT starting 'nová položka: M4'"
                                " and not TEXT starting 'nová položka: M5'"));
    texty.sort();
    EXPECT_EQ(texty, (QStringList{u("Zrušena položka: M4 množství: 1 ks"), u("nová položka: M2 množství: 2 ks"),
                                  u("nová položka: M3 množství: 3 ks")}));

    // P3 has no M2; P1, P2, P3 marked on the list
    naPolozkuK(k, "P3");
    f9K(k);
    napisRadkyK(k, {{"M1", "1", ""}});
    zapsatK(p, k);
    proved(u("delete from V073"));
    for (const char* c : {"P1", "P2", "P3"}) {
        naPolozkuK(k, c);
        k->DBGrid1->setFocus();
        QTest::keyClick(k->DBGrid1, Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 3);
    naPolozkuK(k, "P1");
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    k->GridRadky->setCurrentCell(1, kCislo);   // M2 of group B
    // "Ponechat původní" changes nothing
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->Cislo1->text(), "M2");
            klikni(d->btnPonechat);
        });
        klikni(k->btnZameny);
    }
    EXPECT_EQ(radky(u("select count(*) from V073")), QStringList{"0"});
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_FALSE(d->btnZamenit->isEnabled());
            napis(d->Cislo2, u("NOVY"));
            EXPECT_EQ(d->Skup2->text(), "B");
            napis(d->Mnoz2, u("4"));
            ASSERT_TRUE(d->btnZamenit->isEnabled());
            klikni(d->btnZamenit);
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(k->btnZameny);
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chcete provést záměnu položek kusovníku ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Byla provedena záměnu položek kusovníku !"))) << zpravy(p).toStdString();
    EXPECT_EQ(bomK("P1"), u("M1|1|A/M3|3|B/NOVY|4|B"));
    EXPECT_EQ(bomK("P2"), u("M3|3|B/M5|1|A/NOVY|4|B"));
    EXPECT_EQ(bomK("P3"), u("M1|1|/NOVY|4|B"));
    EXPECT_EQ(radky(u("select count(*) from V073")), QStringList{"5"});

    // deleting: M1 is named by the bills and stays, VOLNA goes with its card
    for (const char* c : {"P1", "P2", "P3"}) {   // the marks off
        naPolozkuK(k, c);
        QTest::keyClick(k->DBGrid1, Qt::Key_Space);
        zpracuj();
    }
    ASSERT_TRUE(k->f5key.isEmpty());
    naPolozkuK(k, "M1");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chete vymazat položku M1 z kusovníku ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Některé položky (1) se nepodařilo z kusovníku vymazat !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S010 where CISLO = 'M1'")), QStringList{"1"});
    naPolozkuK(k, "VOLNA");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Byly vymazány položky (1) kusovníku !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S010 where CISLO = 'VOLNA'")), QStringList{"0"});
}

// The page "Kalkulace položky" costs the current item by the template's formula 1: a material
// line of 2 × 50,00 gives 100,00, its 10 % overhead 10,00, the own costs 110,00, the 20 % profit
// 22,00 and the price 132,00.
TEST(UzivatelKusovnik, TheCostingPageCostsTheCurrentItem)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"MAT", "50"}, {"VYR", "0", "1"}});
    ASSERT_EQ(radky(u("select CISKV from S010 where CISLO = 'VYR'")), QStringList{"1"});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    naPolozkuK(k, "VYR");
    f9K(k);
    napisRadkyK(k, {{"MAT", "2", ""}});
    zapsatK(p, k);
    naPolozkuK(k, "VYR");
    k->PageControl1->setCurrentWidget(k->TabKalkulace);
    zpracuj();
    EXPECT_EQ(k->EditKalkCislo->text(), "VYR");
    EXPECT_EQ(k->EditKalkCisKV->text(), "1");
    EXPECT_EQ(k->LabelKalkPopisKV->text(), u("Základní kalkulace"));
    klikni(k->btnKalkulacePol);
    QStringList r;
    for (int i = 0; i < k->GridKalkulace->rowCount(); ++i)
        if (k->GridKalkulace->item(i, 2)->text() != u("0,00"))
            r << k->GridKalkulace->item(i, 0)->text() + ' ' + k->GridKalkulace->item(i, 2)->text();
    EXPECT_EQ(r, (QStringList{"1 100,00", "10 10,00", "80 100,00", "81 10,00", "88 10,00", "89 110,00", "90 22,00", "99 132,00"}))
        << zpravy(p).toStdString();
    // the costing printed (TKUSOV41, which the costing page preselects) reads back its figures
    {
        QTemporaryDir vystup;
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            ASSERT_GE(testsupport::radekSestavy(d, u("TKUSOV41")), 1);
            EXPECT_EQ(d->ListBox1->currentRow(), testsupport::radekSestavy(d, u("TKUSOV41")));
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        zpracuj();
        const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf).simplified();
        for (const char* t : {"Kalkulace položky", "VYR", "Základní kalkulace", "100,00", "10,00", "110,00", "132,00", "Prodejní cena"})
            EXPECT_TRUE(text.contains(u(t))) << t << "\n" << text.toStdString();
    }
    // the detail page keeps the book's first report
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    {
        ModalniSkript s;
        int vybrana = -1;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            vybrana = d->ListBox1->currentRow();
            d->reject();
        });
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        zpracuj();
        EXPECT_EQ(vybrana, 0);
    }
    k->PageControl1->setCurrentWidget(k->TabKalkulace);
    zpracuj();
    // a quantity of letters is said, nothing computed
    p.odpovedi().clear();
    napis(k->EditKalkMnoz, u("abc"));
    klikni(k->btnKalkulacePol);
    EXPECT_TRUE(p.odpovedi().saw(u("„abc“ není množství !"))) << zpravy(p).toStdString();
}

namespace {

// A job typed into "Výroba → Kniha zakázek" (F2, the customer and the job's title, written); its number.
QString zakazkaK(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Výroba"), u("Kniha zakázek")}));
    TFormV11* z = p.okno<TFormV11>();
    EXPECT_TRUE(z);
    if (!z) return {};
    z->PageControl1->setCurrentIndex(0);
    z->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_TRUE(z->bF2);
    napis(z->findChild<QLineEdit*>(QStringLiteral("DBEditNAZEV")), u("Novák Jan"));
    napis(z->findChild<QLineEdit*>(QStringLiteral("DBEditNAZEVZAK")), u("Kontejnery"));
    klikni(z->btnZapsat);
    EXPECT_FALSE(z->bF2) << zpravy(p).toStdString();
    klikni(z->btnZavrit);
    return radky(u("select max(ZAKAZKA) from V021")).value(0);
}

TFormV13* prikazyK(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Výroba"), u("Výrobní příkazy")}));
    return p.okno<TFormV13>();
}

void naPrikazK(TFormV13* k, const char* cislo)
{
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    QAbstractItemModel* m = k->DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(m->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("CISLOVP")).trimmed() == QLatin1String(cislo)) return;
    }
    ADD_FAILURE() << "no order " << cislo;
}

void novyPrikazK(TFormV13* k)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_TRUE(k->bF2);
}

void poleK(TFormV13* k, const char* sloupec, const QString& text) { napis(k->pole.value(QLatin1String(sloupec)), text); }

QString radkyVP(const char* cislo)
{
    return radky(u("select RADEK, SKUP, CISLO, MNOZ from V047 where CISLOVP = '%1' order by RADEK").arg(QLatin1String(cislo))).join('/');
}

} // namespace

// An order of 3 of product P whose bill has 2 × M in group A and 1 × N in group B: the lines per
// product, numbered; the new order in the firm's crowns at rate 1, a rate of 0 refused; the
// product's prices at the order's rate.
// A product without a bill is said, written on Yes with the state "V" and then not deleted; "TUZ1"
// is priced in crowns. The clipboard: groups A then B copied give the mode "A, B", the insertion
// removes the group A lines only and logs each added line; a semi-product put in is exploded.
TEST(UzivatelVyrobniPrikazy, AnOrderTakesItsLinesFromTheBillAndChangesThroughTheClipboard)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"N", "20"}, {"P", "0"}, {"Q", "0"}, {"TUZ1", "0"}, {"SEMI", "0", "", "2"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"M", "2", "A"}, {"N", "1", "B"}});
    zapsatK(p, kus);
    naPolozkuK(kus, "SEMI");
    f9K(kus);
    napisRadkyK(kus, {{"N", "3", "1"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    ASSERT_FALSE(zak.isEmpty());

    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    for (QPushButton* b : {k->btnVyrPodklad, k->btnF6}) {
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString();
    }
    // the line commands of an entry are off while browsing
    for (QPushButton* b : {k->btnZamena, k->btnPrepocet, k->btnDopln}) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("p"));
    EXPECT_EQ(k->pole.value("NAZEV")->text(), "P");
    ASSERT_EQ(k->Zadavany().radky.size(), 2u);
    poleK(k, "ZAKAZKA", zak);
    EXPECT_EQ(k->LabelNazevZak->text(), u("Kontejnery"));
    poleK(k, "MNOZSTVI", u("3"));
    poleK(k, "CENA", u("100"));
    // a new order is in the firm's own currency at rate 1 (a fresh firm keeps crowns)
    EXPECT_EQ(k->pole.value("MENA")->text(), "CZK");
    EXPECT_EQ(k->pole.value("KURZ")->text(), "1");
    // a rate of 0 is refused
    poleK(k, "KURZ", u("0"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Není zadán kurz !"))) << zpravy(p).toStdString();
    ASSERT_TRUE(k->bF2);
    poleK(k, "KURZ", u("1"));
    EXPECT_EQ(k->LabelCenaKc->text(), u("100,00"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLOVP, ZAKAZKA, MNOZSTVI, MENA, KURZ, coalesce(STAV, '-') from V046")),
              QStringList{u("P|%1|3|CZK|1|-").arg(zak)});
    EXPECT_EQ(radkyVP("P"), u("1|A|M|2/2|B|N|1"));
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'P'")), QStringList{u("100|121")});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P'")), QStringList{u("Zápis položek (2) podle kusovníku")});

    // a product without a bill: said, written on Yes with everything issued
    novyPrikazK(k);
    p.odpovedi().clear();
    poleK(k, "CISLOVP", u("Q"));
    EXPECT_TRUE(p.odpovedi().saw(u("K položce Q nebyl nalezen rozpis materiálu !"))) << zpravy(p).toStdString();
    poleK(k, "ZAKAZKA", zak);
    poleK(k, "CENA", u("10"));
    poleK(k, "KURZ", u("25"));
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Výrobek nemá rozpis materiálu !\rOpravdu chcete zapsat výrobní příkaz ?"))) << zpravy(p).toStdString();
    ASSERT_FALSE(k->bF2);
    EXPECT_EQ(radky(u("select STAV from V046 where CISLOVP = 'Q'")), QStringList{"V"});
    naPrikazK(k, "Q");
    p.odpovedi().clear();
    klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Na položku Q již byl vydán materiál !\rNelze provést výmaz položky !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from V046 where CISLOVP = 'Q'")), QStringList{"1"});

    // a domestic product: crowns at rate 1; an order number of 20 characters refused
    novyPrikazK(k);
    p.odpovedi().clear();
    poleK(k, "CISLOVP", u("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_TRUE(p.odpovedi().saw(u("Číslo výrobního příkazu „ABCDEFGHIJKLMNOPQRST“ je delší než 15 znaků !"))) << zpravy(p).toStdString();
    poleK(k, "CISLOVP", u("TUZ1"));
    EXPECT_EQ(k->pole.value("MENA")->text(), "CZK");
    EXPECT_EQ(k->pole.value("KURZ")->text(), "1");
    klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from V046")), QStringList{"2"});

    // the clipboard: group A, then group B without overwriting, inserted into P
    naPrikazK(k, "P");
    auto f9 = [&] {
        k->DBGrid1->setFocus();
        zpracuj();
        klikni(k->btnOpravit);
        ASSERT_TRUE(k->bF9);
    };
    f9();
    auto naZasobnik = [&] {
        k->Zalozky->setCurrentIndex(1);
        zpracuj();
    };
    naZasobnik();
    auto kopiruj = [&](size_t volba, bool prepsat) {
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormVD2*>(w);
            ASSERT_TRUE(d);
            ASSERT_EQ(d->volby.size(), 3u);   // all lines, group A, group B
            EXPECT_EQ(d->volby[1]->text(), u("Skupina A  - (1)"));
            d->volby[volba]->click();
            if (d->CheckPrepsat->isChecked() != prepsat) d->CheckPrepsat->click();
            klikni(d->btnKopirovat);
        });
        klikni(k->btnKopirovat);
    };
    kopiruj(1, true);
    kopiruj(2, false);
    EXPECT_EQ(k->ZpusobVlozeni(), u("A, B"));
    EXPECT_EQ(k->LabelSkupina->text(), u("A, B"));
    EXPECT_EQ(k->LabelZkopirovano->text(), u("P"));
    ASSERT_EQ(k->Zasobnik().size(), 2u);
    ASSERT_TRUE(k->btnVlozit->isEnabled());
    klikni(k->btnVlozit);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radkyVP("P"), u("1|A|M|2/2|B|N|1/3|B|N|1"));
    QStringList texty = radky(u("select TEXT from V049 where CISLOVP = 'P' and TEXT not starting 'Zápis'"));
    texty.sort();
    ASSERT_EQ(texty.size(), 3) << texty.join(" / ").toStdString();
    EXPECT_TRUE(texty[0].startsWith(u("Doplněna položka: M M"))) << texty[0].toStdString();
    EXPECT_TRUE(texty[1].startsWith(u("Doplněna položka: N N"))) << texty[1].toStdString();
    EXPECT_TRUE(texty[2].startsWith(u("Vymazána položka: M"))) << texty[2].toStdString();

    // "Vložit polotovar": the semi-product typed into the clipboard is replaced by its exploded rows
    f9();
    naZasobnik();
    klikni(k->btnDopln);
    EXPECT_EQ(k->btnKopirovat->text(), u("Zruš doplnění"));
    klikni(k->CheckPolotovar);
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Vkládání polotovaru SEMI"));
            d->setTextValue(u("2"));
            d->accept();
        });
        cesta::bunkaTabulky(k->GridZasobnik, 0, kCislo, u("SEMI"));
    }
    ASSERT_GE(k->Zasobnik().size(), 1u);
    EXPECT_EQ(k->Zasobnik().front().cislo, u("N"));
    EXPECT_EQ(k->Zasobnik().front().mnoz.toString(), u("6.0000"));
    EXPECT_EQ(k->Zasobnik().front().skup, u("1"));
    EXPECT_TRUE(k->Zmeny().contains(u("doplněn polotovar: SEMI - množství:    2,00"))) << k->Zmeny().join(" / ").toStdString();
    klikni(k->btnZrusit);
}

namespace {

// "Výdej materiálu" of the current (or the marked) orders: the dialog's choice clicked, the
// question answered Yes; each further dialog (the day of write-off material) given by `dalsi`.
void vydejK(UzivatelskyProgram& p, TFormV13* k, const char* volba, const QString& datum = {},
            std::function<void(QWidget*)> dalsi = {})
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormVD3*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Výdej materiálu"));
        if (!datum.isEmpty()) napis(d->EditDatum, datum);
        for (QPushButton* b : d->volby)
            if (b->objectName() == u("btnVolba") + QLatin1String(volba)) return klikni(b);
        ADD_FAILURE() << "no choice " << volba;
        d->reject();
    });
    if (dalsi) s.pak(dalsi);
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnVydej);
}

QString dokladySD() { return radky(u("select count(*) from S021")).value(0); }

} // namespace

// An order of 10 products whose line of 2 pieces of M has 0,5 issued already: "V" issues the
// write-off material N from the production store and 15 of M from store 1 into one "61"
// document naming the order, the group "3" line stays; the lines, the order's state "V", the
// stock log and the order's log. A further issue is refused; an order with nothing of the
// chosen group issues nothing and leaves the number series; a day outside 1–5, 31.02. and a date two years on are
// said and nothing is written.
TEST(UzivatelVyrobniPrikazy, TheMaterialOfAnOrderIsIssuedIntoOneStockDocument)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"N", "20"}, {"X", "5"}, {"P", "0"}, {"R", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"M", "2", "A"}, {"N", "1", "1"}, {"X", "1", "3"}});
    zapsatK(p, kus);
    naPolozkuK(kus, "R");
    f9K(kus);
    napisRadkyK(kus, {{"X", "4", "A"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    ASSERT_FALSE(zak.isEmpty());

    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->btnVydej->isEnabled());
    for (const char* c : {"P", "R"}) {
        novyPrikazK(k);
        poleK(k, "CISLOVP", u(c));
        poleK(k, "ZAKAZKA", zak);
        poleK(k, "MNOZSTVI", u("10"));
        poleK(k, "CENA", u("100"));
        poleK(k, "KURZ", u("25"));
        poleK(k, "DATZARDOV", programtime::today().toString(u("dd.MM.yyyy")));
        klikni(k->btnZapsat);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }
    // half a piece of M went out with an earlier document
    proved(u("update V047 set MNOZVYD = 0.5 where CISLOVP = 'P' and CISLO = 'M'"));
    const QString sd = radky(u("select AKTCISLO from H015 where TYPKNIHY = 'SD' and KOD = 1")).value(0);

    // bad input: a day of 6, 31.02., a date two years on: said, nothing written
    naPrikazK(k, "P");
    p.odpovedi().clear();
    vydejK(p, k, "1", {}, [](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Zadání dne výroby"));
        d->setTextValue(u("6"));
        d->accept();
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Den výroby musí být 1 až 5 !"))) << zpravy(p).toStdString();
    p.odpovedi().clear();
    vydejK(p, k, "V", u("31.02.") + QString::number(programtime::today().year()));
    EXPECT_TRUE(p.odpovedi().saw(u("Chybně zadané datum výdeje !"))) << zpravy(p).toStdString();
    p.odpovedi().clear();
    vydejK(p, k, "V", programtime::today().addYears(2).toString(u("dd.MM.yyyy")));
    EXPECT_TRUE(p.odpovedi().texts().join('|').contains(u("Chybně zadaný rok (%1) !").arg(programtime::today().year() + 2)))
        << zpravy(p).toStdString();
    EXPECT_EQ(dokladySD(), u("0"));
    EXPECT_EQ(radky(u("select sum(MNOZVYD) from V047 where CISLOVP = 'P'")), QStringList{u("0.5")});

    // the issue of all groups, the written document shown as it prints
    p.odpovedi().clear();
    QTemporaryDir nahled;
    vydejK(p, k, "V", {}, cesta::ulozNahled(nahled.path(), QStringLiteral("vydejka")));
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést výdej materiálu (V) ?"))) << zpravy(p).toStdString();
    ASSERT_EQ(dokladySD(), u("1")) << zpravy(p).toStdString();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(k->posledniVydejka, doklad.toLongLong());
    EXPECT_EQ(radky(u("select DP, TYPDP, OBJEDNAVKA, POL, POZNAMKA, NAZEVDO from S021")),
              QStringList{u("61|SP|%1|2|P|Zak.%1 - Kontejnery").arg(zak)});
    EXPECT_EQ(radky(u("select RADEK, CISLO, SKLAD, MNOZ, VARSYMOBJ, ZAKAZKA, DP, DRUHDP, CENA from S022 order by RADEK")),
              (QStringList{u("1|N|1|10|P|%1|61|2|20").arg(zak), u("2|M|1|15|P|%1|61|2|50").arg(zak)}))
        << radky(u("select RADEK, CISLO from S022")).join(',').toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZVYD, coalesce(VYDEJKA, 0), coalesce(DATUM, '-') from V047 where CISLOVP = 'P' order by CISLO")),
              (QStringList{u("M|2|%1|%2").arg(doklad, programtime::today().toString(u("yyyy-MM-dd"))),
                           u("N|1|%1|%2").arg(doklad, programtime::today().toString(u("yyyy-MM-dd"))), u("X|0|0|-")}));
    EXPECT_EQ(radky(u("select STAV from V046 where CISLOVP = 'P'")), QStringList{u("V")});
    EXPECT_EQ(radky(u("select TEXT, DP from S071 where DOKLAD = %1").arg(doklad)),
              QStringList{u("Zápis výdejky z knihy VP - 1ABCDEFGHIK|61")});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P' and TEXT starting 'Výdej'")),
              QStringList{u("Výdej materiálu (V) - výdejka %1 ze dne %2").arg(doklad, programtime::today().toString(u("dd.MM.yyyy")))});
    ASSERT_TRUE(QFileInfo::exists(nahled.filePath(u("vydejka.pdf")))) << zpravy(p).toStdString();
    const QString vydejka = testsupport::textPdf(nahled.filePath(u("vydejka.pdf"))).simplified();
    EXPECT_TRUE(vydejka.contains(u("VÝDEJKA ") + doklad)) << vydejka.toStdString();
    EXPECT_TRUE(vydejka.contains(u("Zak.%1 - Kontejnery").arg(zak))) << vydejka.toStdString();
    EXPECT_TRUE(vydejka.contains(u("10,00 15,00"))) << vydejka.toStdString();
    // the stock cards followed the lines
    EXPECT_EQ(radky(u("select count(*) from S011 where CISLO in ('M', 'N')")), QStringList{u("2")});

    // a further issue of the finished order is refused
    naPrikazK(k, "P");
    p.odpovedi().clear();
    klikni(k->btnVydej);
    EXPECT_TRUE(p.odpovedi().saw(u("Na výrobní příkaz P byl již výdej materiálu dokončen !"))) << zpravy(p).toStdString();
    // on the detail page the quantities issued stand out in blue, a line not issued keeps the grid's colour
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    QStringList modre;
    for (int r = 0; r < k->GridRadky->rowCount(); ++r)
        if (k->GridRadky->item(r, 6)->foreground().color() == QColor(Qt::blue)) modre << k->GridRadky->item(r, 1)->text();
    modre.sort();
    EXPECT_EQ(modre, (QStringList{u("M"), u("N")}));
    EXPECT_EQ(k->GridRadky->rowCount(), 3);

    // an order of group "A" material only issued by group "B": nothing issued, the number not used up
    naPrikazK(k, "R");
    p.odpovedi().clear();
    vydejK(p, k, "B");
    EXPECT_TRUE(p.odpovedi().saw(u("Nebyl nalezen žádný materiál pro výdej !"))) << zpravy(p).toStdString();
    EXPECT_EQ(dokladySD(), u("1"));
    EXPECT_EQ(radky(u("select AKTCISLO from H015 where TYPKNIHY = 'SD' and KOD = 1")).value(0), sd);
    EXPECT_EQ(radky(u("select count(*) from H016 where TYP = 'SD' and CISDOK > %1").arg(doklad)), QStringList{u("0")});
    EXPECT_EQ(radky(u("select coalesce(STAV, '-') from V046 where CISLOVP = 'R'")), QStringList{u("-")});
}

// "Ukonč. výroby": a file "KORVAN;TERMIN" completes "P 12 3" as P123 once though named twice,
// with the file in its log line and a production record priced CENA × KURZ; a line with 31.02.
// is said and left out. The current order Q (the file dialog cancelled) is warned of its
// unissued material and completed on the date typed; a second completion is refused; a file
// in the Windows code page is read as the other imports read it.
TEST(UzivatelVyrobniPrikazy, OrdersAreCompletedFromAFileAndOneByOne)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"P123", "0"}, {"Q", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    for (const char* c : {"P123", "Q"}) {
        naPolozkuK(kus, c);
        f9K(kus);
        napisRadkyK(kus, {{"M", "2", "A"}});
        zapsatK(p, kus);
    }
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnUkonceni->isEnabled());
    for (const char* c : {"P123", "Q"}) {
        novyPrikazK(k);
        poleK(k, "CISLOVP", u(c));
        poleK(k, "ZAKAZKA", zak);
        poleK(k, "MNOZSTVI", u("10"));
        poleK(k, "CENA", u("100"));
        poleK(k, "KURZ", u("25"));
        poleK(k, "DATZARDOV", programtime::today().toString(u("dd.MM.yyyy")));
        klikni(k->btnZapsat);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }
    const QString rok = QString::number(programtime::today().year());
    QTemporaryDir slozka;
    auto soubor = [&](const char* jmeno, const QByteArray& obsah) {
        const QString cesta = slozka.filePath(QLatin1String(jmeno));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    };

    // a file a spreadsheet saved in the Windows code page is read as any other import: its
    // line of a wrong date is said, nothing is written
    {
        const QString cesta = soubor("cp1250.csv", QByteArray("KORVAN;POZN\xc1MKA;TERMIN\nQ;\x8a\xe8;31.02.") + rok.toLatin1() + "\n");
        ModalniSkript s;
        s.pak(testsupport::vyberSoubor(cesta));
        p.odpovedi().clear();
        klikni(k->btnUkonceni);
        EXPECT_FALSE(p.odpovedi().saw(u("Soubor není v kódování UTF-8 !"))) << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().texts().join('|').contains(u("Řádek 2: výrobní příkaz Q má chybné datum ukončení „31.02.%1“ !").arg(rok)))
            << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select count(*) from V046 where DATUMUKON is not null")), QStringList{u("0")});
        EXPECT_EQ(radky(u("select count(*) from V038")), QStringList{u("0")});
    }
    // its Czech letters read right, as in the UTF-8 file with or without its mark
    for (const QByteArray& obsah : {QByteArray("KORVAN;TERMIN\nST\xd9L1;15.12.2026\n"),
                                    QByteArray("KORVAN;TERMIN\nST\xc5\xaeL1;15.12.2026\n"),
                                    QByteArray("\xef\xbb\xbfKORVAN;TERMIN\nST\xc5\xaeL1;15.12.2026\n")}) {
        QStringList chyby;
        const std::vector<ukonceni::UkoncenyPrikaz> v = ukonceni::NactiSoubor(obsah, chyby);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join('|').toStdString();
        ASSERT_EQ(v.size(), 1u) << obsah.toStdString();
        EXPECT_EQ(v[0].cisloVP, u("STŮL1"));
    }
    // the file
    {
        const QString cesta = soubor("ukonceni.csv", (u("KORVAN;POZN;TERMIN\nP 12 3;x;15.12.%1\np123;y;16.12.%1\nQ;z;31.02.%1\n").arg(rok)).toUtf8());
        ModalniSkript s;
        s.pak(testsupport::vyberSoubor(cesta));
        p.odpovedi().clear();
        klikni(k->btnUkonceni);
        EXPECT_TRUE(p.odpovedi().texts().join('|').contains(u("Řádek 4: výrobní příkaz Q má chybné datum ukončení „31.02.%1“ !").arg(rok)))
            << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno ukončení výroby (počet = 1)"))) << zpravy(p).toStdString();
    }
    EXPECT_EQ(radky(u("select CISLOVP, DATUMUKON from V046 where DATUMUKON is not null")), QStringList{u("P123|15.12.%1").arg(rok)});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P123' and TEXT starting 'Ukon'")),
              QStringList{u("Ukončení výroby ke dni 15.12.%1 ze souboru ukonceni.csv").arg(rok)});
    EXPECT_EQ(radky(u("select DATUM, SKLAD, CISLO, MNOZ, MNOZPREV, PRUMCS, ZAKAZKA, ZPUSOBSM from V038")),
              QStringList{u("15.12.%1|1|P123|10|0|2500|%2|2").arg(rok, zak)});

    // the current order, the file dialog cancelled
    naPrikazK(k, "Q");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Zápis ukončení výroby"));
            d->setTextValue(u("17.12.") + rok);
            d->accept();
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(k->btnUkonceni);
        EXPECT_TRUE(p.odpovedi().saw(u("Nebyl dokončen výdej materiálu !\rOpravdu zapsat ukončení výroby ?"))) << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno ukončení výroby (počet = 1)"))) << zpravy(p).toStdString();
    }
    EXPECT_EQ(radky(u("select DATUMUKON from V046 where CISLOVP = 'Q'")), QStringList{u("17.12.%1").arg(rok)});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'Q' and TEXT starting 'Ukon'")),
              QStringList{u("Ukončení výroby ke dni 17.12.%1").arg(rok)});
    naPrikazK(k, "Q");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        p.odpovedi().clear();
        klikni(k->btnUkonceni);
        EXPECT_TRUE(p.odpovedi().saw(u("Výrobek již má zadán datum ukončení výroby !"))) << zpravy(p).toStdString();
    }
    EXPECT_EQ(radky(u("select count(*) from V038")), QStringList{u("2")});
}

namespace {

// A stock document typed into "Sklady → Pohyb zásob" dated today: its type, one item with its quantity, "Zapsat".
void dokladK(UzivatelskyProgram& p, const char* dp, const char* hledat, const char* mnoz)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u(dp));
    napis(o->pole.value(QStringLiteral("DATUM")), programtime::today().toString(u("dd.MM.yyyy")));
    radkypohybu::vezmiPolozku(o, u(hledat), u(mnoz));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the item has no selling price yet: written all the same
    p.odpovedi().fallback = ui::No;
    klikni(o->btnZapsat);
    zpracuj();
    p.odpovedi().fallback = ui::Answer{};
    klikni(o->btnZavrit);
    zpracuj();
}

} // namespace

// The production of 2 tables T from a fresh start: 10 boards M received at 50,00; T's bill
// names 2 × M with no group, so the order's line is material of the card's group and the
// order waits for its issue; the issue takes 4 × M at 200,00 and ends the order's material;
// the completion records the day's production; the production receipt is reached from the
// date by Enter onto the edit captioned "Den výroby", its date fills the 2 tables and the
// write values them at the material issued for them; the month's posting puts the tables,
// products of group 20, on 123000 against the change of stock of own production 583000.
TEST(UzivatelVyrobniPrikazy, ATableIsMadeFromItsIssuedMaterialAndPostedAsAProduct)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"T", "0", "", "", "", "20"}});
    ASSERT_EQ(radky(u("select CISLO, SK from S010 order by CISLO")), (QStringList{u("M|30"), u("T|20")}));
    ASSERT_NO_FATAL_FAILURE(dokladK(p, "10", "m", "10"));
    ASSERT_EQ(radky(u("select CISLO, MNOZ, KC from S022 where DP = '10'")), QStringList{u("M|10|500")}) << zpravy(p).toStdString();
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "T");
    f9K(kus);
    napisRadkyK(kus, {{"M", "2", ""}});
    zapsatK(p, kus);
    EXPECT_EQ(bomK("T"), u("M|2|"));
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    ASSERT_FALSE(zak.isEmpty());
    const QString dnes = programtime::today().toString(u("dd.MM.yyyy"));

    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("t"));
    poleK(k, "ZAKAZKA", zak);
    poleK(k, "MNOZSTVI", u("2"));
    poleK(k, "CENA", u("300"));
    poleK(k, "DATZARDOV", dnes);
    // the lines hold the material of one table, and say so
    EXPECT_EQ(k->GridRadky->horizontalHeaderItem(5)->text(), u("Množství na 1 ks"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radkyVP("T"), u("1|1|M|2"));
    EXPECT_EQ(radky(u("select coalesce(STAV, '-') from V046 where CISLOVP = 'T'")), QStringList{u("-")});

    // nothing issued yet: the issue is offered, not said to be done
    naPrikazK(k, "T");
    p.odpovedi().clear();
    vydejK(p, k, "V", {}, cesta::zavriNahled());
    EXPECT_FALSE(p.odpovedi().texts().join('|').contains(u("dokončen"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, KC, ZAKAZKA from S022 where DP = '61'")), QStringList{u("M|4|200|%1").arg(zak)})
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select STAV from V046 where CISLOVP = 'T'")), QStringList{u("V")});

    // the completion of the order: the day's production record
    naPrikazK(k, "T");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(dnes);
            d->accept();
        });
        p.odpovedi().clear();
        klikni(k->btnUkonceni);
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno ukončení výroby (počet = 1)"))) << zpravy(p).toStdString();
    }
    EXPECT_EQ(radky(u("select CISLO, MNOZ, MNOZPREV, ZAKAZKA from V038")), QStringList{u("T|2|0|%1").arg(zak)});
    klikni(k->btnZavrit);

    // the production receipt: Enter from the date goes on to the production day, which says what it is
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("20"));
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("VY"));
    auto* den = o->findChild<QLineEdit*>(QStringLiteral("DBEdit3A"));
    auto* popis = o->findChild<QLabel*>(QStringLiteral("Label3A"));
    ASSERT_TRUE(den && popis);
    EXPECT_TRUE(den->isVisible());
    EXPECT_TRUE(popis->isVisible());
    EXPECT_EQ(popis->text(), u("Den výroby"));
    EXPECT_EQ(popis->buddy(), den);
    for (QLabel* l : o->findChildren<QLabel*>())
        if (l->isVisible()) EXPECT_NE(l->text(), u("Splatnost")) << l->objectName().toStdString();
    napis(o->pole.value(QStringLiteral("DATUM")), dnes);
    ASSERT_EQ(QApplication::focusWidget(), den);
    UzivatelskyProgram::pis(dnes);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(o->pamet.S092.RecordCount(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed(), u("T"));
    // the line shows the value the write will give it: the material per table
    EXPECT_EQ(o->pamet.S092.FieldByName(QStringLiteral("CENA")).AsCurrency(), Currency::fromInt(100));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    klikni(o->btnZapsat);
    zpracuj();
    p.odpovedi().fallback = ui::Answer{};
    const QString prijemka = radky(u("select max(DOKLAD) from S021 where DP = '20'")).value(0);
    ASSERT_FALSE(prijemka.isEmpty()) << zpravy(p).toStdString();
    // the tables come in at the material issued for them
    EXPECT_EQ(radky(u("select CISLO, SK, MNOZ, CENA, KC, ZAKAZKA from S022 where DP = '20'")), QStringList{u("T|20|2|100|200|%1").arg(zak)});
    EXPECT_EQ(radky(u("select MNOZPREV from V038")), QStringList{u("2")});
    klikni(o->btnZavrit);
    zpracuj();

    // the month's posting: the tables on the products' accounts, the boards as the goods rules say
    const QString obd = QString::number(programtime::today().year() * 100 + programtime::today().month());
    const QString sd = radky(u("select max(DOKLAD) from S021 where DP = '61'")).value(0);
    testsupport::ModalniSkript s;
    QStringList zauctovani;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormS61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        testsupport::prepis(f->Edit1, QString::number(programtime::today().month()));
        zpracuj();
        ASSERT_TRUE(f->btnMUcVypocet->isEnabled());
        klikni(f->btnMUcVypocet);
        klikni(f->RadioGroup1->button(0));
        for (int i = 0; i < f->DBGrid1->rowCount(); ++i) {
            QStringList b;
            for (int c = 0; c < 7; ++c) b << (f->DBGrid1->item(i, c) ? f->DBGrid1->item(i, c)->text() : QString());
            zauctovani << b.join(QLatin1Char('|'));
        }
        f->reject();
    });
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Uzávěrka")}));
    EXPECT_TRUE(zauctovani.contains(u("%1|20|20|%2|123000|583000|200,00").arg(prijemka, obd))) << zauctovani.join(u(" / ")).toStdString();
    EXPECT_TRUE(zauctovani.contains(u("%1|61|30|%2|501000|132000|200,00").arg(sd, obd))) << zauctovani.join(u(" / ")).toStdString();
    for (const QString& r : zauctovani) EXPECT_FALSE(r.contains(u("|20|20|")) && r.contains(u("132000"))) << r.toStdString();
}

namespace {

// "Obj. materiálu" of the current order: the order dialog given `datum` and `cas` and the
// choice clicked; a refusal of the term is answered by `oprava` with the dialog still open.
void objednavkaK(TFormV13* k, const char* volba, const QString& datum, const QString& cas,
                 std::function<void(TFormVD3*)> oprava = {})
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormVD3*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Objednávka materiálu"));
        EXPECT_TRUE(d->EditCas->isVisible());
        for (QPushButton* b : d->volby)
            if (b->objectName() == u("btnVolba1") || b->objectName() == u("btnVolbaV")) EXPECT_FALSE(b->isEnabled());
        napis(d->EditDatum, datum);
        d->EditCas->setFocus();
        d->EditCas->selectAll();
        UzivatelskyProgram::pis(cas);
        for (QPushButton* b : d->volby)
            if (b->objectName() == u("btnVolba") + QLatin1String(volba)) klikni(b);
        if (oprava && d->isVisible()) oprava(d);
        if (d->isVisible()) {
            ADD_FAILURE() << "the order dialog stayed open";
            d->zpusob = 0;
            d->reject();
        }
    });
    klikni(k->btnObjednavka);
}

} // namespace

// An order of 4 products whose bill has 3 × M (1 of it ordered already), 1 × K3 and 2 × K6 in group
// A (the items' sixth info field "3" and "6") and 1 × N in group B. "A" split for next Monday 08:00:
// part 1 orders 8 of M at the term, part 3 4 of K3 on Monday 13:15, part 6 8 of K6 the Friday
// before at 13:15, each its own received order with its log row; the lines are marked ordered and
// the production order's log names each order. A second "A" finds nothing. "B" unsplit orders 4 of N
// in one order. The term's rules: yesterday is moved to today and said, the dialog stays open.
TEST(UzivatelVyrobniPrikazy, TheMissingMaterialIsOrderedInPartsByTheirTimes)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"N", "20"}, {"K3", "10"}, {"K6", "5"}, {"P", "0"}});
    // the items' class digits, as the stock keeper filled them on the item card
    proved(u("update S010 set INFO6 = '3' where CISLO = 'K3'"));
    proved(u("update S010 set INFO6 = '6', INFO8 = 'regál 6' where CISLO = 'K6'"));
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"M", "3", "A"}, {"K3", "1", "A"}, {"K6", "2", "A"}, {"N", "1", "B"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnObjednavka->isEnabled());
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("P"));
    poleK(k, "ZAKAZKA", zak);
    poleK(k, "MNOZSTVI", u("4"));
    poleK(k, "CENA", u("100"));
    poleK(k, "KURZ", u("25"));
    poleK(k, "DATZARDOV", programtime::today().toString(u("dd.MM.yyyy")));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    // one piece of M was ordered by hand before
    proved(u("update V047 set MNOZOBJ = 1 where CISLOVP = 'P' and CISLO = 'M'"));

    const QDate dnes = programtime::today();
    const QDate pondeli = dnes.addDays(8 - dnes.dayOfWeek());
    const QDate patek = pondeli.addDays(-3);
    const QString den = pondeli.toString(u("dd.MM.yyyy"));
    naPrikazK(k, "P");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // create the order
    p.odpovedi().answer(ui::Yes);   // split into six
    objednavkaK(k, "A", dnes.addDays(-1).toString(u("dd.MM.yyyy")), u("08:00"), [&](TFormVD3* d) {
        EXPECT_TRUE(p.odpovedi().saw(u("Den výdeje nesmí být před dnešním dnem !\rDen výdeje byl upraven - potvrďte zápis !")))
            << zpravy(p).toStdString();
        EXPECT_EQ(d->EditDatum->text(), dnes.toString(u("dd.MM.yyyy")));
        napis(d->EditDatum, den);
        for (QPushButton* b : d->volby)
            if (b->objectName() == u("btnVolbaA")) klikni(b);
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu vytvořit objednávku materiálu (A) ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Rozdělit výdej na 6 výdejek ?"))) << zpravy(p).toStdString();
    const QStringList cisla = radky(u("select EVIDCIS from S041 order by EVIDCIS"));
    ASSERT_EQ(cisla.size(), 3) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly zapsány objednávky materiálu: \r%1").arg(cisla.join(u(", "))))) << zpravy(p).toStdString();
    auto cas = [](const QDate& d, const char* t) { return d.toString(u("dd.MM.yyyy")) + u(" ") + u(t); };
    EXPECT_EQ(radky(u("select A.EVIDCIS, A.ZNAK1, A.TERMIN, A.POZNAMKA, coalesce(A.JMENO, '-'), B.RADEK, B.CISLO, B.MNOZOBJ,"
                      " B.ZNAK, B.ZAKAZKA, B.PCENA from S041 A join S042 B on B.EVIDCIS = A.EVIDCIS order by A.EVIDCIS")),
              (QStringList{u("%1|A|%2|P|-|1|M|8|A|%3|50").arg(cisla[0], cas(pondeli, "8:00:00"), zak),
                           u("%1|A|%2|P|-|1|K3|4|A|%3|10").arg(cisla[1], cas(pondeli, "13:15:00"), zak),
                           u("%1|A|%2|P|regál 6|1|K6|8|A|%3|5").arg(cisla[2], cas(patek, "13:15:00"), zak)}))
        << radky(u("select A.EVIDCIS, A.TERMIN, coalesce(A.JMENO, '-'), B.CISLO, B.MNOZOBJ, B.ZAKAZKA, B.PCENA"
                   " from S041 A join S042 B on B.EVIDCIS = A.EVIDCIS")).join(u(" / ")).toStdString();
    EXPECT_EQ(radky(u("select TEXT from S072 order by EVIDCIS")),
              (QStringList{u("Zápis objednávky materiálu A(1) - P"), u("Zápis objednávky materiálu A(3) - P"),
                           u("Zápis objednávky materiálu A(6) - P")}));
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ from V047 where CISLOVP = 'P' order by CISLO")),
              (QStringList{u("K3|1"), u("K6|2"), u("M|3"), u("N|0")}));
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P' and TEXT starting 'Objedn' order by TEXT")),
              (QStringList{u("Objednávka materiálu (A1) - %1 na den %2").arg(cisla[0], pondeli.toString(u("dd.MM.yyyy"))),
                           u("Objednávka materiálu (A3) - %1 na den %2").arg(cisla[1], pondeli.toString(u("dd.MM.yyyy"))),
                           u("Objednávka materiálu (A6) - %1 na den %2").arg(cisla[2], patek.toString(u("dd.MM.yyyy")))}));

    // everything of group A is ordered now
    naPrikazK(k, "P");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    objednavkaK(k, "A", den, u("10:00"));
    EXPECT_TRUE(p.odpovedi().saw(u("Nebyl nalezen žádný materiál pro objednání !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("3")});

    EXPECT_EQ(radky(u("select count(*) from HP21 where TABULKA = 'S041'")), QStringList{u("0")}) << "no change queue by default";

    // group B, not split: one order, announced in the change queue of an installation that passes its orders on
    Volby.ObjFrontaZmen = true;
    struct Obnova { ~Obnova() { Volby.ObjFrontaZmen = false; } } obnova;
    naPrikazK(k, "P");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    objednavkaK(k, "B", den, u("10:00"));
    const QString b = radky(u("select max(EVIDCIS) from S041")).value(0);
    EXPECT_EQ(radky(u("select TABULKA, TYPZM, IDKOD1 from HP21 where TABULKA = 'S041'")), QStringList{u("S041|I|%1").arg(b)});
    EXPECT_TRUE(p.odpovedi().saw(u("Byla zapsána objednávka materiálu č. %1").arg(b))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select B.CISLO, B.MNOZOBJ, A.ZNAK1 from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS where A.EVIDCIS = %1").arg(b)),
              QStringList{u("N|4|B")});
    EXPECT_EQ(radky(u("select TEXT from S072 where EVIDCIS = %1").arg(b)), QStringList{u("Zápis objednávky materiálu B - P")});
}

// A line edited twice with another line reached in between gives two texts, each against the
// quantity the line had when its edit began; two changes in one edit give one text. "?" shows the
// copy buffer in the information window ("Zásobník je prázdný" before a copy), "Kusovník pol."
// the list item's bill exploded through its levels; the item, card and state buttons open the
// stock windows of the current line's component, "Opravit položku" the list item's item dialog.
TEST(UzivatelKusovnik, EachPostOfALineIsToldAndTheItemButtonsOpenTheStockWindows)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // SEMI a produced semi-product (its item type 2), exploded further
    polozkyK(p, {{"M1", "10"}, {"M2", "10"}, {"SEMI", "0", "", "2", "2"}, {"VYR", "0"}});
    TFormV12* k = kusovnikK(p);
    ASSERT_TRUE(k);
    naPolozkuK(k, "SEMI");
    f9K(k);
    napisRadkyK(k, {{"M2", "4", ""}});
    zapsatK(p, k);
    naPolozkuK(k, "VYR");
    f9K(k);
    napisRadkyK(k, {{"M1", "1", ""}, {"SEMI", "2", ""}});
    zapsatK(p, k);
    proved(u("delete from V073"));

    f9K(k);
    ASSERT_GE(k->GridRadky->rowCount(), 2);
    ASSERT_EQ(k->GridRadky->item(0, kCislo)->text(), u("M1"));
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("2"));
    cesta::bunkaTabulky(k->GridRadky, 1, kMnoz, u("3"));   // SEMI 2 -> 3, twice in one edit: one text
    cesta::bunkaTabulky(k->GridRadky, 1, kMnoz, u("5"));
    cesta::bunkaTabulky(k->GridRadky, 0, kMnoz, u("7"));   // M1 again: told against 2
    zapsatK(p, k);
    QStringList texty = radky(u("select TEXT from V073 where CISLO = 'VYR'"));
    texty.sort();
    EXPECT_EQ(texty, (QStringList{u("změna množství položky M1: 1 -> 2"), u("změna množství položky M1: 2 -> 7"),
                                  u("změna množství položky SEMI: 2 -> 5")}));
    EXPECT_EQ(bomK("VYR"), u("M1|7|/SEMI|5|"));

    // "?" before any copy, then the buffer of VYR's lines
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    p.odpovedi().clear();
    klikni(k->btnZasobnik);
    EXPECT_TRUE(p.odpovedi().saw(u("Zásobník je prázdný"))) << zpravy(p).toStdString();
    klikni(k->btnKopirovat);
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Seznam položek v zásobníku (kopie)"));
            QAbstractItemModel* m = d->DBGrid1->model();
            ASSERT_EQ(m->rowCount(), 2);
            QStringList cisla;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == u("Číslo"))
                    for (int r = 0; r < m->rowCount(); ++r) cisla << m->index(r, c).data().toString().trimmed();
            EXPECT_EQ(cisla, (QStringList{u("M1"), u("SEMI")}));
            klikni(d->btnKonec);
        });
        klikni(k->btnZasobnik);
    }

    // "Kusovník pol." on the list: VYR exploded, SEMI giving its M2 (5 × 4)
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    naPolozkuK(k, "VYR");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Kusovník položky VYR VYR  - 1 ks"));
            QAbstractItemModel* m = d->DBGrid1->model();
            QStringList radkyInfo;
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList bunky;
                for (int c = 0; c < m->columnCount(); ++c) bunky << m->index(r, c).data().toString().trimmed();
                radkyInfo << bunky.join('|');
            }
            radkyInfo.sort();
            EXPECT_EQ(radkyInfo.size(), 2) << radkyInfo.join(" / ").toStdString();
            EXPECT_TRUE(radkyInfo.join('/').contains(u("M1"))) << radkyInfo.join(" / ").toStdString();
            EXPECT_TRUE(radkyInfo.join('/').contains(u("M2"))) << radkyInfo.join(" / ").toStdString();
            EXPECT_TRUE(radkyInfo.join('/').contains(u("20"))) << radkyInfo.join(" / ").toStdString();
            klikni(d->btnKonec);
        });
        klikni(k->btnKusovnikPol);
    }

    // on the list with the item's lines shown under it: the line's component
    {
        ASSERT_TRUE(k->TabControlH1);
        int tab = -1;
        for (int i = 0; i < k->TabControlH1->count(); ++i)
            if (k->TabControlH1->tabText(i).remove(QLatin1Char('&')) == u("Kusovník položky")) tab = i;
        ASSERT_GT(tab, 0);
        k->TabControlH1->setCurrentIndex(tab);
        zpracuj();
        naPolozkuK(k, "VYR");
        // the lines under the list follow the list's row after a short pause, as a user sees them
        ASSERT_TRUE(k->DBGrid2 && k->pFIBDataSet2);
        for (int i = 0; i < 20 && k->pFIBDataSet2->RecordCount() != 2; ++i) QTest::qWait(50);
        ASSERT_EQ(k->pFIBDataSet2->RecordCount(), 2);
        QAbstractItemModel* m = k->DBGrid2->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            k->DBGrid2->setCurrentIndex(m->index(r, 0));
            zpracuj();
            if (k->pFIBDataSet2->FieldText(QStringLiteral("POLNIZ")).trimmed() == u("SEMI")) break;
        }
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->FrameSF1->pole(QStringLiteral("CISLO"))->text().trimmed(), u("SEMI"));
            d->reject();
        });
        // "Vybrat podle podřízené položky" offers that component: the items whose bills have it are marked
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->textValue(), u("SEMI"));
            d->accept();
        });
        klikni(k->btnSF9);
        k->mnuPodlePodrizene->trigger();
        zpracuj();
        EXPECT_EQ(k->f5key, QStringList{u("VYR")});
        k->TabControlH1->setCurrentIndex(0);
        zpracuj();
    }

    // the item buttons on the detail page: the current line's component
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    k->GridRadky->setFocus();
    k->GridRadky->setCurrentCell(1, kCislo);
    zpracuj();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->FrameSF1->pole(QStringLiteral("CISLO"))->text().trimmed(), u("SEMI"));
            d->reject();
        });
        klikni(k->btnSF9);
    }
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TFormS04*>(w)) << w->metaObject()->className();
            qobject_cast<QDialog*>(w)->reject();
        });
        klikni(k->btnSF8);
    }
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TFormSDK*>(w)) << w->metaObject()->className();
            qobject_cast<QDialog*>(w)->reject();
        });
        klikni(k->btnStavPolozky);
    }
    // "Opravit položku": the list item's dialog, a name changed and written, the header shows it
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->FrameSF1->pole(QStringLiteral("CISLO"))->text().trimmed(), u("VYR"));
            napis(d->FrameSF1->pole(QStringLiteral("NAZEV")), u("Vyrobek"), Qt::Key_Tab);
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) d->reject();
        });
        klikni(k->btnOpravPol);
    }
    EXPECT_EQ(radky(u("select NAZEV from S010 where CISLO = 'VYR'")), QStringList{u("Vyrobek")}) << zpravy(p).toStdString();
    EXPECT_EQ(k->LabelNazev->text(), u("Vyrobek"));

    // "Nová (F2)" belongs to the list and the detail page
    k->PageControl1->setCurrentWidget(k->TabKalkulace);
    zpracuj();
    EXPECT_FALSE(k->btnNova->isEnabled());
    // on the list: a new item typed into the item dialog, the list stands on it
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    EXPECT_TRUE(k->btnNova->isEnabled());
    zpracuj();
    k->DBGrid1->setFocus();
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            for (const auto& [pole, text] : {std::pair{"CISLO", "NOVA"}, {"NAZEV", "Nova"}, {"MJ", "ks"}, {"TYPD", "2"},
                                             {"TYPDPH", "210"}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(pole));
                napis(e, u(text), Qt::Key_Tab);
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(radky(u("select NAZEV from S010 where CISLO = 'NOVA'")), QStringList{u("Nova")}) << zpravy(p).toStdString();
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed(), u("NOVA"));

    // Enter moves on: a component found goes past its unit to the quantity, the last column to the next line
    f9K(k);
    ASSERT_EQ(k->GridRadky->rowCount(), 1);
    cesta::bunkaTabulky(k->GridRadky, 0, kCislo, u("M1"));
    EXPECT_EQ(k->GridRadky->currentRow(), 0);
    EXPECT_EQ(k->GridRadky->currentColumn(), int(kMnoz));
    cesta::bunkaTabulky(k->GridRadky, 0, kSkup, u("a"));
    EXPECT_EQ(k->GridRadky->currentRow(), 1);
    // a fresh workstation searches items by their name: the new line begins in the name column
    EXPECT_EQ(k->GridRadky->currentColumn(), int(kNazev));
    EXPECT_EQ(k->TextyZapisu(), QStringList{u("nová položka: M1 množství: 1 ks")});
    // the name typed there finds the item
    cesta::bunkaTabulky(k->GridRadky, 1, kNazev, u("M2"));
    EXPECT_EQ(k->GridRadky->item(1, kCislo)->text(), u("M2"));
    zapsatK(p, k);
    EXPECT_EQ(bomK("NOVA"), u("M1|1|A/M2|1|"));

    // the workstation set to search by description, then by number: the new line follows it
    for (const auto& [hledej, sloupec] : {std::pair{"2", int(kPopis)}, {"0", int(kCislo)}}) {
        SCOPED_TRACE(hledej);
        hledejPolK(p, hledej);
        naPolozkuK(k, "NOVA");
        f9K(k);
        ASSERT_EQ(k->GridRadky->rowCount(), 3);
        cesta::bunkaTabulky(k->GridRadky, 1, kSkup, u("b"));
        EXPECT_EQ(k->GridRadky->currentRow(), 2);
        EXPECT_EQ(k->GridRadky->currentColumn(), sloupec);
        klikni(k->btnZrusit);
    }
}

// The order head's pickers: a job number not among the open jobs opens the job list, a
// currency not in the currency list opens that list and a pick given up keeps the currency. In
// the lines: a quantity told against the value the line had when it was reached, "Záměna"
// replacing a line's item by one picked, "Přepočet" putting the product's bill into the
// clipboard. A completed order's completion date corrected with "F9": before a receipt its
// daily production row follows the date; after one, Yes clears the date, names the receipt
// and the new date gets a row of its own.
TEST(UzivatelVyrobniPrikazy, TheHeadPicksItsJobAndCurrencyAndTheCompletionDateIsCorrected)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"N", "20"}, {"P", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"M", "2", "A"}, {"N", "1", "B"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    ASSERT_FALSE(zak.isEmpty());

    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("P"));
    // a job that is not there: the list of open jobs opens, the job chosen from it
    {
        ModalniSkript s;
        QStringList nabidnuto;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            MemTable& t = c01->pFIBDataSetC;
            for (int r = 0; r < t.RecordCount(); ++r) nabidnuto << t.valueAt(r, t.fieldIndex(u("ZAKAZKA"))).toString();
            if (t.RecordCount() > 0) QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            else QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        poleK(k, "ZAKAZKA", u("77777"));
        // a new firm numbers its jobs by the year (20260001 …), above 1000: the job is offered
        ASSERT_GT(zak.toLongLong(), 1000);
        EXPECT_EQ(nabidnuto, QStringList{zak});
        EXPECT_EQ(k->pole.value("ZAKAZKA")->text(), zak);
        EXPECT_EQ(k->LabelNazevZak->text(), u("Kontejnery"));
    }
    poleK(k, "ZAKAZKA", zak);
    EXPECT_EQ(k->LabelNazevZak->text(), u("Kontejnery"));
    // a currency the list lacks: its list opens, given up the order keeps its own (the firm's crowns)
    {
        ModalniSkript s;
        bool otevreno = false;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            otevreno = true;
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        poleK(k, "MENA", u("qq"));
        EXPECT_TRUE(otevreno);
    }
    EXPECT_EQ(k->pole.value("MENA")->text(), u("CZK"));
    EXPECT_EQ(k->pole.value("KURZ")->text(), u("1"));
    poleK(k, "MENA", u("czk"));
    EXPECT_EQ(k->pole.value("MENA")->text(), u("CZK"));
    poleK(k, "KURZ", u("1"));
    poleK(k, "CENA", u("100"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select MENA, KURZ, ZAKAZKA from V046 where CISLOVP = 'P'")), QStringList{u("CZK|1|%1").arg(zak)});

    // the lines: M 2 -> 3 -> 5 in one visit tells both against 2; back to 2 tells nothing
    naPrikazK(k, "P");
    k->DBGrid1->setFocus();
    zpracuj();
    klikni(k->btnOpravit);
    ASSERT_TRUE(k->bF9);
    EXPECT_TRUE(k->btnZamena->isEnabled());
    EXPECT_FALSE(k->btnF9a->isVisible());
    ASSERT_EQ(k->Zadavany().radky.size(), 2u);
    ASSERT_EQ(k->GridRadky->item(0, 1)->text(), u("M"));
    // the head: each field changed is told with its new value, one left as it was is not
    const QString letos = QString::number(programtime::today().year());
    poleK(k, "TERMIN", u("20.12.") + letos);
    poleK(k, "ZAKAZKA", zak);
    k->MemoPoznamka->setFocus();
    zpracuj();
    UzivatelskyProgram::pis(u("Spěchá"));
    k->pole.value("MNOZSTVI")->setFocus();
    zpracuj();
    EXPECT_TRUE(k->Zmeny().contains(u("Oprava údaje TERMIN = 20.12.") + letos)) << k->Zmeny().join(" / ").toStdString();
    EXPECT_TRUE(k->Zmeny().contains(u("Oprava údaje POZNAMKA1 = Spěchá"))) << k->Zmeny().join(" / ").toStdString();
    cesta::bunkaTabulky(k->GridRadky, 0, 5, u("3"));
    cesta::bunkaTabulky(k->GridRadky, 0, 5, u("5"));
    cesta::bunkaTabulky(k->GridRadky, 0, 5, u("2"));
    QStringList opravy;
    for (const QString& t : k->Zmeny())
        if (t.startsWith(u("Opraveno"))) opravy << t.simplified();
    EXPECT_EQ(opravy, (QStringList{u("Opraveno množství: 2,00 -> 3,00 - položka: M M"),
                                   u("Opraveno množství: 2,00 -> 5,00 - položka: M M")}));
    // "Záměna": N's line takes the item picked from the stock items
    k->Zalozky->setCurrentIndex(0);
    k->GridRadky->setCurrentCell(1, 1);
    zpracuj();
    {
        ModalniSkript s;
        s.pak(vyberK("CISLO", u("P")));
        klikni(k->btnZamena);
    }
    EXPECT_EQ(k->Zadavany().radky[1].cislo, u("P"));
    EXPECT_TRUE(k->Zmeny().contains(u("Záměna položky: N -> P"))) << k->Zmeny().join(" / ").toStdString();
    // F2 in the head during the entry opens the clipboard for new lines; "Zruš doplnění" closes it
    k->pole.value("TERMIN")->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_EQ(k->Zalozky->currentIndex(), 1);
    EXPECT_EQ(k->btnKopirovat->text(), u("Zruš doplnění"));
    EXPECT_FALSE(k->btnZamena->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnKopirovat);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zrušit doplnění položek ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(k->btnPrepocet->isEnabled());
    // "Přepočet": the bill for one product into the clipboard, inserted only by adding
    klikni(k->btnPrepocet);
    EXPECT_EQ(k->Zalozky->currentIndex(), 1);
    ASSERT_EQ(k->Zasobnik().size(), 2u);
    EXPECT_EQ(k->Zasobnik()[0].cislo, u("M"));
    EXPECT_EQ(k->ZpusobVlozeni(), u("0"));
    EXPECT_EQ(k->LabelSkupina->text(), u("rozpis kusovníku"));
    EXPECT_EQ(k->LabelZkopirovano->text(), u("P"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radkyVP("P"), u("1||P|1/2|A|M|2"));
    // the entry of the order told no head fields; the edit told the two it changed, once each
    EXPECT_EQ(opravyHlavickyK("P"), (QStringList{u("Oprava údaje POZNAMKA1 = Spěchá"), u("Oprava údaje TERMIN = 20.12.") + letos}));

    // completed on a day; "F9" while editing moves the daily production row before any receipt
    const QString rok = QString::number(programtime::today().year());
    naPrikazK(k, "P");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(u("10.12.") + rok);
            d->accept();
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(k->btnUkonceni);
    }
    ASSERT_EQ(radky(u("select DATUM, MNOZPREV from V038 where CISLO = 'P'")), QStringList{u("10.12.%1|0").arg(rok)});
    auto f9 = [&] {
        naPrikazK(k, "P");
        k->DBGrid1->setFocus();
        zpracuj();
        klikni(k->btnOpravit);
        ASSERT_TRUE(k->bF9);
    };
    f9();
    ASSERT_TRUE(k->btnF9a->isVisible());
    EXPECT_TRUE(k->pole.value("DATUMUKON")->isReadOnly());
    klikni(k->btnF9a);
    EXPECT_FALSE(k->pole.value("DATUMUKON")->isReadOnly());
    p.odpovedi().clear();
    poleK(k, "DATUMUKON", u("zítra"));
    EXPECT_TRUE(p.odpovedi().saw(u("„zítra“ není datum !"))) << zpravy(p).toStdString();
    poleK(k, "DATUMUKON", u("12.12.") + rok);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DATUMUKON from V046 where CISLOVP = 'P'")), QStringList{u("12.12.%1").arg(rok)});
    EXPECT_EQ(radky(u("select DATUM, MNOZPREV from V038 where CISLO = 'P'")), QStringList{u("12.12.%1|0").arg(rok)});

    // the product received on receipt document 77 (as the stock receipt of the daily production marks it)
    proved(u("update V038 set MNOZPREV = MNOZ, DOKLADVYR = 77 where CISLO = 'P'"));
    f9();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnF9a);
    EXPECT_TRUE(p.odpovedi().saw(u("Výrobek již byl naskladněn !\rOpravdu chcete změnit datum ukončení ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Nezapomeňte opravit naskladnění výrobku - doklad 77 !"))) << zpravy(p).toStdString();
    EXPECT_EQ(k->pole.value("DATUMUKON")->text(), QString());
    poleK(k, "DATUMUKON", u("14.12.") + rok);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DATUM, MNOZ, MNOZPREV, PRUMCS from V038 where CISLO = 'P' order by DATUM")),
              (QStringList{u("12.12.%1|1|1|100").arg(rok), u("14.12.%1|1|0|100").arg(rok)}));
    // the completion date's corrections are told in the log: moved, cleared after the receipt, entered anew
    EXPECT_EQ(opravyHlavickyK("P"), (QStringList{u("Oprava údaje DATUMUKON ="), u("Oprava údaje DATUMUKON = 12.12.") + rok,
                                                 u("Oprava údaje DATUMUKON = 14.12.") + rok,
                                                 u("Oprava údaje POZNAMKA1 = Spěchá"), u("Oprava údaje TERMIN = 20.12.") + rok}));
    // answered No, nothing is opened
    f9();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnF9a);
    EXPECT_TRUE(k->pole.value("DATUMUKON")->isReadOnly());
    EXPECT_EQ(k->pole.value("DATUMUKON")->text(), u("14.12.%1").arg(rok));
    klikni(k->btnZrusit);
}
