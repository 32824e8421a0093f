#pragma once
// The steps of the stock road that later stock roads share: "Sklady → Pohyb
// zásob" with a new item from its button and a document typed and written,
// the card and the lines a document left, an inventory counted and closed
// in "Sklady → Inventury", a bill of materials typed in "Výroba → Kusovník",
// a job in "Výroba → Kniha zakázek", a production order in "Výroba → Výrobní
// příkazy", its material issued with "Výdej materiálu" and a group's sheet
// read into its clipboard and put in; an item lent in
// "Sklady → Kniha pronájmu" and its rental ended.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QInputDialog>
#include "books/seznamknihy.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <initializer_list>
#include <tuple>
#include <vector>
#include <xlsxwriter.h>
#include "platform/programtime.h"
#include "production/formv11.h"
#include "production/formv12.h"
#include "production/formv13.h"
#include "production/formvd3.h"
#include "production/formvd6.h"
#include "stock/inventura/forms45.h"
#include "stock/pohyb/forms21.h"
#include "stock/preceneni/forms46.h"
#include "stock/pronajem/forms43.h"
#include "stock/pronajem/formse2.h"
#include "stock/polozky/forms02.h"
#include "stock/uzaverka/forms61.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace skladcesta {

using testsupport::UzivatelskyProgram;
using namespace cesta;

inline QString dnes() { return programtime::today().toString(QStringLiteral("dd.MM.yyyy")); }

inline TFormS21* pohybZasob(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    return p.okno<TFormS21>();
}

// A new item as the user enters it from the stock window: "Nová položka",
// its number, name, unit and VAT class typed (and the fields of `dalsi`,
// such as its price), "Zapsat".
inline void novaPolozka(UzivatelskyProgram& p, TFormS21* o, const char* cislo, const char* nazev,
                        std::initializer_list<std::pair<const char*, const char*>> dalsi = {})
{
    std::vector<std::pair<const char*, const char*>> pole{{"CISLO", cislo}, {"NAZEV", nazev}, {"MJ", "ks"}, {"TYPD", "2"}};
    pole.insert(pole.end(), dalsi.begin(), dalsi.end());
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS02*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        for (const auto& [sloupec, text] : pole) {
            QLineEdit* e = d->FrameSF1->pole(QLatin1String(sloupec));
            ASSERT_TRUE(e) << sloupec;
            e->setFocus();
            zpracuj();
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            UzivatelskyProgram::pis(u(text));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            zpracuj();
        }
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
    });
    klikni(o->btnF2);
    EXPECT_EQ(radky(u("select count(*) from S010 where CISLO = '%1'").arg(QLatin1String(cislo))), QStringList{u("1")})
        << zpravy(p).toStdString();
}

// One line of a document: the item typed into the picker, its quantity and,
// for a receipt, its price typed into the line.
struct Radek {
    const char* hledat;
    const char* mnoz;
    const char* cena = nullptr;
};

// The number of the last stock document, 0 when there is none.
inline int64_t posledniDoklad() { return radky(u("select coalesce(max(DOKLAD), 0) from S021")).value(0).toLongLong(); }

// A document typed in "Pohyb zásob": its movement type, the job of its head
// (the question whether to fill in the material of the job's items
// answered No), its lines.
inline void napisDoklad(UzivatelskyProgram& p, TFormS21* o, const char* dp, std::initializer_list<Radek> radkyDokladu,
                        const QString& zakazka = {})
{
    ASSERT_NO_FATAL_FAILURE(napis(o->pole.value(QStringLiteral("DP")), QLatin1String(dp)));
    ASSERT_EQ(o->pamet.S091.TextPole(QStringLiteral("DP")).trimmed(), QLatin1String(dp)) << zpravy(p).toStdString();
    if (!zakazka.isEmpty()) {
        p.odpovedi().answer(ui::No);
        ASSERT_NO_FATAL_FAILURE(napis(o->pole.value(QStringLiteral("ZAKAZKA")), zakazka));
        ASSERT_EQ(o->pamet.S091.TextPole(QStringLiteral("ZAKAZKA")).trimmed(), zakazka) << zpravy(p).toStdString();
    }
    int i = 0;
    for (const Radek& r : radkyDokladu) {
        radkypohybu::novyRadek(o);
        ASSERT_NO_FATAL_FAILURE(radkypohybu::vezmiPolozku(o, u(r.hledat), u(r.mnoz)));
        if (r.cena) ASSERT_NO_FATAL_FAILURE(bunka(o->DBGrid1, i, "CENA", u(r.cena)));
        ++i;
    }
}

