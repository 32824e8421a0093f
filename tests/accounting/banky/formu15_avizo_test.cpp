// The advice mode worked by keys: F8 on a received EUR payment, an invoice
// typed by its number and taken, the remainder shown, the warning of a wrong
// split answered both ways, the advice line written; and invoices taken one
// after another from the list with "+".
#include <QGroupBox>
#include "accounting/banky/formu15_okno.h"
#include "shared/records/tu001.h"

namespace formu15_test {

namespace {

const QDate kDenAv(2026, 3, 16);

class AvizoVypisu : public OknoVypisu {
protected:
    void SetUp() override
    {
        OknoVypisu::SetUp();
        ucet(2, QStringLiteral("3000145399"), QStringLiteral("EUR"));
        vydana(2024010, 2024010, u("Alfa GmbH"), QStringLiteral("EUR"), "25", "600", "15000");
        vydana(2024011, 2024011, u("Beta AG"), QStringLiteral("EUR"), "25", "300", "7500");
        // EUR 1 000.00 received at 25.00 (the rate asked at the import).
        const QString f = souborVypisu(slozka, QStringLiteral("eur.gpc"),
                                       {zaznam074(QStringLiteral("3000145399"), 0, 100000, 1, kDenAv),
                                        zaznam075(QStringLiteral("3000145399"), QStringLiteral("1234567"), 100000, 999,
                                                  u("Alfa GmbH"), kDenAv)});
        const bv::VysledekImportu v = importuj(2, {f}, {QStringLiteral("25")});
        ASSERT_EQ(v.pocetVypisu, 1) << v.zpravy.join(QStringLiteral(" / ")).toStdString();
        ASSERT_EQ(radky(u("select OBRATCM, OBRAT, KURZ from H044")), QStringList{u("1000|25000|25")});
        otevri();
        detail();
        ASSERT_EQ(k->CRDBGrid21->model()->rowCount(), 1);
    }

    // F8 from the line grid starts the advice mode on its line.
    void f8()
    {
        k->CRDBGrid21->setFocus();
        zpracuj();
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_F8);
        zpracuj();
        ASSERT_TRUE(k->opravaAviza);
        ASSERT_TRUE(k->bF9);
    }

    // The cursor put into column `pole` of the advice grid's current line.
    void naSloupec(const char* pole)
    {
        QTableView* g = k->CRDBGrid22;
        const int c = k->ModelH045->columnOf(QLatin1String(pole));
        ASSERT_GE(c, 0) << pole;
        g->setFocus();
        zpracuj();
        g->setCurrentIndex(k->ModelH045->index(std::max(0, k->H045.shownCurrentRow()), c));
        zpracuj();
    }
};

} // namespace

TEST_F(AvizoVypisu, AnInvoiceTypedByNumberIsTakenAndAWrongSplitIsWarnedBeforeTheWrite)
{
    // The foreign-currency statement shows the currency amounts.
    QTableView* g = k->CRDBGrid21;
    const int cm = k->ModelH044->columnOf(QStringLiteral("OBRATCM"));
    ASSERT_GE(cm, 0);
    EXPECT_FALSE(g->isColumnHidden(cm));
    EXPECT_EQ(k->LabelCastka->text(), bunka(g, 0, "OBRATCM"));
    f8();
    EXPECT_FALSE(k->btnAvizo->isEnabled());
    EXPECT_EQ(k->CRDBGrid21->model(), k->ModelDatF);
    EXPECT_EQ(QApplication::focusWidget(), k->CRDBGrid22);
    EXPECT_EQ(k->typFa, QStringLiteral("FV"));

    // The invoice number typed into the new advice line, then Enter.
    naSloupec("FAKTURA");
    testsupport::UzivatelskyProgram::pis(QStringLiteral("2024010"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    ASSERT_GE(k->H045.RecordCount(), 1);
    EXPECT_EQ(bunka(k->CRDBGrid22, 0, "FAKTURA"), QStringLiteral("2024010"));
    EXPECT_EQ(k->H045.valueAt(0, k->H045.fieldIndex(QStringLiteral("OBRATCM"))).value<Currency>(), Currency::fromInt(600));
    EXPECT_EQ(k->H045.valueAt(0, k->H045.fieldIndex(QStringLiteral("OBRAT"))).value<Currency>(), Currency::fromInt(15000));
    EXPECT_EQ(k->H045.valueAt(0, k->H045.fieldIndex(QStringLiteral("UHRADA"))).value<Currency>(), Currency::fromInt(15000));
    // The rest of the payment waits to be split, named and written in Czech;
    // the sums of the advice lines under the names of their columns.
    EXPECT_EQ(k->LabelZbyvaCM->text(), QStringLiteral("400,00"));
    QStringList popisky;
    for (QLabel* l : k->PanelRozuctovat->findChildren<QLabel*>()) popisky << l->text();
    EXPECT_TRUE(popisky.contains(u("Zbývá v měně:"))) << popisky.join(u(" | ")).toStdString();
    EXPECT_FALSE(popisky.contains(QStringLiteral("ZbyvaCM")));
    const QString soucty = k->LabelSoucty->text().replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_TRUE(soucty.startsWith(u("Obrat v měně: 600,00   Obrat Kč: 15 000,00"))) << soucty.toStdString();
    EXPECT_FALSE(soucty.contains(QStringLiteral("OBRATCM"))) << soucty.toStdString();

    // "Zapsat" warns of the remainder: "No" keeps the advice open and writes nothing.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("POZOR !! Chybně rozúčtované avízo !\rOpravdu chcete avízo zapsat ?")});
    EXPECT_TRUE(k->bF9);
    EXPECT_EQ(radky(u("select count(*) from H045")), QStringList{u("0")});
    // "Yes" writes the one advice line (the empty line for the next invoice is dropped).
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("POZOR !! Chybně rozúčtované avízo !\rOpravdu chcete avízo zapsat ?")});
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(radky(u("select KNIHA, VYPIS, RADEK, POR, TYPFAKT, FAKTURA, VARSYM, OBRATCM, OBRAT, UHRADA, KURZROZDIL, "
                      "CMPLATBY, MENAPLATBY, UCET from H045")),
              QStringList{u("2|1|1|1|FV|2024010|2024010|600|15000|15000|0|600|EUR|311000")});
    // Browsing again: the line grid on the statement's lines, the stored advice under it.
    EXPECT_EQ(k->CRDBGrid21->model(), k->ModelH044);
    EXPECT_EQ(k->CRDBGrid22->model()->rowCount(), 1);
    EXPECT_EQ(k->LabelZbyvaCM->text(), QStringLiteral("400,00"));
    EXPECT_TRUE(k->btnAvizo->isEnabled());
}

