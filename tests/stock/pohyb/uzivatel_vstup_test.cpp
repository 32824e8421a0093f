// The lines of "Sklady → Pohyb zásob" entered from the keyboard and the
// scanner as a user does it: codes scanned into the code column (scale
// labels, alternative codes, a code no item has), the quantity confirmed
// with Enter under the user's issue rule, the weight conversion, the same
// rule in the picker's quick add, the markup warning of a sale price, the
// sale-price page, bad input; and a sale typed by keys and written.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/sluzby/ceny.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsdw.h"
#include "stock/sluzby/formsdp.h"
#include "stock/sluzby/formseg.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_vstup_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The user's settings a test changes, as the settings window leaves them, given back after it.
struct Nastaveni {
    TS001Rec ts001 = TS001;
    TS002Rec ts002 = TS002;
    ~Nastaveni()
    {
        TS001 = ts001;
        TS002 = ts002;
    }
};

// An item the user wrote through the items book, with its card in warehouse 1.
void polozka(const char* cislo, const char* mj, const char* zustatek, const char* dalsi = "", const char* hodnoty = "")
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD%3)"
             " values ('%1', 'Zboží %1', 'Popis', '%2', '1', '30', '2', 80, 100, 121%4)")
               .arg(u(cislo), u(mj), u(dalsi), u(hodnoty)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, '%1', 'Zboží %1', '%2', %3, %3 * 80, 80, 100, 121)")
               .arg(u(cislo), u(mj), u(zustatek)));
}

TFormS21* okno(UzivatelskyProgram& p, const char* dp = nullptr)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    if (dp) napis(o->pole.value(QStringLiteral("DP")), QLatin1String(dp));
    zpracuj();
    p.odpovedi().clear();
    return o;
}

// The cursor of the lines grid on the current line's cell of `pole`.
void doBunky(TFormS21* o, const char* pole)
{
    o->DBGrid1->setFocus();
    zpracuj();
    const int c = o->ModelS092->columnOf(QLatin1String(pole));
    ASSERT_GE(c, 0) << pole;
    ASSERT_FALSE(o->DBGrid1->isColumnHidden(c)) << pole;
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(qMax(o->pamet.S092.shownCurrentRow(), 0), c));
    zpracuj();
}

