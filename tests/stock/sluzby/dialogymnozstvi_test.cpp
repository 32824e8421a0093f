// The quantity dialogs of a document line as the line entry opens them:
// packages plus loose units ("Zadání množství položky") and another unit with
// its price ("Zadání množství v jiné MJ"), typed into their widgets; the
// conversions of the other units; absurd entries.
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "stock/sluzby/formsdp.h"
#include "stock/sluzby/formseg.h"
#include "stock/sluzby/radky.h"
#include "support/fixtures.h"
#include "support/modalni.h"

namespace {

Currency dmKc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct DialogyMnozstviTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        stock::RegistrujDialogyMnozstvi();
    }
    void TearDown() override
    {
        stock::DialogBaleni() = nullptr;
        stock::DialogJineMJ() = nullptr;
        FirmaTest::TearDown();
    }
    // One line of `cislo` with the quantity `mnoz` and the price 5.
    static void radek(MemTable& t, const QString& cislo, const char* mnoz, const char* mj = "ks")
    {
        t.clearFields();
        t.addField("CISLO", MemFieldType::String, 15);
        t.addField("SKLAD", MemFieldType::Integer);
        t.addField("MJ", MemFieldType::String, 3);
        t.addField("MNOZ", MemFieldType::Currency);
        t.addField("CENA", MemFieldType::Currency);
        t.addField("ZMJ", MemFieldType::String, 3);
        t.addField("ZMNOZ", MemFieldType::Currency);
        t.Open();
        t.Append();
        t.FieldByName("CISLO").setAsString(cislo);
        t.FieldByName("SKLAD").setAsInteger(1);
        t.FieldByName("MJ").setAsString(QString::fromLatin1(mj));
        t.FieldByName("MNOZ").setAsCurrency(dmKc(mnoz));
        t.FieldByName("CENA").setAsCurrency(dmKc("5"));
        t.Post();
    }
};

// The focus into an entry, its text replaced by what is typed, then Enter.
void zadej(QLineEdit* e, const char* text)
{
    e->setFocus();
    e->selectAll();
    testsupport::napisAOdesli(e, QString::fromUtf8(text));
}

} // namespace

// Packages of 12 and a line of 30: the dialog opens with 2 packages and 6
// loose units; 3 packages and 0 units typed give 36, written as 3 "bal".
TEST_F(DialogyMnozstviTest, PackagesSplitTheLineAndTypedPackagesMakeTheQuantity)
{
    proved("insert into S010 (CISLO, DRUH, NAZEV, POPIS, MJ, KOEFMJ, ROZBAL) values ('PNEU2', '1', 'Letní', '195/65 R15', 'ks', 12, 0)");
    MemTable t(QStringLiteral("S022"));
    radek(t, QStringLiteral("PNEU2"), "30");
    QTableView grid;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSDP*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Položka: PNEU2"));
        EXPECT_EQ(d->Popisek->text(), QStringLiteral("Letní  195/65 R15"));
        EXPECT_EQ(d->Rozbal->text(), QStringLiteral("POVOLENO !"));
        EXPECT_EQ(d->KOEFMJ->text(), QStringLiteral("12"));
        EXPECT_EQ(d->MnozBal->text(), QStringLiteral("2"));
        EXPECT_EQ(d->MnozMJ->text(), QStringLiteral("6"));
        EXPECT_EQ(d->Mnoz->text(), QStringLiteral("30"));
        EXPECT_EQ(d->KOEFMJ->focusPolicy(), Qt::NoFocus);
        zadej(d->MnozBal, "3");
        zadej(d->MnozMJ, "0");
        EXPECT_EQ(d->Mnoz->text(), QStringLiteral("36"));
        zadej(d->Mnoz, "36");
        EXPECT_EQ(d->result(), TFormSDP::OK);
    });
    EXPECT_EQ(stock::ZadejBaleni(QString(), t, &grid), QString());
    EXPECT_EQ(t.FieldByName("MNOZ").AsCurrency(), dmKc("36"));
    EXPECT_EQ(t.FieldByName("ZMJ").AsString(), QStringLiteral("bal"));
    EXPECT_EQ(t.FieldByName("ZMNOZ").AsCurrency(), dmKc("3"));

    // packages typed in advance on an item that forbids splitting: whole packages only
    proved("update S010 set ROZBAL = 1 where CISLO = 'PNEU2'");
    t.Post();
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSDP*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Rozbal->text(), QStringLiteral("ZAKÁZÁNO !"));
        EXPECT_FALSE(d->MnozMJ->isEnabled());
        EXPECT_EQ(d->MnozBal->text(), QStringLiteral("4"));
        EXPECT_EQ(d->Mnoz->text(), QStringLiteral("48"));
        QTest::keyClick(d->Mnoz, Qt::Key_Return);
    });
    EXPECT_EQ(stock::ZadejBaleni(QStringLiteral("4"), t, &grid), QString());
    EXPECT_EQ(t.FieldByName("MNOZ").AsCurrency(), dmKc("48"));

    // Esc: the line stays
    t.Post();
    s.pak([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(stock::ZadejBaleni(QStringLiteral("9"), t, &grid), QString());
    EXPECT_EQ(t.FieldByName("MNOZ").AsCurrency(), dmKc("48"));
    EXPECT_EQ(t.state(), MemTable::State::Browse);

    // an absurd number of packages is refused, nothing of it reaches the line
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSDP*>(w);
        ASSERT_TRUE(d);
        zadej(d->MnozBal, "90000000000000");
        EXPECT_EQ(d->Mnoz->text(), QStringLiteral("0"));
        QTest::keyClick(d->Mnoz, Qt::Key_Escape);
    });
    EXPECT_EQ(stock::ZadejBaleni(QString(), t, &grid), QString());
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Zadané množství je příliš velké !"))) << zpravy().join('\n').toStdString();
    odpovedi.clear();
    EXPECT_EQ(t.FieldByName("MNOZ").AsCurrency(), dmKc("48"));
}

