// The ageing of receivables at a day, and the saldo export: only invoices
// with something left to pay, written as ";"-separated CP1250 text with the
// texts quoted; a file that cannot be written is said and not left half made.
#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include "accounting/faktury/pohledavky.h"
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/dialogs/exporty.h"
#include "support/modalni.h"

namespace {

// Rows as the list's statement gives them.
void radky(MemTable& t, const std::vector<std::tuple<qint64, const char*, QDate, int, int>>& data)
{
    // Closed and stripped of its fields first, so the columns are built anew whatever the table
    // held before.
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
    t.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
    t.addField(QStringLiteral("DATSPLAT"), MemFieldType::Date);
    t.addField(QStringLiteral("KCCELK"), MemFieldType::Currency);
    t.addField(QStringLiteral("KCZAPL"), MemFieldType::Currency);
    t.addField(QStringLiteral("UCET"), MemFieldType::String, 6);
    t.addField(QStringLiteral("MENA"), MemFieldType::String, 3);
    t.Open();
    for (const auto& [f, n, s, celk, zapl] : data) {
        t.Append();
        t.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(f);
        t.FieldByName(QStringLiteral("NAZEV")).setAsString(QString::fromUtf8(n));
        // An invalid date leaves the field null, which is how a row without a due date is made.
        if (s.isValid()) t.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(s);
        t.FieldByName(QStringLiteral("KCCELK")).setAsCurrency(Currency::fromInt(celk));
        t.FieldByName(QStringLiteral("KCZAPL")).setAsCurrency(Currency::fromInt(zapl));
        t.FieldByName(QStringLiteral("UCET")).setAsString(QStringLiteral("311000"));
        t.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
        t.Post();
    }
}

QString penize(const MemTable& t, const char* pole)
{
    // Null is shown as "-" so that a band left empty is told apart from one holding zero; 600.00
    // comes out as "600".
    const MemField f = t.FieldByName(QLatin1String(pole));
    return f.isNull() ? QStringLiteral("-") : QString::number(f.AsCurrency().toDouble());
}

} // namespace

TEST(PohledavkyStari, EachInvoiceFallsIntoOneAgeBandAtTheDay)
{
    // The cases sit on both sides of each band's edge. Counting from 1 June 2024, 2 May is 30 days
    // back and still in KcPo30, 1 May is 31 and in KcPo90; 3 March is 90, 2 March is 91. An
    // invoice due on the day itself has 0 and already belongs to KcPo30, not KcDo.
    const QDate D(2024, 6, 1);
    const struct {
        QDate splat;
        int dnyPo;
        const char* pasmo;
    } pripady[] = {
        {QDate(2024, 6, 1), 0, "KcPo30"},    {QDate(2024, 6, 2), -1, "KcDo"},     {QDate(2024, 5, 2), 30, "KcPo30"},
        {QDate(2024, 5, 1), 31, "KcPo90"},   {QDate(2024, 3, 3), 90, "KcPo90"},   {QDate(2024, 3, 2), 91, "KcPo180"},
        {QDate(2024, 3, 1), 92, "KcPo180"},  {QDate(2023, 12, 4), 180, "KcPo180"}, {QDate(2023, 12, 3), 181, "KcPoNad"},
    };
    MemTable zdroj, p223;
    std::vector<std::tuple<qint64, const char*, QDate, int, int>> data;
    qint64 f = 0;
    // Invoices are numbered from 1 in the order of the cases, each with 1000 less 400 paid, so 600
    // is the amount to be found in its band.
    for (const auto& p : pripady) data.emplace_back(++f, "ALFA", p.splat, 1000, 400);
    data.emplace_back(++f, "BEZ SPLATNOSTI", QDate(), 1000, 0);   // no due date: no age, left out
    radky(zdroj, data);
    pohledavky::NaplnP223(p223, zdroj, D);
    // Ten rows go in and nine come out.
    ASSERT_EQ(p223.RecordCount(), int(std::size(pripady)));
    const char* pasma[] = {"KcDo", "KcPo30", "KcPo90", "KcPo180", "KcPoNad"};
    // Counting starts again so that the numbers match those given to the cases above.
    f = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.splat.toString(Qt::ISODate).toStdString());
        ASSERT_TRUE(p223.Locate(QStringLiteral("Faktura"), ++f));
        EXPECT_EQ(p223.FieldByName(QStringLiteral("DnyPo")).AsInteger(), p.dnyPo);
        EXPECT_EQ(penize(p223, "KcNezapl"), QStringLiteral("600"));
        EXPECT_EQ(p223.FieldByName(QStringLiteral("Nazev")).AsString(), QStringLiteral("ALFA"));
        // All five bands are looked at, so an amount entered in two of them, or a zero written
        // where null belongs, fails too.
        for (const char* pasmo : pasma)
            EXPECT_EQ(penize(p223, pasmo), qstrcmp(pasmo, p.pasmo) == 0 ? QStringLiteral("600") : QStringLiteral("-")) << pasmo;
        // KcPo holds the overdue amount whichever overdue band it fell into, and is null just for
        // the invoice not yet due.
        EXPECT_EQ(penize(p223, "KcPo"), qstrcmp(p.pasmo, "KcDo") == 0 ? QStringLiteral("-") : QStringLiteral("600"));
    }
}

