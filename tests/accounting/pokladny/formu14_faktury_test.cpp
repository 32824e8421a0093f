// Picking the invoice a cash line pays from the panel below the lines: a
// receipt lists issued invoices and takes the open rest of the chosen one,
// the crossed case is a refund, "+" and a contract finds the firm, and texts
// that cannot be searched for give a message or an empty list.
#include "accounting/pokladny/formu14_okno.h"
#include <QCheckBox>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include "shared/records/tu001.h"

namespace formu14_test {

class FakturyPokladny : public OknoPokladny {
protected:
    void SetUp() override
    {
        OknoPokladny::SetUp();
        // The invoices and the firm as the invoice books and the address book left them.
        testsupport::vloz(DataModule1->pFIBDBData, "H031",
                          {{"NAZEV", "ALFA"}, {"NAZEV1", "Alfa s.r.o."}, {"SMLOUVA", "S-77"}});
        testsupport::vloz(DataModule1->pFIBDBData, "H023",
                          {{"FAKTURA", qlonglong(2500001)}, {"KNIHA", 1}, {"NAZEV", "ALFA"}, {"NAZEV1", "Alfa s.r.o."},
                           {"VARSYM", qlonglong(2500001)}, {"KCCELC", 2000}, {"KRCM", 0}, {"KCZAPL", 500},
                           {"KURZ", 1}, {"MENA", "CZK"}, {"UCETUC", "311000"}});
        testsupport::vloz(DataModule1->pFIBDBData, "H021",
                          {{"FAKTURA", qlonglong(2600007)}, {"KNIHA", 1}, {"NAZEV", "ALFA"}, {"NAZEV1", "Alfa s.r.o."},
                           {"VARSYM", qlonglong(777)}, {"KCCELC", 300}, {"KRCM", 0}, {"KCZAPL", 0}, {"KURZ", 1},
                           {"MENA", "CZK"}, {"UCETUC", "321000"}});
    }

