// XML invoice files of known programs, alone and in ZIP archives, read as
// the dialog reads them on a fresh installation: the heads and lines of MRP,
// BizBox, Carsen and the document layout, their bands and totals, and
// hostile archives and documents refused without a byte written outside a
// private folder. Beside them MRP's text report, read from a file of the
// Czech code page.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <zip.h>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/mapovanifa.h"
#include "accounting/importfa/sluzbauda.h"
#include "importtest.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/uzivatel.h"

namespace importfaxml {

using namespace importfa;
using namespace importtest;
using testsupport::UzivatelskyProgram;

// An MRP invoice: its head elements, then its items.
QByteArray FakturaMRP(const char* cislo, const char* hlava, const char* polozky)
{
    // The number stands as both DocumentNumber and VariableSymbol, and the two Name elements come
    // out as NAZEV and NAZEV2. hlava follows the fixed head, so an element repeated there comes
    // after the default one; the datum.xml case counts on its second TaxPointDate being the one
    // read. The PaidAmount of 1 nested in Payments must not be taken for the head's own, or the
    // totals of 121 and 352 expected below would not hold.
    return QByteArray("<Invoice><DocumentNumber>") + cislo + "</DocumentNumber><VariableSymbol>" + cislo
           + "</VariableSymbol><IssueDate>2026-12-10</IssueDate><TaxPointDate>2026-12-10</TaxPointDate>"
             "<PaymentDueDate>2026-12-24</PaymentDueDate><Company><Name>Odběratel s.r.o.</Name><Name>Jan Novák</Name>"
             "<City>Brno</City><Street>Dlouhá 12</Street><ZipCode>602 00</ZipCode><Country><IDS>CZ</IDS></Country>"
             "<CompanyId>27082440</CompanyId><VatNumber>CZ27082440</VatNumber></Company><CurrencyCode>CZK</CurrencyCode>"
             "<PaymentType>prevodem</PaymentType>"
           + hlava + "<Items>" + polozky + "</Items><Payments><PaidAmount>1</PaidAmount></Payments></Invoice>";
}

// Several invoices go in as one concatenated string, in the order in which the reader meets them.
QByteArray SouborMRP(const QByteArray& faktury)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MRPKSData AppName=\"MRP-K/S\"><Invoices>" + faktury + "</Invoices></MRPKSData>";
}

// Gives back the path so that the result can go straight to nacti; an empty string means that the
// file could not be opened. The content is flushed when f is destroyed on return, so the caller
// can read the file at once.
QString Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write(obsah);
    return cesta;
}

