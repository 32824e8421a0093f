/*
 * Drives the running program through menus, keys and clicks, then checks the outcome in its
 * database tables. Openers return the form that the other helpers take. A bill goes through a
 * fixed order: items typed first, the form opened, its row made current, correction started, lines
 * typed, then written; only then does reading the table show them. The forms' flags bF9 and bF2
 * tell whether a correction or a new record is open. Where a modal dialog follows, its steps are
 * queued in a script before the key or click that opens it.
 */
#pragma once
// What the user tests of the bill-of-materials book "Výroba → Kusovník" and
// of the production orders "Výroba → Výrobní příkazy" share: the items typed
// into the stock, the bill book and its lines, the write and the prints; a
// job of the job book, the order book, its orders and their lines.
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
#include "production/formvc1.h"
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

namespace kusovnikyprikazy {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace cesta;

// Column indexes of GridRadky, counted from 0 (kCislo 1, kMnoz 5, kSkup 9), so the order here must
// stay that of the grid.
enum { kTyp, kCislo, kNazev, kPopis, kMJ, kMnoz, kKoef, kZtraty, kPoradi, kSkup };

// Filled by position: number and price are given for each item, the rest may be left out. An empty
// string means the field is not touched, so {"SEMI", "0", "", "2", "2"} skips kalkulace and sets
// druh and typ1.
struct PolozkaK {
    const char *cislo, *cena, *kalkulace = "", *druh = "", *typ1 = "", *sk = "";
};

// The items a new firm's user types into the item list (F2 of "Sklady → Položky"):
// number and name, pieces, the basic VAT band and the purchase price.
inline void polozkyK(UzivatelskyProgram& p, std::initializer_list<PolozkaK> seznam)
{
    // A failed ASSERT leaves only this helper or the lambda it stands in; the calling test runs
    // on.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* s11 = p.okno<TFormS11>();
    ASSERT_TRUE(s11);
    for (const PolozkaK& n : seznam) {
        SCOPED_TRACE(n.cislo);
        s11->DBGrid1->setFocus();
        // One script per item, queued before F2 because the dialog holds the program until it
        // closes.
        ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            // The number also serves as the name, which is why messages read "VYR - VYR".
            for (const auto& [pole, text] : {std::pair{"CISLO", n.cislo}, {"NAZEV", n.cislo}, {"MJ", "ks"}, {"TYPD", "2"},
                                             {"TYPDPH", "210"}, {"CENA", n.cena}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(pole));
                // A column that the first lookup does not know is sought among the price fields.
                if (!e) e = d->FrameSF1->poleCen(QLatin1String(pole));
                napis(e, u(text), Qt::Key_Tab);
            }
            if (*n.kalkulace) napis(d->FrameSF1->pole(QStringLiteral("CISKV")), u(n.kalkulace), Qt::Key_Tab);
            if (*n.druh) napis(d->FrameSF1->pole(QStringLiteral("DRUH")), u(n.druh), Qt::Key_Tab);
            if (*n.typ1) napis(d->FrameSF1->pole(QStringLiteral("TYP1")), u(n.typ1), Qt::Key_Tab);
            if (*n.sk) napis(d->FrameSF1->pole(QStringLiteral("SK")), u(n.sk), Qt::Key_Tab);
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            // A dialog still open after the write has refused the item. It is cancelled so that
            // the next item can be typed, and the count below reports the loss.
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    // Counts the whole table, so the helper needs an empty item list and can pass only once per
    // installation: seven items typed must give exactly "7".
    EXPECT_EQ(radky(u("select count(*) from S010")), QStringList{QString::number(seznam.size())}) << zpravy(p).toStdString();
    klikni(s11->btnZavrit);
}

inline TFormV12* kusovnikK(UzivatelskyProgram& p)
{
    // EXPECT, since a fatal ASSERT cannot stand in a function that returns a value; the caller
    // checks the pointer.
    EXPECT_TRUE(p.menu({u("Výroba"), u("Kusovník")}));
    return p.okno<TFormV12>();
}

// The list's row of the item made current, as a user clicks it.
inline void naPolozkuK(TFormV12* k, const char* cislo)
{
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    QAbstractItemModel* m = k->DBGrid1->model();
    // Each row is made current in turn and the number read from the dataset that follows it, not
    // from the grid's text. With no match the last row stays current and the failure is recorded
    // without stopping the test.
    for (int r = 0; r < m->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(m->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed() == QLatin1String(cislo)) return;
    }
    ADD_FAILURE() << "no item " << cislo;
}

inline void f9K(TFormV12* k)
{
    k->DBGrid1->setFocus();
    zpracuj();
    klikni(k->btnOpravit);
    // The form stays in correction until zapsatK or a cancel ends it.
    ASSERT_TRUE(k->bF9);
}

inline void zapsatK(UzivatelskyProgram& p, TFormV12* k)
{
    klikni(k->btnZapsat);
    // The flag falls when the write is accepted; if it is still set, the program's messages say
    // why.
    EXPECT_FALSE(k->bF9) << zpravy(p).toStdString();
}

// The bill's lines typed into the empty lines at the end: component, quantity, group.
inline void napisRadkyK(TFormV12* k, std::initializer_list<std::tuple<const char*, const char*, const char*>> radky)
{
    for (const auto& [cislo, mnoz, skup] : radky) {
        // The last row is the empty one, taken afresh for each line because the grid grows: with
        // M1 and M2 present rowCount is 3 and the new component goes into row 2.
        const int r = k->GridRadky->rowCount() - 1;
        cesta::bunkaTabulky(k->GridRadky, r, kCislo, u(cislo));
        // Checked before the quantity is typed, so that a component not accepted ends the typing
        // here.
        ASSERT_EQ(k->GridRadky->item(r, kCislo)->text(), u(cislo));
        // A found component brings the quantity 1 by itself, so "1" is not typed; an empty group
        // is likewise left alone.
        if (QLatin1String(mnoz) != QLatin1String("1")) cesta::bunkaTabulky(k->GridRadky, r, kMnoz, u(mnoz));
        if (*skup) cesta::bunkaTabulky(k->GridRadky, r, kSkup, u(skup));
    }
}

// F6, the print list's entry `sablona`, the preview saved as PDF; its text.
inline QString tiskniK(UzivatelskyProgram& p, TFormV12* k, const char* sablona)
{
    // The directory is deleted on return, so the PDF is read before that.
    QTemporaryDir vystup;
    ModalniSkript s;
    // The steps run in the order queued: first the print list, then the preview it opens.
    s.pak(testsupport::nahledSestavy(QString::fromLatin1(sablona)));
    s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
    QTest::mouseClick(k->btnF6, Qt::LeftButton);
    zpracuj();
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << sablona << " " << zpravy(p).toStdString();
    // No file gives an empty text. Simplifying turns line breaks into single spaces, so captions
    // of several words can be searched for.
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).simplified() : QString();
}

// The picker's step: down its list to the row whose column `klic` reads `kod`, Enter.
inline testsupport::ModalniSkript::Krok vyberK(const char* klic, const QString& kod)
{
    // The step runs later: `kod` is copied, but `klic` is only a pointer and must outlive it, as a
    // literal does.
    return [klic, kod](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01);
        MemTable& s = c01->pFIBDataSetC;
        const int i = s.fieldIndex(QLatin1String(klic));
        ASSERT_GE(i, 0) << klic;
        int radek = -1;
        // No break, so among duplicates the last matching row is taken.
        for (int r = 0; r < s.RecordCount(); ++r)
            if (s.valueAt(r, i).toString().trimmed() == kod) radek = r;
        ASSERT_GE(radek, 0) << kod.toStdString();
        // Ctrl+Home gives a known start; row 2 then takes two Downs. This counts on the grid
        // showing the rows in the table's order.
        QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < radek; ++r) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

// The workstation's item search ("Výběr položky dokladu - hledat podle") set in "Sklady → Nastavení parametrů".
inline void hledejPolK(UzivatelskyProgram& p, const char* hodnota)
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
    // Read back from the database, where exactly one row with the new value is expected.
    EXPECT_EQ(radky(u("select HLEDEJPOLF3 from S002")), QStringList{QLatin1String(hodnota)}) << zpravy(p).toStdString();
}

