// The issued-invoice book's workbooks as a user saves them from the print's
// range dialog: "Uložit do Excelu" writes the invoices with what is left to
// pay, the amount without VAT and the totals as formulas; "Export pohledávek
// pro banku" fills the bank's workbook with the firm and the receivables, a
// foreign-currency one by what is unpaid in its currency. Both read back as
// another program reads them (openpyxl).
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formud4.h"
#include "platform/db/database.h"
#include "platform/programtime.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"

namespace {

// Every non-empty cell of every sheet: "sheet!A1=value" (formulas' results
// with `vysledky`, else their text).
QStringList bunky(const QString& soubor, bool vysledky)
{
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import openpyxl, sys\n"
                             "wb = openpyxl.load_workbook(sys.argv[1], data_only=sys.argv[2] == '1')\n"
                             "for i, ws in enumerate(wb.worksheets):\n"
                             "    for row in ws.iter_rows():\n"
                             "        for c in row:\n"
                             "            if c.value is None: continue\n"
                             "            v = c.value\n"
                             "            if isinstance(v, float) and v == int(v): v = int(v)\n"
                             "            print(f'{i}!{c.coordinate}={v}')\n"),
              soubor, vysledky ? QStringLiteral("1") : QStringLiteral("0")});
    if (!py.waitForFinished(30000) || py.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl: " << py.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class PohledavkySesityTest : public fakturytest::FakturyTest {
protected:
    QTemporaryDir dir;
    const QDate dnes = programtime::today();

    void SetUp() override
    {
        FakturyTest::SetUp();
        vlozFakturu({301, {{"NAZEV", "ALFA"}, {"DATVYST", QDate(2026, 3, 2)}, {"DATSPLAT", QDate(2026, 3, 16)},
                           {"KCCELC", 12100}, {"FAKTCELK", 12100}, {"KCBD1", 10000}, {"KCDPH1", 2100}, {"VARSYM", "301"}}});
        vlozFakturu({302, {{"NAZEV", "BETA"}, {"DATVYST", QDate(2026, 3, 5)}, {"DATSPLAT", QDate(2026, 4, 4)},
                           {"MENA", "EUR"}, {"KURZ", 25}, {"KCCELC", 25000}, {"FAKTCELK", 1000}, {"KCBD1", 826.45},
                           {"KCDPH1", 173.55}, {"VARSYM", "302"}}});
        testsupport::proved(data(), QStringLiteral("insert into H031 (CISLO, NAZEV, KODZEME, STAV) values (9001, 'BETA', 'SK', 'CTX')"));
        // what was paid by the end of March
        testsupport::vloz(data(), "H073", {{"ID", 1}, {"FAKTURA", 301}, {"ZDROJ", "BV"}, {"DOKLAD", 1}, {"RADEK", 1},
                                           {"DATUM", QDate(2026, 3, 10)}, {"KC", 5000}, {"CM", 5000}, {"MENA", "CZK"}});
        testsupport::vloz(data(), "H073", {{"ID", 2}, {"FAKTURA", 302}, {"ZDROJ", "BV"}, {"DOKLAD", 1}, {"RADEK", 2},
                                           {"DATUM", QDate(2026, 3, 20)}, {"KC", 10000}, {"CM", 400}, {"MENA", "EUR"}});
    }

    static void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2)); }

    // The book's list printed with `zaskrtni` ticked in the range dialog, saved as `soubor`.
    void uloz(QCheckBox* TFormUD4::*zaskrtni, const QString& soubor)
    {
        TFormU13* k = otevriKnihu();
        ASSERT_TRUE(k);
        bool konec = false;
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormUD4*>(w);
            ASSERT_TRUE(d);
            QCheckBox* c = d->*zaskrtni;
            ASSERT_TRUE(c->isEnabled());
            ASSERT_TRUE(c->isVisibleTo(d));
            klik(c);
            ASSERT_TRUE(c->isChecked());
            testsupport::prepis(d->editPole(QStringLiteral("DatUhrad")), QStringLiteral("31.03.2026"));
            klik(d->btnTisk);
        });
        s.pak(testsupport::vyberSoubor(soubor));
        k->TiskKnihyPohledavek(44, QStringLiteral("TKNPOH11"), konec);
        zpracuj();
        EXPECT_TRUE(konec);
    }
};

} // namespace

TEST_F(PohledavkySesityTest, TheBookSavedToAWorkbookHasWhatIsLeftToPayAndTotalsAsFormulas)
{
    const QString soubor = dir.filePath(QStringLiteral("KnihaPOH.xlsx"));
    uloz(&TFormUD4::CheckBox22, soubor);
    ASSERT_TRUE(QFile::exists(soubor)) << zpravy().join('|').toStdString();
    const QStringList h = bunky(soubor, true);
    for (const char* c : {"0!A1=Faktura", "0!B1=Název odběratele", "0!H1=K úhradě Kč", "0!X1=Text faktury",
                          // 12 100 with 2 100 VAT, 5 000 paid
                          "0!A2=301", "0!B2=ALFA", "0!C2=02.03.2026", "0!F2=12100", "0!G2=5000", "0!H2=7100", "0!I2=10000",
                          "0!J2=2100", "0!P2=12100", "0!S2=7100",
                          // in euros: the VAT turned into crowns by the rate
                          "0!A3=302", "0!F3=25000", "0!G3=10000", "0!H3=15000", "0!J3=4338.75", "0!I3=20661.25", "0!Q3=EUR",
                          "0!S3=600", "0!A4=Celkem", "0!F4=37100", "0!G4=15000", "0!H4=22100", "0!J4=6438.75"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(c))) << c << "\n" << h.join('\n').toStdString();
    const QStringList v = bunky(soubor, false);
    for (const char* c : {"0!H2==F2-G2", "0!I2==F2-J2", "0!S3==P3-R3", "0!F4==SUM(F2:F3)", "0!J4==SUM(J2:J3)"})
        EXPECT_TRUE(v.contains(QString::fromUtf8(c))) << c << "\n" << v.join('\n').toStdString();
    // the file is offered again next time in the same folder
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

TEST_F(PohledavkySesityTest, TheBanksWorkbookHasTheFirmAndEachReceivableByWhatIsUnpaidInItsCurrency)
{
    const QString soubor = dir.filePath(QStringLiteral("pohledavky.xlsx"));
    uloz(&TFormUD4::CheckBox12, soubor);
    ASSERT_TRUE(QFile::exists(soubor)) << zpravy().join('|').toStdString();
    const QStringList h = bunky(soubor, true);
    const QString firma = TH002.Nazev.str().trimmed();
    ASSERT_FALSE(firma.isEmpty());
    EXPECT_TRUE(h.contains(QStringLiteral("0!C5=") + firma)) << h.join('\n').toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral("0!C12=31032026"))) << h.join('\n').toStdString();
    for (const char* c : {"1!B2=ALFA", "1!C2=CZ", "1!D2=301", "1!E2=7100", "1!F2=12100", "1!G2=CZK", "1!H2=02032026",
                          "1!I2=16032026", "1!J2=301", "1!Y2=ANO",
                          // 1 000 EUR with 400 paid; the partner of the address book abroad and not insured
                          "1!B3=BETA", "1!C3=SK", "1!E3=600", "1!F3=1000", "1!G3=EUR", "1!Y3=NE"})
        EXPECT_TRUE(h.contains(QString::fromUtf8(c))) << c << "\n" << h.join('\n').toStdString();
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}