// Typed into the cell of `pole` and confirmed with Enter.
void zadej(TFormS21* o, const char* pole, const QString& text)
{
    ASSERT_NO_FATAL_FAILURE(doBunky(o, pole));
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// The lines holding an item: number and quantity.
QStringList radkyDokladu(TFormS21* o)
{
    const MemTable& t = o->pamet.S092;
    const int c = t.fieldIndex(QStringLiteral("CISLO")), m = t.fieldIndex(QStringLiteral("MNOZ"));
    QStringList l;
    for (int i = 0; i < t.shownRowCount(); ++i) {
        const QString cislo = t.shownValueAt(i, c).toString().trimmed();
        if (cislo.isEmpty()) continue;
        l << cislo + QLatin1Char('|') + t.shownValueAt(i, m).value<Currency>().toString(3);
    }
    return l;
}

// Enter through the rest of the current line until it is stored and the next begun.
void dokonciRadek(TFormS21* o)
{
    const int pred = o->pamet.S092.RecordCount();
    for (int i = 0; i < 15 && o->pamet.S092.RecordCount() == pred; ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// Up in the lines grid to the first line (a new line left untouched goes).
void naPrvniRadek(TFormS21* o)
{
    o->DBGrid1->setFocus();
    zpracuj();
    for (int i = 0; i < 10 && o->pamet.S092.shownCurrentRow() > 0; ++i) UzivatelskyProgram::klavesa(Qt::Key_Up);
    zpracuj();
}

QString udaj(TFormS21* o, const char* pole)
{
    const MemTable& t = o->pamet.S092;
    return t.shownValueAt(t.shownCurrentRow(), t.fieldIndex(QLatin1String(pole))).toString().trimmed();
}

void skener()
{
    TS002.CarKod1 = 1;   // the code column first in a new line
    TS002.CKVahaPref = QStringLiteral("28");
    TS002.CKVahaPol1 = 3;
    TS002.CKVahaPolX = 5;
    TS002.CKVahaMnoz1 = 8;
    TS002.CKVahaMnozX = 5;
}

// A scale label "28" + item 00123 + weight 01234 (+ a check digit): the
// item's line takes 1.234 kg of a kilogram item or 1234 of a piece item, is
// posted and a new line begins; the written document holds it.
TEST(UzivatelVstupRadku, AScaleLabelTakesTheItemAndItsWeightAndPostsTheLine)
{
    const struct {
        const char* mj;
        const char* mnoz;
    } pripady[] = {{"KG", "1.234"}, {"KS", "1234.000"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.mj);
        UzivatelskyProgram p;
        Nastaveni n;
        skener();
        polozka("123", c.mj, "5000");
        TFormS21* o = okno(p);
        ASSERT_TRUE(o);
        ASSERT_NO_FATAL_FAILURE(zadej(o, "CARKOD", u("2800123012345")));
        EXPECT_EQ(radkyDokladu(o), QStringList{u("123|") + u(c.mnoz)}) << zpravy(p).toStdString();
        EXPECT_EQ(o->pamet.S092.RecordCount(), 1);
        EXPECT_EQ(o->pamet.S092.state(), MemTable::State::Insert);   // the next line begun
        klikni(o->btnZapsat);
        zpracuj();
        EXPECT_EQ(radky(u("select CISLO, MNOZ from S022 where CISLO <> 'ZAOK'")), QStringList{u("123|") + QString(c.mnoz).remove(u(".000"))})
            << zpravy(p).toStdString();
    }
}

// The user's automatic quantity 1: the item's own code scanned into a sale
// gives the line 1 and posts it; a second scan makes the next line.
TEST(UzivatelVstupRadku, TheAutomaticQuantityOneOfAScannedCode)
{
    UzivatelskyProgram p;
    Nastaveni n;
    skener();
    TS002.PPAuto1ks = QStringLiteral("1");
    polozka("SROUB", "ks", "100", ", CARKOD", ", '8590000'");
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(zadej(o, "CARKOD", u("8590000")));
    ASSERT_NO_FATAL_FAILURE(zadej(o, "CARKOD", u("8590000")));
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|1.000"), u("SROUB|1.000")})) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S092.RecordCount(), 2);
}

// Codes of S015: one counting packages of "BAL" gives the line the package
// unit and its count and leaves the quantity; one without a unit stands for
// the item's own code and gives the quantity. A code nobody has is said in
// the status line; the item typed by its number and posted, the user keeps
// the item's code and stores the new one as an alternative code.
TEST(UzivatelVstupRadku, AlternativeCodesAndANewCodeOfTheItem)
{
    UzivatelskyProgram p;
    Nastaveni n;
    skener();
    polozka("SROUB", "ks", "100", ", CARKOD", ", '8590000'");
    proved(u("insert into S015 (ID, CK, CARKOD, CISLO, POCET, MJ) values (101, '8590001', '8590000', 'SROUB', 6, 'BAL')"));
    proved(u("insert into S015 (ID, CK, CARKOD, CISLO, POCET, MJ) values (102, '8590002', '8590000', 'SROUB', 6, null)"));
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);

    ASSERT_NO_FATAL_FAILURE(zadej(o, "CARKOD", u("8590001")));
    EXPECT_EQ(udaj(o, "CISLO"), u("SROUB")) << zpravy(p).toStdString();
    EXPECT_EQ(udaj(o, "ZMJ"), u("BAL"));
    EXPECT_EQ(o->pamet.S092.CastkaPole(QStringLiteral("KOEFZMJ")), Currency::fromInt(6));
    EXPECT_EQ(o->pamet.S092.CastkaPole(QStringLiteral("MNOZ")), Currency());
    EXPECT_EQ(o->ModelS092->fieldName(o->DBGrid1->currentIndex().column()).toUpper(), u("MNOZ"));
    UzivatelskyProgram::pis(u("1"));
    dokonciRadek(o);
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|1.000")}) << zpravy(p).toStdString();

    ASSERT_NO_FATAL_FAILURE(zadej(o, "CARKOD", u("8590002")));
    EXPECT_EQ(udaj(o, "CISLO"), u("SROUB")) << zpravy(p).toStdString();
    EXPECT_EQ(udaj(o, "CARKOD"), u("8590000"));
    EXPECT_EQ(o->pamet.S092.CastkaPole(QStringLiteral("MNOZ")), Currency::fromInt(6));
    dokonciRadek(o);   // the quantity confirmed as it stands
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|1.000"), u("SROUB|6.000")})) << zpravy(p).toStdString();

    ASSERT_NO_FATAL_FAILURE(zadej(o, "CARKOD", u("8599999")));
    EXPECT_EQ(o->LabelStatus[5]->text(), u("Nový čárový kód !"));
    EXPECT_EQ(o->ModelS092->fieldName(o->DBGrid1->currentIndex().column()).toUpper(), u("CISLO"));
    UzivatelskyProgram::pis(u("SROUB"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSDW*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->btnAlternativni, Qt::LeftButton);
        });
        UzivatelskyProgram::pis(u("2"));
        dokonciRadek(o);
    }
    EXPECT_EQ(radky(u("select CK, CISLO from S015 order by CK")),
              (QStringList{u("8590001|SROUB"), u("8590002|SROUB"), u("8599999|SROUB")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|1.000"), u("SROUB|6.000"), u("SROUB|2.000")}));
}

// 8 sold of 5 on stock: a user who may not issue below zero is refused and
// the line keeps its quantity, one who may is warned, one without the check
// is not asked; the picker's quick add gives the same three. An item sold
// in whole packages of 6 refuses 8 and takes 12, also without the check.
TEST(UzivatelVstupRadku, TheIssueRuleIsOneForEnterAndTheQuickAdd)
{
    const struct {
        const char* vydejNul;
        bool prijat;
        QStringList zpravy;
    } pripady[] = {
        {"N", false, {u("Není povolen výdej do mínusu !")}},
        {"A", true, {u("POZOR ! Vydáváte více než je na skladě !")}},
        {"X", true, {}},
    };
    for (const auto& c : pripady) {
        for (const bool rychle : {false, true}) {
            SCOPED_TRACE(std::string(c.vydejNul) + (rychle ? " quick add" : " Enter"));
            UzivatelskyProgram p;
            Nastaveni n;
            polozka("SROUB", "ks", "5");
            TFormS21* o = okno(p, "60");
            ASSERT_TRUE(o);
            FormS01->RadekS002.set(QStringLiteral("VYDEJNUL"), QString::fromLatin1(c.vydejNul));
            TS002.VydejNul = QLatin1String(c.vydejNul) == QLatin1String("A");
            if (!rychle) {
                radkypohybu::vezmiPolozku(o, u("sroub"), u("2"));
                p.odpovedi().clear();
                naPrvniRadek(o);
                ASSERT_NO_FATAL_FAILURE(zadej(o, "MNOZ", u("8")));
            } else {
                napis(o->EditCislo, u("sroub"));
                ASSERT_EQ(o->vyber.RecordCount(), 1);
                o->DBGrid2->setFocus();
                p.odpovedi().clear();
                testsupport::ModalniSkript s;
                s.pak([](QWidget* w) {
                    auto* d = qobject_cast<QInputDialog*>(w);
                    ASSERT_TRUE(d) << w->metaObject()->className();
                    EXPECT_EQ(d->labelText(), u("Zadej množství"));
                    auto* e = d->findChild<QLineEdit*>();
                    ASSERT_TRUE(e);
                    QTest::keyClicks(e, u("8"));
                    QTest::keyClick(e, Qt::Key_Return);
                });
                QTest::keyClick(o->DBGrid2, Qt::Key_Plus, Qt::KeypadModifier);
                zpracuj();
            }
            QStringList vydej;
            for (const QString& t : p.odpovedi().texts())
                if (t == u("Není povolen výdej do mínusu !") || t == u("POZOR ! Vydáváte více než je na skladě !")) vydej << t;
            EXPECT_EQ(vydej, c.zpravy) << zpravy(p).toStdString();
            const QStringList radky = radkyDokladu(o);
            if (rychle) EXPECT_EQ(radky, c.prijat ? QStringList{u("SROUB|8.000")} : QStringList{});
            else EXPECT_EQ(radky, QStringList{c.prijat ? u("SROUB|8.000") : u("SROUB|2.000")});
        }
    }

    for (const char* vydejNul : {"N", "X"}) {
        SCOPED_TRACE(vydejNul);
        UzivatelskyProgram p;
        Nastaveni n;
        polozka("BALENE", "ks", "50", ", KOEFMJ, ROZBAL", ", 6, 1");
        TFormS21* o = okno(p, "60");
        ASSERT_TRUE(o);
        FormS01->RadekS002.set(QStringLiteral("VYDEJNUL"), QString::fromLatin1(vydejNul));
        TS002.VydejNul = false;
        radkypohybu::vezmiPolozku(o, u("balene"), u("6"));
        naPrvniRadek(o);
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(zadej(o, "MNOZ", u("8")));
        EXPECT_TRUE(p.odpovedi().saw(u("Je povolen výdej pouze celých balení !\rPočet MJ v balení = 6"))) << zpravy(p).toStdString();
        EXPECT_EQ(radkyDokladu(o), QStringList{u("BALENE|6.000")});
        p.odpovedi().clear();
        naPrvniRadek(o);
        ASSERT_NO_FATAL_FAILURE(zadej(o, "MNOZ", u("12")));
        EXPECT_TRUE(p.odpovedi().texts().filter(u("balení")).isEmpty()) << zpravy(p).toStdString();
        EXPECT_EQ(radkyDokladu(o), QStringList{u("BALENE|12.000")});
    }
}

// Shift with "/" in the quantity converts by the item's weight: 4 pieces of
// 0.250 kg of a kilogram item are 1 kg, 1 kg of a piece item of 0.250 kg is 4 pieces.
TEST(UzivatelVstupRadku, ShiftSlashInTheQuantityConvertsByTheWeight)
{
    const struct {
        const char* mj;
        const char* text;
        const char* mnoz;
    } pripady[] = {{"KG", "4", "1.000"}, {"KS", "1", "4.000"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.mj);
        UzivatelskyProgram p;
        Nastaveni n;
        polozka("MOUKA", c.mj, "100", ", VAHA", ", 0.25");
        TFormS21* o = okno(p, "60");
        ASSERT_TRUE(o);
        radkypohybu::vezmiPolozku(o, u("mouka"), u("2"));
        naPrvniRadek(o);
        ASSERT_NO_FATAL_FAILURE(doBunky(o, "MNOZ"));
        UzivatelskyProgram::pis(QLatin1String(c.text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Slash, Qt::ShiftModifier);
        zpracuj();
        EXPECT_EQ(radkyDokladu(o), QStringList{u("MOUKA|") + QLatin1String(c.mnoz)}) << zpravy(p).toStdString();
    }
}

// A sale price of 105 on an item bought at 100 on average is a markup of 5 %
// against the minimum of 10 %: the user is warned; a hidden line is not.
TEST(UzivatelVstupRadku, ASalePriceBelowTheMinimumMarkupIsWarnedOf)
{
    for (const bool skryta : {false, true}) {
        SCOPED_TRACE(skryta ? "hidden" : "shown");
        UzivatelskyProgram p;
        Nastaveni n;
        polozka("SROUB", "ks", "100");
        TS001.KontrProdC = 1;
        TS001.MinProcPri = Currency::fromInt(10);
        TFormS21* o = okno(p);
        ASSERT_TRUE(o);
        ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR"));
        radkypohybu::vezmiPolozku(o, u("sroub"), u("1"));
        MemTable& r = o->pamet.S092;
        naPrvniRadek(o);
        if (skryta) {
            r.Edit();
            r.FieldByName(QStringLiteral("TISKPARAM")).setAsString(u("00001"));
            r.Post();
        }
        r.Edit();
        r.FieldByName(QStringLiteral("MPRUMCENA")).setAsCurrency(Currency::fromInt(100));
        r.Post();
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(zadej(o, "PCENA", u("105")));
        const QString varovani = u("POZOR !! Se zadanou prodejní cenou 105\rje přirážka 5% menší než minimální povolená (10%)");
        if (skryta) EXPECT_FALSE(p.odpovedi().saw(varovani)) << zpravy(p).toStdString();
        else EXPECT_TRUE(p.odpovedi().saw(varovani)) << zpravy(p).toStdString();
    }
}

// The page "Prodejní ceny": its columns, Delete and Insert there remove or
// add no line, a sale price typed keeps its pair with VAT.
TEST(UzivatelVstupRadku, TheSalePricePageRepricesButNeverAddsOrRemovesALine)
{
    UzivatelskyProgram p;
    Nastaveni n;
    polozka("SROUB", "ks", "100");
    TFormS21* o = okno(p, "10");   // a receipt
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("sroub"), u("3"));
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Cancel();
    ASSERT_EQ(r.RecordCount(), 1);
    testsupport::zalozka(o->PageControl1, u("Prodejní ceny"));
    QTableView* g = o->DBGridCeny;
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    QStringList titulky;
    for (int c = 0; c < m->columnCount(); ++c) titulky << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulky.mid(0, 9), (QStringList{u("Sklad"), u("Číslo položky"), u("Název"), u("Popis položky"), u("MJ"),
                                              u("Přirážka"), u("P.cena-DPH"), u("P.cena+DPH"), u("Skut.přirážka")}));
    g->setFocus();
    g->setCurrentIndex(m->index(0, m->columnOf(QStringLiteral("PCENA"))));
    zpracuj();
    for (const auto& k : {std::pair{Qt::Key_Delete, Qt::KeyboardModifiers(Qt::ControlModifier)},
                          std::pair{Qt::Key_Delete, Qt::KeyboardModifiers()},
                          std::pair{Qt::Key_Insert, Qt::KeyboardModifiers()},
                          std::pair{Qt::Key_Down, Qt::KeyboardModifiers()}}) {
        UzivatelskyProgram::klavesa(k.first, k.second);
        zpracuj();
        EXPECT_EQ(r.RecordCount() + (r.state() == MemTable::State::Insert ? 1 : 0), 1);
    }
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|3.000")});
    // The item of a line is not typed over here.
    g->setCurrentIndex(m->index(0, m->columnOf(QStringLiteral("CISLO"))));
    UzivatelskyProgram::pis(u("X"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|3.000")});
    g->setCurrentIndex(m->index(0, m->columnOf(QStringLiteral("PCENA"))));
    UzivatelskyProgram::pis(u("200"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    if (r.state() != MemTable::State::Browse) r.Post();
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), Currency::fromInt(200));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENAD")), Currency::fromInt(242)) << zpravy(p).toStdString();
    EXPECT_FALSE(o->EditVCena->text().isEmpty());
}

// Esc on a receipt's line goes on to its acquisition costs.
TEST(UzivatelVstupRadku, EscOnAReceiptsLineGoesToItsCosts)
{
    UzivatelskyProgram p;
    polozka("SROUB", "ks", "100");
    TFormS21* o = okno(p, "10");
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("sroub"), u("3"));
    naPrvniRadek(o);
    ASSERT_EQ(o->pamet.S092.state(), MemTable::State::Browse);
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    zpracuj();
    EXPECT_EQ(o->PageControl1->tabText(o->PageControl1->currentIndex()), u("Pořizovací náklady"));
    EXPECT_EQ(QApplication::focusWidget(), o->DBGridNaklady);
}

// Bad input: a 60-character code, a scale label shorter than its layout, a
// quantity "12,5,3" or of 10^13 is told and leaves the line as it was;
// nothing is written.
TEST(UzivatelVstupRadku, BadCodesAndQuantitiesAreToldAndChangeNothing)
{
    UzivatelskyProgram p;
    Nastaveni n;
    skener();
    polozka("SROUB", "ks", "100");
    TFormS21* o = okno(p, "60");
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(zadej(o, "CARKOD", QString(60, QLatin1Char('7'))));
    EXPECT_TRUE(p.odpovedi().saw(u("Čárový kód je delší než 15 znaků !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(radkyDokladu(o).isEmpty());
    EXPECT_EQ(udaj(o, "CARKOD"), QString());
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(zadej(o, "CARKOD", u("280012")));
    EXPECT_TRUE(p.odpovedi().saw(u("Čárový kód 280012 je kratší, než určuje nastavení kódu váhy !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(radkyDokladu(o).isEmpty());
    EXPECT_EQ(udaj(o, "CARKOD"), QString());

    radkypohybu::vezmiPolozku(o, u("sroub"), u("2"));
    for (const QString& spatne : {u("12,5,3"), u("10000000000000"), u("abc")}) {
        SCOPED_TRACE(spatne.toStdString());
        p.odpovedi().clear();
        naPrvniRadek(o);
        ASSERT_NO_FATAL_FAILURE(zadej(o, "MNOZ", spatne));
        EXPECT_FALSE(p.odpovedi().texts().isEmpty());
        EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|2.000")});
        UzivatelskyProgram::klavesa(Qt::Key_Escape);
        zpracuj();
    }
    EXPECT_EQ(radky(u("select count(*) from S022")), QStringList{u("0")});
}

// A sale from a fresh start typed by keys alone: the item numbers into the
// number column with Enter, the quantities with Enter, each line finished
// by Enter into the next; written, the lines are the rows of S022.
TEST(UzivatelVstupRadku, ASaleTypedByKeysIsWrittenAsTyped)
{
    UzivatelskyProgram p;
    polozka("SROUB", "ks", "100");
    polozka("MATICE", "ks", "100");
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR"));
    const auto sloupec = [o] { return o->ModelS092->fieldName(o->DBGrid1->currentIndex().column()).toUpper(); };
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "CISLO"));
    for (const auto& [cislo, mnoz] : {std::pair{"SROUB", "3"}, std::pair{"MATICE", "5"}}) {
        SCOPED_TRACE(cislo);
        ASSERT_EQ(sloupec(), u("CISLO")) << zpravy(p).toStdString();
        UzivatelskyProgram::pis(QLatin1String(cislo));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        ASSERT_EQ(sloupec(), u("MNOZ")) << zpravy(p).toStdString();
        UzivatelskyProgram::pis(QLatin1String(mnoz));
        // Enter through the rest of the line into the next one.
        const int pred = o->pamet.S092.RecordCount();
        for (int i = 0; i < 15 && o->pamet.S092.RecordCount() == pred; ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        ASSERT_EQ(o->pamet.S092.RecordCount(), pred + 1) << zpravy(p).toStdString();
        if (sloupec() != u("CISLO")) ASSERT_NO_FATAL_FAILURE(doBunky(o, "CISLO"));
    }
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, PCENA from S022 order by RADEK")),
              (QStringList{u("SROUB|3|100"), u("MATICE|5|100")}))
        << zpravy(p).toStdString();
}

// The keys of the lines grid: F2 edits a line, F4 takes the selected column
// from the line before (asking before it overwrites), Ctrl+V pastes the
// clipboard into the cell to be confirmed as typed, F8 shows the line's card;
// "*" of the keypad in the picker starts a sale on invoice to a dealer.
TEST(UzivatelVstupRadku, TheGridKeysTakeFromTheLineBeforePasteAndShowTheCard)
{
    UzivatelskyProgram p;
    Nastaveni n;
    polozka("SROUB", "ks", "50");
    polozka("MATICE", "ks", "50");
    TFormS21* o = okno(p, "60");
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("sroub"), u("2"));
    radkypohybu::vezmiPolozku(o, u("matice"), u("3"));
    ASSERT_EQ(radkyDokladu(o), (QStringList{u("SROUB|2.000"), u("MATICE|3.000")}));
    naPrvniRadek(o);
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    ASSERT_EQ(udaj(o, "CISLO"), u("MATICE"));
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "MNOZ"));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    UzivatelskyProgram::klavesa(Qt::Key_F4);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Přepsat hodnotu \"3\" ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|2.000"), u("MATICE|2.000")}));

    naPrvniRadek(o);
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "MNOZ"));
    QApplication::clipboard()->setText(u("7"));
    UzivatelskyProgram::klavesa(Qt::Key_V, Qt::ControlModifier);
    zpracuj();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), u("7"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|2.000"), u("MATICE|7.000")}));

    naPrvniRadek(o);
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "MNOZ"));
    QString karta;
    {
        testsupport::ModalniSkript s;
        s.pak([&karta](QWidget* w) {
            karta = QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        UzivatelskyProgram::klavesa(Qt::Key_F8);
        zpracuj();
    }
    EXPECT_EQ(karta, u("TFormS04"));

    // "*" in the picker: the head of a sale on invoice, then the quick add
    napis(o->EditCislo, u("sroub"));
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    o->DBGrid2->setFocus();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->setTextValue(u("1"));
            d->accept();
        });
        QTest::keyClick(o->DBGrid2, Qt::Key_Asterisk, Qt::KeypadModifier);
        zpracuj();
    }
    const MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.FieldByName(u("DP")).AsString().trimmed(), u("51"));
    EXPECT_EQ(h.FieldByName(u("FORMAUHR")).AsString().trimmed(), u("F"));
    EXPECT_EQ(h.FieldByName(u("DEALER")).AsString().trimmed(), u("M"));
}

