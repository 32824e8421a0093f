#pragma once
// The steps of the bookkeeper's road that the roads of several months share:
// an issued invoice typed and posted from its book, the journal's lines a
// document wrote, the closings window and the firm's archive year from the
// menu, the answers to the questions asked on the way.
#include <gtest/gtest.h>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formud8.h"
#include "accounting/faktury/frameuf3.h"
#include <QListWidget>
#include "accounting/formu11.h"
#include "accounting/prikazy/formu17.h"
#include "accounting/upominky/formu53.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/programtime.h"
#include "accounting/formu11_rozbory.h"
#include "accounting/uzaverky/formu61.h"
#include "admin/formu91.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shell/vstupnidialog.h"
#include "shared/dialogs/formtd1.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace mesic {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// A document's lines in the journal: debit and credit account, amount.
inline std::string zauctovani(const char* zdroj, const QString& doklad)
{
    return radky(u("select UCETM, UCETD, KC from H052 where ZDROJ = '%1' and DOKLAD = %2 order by UCETM, UCETD")
                     .arg(QLatin1String(zdroj), doklad))
        .join(QStringLiteral(" / "))
        .toStdString();
}

// The days a source's journal rows bear, as the journal shows them.
inline std::string datumyZdroje(const char* zdroj)
{
    return radky(u("select distinct lpad(extract(day from DATUM), 2, '0') || '.' || lpad(extract(month from DATUM), 2, '0')"
                   " || '.' || extract(year from DATUM) from H052 where ZDROJ = '%1' order by 1")
                     .arg(QLatin1String(zdroj)))
        .join(QStringLiteral(" / "))
        .toStdString();
}

// The rows a query gives, joined for the test's messages.
inline std::string vypis(const QString& sql) { return radky(sql).join(QStringLiteral(" / ")).toStdString(); }

// An amount as the screen shows it, without the thousands' blanks.
inline QString bezMezer(QString s) { return s.remove(QLatin1Char(' ')).remove(QChar(0xa0)).trimmed(); }

// A date typed over a date edit: a click into it, its text selected by
// Home and Shift+End (the date filter takes no Ctrl+A), the date, then `konec`.
inline void napisDatum(QLineEdit* e, const QString& datum, Qt::Key konec = Qt::Key_Return)
{
    ASSERT_TRUE(e);
    klikni(e);
    ASSERT_EQ(QApplication::focusWidget(), e) << e->objectName().toStdString();
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
    UzivatelskyProgram::pis(datum);
    UzivatelskyProgram::klavesa(konec);
    zpracuj();
    ASSERT_EQ(e->text(), datum);
}

// The answer to every question asked while `krok` runs (the messages are
// kept in the log); the usual "No" afterwards.
inline void odpovidej(UzivatelskyProgram& p, ui::Answer a, const std::function<void()>& krok)
{
    p.odpovedi().fallback = a;
    krok();
    p.odpovedi().fallback = ui::No;
}

// A book whose "Zapsat" began the next document at once: that entry left
// with "Zrušit zápis", back to the list.
template <class Kniha>
inline void zpetNaSeznam(UzivatelskyProgram& p, Kniha* k)
{
    if (k->bF2 || k->bF9) odpovidej(p, ui::Yes, [&] { klikni(k->btnZrusit); });
    ASSERT_FALSE(k->bF2 || k->bF9) << zpravy(p).toStdString();
}

// The journal the posting question opened, its lines written by "Zapsat"
// without a word; the next entry it then offers is left.
inline void zapisZauctovani(UzivatelskyProgram& p)
{
    auto* denik = p.okno<TFormU11>();
    ASSERT_TRUE(denik) << zpravy(p).toStdString();
    ASSERT_TRUE(denik->bF2) << zpravy(p).toStdString();
    EXPECT_GT(denik->U052.RecordCount(), 0);
    p.odpovedi().clear();
    klikni(denik->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, denik));
}