// An archive of members of any names, a member given as a link when its content starts with "->".
void Archiv(const QString& cesta, const QList<QPair<QByteArray, QByteArray>>& polozky)
{
    // The function returns void because the ASSERT macros need it. A failed one leaves only this
    // function, and the calling test runs on with an archive that is missing or incomplete.
    int kod = 0;
    // ZIP_TRUNCATE drops what an archive of the same path held, which lets one test write
    // faktury.zip and zly.zip several times over.
    zip_t* z = zip_open(QFile::encodeName(cesta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    ASSERT_NE(z, nullptr);
    for (const auto& [jmeno, obsah] : polozky) {
        const QByteArray data = obsah.startsWith("->") ? obsah.mid(2) : obsah;
        // libzip reads the buffer only in zip_close, after data has gone out of scope, so the
        // content needs a heap copy. The last argument of zip_source_buffer hands that copy over
        // to be released with free, hence malloc and not new. The extra byte keeps the request
        // above zero for an empty member.
        auto* b = static_cast<char*>(malloc(size_t(data.size()) + 1));
        memcpy(b, data.constData(), size_t(data.size()));
        zip_source_t* s = zip_source_buffer(z, b, zip_uint64_t(data.size()), 1);
        // A successful zip_file_add takes over the source, so s is not freed here.
        const zip_int64_t i = zip_file_add(z, jmeno.constData(), s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        // 0120777 is the Unix mode of a symbolic link with full permissions. The mode belongs in
        // the upper 16 bits of the external attributes, hence the shift. The member's data,
        // already without the "->", are the target of the link.
        if (obsah.startsWith("->")) ASSERT_EQ(zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, 0120777u << 16), 0);
    }
    // The archive is written to disk only here, so this result speaks for the whole file.
    ASSERT_EQ(zip_close(z), 0);
}

// A test writes its file into dir, nacti turns it into heads in a2 and lines in a4, and radky
// renders them for comparison. a1 takes the rows of a text file: the XML tests pass it on
// unfilled, and only the test of MRP's text report loads it.
class XMLFakturyTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> program;
    TH002Rec th002;
    QTemporaryDir dir;
    MemTable a1{QStringLiteral("DatA1")}, a2{QStringLiteral("DatA2")}, a4{QStringLiteral("DatA4")};

    void SetUp() override
    {
        program = std::make_unique<UzivatelskyProgram>();
        program->odpovedi().clear();
        // The copy is taken once the program stands, so it holds TH002 as the start left it.
        th002 = TH002;
        DefinujTabulky(data(), a2, a4);
    }
    void TearDown() override
    {
        // The program ends before TH002 is put back, so a change made to it during the shutdown
        // cannot outlast the test.
        program.reset();
        TH002 = th002;
    }
    static db::Database& data() { return DataModule1->pFIBDBData; }

    // The file read as "Načíst soubor" reads it, with the rates of a firm
    // that still has two reduced rates (15 % and 10 %).
    VysledekPripravy nacti(const QString& soubor)
    {
        // XML and ZIP files go to Priprav by their path alone, without NactiSoubor filling a1
        // first, and CteSePrimo has to say so for the file at hand.
        EXPECT_TRUE(CteSePrimo(soubor, false));
        ZadaniPripravy z;
        // One format number serves the four XML layouts and the archives; which layout a file has
        // must be found from its content.
        z.format = FormatXMLFaktury2;
        z.soubor = soubor;
        z.p.cu = TH002.CU;
        // With these rates a line at 10 % belongs to the third band, so the book at 10 % below
        // gives KCBD3 and TYPDPH 218, while 21 % gives KCBD2 and 210.
        z.p.dph1 = Currency::fromInt(15);
        z.p.dph2 = Currency::fromInt(21);
        z.p.dph3 = Currency::fromInt(10);
        QString ucet;
        return Priprav(data(), z, a1, {}, a2, a4, ucet);
    }
    // Rows come in the table's own order, so a comparison checks the sorting too. Values pass
    // through AsString, which gives 2.1 and not 2.10, and dates as 10.12.2026. The walk leaves the
    // cursor at the end of the table.
    static QStringList radky(MemTable& t, std::initializer_list<const char*> pole)
    {
        QStringList h;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList r;
            for (const char* f : pole) r << t.FieldByName(QLatin1String(f)).AsString();
            h << r.join(QLatin1Char('|'));
        }
        return h;
    }
};

