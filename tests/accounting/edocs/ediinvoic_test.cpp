// The fixed-width INVOIC file of the EDI client: each record at its length
// and its fields at their published positions, windows-1250 and CR LF; the
// received-invoice import reads the same amounts back; a value wider than
// its field, or a pattern without "#", writes nothing and marks nothing; the
// book's command from a fresh first start asks for the file and marks the
// invoice.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include "support/fakturytest.h"
#include "accounting/edocs/ediinvoic.h"
#include "accounting/faktury/formu13.h"
#include "accounting/fakturyp/edifp.h"
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/records/parametry.h"
#include "support/prostredi.h"

using testsupport::radky;

namespace ediinvoictest {

// Exports one prepared invoice into the fixed-width INVOIC file and checks the written bytes, the
// mark on the invoice and the history line. SetUp() stores the partner, the bank account, the
// article, the invoice and its delivery, whose values reappear at known positions of the records.
// A scenario runs the export directly or through the book's menu, reads the file back by zaznamy()
// and compares the marks by znacky(). The files go to a temporary folder owned by the fixture, so
// they disappear with it.
class EdiInvoicTest : public fakturytest::FakturyTest {
protected:
    QTemporaryDir dir;
    edocs::FirmaInvoic firma{QStringLiteral("Korvantis s.r.o."), QStringLiteral("obchodní divize"), QStringLiteral("Nádražní 12"),
                             QStringLiteral("Olomouc"), QStringLiteral("77900"), QStringLiteral("25596641"),
                             QStringLiteral("CZ25596641"), 1};
    edocs::NastaveniInvoic n;