TEST(PohledavkyStari, TheSaldoKeepsOnlyWhatIsLeftToPay)
{
    MemTable zdroj, saldo;
    // Invoice 1 is paid and 4 is for nothing, so both drop out. Invoice 2 has 750 left. Invoice 3
    // is negative and stays with -500: the test is for a balance other than zero, not above it.
    radky(zdroj, {{1, "ALFA", QDate(2024, 1, 1), 1000, 1000},
                  {2, "ČÍŽEK \"a syn\"", QDate(2024, 1, 2), 1000, 250},
                  {3, "GAMA", QDate(2024, 1, 3), -500, 0},
                  {4, "DELTA", QDate(2024, 1, 4), 0, 0}});
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("saldo.csv"));
    QString nazev;
    // The callback takes the place of the export's own dialogs: it receives the filled table and
    // the name, and writes four chosen columns straight to the file.
    pohledavky::ExportujSaldoCSV(zdroj, saldo, [&](const MemTable& t, const QString& n) {
        nazev = n;
        ASSERT_TRUE(ZapisCSV(t, {QStringLiteral("Faktura"), QStringLiteral("Nazev"), QStringLiteral("Ucet"),
                                 QStringLiteral("KcNezapl")},
                             soubor));
    });
    EXPECT_EQ(nazev, QStringLiteral("SALDOPOH"));
    ASSERT_EQ(saldo.RecordCount(), 2);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are kept to check the encoding itself, which decoded text would hide. The
    // literal below is cut after \x8E because the E that follows would be read as another hex
    // digit.
    const QByteArray bajty = f.readAll();
    // CP1250: "Č" is one byte 0xC8.
    EXPECT_TRUE(bajty.contains("\xC8\xCD\x8E" "EK a syn"));
    const QStringList r = codepage::decode(bajty, "CP1250").split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(r.size(), 3) << r.join('\n').toStdString();
    EXPECT_EQ(r[0], QStringLiteral("\"Faktura\";\"Nazev\";\"Ucet\";\"KcNezapl\""));
    // The quotes inside the name are dropped, not doubled. The number of the invoice is quoted
    // like a text while the amount is not; its decimals are left open by comparing just the start.
    EXPECT_TRUE(r[1].startsWith(QStringLiteral("\"2\";\"ČÍŽEK a syn\";\"311000\";750"))) << r[1].toStdString();
    EXPECT_TRUE(r[2].startsWith(QStringLiteral("\"3\";\"GAMA\";\"311000\";-500"))) << r[2].toStdString();
}

TEST(PohledavkyStari, AnUnwritableSaldoFileIsSaidAndNotLeftHalfWritten)
{
    MemTable zdroj, saldo;
    // 900 is left to pay, so the export has a row to write and gets as far as opening the file.
    radky(zdroj, {{7, "ALFA", QDate(2024, 1, 1), 1000, 100}});
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("chybi/saldo.csv"));   // a folder that is not there
    // Declared outside the script's block, as its collected messages are read after the export has
    // ended.
    ui::Responder odpovedi;
    odpovedi.answerFile(soubor);
    {
        testsupport::ModalniSkript s;
        // The column choice of the export: every column, go on.
        s.pak([](QWidget* d) {
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Pokračovat v exportu")) b->click();
        });
        // Without a callback the export goes its full way, through the column choice and the
        // question for a file, both answered above.
        pohledavky::ExportujSaldoCSV(zdroj, saldo);
    }
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !")))
        << odpovedi.texts().join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(soubor));
    // No other file may be left in the folder either, such as a partly written one under a
    // different name.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}