TEST_F(XMLFakturyTest, MRPInvoicesComeInOrderWithTheirLinesEachBaseCountedOnce)
{
    // The higher number stands first in the file. The heads are expected sorted by number, the
    // lines in the order of the file, so a2 begins with 26000005 and a4 with 26000010.
    const QString s = Zapis(dir.filePath(u("mrp.xml")),
                            SouborMRP(FakturaMRP("26000010", "",
                                                 // no base in the file: 3 × 33.333 rounded, counted once
                                                 "<Item><Description>Káva</Description><Quantity>3</Quantity><UnitPrice>33.333</UnitPrice>"
                                                 "<TaxPercent>21</TaxPercent><Code>K1</Code></Item>")
                                      + FakturaMRP("26000005",
                                                   // the basic band stated in the head stands over its lines
                                                   "<BaseTaxRateAmount>200</BaseTaxRateAmount><BaseTaxRateTax>42</BaseTaxRateTax>"
                                                   "<PaidAmount>352.00</PaidAmount>",
                                                   "<Item><Description>Servis</Description><Quantity>2</Quantity><UnitPrice>100</UnitPrice>"
                                                   "<TaxPercent>21</TaxPercent></Item>"
                                                   "<Item><Description>Kniha</Description><Quantity>2</Quantity><UnitPrice>50</UnitPrice>"
                                                   "<TaxPercent>10</TaxPercent><TaxAmount>10</TaxAmount></Item>")));
    const VysledekPripravy v = nacti(s);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    EXPECT_EQ(v.nove, 2);
    // For 26000005 the head gives 200 and 42, and the book adds 2 × 50 = 100 with its tax of 10:
    // 352 together, the same as PaidAmount. For 26000010 the line gives 99.999, rounded to 100,
    // with 21 of tax, so 121. The space in the postal code is dropped, and "prevodem" becomes P.
    EXPECT_EQ(radky(a2, {"FAKTURA", "VARSYM", "NAZEV", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC", "ADRNAZEV1",
                         "DATVYST", "DATSPLAT", "FORMAUHR", "KCND", "KCBD1", "KCBD2", "KCDPH2", "KCBD3", "KCDPH3", "FAKTCELK",
                         "KCCELC", "KURZ", "MENA", "DRUHZAPISU"}),
              (QStringList{u("26000005|26000005|Odběratel s.r.o.|Jan Novák|Dlouhá 12|Brno|60200|CZ|27082440|CZ27082440|Odběratel s.r.o."
                             "|10.12.2026|24.12.2026|P|0|0|200|42|100|10|352|352|1|CZK|1"),
                           u("26000010|26000010|Odběratel s.r.o.|Jan Novák|Dlouhá 12|Brno|60200|CZ|27082440|CZ27082440|Odběratel s.r.o."
                             "|10.12.2026|24.12.2026|P|0|0|100|21|0|0|121|121|1|CZK|1")}));
    // PCENAD is the unit price with VAT: 33.333 × 1.21 = 40.33 and 50 × 1.10 = 55. RADEK starts
    // from 1 again with the next invoice, a line without Code leaves CISLO empty, and Kč stands as
    // the unit though the file states none.
    EXPECT_EQ(radky(a4, {"FAKTURA", "RADEK", "POPIS", "CISLO", "MJ", "TYPDPH", "SAZBADPH", "MNOZ", "PCENA", "PCENAD", "KCBD", "UCET"}),
              (QStringList{u("26000010|1|Káva|K1|Kč|210|21|3|33.333|40.33|100|000000"),
                           u("26000005|1|Servis||Kč|210|21|2|100|121|200|000000"),
                           u("26000005|2|Kniha||Kč|218|10|2|50|55|100|000000")}));
}