// The order's logged changes of its head, sorted.
inline QStringList opravyHlavickyK(const char* cisloVP)
{
    QStringList t = radky(u("select TEXT from V049 where CISLOVP = '%1' and TEXT starting with 'Oprava '").arg(QLatin1String(cisloVP)));
    for (QString& x : t) x = x.trimmed();
    // The query sets no order, so sorting makes the comparison independent of it.
    t.sort();
    return t;
}

// Written lines by component number, not in typing order: fields split by "|", lines by "/", as in
// "M1|2|/M2|1|", where the bar at the end is an empty group. An empty bill gives an empty string.
inline QString bomK(const char* polVys)
{
    return radky(u("select POLNIZ, MNOZ, SKUP from V023 where POLVYS = '%1' order by POLNIZ").arg(QLatin1String(polVys))).join('/');
}

// A job typed into "Výroba → Kniha zakázek" (F2, the customer and the job's title, written); its number.
inline QString zakazkaK(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Výroba"), u("Kniha zakázek")}));
    TFormV11* z = p.okno<TFormV11>();
    EXPECT_TRUE(z);
    // Stands in for ASSERT, which a function returning a value cannot use.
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
    // Takes the highest number as that of the job just written, so it holds only while numbers
    // grow and the write above succeeded.
    return radky(u("select max(ZAKAZKA) from V021")).value(0);
}