// A name typed into a line without an item searches the picker by names, a
// description by descriptions; a line of an item keeps its texts unsearched.
TEST(UzivatelVstupRadku, ANameOrADescriptionTypedIntoALineSearchesThePicker)
{
    UzivatelskyProgram p;
    Nastaveni n;
    polozka("SROUB", "ks", "50");
    polozka("MATICE", "ks", "50");
    TFormS21* o = okno(p, "51");
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(zadej(o, "NAZEV", u("Zboží M")));
    EXPECT_EQ(o->EditNazev->text(), u("Zboží M"));
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    EXPECT_EQ(o->vyber.FieldByName(u("CISLO")).AsString().trimmed(), u("MATICE"));
    EXPECT_EQ(QApplication::focusWidget(), o->EditPopis);

    o->EditNazev->clear();
    ASSERT_NO_FATAL_FAILURE(zadej(o, "POPIS", u("Popis")));
    EXPECT_EQ(o->EditPopis->text(), u("Popis"));
    EXPECT_EQ(o->vyber.RecordCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), o->DBGrid2);

    // with its item the line's description is the user's own
    radkypohybu::vezmiPolozku(o, u("sroub"), u("2"));
    naPrvniRadek(o);
    o->EditPopis->clear();
    ASSERT_NO_FATAL_FAILURE(zadej(o, "POPIS", u("pozinkovaný")));
    EXPECT_EQ(udaj(o, "POPIS"), u("pozinkovaný"));
    EXPECT_NE(QApplication::focusWidget(), o->DBGrid2);
}