// Each way of another unit typed into its entry, then the price per that unit:
// the quantity and the price in the item's unit, a coefficient not above 0 as 1.
TEST_F(DialogyMnozstviTest, AnotherUnitGivesTheQuantityAndThePriceOfTheItemsUnit)
{
    struct Pripad {
        const char* nazev;
        const char* mj;
        const char* koef;   // KOEFALTMJ, KOEFMJ, KOEFMJ2, VAHA, OBJEM
        const char* pole;
        const char* zadano;
        const char* cenaAlt;
        const char* mnoz;
        const char* cena;
        const char* zmj;
    };
    const Pripad pripady[] = {
        {"alternative unit, coefficient 0", "ks", "0, 12, 5, 2.5, 0.5", "MnozAlt", "7", "3", "7", "3", "m"},
        {"alternative unit 2.5 a piece", "ks", "2.5, 12, 5, 2.5, 0.5", "MnozAlt", "10", "4", "4", "10", "m"},
        {"pallets 2 x 5 x 12", "ks", "1, 12, 5, 2.5, 0.5", "MnozPalet", "2", "1200", "120", "20", "PAL"},
        {"packages of 12", "ks", "1, 12, 5, 2.5, 0.5", "MnozBal", "3", "60", "36", "5", "krt"},
        {"negative package size", "ks", "1, -4, 5, 2.5, 0.5", "MnozBal", "3", "60", "3", "60", "krt"},
        {"weight of a piece item", "ks", "1, 12, 5, 2.5, 0.5", "MNOZVAHA", "50", "40", "20", "100", nullptr},
        {"weight of a kilogram item", "KG ", "1, 12, 5, 2, 0.5", "MNOZVAHA", "3", "1", "6", "2", nullptr},
        {"volume", "ks", "1, 12, 5, 2.5, 0.5", "MNOZOBJEM", "2", "10", "4", "5", nullptr},
    };
    QTableView grid;
    testsupport::ModalniSkript s;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        proved("delete from S010");
        proved(QStringLiteral("insert into S010 (CISLO, DRUH, NAZEV, MJ, ALTMJ, BALMJ, KOEFALTMJ, KOEFMJ, KOEFMJ2, VAHA, OBJEM)"
                              " values ('LAK', '1', 'Lak', '%1', 'm', 'krt', %2)")
                   .arg(QString::fromLatin1(p.mj).trimmed(), QString::fromLatin1(p.koef)));
        MemTable t(QStringLiteral("S022"));
        radek(t, QStringLiteral("LAK"), "1", p.mj);
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEG*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Položka: LAK"));
            auto* e = d->findChild<QLineEdit*>(QLatin1String(p.pole));
            ASSERT_TRUE(e);
            zadej(e, p.zadano);
            EXPECT_EQ(d->Mnoz->text(), QString::fromLatin1(p.mnoz));
            zadej(d->CenaAlt, p.cenaAlt);
            EXPECT_EQ(d->result(), TFormSEG::OK);
        });
        EXPECT_EQ(stock::ZadejAltMJ(QStringLiteral("NA"), t, &grid), QString());
        EXPECT_EQ(t.FieldByName("MNOZ").AsCurrency(), dmKc(p.mnoz));
        EXPECT_EQ(t.FieldByName("CENA").AsCurrency(), dmKc(p.cena));
        if (p.zmj) EXPECT_EQ(t.FieldByName("ZMJ").AsString(), QString::fromLatin1(p.zmj));
        else EXPECT_TRUE(t.FieldByName("ZMJ").isNull());
    }

    // an issue takes the quantity, never the price; Esc leaves the line
    MemTable t(QStringLiteral("S022"));
    radek(t, QStringLiteral("LAK"), "1");
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSEG*>(w);
        ASSERT_TRUE(d);
        zadej(d->MnozBal, "2");
        zadej(d->CenaAlt, "999");
    });
    EXPECT_EQ(stock::ZadejAltMJ(QStringLiteral("VY"), t, &grid), QString());
    EXPECT_EQ(t.FieldByName("CENA").AsCurrency(), dmKc("5"));
    t.Post();
    s.pak([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(stock::ZadejAltMJ(QStringLiteral("NA"), t, &grid), QString());
    EXPECT_EQ(t.state(), MemTable::State::Browse);

    // an absurd number of pallets changes nothing
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSEG*>(w);
        ASSERT_TRUE(d);
        zadej(d->MnozPalet, "90000000000000");
        EXPECT_EQ(d->MnozPalet->text(), QStringLiteral("0"));
        QTest::keyClick(d->MnozPalet, Qt::Key_Escape);
    });
    EXPECT_EQ(stock::ZadejAltMJ(QStringLiteral("NA"), t, &grid), QString());
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Zadané množství je příliš velké !"))) << zpravy().join('\n').toStdString();
    odpovedi.clear();
}