TEST_F(XMLFakturyTest, BizBoxPricesAreWithVATUnlessTheLineSaysFalseAndTheIssuersAddressIsNotRead)
{
    // The issuer's address stands before the partner's and uses the same element names, so company
    // and city must be read by their place in the tree: by name alone, "Naše firma" and Praha
    // could end up in the customer's fields. The shipping address goes to the DOD fields. The
    // variable symbol differs from the number to show that the two are read apart.
    const QString s = Zapis(
        dir.filePath(u("bizbox.xml")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><dataPack application=\"BizBox\"><invoice><invoiceHeader>"
        "<number><numberRequested>26000020</numberRequested></number><symVar>777</symVar><date>2026-12-10</date>"
        "<dateTax>2026-12-09</dateTax><dateDue>2026-12-24</dateDue><myIdentity><address><company>Naše firma</company>"
        "<city>Praha</city></address></myIdentity><partnerIdentity><address><company>Beta a.s.</company><name>Eva Malá</name>"
        "<city>Ostrava</city><street>Nová 1</street><zip>70200</zip><ico>12345678</ico></address><shipToAddress>"
        "<name>Sklad Beta</name><city>Opava</city></shipToAddress></partnerIdentity><paymentType>hotově</paymentType>"
        "</invoiceHeader><invoiceDetail><invoiceItem><text>Bez daně</text><quantity>1</quantity><payVAT>false</payVAT>"
        "<percentVAT>21</percentVAT><homeCurrency><unitPrice>100</unitPrice></homeCurrency></invoiceItem>"
        "<invoiceItem><text>S daní</text><quantity>2</quantity><percentVAT>21</percentVAT><homeCurrency><unitPrice>121</unitPrice>"
        "</homeCurrency></invoiceItem></invoiceDetail></invoice></dataPack>");
    const VysledekPripravy v = nacti(s);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    // The bases of the two lines make 100 + 200 = 300, with 63 of tax and 363 in total.
    EXPECT_EQ(radky(a2, {"FAKTURA", "VARSYM", "NAZEV", "NAZEV2", "MISTO", "ULICE", "PSC", "ICO", "DODNAZEV1", "DODMISTO", "DATDPH",
                         "FORMAUHR", "KCBD2", "KCDPH2", "FAKTCELK"}),
              QStringList{u("26000020|777|Beta a.s.|Eva Malá|Ostrava|Nová 1|70200|12345678|Sklad Beta|Opava|09.12.2026|H|300|63|363")});
    // The first line says payVAT false, so its 100 is the price without VAT and 121 is reckoned
    // up. The second says nothing, so its 121 already has VAT in it: 121 / 1.21 = 100, times 2 is
    // 200.
    EXPECT_EQ(radky(a4, {"POPIS", "MNOZ", "PCENA", "PCENAD", "KCBD"}),
              (QStringList{u("Bez daně|1|100|121|100"), u("S daní|2|100|121|200")}));
}

TEST_F(XMLFakturyTest, TheDocumentLayoutAndCarsenWithTheirTotalsAndAForeignInvoiceWithoutItsRate)
{
    // The first document has empty elements, O_Adresa_2 and INVOICESUMMARY, which must do no harm.
    // The second leaves out the buyer, the tax date, the due date and the form of payment.
    const QString d = Zapis(dir.filePath(u("doklad.xml")),
                            u("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DOKLADY><DOKLAD><CISLO_DOKLADU>26000030</CISLO_DOKLADU>"
                              "<DATUM_VYSTAVENI>10.12.2026</DATUM_VYSTAVENI><DUZP>10.12.2026</DUZP><DATUM_SPLATNOSTI>24.12.2026"
                              "</DATUM_SPLATNOSTI><ODBERATEL>Gama s.r.o.</ODBERATEL><O_Adresa_2></O_Adresa_2><O_MESTO>Zlín</O_MESTO>"
                              "<FORMA_UHRADY>dobírka</FORMA_UHRADY><CELKEM_S_DPH>1210</CELKEM_S_DPH><POLOZKY><POLOZKA><NAZEV>Stůl"
                              "</NAZEV><MNOZSTVI>1</MNOZSTVI><CENA_MJ>1000</CENA_MJ><DPH_PROC>21</DPH_PROC><CELKEM>1000</CELKEM>"
                              "</POLOZKA></POLOZKY><INVOICESUMMARY/></DOKLAD><DOKLAD><CISLO_DOKLADU>26000031</CISLO_DOKLADU>"
                              "<DATUM_VYSTAVENI>10.12.2026</DATUM_VYSTAVENI><MENA>USD</MENA><POLOZKY><POLOZKA><NAZEV>Lampa</NAZEV>"
                              "<MNOZSTVI>1</MNOZSTVI><CENA_MJ>10</CENA_MJ><RATEVAT>high</RATEVAT></POLOZKA></POLOZKY></DOKLAD>"
                              "</DOKLADY>")
                                .toUtf8());
    VysledekPripravy v = nacti(d);
    // hotovo and vadne answer different questions: the preparation can run to its end and still
    // list invoices with a fault.
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    // a foreign invoice without the day's rate is marked, not written at a crown
    EXPECT_EQ(v.vadne, QStringList{u("Faktura 26000031: kurz USD ke dni 10.12.2026 není v kurzovním lístku")});
    // The marked invoice stays in a2 with its amounts in dollars: 10, 2.1 and 12.1, the word
    // "high" meaning 21 % in this layout. Its missing tax and due dates fall back to the date of
    // issue, and its form of payment to F.
    EXPECT_EQ(radky(a2, {"FAKTURA", "NAZEV", "MISTO", "FORMAUHR", "KCBD2", "KCDPH2", "FAKTCELK", "DATDPH", "DATSPLAT", "MENA"}),
              (QStringList{u("26000030|Gama s.r.o.|Zlín|D|1000|210|1210|10.12.2026|24.12.2026|CZK"),
                           u("26000031|||F|10|2.1|12.1|10.12.2026|10.12.2026|USD")}));

    // This layout has no separate number, so symVar gives FAKTURA. The second line has price in
    // place of unitPrice, and that is the amount of the whole line: a quantity of 2 still gives a
    // base of 100.
    const QString c = Zapis(dir.filePath(u("carsen.xml")),
                            "<?xml version=\"1.0\"?><data application=\"Carsen\"><invoice><invoiceHeader><symVar>26000040</symVar>"
                            "<date>2026-12-10</date><company>Delta</company><ids>prevod</ids></invoiceHeader><invoiceDetail>"
                            "<invoiceItem><text>Oprava</text><quantity>1</quantity><rateVAT>high</rateVAT><unitPrice>500</unitPrice>"
                            "</invoiceItem><invoiceItem><text>Olej</text><quantity>2</quantity><rateVAT>HIGH</rateVAT>"
                            "<price>100</price></invoiceItem></invoiceDetail></invoice></data>");
    // The tables still hold the invoices of doklad.xml. The single row expected below shows that a
    // preparation replaces what was there and does not add to it.
    v = nacti(c);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    // Carsen's rate word counts only as it writes it: "high" is no rate
    EXPECT_EQ(radky(a2, {"FAKTURA", "NAZEV", "FORMAUHR", "KNIHA", "KCND", "KCBD2", "KCDPH2", "FAKTCELK"}),
              QStringList{u("26000040|Delta|P|1|500|100|21|621")});
    // The line with no known rate gets TYPDPH 009, and its 500 goes to KCND with no tax: 500 + 100
    // + 21 = 621.
    EXPECT_EQ(radky(a4, {"POPIS", "TYPDPH", "KCBD"}), (QStringList{u("Oprava|009|500"), u("Olej|210|100")}));
}

TEST_F(XMLFakturyTest, AZipOfTwoFilesGivesTheInvoicesOfBothAndAHostileOneIsRefusedNamingItsMember)
{
    const QByteArray p1 = "<Item><Description>A</Description><Quantity>1</Quantity><UnitPrice>100</UnitPrice><TaxPercent>21</TaxPercent></Item>";
    const QString zip = dir.filePath(u("faktury.zip"));
    // One member lies in a folder, one has its extension in capitals, and the text file must be
    // passed over. The numbers are spread so that sorting within a single file would not give the
    // order expected.
    Archiv(zip, {{"prosinec/mrp1.xml", SouborMRP(FakturaMRP("26000051", "", p1))},
                 {"mrp2.XML", SouborMRP(FakturaMRP("26000050", "", p1) + FakturaMRP("26000052", "", p1))},
                 {"cti.txt", "jen text"}});
    VysledekPripravy v = nacti(zip);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_EQ(radky(a2, {"FAKTURA", "FAKTCELK"}),
              (QStringList{u("26000050|121"), u("26000051|121"), u("26000052|121")}));
    EXPECT_EQ(a4.RecordCount(), 3);
    // nothing of the archive is left beside it
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u("faktury.zip")});

    // every file's invoices are kept, Carsen's too
    const auto carsen = [](const char* cislo) {
        return QByteArray("<?xml version=\"1.0\"?><data application=\"Carsen\"><invoice><invoiceHeader><symVar>") + cislo
               + "</symVar><date>2026-12-10</date></invoiceHeader><invoiceDetail><invoiceItem><quantity>1</quantity>"
                 "<rateVAT>HIGH</rateVAT><unitPrice>100</unitPrice></invoiceItem></invoiceDetail></invoice></data>";
    };
    // The lower number is in the second file, so the order again has to come from sorting across
    // both.
    Archiv(zip, {{"c1.xml", carsen("26000081")}, {"c2.xml", carsen("26000080")}});
    v = nacti(zip);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_EQ(radky(a2, {"FAKTURA", "FAKTCELK"}), (QStringList{u("26000080|121"), u("26000081|121")}));

    // one invoice in two files would be written over itself
    Archiv(zip, {{"a.xml", SouborMRP(FakturaMRP("26000051", "", p1))}, {"b.xml", SouborMRP(FakturaMRP("26000051", "", p1))}});
    // The repeated number is reported once, not once for each copy.
    v = nacti(zip);
    EXPECT_EQ(v.vadne, QStringList{u("Faktura 26000051: faktura je v souborech dvakrát")});

    // The archive lies two folders deep so that "../evil.xml", if it were unpacked beside the
    // archive, would land in hluboko, still inside dir, where the test can look for it.
    QDir(dir.path()).mkpath(u("hluboko/tady"));
    const QString zly = dir.filePath(u("hluboko/tady/zly.zip"));
    struct Pripad { QByteArray jmeno, obsah, zprava; };
    const Pripad pripady[] = {{"../evil.xml", SouborMRP(FakturaMRP("26000060", "", p1)), "nepřípustné jméno: ../evil.xml"},
                              {"/tmp/evil.xml", SouborMRP(FakturaMRP("26000060", "", p1)), "nepřípustné jméno: /tmp/evil.xml"},
                              {"odkaz.xml", "->/etc/passwd", "obsahuje odkaz: odkaz.xml"}};
    for (const Pripad& p : pripady) {
        // The good member comes first, so a reader that takes members as they come would already
        // hold 26000061 when it meets the bad one. That invoice must not stay either.
        Archiv(zly, {{"dobry.xml", SouborMRP(FakturaMRP("26000061", "", p1))}, {p.jmeno, p.obsah}});
        v = nacti(zly);
        EXPECT_FALSE(v.hotovo) << p.jmeno.constData();
        // The message has to name both the member, within the expected text, and the archive by
        // its full path.
        EXPECT_TRUE(v.zprava.contains(QString::fromUtf8(p.zprava))) << v.zprava.toStdString();
        EXPECT_TRUE(v.zprava.contains(zly)) << v.zprava.toStdString();
        EXPECT_EQ(a2.RecordCount(), 0);
        EXPECT_FALSE(QFile::exists(dir.filePath(u("hluboko/evil.xml"))));
        // The archive has to be the only entry in its folder: no unpacked file and no working
        // folder may remain.
        EXPECT_EQ(QDir(dir.filePath(u("hluboko/tady"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u("zly.zip")});
    }
    // a bomb: more than the cap unpacked is refused as a whole
    Archiv(zly, {{"bomba.xml", QByteArray(MaxRozbalenoXML + 1024, ' ')}});
    // Spaces compress to almost nothing, so the size of the archive gives no warning; the limit
    // has to be held against the unpacked bytes. The single member is 1024 bytes over it.
    v = nacti(zly);
    EXPECT_FALSE(v.hotovo);
    EXPECT_TRUE(v.zprava.contains(zly)) << v.zprava.toStdString();
}

TEST_F(XMLFakturyTest, ADocumentThatDoesNotReadOrCarriesADTDIsRefusedNamingTheFileAndNothingIsKept)
{
    const QByteArray p1 = "<Item><Description>A</Description><Quantity>1</Quantity><UnitPrice>100</UnitPrice><TaxPercent>21</TaxPercent></Item>";
    const QByteArray cely = SouborMRP(FakturaMRP("26000070", "", p1));
    struct Pripad { const char* jmeno; QByteArray obsah; };
    // Cutting 30 bytes takes off the two outer closing tags, 23 characters, and 7 of the 10 in the
    // invoice's own closing tag. The number and the line were complete before the break, and still
    // must not be kept.
    const Pripad pripady[] = {
        {"useknuty.xml", cely.left(cely.size() - 30)},
        {"dtd.xml", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                    "<MRPKSData AppName=\"MRP-K/S\"><Invoice><DocumentNumber>26000071</DocumentNumber><IntNote>&e;</IntNote>"
                    "</Invoice></MRPKSData>"},
        {"datum.xml", SouborMRP(FakturaMRP("26000072", "<TaxPointDate>2024-13-45</TaxPointDate>", p1))}};
    for (const Pripad& p : pripady) {
        const QString s = Zapis(dir.filePath(u(p.jmeno)), p.obsah);
        const VysledekPripravy v = nacti(s);
        // The name is wrapped in a QByteArray so that == compares the text; two char pointers
        // would be compared as addresses.
        if (QByteArray(p.jmeno) == "datum.xml") {
            // a date that is none marks its invoice: it is listed, never written
            ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
            EXPECT_EQ(v.vadne, QStringList{u("Faktura 26000072: datum DATDPH „2024-13-45“ nelze přečíst")});
            continue;
        }
        EXPECT_FALSE(v.hotovo) << p.jmeno;
        EXPECT_TRUE(v.zprava.contains(s)) << v.zprava.toStdString();
        // Both tables are checked, because lines left without their head would be as wrong as a
        // kept head.
        EXPECT_EQ(a2.RecordCount(), 0) << p.jmeno;
        EXPECT_EQ(a4.RecordCount(), 0) << p.jmeno;
    }
}

TEST_F(XMLFakturyTest, MRPsTextReportGivesItsHeadsWithTheirLinesDueInFourteenDays)
{
    // The report mixes two kinds of rows, each under its own column titles, with a blank row
    // between invoices and a sum at the end. The second invoice has no lines.
    const QString s = Zapis(dir.filePath(u("mrp.txt")),
                            codepage::encode(u("Firma: Naše firma s.r.o.\r\n"
                                               "Číslo;Datum;Firma;Částka;DPH;Celkem;Zaplaceno;Zaplatit;Typ;Střed\r\n"
                                               "260500012;10.12.2026;Odběratel s.r.o.;1 000,00;210,00;1 210,00;0;1 210,00;F;S1\r\n"
                                               "Text;MJ;Počet MJ;Cena MJ;Celkem\r\n"
                                               "Montáž;hod;2;400,00;800,00\r\n"
                                               "Materiál;ks;1;200,00;200,00\r\n"
                                               "\r\n"
                                               "260500013;11.12.2026;Beta;100,00;21,00;121,00;0;121,00;F;\r\n"
                                               "Součet;;;1100,00;231,00;1331,00\r\n"),
                                             codepage::CP1250));
    QFile f(s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Default options are passed, so utf8 is not asked for and the bytes are read in the Czech
    // code page in which they were encoded above.
    const VysledekCteni c = NactiSoubor(f.readAll(), {}, a1);
    ASSERT_TRUE(c.precteno) << c.zprava.toStdString();
    // Two records for two invoices: the titles, the goods lines and the closing "Součet" row must
    // not count as heads.
    EXPECT_EQ(a1.RecordCount(), 2);
    EXPECT_EQ(HadejFormat(a1, false), FormatMRPText);
    ZadaniPripravy z;
    z.format = FormatMRPText;
    z.soubor = s;
    z.p.cu = TH002.CU;
    z.p.dph1 = Currency::fromInt(12);
    z.p.dph2 = Currency::fromInt(21);
    z.p.dph3 = Currency::fromInt(12);
    QString ucet;
    const VysledekPripravy v = Priprav(data(), z, a1, c.vady, a2, a4, ucet);
    ASSERT_TRUE(v.hotovo) << v.zprava.toStdString();
    EXPECT_TRUE(v.vadne.isEmpty()) << v.vadne.join('\n').toStdString();
    // The report has no due date: 10.12. and 11.12. plus fourteen days give 24.12. and 25.12. The
    // constant symbol 0008 and the account 311000 are not in the report either and are filled in
    // by the preparation.
    EXPECT_EQ(radky(a2, {"FAKTURA", "NAZEV", "STRED", "KSYM", "DATVYST", "DATDPH", "DATSPLAT", "FORMAUHR", "KCBD2", "KCDPH2",
                         "KCCELC", "FAKTCELK", "UCETUC"}),
              (QStringList{u("260500012|Odběratel s.r.o.|S1|0008|10.12.2026|10.12.2026|24.12.2026|F|1000|210|1210|1210|311000"),
                           u("260500013|Beta||0008|11.12.2026|11.12.2026|25.12.2026|F|100|21|121|121|311000")}));
    // The goods rows state no rate; 21 % agrees with the head's 210 of tax on 1000. The prices
    // with VAT follow, 400 × 1.21 = 484 and 200 × 1.21 = 242, and the lines take S1 over from
    // their head.
    EXPECT_EQ(radky(a4, {"FAKTURA", "RADEK", "POPIS", "MJ", "TYPDPH", "SAZBADPH", "MNOZ", "PCENA", "PCENAD", "KCBD", "STRED"}),
              (QStringList{u("260500012|1|Montáž|hod|210|21|2|400|484|800|S1"), u("260500012|2|Materiál|ks|210|21|1|200|242|200|S1")}));
}

} // namespace importfaxml