// A sale in whole packages takes the item's package price (its price level,
// turned out of VAT where the level includes it and the document does not);
// a quantity that is no whole package keeps the price; F12 on an item
// without a package price says so.
TEST(UzivatelVstupRadku, AWholePackageSaleTakesThePackagePrice)
{
    for (const auto& [typPCena2, cena] : {std::pair{0, "500.00"}, std::pair{1, "413.20"}}) {
        SCOPED_TRACE(typPCena2);
        UzivatelskyProgram p;
        Nastaveni n;
        TS001.PCenaBal = 2;
        TS001.PCenaBalZpus = 1;
        TS001.TypPCena2 = int16_t(typPCena2);
        polozka("BALENE", "ks", "50", ", KOEFMJ, PCENA2", ", 6, 500");
        polozka("VOLNE", "ks", "50");
        TFormS21* o = okno(p, "51");
        ASSERT_TRUE(o);
        ASSERT_FALSE(stock::CenaSDPH(o->stav.S003.TypCeny.str()));
        radkypohybu::vezmiPolozku(o, u("balene"), u("8"));
        EXPECT_EQ(o->pamet.S092.FieldByName(u("PCENA")).AsCurrency().toString(2), u("100.00"));
        naPrvniRadek(o);
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(zadej(o, "MNOZ", u("12")));
        EXPECT_TRUE(p.odpovedi().saw(u("Prodej celých balení - upravena prodejní cena !"))) << zpravy(p).toStdString();
        naPrvniRadek(o);
        EXPECT_EQ(o->pamet.S092.FieldByName(u("PCENA")).AsCurrency().toString(2), u(cena));
        EXPECT_EQ(o->pamet.S092.FieldByName(u("MNOZ")).AsCurrency().toString(3), u("12.000"));
    }
    UzivatelskyProgram p;
    Nastaveni n;
    TS001.PCenaBal = 2;
    polozka("VOLNE", "ks", "50");
    TFormS21* o = okno(p, "51");
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("volne"), u("3"));
    naPrvniRadek(o);
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "MNOZ"));
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F12);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Pro položku není zadána prodejní cena balení !")});
}

} // namespace pohyb_vstup_uzivatel_test