// The conversions alone: every way with the coefficients as the item has them.
TEST(JineMJ, TheWaysOfAnotherUnit)
{
    using stock::CestaJineMJ;
    stock::ZadaniJineMJ z;
    z.mj = QStringLiteral("ks");
    z.koefAltMJ = Currency::fromInt(4);
    z.koefMJ = Currency::fromInt(12);
    z.koefMJ2 = Currency::fromInt(5);
    z.vaha = dmKc("2.5");
    z.objem = dmKc("0.5");
    z.mnoz = Currency::fromInt(1);
    z.cena = Currency::fromInt(7);
    const struct {
        CestaJineMJ c;
        const char* mnoz;
        const char* cena;   // for 60 per the entered unit
    } pripady[] = {
        {CestaJineMJ::AltMJ, "2.5", "240"},   {CestaJineMJ::Baleni, "120", "5"}, {CestaJineMJ::Palety, "600", "1"},
        {CestaJineMJ::Vaha, "4", "150"},      {CestaJineMJ::Objem, "20", "30"},  {CestaJineMJ::Zadna, "1", "7"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(int(p.c));
        EXPECT_EQ(stock::MnozZJineMJ(z, p.c, Currency::fromInt(10)), dmKc(p.mnoz));
        EXPECT_EQ(stock::CenaZJineMJ(z, p.c, Currency::fromInt(60)), dmKc(p.cena));
    }
    z.koefMJ = Currency();
    z.koefMJ2 = dmKc("-3");
    EXPECT_EQ(stock::MnozZJineMJ(z, CestaJineMJ::Palety, Currency::fromInt(2)), Currency::fromInt(2));
    z.mj = QStringLiteral(" kg ");
    EXPECT_EQ(stock::MnozZJineMJ(z, CestaJineMJ::Vaha, Currency::fromInt(10)), Currency::fromInt(25));
}
