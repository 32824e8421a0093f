// What the cash window takes from what a careless user types: texts that are
// no number or no date are refused whole with a message, amounts are taken to
// hellers as typed, a document of nothing is not written and one of 0,00 only
// when the user says so; a correction keeps the document's EET mark; a line's
// VAT type sets its rate, F7 shows its invoice, the status bar names its
// account, and a line left without an amount is dropped.
#include "accounting/pokladny/formu14_okno.h"
#include <QLabel>
#include <QPushButton>
#include "accounting/faktury/formu13.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/tu001.h"

namespace formu14_test {

namespace {

// The cell editor of the lines grid that has the focus, if any.
QLineEdit* editorBunky(TFormU14* k)
{
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return e && e->parentWidget() == k->DBGrid21->viewport() ? e : nullptr;
}

} // namespace

class VstupPokladny : public OknoPokladny {
protected:
    void zapsat()
    {
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
    }

    // The entry given up (a question about it answered Yes).
    void zrusit()
    {
        p.odpovedi().fallback = ui::Yes;
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        zpracuj();
        p.odpovedi().fallback = ui::No;
    }

    // From the last shown column of the current line, Enter: a new line.
    void novyRadek()
    {
        int posledni = k->ModelU026->columnCount() - 1;
        while (posledni > 0 && k->DBGrid21->isColumnHidden(posledni)) --posledni;
        naSloupec(QStringLiteral("KCBD"));
        k->DBGrid21->setCurrentIndex(k->ModelU026->index(k->DBGrid21->currentIndex().row(), posledni));
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
};

TEST_F(VstupPokladny, AnAmountThatIsNoNumberIsRefusedWholeAndADocumentOfNoLinesIsNotWritten)
{
    const QString bezRadku = u("Nejsou zadány žádné položky, doklad není možné zapsat !");
    for (const char* text : {"1e308", "abc", "10^15", "1000000000000000", "12,3,4"}) {
        SCOPED_TRACE(text);
        nova();
        bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        p.odpovedi().clear();
        bunka(QStringLiteral("KCBD"), QLatin1String(text));
        // The text stays as typed, the cell keeps the focus.
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("'") + QLatin1String(text) + u("' není platné číslo !")});
        QLineEdit* e = editorBunky(k);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text(), QLatin1String(text));
        // "Zapsat" with the text still in the cell: refused the same way.
        p.odpovedi().clear();
        zapsat();
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("'") + QLatin1String(text) + u("' není platné číslo !")}) << zpravy().toStdString();
        EXPECT_TRUE(k->bF2);
        EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
        // The typing given up with Esc: a document without lines is not written.
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Escape);
        zpracuj();
        p.odpovedi().clear();
        zapsat();
        EXPECT_EQ(p.odpovedi().texts(), QStringList{bezRadku}) << zpravy().toStdString();
        EXPECT_TRUE(k->bF2);
        EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
        zrusit();
        ASSERT_FALSE(k->bF2);
    }
}

