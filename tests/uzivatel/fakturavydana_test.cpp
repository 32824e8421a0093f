// Issued invoices typed as a new user types them, on an installation the
// first start made and nothing else: the customer through the address book,
// free-text lines (no item) through the lines grid by Enter, clicks into
// cells, "Zapsat" with the preview the write opens, F9 from the book's list.
// What the screen shows is checked, then the rows written.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include "books/seznamknihy.h"
#include "documents/bufferdokladu.h"
#include "uzivatel/fakturavydana.h"

namespace fakturavydana {

using testsupport::UzivatelskyProgram;
using namespace cesta;

class FakturaVydana : public FakturaVydanaOkno {};

// Enter walks a text line from its description to its end. The empty unit is
// passed over without the unit list (Enter took its first unit "%" and the
// line became a hundredth of itself); the totals follow each cell of the
// line, not only the stored line; a unit changed later by a click into its
// cell changes the line's base at once. What the screen shows is written.
TEST_F(FakturaVydana, ATextLineTypedByEnterOpensNoListAndTheTotalsShownAreWritten)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    ASSERT_NO_FATAL_FAILURE(zakaznikDelta());
    klikni(g->viewport());
    ASSERT_EQ(sloupec(), QStringLiteral("CISLO"));
    QStringList celkem;
    ASSERT_NO_FATAL_FAILURE(radekEnterem(
        {{QStringLiteral("POPIS"), u("Práce")}, {QStringLiteral("MNOZ"), u("3")}, {QStringLiteral("PCENA"), u("1210")},
         {QStringLiteral("TYPDPH"), u("210")}},
        [&](const QString& sl) {
            if (sl == QLatin1String("PCENA") || sl == QLatin1String("TYPDPH")) celkem << sl + QLatin1Char('=') + naObrazovce("FAKTCELK");
        }));
    EXPECT_TRUE(dialogy.isEmpty()) << dialogy.join(" | ").toStdString();
    // the base as soon as the price is typed, its VAT with the type
    EXPECT_EQ(celkem, QStringList({u("PCENA=3630,00"), u("TYPDPH=4392,00")}));
    EXPECT_EQ(naObrazovce("FAKTCELK"), u("4392,00"));
    ASSERT_EQ(kniha->U224.RecordCount(), 1);
    const doklad::RadekDokladu r = doklad::RadekZBufferu(kniha->U224, 0);
    EXPECT_EQ(r.mj, QString());
    EXPECT_EQ(r.kcbd, Currency::fromInt(3630));

