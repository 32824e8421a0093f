// The prices of a sale in "Sklady → Pohyb zásob" that the window promises to
// change: into a movement type priced with VAT, and by the quantity discount
// the status line shows, taken off when the sale is written. And the steps a
// changed movement type runs on the lines (their discounts, their order links,
// the issue lines the stock does not cover).
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <string>
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhdi.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/otevreni.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/pohyb/souctypohybu.h"
#include "support/castky.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_ceny_uzivatel_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

// The item 100.00 without VAT (121.00 with it) at the standard rate, 50 on
// stock in warehouse 1; the firm's quantity discounts: 5 % from 250 CZK.
void zbozi()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('KLIC', 'KLÍČ 13', 'Očkoplochý', 'ks', '1', '30', '2', 60, 100, 121)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'KLIC', 'KLÍČ 13', 'ks', 50, 3000, 60, 100, 121)"));
    proved(u("insert into SC06 (MENA, CASTKA, SLEVA) values ('CZK', 250, 5)"));
}

TFormS21* okno(UzivatelskyProgram& p, const char* dp)
{
    zbozi();
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QLatin1String(dp));
    p.odpovedi().clear();
    return o;
}

Currency radku(TFormS21* o, const char* pole)
{
    MemTable& t = o->pamet.S092;
    return t.CastkaPole(QLatin1String(pole));
}

// A delivery-note sale priced without VAT moved to a delivery-note type the
// firm prices with VAT: told once, and the line's price becomes its price
// with VAT; back again, the price without VAT.
TEST(UzivatelCenyPohybu, AMovementTypeOfTheOtherPriceTypeConvertsTheLinePrices)
{
    UzivatelskyProgram p;
    // The firm's second delivery-note type prices with VAT.
    proved(u("insert into SC02 (DP, NAZEV, TYP, DANDOKL, DODLIST, TYPCENY, TYPCENYP, TYPDPH, ZAPISFP, KNIHAFV, NAZEVDO,"
             " KODOZ, OBJEDNAVKA, STRED, ANAL, VYKON, ZAKAZKA, ODP, RECPRI, AUTPRI, SAZBADPH)"
             " values ('53', 'Prodej – dodací list s DPH', 'PR', '0', '1', '8', '1', NULL, '0', 0, '0', '0', '0', '1',"
             " '1', '1', '1', '0', '0', '0', '1')"));
    TFormS21* o = okno(p, "52");
    ASSERT_TRUE(o);
    ASSERT_FALSE(stock::pohyb::TypCenySDPH(TypyCenSDPH, o->stav.S003.TypCeny.str()));
    ASSERT_TRUE(stock::pohyb::TypCenySDPH(TypyCenSDPH, QStringLiteral("8")));
    radkypohybu::vezmiPolozku(o, u("klic"), u("2"));
    ASSERT_EQ(radku(o, "PCENA"), kc("100")) << zpravy(p).toStdString();
    ASSERT_EQ(radku(o, "SAZBADPH"), kc("21"));
    p.odpovedi().clear();

    napis(o->pole.value(QStringLiteral("DP")), u("53"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("POZOR ! Změna typu prodejní ceny (bez DPH - vč.DPH) !\r"
                                                  "Provedu přepočet prodejních cen všech položek dokladu !")});
    EXPECT_EQ(radku(o, "PCENA"), kc("121"));
    EXPECT_NE(o->LabelStatus[5]->text(), u("Ceny položek nebyly přepočteny."));
    EXPECT_EQ(o->LabelStatus[4]->text(), stock::pohyb::TextCelkem(kc("242")));

    p.odpovedi().clear();
    napis(o->pole.value(QStringLiteral("DP")), u("52"));
    EXPECT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_EQ(radku(o, "PCENA"), kc("100"));
    EXPECT_EQ(o->LabelStatus[4]->text(), stock::pohyb::TextCelkem(kc("200")));
}

// Three pieces at 100.00 with "Množ.sleva" ticked: the status line shows the
// total after 5 %, and the written sale carries the discounted price, its
// total and the note of the discount in its text.
TEST(UzivatelCenyPohybu, TheQuantityDiscountTheStatusLineShowsIsWritten)
{
    UzivatelskyProgram p;
    TFormS21* o = okno(p, "52");
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->CheckBoxMnozSleva->isVisible());
    // A new document starts with the discount ticked.
    ASSERT_TRUE(o->CheckBoxMnozSleva->isChecked());
    radkypohybu::vezmiPolozku(o, u("klic"), u("3"));
    EXPECT_TRUE(p.odpovedi().saw(u("Prodejní ceny budou při zápisu dokladu přepočteny slevou 5%\r"
                                   "za objem odebraného zboží bez DPH v částce 300 CZK")))
        << zpravy(p).toStdString();
    EXPECT_EQ(o->LabelStatus[4]->text(), stock::pohyb::TextCelkem(kc("285")));

    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select MNOZ, PCENA from S022 where CISLO = 'KLIC'")), QStringList{u("3|95")})
        << zpravy(p).toStdString();
    // 285.00 and its VAT, to the whole crown of a fresh firm's invoices.
    EXPECT_EQ(radky(u("select SLEVA3, KCBD2, FAKTCELK from S021")), QStringList{u("5|285|345")});
    const QStringList text = radky(u("select TEXT1 from S021"));
    ASSERT_EQ(text.size(), 1);
    EXPECT_TRUE(text[0].startsWith(u("*** Byla vám poskytnuta sleva 5% za objem odebraného zboží ve výši 15 CZK ***")))
        << text[0].toStdString();
}