TEST_F(AvizoVypisu, PlusOnTheInvoiceListTakesOneInvoiceAfterAnother)
{
    f8();
    // A number no invoice has opens the list of the open foreign-currency invoices.
    naSloupec("FAKTURA");
    testsupport::UzivatelskyProgram::pis(QStringLiteral("1"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(k->CRDBGrid21->model(), k->ModelDatF);
    ASSERT_EQ(k->DatF.RecordCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), k->CRDBGrid21);
    // The list stands on the partner of the line's counter-account name.
    EXPECT_EQ(k->DatF.TextPole(QStringLiteral("NAZEV")), u("Alfa GmbH"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Plus);
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Plus);
    zpracuj();
    QStringList faktury;
    for (int r = 0; r < k->H045.RecordCount(); ++r)
        faktury << k->H045.valueAt(r, k->H045.fieldIndex(QStringLiteral("FAKTURA"))).toString();
    EXPECT_EQ(faktury, QStringList({QStringLiteral("2024010"), QStringLiteral("2024011")})) << zpravy().toStdString();
    EXPECT_EQ(k->LabelZbyvaCM->text(), QStringLiteral("100,00"));
}

} // namespace formu15_test

namespace formu15_test {

TEST_F(AvizoVypisu, ZapisUhradPaysTheSplitInvoiceOnceAndOnlyWhenTheParameterAllowsIt)
{
    // The advice of 600.00 on the EUR receipt, written.
    f8();
    naSloupec("FAKTURA");
    testsupport::UzivatelskyProgram::pis(QStringLiteral("2024010"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    ASSERT_EQ(radky(u("select count(*) from H045")), QStringList{u("1")}) << zpravy().toStdString();
    // Without the accounting parameter the command is not offered.
    EXPECT_FALSE(k->btnZapisUhrad->isEnabled());
    const int16_t byl = TU001.BaZapisUhrad;
    TU001.BaZapisUhrad = 1;
    k->StartProhlizeni();
    ASSERT_TRUE(k->btnZapisUhrad->isEnabled());
    struct Pripad {
        ui::Answer odpoved;
        const char* zpravy;
        const char* platby;
    };
    for (const Pripad& c : {Pripad{ui::No, "Opravdu zapsat úhrady faktur ?", "0"},
                            Pripad{ui::Yes, "Opravdu zapsat úhrady faktur ? / Byl proveden zápis úhrad !", "1"},
                            Pripad{ui::Yes, "Z aktuálního výpisu již byl zápis úhrad proveden !", "1"}}) {
        SCOPED_TRACE(c.zpravy);
        p.odpovedi().clear();
        p.odpovedi().answer(c.odpoved);
        QTest::mouseClick(k->btnZapisUhrad, Qt::LeftButton);
        zpracuj();
        EXPECT_EQ(zpravy(), u(c.zpravy));
        EXPECT_EQ(radky(u("select count(*) from H073 where ZDROJ = 'BV' and DOKLAD = 20001")), QStringList{u(c.platby)});
    }
    TU001.BaZapisUhrad = byl;
    // The advice line paid its invoice with its settled amount.
    EXPECT_EQ(radky(u("select FAKTURA, RADEK, KC from H073 where ZDROJ = 'BV'")), QStringList{u("2024010|1|15000")});
    EXPECT_EQ(radky(u("select KCZAPL from H023 where FAKTURA = 2024010")), QStringList{u("15000")});
    // A paid statement stays.
    p.odpovedi().clear();
    k->PageControl1->setCurrentWidget(k->TabList1);
    zpracuj();
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Z výpisu č.2-1 byly zapsány úhrady faktur - nelze jej vymazat !")});
    EXPECT_EQ(radky(u("select count(*) from H043")), QStringList{u("1")});
}

} // namespace formu15_test