    // A second line: its price typed, then its unit "%" clicked in before the
    // line is left: a hundredth of quantity × price at once, in the cell and in the totals.
    ASSERT_EQ(sloupec(), QStringLiteral("CISLO"));
    for (const char* text : {"", "", "Kabel", "10", "", "250"}) {
        UzivatelskyProgram::pis(u(text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    ASSERT_EQ(sloupec(), QStringLiteral("KCBD"));
    ASSERT_EQ(bunka(1, "KCBD"), u("2500,00"));
    ASSERT_NO_FATAL_FAILURE(klikniNaBunku(1, "MJ"));
    ASSERT_EQ(sloupec(), QStringLiteral("MJ"));
    UzivatelskyProgram::pis(u("%"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(bunka(1, "KCBD"), u("25,00"));
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("TYPDPH"), u("210")}}));
    EXPECT_TRUE(dialogy.isEmpty()) << dialogy.join(" | ").toStdString();
    // the bands as the write will store them (the rounding to whole crowns in the basic band)
    const QString obrazovka = naObrazovce("KCBD2") + QLatin1Char('|') + naObrazovce("KCDPH2") + QLatin1Char('|') +
                              naObrazovce("FAKTCELK");
    EXPECT_EQ(obrazovka, u("3655,37|767,63|4423,00"));

    p->odpovedi().clear();
    const QString cislo = zapsat();
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(*p).toStdString();
    EXPECT_EQ(radky(u("select KCBD2, KCDPH2, FAKTCELK from H023")).value(0).replace(QLatin1Char('.'), QLatin1Char(',')),
              u("3655,37|767,63|4423"));
    EXPECT_EQ(radky(u("select POPIS, MNOZ, MJ, PCENA, KCBD from H024 where CISLO is distinct from 'ZAOK' order by RADEK")),
              QStringList({u("Práce|3||1210|3630"), u("Kabel|10|%|250|25")}));
}

// A click chooses where typing goes on: the customer's name typed and a cell
// of the lines clicked, the firm is taken from the address book's list and
// the text typed next lands in the clicked cell (the payment form took the
// focus after the firm, and the text with it).
TEST_F(FakturaVydana, AClickIntoACellAfterTheCustomersNameTypesIntoThatCell)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    UzivatelskyProgram::pis(u("Delta"));
    const QString forma = f->EditPole(QStringLiteral("FORMAUHR"))->text();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        const int c = f->DataSourceA2->columnOf(QStringLiteral("POPIS"));
        UzivatelskyProgram::klikni(g->viewport(), QPoint(g->columnViewportPosition(c) + 10, 8));
    }
    EXPECT_EQ(f->EditPole(QStringLiteral("ICO"))->text(), u("25596641"));
    EXPECT_EQ(sloupec(), QStringLiteral("POPIS"));
    UzivatelskyProgram::pis(u("Montáž"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(kniha->U224.TextPole(QStringLiteral("POPIS")), u("Montáž"));
    EXPECT_EQ(f->EditPole(QStringLiteral("FORMAUHR"))->text(), forma);
    EXPECT_EQ(sloupec(), QStringLiteral("MNOZ"));
}

// "Zapsat" on a new invoice starts the next one at once, over a list that
// already shows the invoice written (it stayed empty until the entry was
// cancelled). A firm without a bank account carrying an IBAN gets its
// invoices printed without a QR payment and is told so once, not at every write.
TEST_F(FakturaVydana, AWrittenInvoiceIsListedBehindTheNextOneAndAFirmWithoutAnIbanIsToldOnce)
{
    QStringList cisla;
    for (const char* popis : {"Práce", "Doprava"}) {
        SCOPED_TRACE(popis);
        if (!kniha->bF2) ASSERT_NO_FATAL_FAILURE(novaFaktura());
        else klikni(f->EditPole(QStringLiteral("NAZEV")));
        ASSERT_NO_FATAL_FAILURE(zakaznikDelta());
        klikni(g->viewport());
        ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u(popis)}, {QStringLiteral("MNOZ"), u("1")},
                                              {QStringLiteral("PCENA"), u("100")}, {QStringLiteral("TYPDPH"), u("210")}}));
        p->odpovedi().clear();
        const QString cislo = zapsat();
        ASSERT_FALSE(cislo.isEmpty()) << zpravy(*p).toStdString();
        cisla << cislo;
        // the next invoice is being entered; the list behind it is on the one written
        EXPECT_TRUE(kniha->bF2);
        EXPECT_EQ(kniha->pFIBDataSet1->RecordCount(), cisla.size());
        EXPECT_EQ(kniha->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), cislo);
        const QStringList qr = p->odpovedi().texts().filter(u("QR"));
        if (cisla.size() == 1) EXPECT_EQ(qr, QStringList{u("QR platbu nelze vytisknout. Firma nemá bankovní účet s IBAN.")});
        else EXPECT_TRUE(qr.isEmpty()) << qr.join('|').toStdString();
    }
    EXPECT_EQ(radky(u("select FAKTURA from H023 order by FAKTURA")), cisla);
    p->odpovedi().answer(ui::Yes);   // "Opravdu zrušit zápis ?"
    klikni(kniha->btnZrusit);
    EXPECT_FALSE(kniha->bF2);
    EXPECT_EQ(kniha->PageControl1->currentIndex(), 0);
    EXPECT_EQ(kniha->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), cisla.last());
}