// A dialog opened on the way: a list answered with Enter on the row it
// offers (the address book's firms), a preview closed.
inline void enterNeboZavri(QWidget* w)
{
    if (w->inherits("TFormC01")) QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    if (w->isVisible())
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
}

// "Zapsat" of the invoice open in the book, its preview closed, "Zaúčtovat
// fakturu ?" answered Yes, the journal's lines written, back to the list.
inline void zapisAZauctuj(UzivatelskyProgram& p, TFormU13* kniha)
{
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.jinak(enterNeboZavri);
        odpovidej(p, ui::Yes, [&] { klikni(kniha->btnZapsat); });
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat fakturu ?"))) << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(zapisZauctovani(p));
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
}

// An issued invoice typed from the book's list: F2, its date (the tax date
// follows it), the customer from the address book (the first firm whose name
// begins with `odberatel`, of company number `ico`), the lines by `napisRadky`; "Zapsat" with
// its preview closed and "Zaúčtovat fakturu ?" answered Yes, the journal's
// lines written. The invoice's number.
inline QString fakturaVydana(UzivatelskyProgram& p, const std::function<void(TFormU13*)>& napisRadky, const char* celkem,
                             const QString& den, const char* odberatel = "Odběratel", const char* ico = "27082440")
{
    [&] {
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
        auto* kniha = p.okno<TFormU13>();
        ASSERT_TRUE(kniha);
        TFrameUF3* f = kniha->FrameUF3;
        ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
        kniha->PageControl1->setCurrentIndex(0);
        kniha->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        ASSERT_TRUE(kniha->bF2);
        ASSERT_EQ(UzivatelskyProgram::fokus(), f->EditPole(QStringLiteral("DATVYST")));
        ASSERT_NO_FATAL_FAILURE(napisDatum(f->EditPole(QStringLiteral("DATVYST")), den));
        ASSERT_EQ(UzivatelskyProgram::fokus(), f->EditPole(QStringLiteral("NAZEV")));
        {
            testsupport::ModalniSkript s;
            s.jinak(enterNeboZavri);
            UzivatelskyProgram::pis(u(odberatel));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        }
        ASSERT_EQ(f->EditPole(QStringLiteral("ICO"))->text(), u(ico)) << zpravy(p).toStdString();
        // the tax date follows the issue date
        EXPECT_EQ(f->EditPole(QStringLiteral("DATDPH"))->text().toStdString(), den.toStdString());
        ASSERT_NO_FATAL_FAILURE(napisRadky(kniha));
        EXPECT_EQ(bezMezer(f->EditPole(QStringLiteral("FAKTCELK"))->text()).toStdString(), celkem) << "the total on screen";
        ASSERT_NO_FATAL_FAILURE(zapisAZauctuj(p, kniha));
    }();
    return radky(u("select max(FAKTURA) from H023")).value(0);
}

// "Účetnictví → Faktury vystavené", the invoices `faktury` marked, Ctrl+F8
// "Export faktur do ISDOC" answered No to the package: the paths of their
// files in the program's folder "isdoc" (empty when the command did not say
// where it wrote them).
inline QStringList isdocFaktur(UzivatelskyProgram& p, const QStringList& faktury)
{
    QStringList soubory;
    [&] {
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
        auto* kniha = p.okno<TFormU13>();
        ASSERT_TRUE(kniha);
        ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
        kniha->OznacKlice(faktury);
        kniha->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        QAction* a = nullptr;
        for (QAction* x : kniha->MenuF8->actions())
            if (x->objectName() == QLatin1String("mnuF8_isdoc")) a = x;
        kniha->MenuF8->close();
        zpracuj();
        ASSERT_TRUE(a && a->isEnabled());
        p.odpovedi().clear();
        p.odpovedi().answer(ui::No);
        a->trigger();
        zpracuj();
        const QString slozka = FormH02->programDir + u("isdoc");
        ASSERT_TRUE(p.odpovedi().saw(u("Vybrané faktury byly uloženy do ") + slozka + u(" !"))) << zpravy(p).toStdString();
        for (const QString& f : faktury) soubory << QDir(slozka).filePath(u("FA_") + TH002.ICO.str().trimmed() + u("_") + f + u(".isdoc"));
        kniha->OznacKlice({});
    }();
    return soubory;
}

