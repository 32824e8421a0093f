// The settlement coefficient from the year's sums (a table of the law's
// cases), and the dialog "Výpočet vypoř.koef." of the VAT window worked as a
// user works it from a fresh first start: the year's returns summed, the
// coefficient taken over into line 53, and a cancelled dialog that leaves
// the return as it was.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "accounting/dph/formu51.h"
#include "accounting/dph/formude.h"
#include "accounting/dph/vyporkoef.h"
#include "dokladydph.h"
#include "shared/context/datamodule1.h"
#include "support/castky.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace vyporkoef_test {
namespace {

using testsupport::kc;
using testsupport::UzivatelskyProgram;

TEST(VyporadaciKoeficient, PodleZakona)
{
    const struct {
        const char *a, *b, *c, *d, *s46, *s52;
        const char *vyp, *zaokr, *uprav, *procent, *novy, *rozdil;
    } pripady[] = {
        {"1000000", "0", "150000", "0", "100000", "85000", "0.8696", "0.87", "0.87", "87", "87000", "2000"},
        // 95 % and above count as 100 %
        {"951200", "0", "48800", "0", "1000", "900", "0.9512", "0.96", "1", "100", "1000", "100"},
        // an exact hundredth stays
        {"850000", "0", "150000", "0", "1000", "0", "0.85", "0.85", "0.85", "85", "850", "850"},
        // no exempt supplies, only exempt supplies
        {"500", "0", "0", "0", "1000", "0", "1", "1", "1", "100", "1000", "1000"},
        {"0", "0", "500", "0", "1000", "400", "0", "0", "0", "0", "0", "-400"},
        // supplies left out of it
        {"1100000", "100000", "200000", "50000", "0", "0", "0.8696", "0.87", "0.87", "87", "0", "0"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.a) + "/" + p.c);
        const auto k = dph::VypocetKoeficientu({kc(p.a), kc(p.b), kc(p.c), kc(p.d), kc(p.s46), kc(p.s52)});
        ASSERT_TRUE(k);
        EXPECT_EQ(k->koefVyp, kc(p.vyp));
        EXPECT_EQ(k->koefZaokr, kc(p.zaokr));
        EXPECT_EQ(k->koefUprav, kc(p.uprav));
        EXPECT_EQ(k->vyporKoef, kc(p.procent));
        EXPECT_EQ(k->novyOdp, kc(p.novy));
        EXPECT_EQ(k->rozdilVyp, kc(p.rozdil));
    }
    // a year without supplies divides by nothing
    EXPECT_FALSE(dph::VypocetKoeficientu({}));
}

class UzivatelKoeficient : public ::testing::Test {
protected:
    UzivatelskyProgram p;
    TFormU51* w = nullptr;
    void SetUp() override
    {
        // March: taxed supplies of 1 000 000 and exempt ones of 150 000
        dphtest::Vystavena f;
        f.faktura = 202600401;
        f.obdobi = 202603;
        f.kcbd2 = kc("1000000");
        f.kcdph2 = kc("210000");
        f.kcbd10 = kc("150000");
        dphtest::zapisVystavenou(DataModule1->pFIBDBData, f);
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({cesta::u("Účetnictví"), cesta::u("DPH")}));
        cesta::zpracuj();
        w = p.okno<TFormU51>();
        ASSERT_TRUE(w);
        UzivatelskyProgram::klikni(w->DBEdit1);
        testsupport::prepis(w->DBEdit1, QStringLiteral("202612"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        cesta::zpracuj();
        ASSERT_FALSE(w->btnVypVyporKoef->isEnabled());
        UzivatelskyProgram::klavesa(Qt::Key_F8);
        cesta::zpracuj();
        ASSERT_TRUE(w->vypPriznani);
        ASSERT_TRUE(w->btnVypVyporKoef->isEnabled());
    }
    // The dialog: "Výpočet", what it shows, then the button `konec`.
    QStringList dialog(bool prevzit)
    {
        QStringList videno;
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* d) {
            auto* ude = dynamic_cast<TFormUDE*>(d);
            ASSERT_TRUE(ude);
            QTest::mouseClick(ude->btnVypocet, Qt::LeftButton);
            for (const char* pole : {"UPnarokOdp", "UPbezNarok", "KoefVyp", "KoefZaokr", "VyporKoef"})
                videno << ude->box(QLatin1String(pole))->text().remove(QChar(0xa0)).remove(QLatin1Char(' '));
            QTest::mouseClick(prevzit ? ude->btnPrevzit : ude->btnKonec, Qt::LeftButton);
        });
        p.odpovedi().clear();
        cesta::klikni(w->btnVypVyporKoef);
        return videno;
    }
};

TEST_F(UzivatelKoeficient, VypocetAPrevzeti)
{
    const Currency r210 = w->U004.FieldByName(QStringLiteral("R210Z")).AsCurrency();
    const QStringList videno = dialog(true);
    EXPECT_EQ(videno.join(u'|').toStdString(), "1000000,00|150000,00|0,8696|0,8700|87");
    EXPECT_EQ(cesta::zpravy(p), cesta::u("Do přiznání DPH byly převzato vypořádání (ř.53) !"));
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("R560K")).AsCurrency(), kc("87"));
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("R560D")).AsCurrency(), Currency());
    // December's return is December's again, not the last month computed
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("R210Z")).AsCurrency(), r210);
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202612);
}

TEST_F(UzivatelKoeficient, ZrusenoNechavaPriznani)
{
    const std::vector<QVariant> pred = w->U004.rowValues();
    const QStringList videno = dialog(false);
    EXPECT_EQ(videno.join(u'|').toStdString(), "1000000,00|150000,00|0,8696|0,8700|87");
    EXPECT_TRUE(cesta::zpravy(p).isEmpty()) << cesta::zpravy(p).toStdString();
    // every field of the return as it was, December's period among them
    EXPECT_EQ(w->U004.rowValues(), pred);
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202612);
}

} // namespace
} // namespace vyporkoef_test
