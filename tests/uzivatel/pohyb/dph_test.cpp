// The VAT captions of a stock document as a user meets them in "Sklady →
// Pohyb zásob": the movement type typed into the head names the regime and
// price basis above the pages, the VAT date sets the rate captions of the
// invoice page, and a sale line shows its unit price with VAT in the status
// line, drawn in the panel's colours.
#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/popisdph.h"
#include "stock/polozky/formsdk.h"
#include "support/modalni.h"
#include "support/castky.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace dph_uzivatel_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

QLabel* popisek(TFormS21* o, const char* jmeno)
{
    auto* l = o->findChild<QLabel*>(QLatin1String(jmeno));
    EXPECT_TRUE(l) << jmeno;
    return l;
}

// Which of the colours the panel shows, as drawn on the screen.
struct BarvyPanelu {
    bool modra = false, cervena = false, cerna = false, namornicka = false;
};
BarvyPanelu barvy(QLabel* l)
{
    BarvyPanelu b;
    const QImage obr = l->grab().toImage();
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x) {
            const QColor c = obr.pixelColor(x, y);
            if (c == QColor(Qt::blue)) b.modra = true;
            if (c == QColor(Qt::red)) b.cervena = true;
            if (c == QColor(Qt::black)) b.cerna = true;
            if (c == QColor(0, 0, 0x80)) b.namornicka = true;
        }
    return b;
}