// "Účetnictví → Účetní deník", its page "Obraty účtů": account `ucet` typed
// into the first field, Tab, "Výpočet obratů". The month row of period
// `obdobi`: opening MD, DAL, turnover MD, DAL, closing MD, DAL, without blanks.
inline std::string obratyUctu(UzivatelskyProgram& p, const QString& ucet, int obdobi)
{
    std::string vysledek = "missing";
    [&] {
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Účetní deník")}));
        auto* denik = p.okno<TFormU11>();
        ASSERT_TRUE(denik && denik->StrankaObratu);
        testsupport::zalozka(denik->PageControl1, u("Obraty účtů"));
        TStrankaObratu* o = denik->StrankaObratu;
        UzivatelskyProgram::klikni(o->DBEditA71);
        QTest::keyClick(o->DBEditA71, Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(ucet);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        ASSERT_EQ(o->DBEditA72->text(), ucet);
        p.odpovedi().clear();
        klikni(o->btnVypObraty);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        for (int r = 0; r < o->CRDBGridA71->rowCount(); ++r)
            if (o->CRDBGridA71->item(r, 0)->text() == QString::number(obdobi)) {
                QStringList b;
                for (int c = 1; c <= 6; ++c) b << bezMezer(o->CRDBGridA71->item(r, c)->text());
                vysledek = b.join(QLatin1Char('|')).toStdString();
            }
        testsupport::zalozka(denik->PageControl1, u("Seznam"));
    }();
    return vysledek;
}

// "Účetnictví → Faktury vystavené", invoice `faktura` current, F6, the report
// "Upomínky" previewed, the reminder's dialog left as it offers (the letter
// written into the reminder book and printed). The letter's text, its pages
// joined; empty when nothing printed.
inline QString upominka(UzivatelskyProgram& p, const QString& faktura)
{
    QString text;
    [&] {
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
        auto* kniha = p.okno<TFormU13>();
        ASSERT_TRUE(kniha);
        ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
        kniha->PageControl1->setCurrentIndex(0);
        ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {faktura}));
        fakturytest::NahledyPdf nahledy(false);
        p.odpovedi().clear();
        {
            testsupport::ModalniSkript s;
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<TFormTD1*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                const QList<QListWidgetItem*> r = d->ListBox1->findItems(u("Upomínky"), Qt::MatchExactly);
                ASSERT_EQ(r.size(), 1);
                d->ListBox1->setCurrentItem(r.first());
                d->btnPreview->click();
            });
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<TFormUD8*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_FALSE(d->EditSklad1->text().trimmed().isEmpty()) << "the firm's account offered";
                EXPECT_TRUE(d->CheckBox5->isChecked());
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            });
            kniha->window()->activateWindow();
            zpracuj();
            kniha->DBGrid1->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_F6);
            zpracuj();
        }
        ASSERT_EQ(nahledy.pdf.size(), 1) << zpravy(p).toStdString();
        text = testsupport::textPdf(nahledy.pdf.first()).replace(QChar(0xA0), QLatin1Char(' '));
    }();
    return text;
}