    void SetUp() override
    {
        FakturyTest::SetUp();
        // The supplier's number is expected in the HDR record at position 307, padded to 17
        // characters.
        n.glnDodavatele = QStringLiteral("8591111111117");
        // S1 is the group that the article Z1 carries in STAT1. The code set for it is expected at
        // position 354 of HDR, so the mapping and the article have to agree.
        n.kodySkupin.insert(QStringLiteral("S1"), QStringLiteral("KOD-S1"));
        const QDate d(2026, 12, 10);
        // Three different numbers show which one goes where: the buyer's to 209 of HDR, the
        // delivery place's to 273, and the invoicing one into the opening SYS record.
        testsupport::vloz(data(), "H031", {{"CISLO", 501}, {"NAZEV", "Řetězec"}, {"EANODBERATEL", "8590000000011"},
                                           {"EANMISTO_DOD", "8590000000028"}, {"EANFAKTURACE", "8590000000035"}});
        testsupport::vloz(data(), "HC03", {{"KOD", 1}, {"CISLOUCTU", "123456789"}, {"SMER", "0100"}, {"MENA", "CZK"}});
        testsupport::vloz(data(), "S010", {{"CISLO", "Z1"}, {"CARKOD", "8594000000017"}, {"STAT1", "S1"}, {"TYP1", "1"}});
        // Base and VAT make 270 + 56.70 = 326.70 and the invoice total is 327, so the file has to
        // carry a rounding of 0.30.
        vlozFakturu({501, {{"NAZEV", "Řetězec"}, {"NAZEV1", "Řetězec a.s."}, {"ULICE", "Dlouhá 1"}, {"MISTO", "Brno"}, {"PSC", "60200"},
                           {"ICO", "12345678"}, {"DIC", "CZ12345678"}, {"CISLOOBJ", "OBJ-7"}, {"DATVYST", d}, {"DATDPH", d},
                           {"DATSPLAT", d.addDays(14)}, {"KU1", 1}, {"KSYM", "0308"}, {"SPECSYM", "77"},
                           {"KCBD2", 270}, {"KCDPH2", 56.7}, {"FAKTCELK", 327}, {"KCCELC", 327}}});
        // The delivery belongs to the invoice through FAKTURA, and its lines to the delivery
        // through DOKLAD. The delivery note's number in HDR and LIN comes from here.
        testsupport::vloz(data(), "S021", {{"DOKLAD", 5010}, {"DP", "51"}, {"TYPDP", "PR"}, {"DATUM", d}, {"FAKTURA", 501},
                                           {"DODLIST", "DL-501"}});
        // The list price 100 less 10 % is 90, and three pieces make the invoice's base of 270.
        // CENA is a different number, 80, so a mix-up of the prices would show.
        testsupport::vloz(data(), "S022", {{"DOKLAD", 5010}, {"RADEK", 1}, {"DATUM", d}, {"CISLO", "Z1"}, {"NAZEV", "Zboží"},
                                           {"POPIS", "modré"}, {"MJ", "ks"}, {"MNOZ", 3}, {"CENA", 80}, {"PCENAP", 100},
                                           {"PROC", 10}, {"PCENA", 90}, {"SAZBADPH", 21}});
        // A line in per cent gives no LIN record. Its 1 % of 500 appears only in the closing
        // record, as 5.00 at position 198.
        testsupport::vloz(data(), "S022", {{"DOKLAD", 5010}, {"RADEK", 2}, {"DATUM", d}, {"CISLO", "SL"}, {"MJ", "%"}, {"MNOZ", 1},
                                           {"CENA", 0}, {"PCENA", -500}, {"SAZBADPH", 21}});
    }
    // A file that cannot be opened gives an empty list, so the callers check the count before they
    // index into it. The file is read without text mode, which keeps CR LF as it was written.
    QStringList zaznamy(const QString& soubor)
    {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray b = f.readAll();
        EXPECT_TRUE(b.endsWith("\r\n"));
        QStringList r = codepage::decode(b, codepage::CP1250).split(QStringLiteral("\r\n"));
        // The text ends with CR LF, so the split leaves an empty piece at the end that is not a
        // record.
        r.removeLast();
        return r;
    }
    // Joining a null to a text gives null in SQL, so without coalesce an unmarked invoice would
    // lose its number too. With it, the invoice reads as 501 and a bare bar.
    QStringList znacky() { return radky(data(), QStringLiteral("select FAKTURA || '|' || coalesce(ZNAK, '') from H023 order by FAKTURA")); }
};

// Positions count from 1, as in the layout, and lengths are in characters. The expected value must
// have exactly that length, padding included, though it may cover just the beginning of a field.
struct PoleZaznamu {
    int od, delka;
    const char* hodnota;
};

void over(const QString& zaznam, int delka, std::initializer_list<PoleZaznamu> pole)
{
    // A wrong length does not stop the check. For a record cut short mid() returns less text, so
    // the fields behind the cut are reported as different.
    EXPECT_EQ(zaznam.size(), delka) << zaznam.left(3).toStdString();
    for (const PoleZaznamu& p : pole)
        EXPECT_EQ(zaznam.mid(p.od - 1, p.delka).toStdString(), QString::fromUtf8(p.hodnota).toStdString())
            << zaznam.left(3).toStdString() << " at " << p.od;
}

TEST_F(EdiInvoicTest, EveryRecordHasItsLengthAndItsFieldsStandWhereTheLayoutPutsThem)
{
    // The "#" in the pattern becomes a counter, so the first export writes invoic_1.txt. The
    // message still names the pattern as given.
    const edocs::VysledekInvoic v = edocs::ExportujInvoic(data(), {501}, firma, n, dir.filePath(QStringLiteral("invoic_#.txt")));
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_EQ(v.zprava, QStringLiteral("Pro EDI byly vyexportovány vybrané faktury (1)\rdo souboru \"") + dir.filePath("invoic_#.txt") + '"');
    const QStringList z = zaznamy(dir.filePath(QStringLiteral("invoic_1.txt")));
    // One invoice with one article line makes five records: the opening, the header, the names and
    // addresses, one LIN and the sums.
    ASSERT_EQ(z.size(), 5);
    over(z[0], 31, {{1, 31, "SYS8590000000035 ED  96AINVOICP"}});
    // Texts are padded on the right, while the account number at 371 is padded on the left. The
    // due date at 73 is 10 December plus 14 days.
    over(z[1], 418, {{1, 3, "HDR"}, {4, 15, "501            "}, {19, 6, "3809  "}, {25, 16, "2026121020261210"},
                     {73, 8, "20261224"}, {81, 3, "42 "}, {99, 15, "OBJ-7          "}, {145, 15, "DL-501         "},
                     {160, 8, "20261210"}, {209, 17, "8590000000011    "}, {226, 15, "12345678       "},
                     {241, 15, "CZ12345678     "}, {273, 17, "8590000000028    "}, {307, 17, "8591111111117    "},
                     {324, 15, "25596641       "}, {339, 15, "CZ25596641     "}, {354, 17, "KOD-S1           "},
                     {371, 17, "        123456789"}, {388, 4, "0100"}, {392, 4, "0308"}, {396, 10, "501       "},
                     {406, 10, "77        "}, {416, 3, "CZK"}});
    over(z[2], 715, {{4, 12, "Řetězec a.s."}, {179, 10, "Dlouhá 1  "}, {319, 4, "Brno"}, {354, 6, "60200 "},
                     {360, 16, "Korvantis s.r.o."}, {395, 15, "obchodní divize"}, {535, 11, "Nádražní 12"},
                     {675, 7, "Olomouc"}, {710, 6, "77900 "}});
    // Quantities have three decimals and prices two, aligned to the right with a point. The line
    // total at 118 is 3 x 90.00, and the unit ks turns into H87.
    over(z[3], 483, {{1, 9, "LIN000001"}, {10, 25, "8594000000017            "}, {35, 2, "Z1"}, {60, 3, "Z  "},
                     {63, 12, "       3.000"}, {75, 12, "       90.00"}, {87, 7, " 10.000"}, {94, 12, "        0.00"},
                     {106, 12, "       90.00"}, {118, 12, "      270.00"}, {130, 5, "21.00"}, {135, 3, "H87"},
                     {138, 12, "       1.000"}, {189, 13, "8590000000011"}, {223, 8, "20261210"}, {231, 5, "OBJ-7"},
                     {277, 6, "DL-501"}, {358, 12, "Zboží modré "}, {434, 3, "Z1 "}});
    // The sums repeat the base 270.00 and the VAT 56.70, and the 0.30 at 341 is 327.00 less
    // 326.70.
    over(z[4], 358, {{4, 12, "        0.00"}, {28, 12, "      270.00"}, {40, 12, "      270.00"}, {57, 5, "21.00"},
                     {74, 12, "       56.70"}, {86, 12, "       56.70"}, {122, 12, "     270.000"}, {198, 12, "        5.00"},
                     {286, 12, "      327.00"}, {329, 12, "      327.00"}, {341, 12, "        0.30"}, {353, 6, "000002"}});
    EXPECT_EQ(znacky(), QStringList{"501|EDI"});
    EXPECT_EQ(radky(data(), QStringLiteral("select TEXT from H074")), QStringList{"Zaslání zprávy EDI - částka faktury = 327 CZK"});

    // the received-invoice import reads the same amounts back
    QString chyba;
    const std::optional<fp::SouborEDI> s = fp::PrectiEDI(z, QStringLiteral("invoic_1.txt"), chyba);
    ASSERT_TRUE(s) << chyba.toStdString();
    // The count has to be asserted before the first element is taken, because indexing an empty
    // list would be undefined.
    ASSERT_EQ(s->faktury.size(), 1u);
    const fp::FakturaEDI& f = s->faktury[0];
    EXPECT_EQ(f.kcbd2, Currency::fromInt(270));
    EXPECT_EQ(f.kcdph2, *Currency::parse(QStringLiteral("56.7")));
    EXPECT_EQ(f.celkem, Currency::fromInt(327));
    // Only the article line comes back; the line in per cent had no record to be read from.
    ASSERT_EQ(f.radky.size(), 1u);
    EXPECT_EQ(f.radky[0].kcbd, Currency::fromInt(270));
    // read as the received invoice it is for the buyer: the supplier is the seller of the file
    EXPECT_EQ(f.ico, QStringLiteral("25596641"));
}

// What the file cannot carry stops the run before any mark or file.
TEST_F(EdiInvoicTest, AValueWiderThanItsFieldOrAPatternWithoutTheCounterWritesAndMarksNothing)
{
    // The DIC has 20 characters for a field of 15, and the price needs 17 with its decimals for a
    // field of 12. The last pattern has no place for the counter.
    struct Pripad {
        const char* sql;
        QString vzor;
    } pripady[] = {
        {"update H023 set DIC = 'CZ123456789012345678' where FAKTURA = 501", dir.filePath("invoic_#.txt")},
        {"update S022 set PCENA = 10000000000000 where RADEK = 1", dir.filePath("invoic_#.txt")},
        {"update H023 set DIC = 'CZ12345678' where FAKTURA = 501", dir.filePath("invoic.txt")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sql);
        testsupport::proved(data(), QString::fromUtf8(p.sql));
        const edocs::VysledekInvoic v = edocs::ExportujInvoic(data(), {501}, firma, n, p.vzor);
        EXPECT_FALSE(v.hotovo);
        // The reason may come as the general failure text or as a message naming the invoice;
        // either is accepted.
        EXPECT_TRUE(v.zprava.startsWith(QStringLiteral("Nepodařilo se vytvořit export faktur pro EDI")) ||
                    v.zprava.contains(QStringLiteral("501")))
            << v.zprava.toStdString();
        EXPECT_EQ(znacky(), QStringList{"501|"});
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // be noticed.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(EdiInvoicTest, TheBooksCommandAsksForTheFileAndMarksTheInvoice)
{
    // Through the menu the supplier's number comes from the firm's parameters, not from a
    // structure filled by the caller.
    ZapisParam(0, QStringLiteral("EDI_GLN_DOD"), QStringLiteral("8591111111117"));
    ASSERT_TRUE(otevriKnihu());
    ASSERT_TRUE(naFakturu(501));
    kniha()->DBGrid1->setFocus();
    klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    // The action is found by its object name while the menu is open. The menu is closed before the
    // action is triggered, since an open popup holds the keyboard and mouse.
    QAction* a = nullptr;
    for (QAction* x : kniha()->MenuF8->actions())
        if (x->objectName() == QLatin1String("mnuF8_5a")) a = x;
    kniha()->MenuF8->close();
    zpracuj();
    ASSERT_TRUE(a && a->isEnabled());
    program->odpovedi().clear();
    // The file name is queued before the trigger, because the command asks for it while it runs.
    program->odpovedi().answerFile(dir.filePath(QStringLiteral("edi_#.txt")));
    a->trigger();
    zpracuj();
    const QStringList z = zaznamy(dir.filePath(QStringLiteral("edi_1.txt")));
    ASSERT_EQ(z.size(), 5) << zpravy().join('\n').toStdString();
    // Index 306 is position 307 of the layout, the supplier's number from the parameter.
    EXPECT_EQ(z[1].mid(306, 17), QStringLiteral("8591111111117    "));
    EXPECT_EQ(znacky(), QStringList{"501|EDI"});
    // The pattern is remembered with its "#", not the name of the file written.
    EXPECT_EQ(VratParam(0, QStringLiteral("EDIINVOIC1")), dir.filePath(QStringLiteral("edi_#.txt")));
}

} // namespace ediinvoictest
