// The issued-invoice book as a bookkeeper works it: opened from the menu of a
// fresh installation, the list filtered and marked, an invoice shown on the
// detail page, a plain new invoice started with F2.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "books/seznamknihy.h"
#include "support/fakturytest.h"
#include "platform/memtable/memtable.h"
#include "shell/formh01.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"
#include "shared/records/tu001.h"

namespace {

using fakturytest::FakturyTest;

// The invoices are stored before the book opens, so the list, the frame's bindings and the detail
// page are each checked against rows that already exist.
TEST_F(FakturyTest, MenuOpensTheBookWithItsInvoicesAndTheFrameBound)
{
    // The fresh firm's series of issued invoices proposes its first number next.
    const qint64 prvni = testsupport::hodnota(data(), QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1")).toLongLong();
    // Number prvni - 1 is used for a second invoice below and must stay positive. A query result
    // that is no number converts to 0 and stops the test here.
    ASSERT_GT(prvni, 1);
    vlozFakturu({prvni, {{"NAZEV1", "ALFA s.r.o."}, {"ULICE", "Dlouhá 12"}, {"MISTO", "Brno"}, {"PSC", "60200"},
                         {"ICO", "12345678"}, {"DIC", "CZ12345678"}, {"KCBD2", 1000}, {"KCDPH2", 210},
                         {"FAKTCELK", 1210}, {"KCCELC", 1210}}},
                {{{"POPIS", "Montáž"}, {"MNOZ", 1}, {"MJ", "hod"}, {"PCENA", 1000}, {"PCENAD", 1210}, {"PCENAP", 1000},
                  {"PCENAPD", 1210}, {"TYPDPH", "210"}, {"SAZBADPH", 21}, {"KCBD", 1000}}});
    vlozFakturu({prvni - 1, {{"FAKTCELK", 100}, {"KCCELC", 100}}});
    // The highest number of the three: a list that simply went to its largest number would stand
    // here and fail the position check below.
    vlozFakturu({prvni + 500, {{"FAKTCELK", 100}, {"KCCELC", 100}}});   // above the series' next number
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), QStringLiteral("Faktury vystavené"));
    // The list stands at the book's last invoice.
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), QString::number(prvni));
    // The three rows are prvni - 1, prvni and prvni + 500, so the invoice outside the series is
    // listed even though the list does not stand on it.
    EXPECT_EQ(radkuSeznamu(), 3) << k->pFIBDataSet1->SelectSQL.join(" ").toStdString() << " | " << zpravy().join(" | ").toStdString();
    ASSERT_TRUE(ramec());
    // Addresses are compared, not contents: the frame must work on the window's own tables, so
    // that an edit in the frame is what the window reads.
    EXPECT_EQ(ramec()->DSA1, &k->U223);
    EXPECT_EQ(ramec()->DSA2, &k->U224);
    EXPECT_EQ(ramec()->tabA2, QStringLiteral("H024"));
    EXPECT_EQ(ramec()->TypK, QStringLiteral("FV"));
    EXPECT_EQ(ramec()->btnB6->text(), QStringLiteral("Odečet záloh"));
    // The detail page shows the list's invoice.
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    ASSERT_EQ(k->U223.RecordCount(), 1);
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("FAKTURA")).AsInt64(), prvni);
    EXPECT_EQ(k->U224.RecordCount(), 1);
    EXPECT_EQ(k->U224.FieldByName(QStringLiteral("POPIS")).AsString(), QStringLiteral("Montáž"));
    // The picture of the book for the documentation.
    const QString snimek = qEnvironmentVariable("KORVAN_SNIMEK_FAKTUR");
    // An unset variable gives an empty string and the picture is skipped. When it is set, a
    // picture that cannot be saved fails the test.
    if (!snimek.isEmpty()) {
        program->h01().resize(1280, 720);
        zpracuj();
        EXPECT_TRUE(program->h01().grab().save(snimek));
    }
}