// "Účetnictví → Upomínky": the reminders the book lists, each as its
// customer, level and unpaid total, and the lines of the first one as its
// detail page shows them (invoice numbers).
inline QStringList knihaUpominek(UzivatelskyProgram& p)
{
    QStringList r;
    [&] {
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Upomínky")}));
        zpracuj();
        auto* kniha = p.okno<TFormU53>();
        ASSERT_TRUE(kniha);
        TSeznamKnihy& s = *kniha->pFIBDataSet1;
        s.FetchAll();
        const int n = s.fieldIndex(QStringLiteral("NAZEV")), por = s.fieldIndex(QStringLiteral("POR")),
                  kc = s.fieldIndex(QStringLiteral("KC"));
        for (int i = 0; i < s.RecordCount(); ++i)
            r << s.text(i, n).trimmed() + QLatin1Char('|') + s.text(i, por) + QLatin1Char('|') + s.text(i, kc);
        if (s.RecordCount() == 0) return;
        s.setCurrent(0);
        kniha->PageControl1->setCurrentIndex(1);
        zpracuj();
        for (int i = 0; i < kniha->U132.RecordCount(); ++i) {
            kniha->U132.setRecNo(i + 1);
            r << QStringLiteral("faktura ") + kniha->U132.FieldByName(QStringLiteral("FAKTURA")).AsString();
        }
        kniha->PageControl1->setCurrentIndex(0);
        UzivatelskyProgram::klikni(kniha->btnZavrit);
        zpracuj();
    }();
    return r;
}

// "Účetnictví → Příkazy": F2, the bank account's code, a line whose invoice
// number is typed (the list of unpaid received invoices stands on it), Enter
// takes it, the supplier's account `ucetPrijemce` (number/bank code) typed into
// it, "Zapsat"; then "Příkaz č. ..." writes the bank file into the account's
// folder `slozka`. The file's bytes; empty when none came.
inline QByteArray prikazKUhrade(UzivatelskyProgram& p, const QString& faktura, const QString& ucetPrijemce, const QString& slozka)
{
    QByteArray obsah;
    [&] {
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Příkazy")}));
        auto* kniha = p.okno<TFormU17>();
        ASSERT_TRUE(kniha);
        kniha->window()->activateWindow();
        kniha->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        ASSERT_TRUE(kniha->bF2) << zpravy(p).toStdString();
        ASSERT_NO_FATAL_FAILURE(napis(kniha->EditKod, u("1"), Qt::Key_Tab));
        kniha->DBGrid21->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        struct {
            QTableView* DBGridA2;
            MemTableModel* DataSourceA2;
        } m{kniha->DBGrid21, kniha->ModelP056};
        ASSERT_NO_FATAL_FAILURE(napisDoBunky(&m, kniha->P056, QStringLiteral("FAKTURA"), faktura));
        ASSERT_EQ(UzivatelskyProgram::fokus(), kniha->CRDBGrid31) << zpravy(p).toStdString();
        ASSERT_GT(kniha->DatF.RecordCount(), 0) << "the list of unpaid invoices";
        EXPECT_EQ(kniha->DatF.FieldByName(QStringLiteral("FAKTURA")).AsString(), faktura);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(kniha->P056.FieldByName(QStringLiteral("FAKTURA")).AsString(), faktura) << "the typed number stays";
        // the supplier's account, which the invoice did not name: the write says so, then it is typed
        klikni(kniha->btnZapsat);
        EXPECT_TRUE(p.odpovedi().saw(u("Řádek 1 (faktura ") + faktura + u("): není zadáno číslo účtu příjemce ani IBAN !\r"
                                                                        "Příkaz nelze zapsat !")))
            << zpravy(p).toStdString();
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(napisDoBunky(&m, kniha->P056, QStringLiteral("CISLOUCTU"), ucetPrijemce.section(QLatin1Char('/'), 0, 0)));
        ASSERT_NO_FATAL_FAILURE(napisDoBunky(&m, kniha->P056, QStringLiteral("SMER"), ucetPrijemce.section(QLatin1Char('/'), 1)));
        klikni(kniha->btnZapsat);
        ASSERT_TRUE(p.odpovedi().saw(u("Byl zapsán příkaz k úhradě 1 !"))) << zpravy(p).toStdString();
        p.odpovedi().clear();
        klikni(kniha->btnPrikazC);
        const QString soubor = QDir(slozka).filePath(programtime::today().toString(QStringLiteral("ddMM")) + u("PRIK1.KPC"));
        EXPECT_EQ(zpravy(p), u("Byl zapsán příkaz k úhradě do: \r") + soubor);
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << soubor.toStdString();
        obsah = f.readAll();
    }();
    return obsah;
}