// The steps of a changed movement type: a sale of lines loaded from a
// receipt drops their discounts, a transfer of lines loaded from a sale drops
// their order links, and a corrected issue list turned into a delivery note
// lists the lines the stock does not cover (cut to the stock unless the user
// may issue below zero).
TEST(UzivatelCenyPohybu, AChangedMovementTypeRunsItsStepsOnTheLines)
{
    UzivatelskyProgram p;
    TFormS21* o = okno(p, "52");
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("klic"), u("2"));
    MemTable& t = o->pamet.S092;
    t.Edit();
    t.FieldByName(QStringLiteral("PROC")).setAsCurrency(kc("10"));
    t.FieldByName(QStringLiteral("CISLOOBJ")).setAsString(u("77"));
    ASSERT_TRUE(t.Post());
    p.odpovedi().clear();

    // The lines came from a receipt: a sale type zeroes their discounts.
    o->stav.nactenTypDP = QStringLiteral("NA");
    napis(o->pole.value(QStringLiteral("DP")), u("51"));
    EXPECT_EQ(radku(o, "PROC"), kc("0")) << zpravy(p).toStdString();
    EXPECT_EQ(t.TextPole(QStringLiteral("CISLOOBJ")).trimmed(), u("77"));

    // The lines came from a sale: a transfer clears their order links.
    o->stav.nactenTypDP = QStringLiteral("PR");
    napis(o->pole.value(QStringLiteral("DP")), u("81"));
    EXPECT_TRUE(t.TextPole(QStringLiteral("CISLOOBJ")).trimmed().isEmpty()) << zpravy(p).toStdString();
}

// An issue list of 60 pieces (it moves no stock) corrected into a delivery
// note while 50 are on stock: the line is listed and cut to the 50.
TEST(UzivatelCenyPohybu, ACorrectedIssueListTurnedIntoADeliveryNoteListsWhatTheStockDoesNotCover)
{
    UzivatelskyProgram p;
    TFormS21* o = okno(p, "59");
    ASSERT_TRUE(o);
    // The user who wrote the issue list may issue below zero.
    TS002.VydejNul = true;
    radkypohybu::vezmiPolozku(o, u("klic"), u("60"));
    TS002.VydejNul = false;
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    const QStringList doklad = radky(u("select DOKLAD from S021"));
    ASSERT_EQ(doklad.size(), 1) << zpravy(p).toStdString();

    TFormS21* oprava = stock::pohyb::OtevriDoklad(stock::pohyb::RezimOprava, doklad[0].toLongLong());
    ASSERT_TRUE(oprava);
    zpracuj();
    p.odpovedi().clear();
    QString titulek;
    QStringList seznam;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            titulek = d->windowTitle();
            EXPECT_FALSE(d->btnTisk->isHidden());
            const QAbstractItemModel* m = d->DBGrid1->model();
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList b;
                for (int c = 0; c < m->columnCount(); ++c) b << m->index(r, c).data().toString().trimmed();
                seznam << b.join(QLatin1Char('|'));
            }
            d->btnKonec->click();
        });
        napis(oprava->pole.value(QStringLiteral("DP")), u("52"));
    }
    EXPECT_EQ(titulek, u("Seznam položek, které nejsou skladem")) << zpravy(p).toStdString();
    // the line as it was asked for, the stock there is, no order
    EXPECT_EQ(seznam, QStringList{u("1|KLIC|KLÍČ 13|Očkoplochý|ks|60,00|50,00|")}) << seznam.join(u(" / ")).toStdString();
    EXPECT_FALSE(zpravy(p).contains(u("nejsou skladem"))) << zpravy(p).toStdString();
    EXPECT_EQ(radku(oprava, "MNOZ"), kc("50"));
}

// A delivery-note sale paid in cash ("H") or on delivery ("D") is written
// with its total to the nearest whole crown, whether the firm rounds its
// invoices upwards (mode 9) or to halves (mode 5).
TEST(UzivatelCenyPohybu, ASalePaidInCashIsWrittenToTheNearestWholeCrown)
{
    struct Pripad {
        int zaFaCelKC;
        const char* forma, *pcena, *celkem;
    };
    const Pripad pripady[] = {
        {9, "H", "82.65", "100"},   // 82.65 + 17.36 VAT = 100.01
        {5, "D", "82.87", "100"},   // 82.87 + 17.40 VAT = 100.27
        {9, "H", "83.06", "101"},   // 83.06 + 17.44 VAT = 100.50
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.forma) + " " + c.pcena);
        UzivatelskyProgram p;
        TFormS21* o = okno(p, "52");
        ASSERT_TRUE(o);
        TH002.ZaokDPH = QStringLiteral("2");
        TS001.ZaFaCelKC = int16_t(c.zaFaCelKC);
        proved(u("update S010 set PCENA = %1").arg(QLatin1String(c.pcena)));
        proved(u("update S011 set PCENA = %1").arg(QLatin1String(c.pcena)));
        napis(o->pole.value(QStringLiteral("FORMAUHR")), QLatin1String(c.forma));
        radkypohybu::vezmiPolozku(o, u("klic"), u("1"));
        p.odpovedi().clear();
        klikni(o->btnZapsat);
        zpracuj();
        EXPECT_EQ(radky(u("select FORMAUHR, FAKTCELK from S021")),
                  QStringList{QLatin1String(c.forma) + u("|") + QLatin1String(c.celkem)})
            << zpravy(p).toStdString();
    }
}

} // namespace pohyb_ceny_uzivatel_test
