// Cash that comes into or goes out of the desk without a sale, as the cashier
// records it: Ctrl+P at "Sklady → Pokladní prodej", the kind chosen with the
// arrows, the banknotes counted with F8, Ctrl+Enter, and the voucher printed.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "books/formc01.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formseu.h"
#include "stock/pokladna/formsev.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace prodejna_vklad_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QString text(double d) { return format::currToStrF(Currency::fromDouble(d), format::FloatFormat::Number, 18, 2); }

TFormS22* pokladna(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Pokladní prodej")})) return nullptr;
    return p.okno<TFormS22>();
}

// Ctrl+P at the desk; `vklad` works the dialog, the voucher's preview is saved as `pdf`.
void vkladVyber(TFormS22* o, const QString& slozka, const QString& pdf, const std::function<void(TFormSEU*)>& vklad)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormSEU*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Vklad - výběr hotovosti"));
        vklad(d);
    });
    if (!pdf.isEmpty()) s.pak(ulozNahled(slozka, pdf));
    s.jinak([](QWidget* w) { ADD_FAILURE() << "unexpected " << w->metaObject()->className(); });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_P, Qt::ControlModifier);
    zpracuj();
}

TEST(UzivatelProdejnaVklad, AWithdrawalOfTakingsCountedAsOneNoteWritesTheCountAndTheJournalRowAndPrintsTheVoucher)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    auto* o = pokladna(p);
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    vkladVyber(o, dir.path(), u("odvod"), [&](TFormSEU* d) {
        EXPECT_EQ(d->ComboBox1->currentText(), u("OV - ostatní výdaje"));
        EXPECT_EQ(d->LabelDruh->text(), u("VÝBĚR HOTOVOSTI"));
        EXPECT_FALSE(d->Doklad->isEnabled());
        ASSERT_EQ(QApplication::focusWidget(), d->Poznamka);
        // Up to the opening cash and back down past the expense to the takings
        UzivatelskyProgram::klavesa(Qt::Key_PageUp);
        EXPECT_EQ(d->ComboBox1->currentText(), u("FK - úhrada faktury kartou"));
        EXPECT_EQ(d->LabelDruh->text(), u("PLATBA KARTOU"));
        EXPECT_TRUE(d->Doklad->isEnabled());
        UzivatelskyProgram::klavesa(Qt::Key_Down);
        UzivatelskyProgram::klavesa(Qt::Key_Down);
        EXPECT_EQ(d->ComboBox1->currentText(), u("OT - odvod tržeb"));
        UzivatelskyProgram::pis(u("Odvod do banky"));

        // Letters are no amount: refused, the amount stays
        napis(d->Kc, u("tisíc"));
        EXPECT_EQ(d->Kc->text(), text(0));

        // F8: one 1000 note counted, the amount taken from the count
        {
            testsupport::ModalniSkript m;
            m.pak([](QWidget* w) {
                auto* c = dynamic_cast<TFormSEV*>(w);
                ASSERT_TRUE(c);
                napis(c->pocty[2], u("1"));
                klikni(c->btnZapsat);
            });
            UzivatelskyProgram::klavesa(Qt::Key_F8);
            zpracuj();
        }
        EXPECT_EQ(d->Kc->text(), text(1000));
        p.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
    });
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Chybně zadaná částka !"), u("Opravdu zapsat výběr hotovosti ?")}))
        << zpravy(p).toStdString();
    const QStringList s018 = radky(u("select ID2, TYP, MENA, P5000, P1000, P1 from S018"));
    ASSERT_EQ(s018.size(), 1);
    const QString id2 = s018[0].section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(s018[0].section(QLatin1Char('|'), 1), u("PH|CZK|0|1|0"));
    EXPECT_EQ(radky(u("select gen_id(S018_ID2, 0) from RDB$DATABASE")), QStringList{id2});
    const QStringList s017 =
        radky(u("select TYP, POCSTAV, OSTPRIJMY, OSTKARTOU, OSTVYDAJE, ODVODTRZEB, TRZBY, ID_S018, POZNAMKA, KNIHA, DOKLAD"
                " from S017"));
    EXPECT_EQ(s017, QStringList{u("OT|0|0|0|0|1000|0|%1|Odvod do banky|1|0").arg(id2)});
    // The voucher number is reserved: the series moved past it
    const QString px = radky(u("select FAKTURA from S017")).value(0);
    EXPECT_EQ(radky(u("select AKTCISLO from H015 where TYPKNIHY = 'PX' and KOD = 1")), QStringList{px});
    const QString pdf = testsupport::textPdf(dir.filePath(u("odvod.pdf")));
    EXPECT_TRUE(pdf.contains(px)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u("Odvod do banky"))) << pdf.toStdString();

    // A second desk on the same statement: its own voucher number, the statement shared
    p.odpovedi().clear();
    vkladVyber(o, dir.path(), u("vklad"), [&](TFormSEU* d) {
        d->ComboBox1->setCurrentIndex(0);
        EXPECT_EQ(d->LabelDruh->text(), u("VKLAD HOTOVOSTI"));
        napis(d->Kc, u("500"));
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapsat);
    });
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu zapsat vklad hotovosti ?")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(distinct FAKTURA), count(distinct VYPIS), count(*) from S017")), QStringList{u("2|1|2")});
    EXPECT_EQ(radky(u("select POCSTAV, ID_S018 from S017 where TYP = 'PH'")), QStringList{u("500|0")});
}