    // Typed into a search edit and confirmed with Enter.
    void hledej(QLineEdit* e, const QString& text)
    {
        e->setFocus(Qt::MouseFocusReason);
        zpracuj();
        e->clear();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        zpracuj();
    }
    static QString bezMezer(QString t)
    {
        t.remove(QRegularExpression(QStringLiteral("[^0-9,-]")));
        return t;
    }
    QStringList seznam() const
    {
        QStringList r;
        for (int i = 0; i < k->DatF->rowCount(); ++i)
            r << k->DatF->item(i, 1)->text() + QLatin1Char('|') + bezMezer(k->DatF->item(i, 7)->text());
        return r;
    }
    void zvol()
    {
        ASSERT_EQ(QApplication::focusWidget(), k->DBGrid31);
        QTest::keyClick(k->DBGrid31, Qt::Key_Return);
        zpracuj();
    }
};

TEST_F(FakturyPokladny, AReceiptPaysTheOpenRestOfAnIssuedInvoice)
{
    nova();
    EXPECT_TRUE(k->rbVydanych->isChecked());
    EXPECT_TRUE(k->btnFaktury->isEnabled());
    hledej(k->EditFaktura, QStringLiteral("2500001"));
    EXPECT_EQ(seznam(), QStringList{u("2500001|1500,00")}) << seznam().join(QLatin1Char(' ')).toStdString() << zpravy().toStdString();
    zvol();
    EXPECT_EQ(hodnota(0, "TYPFAKT"), QStringLiteral("FV")) << hodnota(0, "TYPFAKT").toStdString();
    EXPECT_EQ(hodnota(0, "FAKTURA"), QStringLiteral("2500001")) << hodnota(0, "FAKTURA").toStdString();
    EXPECT_EQ(bezMezer(hodnota(0, "KCBD")), QStringLiteral("1500,00")) << hodnota(0, "KCBD").toStdString();
    EXPECT_EQ(hodnota(0, "TYPDPH"), QStringLiteral("009")) << hodnota(0, "TYPDPH").toStdString();
    // The fresh firm names the partner only in the text of a payment.
    ASSERT_NE(TU001.JUPoznUhrF, 0);
    EXPECT_EQ(hodnota(0, "POPIS"), u("Alfa s.r.o.")) << hodnota(0, "POPIS").toStdString();
    EXPECT_EQ(QApplication::focusWidget() == k->DBGrid21 || k->DBGrid21->isAncestorOf(QApplication::focusWidget()), true);
    p.odpovedi().fallback = ui::No;
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(radky(u("select TYPFAKT, FAKTURA, KCBD from H026")), QStringList{u("FV|2500001|1500")}) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select KC from H073 where FAKTURA = 2500001")), QStringList{u("1500")})
        << radky(u("select FAKTURA, KCZAPL from H023")).join(QLatin1Char(' ')).toStdString();
}

TEST_F(FakturyPokladny, TheCrossedCaseIsARefundAndAContractFindsTheFirm)
{
    nova();
    // A receipt paying a received invoice: the amount back, negative.
    QTest::mouseClick(k->rbPrijatych, Qt::LeftButton);
    hledej(k->EditVarSym, QStringLiteral("777"));
    EXPECT_EQ(seznam(), QStringList{u("2600007|300,00")}) << seznam().join(QLatin1Char(' ')).toStdString() << zpravy().toStdString();
    zvol();
    EXPECT_EQ(hodnota(0, "TYPFAKT"), QStringLiteral("FP")) << hodnota(0, "TYPFAKT").toStdString();
    EXPECT_EQ(hodnota(0, "KCBD"), QStringLiteral("-300,00")) << hodnota(0, "KCBD").toStdString();
    // "+" and the contract: the firm's name into the name edit, its invoices listed.
    QTest::mouseClick(k->rbVydanych, Qt::LeftButton);
    hledej(k->EditVarSym, QStringLiteral("+S-77"));
    EXPECT_EQ(k->EditNazev->text(), QStringLiteral("ALFA"));
    EXPECT_EQ(seznam(), QStringList{u("2500001|1500,00")}) << seznam().join(QLatin1Char(' ')).toStdString() << zpravy().toStdString();
    // "Neuhrazené" hides what is paid: nothing here.
    testsupport::proved(DataModule1->pFIBDBData, "update H023 set KCZAPL = 2000");
    hledej(k->EditNazev, QStringLiteral("al"));
    EXPECT_EQ(seznam(), QStringList{u("2500001|0,00")}) << seznam().join(QLatin1Char(' ')).toStdString() << zpravy().toStdString();
    k->CheckBox41->setChecked(true);
    zpracuj();
    EXPECT_TRUE(seznam().isEmpty());
}

TEST_F(FakturyPokladny, TextsThatAreNoSearchGiveAMessageOrAnEmptyList)
{
    nova();
    struct Pripad {
        const char* nazev;
        int edit;                // 1 number, 2 symbol, 4 amount
        const char* text;
        const char* zprava;      // empty: an empty list without a message
    };
    const Pripad pripady[] = {
        {"letters in the amount", 4, "12a", "Částka musí být číslo !"},
        {"plus alone", 2, "+", ""},
        {"symbol too long for a number", 2, "123456789012345678901", "Variabilní symbol musí být celé číslo !"},
        {"letters in the number", 1, "25O0001", "Číslo faktury musí být celé číslo !"},
        {"quote in the amount", 4, "1' or '1'='1", "Částka musí být číslo !"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        hledej(k->EditFaktura, QStringLiteral("2500001"));
        ASSERT_EQ(seznam().size(), 1);
        p.odpovedi().clear();
        QLineEdit* e = c.edit == 1 ? k->EditFaktura : c.edit == 2 ? k->EditVarSym : k->EditKc;
        hledej(e, QString::fromUtf8(c.text));
        EXPECT_EQ(p.odpovedi().texts(), *c.zprava ? QStringList{QString::fromUtf8(c.zprava)} : QStringList{});
        EXPECT_TRUE(seznam().isEmpty());
    }
    EXPECT_EQ(k->ModelU026->rowCount() <= 1, true);
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from H073")), QStringList{u("0")});
}

} // namespace formu14_test