inline TFormV13* prikazyK(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Výroba"), u("Výrobní příkazy")}));
    return p.okno<TFormV13>();
}

inline void naPrikazK(TFormV13* k, const char* cislo)
{
    // The same walk as naPolozkuK, with the order's number as the key.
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

// Leaves the new order open and unwritten; the caller fills its fields and writes it.
inline void novyPrikazK(TFormV13* k)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_TRUE(k->bF2);
}

inline void poleK(TFormV13* k, const char* sloupec, const QString& text) { napis(k->pole.value(QLatin1String(sloupec)), text); }

// Lines in RADEK order, joined in the same way as in bomK.
inline QString radkyVP(const char* cislo)
{
    return radky(u("select RADEK, SKUP, CISLO, MNOZ from V047 where CISLOVP = '%1' order by RADEK").arg(QLatin1String(cislo))).join('/');
}

// "Číselníky → Výroba", the list of button `tlacitko`: one row typed by its columns, "Uložit".
inline void radekCiselnikuK(UzivatelskyProgram& p, const char* tlacitko, std::initializer_list<std::pair<const char*, const char*>> pole)
{
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Výroba")}));
    auto* okno = p.okno<TFormVC1>();
    ASSERT_TRUE(okno);
    auto* b = okno->findChild<QPushButton*>(QLatin1String(tlacitko));
    ASSERT_TRUE(b);
    klikni(b);
    // Correction must be on before Insert adds the row.
    QTest::keyClick(okno->CRDBGrid1, Qt::Key_F9);
    ASSERT_TRUE(okno->RezimOprav());
    QTest::keyClick(okno->CRDBGrid1, Qt::Key_Insert);
    for (const auto& [sloupec, text] : pole) {
        const int col = okno->model->columnOf(QLatin1String(sloupec));
        ASSERT_GE(col, 0) << sloupec;
        // The row is read from the current index each time, so each value lands in the inserted
        // row while only the column changes. Values go straight into the model, without typing in
        // a cell editor.
        const QModelIndex i = okno->model->index(okno->CRDBGrid1->currentIndex().row(), col);
        okno->CRDBGrid1->setCurrentIndex(i);
        ASSERT_TRUE(okno->model->setData(i, u(text))) << sloupec;
    }
    klikni(okno->btnUloz);
    // Leaving correction is the sign that the row was accepted.
    EXPECT_FALSE(okno->RezimOprav()) << zpravy(p).toStdString();
    klikni(okno->btnZavrit);
}

} // namespace kusovnikyprikazy
