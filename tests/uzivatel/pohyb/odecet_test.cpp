// The deduction of a paid advance in a sale of "Sklady → Pohyb zásob" from a
// fresh first start: the lines menu's "Odečet zálohy, daň.dokladu k přijaté
// platbě". Without an advance item the user is told and no line comes; with
// the stock settings' items a tax document of 1 210,00 at 21 % deducts 1 000,00
// and its VAT and the written invoice says so; an advance invoice deducts
// without VAT; an amount that is no number or negative is told and nothing is
// deducted.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include "documents/obchod/formsg3.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/odectyzaloh.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace uzivatel_pohyb_odecet_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void polozky()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('LEDNICE', 'Lednice', 'Kombinovaná', 'ks', '1', '30', '1', '2', 6000, 8000, 9680)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'LEDNICE', 'Lednice', 'ks', 100, 0, 6000, 8000, 9680)"));
}

// The advance items as the stock settings name them, written through the items book.
void polozkyZaloh()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('ZALOHA', 'Záloha', 'Zálohová faktura', 'ks', 'A', '30', '3', '0', 0, 0, 0)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('ZALDD21', 'Záloha DD', 'Daňový doklad', 'ks', 'A', '30', '3', '2', 0, 0, 0)"));
    TS001.PolZaloha1 = u("ZALOHA");
    TS001.PolDanDokPP2 = u("ZALDD21");
}

void klikniVMenu(TFormS21* o, const QString& text)
{
    QTableView* g = o->DBGrid1;
    const QPoint kde(5, 5);
    QContextMenuEvent e(QContextMenuEvent::Mouse, kde, g->viewport()->mapToGlobal(kde));
    QApplication::sendEvent(g->viewport(), &e);
    zpracuj();
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(m) << "no popup menu";
    QAction* a = nullptr;
    for (QAction* x : m->actions())
        if (x->text() == text) a = x;
    ASSERT_TRUE(a && a->isVisible() && a->isEnabled()) << text.toStdString();
    m->close();
    zpracuj();
    a->trigger();
    zpracuj();
}

// The dialog as the user fills it: the kind, the amount, the document number, "Zapsat odečet zálohy".
testsupport::ModalniSkript::Krok odecet(int druh, const char* castka, const char* doklad, QString* dph = nullptr)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormSG3*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_GT(d->druhy.size(), druh);
        d->druhy.at(druh)->click();
        testsupport::napisAOdesli(d->EditKcZal, u(castka));
        if (dph) *dph = d->EditKcDPH->text().replace(QChar(0xa0), QLatin1Char(' '));
        testsupport::napisAOdesli(d->EditDokladZ, u(doklad));
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
    };
}

TFormS21* prodej(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Novák Jan"));
    radkypohybu::vezmiPolozku(o, u("lednice"), u("1"));
    if (o->pamet.S092.state() != MemTable::State::Browse) EXPECT_TRUE(o->pamet.S092.Post());
    return o;
}

QString pole(MemTable& r, const char* f) { return r.TextPole(QLatin1String(f)).trimmed(); }
QString castka(MemTable& r, const char* f) { return r.CastkaPole(QLatin1String(f)).toString(2); }