// F9 on an invoice whose line is free text opens it for correction without a
// word: the F9 released over the head edit that took the focus looked up the
// line's item, which it has none ("Položka číslo  nenalezena !"). Asked for
// in the head, the item card of such a line says the line has no item.
TEST_F(FakturaVydana, F9OnAnInvoiceOfAFreeTextLineOpensItWithoutAWord)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    ASSERT_NO_FATAL_FAILURE(zakaznikDelta());
    klikni(g->viewport());
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Konzultace")}, {QStringLiteral("MNOZ"), u("2")},
                                          {QStringLiteral("PCENA"), u("500")}, {QStringLiteral("TYPDPH"), u("210")}}));
    const QString cislo = zapsat();
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(*p).toStdString();
    p->odpovedi().answer(ui::Yes);   // "Opravdu zrušit zápis ?"
    klikni(kniha->btnZrusit);
    ASSERT_FALSE(kniha->bF2);
    kniha->PageControl1->setCurrentIndex(0);
    kniha->DBGrid1->setFocus();
    zpracuj();
    ASSERT_EQ(kniha->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), cislo);
    p->odpovedi().clear();
    klavesaKlavesnici(Qt::Key_F9);
    EXPECT_TRUE(kniha->bF9);
    EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << zpravy(*p).toStdString();
    EXPECT_EQ(kniha->U224.TextPole(QStringLiteral("POPIS")), u("Konzultace"));
    // F9 asked in the head for the item card of that line: the line has no item to show.
    ASSERT_TRUE(qobject_cast<QLineEdit*>(UzivatelskyProgram::fokus()));
    klavesaKlavesnici(Qt::Key_F9);
    EXPECT_EQ(p->odpovedi().texts(), QStringList{u("Řádek nemá položku, kartu položky nelze zobrazit !")});
}

// "Přepočet DPH" on the first line while it is still being typed splits that
// line (its price includes VAT): it took the invoice for one without lines,
// appended an empty second line and said "Řádek nemá množství".
TEST_F(FakturaVydana, PrepocetDphOnTheFirstLineBeingTypedSplitsItAndAddsNoLine)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    ASSERT_NO_FATAL_FAILURE(zakaznikDelta());
    klikni(g->viewport());
    testsupport::ModalniSkript s;
    s.jinak([this](QWidget* w) {
        dialogy << w->windowTitle();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    });
    for (const char* text : {"", "", "Práce", "3", "", "1210", "", "210"}) {
        UzivatelskyProgram::pis(u(text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    ASSERT_EQ(sloupec(), QStringLiteral("SAZBADPH"));
    p->odpovedi().clear();
    klikni(f->btnPrepocetDPH);
    EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << zpravy(*p).toStdString();
    EXPECT_TRUE(dialogy.isEmpty()) << dialogy.join(" | ").toStdString();
    EXPECT_EQ(f->DataSourceA2->rowCount(), 1);
    EXPECT_EQ(QStringList({bunka(0, "PCENA"), bunka(0, "KCBD"), bunka(0, "KCDPH")}).join('|'), u("1000,00|3000,00|630,00"));
    EXPECT_EQ(naObrazovce("FAKTCELK"), u("3630,00"));
}

// A new invoice of today (2026) has one reduced rate: the totals under the
// lines show the basic and the reduced row, never a second 12 % row.
TEST_F(FakturaVydana, AnInvoiceOfTodayShowsOneReducedRate)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    ASSERT_GE(kniha->U223.FieldByName(u("DATDPH")).AsDate().year(), 2024);
    auto* s1 = f->findChild<QLabel*>(u("LabelSazba1"));
    auto* s3 = f->findChild<QLabel*>(u("LabelSazba3"));
    ASSERT_TRUE(s1 && s3);
    EXPECT_EQ(s1->text(), u("Snížená sazba 12%"));
    EXPECT_TRUE(s1->isVisibleTo(f));
    EXPECT_FALSE(s3->isVisibleTo(f)) << s3->text().toStdString();
    for (const char* pole : {"KCBD3", "KCDPH3", "KCCEL3"}) EXPECT_FALSE(f->EditPole(u(pole))->isVisibleTo(f)) << pole;
}

} // namespace fakturavydana