// "Účetnictví → Uzávěrka účetního období" opened from its menu and handed to `krok`.
inline void uzaverkyZMenu(UzivatelskyProgram& p, const std::function<void(TFormU61*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([krok](QWidget* w) {
        auto* f = qobject_cast<TFormU61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        krok(f);
        f->reject();
    });
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Uzávěrka účetního období")}));
}

// "Správce → Archiv firmy": the year typed over the one offered, Enter.
inline void archivFirmy(UzivatelskyProgram& p, const QString& nabidka, const QString& rok)
{
    testsupport::ModalniSkript s;
    s.pak([=](QWidget* w) {
        auto* d = qobject_cast<TVstupniDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("VÝBĚR ARCHIVU FIRMY"));
        EXPECT_EQ(d->Edit->text(), nabidka);
        QTest::keyClick(d->Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->Edit, rok);
        QTest::keyClick(d->Edit, Qt::Key_Return);
    });
    ASSERT_TRUE(p.menu({u("Správce"), u("Archiv firmy")}));
}

// "Správce → Otevření dalšího roku" from the year `rok`: the year after it
// opened, said so, and the firm in it.
inline void otevriDalsiRok(UzivatelskyProgram& p, int rok)
{
    const QString dalsi = QString::number(rok + 1);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormU91*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->EditRok->text(), QString::number(rok));
            EXPECT_EQ(d->btnOtevri->text(), u("Otevřít rok ") + dalsi);
            odpovidej(p, ui::Yes, [&] { QTest::mouseClick(d->btnOtevri, Qt::LeftButton); });
            zpracuj();
            if (d->isVisible() && d->btnKonec->isEnabled()) QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        ASSERT_TRUE(p.menu({u("Správce"), u("Otevření dalšího roku")}));
    }
    ASSERT_TRUE(p.odpovedi().saw(u("Byla vytvořena databáze pro další rok (") + dalsi + u(")"))) << zpravy(p).toStdString();
    ASSERT_EQ(TH002.Rok.str().trimmed(), dalsi);
}

// "Převod PS saldokonta" from the archive year's closings window: the next
// year's open items are the year's unsettled ones (`zbyva`: account, invoice
// and rest), each pair with all its rows; the closing vouchers, which net to
// zero, stay behind, and so do the settled issued invoices.
inline void prevodSalda(UzivatelskyProgram& p, TFormU61* f, const QStringList& zbyva)
{
    p.odpovedi().clear();
    odpovidej(p, ui::Yes, [&] { klikni(f->btnRokPrevSalda); });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést převod saldokonta ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Byl převeden počáteční stav saldokonta do roku %1 !").arg(TU001.Rok + 1)))
        << zpravy(p).toStdString();
    ASSERT_TRUE(DataModule1->DBDalsiRok.connected());
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->DBDalsiRok, u("select UCET, FAKTURA, sum(MD - DAL) from H054"
                                                                   " group by UCET, FAKTURA order by UCET, FAKTURA")),
              zbyva);
    // the rows of exactly those pairs
    QStringList pary;
    for (const QString& z : zbyva)
        pary << u("(UCET = '%1' and FAKTURA = %2)").arg(z.section(QLatin1Char('|'), 0, 0), z.section(QLatin1Char('|'), 1, 1));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->DBDalsiRok, u("select ZDROJ, DOKLAD, MD, DAL from H054 order by ID")),
              radky(u("select ZDROJ, DOKLAD, MD, DAL from H054 where ") + pary.join(u(" or ")) + u(" order by ID")));
}

} // namespace mesic
