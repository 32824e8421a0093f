// A free-text line at the sales desk as the cashier makes it from a fresh
// first start: "Sklady → Pokladní prodej", a repair typed as the line's name
// with its price and the reduced rate chosen from the line's menu, a second
// one left at the basic rate, Ctrl+Enter. Both are sold with their own names,
// prices and rates, on the receipt as in the rows, and no stock moves.
#include <gtest/gtest.h>
#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd7.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace prodejna_volnytext_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The line's menu of the lines grid opened on the current line and one of its commands chosen.
void prikazRadku(TFormS22* o, const char* jmeno)
{
    QAction* a = o->akceS092.value(QLatin1String(jmeno));
    ASSERT_TRUE(a) << jmeno;
    emit o->DBGrid1->customContextMenuRequested(o->DBGrid1->visualRect(o->DBGrid1->currentIndex()).center());
    zpracuj();
    ASSERT_TRUE(a->isEnabled() && a->isVisible()) << jmeno;
    a->trigger();
    o->mnuS092->hide();
    zpracuj();
}

// Ctrl+Enter, `zaplaceno` paid, the receipt's preview saved as `pdf` in `slozka`.
void zapis(TFormS22* o, const QString& zaplaceno, const QString& slozka, const QString& pdf)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormSD7*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        zpracuj();
        napis(d->Zaplaceno, zaplaceno);
        d->VratitKc->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    });
    s.pak([=](QWidget* w) {
        zpracuj();
        ulozNahled(slozka, pdf)(w);
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
}

TEST(UzivatelProdejnaVolnyText, AFreeTextLineTakesItsVatRateAndIsSold)
{
    UzivatelskyProgram p;
    QTemporaryDir vystup;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);

    // a line of its price alone is no line: nothing to sell
    bunka(o->DBGrid1, 0, "PCENA", u("30"));
    p.odpovedi().clear();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyly zadány žádné položky !\rDoklad není možné zapsat !")});
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});

    // the repair at the reduced rate chosen from the line's menu
    // the grid left empty takes a new line with Down
    p.odpovedi().clear();
    MemTable& r = o->pamet.S092;
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(r.state(), MemTable::State::Insert);
    bunka(o->DBGrid1, r.shownCurrentRow(), "NAZEV", u("Oprava bot"));
    bunka(o->DBGrid1, r.shownCurrentRow(), "PCENA", u("100"));
    // Enter in the line's last column stores it and begins the next; Up goes
    // back to it (the next line, untouched, is dropped)
    EXPECT_EQ(r.RecordCount(), 1);
    UzivatelskyProgram::klavesa(Qt::Key_Up);
    zpracuj();
    ASSERT_EQ(r.TextPole(QStringLiteral("NAZEV")).trimmed(), u("Oprava bot"));
    ASSERT_NO_FATAL_FAILURE(prikazRadku(o, "mnuS092_43"));
    // a sale of today knows one reduced rate: the line's menu offers 12 % once
    {
        emit o->DBGrid1->customContextMenuRequested(o->DBGrid1->visualRect(o->DBGrid1->currentIndex()).center());
        zpracuj();
        QStringList sazby;
        for (QAction* a : o->mnuS092->actions())
            if (a->isVisible() && a->text().contains(u("% DPH"))) sazby << a->text();
        o->mnuS092->hide();
        zpracuj();
        EXPECT_EQ(sazby.filter(u("12% DPH")).size(), 1) << sazby.join(u(" | ")).toStdString();
    }
    // Down to the next line; the sharpening left at the basic rate
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    ASSERT_EQ(r.state(), MemTable::State::Insert);
    ASSERT_EQ(r.RecordCount(), 1);
    bunka(o->DBGrid1, r.shownCurrentRow(), "NAZEV", u("Broušení nožů"));
    bunka(o->DBGrid1, r.shownCurrentRow(), "PCENA", u("50"));
    ASSERT_NO_FATAL_FAILURE(zapis(o, u("200"), vystup.path(), u("oprava")));
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // 100 + 12 and 50 + 10,50: 172,50, rounded to the crown in cash
    EXPECT_EQ(radky(u("select NAZEV, MNOZ, PCENA, PCENAD, TYPDPH, SAZBADPH from S022 where CISLO = 'TEXT' order by RADEK")),
              (QStringList{u("Oprava bot|1|100|112|215|12"), u("Broušení nožů|1|50|60.5|210|21")}));
    EXPECT_EQ(radky(u("select KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK, PLACENO from S021")),
              QStringList{u("100|12|50.41|10.59|173|200")});
    // the free-text item takes no stock
    EXPECT_EQ(radky(u("select DRUH from S010 where CISLO = 'TEXT'")), QStringList{u("9")});
    EXPECT_EQ(radky(u("select count(*) from S011 where CISLO = 'TEXT'")), QStringList{u("0")});

    if (testsupport::maProgram(u("pdftotext"))) {
        const QString t = testsupport::textPdf(vystup.filePath(u("oprava.pdf")), true);
        for (const char* vzor : {"Oprava bot\\s+1,00\\s+ks\\s+100,00\\s+12\\s+112,00\\s+112,00",
                                 "Broušení nožů\\s+1,00\\s+ks\\s+50,00\\s+21\\s+60,50\\s+60,50",
                                 "Celkem k úhradě:\\s+173,00 CZK"})
            EXPECT_TRUE(t.contains(QRegularExpression(u(vzor)))) << vzor << " in\n" << t.toStdString();
    }
}

} // namespace prodejna_volnytext_test