TEST(UzivatelPohybOdecet, ATaxDocumentOfAReceivedPaymentDeductsItsAmountAndVatFromTheSale)
{
    UzivatelskyProgram p;
    polozky();
    TFormS21* o = prodej(p);
    ASSERT_TRUE(o);
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.RecordCount(), 1);

    // a fresh installation names no advance item: told, no line
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(odecet(1, "1210", "2025007"));
        ASSERT_NO_FATAL_FAILURE(klikniVMenu(o, u("Odečet zálohy, daň.dokladu k přijaté platbě")));
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{stock::pohyb::TextChybiPolozkaOdectu(QString())});
    if (r.state() != MemTable::State::Browse) r.Cancel();
    EXPECT_EQ(r.RecordCount(), 1);

    polozkyZaloh();
    p.odpovedi().clear();
    QString dph;
    {
        testsupport::ModalniSkript s;
        s.pak(odecet(1, "1210", "2025007", &dph));
        ASSERT_NO_FATAL_FAILURE(klikniVMenu(o, u("Odečet zálohy, daň.dokladu k přijaté platbě")));
    }
    EXPECT_EQ(dph, u("210,00"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_NE(r.state(), MemTable::State::Browse) << "the line waits in editing";
    EXPECT_EQ(pole(r, "CISLO"), u("ZALDD21"));
    EXPECT_EQ(castka(r, "MNOZ"), u("-1.00"));
    EXPECT_EQ(castka(r, "PCENAP"), u("1000.00"));
    EXPECT_EQ(castka(r, "PCENAPD"), u("1210.00"));
    EXPECT_EQ(pole(r, "TYPDPH"), u("210"));
    EXPECT_EQ(pole(r, "TISKPARAM").mid(3, 1), u("A"));
    EXPECT_EQ(pole(r, "POZNAMKA2"), u("Odečet daň.dokladu k přij.platbě 2025007"));
    EXPECT_EQ(pole(r, "POPIS"), u("Odečet daň.dokladu k přijaté platbě"));
    EXPECT_EQ(pole(r, "NAZEV"), QString());
    ASSERT_TRUE(r.Post());
    ASSERT_EQ(r.RecordCount(), 2);

    // written: the invoice deducts the payment's base and VAT from the fridge's
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QStringList h = radky(u("select KCBD2, KCDPH2, FAKTCELK from H023"));
    ASSERT_EQ(h.size(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(h, QStringList{u("7000|1470|8470")});
    EXPECT_EQ(radky(u("select CISLO, MNOZ, TYPDPH from S022 where CISLO = 'ZALDD21'")), QStringList{u("ZALDD21|-1|210")});
}

TEST(UzivatelPohybOdecet, AnAdvanceInvoiceDeductsWithoutVatAndABadAmountIsToldAndNotDeducted)
{
    UzivatelskyProgram p;
    polozky();
    polozkyZaloh();
    TFormS21* o = prodej(p);
    ASSERT_TRUE(o);
    MemTable& r = o->pamet.S092;

    // letters, then a negative amount: told each time, then the dialog cancelled
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSG3*>(w);
            ASSERT_TRUE(d);
            // the kinds by the rates of the sale's date: from 2024 one reduced rate of 12 %
            QStringList druhy;
            for (const QRadioButton* b : d->druhy) druhy << b->text();
            EXPECT_EQ(druhy, (QStringList{u("Zálohy bez DPH"), u("Daň. dokladu k přijaté platbě 21%"),
                                          u("Daň. dokladu k přijaté platbě 12%")}));
            for (const char* spatne : {"abc", "-5"}) {
                d->EditKcZal->clear();
                testsupport::napisAOdesli(d->EditKcZal, u(spatne));
                QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
                ASSERT_TRUE(d->isVisible()) << spatne;
            }
            QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(klikniVMenu(o, u("Odečet zálohy, daň.dokladu k přijaté platbě")));
    }
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Výše zálohy není číslo !"), u("Výše zálohy musí být větší než nula !")}));
    EXPECT_EQ(r.state(), MemTable::State::Browse);
    EXPECT_EQ(r.RecordCount(), 1);

    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(odecet(0, "500", "2025003"));
        ASSERT_NO_FATAL_FAILURE(klikniVMenu(o, u("Odečet zálohy, daň.dokladu k přijaté platbě")));
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(pole(r, "CISLO"), u("ZALOHA"));
    EXPECT_EQ(pole(r, "TYPDPH"), u("009"));
    EXPECT_EQ(pole(r, "TISKPARAM").mid(3, 1), u("Z"));
    EXPECT_TRUE(pole(r, "POZNAMKA2").startsWith(u("Zál.faktura 2025003 uhrazena "))) << pole(r, "POZNAMKA2").toStdString();
    EXPECT_EQ(castka(r, "PCENAP"), u("500.00"));
    EXPECT_EQ(castka(r, "PCENAPD"), u("500.00"));
}

} // namespace uzivatel_pohyb_odecet_test