// An issued invoice paid at the desk by card and in cash: the card payment
// goes to the card column, both into the invoice's payments and history.
TEST(UzivatelProdejnaVklad, AnInvoicePaidAtTheDeskIsRecordedOnTheInvoice)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    proved(u("insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, KCCELC, KRCM, KCZAPL, FORMAUHR)"
             " values (2026000007, 'Novák s.r.o.', current_date, current_date, 1210, 0, 10, 'P')"));
    struct Pripad {
        const char* nazev;
        int fvUhradaH;
        int druh;   // from "OV" with the arrows: -1 up one
        const char* typ;
        const char* sloupce;   // OSTPRIJMY|OSTKARTOU
        const char* slovo;
    };
    const Pripad pripady[] = {
        {"by card, payments as rows", 1, 1, "OK", "0|1200", "kartou"},
        {"in cash, the paid date", 0, 2, "OP", "1200|0", "hotově"},
    };
    auto* o = pokladna(p);
    ASSERT_TRUE(o);
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TU001.FVUhradaH = int16_t(c.fvUhradaH);
        proved(u("delete from H073"));
        proved(u("delete from H074"));
        proved(u("delete from S017"));
        proved(u("update H023 set KCZAPL = 10, DATZAPL = null"));
        p.odpovedi().clear();
        vkladVyber(o, dir.path(), QString::fromLatin1(c.typ), [&](TFormSEU* d) {
            for (int i = 0; i < c.druh; ++i) UzivatelskyProgram::klavesa(Qt::Key_Up);
            napis(d->Doklad, u("2026000007"));
            EXPECT_EQ(d->Poznamka->text(), u("Úhrada FV 2026000007 Novák s.r.o."));
            EXPECT_EQ(d->Kc->text(), text(1200));
            p.odpovedi().answer(ui::Yes);
            UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
            zpracuj();
        });
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu zapsat vklad hotovosti ?")}) << zpravy(p).toStdString();
        const QString radek = radky(u("select TYP, OSTPRIJMY, OSTKARTOU, DOKLAD, VYPIS, FAKTURA from S017")).value(0);
        EXPECT_EQ(radek.section(QLatin1Char('|'), 0, 3), u("%1|%2|2026000007").arg(QLatin1String(c.typ), QLatin1String(c.sloupce)));
        const QString vypis = radek.section(QLatin1Char('|'), 4, 4), px = radek.section(QLatin1Char('|'), 5, 5);
        EXPECT_EQ(radky(u("select TEXT from H074")).join(u(" / ")).toStdString(),
                  u("Úhrada faktury %1 (sklad) - 1200 Kč - výpis číslo %2, doklad č.%3")
                      .arg(QString::fromUtf8(c.slovo), vypis, px)
                      .toStdString());
        if (c.fvUhradaH == 1)
            EXPECT_EQ(radky(u("select ZDROJ, DOKLAD, KC, MENA, TEXT from H073")),
                      QStringList{u("SK|%1|1200|CZK|Úhrada - 1200 Kč - výpis %2").arg(px, vypis)});
        else
            EXPECT_EQ(radky(u("select count(*) from H023 where DATZAPL = current_date")), QStringList{u("1")});
    }
}