TEST_F(VstupPokladny, AZeroAmountLeavesNoLineAndADocumentOfZeroIsWrittenOnlyWhenConfirmed)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("-0"));
    p.odpovedi().clear();
    zapsat();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nejsou zadány žádné položky, doklad není možné zapsat !")});
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
    zrusit();
    ASSERT_FALSE(k->bF2);

    // Two lines that add up to nothing: asked, refused, then confirmed.
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("100"));
    novyRadek();
    ASSERT_EQ(k->ModelU026->rowCount(), 2);
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("-100"));
    const QString otazka = u("Celková částka dokladu je 0,00 !\rZapsat doklad s nulovou částkou ?");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    zapsat();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{otazka}) << zpravy().toStdString();
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")}) << radky(u("select DOKLAD, CASTKA from H025")).join(u(";")).toStdString();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    zapsat();
    // then the posting a fresh firm's settings offer after a new document
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{otazka, u("Zaúčtovat pokladní doklad ?")}));
    EXPECT_EQ(radky(u("select CASTKA from H025")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select KCBD from H026 order by RADEK")), (QStringList{u("100"), u("-100")}));
}

TEST_F(VstupPokladny, AnImpossibleDateIsRefusedAndNotWrittenAsToday)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("50"));
    p.odpovedi().clear();
    napis(pole("DATUM"), QStringLiteral("31.02.2025"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybné zadání datumu !")});
    EXPECT_EQ(QApplication::focusWidget(), pole("DATUM"));
    EXPECT_EQ(pole("DATUM")->text(), QStringLiteral("31.02.2025"));
    p.odpovedi().clear();
    zapsat();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybné zadání datumu !")});
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
    // Tab refuses it as well.
    p.odpovedi().clear();
    QTest::keyClick(pole("DATUM"), Qt::Key_Tab);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybné zadání datumu !")});
    EXPECT_EQ(QApplication::focusWidget(), pole("DATUM"));
}

TEST_F(VstupPokladny, AnAmountTypedWithMoreDecimalsIsRoundedToHellersHalfAwayFromZero)
{
    struct Pripad {
        const char* text;
        const char* zobrazeno;
        const char* zapsano;
    };
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    const std::vector<Pripad> pripady = {
        {"12,34567", "12,35", "12.35"}, {"12,345", "12,35", "12.35"},   {"12,3449999", "12,34", "12.34"},
        {"-12,345", "-12,35", "-12.35"}, {"7.005", "7,01", "7.01"},
    };
    for (size_t i = 0; i < pripady.size(); ++i) {
        SCOPED_TRACE(pripady[i].text);
        if (i > 0) {
            novyRadek();
            bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        }
        p.odpovedi().clear();
        bunka(QStringLiteral("KCBD"), QLatin1String(pripady[i].text));
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
        EXPECT_EQ(hodnota(int(i), "KCBD"), QLatin1String(pripady[i].zobrazeno));
    }
    k->CheckBoxZaok->setChecked(false);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    zapsat();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Zaúčtovat pokladní doklad ?")}) << zpravy().toStdString();
    QStringList cekano;
    for (const Pripad& c : pripady) cekano << QLatin1String(c.zapsano);
    EXPECT_EQ(radky(u("select KCBD from H026 order by RADEK")), cekano);
}

TEST_F(VstupPokladny, ACorrectionKeepsTheEetMarkTheReceiptWasStoredWith)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("40"));
    zapsat();
    ASSERT_EQ(radky(u("select DOKLAD from H025")), QStringList{u("1")}) << zpravy().toStdString();
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    testsupport::proved(DataModule1->pFIBDBData, u("update H025 set EET_STAV = 'A'"));
    k->DBGrid1->setFocus();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    bunka(QStringLiteral("KCBD"), QStringLiteral("45"));
    p.odpovedi().clear();
    zapsat();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select CASTKA, EET_STAV from H025")), QStringList{u("45|A")});
}

TEST_F(VstupPokladny, TheVatTypeSetsTheRateAndTheStatusBarNamesTheLinesAccount)
{
    const QString puvodni = TU001.PKZapisPol.str();
    TU001.PKZapisPol = QStringLiteral("1");
    nova();
    // The type typed, the cell left with a click into the amount.
    naSloupec(QStringLiteral("TYPDPH"));
    testsupport::UzivatelskyProgram::pis(QStringLiteral("210"));
    const QModelIndex castka = k->ModelU026->index(0, k->ModelU026->columnOf(QStringLiteral("KCBD")));
    QTest::mouseClick(k->DBGrid21->viewport(), Qt::LeftButton, {}, k->DBGrid21->visualRect(castka).center());
    zpracuj();
    EXPECT_EQ(hodnota(0, "TYPDPH"), QStringLiteral("210"));
    EXPECT_EQ(hodnota(0, "SAZBADPH"), QStringLiteral("21,00"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("100"));
    EXPECT_EQ(hodnota(0, "KCDPH"), QStringLiteral("21,00"));
    bunka(QStringLiteral("UCET"), QStringLiteral("211000"));
    const QStringList nazev = radky(u("select NAZEVUCTU from HC01 where UCET = '211000'"));
    ASSERT_EQ(nazev.size(), 1);
    EXPECT_FALSE(nazev[0].isEmpty());
    EXPECT_EQ(k->StatusBar1[1]->text(), nazev[0]);
    TU001.PKZapisPol = puvodni;
}

TEST_F(VstupPokladny, ALineLeftWithoutAnAmountIsDropped)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("50"));
    novyRadek();
    ASSERT_EQ(k->ModelU026->rowCount(), 2);
    bunka(QStringLiteral("POPIS"), u("Nic"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Up);
    zpracuj();
    EXPECT_EQ(k->ModelU026->rowCount(), 1) << k->DBGrid21->currentIndex().row() << " edit row " << k->U026.shownEditRow()
                                           << " focus " << QApplication::focusWidget()->metaObject()->className();
    EXPECT_EQ(hodnota(0, "KCBD"), QStringLiteral("50,00"));
}

TEST_F(VstupPokladny, F7OnALineOpensItsInvoice)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("50"));
    zapsat();
    ASSERT_EQ(radky(u("select DOKLAD from H025")), QStringList{u("1")}) << zpravy().toStdString();
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    // The line pays an issued invoice, as the invoice picking writes it.
    testsupport::proved(DataModule1->pFIBDBData, u("update H026 set TYPFAKT = 'FV', FAKTURA = 2500001"));
    k->DBGrid1->setFocus();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    ASSERT_FALSE(p.okno<TFormU13>());
    naSloupec(QStringLiteral("POPIS"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F7);
    zpracuj();
    EXPECT_TRUE(p.okno<TFormU13>());
}

} // namespace formu14_test