// The acquisition costs of the receipt being typed: Esc from the lines to
// "Pořizovací náklady", the cost item's number typed with Enter and its
// amount typed over the price with Enter; Esc goes on to "Prodejní ceny".
inline void naklady(TFormS21* o, const char* cislo, const char* castka)
{
    // The last line typed stands confirmed, as moving off it leaves it.
    MemTable& r = o->pamet.S092;
    if (r.state() == MemTable::State::Insert && r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) r.Cancel();
    else if (r.state() != MemTable::State::Browse) r.Post();
    o->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    if (UzivatelskyProgram::fokus() != o->DBGridNaklady) UzivatelskyProgram::klavesa(Qt::Key_Escape);
    ASSERT_EQ(UzivatelskyProgram::fokus(), o->DBGridNaklady) << o->PageControl1->currentIndex();
    UzivatelskyProgram::pis(u(cislo));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(o->ModelS093->fieldName(o->DBGridNaklady->currentIndex().column()).toUpper(), u("CENA"));
    UzivatelskyProgram::pis(u(castka));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    zpracuj();
    ASSERT_EQ(o->PageControl1->currentIndex(), 2);
}

// "Zapsat doklad" with every question answered Yes: the number the document
// was written under, 0 when nothing was written.
inline int64_t zapisDoklad(UzivatelskyProgram& p, TFormS21* o)
{
    const int64_t pred = posledniDoklad();
    p.odpovedi().fallback = ui::Yes;
    klikni(o->btnZapsat);
    zpracuj();
    p.odpovedi().fallback = ui::No;
    const int64_t po = posledniDoklad();
    return po == pred ? 0 : po;
}

inline int64_t novyDoklad(UzivatelskyProgram& p, TFormS21* o, const char* dp, std::initializer_list<Radek> radkyDokladu,
                      const QString& zakazka = {})
{
    napisDoklad(p, o, dp, radkyDokladu, zakazka);
    return zapisDoklad(p, o);
}

// The document in the window given up: "Zrušit" and its question answered Yes.
inline void zrusDoklad(UzivatelskyProgram& p, TFormS21* o)
{
    p.odpovedi().fallback = ui::Yes;
    klikni(o->btnZrusit);
    p.odpovedi().fallback = ui::No;
}

// A card of warehouse 1: quantity and value.
inline QString karta(const char* cislo)
{
    return radky(u("select ZUST, KZUST from S011 where SKLAD = 1 and CISLO = '%1'").arg(QLatin1String(cislo))).value(0);
}

inline QStringList radkyDokladu(int64_t d)
{
    return radky(u("select CISLO, MNOZ, KC, BZ from S022 where DOKLAD = %1 order by RADEK").arg(d));
}