TEST(UzivatelPohybDph, TheCaptionsFollowTheHeadAndTheLineShowsItsUnitPrice)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('KLA', 'KLADIVO', 'ks', '1', '30', '2', 100, 121)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'KLA', 'KLADIVO', 'ks', 20, 1600, 80, 100, 121)"));
    // The unit price with VAT, as the stock parameters' "Cena/MJ" choice sets it.
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('PRC', 'PRIRAZKA', '%', '3', '30', '2', 200, 242)"));
    proved(u("update S001 set ZOBRCENAMJ = 2"));
    TS001.ZobrCenaMJ = 2;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    QLabel* rezim = popisek(o, "LabelA102");
    ASSERT_TRUE(rezim);
    EXPECT_TRUE(rezim->isVisible());

    // The sale by invoice: the price basis of its price type without VAT.
    napis(o->pole.value(QStringLiteral("DP")), u("51"));
    zpracuj();
    EXPECT_EQ(rezim->text(), u("Prodejní ceny bez DPH"));
    // The sale without VAT into the EU, and back.
    napis(o->pole.value(QStringLiteral("DP")), u("54"));
    zpracuj();
    EXPECT_EQ(rezim->text(), u("Dodání zboží do EU"));
    napis(o->pole.value(QStringLiteral("DP")), u("51"));
    zpracuj();
    EXPECT_EQ(rezim->text(), u("Prodejní ceny bez DPH"));
    p.odpovedi().clear();

    // The rate captions of the invoice page follow the VAT date.
    o->PageControl1->setCurrentIndex(3);
    zpracuj();
    QLabel* zakladni = popisek(o, "Label29");
    QLabel* snizena = popisek(o, "Label30");
    ASSERT_TRUE(zakladni && snizena);
    const QDate datum = o->pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate();
    napis(o->pole.value(QStringLiteral("DATDPH")), datum.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(zakladni->text(), stock::pohyb::TextZakladniSazby(VratSazbuDPH1(datum)));
    EXPECT_EQ(snizena->text(), stock::pohyb::TextSnizeneSazby(VratSazbuDPH2(datum)));
    p.odpovedi().clear();
    napis(o->pole.value(QStringLiteral("DATDPH")), u("31.12.2023"));
    EXPECT_EQ(zakladni->text(), u("Základní sazba 21%"));
    EXPECT_EQ(snizena->text(), u("Snížená sazba  15%"));
    EXPECT_FLOAT_EQ(o->stav.S003.DPH1, 15);
    napis(o->pole.value(QStringLiteral("DATDPH")), u("01.01.2024"));
    EXPECT_EQ(snizena->text(), u("Snížená sazba  12%"));
    p.odpovedi().clear();
    o->PageControl1->setCurrentIndex(0);
    zpracuj();

    // A line of the hammer at 100.00 and 21 %: its price with VAT in the status line.
    napis(o->EditCislo, u("KLA"));
    o->DBGrid2->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("KLA")) << zpravy(p).toStdString();
    if (r.state() != MemTable::State::Browse) ASSERT_TRUE(r.Post()) << zpravy(p).toStdString();
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), kc("100"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("SAZBADPH")), kc("21"));
    zpracuj();
    EXPECT_EQ(o->LabelStatus[3]->text(), u(" Cena/MJ: ") + format::formatN(kc("121"), 9, 2));
    EXPECT_TRUE(o->LabelStatus[3]->text().endsWith(u("   121,00")));

    // The unit price drawn blue and red, the total black and navy.
    o->show();
    zpracuj();
    const BarvyPanelu cena = barvy(o->LabelStatus[3]);
    EXPECT_TRUE(cena.modra);
    EXPECT_TRUE(cena.cervena);
    EXPECT_TRUE(o->LabelStatus[4]->text().startsWith(u("Celkem:"))) << o->LabelStatus[4]->text().toStdString();
    const BarvyPanelu celkem = barvy(o->LabelStatus[4]);
    EXPECT_TRUE(celkem.cerna);
    EXPECT_TRUE(celkem.namornicka);
    EXPECT_FALSE(celkem.cervena);

    // The document's quantity of the item, as the item-state window gets it.
    EXPECT_EQ(o->VratMnozPolDokladu(u("KLA")), r.CastkaPole(QStringLiteral("MNOZ")));
    EXPECT_EQ(o->VratMnozPolDokladu(u("NENI")), Currency());

    // A charge in per cent: 10 % of 200.00 is a line of 20.00 once the
    // quantity column is left.
    r.Last();
    o->DBGrid1->setFocus();
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(r.shownCurrentRow(), 0));
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    if (r.state() == MemTable::State::Browse) r.Append();
    napis(o->EditCislo, u("PRC"));
    o->DBGrid2->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("PRC")) << zpravy(p).toStdString();
    const int mnoz = o->ModelS092->columnOf(QStringLiteral("MNOZ"));
    ASSERT_GE(mnoz, 0);
    o->DBGrid1->setFocus();
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(r.shownCurrentRow(), mnoz));
    zpracuj();
    UzivatelskyProgram::pis(u("10"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    if (r.state() == MemTable::State::Browse) r.Edit();
    o->VypocetCenyCelk();
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), kc("10"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), kc("200"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("CENACELK")), kc("20"));
    ASSERT_TRUE(r.Post()) << zpravy(p).toStdString();

    // A text in the line's description is taken out, and the cell opens for typing.
    r.Edit();
    r.FieldByName(QStringLiteral("POPIS")).setAsString(u("přirážka 8594001234567"));
    r.Post();
    EXPECT_FALSE(o->VymazTextPopisu(u("1111")));
    EXPECT_EQ(r.state(), MemTable::State::Browse);
    EXPECT_TRUE(o->VymazTextPopisu(u(" 8594001234567")));
    EXPECT_EQ(r.TextPole(QStringLiteral("POPIS")), u("přirážka"));
    EXPECT_EQ(o->ModelS092->fieldName(o->DBGrid1->currentIndex().column()), u("POPIS"));
    if (r.state() != MemTable::State::Browse) ASSERT_TRUE(r.Post());

    // The item state of the current line's item, with its quantity on this document.
    r.Last();
    o->stav.vyber.ukazPolx = 1;
    ASSERT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("PRC"));
    const Currency mnozPrvni = o->VratMnozPolDokladu(u("PRC"));
    QString naDokladu;
    {
        testsupport::ModalniSkript stavPolozky;
        stavPolozky.pak([&naDokladu](QWidget* w) {
            auto* d = qobject_cast<TFormSDK*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->Zobraz();
            if (QLineEdit* e = d->edit(QStringLiteral("CELKMNOZ"))) naDokladu = e->text().trimmed();
            d->reject();
        });
        o->UkazStavPolozky();
    }
    EXPECT_EQ(mnozPrvni, kc("10"));
    EXPECT_EQ(naDokladu, mnozPrvni.toString(2, QLatin1Char(',')));

    // The head's warehouse into every line, the current line kept.
    r.First();
    o->pamet.S091.Edit();
    o->pamet.S091.FieldByName(QStringLiteral("SKLAD")).setAsInteger(2);
    o->NastavSkladPol();
    EXPECT_EQ(r.RecNo(), 1);
    for (int i = 1; i <= r.RecordCount(); ++i) {
        r.setRecNo(i);
        EXPECT_EQ(r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 2) << i;
    }
    EXPECT_EQ(r.state(), MemTable::State::Browse);
    EXPECT_FALSE(r.ControlsDisabled());

    // The page "Prodejní ceny" has its item information, empty.
    o->VymazInfoPol();
    for (const char* e : {"EditMZust", "EditMCena", "EditMPCena", "EditMPCenaD", "EditMProc", "EditVMnoz", "EditVCena",
                          "EditVPCena", "EditVPCenaD", "EditVProc", "EditAMnoz", "EditACena", "EditAPCena",
                          "EditAPCenaD", "EditAProc"}) {
        QLineEdit* x = edit(o, e);
        ASSERT_TRUE(x);
        EXPECT_TRUE(x->text().isEmpty()) << e;
    }
    ASSERT_TRUE(popisek(o, "LabelZmenaCP"));

    // The one-stop-shop sale names its regime, country and basic rate.
    p.odpovedi().clear();
    napis(o->pole.value(QStringLiteral("DP")), u("55"));
    zpracuj();
    EXPECT_EQ(o->stav.S003.TypDPH.str(), u("910"));
    EXPECT_EQ(rezim->text(), u("Režim OSS: 910 - ") + o->stav.S003.KodZeme.str().trimmed() + u(" - ")
                                 + format::floatToStr(double(o->stav.S003.DPH2)) + u("%"));
    TS001.ZobrCenaMJ = 0;
}

} // namespace dph_uzivatel_test
