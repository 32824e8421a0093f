// The trade frame reaches the stock and accounting modules only through the
// services the modules register with the document layer: a service the
// module forgets to register silently switches a command of the frame off,
// and the accounting services must be those of the accounting form alive.
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include "accounting/formu01.h"
#include "documents/obchod/forms03.h"
#include "documents/obchod/ramec_fixture.h"
#include "documents/obchod/sluzbyskladu.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "shell/knihymodulu.h"
#include "support/prostredi.h"

using namespace obchodtest;

TEST(SluzbyModulu, TheStockRegistrationGivesEveryServiceTheFrameCalls)
{
    RegistrujKnihyModulu();
    const obchod::TSluzbySkladu& s = obchod::SluzbySkladu();
    const std::pair<const char*, bool> sluzby[] = {
        {"formaSkladu", bool(s.formaSkladu)},
        {"upravNazev", bool(s.upravNazev)},
        {"seznamSkladu", bool(s.seznamSkladu)},
        {"cenaSDPH", bool(s.cenaSDPH)},
        {"dealerCena", bool(s.dealerCena)},
        {"rezervaceZbozi", bool(s.rezervaceZbozi)},
        {"ukazSkladovouKartu", bool(s.ukazSkladovouKartu)},
        {"zapisPolozku", bool(s.zapisPolozku)},
    };
    for (const auto& [nazev, je] : sluzby) EXPECT_TRUE(je) << nazev;
    // the warehouse list of the picker is the stock module's reading of it
    ASSERT_TRUE(s.seznamSkladu);
    EXPECT_EQ(s.seznamSkladu(QStringLiteral("1,3-5")), (QList<int>{1, 3, 4, 5}));
}

// The rate button of the recalculation dialog reads the day's rate through
// the accounting services, and finds none once the accounting form is gone.
TEST_F(RamecTest, TheRateButtonReadsTheDaysRateThroughTheAccountingForm)
{
    testsupport::proved(data(), QStringLiteral("insert into HS04 (KOD, DATUM, KURZ) values ('EUR', :P1, 25.125)"),
                        QVariantList{QDate(2024, 3, 15)});
    std::unique_ptr<TFormU01> vlastni;
    if (!FormU01) vlastni = std::make_unique<TFormU01>();
    ASSERT_NE(SluzbyUcetnictvi(), nullptr);
    EXPECT_EQ(SluzbyUcetnictvi(), static_cast<TSluzbyUcetnictvi*>(FormU01));

    const auto kurzDialogu = [] {
        TFormS03 d;
        d.show();
        d.DBEdit1->setText(QStringLiteral("15.03.2024"));
        d.ComboBoxMena->setEditable(true);
        d.ComboBoxMena->setEditText(QStringLiteral("EUR"));
        d.EditKurz->setText(QStringLiteral("1"));
        QTest::mouseClick(d.btnNactiKurz, Qt::LeftButton);
        return d.EditKurz->text();
    };
    EXPECT_EQ(kurzDialogu(), QStringLiteral("25,125"));

    if (vlastni) {
        vlastni.reset();
        EXPECT_EQ(SluzbyUcetnictvi(), nullptr);
        EXPECT_EQ(kurzDialogu(), QStringLiteral("1"));
    }
}