namespace pohyb_vstup_uzivatel_test {

// "/" in the quantity of a receipt's line opens the package dialog with what
// was typed as packages (3 of 12, plus 6 loose gives 42); "*" the other-unit
// dialog (2 pallets of 5 packages of 12 are 120 pieces, 1 200 a pallet is 20
// a piece). Each confirmed goes into the line as if typed with Enter.
TEST(UzivatelVstupRadku, SlashAndStarInTheQuantityOpenThePackageAndOtherUnitDialogs)
{
    UzivatelskyProgram p;
    polozka("KARTON", "ks", "0", ", KOEFMJ, KOEFMJ2, BALMJ, ROZBAL", ", 12, 5, 'krt', 0");
    TFormS21* o = okno(p, "10");   // a receipt
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("karton"), u("1"));
    naPrvniRadek(o);
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSDP*>(w);
        ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
        EXPECT_EQ(d->windowTitle(), u("Položka: KARTON"));
        EXPECT_EQ(d->MnozBal->text(), u("3"));
        EXPECT_EQ(d->MnozMJ->text(), u("0"));
        d->MnozMJ->setFocus();
        d->MnozMJ->selectAll();
        testsupport::napisAOdesli(d->MnozMJ, u("6"));
        EXPECT_EQ(d->Mnoz->text(), u("42"));
        QTest::keyClick(d->Mnoz, Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "MNOZ"));
    UzivatelskyProgram::pis(u("3"));
    QTest::keyClick(QApplication::focusWidget(), '/');
    zpracuj();
    EXPECT_EQ(radkyDokladu(o), QStringList{u("KARTON|42.000")}) << zpravy(p).toStdString();
    EXPECT_EQ(udaj(o, "ZMJ"), u("bal"));

    naPrvniRadek(o);
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSEG*>(w);
        ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
        d->MnozPalet->setFocus();
        d->MnozPalet->selectAll();
        testsupport::napisAOdesli(d->MnozPalet, u("2"));
        EXPECT_EQ(d->Mnoz->text(), u("120"));
        d->CenaAlt->setFocus();
        d->CenaAlt->selectAll();
        testsupport::napisAOdesli(d->CenaAlt, u("1200"));
    });
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "MNOZ"));
    QTest::keyClick(QApplication::focusWidget(), '*');
    zpracuj();
    EXPECT_EQ(radkyDokladu(o), QStringList{u("KARTON|120.000")}) << zpravy(p).toStdString();
    EXPECT_EQ(udaj(o, "ZMJ"), u("PAL"));
    EXPECT_EQ(o->pamet.S092.FieldByName(QStringLiteral("CENA")).AsCurrency(), Currency::fromInt(20));
    EXPECT_TRUE(p.odpovedi().texts().filter(u("není k dispozici")).isEmpty()) << zpravy(p).toStdString();
}

} // namespace pohyb_vstup_uzivatel_test

