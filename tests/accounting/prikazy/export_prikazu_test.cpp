// The bank files of payment orders written from a firm database made from the
// template: one account (19-0123456789/0800, files "PRIK….KPC"), two orders,
// the first paid by its adjusted line, the second by its basic one. Each
// format's file is compared with its reference file byte for byte, and its
// records are read back field by field against the bank's layout; then the
// selection, the day counter, the marks, the refusals and bad values.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "accounting/prikazy/exportprikazu.h"
#include "platform/codepage.h"
#include "shared/firmatest.h"
#include "support/procestestu.h"
#include <QProcessEnvironment>
#include <QThread>

namespace {

QString uE(const char* s) { return QString::fromUtf8(s); }

// Scripted answers to the export's questions; the rest take their default.
class OdpovediExportu : public TDotazyUkonu {
public:
    // Answers are used up from the front, one for each question. Once the list is empty a question
    // gets its own default, which for replacing an existing file means no.
    QList<bool> ano;
    // Questions and notices are gathered here in the order they came. Nothing but a test empties
    // the list, so a test comparing all of it must count in its earlier exports.
    QStringList texty;
    bool Otazka(const QString& text, bool vychozi) override
    {
        texty << text;
        return ano.isEmpty() ? vychozi : ano.takeFirst();
    }
    void Oznameni(const QString& text) override { texty << text; }
};

QByteArray prectiSoubor(const QString& soubor)
{
    // A file that can't be opened gives an empty array, the same as an empty file, so the tests
    // check separately that the export reported a written file.
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The records of a Windows-1250 file; each must end with CR LF.
QStringList zaznamySouboru(const QByteArray& b, const QByteArray& strana = codepage::CP1250)
{
    EXPECT_TRUE(b.endsWith("\r\n"));
    // Splitting at LF leaves one empty part after the last record, which is checked and dropped:
    // two records give three parts.
    QList<QByteArray> casti = b.split('\n');
    EXPECT_TRUE(casti.last().isEmpty());
    casti.removeLast();
    QStringList r;
    for (const QByteArray& c : casti) {
        EXPECT_TRUE(c.endsWith('\r'));
        // The CR is cut off before decoding. In these code pages one byte is one character, so
        // lengths and positions in the decoded record match those in the file.
        r << codepage::decode(c.left(c.size() - 1), strana);
    }
    return r;
}
// Positions from 1, as the bank's layout counts them.
QString poleZaznamu(const QString& z, int od, int po) { return z.mid(od - 1, po - od + 1); }

// The fixture for all the export tests: it fills a firm database, keeps the bank files in a
// temporary folder and runs one export per call of exportuj. Tests usually change the account or
// the orders first, export, then look at the file, the marks in H055 and the counter in HC03.
class ExportPrikazu : public firmatest::FirmaTest {
protected:
    QTemporaryDir slozka;
    // One object serves all exports of a test, so unused answers and collected texts carry over
    // from one export to the next.
    OdpovediExportu dotazy;
    // A fixed day keeps the dates in the records and file names the same whenever the tests run.
    QDate dnes{2026, 3, 5};
    bool smiSelhat = false;   // a failure of the work is what the test looks for

    void SetUp() override
    {
        FirmaTest::SetUp();
        // The account row stores the path of this folder, so the folder must exist before the data
        // are filled in.
        ASSERT_TRUE(slozka.isValid());
        naplnData();
    }
    // The account, the invoice and the two orders with their lines.
    void naplnData()
    {
        // ZPUSSO holds the code of the domestic layout and ZPUSSOZ that of the foreign one; the
        // zahranicni switch of an export decides which is used. The folder is passed as a
        // parameter because it differs in each run.
        proved(uE("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, NAZKLIENTA, ADRESO, JMENSO, PRIPSO, ZPUSSO, ZPUSSOZ) "
                  "values (1, 'Běžný účet', '19-0123456789', '0800', 'CZK', 'Huť Žďár', :A, 'PRIK', 'KPC', '2', '25')"),
               [this](db::Query& q) { q.ParamByName(uE("A")).setString(slozka.path()); });
        // This invoice supplies the recipient's name and address for the first order. The second
        // order has no invoice, so formats that look here must cope without one.
        testsupport::vloz(dm.pFIBDBData, "H021",
                          {{"FAKTURA", qlonglong(2026001)}, {"NAZEV", uE("Žluťoučký kůň")},
                           {"NAZEV1", uE("Žluťoučký kůň s.r.o.")}, {"NAZEV2", uE("Provozovna Brno")},
                           {"ULICE", uE("Dlouhá 5")}, {"MISTO", uE("Brno")}, {"PSC", uE("60200")}});
        prikaz(1, 1, "1234.50", QDate(2026, 3, 6));
        prikaz(1, 2, "500", QDate(2026, 3, 9));
        // the first order's two lines to one supplier, summed into one adjusted line
        radek("H056", 1, 1, 1, "Z", 2026001, "Faktura 2026001", "19-2000145399", "0800", "2026001", "0308", "", "1000");
        // H056 holds the basic lines and H058 the adjusted ones. The basic 1000 and 234.5 make the
        // adjusted 1234.5, and only the adjusted line may go to the bank, or the supplier would be
        // paid twice.
        radek("H056", 1, 1, 2, "Z", 2026001, "Faktura 2026001 dopl.", "19-2000145399", "0800", "2026001", "0308", "", "234.5");
        radek("H058", 1, 1, 1, "Z", 2026001, "Faktura 2026001", "19-2000145399", "0800", "2026001", "0308", "", "1234.5");
        // No WHERE clause is needed, as H058 holds a single line at this point. The BIC is stored
        // in small letters so that a format writing capitals can be told from one that only copies
        // it.
        proved(uE("update H058 set PRINAZEV = 'Žluťoučký kůň', KODZEME = 'DE', IBAN = 'DE89370400440532013000', "
                  "BIC = 'cobadeffxxx', BANNAZEV = 'Commerzbank', BANULICE = 'Kaiserplatz 1', BANMISTO = 'Frankfurt', "
                  "PLATTITUL = '110', ZUCTPOPL = '2'"));
        radek("H056", 1, 2, 1, "S", 0, "Nájem kanceláře", "2400123456", "2010", "2026", "0308", "77", "500");
        // Only the second order's line is changed; the first order's basic lines keep these
        // columns empty.
        proved(uE("update H056 set PRINAZEV = 'Správa domů', KODZEME = 'CZ', IBAN = 'CZ6520100000002400123456', "
                  "BIC = 'FIOBCZPP', UCELPLAT1 = 'Nájem březen', UCELPLAT2 = 'kancelář 12' where CISLO = 2"));
    }

    void prikaz(int kod, int64_t cislo, const char* celkem, QDate splatnost, const char* mena = "CZK")
    {
        // BP is "N" for an order not yet sent and becomes "A" once it has been exported.
        testsupport::vloz(dm.pFIBDBData, "H055",
                          {{"KOD", kod}, {"CISLO", qlonglong(cislo)}, {"DATVYST", QDate(2026, 3, 5)}, {"DATSPLAT", splatnost},
                           {"MENA", uE(mena)}, {"CELKEM", uE(celkem)}, {"BP", uE("N")}});
    }
    void radek(const char* tabulka, int kod, int64_t cislo, int r, const char* kniha, int64_t faktura, const char* text,
               const char* ucet, const char* smer, const char* vs, const char* ks, const char* ss, const char* castka)
    {
        // The basic and the adjusted lines share these columns, so one helper fills both tables.
        testsupport::SloupceRadku p{{"KOD", kod},           {"CISLO", qlonglong(cislo)}, {"RADEK", r},
                                                   {"KNIHA", uE(kniha)},   {"TEXT", uE(text)},           {"CISLOUCTU", uE(ucet)},
                                                   {"SMER", uE(smer)},     {"VARSYM", uE(vs)},           {"KSYM", uE(ks)},
                                                   {"CASTKA", uE(castka)}};
        // An invoice number of 0 and an empty specific symbol are left out of the insert, so the
        // columns stay unset and the export meets an order line without them.
        if (faktura) p.push_back({"FAKTURA", qlonglong(faktura)});
        if (*ss) p.push_back({"SPECSYM", uE(ss)});
        testsupport::vloz(dm.pFIBDBData, tabulka, p);
    }
    QString h(const QString& sql) { return testsupport::hodnota(dm.pFIBDBData, sql); }
    // Each row comes back as one text with its columns joined by "|", such as "1|A" for order 1
    // marked as sent.
    QStringList r(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }

    // The firm's own name and address travel with the request and are not read from the database.
    static souborybanky::Firma firma()
    {
        souborybanky::Firma f;
        f.cisloFirmy = 1;
        f.nazev = uE("Stavební huť Žďár s.r.o.");
        f.jmeno = uE("provozovna Jihlava");
        f.ulice = uE("Dlouhá 12");
        f.misto = uE("Žďár nad Sázavou");
        f.psc = uE("59101");
        f.uzivatel = uE("Novák");
        return f;
    }
    // Runs one export in its own transaction. With no arguments it takes the unsent orders of
    // account 1 in the domestic layout. The helper itself does not commit, so the marks the tests
    // read afterwards were committed within the export.
    prikazy::VysledekExportu exportuj(prikazy::RezimExportu rezim = prikazy::RezimExportu::Neodeslane,
                                      QList<int64_t> cisla = {}, bool zahranicni = false, int kod = 1)
    {
        prikazy::ZadaniExportu z;
        z.kod = kod;
        z.cisla = cisla;
        z.rezim = rezim;
        z.zahranicni = zahranicni;
        z.firma = firma();
        z.dnes = dnes;
        db::Transaction t(dm.pFIBDBData);
        const prikazy::VysledekExportu v = prikazy::ExportujPrikazy(t, z, dotazy);
        // A refusal and a failure both leave zapsano false, but only a failure sets the state
        // Selhalo. This check keeps an unexpected failure from passing as a refusal, unless the
        // test has set smiSelhat.
        if (!smiSelhat) EXPECT_NE(v.ukon.stav, TVysledekUkonu::Stav::Selhalo) << (v.zprava + uE(" | ") + v.ukon.chyba).toStdString();
        return v;
    }
    // The account set to a format, its folder (or whole file name), the orders unsent.
    void format(const char* kod, const QString& adreso = {})
    {
        // The layout code is changed for every account in the table. The address is the temporary
        // folder unless a test gives another folder or, for codes 18, 21 and 22, the whole name of
        // the file.
        proved(uE("update HC03 set ZPUSSO = :Z, ADRESO = :A"), [&](db::Query& q) {
            q.ParamByName(uE("Z")).setString(uE(kod));
            q.ParamByName(uE("A")).setString(adreso.isEmpty() ? slozka.path() : adreso);
        });
        // Exported orders are no longer unsent, so without this the next export of unsent orders
        // would find nothing to write.
        proved(uE("update H055 set BP = 'N'"));
    }
    // Hidden files are listed too, because the export's temporary files start with a dot and would
    // otherwise go unnoticed.
    QStringList soubory() const { return QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden); }
    static QString vzor(const QString& jmeno)
    {
        return QStringLiteral(KORVAN_SOURCE_DIR "/tests/accounting/prikazy/soubory/") + jmeno;
    }
};

// Each format's file of the fixture against its reference file, byte for byte.
TEST_F(ExportPrikazu, EachFormatWritesItsReferenceFileAndMarksTheOrders)
{
    struct Pripad {
        const char* kod;
        const char* soubor;   // in the folder, or the whole name the account holds
        bool celeJmeno;
        const char* vzor;
    };
    const Pripad pripady[] = {
        {"2", "0503PRIK1.KPC", false, "abo.kpc"},          {"15", "PRIK0503.KPC", false, "multicash.kpc"},
        {"18", "best.txt", true, "best.txt"},               {"21", "gemini_uc.txt", true, "gemini_uc.txt"},
        {"22", "gemini_rb.txt", true, "gemini_rb.txt"},     {"25", "PRIK0503.DUZ", false, "duz.duz"},
        {"26", "PRIK0503.CSV", false, "citfin_tuz.csv"},    {"27", "PRIK0503.CSV", false, "citfin_zahr.csv"},
        {"31", "PRIK0503.KPC", false, "bph.kpc"},
    };
    // With this variable set, the run first writes its own output over the reference files, so the
    // comparison below holds by itself. Such a run is for renewing the files; the differences must
    // then be read by hand.
    const bool zapsatVzory = qEnvironmentVariableIsSet("KORVAN_NOVE_VZORY");
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.kod);
        const QString cil = slozka.filePath(QString::fromLatin1(c.soubor));
        // Some formats share a file name, such as PRIK0503.KPC for codes 15 and 31. A file left
        // behind would raise the question about replacing it, whose default answer is no.
        QFile::remove(cil);
        format(c.kod, c.celeJmeno ? cil : QString());
        // The day counter goes back to its start, so that the format that puts the number in its
        // file name writes number 1.
        proved(uE("update HC03 set DATPRIK = null, RADPRIK = 0"));
        const prikazy::VysledekExportu v = exportuj();
        ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
        // The two paths are compared in canonical form, since a temporary folder may be reached
        // through a symbolic link and be spelled in two ways.
        EXPECT_EQ(QFileInfo(v.soubor).canonicalFilePath(), QFileInfo(cil).canonicalFilePath());
        EXPECT_EQ(v.zprava, uE("Byl zapsán příkaz k úhradě do: \r") + v.soubor);
        EXPECT_EQ(r(uE("select CISLO, BP from H055 order by CISLO")), (QStringList{uE("1|A"), uE("2|A")}));
        const QByteArray b = prectiSoubor(cil);
        if (zapsatVzory) {
            QFile f(vzor(QString::fromLatin1(c.vzor)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(b);
        }
        EXPECT_EQ(b, prectiSoubor(vzor(QString::fromLatin1(c.vzor)))) << b.toStdString();
        // The bytes must be in the bank's code page, so there must be no UTF-8 byte order mark at
        // the start.
        EXPECT_FALSE(b.startsWith("\xEF\xBB\xBF"));
        QFile::remove(cil);
        // Beyond the bank file itself, nothing may stay in the folder, a hidden temporary file
        // included.
        EXPECT_TRUE(soubory().isEmpty()) << soubory().join(' ').toStdString();
    }
}

TEST_F(ExportPrikazu, AboRecordsFollowTheLayoutAndTheDayCounterNamesTheFiles)
{
    const prikazy::VysledekExportu v = exportuj();
    ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
    EXPECT_EQ(QFileInfo(v.soubor).fileName(), uE("0503PRIK1.KPC"));
    const QStringList z = zaznamySouboru(prectiSoubor(v.soubor));
    // The nine records are the header, the "1" record, three for each of the two orders (the "2"
    // record, one item and "3 +") and the closing "5 +".
    ASSERT_EQ(z.size(), 9) << z.join('\n').toStdString();
    const QString& uhl = z[0];
    EXPECT_EQ(uhl.size(), 58);
    EXPECT_EQ(poleZaznamu(uhl, 1, 4), uE("UHL1"));
    EXPECT_EQ(poleZaznamu(uhl, 5, 10), uE("050326"));
    // The name field has 20 places, so the firm's 24-character name is cut after "s.".
    EXPECT_EQ(poleZaznamu(uhl, 11, 30), uE("Stavební huť Žďár s."));
    EXPECT_EQ(poleZaznamu(uhl, 31, 40), uE("0123456789"));
    EXPECT_EQ(poleZaznamu(uhl, 41, 58), QString(18, '0'));
    EXPECT_EQ(z[1], uE("1 1501 000001 0800"));
    // The payer's account is padded to 6 and 10 digits, the amount is in haléř without a decimal
    // point (1234.50 becomes 000000123450) and the due date is day, month and two-digit year.
    EXPECT_EQ(z[2], uE("2 000019-0123456789 000000123450 060326"));
    // the adjusted line only: recipient, haléř, VS, bank code + KS, SS
    EXPECT_EQ(z[3], uE("19-2000145399 000000123450 0002026001 08000308 0000000000"));
    EXPECT_EQ(z[4], uE("3 +"));
    EXPECT_EQ(z[5], uE("2 000019-0123456789 000000050000 090326"));
    EXPECT_EQ(z[6], uE("2400123456 000000050000 0000002026 20100308 0000000077"));
    EXPECT_EQ(z[7], uE("3 +"));
    EXPECT_EQ(z[8], uE("5 +"));
    // The counter holds the number for the next file of the day, so after the first one it stands
    // at 2.
    EXPECT_EQ(r(uE("select DATPRIK, RADPRIK from HC03")), QStringList{uE("05.03.2026|2")});

    // an order without lines beside others: its group alone, and it is marked
    prikaz(1, 3, "99", QDate(2026, 3, 10));
    proved(uE("update H055 set BP = 'N'"));
    const QStringList z3 = zaznamySouboru(prectiSoubor(exportuj().soubor));
    // An order without lines still adds its "2" and "3 +" records: nine records and two more make
    // 11.
    ASSERT_EQ(z3.size(), 11);
    EXPECT_EQ(z3.mid(8, 2), (QStringList{uE("2 000019-0123456789 000000009900 100326"), uE("3 +")}));
    EXPECT_EQ(h(uE("select BP from H055 where CISLO = 3")), uE("A"));
    // The order is taken out again so that the exports below have only the two usual orders.
    proved(uE("delete from H055 where CISLO = 3"));

    // the second file of the day, then the next day
    proved(uE("update H055 set BP = 'N'"));
    // This is the third file of the day, as the export with the extra order took number 2.
    EXPECT_EQ(QFileInfo(exportuj().soubor).fileName(), uE("0503PRIK3.KPC"));
    dnes = dnes.addDays(1);
    proved(uE("update H055 set BP = 'N'"));
    dotazy.ano = {true};   // the first day's first file replaced
    // On the next day the counter starts at 1 again while the expected name still begins with
    // 0503, so the export runs into the first file and has to ask.
    EXPECT_EQ(QFileInfo(exportuj().soubor).fileName(), uE("0503PRIK1.KPC"));
    // There was one such question in the whole test so far, which shows that the earlier exports
    // each had a new name.
    EXPECT_TRUE(dotazy.texty.filter(uE("již existuje")).size() == 1) << dotazy.texty.join('\n').toStdString();

    // code 1 writes the same layout and keeps no counter
    format("1");
    // The counter is cleared first, so that its unchanged state at the end shows that code 1
    // doesn't touch it.
    proved(uE("update HC03 set DATPRIK = null, RADPRIK = 0"));
    QFile::remove(slozka.filePath(uE("0503PRIK1.KPC")));
    EXPECT_EQ(QFileInfo(exportuj().soubor).fileName(), uE("0503PRIK1.KPC"));
    // An unset date is read as an empty text, so a counter that was never used shows as "|0".
    EXPECT_EQ(r(uE("select coalesce(DATPRIK, ''), RADPRIK from HC03")), QStringList{uE("|0")});
}

TEST_F(ExportPrikazu, MultiCashBlocksCarryTheirTagsAndTheTrailerEndsWithSub)
{
    format("15");
    const prikazy::VysledekExportu v = exportuj();
    ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
    EXPECT_EQ(QFileInfo(v.soubor).fileName(), uE("PRIK0503.KPC"));
    const QByteArray b = prectiSoubor(v.soubor);
    // The last record ends with the control character SUB, byte 0x1A, placed before the CR LF and
    // not after it.
    EXPECT_TRUE(b.endsWith("S3:000000000 000\x1A\r\n"));
    const QStringList z = zaznamySouboru(b);
    // Texts are in capitals but keep their accents, amounts are in haléř, dates run year, month,
    // day, and account numbers lose their leading zeros: 0123456789 is written as 123456789.
    const QStringList prvni{uE("HD:11 260306 0800 1 0800"), uE("KC:123450 000000 CZK"), uE("UD:19 123456789 HUŤ ŽĎÁR"),
                            uE("DI:STAVEBNÍ HUŤ ŽĎÁR S.R.O."), uE("   DLOUHÁ 12"), uE("   59101 ŽĎÁR NAD SÁZAVOU"),
                            uE("UK:19 2000145399"), uE("AK:0"), uE("KI:ŽLUŤOUČKÝ KŮŇ"), uE("EC:0308"), uE("ZD:2026001"),
                            uE("ZK:2026001"), uE("AV:FAKTURA 2026001")};
    EXPECT_EQ(z.mid(0, 13), prvni);
    EXPECT_EQ(z.mid(13, 3), (QStringList{uE("HD:11 260309 0800 2 2010"), uE("KC:50000 000000 CZK"), uE("UD:19 123456789 HUŤ ŽĎÁR")}));
    // An account without a prefix leaves the prefix empty but keeps the blank after it. The
    // specific symbol follows in "AK:", which holds 0 when there is none, as in the first block.
    EXPECT_EQ(z.mid(19, 2), (QStringList{uE("UK: 2400123456"), uE("AK:77")}));
    EXPECT_EQ(z[21], uE("KI:NÁJEM KANCELÁŘE"));   // no invoice: the line's text
    // The trailer holds the number of payments and their sum in haléř: 123450 + 50000 = 173450.
    EXPECT_EQ(z.mid(z.size() - 2), (QStringList{uE("S1:000000002 173450"), uE("S3:000000000 000") + QChar(26)}));

    // a line without text and invoice: an unknown recipient and no "AV:"
    proved(uE("update H056 set TEXT = null where CISLO = 2"));
    format("15");
    dotazy.ano = {true};   // the file of the day replaced
    // In this mode only the order given by number is exported, so the missing "AV:" below can't be
    // hidden by the other order's block.
    const QStringList z2 = zaznamySouboru(prectiSoubor(exportuj(prikazy::RezimExportu::Jeden, {2}).soubor));
    EXPECT_TRUE(z2.contains(uE("KI:NEZNAMY PRIJEMCE"))) << z2.join('\n').toStdString();
    EXPECT_TRUE(z2.filter(QRegularExpression(uE("^AV:"))).isEmpty());
}

TEST_F(ExportPrikazu, BestRecordsAre351CharactersNumberedByTheFirmAndTheDayCounter)
{
    const QString cil = slozka.filePath(uE("best.txt"));
    format("18", cil);
    dotazy.ano = {true, true};   // the same file replaced on the later runs
    ASSERT_TRUE(exportuj().zapsano);
    QStringList z = zaznamySouboru(prectiSoubor(cil));
    // The file has a header "HI", one record for each payment and a trailer "TI".
    ASSERT_EQ(z.size(), 4);
    for (const QString& x : z) EXPECT_EQ(x.size(), 351) << x.toStdString();
    EXPECT_EQ(poleZaznamu(z[0], 1, 17), uE("HI000000000260305"));
    EXPECT_EQ(poleZaznamu(z[0], 18, 47), uE("Stavební huť Žďár s.r.o.      "));
    EXPECT_EQ(poleZaznamu(z[0], 48, 57), uE("0123456789"));
    EXPECT_EQ(poleZaznamu(z[0], 58, 77), uE("Novák               "));
    const QString& d = z[1];
    EXPECT_EQ(poleZaznamu(d, 1, 7), uE("0101101"));
    // Two dates stand side by side without a separator: the day of the export, then the day the
    // payment is due.
    EXPECT_EQ(poleZaznamu(d, 8, 23), uE("2026030520260306"));
    EXPECT_EQ(poleZaznamu(d, 24, 41), uE("CZK000000000123450"));
    EXPECT_EQ(poleZaznamu(d, 42, 56), uE("000000000000308"));
    EXPECT_EQ(poleZaznamu(d, 57, 96).trimmed(), uE("Faktura 2026001"));
    EXPECT_EQ(poleZaznamu(d, 97, 196).trimmed(), QString());
    // The 43 positions hold seven leading digits and the payer's side: prefix, account number,
    // variable symbol and specific symbol. The recipient's side from 270 has the same four fields
    // after its bank code.
    EXPECT_EQ(poleZaznamu(d, 197, 239), uE("0000100") + uE("000019") + uE("0123456789") + uE("0002026001") + uE("0000000000"));
    EXPECT_EQ(poleZaznamu(d, 270, 312), uE("000") + uE("0800") + uE("000019") + uE("2000145399") + uE("0002026001") + uE("0000000000"));
    EXPECT_EQ(poleZaznamu(z[2], 3, 7), uE("01102"));
    // A recipient without an account prefix gets six zeros, as blanks would break the numeric
    // field.
    EXPECT_EQ(poleZaznamu(z[2], 277, 282), uE("000000"));
    // The trailer repeats the export date, then gives the number of payments in 6 digits and their
    // sum in 18, again in haléř.
    EXPECT_EQ(poleZaznamu(z[3], 1, 41), uE("TI000000000260305000002000000000000173450"));
    // Here the firm's name is aligned to the right, with six blanks before its 24 characters; in
    // the header the same name is aligned to the left.
    EXPECT_EQ(poleZaznamu(z[3], 59, 88), uE("      Stavební huť Žďár s.r.o."));
    EXPECT_EQ(poleZaznamu(z[3], 219, 223), uE("00000"));
    // Each payment uses up one number of the day counter, and not each file: the two records took
    // 1 and 2, so 3 comes next.
    EXPECT_EQ(h(uE("select RADPRIK from HC03")), uE("3"));

    // a run refused (the file kept) uses no number; the next one goes on
    proved(uE("update H055 set BP = 'N'"));
    dotazy.ano = {false};
    EXPECT_FALSE(exportuj().zapsano);
    EXPECT_EQ(h(uE("select RADPRIK from HC03")), uE("3"));
    // The refusal must also leave both orders unsent, so that the next run can take them again.
    EXPECT_EQ(h(uE("select count(*) from H055 where BP = 'A'")), uE("0"));
    dotazy.ano = {true};
    ASSERT_TRUE(exportuj().zapsano);
    z = zaznamySouboru(prectiSoubor(cil));
    EXPECT_EQ(poleZaznamu(z[1], 3, 7), uE("01103"));
    // The numbers go on over the files of one day, so the replaced file holds 01103 and 01104 in
    // place of 01101 and 01102.
    EXPECT_EQ(poleZaznamu(z[2], 3, 7), uE("01104"));
}

TEST_F(ExportPrikazu, GeminiRecordsHoldTheirFieldsAtTheirPositions)
{
    // Each of the two layouts gets its own file, so the second export has nothing to replace and
    // asks nothing.
    const QString uc = slozka.filePath(uE("uc.txt")), rb = slozka.filePath(uE("rb.txt"));
    format("21", uc);
    ASSERT_TRUE(exportuj().zapsano);
    QStringList z = zaznamySouboru(prectiSoubor(uc));
    ASSERT_EQ(z.size(), 2);
    for (const QString& x : z) EXPECT_EQ(x.size(), 380);
    // The recipient's name comes from the invoice's NAZEV1 and not from the shorter PRINAZEV of
    // the order line.
    EXPECT_EQ(poleZaznamu(z[0], 1, 35).trimmed(), uE("Žluťoučký kůň s.r.o."));
    EXPECT_EQ(poleZaznamu(z[0], 37, 71).trimmed(), uE("Dlouhá 5"));
    EXPECT_EQ(poleZaznamu(z[0], 73, 107).trimmed(), uE("Brno"));
    EXPECT_EQ(poleZaznamu(z[0], 109, 143).trimmed(), uE("60200"));
    EXPECT_EQ(poleZaznamu(z[0], 145, 161), uE("000019-2000145399"));
    EXPECT_EQ(poleZaznamu(z[0], 163, 166), uE("0800"));
    // This layout writes the amount with a decimal point, aligned to the left in 15 places; the
    // one tested below writes haléř aligned to the right in the same width.
    EXPECT_EQ(poleZaznamu(z[0], 168, 182), uE("1234.50") + QString(8, ' '));
    EXPECT_EQ(poleZaznamu(z[0], 184, 218), uE("0308 0002026001 0000000000 20260306"));
    EXPECT_EQ(poleZaznamu(z[0], 220, 235), uE("Faktura 2026001 "));
    EXPECT_EQ(poleZaznamu(z[0], 237, 271).trimmed(), uE("Faktura 2026001"));
    // These three positions must hold a literal "x" even though the fields carry no data.
    for (int p : {273, 309, 345}) EXPECT_EQ(poleZaznamu(z[0], p, p), uE("x"));
    // not an invoice: no name or address though the line names a recipient
    EXPECT_EQ(poleZaznamu(z[1], 1, 144).trimmed(), QString());
    EXPECT_EQ(poleZaznamu(z[1], 145, 161), uE("000000-2400123456"));

    format("22", rb);
    ASSERT_TRUE(exportuj().zapsano);
    z = zaznamySouboru(prectiSoubor(rb));
    ASSERT_EQ(z.size(), 2);
    for (const QString& x : z) EXPECT_EQ(x.size(), 591);
    EXPECT_EQ(poleZaznamu(z[0], 1, 28), uE("000001112603055500   0800   "));
    EXPECT_EQ(poleZaznamu(z[0], 29, 43), uE("         123450"));
    EXPECT_EQ(poleZaznamu(z[0], 44, 79), uE("260306") + uE("0000000308") + uE("0002026001") + uE("0000000000"));
    // The payer's and the recipient's accounts follow each other without any separator, each as a
    // 6-digit prefix and a 10-digit number.
    EXPECT_EQ(poleZaznamu(z[0], 80, 111), uE("000019") + uE("0123456789") + uE("000019") + uE("2000145399"));
    EXPECT_EQ(poleZaznamu(z[0], 112, 146).trimmed(), uE("Faktura 2026001"));
    EXPECT_EQ(poleZaznamu(z[0], 252, 271), uE("Stavební huť Žďár s."));
    EXPECT_EQ(poleZaznamu(z[0], 292, 311), uE("00020260010000000000"));
    EXPECT_EQ(poleZaznamu(z[0], 312, 346).trimmed(), uE("Žluťoučký kůň s.r.o."));
    EXPECT_EQ(poleZaznamu(z[0], 417, 451).trimmed(), uE("60200"));
    EXPECT_EQ(poleZaznamu(z[1], 1, 6), uE("000001"));   // counted per order
    // The second recipient has no account prefix, so its six places are filled with zeros.
    EXPECT_EQ(poleZaznamu(z[1], 96, 101), uE("000000"));
}

TEST_F(ExportPrikazu, DuzRecordsHave28FieldsInPlainUpperCaseLetters)
{
    struct Pripad {
        const char* zuctPopl;
        const char* poplatky;
    };
    // The stored charges code 1 gives OUR, 2 gives BEN and 3 gives SHA; a line without a code is
    // also sent as SHA.
    for (const Pripad& c : {Pripad{"1", "OUR"}, Pripad{"2", "BEN"}, Pripad{"3", "SHA"}, Pripad{"", "SHA"}}) {
        SCOPED_TRACE(c.zuctPopl);
        proved(uE("update H058 set ZUCTPOPL = :Z"), [&](db::Query& q) {
            // The empty case is stored as null and not as an empty text.
            if (*c.zuctPopl) q.ParamByName(uE("Z")).setString(uE(c.zuctPopl));
            else q.ParamByName(uE("Z")).setNull();
        });
        format("25");
        const prikazy::VysledekExportu v = exportuj();
        ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
        EXPECT_EQ(QFileInfo(v.soubor).fileName(), uE("PRIK0503.DUZ"));
        const QStringList z = zaznamySouboru(prectiSoubor(v.soubor));
        // The file is deleted in every pass because all of them use the same name, and the default
        // answer would keep the old one.
        QFile::remove(v.soubor);
        ASSERT_EQ(z.size(), 2);
        const QStringList p = z[0].split('|');
        // The last field is also followed by "|", so the split gives one empty part more than
        // there are fields.
        ASSERT_EQ(p.size(), 29);   // 28 fields, each ended by "|"
        EXPECT_EQ(p[28], QString());
        // The prefix and the number are joined without the hyphen, and the number keeps its
        // leading zero.
        EXPECT_EQ(p[0], uE("190123456789"));
        EXPECT_EQ(p[1], uE("1234.50"));
        EXPECT_EQ(p[2], uE("CZK"));
        EXPECT_EQ(p[4], uE(c.poplatky));
        EXPECT_EQ(p[5], uE("110"));
        // Accents are dropped and the name is in capitals. The purpose in field 15 loses its
        // accents too but keeps its small letters.
        EXPECT_EQ(p[6], uE("ZLUTOUCKY KUN"));
        EXPECT_EQ(p[10], uE("DE89370400440532013000"));
        EXPECT_EQ(p.mid(11, 3), (QStringList{uE("COMMERZBANK"), uE("KAISERPLATZ 1"), uE("FRANKFURT")}));
        // The adjusted line has no purpose of its own, so the text is made up from the invoice
        // number. The second order has one, "Nájem březen", which is used without its accents.
        EXPECT_EQ(p[15], uE("platba faktury 2026001"));
        EXPECT_EQ(p[19], uE("2026001"));
        EXPECT_EQ(p[22], uE("06032026"));
        EXPECT_EQ(p[23], uE("COBADEFFXXX"));
        EXPECT_EQ(p[24], uE("DE"));
        for (int i : {3, 7, 8, 9, 14, 20, 21, 25, 26, 27}) EXPECT_EQ(p[i], QString()) << i;
        EXPECT_EQ(z[1].split('|')[15], uE("Najem brezen"));
    }
    // a purpose of blanks only counts as empty
    proved(uE("update H058 set UCELPLAT1 = '   '"));
    format("25");
    EXPECT_EQ(zaznamySouboru(prectiSoubor(exportuj().soubor))[0].split('|')[15], uE("platba faktury 2026001"));
}

TEST_F(ExportPrikazu, CsvLinesOfCitfinAndBph)
{
    format("26");
    prikazy::VysledekExportu v = exportuj();
    ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
    EXPECT_EQ(QFileInfo(v.soubor).fileName(), uE("PRIK0503.CSV"));
    QStringList z = zaznamySouboru(prectiSoubor(v.soubor));
    ASSERT_EQ(z.size(), 2);
    // Texts stand in quotes and numbers do not. The account number loses its leading zero, and a
    // recipient without a prefix leaves an empty field, seen as two commas in the second line.
    EXPECT_EQ(z[0], uE("19,123456789,\"CZK\",0,19,2000145399,0800,1234.50,06.03.2026,\"2026001\",\"0308\",\"\","
                       "\"Faktura 2026001\",\"2026001\",\"\",\"\""));
    EXPECT_EQ(z[1], uE("19,123456789,\"CZK\",0,,2400123456,2010,500.00,09.03.2026,\"2026\",\"0308\",\"77\","
                       "\"Najem kancelare\",\"Najem brezen\",\"kancelar 12\",\"\""));
    QFile::remove(v.soubor);

    // an own account without prefix leaves the first field empty
    proved(uE("update HC03 set CISLOUCTU = '0123456789'"));
    proved(uE("update H055 set BP = 'N'"));
    dotazy.ano = {true};
    EXPECT_TRUE(zaznamySouboru(prectiSoubor(exportuj().soubor))[0].startsWith(uE(",123456789,\"CZK\",0,19,")));
    proved(uE("update HC03 set CISLOUCTU = '19-0123456789'"));
    QFile::remove(v.soubor);

    // foreign: the account's foreign layout whatever the order's currency
    proved(uE("update HC03 set ZPUSSOZ = '27'"));
    proved(uE("update H055 set BP = 'N'"));
    // The foreign switch takes the layout from ZPUSSOZ although ZPUSSO still holds 26 and both
    // orders are in crowns.
    v = exportuj(prikazy::RezimExportu::Neodeslane, {}, true);
    ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
    z = zaznamySouboru(prectiSoubor(v.soubor));
    ASSERT_EQ(z.size(), 2);
    const QStringList p = z[0].split(',');
    // Splitting at commas works here only because none of the quoted texts contains one.
    ASSERT_EQ(p.size(), 22);
    EXPECT_EQ(p.mid(0, 9), (QStringList{uE("19"), uE("123456789"), uE("\"CZK\""), uE("1234.50"), uE("06.03.2026"), uE("0"),
                                        uE("0"), uE("\"DE\""), uE("\"DE89370400440532013000\"")}));
    EXPECT_EQ(p[9], uE("\"ZLUTOUCKY KUN\""));
    EXPECT_EQ(p.mid(13, 6), (QStringList{uE("\"COBADEFFXXX\""), uE("\"COMMERZBANK\""), uE("\"KAISERPLATZ 1\""),
                                         uE("\"FRANKFURT\""), uE("\"DE\""), uE("\"2026001\"")}));
    // A line without a charges code gets 2 in this field. The first record has 0 there, although
    // its stored code is 2, so the stored code is translated and not copied.
    EXPECT_EQ(z[1].split(',')[6], uE("2"));   // no charges code
    QFile::remove(v.soubor);

    // BPH: code page 852, "ž" is byte 0xA7
    format("31");
    proved(uE("update H056 set TEXT = 'Záloha že', CISLOUCTU = '24 0012 3456' where CISLO = 2"));
    v = exportuj();
    ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
    EXPECT_EQ(QFileInfo(v.soubor).fileName(), uE("PRIK0503.KPC"));
    const QByteArray b = prectiSoubor(v.soubor);
    // In code page 852 "á" is byte 0xA0 and "ž" is 0xA7. The literal is split before the "e"
    // because a hexadecimal escape takes in every hex digit that follows, and "e" is one.
    EXPECT_TRUE(b.contains("Z\xA0loha \xA7" "e")) << b.toStdString();
    z = zaznamySouboru(b, codepage::CP852);
    ASSERT_EQ(z.size(), 2);
    // Two fields repeat eight characters of an account as text, starting at the third:
    // "19-0123456789" gives "-0123456" and "19-2000145399" gives "-2000145". Name and address are
    // joined by "|" into one field.
    EXPECT_EQ(z[0], uE("110,20260306,123450,-0123456,0,\"19-0123456789\",\"19-2000145399\","
                       "\"Stavební huť Žďár s.r.o.|provozovna Jihlava|Dlouhá 12|59101 Žďár nad Sázavou\","
                       "\"Žluťoučký kůň s.r.o.|Provozovna Brno|Dlouhá 5|60200 Brno\",0,-2000145,"
                       "\"Faktura 2026001|||\",\"\",\"\",\"51\",\"2026001||Faktura 2026001\""));
    EXPECT_TRUE(z[1].contains(uE(",\"2400123456\",")));   // the blanks between digit groups dropped
    // With no invoice the recipient's four address parts are empty and only their separators
    // remain. The account gives 00123456, and the purpose comes from the order line.
    EXPECT_TRUE(z[1].contains(uE(",\"|||\",0,00123456,\"Nájem březen|kancelář 12||\","))) << z[1].toStdString();
}

TEST_F(ExportPrikazu, TheSelectionTakesTheGivenAccountsOrdersAndTheirAdjustedLines)
{
    // another account with its own order 1 and 2
    proved(uE("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, ZPUSSO, ADRESO, JMENSO, PRIPSO) "
              "values (2, 'Druhý', '2000145399', '0800', '2', '/nikam', 'X', 'KPC')"));
    // Order numbers repeat between accounts, so an order is identified by KOD and CISLO together.
    // Choosing by number alone would mark this order 1 as well.
    prikaz(2, 1, "10", QDate(2026, 3, 6));
    prikaz(2, 3, "10", QDate(2026, 3, 6));
    radek("H056", 2, 3, 1, "S", 0, "Jiný účet", "2400123456", "2010", "1", "", "", "10");
    // marked 1 and 3 of account 1 (3 does not exist there)
    const prikazy::VysledekExportu v = exportuj(prikazy::RezimExportu::Oznacene, {1, 3});
    ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
    EXPECT_EQ(r(uE("select KOD, CISLO, BP from H055 order by KOD, CISLO")),
              (QStringList{uE("1|1|A"), uE("1|2|N"), uE("2|1|N"), uE("2|3|N")}));
    const QStringList z = zaznamySouboru(prectiSoubor(v.soubor));
    // The six records are the header, the "1" record, one group of three and the closing record. A
    // basic line sent along would add a seventh and an eighth.
    EXPECT_EQ(z.size(), 6);   // its adjusted line only
    // The first basic line of 1000 would appear as 000000100000 haléř, so finding none shows that
    // the adjusted line took its place.
    EXPECT_EQ(z.filter(uE("000000100000")).size(), 0);
    // No chosen numbers may stay behind in ZNACKY once the export is over.
    EXPECT_EQ(h(uE("select count(*) from ZNACKY")), uE("0"));
}

TEST_F(ExportPrikazu, ManyMarkedOrdersGoAsRowsNotAsOneList)
{
    QList<int64_t> cisla;
    // Only orders 1 and 2 exist. The other 2098 numbers must be passed over without an error, and
    // the whole selection must not depend on how long a list one statement can take.
    for (int64_t c = 1; c <= 2100; ++c) cisla << c;
    const prikazy::VysledekExportu v = exportuj(prikazy::RezimExportu::Oznacene, cisla);
    ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
    EXPECT_EQ(h(uE("select count(*) from H055 where BP = 'A'")), uE("2"));
}

TEST_F(ExportPrikazu, RefusalsWriteNoFileAndMarkNothing)
{
    struct Pripad {
        const char* nazev;
        // Each case starts from the fixture's data and spoils a single thing in them. For the
        // first order that has to be done in H058, because its basic lines are not exported.
        std::function<void()> priprava;
        prikazy::RezimExportu rezim;
        QList<int64_t> cisla;
        // The first text is the message returned in the result, the second is the notice shown
        // during the export. An empty notice means that the case doesn't check for one.
        QString zprava, oznameni;
    };
    const QString chyba = uE("Při exportu příkazu došlo k chybě !");
    // The limits come from the fields of the file. An account number has at most 10 digits, so 11
    // are refused. An amount has 12 digits in haléř, and 12345678901.00 would need 13. A minus
    // sign has no place in a field filled with zeros.
    const Pripad pripady[] = {
        {"no lines", [this] { proved(uE("delete from H056")); proved(uE("delete from H058")); },
         prikazy::RezimExportu::Neodeslane, {}, chyba, {}},
        {"a code without a writer", [this] { proved(uE("update HC03 set ZPUSSO = '7'")); },
         prikazy::RezimExportu::Neodeslane, {}, chyba, uE("Pro zvolený účet není zadán známý způsob exportu dat")},
        {"a code that is no number", [this] { proved(uE("update HC03 set ZPUSSO = 'x'")); },
         prikazy::RezimExportu::Neodeslane, {}, chyba, uE("Pro zvolený účet není zadán známý způsob exportu dat")},
        {"a cancelled order", [this] { proved(uE("update H055 set CELKEM = 0 where CISLO = 2")); },
         prikazy::RezimExportu::Jeden, {2}, uE("Příkaz nelze exportovat - byl vystornován !!"), {}},
        {"recipient account of letters", [this] { proved(uE("update H056 set CISLOUCTU = 'ABCDEF' where CISLO = 2")); },
         prikazy::RezimExportu::Neodeslane, {}, uE("Příkaz 1/2, řádek 1: číslo účtu příjemce \"ABCDEF\" není platné číslo účtu !"), {}},
        {"recipient account of 11 digits", [this] { proved(uE("update H058 set CISLOUCTU = '12345678901'")); },
         prikazy::RezimExportu::Neodeslane, {}, uE("Příkaz 1/1, řádek 1: číslo účtu příjemce \"12345678901\" není platné číslo účtu !"), {}},
        {"an amount wider than its field", [this] { proved(uE("update H056 set CASTKA = 12345678901 where CISLO = 2")); },
         prikazy::RezimExportu::Neodeslane, {}, uE("Příkaz 1/2, řádek 1: částka 12 345 678 901,00 se do souboru pro banku nevejde !"), {}},
        {"a negative amount in a zero-padded field", [this] { proved(uE("update H056 set CASTKA = -5 where CISLO = 2")); },
         prikazy::RezimExportu::Neodeslane, {}, uE("Příkaz 1/2, řádek 1: částka -5,00 je záporná, soubor pro banku ji nepřipouští !"), {}},
        {"a quote in a CITFIN value", [this] {
             // The layout with code 26 puts its texts between quotes, so a quote inside a text
             // would end the field too early.
             proved(uE("update HC03 set ZPUSSO = '26'"));
             proved(uE("update H056 set TEXT = 'Nájem \"A\"' where CISLO = 2"));
         },
         prikazy::RezimExportu::Neodeslane, {}, uE("Příkaz 1/2, řádek 1: text \"Nájem \"A\"\" obsahuje uvozovky, které soubor pro banku nepřipouští !"), {}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // the firm's data afresh for each case
        for (const char* t : {"H056", "H058", "H055", "H021", "HC03"}) proved(uE("delete from ") + uE(t));
        // Filling the data again also brings back layout 2 and an unused day counter, which the
        // check at the end of each case depends on.
        naplnData();
        dotazy.texty.clear();
        c.priprava();
        const prikazy::VysledekExportu v = exportuj(c.rezim, c.cisla);
        EXPECT_FALSE(v.zapsano);
        // The amount in the message has non-breaking spaces between its groups of digits; they are
        // turned into plain ones to match the expected text.
        EXPECT_EQ(QString(v.zprava).replace(QChar(0xA0), QLatin1Char(' ')), c.zprava);
        if (!c.oznameni.isEmpty()) EXPECT_EQ(dotazy.texty, QStringList{c.oznameni});
        EXPECT_TRUE(soubory().isEmpty()) << soubory().join(' ').toStdString();
        EXPECT_EQ(h(uE("select count(*) from H055 where BP = 'A'")), uE("0"));
        // A refused export must not use up a number of the day either.
        EXPECT_EQ(r(uE("select coalesce(DATPRIK, ''), RADPRIK from HC03")), QStringList{uE("|0")});
    }
}

TEST_F(ExportPrikazu, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    format("15");
    const QString cil = slozka.filePath(uE("PRIK0503.KPC"));
    QFile f(cil);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier orders\r\n");
    f.close();
    const prikazy::VysledekExportu v = exportuj();   // the default answer: keep it
    EXPECT_FALSE(v.zapsano);
    EXPECT_EQ(prectiSoubor(cil), QByteArray("earlier orders\r\n"));
    EXPECT_EQ(h(uE("select count(*) from H055 where BP = 'A'")), uE("0"));
    // The name alone in the list shows that the refused run left no temporary file next to the
    // kept one.
    EXPECT_EQ(soubory(), QStringList{uE("PRIK0503.KPC")});
    dotazy.ano = {true};
    // The orders are still unsent after the refusal, so the same export can simply be run again,
    // this time with a yes.
    EXPECT_TRUE(exportuj().zapsano);
    EXPECT_TRUE(prectiSoubor(cil).startsWith("HD:11 "));
}

TEST_F(ExportPrikazu, AFolderTypedWithBackslashesIsMadeOnYes)
{
    const QString slozkaWin = slozka.path() + uE("\\banka\\prikazy\\");
    format("2", slozkaWin);
    dotazy.ano = {true};
    const prikazy::VysledekExportu v = exportuj();
    ASSERT_TRUE(v.zapsano) << v.zprava.toStdString();
    // Making the folder is the only thing asked, as a new folder can't hold a file to be replaced.
    EXPECT_EQ(dotazy.texty, QStringList{uE("Složka pro export neexistuje ! Chcete ji vytvořit ?")});
    // The backslashes are taken as folder separators and both missing levels are made. The closing
    // backslash adds nothing to the name.
    EXPECT_TRUE(QFileInfo::exists(slozka.path() + uE("/banka/prikazy/0503PRIK1.KPC")));
    // a folder not made: nothing happens
    format("2", slozka.path() + uE("\\jinam"));
    dotazy.ano = {false};
    EXPECT_FALSE(exportuj().zapsano);
    EXPECT_EQ(h(uE("select count(*) from H055 where BP = 'A'")), uE("0"));
    // After a no, neither the folder nor any mark on the orders may appear.
    EXPECT_FALSE(QFileInfo::exists(slozka.path() + uE("/jinam")));
}

TEST_F(ExportPrikazu, AnAccountThatDoesNotExistIsLeftSilently)
{
    const prikazy::VysledekExportu v = exportuj(prikazy::RezimExportu::Neodeslane, {}, false, 9);
    // A missing account has its own flag, with no question and no notice; it is not a failure
    // either, which exportuj checks for.
    EXPECT_TRUE(v.bezUctu);
    EXPECT_FALSE(v.zapsano);
    EXPECT_TRUE(dotazy.texty.isEmpty());
}

} // namespace

namespace {

// A file that cannot be made (a folder where nothing may be written): the
// failure is told and recorded, and nothing stays marked.
TEST_F(ExportPrikazu, AFileThatCannotBeWrittenRollsTheMarksBackAndIsRecorded)
{
    // New files can't be made under /proc on Linux, not even by an administrator, so the write
    // fails whatever rights the test runs with.
    format("18", uE("/proc/prikazy.txt"));
    smiSelhat = true;
    const prikazy::VysledekExportu v = exportuj();
    EXPECT_FALSE(v.zapsano);
    // A failure has its own message, different from the general one that a refusal gives.
    EXPECT_EQ(v.zprava, uE("Chyba exportu příkazu k úhradě !"));
    EXPECT_EQ(h(uE("select count(*) from H055 where BP = 'A'")), uE("0"));
    EXPECT_EQ(r(uE("select coalesce(DATPRIK, ''), RADPRIK from HC03")), QStringList{uE("|0")});
    // The entry in the change log must outlast the rollback that removes the marks, otherwise no
    // trace of the failure would be left.
    EXPECT_EQ(r(uE("select TABULKA, KLICE, ZMENA, POPISZMENY from H005 where ZMENA = 'TFormU17.ExportPrik'")),
              QStringList{uE("H055|1|TFormU17.ExportPrik|Chyba exportu příkazu k úhradě !")});
}

} // namespace

namespace {

// An export killed at either side of the commit of its marks. The killed
// program: this test run alone on the database the test gives it, stopped
// with the file under its temporary name.
TEST_F(ExportPrikazu, AnExportKilledAroundItsCommitIsWholeOrAbsentAfterTheNextStart)
{
    // The test runs in two roles. When the variable is set, this process is the one to be killed:
    // it exports until the chosen point and waits there. Without it, the process is the parent
    // that starts the other, kills it and checks what is left.
    if (qEnvironmentVariableIsSet("KORVAN_TEST_EXPORT_ZABIJ")) {
        const QStringList a = qEnvironmentVariable("KORVAN_TEST_EXPORT_ZABIJ").split('|');
        db::Database d;
        // The killed process connects to the parent's database and not to the one its own fixture
        // made. The account there names the parent's folder, so the files appear where the parent
        // looks for them.
        d.connect({}, a[0], testsupport::dbUser(), testsupport::dbPassword());
        prikazy::ZadaniExportu z;
        z.kod = 1;
        z.firma = firma();
        z.dnes = dnes;
        // Prints the marker the parent waits for, then sleeps for ever so that the kill hits
        // exactly this point. Output to a pipe is buffered, and without the flush the marker might
        // never arrive.
        const auto cekej = [](const char* znacka) {
            printf("%s\n", znacka);
            fflush(stdout);
            for (;;) QThread::sleep(60);
        };
        // The hook stops the export either just before the commit of the marks or just after it.
        // In both cases the bank file still has its temporary name.
        if (a[1] == uE("pred")) z.predPotvrzenim = [&] { cekej("PRED_POTVRZENIM"); };
        else z.poPotvrzeni = [&] { cekej("PO_POTVRZENI"); };
        db::Transaction t(d);
        prikazy::ExportujPrikazy(t, z, dotazy);
        return;
    }
    // From here on the parent's part runs. The layout is set before the other process starts,
    // which reads it from the shared database.
    format("2");
    const QString soubor = slozka.filePath(dnes.toString(uE("ddMM")) + uE("PRIK1.KPC"));
    struct Pripad {
        const char* kde;
        bool ztratitDocasny;   // the file under its temporary name lost before the next start
        const char* oznaceno;  // BP of the two orders after the next start
        bool soubor;           // the bank file there after it
        // Three states are possible at the next start. Killed before the commit, the export is
        // dropped without a word. Killed after it, the file gets its final name, or, if the
        // temporary file is gone, the marks are taken back so that the orders can be sent again.
        const char* zprava;    // what the next start says, its beginning
    } pripady[] = {
        {"pred", false, "N|N", false, ""},
        {"po", false, "A|A", true, "Export příkazů k úhradě přerušený při minulém běhu programu byl dokončen:\rsoubor "},
        {"po", true, "N|N", false, "Export příkazů k úhradě přerušený při minulém běhu programu byl vrácen:\rsoubor "},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.kde) + (c.ztratitDocasny ? " lost" : ""));
        proved(uE("update H055 set BP = 'N'"));
        proved(uE("update HC03 set DATPRIK = null, RADPRIK = 0"));   // the day's first file each time
        QFile::remove(soubor);
        {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(uE("KORVAN_TEST_EXPORT_ZABIJ"), dm.pFIBDBData.path() + uE("|") + uE(c.kde));
            // The name must be exactly that of this test, because it selects the one test that the
            // started program runs.
            testsupport::ProcesTestu zabity(uE("ExportPrikazu.AnExportKilledAroundItsCommitIsWholeOrAbsentAfterTheNextStart"), e);
            ASSERT_TRUE(zabity.cekej(c.kde == std::string("pred") ? "PRED_POTVRZENIM" : "PO_POTVRZENI")) << zabity.vystup.constData();
            // A kill gives the process no chance to run destructors or to tidy up, so files and
            // data stay as after a crash.
            zabity.p.kill();
            // The parent waits for the process to end before it looks at the folder and the
            // database, which the process could otherwise still be holding.
            ASSERT_TRUE(zabity.p.waitForFinished(60000));
        }
        // killed: no bank file under its name, the temporary one there
        EXPECT_FALSE(QFileInfo::exists(soubor));
        // The temporary name begins with a dot, so it is found only when hidden files are
        // included.
        const QStringList docasne = QDir(slozka.path()).entryList({uE(".*.tmp")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(docasne.size(), 1) << soubory().join(' ').toStdString();
        if (c.ztratitDocasny) QFile::remove(slozka.filePath(docasne.first()));

        // This is the work done at the start of the program: it settles the interrupted export and
        // returns one message for each it had to finish or take back.
        const QStringList zpravy = prikazy::DokonciPreruseneExporty(dm.pFIBDBData);
        if (*c.zprava) {
            ASSERT_EQ(zpravy.size(), 1);
            EXPECT_TRUE(zpravy.first().startsWith(uE(c.zprava) + soubor)) << zpravy.first().toStdString();
            EXPECT_TRUE(zpravy.first().contains(uE("příkazy č. 1,2"))) << zpravy.first().toStdString();
        } else {
            EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('|').toStdString();
        }
        // The marks and the file must agree: "A|A" goes with an existing file and "N|N" with none.
        // Anything else would lose a payment or send it twice.
        EXPECT_EQ(r(uE("select BP from H055 order by CISLO")).join('|'), uE(c.oznaceno));
        EXPECT_EQ(QFileInfo::exists(soubor), c.soubor);
        // H059 must be empty after each of the three outcomes, so that nothing is left waiting for
        // a later start.
        EXPECT_EQ(h(uE("select count(*) from H059")), uE("0"));
        EXPECT_TRUE(QDir(slozka.path()).entryList({uE(".*.tmp")}, QDir::Files | QDir::Hidden).isEmpty()) << soubory().join(' ').toStdString();
        // The finished file must hold the whole layout from its header on, and not be an empty
        // file under the right name.
        if (c.soubor) EXPECT_TRUE(prectiSoubor(soubor).startsWith("UHL1"));
        // a second start has nothing left to do
        EXPECT_TRUE(prikazy::DokonciPreruseneExporty(dm.pFIBDBData).isEmpty());
    }
}

} // namespace