// The customer is a firm of the address book: two letters of the note open the
// book on the names starting with them; a number that is no unpaid invoice of
// that customer opens the list of its unpaid invoices, and the invoice chosen
// fills the note and the rest to pay.
TEST(UzivatelProdejnaVklad, TheCustomerAndTheInvoiceArePickedFromTheirLists)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    proved(u("insert into H031 (CISLO, NAZEV) values (1, 'Novák s.r.o.')"));
    proved(u("insert into H031 (CISLO, NAZEV) values (2, 'Nosek a syn')"));
    proved(u("insert into H031 (CISLO, NAZEV) values (3, 'Dvořák')"));
    // Novák's invoices: one paid in part, one not at all, one paid; and one of another customer
    for (const char* f : {"(2026000007, 'Novák s.r.o.', 1210, 10)", "(2026000008, 'Novák s.r.o.', 500, 0)",
                          "(2026000009, 'Novák s.r.o.', 300, 300)", "(2026000010, 'Dvořák', 800, 0)"})
        proved(u("insert into H023 (FAKTURA, NAZEV, KCCELC, KCZAPL, DATVYST, DATSPLAT, KRCM, FORMAUHR) values ") +
               QString::fromUtf8(f).replace(QLatin1String(")"), QLatin1String(", current_date, current_date, 0, 'P')")));
    auto* o = pokladna(p);
    ASSERT_TRUE(o);
    QStringList firmy, faktury;
    p.odpovedi().clear();
    vkladVyber(o, dir.path(), u("fv"), [&](TFormSEU* d) {
        UzivatelskyProgram::klavesa(Qt::Key_Up);
        UzivatelskyProgram::klavesa(Qt::Key_Up);
        ASSERT_EQ(d->ComboBox1->currentText(), u("FV - úhrada faktury hotově"));
        {
            testsupport::ModalniSkript m;
            m.pak([&](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                ASSERT_TRUE(c01) << w->metaObject()->className();
                MemTable& s = c01->pFIBDataSetC;
                for (int r = 0; r < s.RecordCount(); ++r)
                    firmy << s.valueAt(r, s.fieldIndex(QStringLiteral("NAZEV"))).toString().trimmed();
                s.Locate(QStringLiteral("NAZEV"), u("Novák s.r.o."));
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            });
            UzivatelskyProgram::pis(u("no"));
            m.pak([&](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                ASSERT_TRUE(c01) << w->metaObject()->className();
                MemTable& s = c01->pFIBDataSetC;
                for (s.First(); !s.Eof(); s.Next())
                    faktury << s.FieldByName(QStringLiteral("FAKTURA")).AsString() + u("|") +
                                   s.FieldByName(QStringLiteral("KCNEZAPL")).AsCurrency().toString(0);
                s.Locate(QStringLiteral("FAKTURA"), 2026000008LL);
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            });
            // the number of the paid invoice is no unpaid one: the list of the rest
            napis(d->Doklad, u("2026000009"));
        }
        EXPECT_EQ(d->Doklad->text(), u("2026000008"));
        EXPECT_EQ(d->Poznamka->text(), u("Úhrada FV 2026000008 Novák s.r.o."));
        EXPECT_EQ(d->Kc->text(), text(500));
        p.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
    });
    EXPECT_EQ(firmy, (QStringList{u("Nosek a syn"), u("Novák s.r.o.")}));
    EXPECT_EQ(faktury, (QStringList{u("2026000007|1200"), u("2026000008|500")}));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu zapsat vklad hotovosti ?")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select TYP, OSTPRIJMY, DOKLAD, POZNAMKA from S017")),
              QStringList{u("OP|500|2026000008|Úhrada FV 2026000008 Novák s.r.o.")});
}

// Nothing typed that is no invoice and no amount is written.
TEST(UzivatelProdejnaVklad, AnInvoicePaymentWithoutAnInvoiceOrAmountIsRefused)
{
    UzivatelskyProgram p;
    QTemporaryDir dir;
    auto* o = pokladna(p);
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    vkladVyber(o, dir.path(), QString(), [&](TFormSEU* d) {
        UzivatelskyProgram::klavesa(Qt::Key_Up);
        UzivatelskyProgram::klavesa(Qt::Key_Up);
        EXPECT_EQ(d->ComboBox1->currentText(), u("FV - úhrada faktury hotově"));
        napis(d->Doklad, u("999"));
        napis(d->Kc, u("-5"));
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
        napis(d->Kc, u("50"));
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
        EXPECT_TRUE(d->isVisible());
        UzivatelskyProgram::klavesa(Qt::Key_Escape);
    });
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Neuhrazená faktura nebyla nalezena !"), u("Chybně zadaná částka !"),
                                                 u("Chybně zadaná částka !"), u("Není zadáno číslo faktury !")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S017")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S018")), QStringList{u("0")});
}

} // namespace prodejna_vklad_test
