// Picking the invoice a cash line pays from the panel below the lines: a
// receipt lists issued invoices and takes the open rest of the chosen one,
// the crossed case is a refund, "+" and a contract finds the firm, and texts
// that cannot be searched for give a message or an empty list.
#include "accounting/pokladny/formu14_okno.h"
#include <QCheckBox>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QScopeGuard>
#include "shared/context/th002.h"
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
    // The invoices listed: number and open rest as the grid shows them.
    QStringList seznam() const
    {
        QStringList r;
        const int f = k->ModelDatF->columnOf(QStringLiteral("FAKTURA")), z = k->ModelDatF->columnOf(QStringLiteral("KCNEZAPL"));
        EXPECT_GE(f, 0);
        EXPECT_GE(z, 0);
        for (int i = 0; i < k->ModelDatF->rowCount() && f >= 0 && z >= 0; ++i)
            r << k->ModelDatF->index(i, f).data().toString() + QLatin1Char('|')
                     + bezMezer(k->ModelDatF->index(i, z).data().toString());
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

// Typing into the invoice or symbol cell of a line lists the invoices still
// open together with the one typed, standing on it; the name edit narrows the
// list, "+" and a contract finds the partner's; what is no symbol is refused
// with a message and nothing is listed or written.
TEST_F(FakturyPokladny, TheInvoiceAndSymbolCellsOfALineQueryTheList)
{
    testsupport::vloz(DataModule1->pFIBDBData, "H031", {{"NAZEV", "BETA"}, {"NAZEV1", "Beta a.s."}, {"SMLOUVA", "S-88"}});
    testsupport::vloz(DataModule1->pFIBDBData, "H023",
                      {{"FAKTURA", qlonglong(2500002)}, {"KNIHA", 1}, {"NAZEV", "ALFA"}, {"VARSYM", qlonglong(2500002)},
                       {"KCCELC", 800}, {"KRCM", 0}, {"KCZAPL", 800}, {"KURZ", 1}, {"MENA", "CZK"}, {"UCETUC", "311000"}});
    testsupport::vloz(DataModule1->pFIBDBData, "H023",
                      {{"FAKTURA", qlonglong(2500003)}, {"KNIHA", 1}, {"NAZEV", "BETA"}, {"VARSYM", qlonglong(2500003)},
                       {"KCCELC", 900}, {"KRCM", 0}, {"KCZAPL", 0}, {"KURZ", 1}, {"MENA", "CZK"}, {"UCETUC", "311000"}});
    nova();
    struct Pripad {
        const char* nazev;
        const char* sloupec;
        const char* firma;        // typed into "Firma:" first
        const char* text;
        QStringList seznam;       // number|open rest; empty: nothing listed
        const char* nastoji;      // the invoice the list stands on
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"a paid invoice typed joins the open ones", "FAKTURA", "", "2500002",
         {u("2500001|1500,00"), u("2500002|0,00"), u("2500003|900,00")}, "2500002", ""},
        {"the name edit narrows it", "FAKTURA", "BET", "2500001", {u("2500003|900,00")}, "2500003", ""},
        {"a symbol lists the open ones", "VARSYM", "", "2500003", {u("2500001|1500,00"), u("2500003|900,00")}, "2500003", ""},
        {"a contract lists its partner's", "VARSYM", "", "+S-88", {u("2500003|900,00")}, "2500003", ""},
        {"letters right after a contract", "FAKTURA", "", "25A03", {}, "", "'25A03' není platné číslo !"},
        {"a number too long for an invoice", "FAKTURA", "", "123456789012345678901", {}, "",
         "'123456789012345678901' není platné číslo !"},
        {"letters in the number", "FAKTURA", "", "25A03", {}, "", "'25A03' není platné číslo !"},
        {"letters are no symbol", "VARSYM", "", "25A", {}, "", "Variabilní symbol musí být celé číslo !"},
        {"eleven digits are too long", "VARSYM", "", "12345678901", {}, "", "Variabilní symbol musí být celé číslo !"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        k->EditNazev->setText(QString::fromUtf8(c.firma));
        k->VycistiHledaniFaktur();
        k->EditNazev->setText(QString::fromUtf8(c.firma));
        p.odpovedi().clear();
        bunka(QLatin1String(c.sloupec), QString::fromUtf8(c.text));
        EXPECT_EQ(p.odpovedi().texts(), *c.zprava ? QStringList{QString::fromUtf8(c.zprava)} : QStringList{});
        EXPECT_EQ(seznam(), c.seznam) << seznam().join(QLatin1Char(' ')).toStdString();
        if (*c.nastoji) {
            EXPECT_EQ(QApplication::focusWidget(), k->DBGrid31);
            const QModelIndex i = k->DBGrid31->currentIndex();
            ASSERT_TRUE(i.isValid());
            EXPECT_EQ(k->ModelDatF->index(i.row(), k->ModelDatF->columnOf(QStringLiteral("FAKTURA"))).data().toString(),
                      QLatin1String(c.nastoji));
        } else {
            // The refused text stays in its cell until it is put right.
            QWidget* f = QApplication::focusWidget();
            EXPECT_TRUE(f && k->DBGrid21->isAncestorOf(f));
            QTest::keyClick(f, Qt::Key_Escape);
            zpracuj();
        }
        k->DBGrid21->setFocus();
        zpracuj();
    }
    // Enter on the listed invoice fills the line; the write pays it.
    p.odpovedi().clear();
    bunka(QStringLiteral("FAKTURA"), QStringLiteral("2500003"));
    zvol();
    EXPECT_EQ(hodnota(0, "FAKTURA"), QStringLiteral("2500003"));
    EXPECT_EQ(bezMezer(hodnota(0, "KCBD")), QStringLiteral("900,00"));
    p.odpovedi().fallback = ui::No;
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(radky(u("select FAKTURA, KCBD from H026")), QStringList{u("2500003|900")}) << zpravy().toStdString();
}

// The list's columns and their titles are those of the book definitions of
// the firm's bookkeeping; the sort column's title is marked; a click on a
// title sorts the list by that column.
TEST_F(FakturyPokladny, TheListIsLaidOutByTheBookDefinitionsAndSortsByATitle)
{
    testsupport::vloz(DataModule1->pFIBDBData, "H023",
                      {{"FAKTURA", qlonglong(2500003)}, {"KNIHA", 1}, {"NAZEV", "ALFA"}, {"NAZEV1", "Aaa první"},
                       {"VARSYM", qlonglong(2400009)}, {"KCCELC", 900}, {"KRCM", 0}, {"KCZAPL", 0}, {"KURZ", 1},
                       {"MENA", "CZK"}, {"UCETUC", "311000"}});
    testsupport::proved(DataModule1->pFIBDBSys,
                        "update HCD2 set TITLECAPTION = 'Doklad' where TABULKA = 'U052' and TABULKA2 = 'H023' "
                        "and VARIANTA = 'B' and FIELDNAME = 'FAKTURA'");
    testsupport::proved(DataModule1->pFIBDBSys,
                        "update HCD2 set PORADI = -1 where TABULKA = 'U052' and TABULKA2 = 'H023' "
                        "and VARIANTA = 'B' and FIELDNAME = 'MENA'");
    nova();
    hledej(k->EditNazev, QStringLiteral("alf"));
    const auto titulek = [this](const char* pole) {
        const int c = k->ModelDatF->columnOf(QLatin1String(pole));
        return c < 0 ? QString() : k->ModelDatF->headerData(c, Qt::Horizontal).toString();
    };
    EXPECT_EQ(titulek("FAKTURA"), QStringLiteral("Doklad"));
    EXPECT_EQ(titulek("KCNEZAPL"), u("Nezaplaceno Kč"));
    EXPECT_LT(k->ModelDatF->columnOf(QStringLiteral("MENA")), 0);
    EXPECT_EQ(k->ModelDatF->columnOf(QStringLiteral("VARSYM")), 0);
    // Sorted by symbol: the later number first.
    EXPECT_EQ(seznam(), (QStringList{u("2500003|900,00"), u("2500001|1500,00")}));
    const auto klik = [this](const char* pole) {
        const int c = k->ModelDatF->columnOf(QLatin1String(pole));
        ASSERT_GE(c, 0);
        QHeaderView* h = k->DBGrid31->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
        zpracuj();
    };
    klik("FAKTURA");
    EXPECT_EQ(seznam(), (QStringList{u("2500001|1500,00"), u("2500003|900,00")}));
    klik("KCNEZAPL");
    EXPECT_EQ(seznam(), (QStringList{u("2500003|900,00"), u("2500001|1500,00")}));
    klik("NAZEV1");
    EXPECT_EQ(seznam(), (QStringList{u("2500003|900,00"), u("2500001|1500,00")}));
    // Received invoices have a layout of their own.
    QTest::mouseClick(k->rbPrijatych, Qt::LeftButton);
    hledej(k->EditNazev, QStringLiteral("alf"));
    EXPECT_EQ(titulek("FAKTURA"), QStringLiteral("Faktura"));
    EXPECT_GE(k->ModelDatF->columnOf(QStringLiteral("MENA")), 0);
}

// A single-entry firm: the payment of an issued invoice takes the posting
// kind of its origin and the VAT of the tax records; choosing again on the
// same line asks before the amounts are replaced, and No keeps them.
TEST_F(FakturyPokladny, ASingleEntryFirmTakesTheKindAndAsksBeforeReplacingAmounts)
{
    TH002.JU = true;
    const auto zpet = qScopeGuard([] { TH002.JU = false; });
    testsupport::proved(DataModule1->pFIBDBData,
                        "update H023 set PUVOD = 'S', KCDPH1 = 0, KCDPH2 = 210, KCDPH3 = 0, KCZAPL = 0 where FAKTURA = 2500001");
    testsupport::vloz(DataModule1->pFIBDBData, "H023",
                      {{"FAKTURA", qlonglong(2500004)}, {"KNIHA", 1}, {"NAZEV", "ALFA"}, {"VARSYM", qlonglong(2500004)},
                       {"PUVOD", "U"}, {"KCCELC", 605}, {"KRCM", 0}, {"KCZAPL", 0}, {"KCDPH1", 0}, {"KCDPH2", 105},
                       {"KURZ", 1}, {"MENA", "CZK"}, {"UCETUC", "311000"}});
    nova();
    hledej(k->EditFaktura, QStringLiteral("2500001"));
    zvol();
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().toStdString();
    EXPECT_EQ(k->U026.TextPole(QStringLiteral("DP")).trimmed(), TU001.JUDPuhrFVS.str());
    EXPECT_EQ(k->U026.CastkaPole(QStringLiteral("KCDPHPD")), Currency::fromInt(210));
    EXPECT_EQ(bezMezer(hodnota(0, "KCBD")), QStringLiteral("2000,00"));
    // The same line again: No keeps the amounts, the invoice and its kind change.
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    hledej(k->EditFaktura, QStringLiteral("2500004"));
    zvol();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Přepsat částky podle faktury ?")});
    EXPECT_EQ(hodnota(0, "FAKTURA"), QStringLiteral("2500004"));
    EXPECT_EQ(bezMezer(hodnota(0, "KCBD")), QStringLiteral("2000,00"));
    EXPECT_EQ(k->U026.TextPole(QStringLiteral("DP")).trimmed(), TU001.JUDPuhrFVS.str());
    // Yes takes the amounts and the kind of the invoice of accounting.
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    hledej(k->EditFaktura, QStringLiteral("2500004"));
    zvol();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Přepsat částky podle faktury ?")});
    EXPECT_EQ(bezMezer(hodnota(0, "KCBD")), QStringLiteral("605,00"));
    EXPECT_EQ(k->U026.TextPole(QStringLiteral("DP")).trimmed(), TU001.JUDPuhrFVU.str());
    EXPECT_EQ(k->U026.CastkaPole(QStringLiteral("KCDPHPD")), Currency::fromInt(105));
}

} // namespace formu14_test