// "Sklady → Inventury": a new inventory of warehouse 1 from its cards, the
// counts of `pocty` typed into their lines (the others keep the balance a
// fresh firm presets), the differences computed on "Vyhodnocení" (its tab
// of shortages read into `manka`: item, quantity, value as shown) and the
// inventory closed. The inventory's number.
inline QString inventura(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, const char*>> pocty,
                         QStringList* manka = nullptr)
{
    QString cislo;
    [&] {
        ASSERT_TRUE(p.menu({u("Sklady"), u("Inventury")}));
        auto* f = p.okno<TFormS45>();
        ASSERT_TRUE(f);
        klikni(f->btnNova);
        cislo = f->EditCisloInv->text();
        testsupport::prepis(f->EditSklad, QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        zpracuj();
        klikni(f->btnVytvorit);
        QTableWidget* g = f->CRDBGridA22;
        const int c = TFormS45::Sloupce().indexOf(QStringLiteral("STAV"));
        for (const auto& [polozka, pocet] : pocty) {
            int r = 0;
            while (r < g->rowCount() && !(g->item(r, 0) && g->item(r, 0)->text() == QLatin1String(polozka))) ++r;
            ASSERT_LT(r, g->rowCount()) << polozka;
            g->scrollToItem(g->item(r, c));
            UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
            UzivatelskyProgram::pis(u(pocet));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zpracuj();
        }
        p.odpovedi().clear();
        testsupport::zalozka(f->PageControlInv, u("Vyhodnocení"));
        klikni(f->btnVypocet);
        ASSERT_TRUE(f->btnUzavrit->isEnabled());
        if (manka) {
            UzivatelskyProgram::klikni(f->TabRozdily, f->TabRozdily->tabRect(1).center());
            zpracuj();
            for (int r = 0; r < f->GridRozdily->rowCount(); ++r)
                *manka << QStringList{f->GridRozdily->item(r, 0)->text(), f->GridRozdily->item(r, 4)->text(),
                                      f->GridRozdily->item(r, 6)->text()}
                              .join(QLatin1Char('|'));
        }
        p.odpovedi().fallback = ui::Yes;
        klikni(f->btnUzavrit);
        p.odpovedi().fallback = ui::No;
        ASSERT_TRUE(p.odpovedi().saw(u("Inventura č.%1 byla uzavřena !").arg(cislo))) << zpravy(p).toStdString();
        klikni(f->btnZavrit);
    }();
    return cislo;
}

// "Výroba → Kusovník": the item's bill typed after "Opravit (F9)" (component,
// quantity, group), "Zapsat".
inline void kusovnik(UzivatelskyProgram& p, const char* vyrobek,
                     std::initializer_list<std::tuple<const char*, const char*, const char*>> radkyKusovniku)
{
    enum { kCislo = 1, kMnoz = 5, kSkup = 9 };
    ASSERT_TRUE(p.menu({u("Výroba"), u("Kusovník")}));
    auto* k = p.okno<TFormV12>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    QAbstractItemModel* m = k->DBGrid1->model();
    bool nalezen = false;
    for (int r = 0; r < m->rowCount() && !nalezen; ++r) {
        k->DBGrid1->setCurrentIndex(m->index(r, 0));
        zpracuj();
        nalezen = k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed() == QLatin1String(vyrobek);
    }
    ASSERT_TRUE(nalezen) << vyrobek;
    k->DBGrid1->setFocus();
    zpracuj();
    klikni(k->btnOpravit);
    ASSERT_TRUE(k->bF9);
    for (const auto& [cislo, mnoz, skup] : radkyKusovniku) {
        const int r = k->GridRadky->rowCount() - 1;
        bunkaTabulky(k->GridRadky, r, kCislo, u(cislo));
        ASSERT_EQ(k->GridRadky->item(r, kCislo)->text(), u(cislo));
        bunkaTabulky(k->GridRadky, r, kMnoz, u(mnoz));
        if (*skup) bunkaTabulky(k->GridRadky, r, kSkup, u(skup));
    }
    klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << zpravy(p).toStdString();
    klikni(k->btnZavrit);
}

// "Výroba → Kniha zakázek": F2, the customer and the job's title, "Zapsat".
// The job's number.
inline QString zakazka(UzivatelskyProgram& p, const char* zakaznik, const char* nazev)
{
    QString cislo;
    [&] {
        ASSERT_TRUE(p.menu({u("Výroba"), u("Kniha zakázek")}));
        auto* z = p.okno<TFormV11>();
        ASSERT_TRUE(z);
        z->PageControl1->setCurrentIndex(0);
        z->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
        ASSERT_TRUE(z->bF2);
        napis(z->findChild<QLineEdit*>(QStringLiteral("DBEditNAZEV")), u(zakaznik));
        napis(z->findChild<QLineEdit*>(QStringLiteral("DBEditNAZEVZAK")), u(nazev));
        klikni(z->btnZapsat);
        ASSERT_FALSE(z->bF2) << zpravy(p).toStdString();
        klikni(z->btnZavrit);
        cislo = radky(u("select max(ZAKAZKA) from V021")).value(0);
    }();
    return cislo;
}

// "Výroba → Výrobní příkazy": F2, the fields of `pole` typed in their order
// (the product's number first: its lines come from its bill), "Zapsat".
inline TFormV13* vyrobniPrikaz(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, QString>> pole)
{
    TFormV13* k = nullptr;
    [&] {
        ASSERT_TRUE(p.menu({u("Výroba"), u("Výrobní příkazy")}));
        k = p.okno<TFormV13>();
        ASSERT_TRUE(k);
        k->PageControl1->setCurrentIndex(0);
        k->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
        ASSERT_TRUE(k->bF2);
        for (const auto& [sloupec, text] : pole) {
            SCOPED_TRACE(sloupec);
            ASSERT_NO_FATAL_FAILURE(napis(k->pole.value(QLatin1String(sloupec)), text));
        }
        klikni(k->btnZapsat);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }();
    return k;
}

// A material group's sheet as the production preparation writes it: codes in
// column B, quantities in column C, from row 1.
inline void sesitSkupiny(const QString& soubor, std::initializer_list<std::pair<const char*, double>> radky)
{
    lxw_workbook* wb = workbook_new(soubor.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_row_t r = 0;
    for (const auto& [kod, mnoz] : radky) {
        worksheet_write_string(ws, r, 1, kod, nullptr);
        worksheet_write_number(ws, r++, 2, mnoz, nullptr);
    }
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// "Výroba → Výrobní příkazy": the list's current order, the group button
// `tlacitko` ("btnSkupA", "btnSkupB") with the sheet chosen in the file
// dialog (the group's lines entered before kept on Yes), "Vložit" from the
// clipboard and "Zapsat".
inline void zasobnikZeSesitu(UzivatelskyProgram& p, TFormV13* k, const char* tlacitko, const QString& soubor)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    auto* b = k->findChild<QPushButton*>(QLatin1String(tlacitko));
    ASSERT_TRUE(b) << tlacitko;
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    p.odpovedi().answer(ui::Yes);
    klikni(b);
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    klikni(k->btnVlozit);
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
}

// "Výdej materiálu" of the current order: the choice "V - Všechny skupiny",
// its question answered Yes, the preview closed. The number.
inline int64_t vydejMaterialu(UzivatelskyProgram& p, TFormV13* k)
{
    const int64_t pred = posledniDoklad();
    [&] {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormVD3*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (QPushButton* b : d->volby)
                if (b->objectName() == u("btnVolbaV")) return klikni(b);
            ADD_FAILURE() << "no choice V";
            d->reject();
        });
        s.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(k->btnVydej);
        EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést výdej materiálu (V) ?"))) << zpravy(p).toStdString();
    }();
    const int64_t po = posledniDoklad();
    return po == pred ? 0 : po;
}