namespace pohyb_vstup_uzivatel_test {

// Alt+F9 on a receipt of 10 screws from a supplier with open order lines of
// 4 (older) and 10: the line is linked to the order line of 10, shown in the
// order column; the orders stay as they were until the receipt is written.
TEST(UzivatelVstupRadku, AltF9OnAReceiptLinksItsLineToTheSuppliersOpenOrder)
{
    UzivatelskyProgram p;
    polozka("SROUB", "ks", "0");
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1) values (901, 'Dodavatel', 'Dodavatel s.r.o.')"));
    proved(u("insert into S043 (EVIDCIS, DATUM, NAZEVDO) values (1, '2026-01-10', 'Dodavatel')"));
    proved(u("insert into S043 (EVIDCIS, DATUM, NAZEVDO) values (2, '2026-02-10', 'Dodavatel')"));
    proved(u("insert into S044 (ID, EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (11, 1, 1, 1, 'SROUB', 4, 0)"));
    proved(u("insert into S044 (ID, EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (21, 2, 1, 1, 'SROUB', 10, 0)"));
    TFormS21* o = okno(p, "10");   // a receipt
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Dodavatel"));
    zpracuj();
    ASSERT_EQ(o->pamet.S091.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed(), u("Dodavatel")) << zpravy(p).toStdString();
    radkypohybu::vezmiPolozku(o, u("sroub"), u("10"));
    naPrvniRadek(o);
    p.odpovedi().clear();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9, Qt::AltModifier);
    zpracuj();
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|10.000")}) << zpravy(p).toStdString();
    EXPECT_EQ(udaj(o, "CISLOOBJ"), u("2"));
    EXPECT_EQ(udaj(o, "RADEKOBJ"), u("21"));
    EXPECT_EQ(udaj(o, "POZNAMKA2"), u("2/1"));
    const int c = o->ModelS092->columnOf(QStringLiteral("POZNAMKA2"));
    ASSERT_GE(c, 0);
    EXPECT_FALSE(o->DBGrid1->isColumnHidden(c));
    EXPECT_EQ(radky(u("select cast(sum(MNOZDOD) as integer) from S044")), QStringList{u("0")});
}

} // namespace pohyb_vstup_uzivatel_test