TEST_F(FakturyTest, F2StartsAPlainNewInvoiceAndZapsatSaysTheWriteComesNext)
{
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    // klavesa() is given no widget, so the list gets the focus before the key is sent.
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F2);
    // bF2 is true while an entry is open: it survives both refused writes below and turns false
    // once the entry is cancelled.
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(k->U223.RecordCount(), 1);
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("MENA")).AsString(), QStringLiteral("CZK"));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KNIHA")).AsInteger(), TU001.FVKniha);
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KURZ")).AsCurrency(), Currency::fromInt(1));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency(), Currency());
    EXPECT_EQ(k->U224.RecordCount(), 0);
    // With no lines yet the counter is 0; a stored line takes the next number, so the first would
    // get 1.
    EXPECT_EQ(k->rad2, 0);
    EXPECT_TRUE(ramec()->bF2a);
    klikni(k->btnZapsat);
    zpracuj();
    // An invoice without a customer and lines is not written: the entry stays.
    EXPECT_EQ(testsupport::hodnota(data(), "select count(*) from H023"), "0");
    EXPECT_TRUE(k->bF2);
    // Ctrl+Enter checks as "Zapsat" does before it asks: refused, the entry stays.
    program->odpovedi().clear();
    // The Yes is ready in case the question comes, so it is the check that has to stop the write,
    // not a missing answer.
    program->odpovedi().answer(ui::Yes);
    klavesa(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(testsupport::hodnota(data(), "select count(*) from H023"), "0");
    // The whole list is compared: a confirming question shown before or after the refusal would be
    // a second entry and fail.
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Nebyl zadán název odběratele !\rFakturu nelze zapsat !")});
    EXPECT_TRUE(k->bF2);
    klavesa(Qt::Key_Escape);
    zpracuj();
    // Esc alone may leave the entry open, so the button is clicked only if it is still needed.
    // Either way the entry must end.
    if (k->bF2) klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF2);
}

} // namespace

namespace {

TEST_F(FakturyTest, ALongListMovesToTheLastInvoiceOnceItsRowsAreRead)
{
    const qint64 prvni = testsupport::hodnota(data(), QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1")).toLongLong();
    // The numbers run from prvni - 399 (i = 0) to prvni (i = 399), so the last of the 400 rows is
    // the one the list must reach.
    testsupport::proved(data(), QStringLiteral("execute block (p bigint = :P1) as declare i integer = 0; begin"
                                               "  while (i < 400) do begin"
                                               "    insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, KRCM, KCZAPL, MENA, KURZ)"
                                               "      values (:p - 399 + :i, 1, 'ALFA', 100, 0, 0, 'CZK', 1);"
                                               "    i = i + 1; end end"),
                        QVariantList{prvni});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    // Waits while rows are still being read, for 500 rounds of 10 ms, about 5 seconds plus the
    // event handling. Running out of rounds does not fail here; the checks below decide.
    for (int i = 0; i < 500 && (k->pFIBDataSet1->nacita.load() || !k->pFIBDataSet1->AllFetched()); ++i) {
        QThread::msleep(10);
        zpracuj();
    }
    zpracuj();
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), QString::number(prvni));
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 400);
}

} // namespace

namespace {

TEST_F(FakturyTest, ANonPayerStartsAnInvoiceWithoutVatDateAndPeriod)
{
    const auto platce = TH002.PlatceDPH;
    // Set before the book is opened, so that both the opening and F2 work for a non-payer.
    TH002.PlatceDPH = QStringLiteral("N");
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    EXPECT_TRUE(k->U223.FieldByName(QStringLiteral("DATDPH")).isNull());
    EXPECT_TRUE(k->U223.FieldByName(QStringLiteral("OBDOBIDPH")).isNull());
    // The issue date is filled in, which shows that the two empty fields come from the VAT setting
    // and not from a head without dates.
    EXPECT_FALSE(k->U223.FieldByName(QStringLiteral("DATVYST")).isNull());
    for (const char* p : {"DATDPH", "OBDOBIDPH"}) {
        QLineEdit* e = ramec()->EditPole(QLatin1String(p));
        ASSERT_TRUE(e) << p;
        EXPECT_FALSE(e->isEnabled()) << p;
    }
    klikni(k->btnZrusit);
    TH002.PlatceDPH = platce;
}

TEST_F(FakturyTest, ASingleEntryFirmHasNoPostingButtonNorReceivableAccount)
{
    const bool ju = TH002.JU;
    TH002.JU = true;
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->btnZauctovat->isVisible());
    // Qt reports a widget on a hidden tab page as not visible, so the detail page must be current
    // for the check of DBEditA12B to mean anything.
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_FALSE(ramec()->DBEditA12B->isVisible());
    EXPECT_EQ(ramec()->LabelA12->text(), QStringLiteral("Datum splatnosti"));
    TH002.JU = ju;
}

} // namespace