// "Výroba → Kniha zakázek", F6, the job print `sestava` ("TZAKVYH1" the
// evaluation of the current job, "TZAKVYH2" the consumption of material on
// jobs) for the period and the jobs it offers (the year, the current job),
// the preview saved as PDF. Its text.
inline QString tiskZakazky(UzivatelskyProgram& p, const char* sestava)
{
    QString text;
    [&] {
        ASSERT_TRUE(p.menu({u("Výroba"), u("Kniha zakázek")}));
        auto* z = p.okno<TFormV11>();
        ASSERT_TRUE(z);
        QTemporaryDir vystup;
        {
            testsupport::ModalniSkript s;
            s.pak(testsupport::nahledSestavy(QLatin1String(sestava)));
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<TFormVD6*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            });
            s.pak(ulozNahled(vystup.path(), QStringLiteral("vyhodnoceni")));
            QTest::mouseClick(z->btnF6, Qt::LeftButton);
            zpracuj();
        }
        const QString pdf = QDir(vystup.path()).filePath(QStringLiteral("vyhodnoceni.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        text = testsupport::textPdf(pdf).replace(QChar(0xA0), QLatin1Char(' ')).simplified();
        klikni(z->btnZavrit);
    }();
    return text;
}

// "Výroba → Výrobní příkazy", F6 "Nedokončená výroba": the questions answered by
// `odpovedi` (the adjusted valuation, the wages, the coefficients), the day typed
// (empty: the preset kept, told in `predvoleno`), the preview saved as PDF. Its text.
inline QString nedokoncenaVyroba(UzivatelskyProgram& p, TFormV13* k, const QString& den,
                                 std::initializer_list<ui::Answer> odpovedi, QString* predvoleno = nullptr)
{
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TVPRIK61")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Nedokončená výroba"));
            EXPECT_EQ(d->labelText(), u("Ke dni:"));
            if (predvoleno) *predvoleno = d->textValue();
            if (!den.isEmpty()) d->setTextValue(den);
            d->accept();
        });
        s.pak(ulozNahled(vystup.path(), u("oceneni")));
        p.odpovedi().clear();
        for (ui::Answer a : odpovedi) p.odpovedi().answer(a);
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = QDir(vystup.path()).filePath(u("oceneni.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xA0), QLatin1Char(' ')).simplified() : QString();
}

// "Výroba → Výrobní příkazy", F6 "Porovnání plánu a výdeje materiálu" of the
// current order, the preview saved as PDF. Its text.
inline QString porovnaniVydeje(UzivatelskyProgram& p, TFormV13* k)
{
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TVPRIK25")));
        s.pak(ulozNahled(vystup.path(), u("porovnani")));
        p.odpovedi().clear();
        k->PageControl1->setCurrentIndex(0);
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = QDir(vystup.path()).filePath(u("porovnani.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xA0), QLatin1Char(' ')).simplified() : QString();
}

// "Sklady → Uzávěrka": the month of today typed, "Zaúčtování zásob" computed
// and "Zápis do účetnictví" confirmed, dated the month's last day. The
// journal's stock rows (debit, credit, amount) of the movement types `dp`.
inline QStringList zauctovaniMesice(UzivatelskyProgram& p, const QString& dp)
{
    const QDate den = programtime::today();
    [&] {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* f = qobject_cast<TFormS61*>(w);
            ASSERT_TRUE(f) << w->metaObject()->className();
            testsupport::prepis(f->Edit2, QDate(den.year(), den.month(), den.daysInMonth()).toString(QStringLiteral("dd.MM.yyyy")));
            testsupport::prepis(f->Edit1, QString::number(den.month()));
            zpracuj();
            ASSERT_TRUE(f->btnMUcVypocet->isEnabled()) << f->btnMUcVypocet->toolTip().toStdString();
            klikni(f->btnMUcVypocet);
            ASSERT_TRUE(f->zauctovani()) << zpravy(p).toStdString();
            p.odpovedi().answer(ui::Ok);
            klikni(f->btnMUcZapis);
            EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtování zapsáno do účetního deníku !"))) << zpravy(p).toStdString();
            f->reject();
        });
        ASSERT_TRUE(p.menu({u("Sklady"), u("Uzávěrka")}));
    }();
    return radky(u("select DP, UCETM, UCETD, sum(KC) from H052 where ZDROJ = 'SD' and DP in (%1)"
                   " group by DP, UCETM, UCETD order by DP, UCETM").arg(dp));
}

// "Sklady → Kniha pronájmu": `cislo` lent to Jan Dvorak from 15.12.2026 10:00
// at the day rate `sazba` with the deposit `kauce`, both typed into its line,
// written (the contract's preview closed), and ended with "Ukončení nájmu" on
// 17.12.2026 09:50 without a print; the settlement's stock document.
inline int64_t pronajem(UzivatelskyProgram& p, const char* cislo, const char* sazba, const char* kauce)
{
    if (!p.menu({u("Sklady"), u("Kniha pronájmu")})) return 0;
    TFormS43* f = p.okno<TFormS43>();
    if (!f) return 0;
    klikni(f->btnNova);
    testsupport::prepis(f->EditDatum, u("15.12.2026 10:00"));
    testsupport::prepis(f->EditJmeno, u("Jan Dvorak"));
    testsupport::prepis(f->EditCisloOP, u("OP123456"));
    testsupport::prepis(f->EditDatPred, u("17.12.2026"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    f->ComboSazba3->setCurrentIndex(0);
    QTableWidget* g = f->CRDBGridA21;
    const auto bunka = [&](int sloupec, const char* text) {
        g->setFocus();
        g->setCurrentCell(0, sloupec);
        UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(0, sloupec)).center());
        UzivatelskyProgram::pis(u(text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    };
    bunka(TFormS43::sCislo, cislo);
    bunka(TFormS43::sSazba1, sazba);
    bunka(TFormS43::sKauce, kauce);
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled());
        klikni(f->btnZapsat);
    }
    if (f->bF2) return 0;
    testsupport::zalozka(f->PageControl1, u("Detail"));
    testsupport::ModalniSkript konec;
    konec.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSE2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        testsupport::prepis(d->EditDatUkon, u("17.12.2026 09:50"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        d->ComboTisk->setCurrentIndex(0);
        klikni(d->btnOK);
    });
    klikni(f->btnUkonceni);
    return f->smlouva().hlava.doklad2;
}

// "Sklady → Kniha přecenění": a document of the kind "0  Prodejní ceny C0"
// for item `cislo` chosen by its number, its new price `cena` typed into the
// line, written, then processed with F8 (both questions answered Yes); the
// document's number, 0 when it was not written.
inline int64_t preceneni(UzivatelskyProgram& p, const char* cislo, const char* cena)
{
    if (!p.menu({u("Sklady"), u("Kniha přecenění")})) return 0;
    TFormS46* f = p.okno<TFormS46>();
    if (!f) return 0;
    klikni(f->btnNova);
    f->ComboTyp->setCurrentIndex(f->ComboTyp->findText(u("0  Prodejní ceny C0")));
    testsupport::prepis(f->EditCislo1, u(cislo));
    testsupport::prepis(f->EditCislo2, u(cislo));
    // the answers earlier steps gave for questions they did not meet are not this step's
    ui::Responder& r = p.odpovedi();
    r.fallback = ui::Abort;
    while (r.next(ui::Kind::Question, {}, {}) != ui::Abort) {
    }
    r.fallback = ui::No;
    r.clear();
    r.answer(ui::Yes);
    klikni(f->btnVytvorit);
    QTableWidget* g = f->CRDBGridA21;
    EXPECT_EQ(g->rowCount(), 1);
    if (g->rowCount() != 1) return 0;
    g->setFocus();
    g->setCurrentCell(0, TFormS46::sCenaN);
    zpracuj();
    UzivatelskyProgram::pis(u(cena));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    klikni(f->btnZapsat);
    EXPECT_FALSE(f->bF2) << zpravy(p).toStdString();
    if (f->bF2) return 0;
    const int64_t d = radky(u("select max(DOKLAD) from S131")).value(0).toLongLong();
    if (!f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QString::number(d)})) return 0;
    f->DBGrid1->setFocus();
    p.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    return d;
}

} // namespace skladcesta
