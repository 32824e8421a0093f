// The ISDOC files of issued invoices as the export writes them from the firm
// database: the golden files of a crown invoice, a euro invoice and a credit
// note, each taken by the official schema; the document type, the currency,
// the VAT bands and the rounding, the VAT of a line and of a reverse-charge
// line; the ISDOCX package with the attached documents; and the invoices the
// file cannot carry, refused before anything is written.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/fakturytest.h"
#include "accounting/edocs/exportisdoc.h"
#include "isdocsoubor.h"
#include "platform/zip.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"

namespace isdoctest {

using fakturytest::Faktura;
using fakturytest::Sloupce;

class IsdocTest : public fakturytest::FakturyTest {
protected:
    QTemporaryDir dir;
    edocs::FirmaIsdoc firma{QStringLiteral("25596641"), QStringLiteral("Korvantis Test s.r.o."), QStringLiteral("Nádražní 12"),
                            QStringLiteral("Olomouc"), QStringLiteral("77900"), QStringLiteral("CZ25596641"),
                            QStringLiteral("Krajský soud v Ostravě, C 12345 , 1.2.2005"), QStringLiteral("585 111 222"),
                            QStringLiteral("fakturace@korvantis.cz")};
    int uuid = 0;

    void SetUp() override
    {
        FakturyTest::SetUp();
        const QDate vyst(2026, 3, 5), splat(2026, 3, 19);
        testsupport::vloz(data(), "HC03", {{"KOD", 1}, {"NAZEVUCTU", "Běžný účet"}, {"CISLOUCTU", "123456789"}, {"SMER", "0100"},
                                           {"IBAN", "CZ6501000000000123456789"}, {"SWIFTCODE", "KOMBCZPP"}, {"MENA", "CZK"}});
        const Sloupce partner = {{"NAZEV", "A&B"}, {"NAZEV1", "A&B s.r.o."}, {"ULICE", "Dlouhá 1"}, {"MISTO", "Brno"},
                                 {"PSC", "60200"}, {"ZEME", "Česká republika"}, {"ICO", "12345678"}, {"DIC", "CZ12345678"},
                                 {"DATVYST", vyst}, {"DATDPH", vyst}, {"DATSPLAT", splat}, {"KU1", 1}, {"KSYM", "0308"}};
        // crowns: the two rates, the second reduced one, an exempt supply and a rounding of -0.06
        vlozFakturu({201, plus(partner, {{"CISLOOBJ", "OBJ-7"}, {"DODLIST", "DL-3"}, {"VARSYM", 201}, {"ADRNAZEV1", "A&B sklad"},
                                         {"ADRMISTO", "Brno"}, {"DODNAZEV1", "A&B prodejna"}, {"DODMISTO", "Zlín"},
                                         {"KCBD1", 200}, {"KCDPH1", 24}, {"KCBD2", 100.05}, {"KCDPH2", 21.01},
                                         {"KCBD3", 50}, {"KCDPH3", 5}, {"DPH3", 10}, {"KCBD10", 30}, {"FAKTCELK", 430}})},
                    {radek("Práce", 1, 100.05, 21, "210", "P1", "h"), radek("Zboží", 2, 100, 12, "110", "Z1", "ks"),
                     radek("Kniha", 1, 50, 10, "130", "K1", "ks"), radek("Vývoz", 1, 30, 0, "010", "V1", "ks")});
        // euros at 25.50
        vlozFakturu({202, plus(partner, {{"MENA", "EUR"}, {"KURZ", 25.5}, {"KCBD2", 1000}, {"KCDPH2", 210}, {"FAKTCELK", 1210}})},
                    {radek("Licence", 10, 100, 21, "210", "L1", "ks")});
        // a credit note
        vlozFakturu({203, plus(partner, {{"KCBD2", -100}, {"KCDPH2", -21}, {"FAKTCELK", -121}})},
                    {radek("Vrácené zboží", -1, 100, 21, "210", "Z1", "ks")});
        // reverse charge: the code the line names, or the construction works' code
        vlozFakturu({204, plus(partner, {{"KCBD2", 1500}, {"FAKTCELK", 1500}})},
                    {radek("Stavební práce", 1, 1000, 21, "420", "S1", "h"),
                     plus(radek("Šrot", 5, 100, 21, "425", "S2", "kg"), {{"KODPP", 4}})});
    }
    static Sloupce plus(Sloupce a, const Sloupce& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    static Sloupce radek(const char* popis, double mnoz, double cena, double sazba, const char* typ, const char* cislo,
                         const char* mj)
    {
        const double zaklad = mnoz * cena;
        return {{"POPIS", popis}, {"MNOZ", mnoz}, {"PCENA", cena}, {"PCENAD", cena * (1 + sazba / 100)},
                {"KCBD", zaklad}, {"SAZBADPH", sazba}, {"TYPDPH", typ}, {"CISLO", cislo}, {"MJ", mj}};
    }
    edocs::VolbyIsdoc volby(bool balit = false)
    {
        edocs::VolbyIsdoc v;
        v.slozka = dir.filePath(QStringLiteral("isdoc"));
        v.balit = balit;
        v.dnes = QDate(2026, 12, 15);
        v.guid = [this] { return QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-%1").arg(++uuid, 12, 10, QLatin1Char('0')); };
        return v;
    }
    QString export1(int64_t f, bool balit = false)
    {
        const QStringList j = edocs::Exportuj(data(), {f}, firma, volby(balit));
        return j.value(0);
    }
    static QByteArray obsah(const QString& soubor)
    {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The three golden files, byte for byte, and the schema takes each.
TEST_F(IsdocTest, TheCrownEuroAndCreditNoteFilesAreTheGoldenOnesAndTheSchemaTakesThem)
{
    const QStringList jmena = edocs::Exportuj(data(), {201, 202, 203}, firma, volby());
    ASSERT_EQ(jmena.size(), 3);
    const char* zlate[] = {"isdoc_czk.isdoc", "isdoc_eur.isdoc", "isdoc_dobropis.isdoc"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(zlate[i]);
        EXPECT_EQ(QFileInfo(jmena[i]).fileName(), QStringLiteral("FA_25596641_%1.isdoc").arg(201 + i));
        EXPECT_EQ(chybySchematu(jmena[i]), QString());
        const QByteArray mam = obsah(jmena[i]);
        const QByteArray ma = obsah(QDir(slozkaTestu()).filePath(QLatin1String(zlate[i])));
        ASSERT_FALSE(ma.isEmpty());
        EXPECT_EQ(QString::fromUtf8(mam).toStdString(), QString::fromUtf8(ma).toStdString());
    }
}

// What the head says of the invoice: its type by the payment form and the
// sign of its total, its currency by its rate.
TEST_F(IsdocTest, TheDocumentTypeFollowsThePaymentFormAndTheSignAndTheRateTheCurrency)
{
    struct Pripad {
        int64_t f;
        const char* forma;
        double celkem, kurz;
        const char* mena;
        QString typ, ciziMena, kurzText;
    } pripady[] = {
        {301, "Z", 121, 1, "CZK", "4", "<none>", "1"},   {302, "Z", -121, 1, "CZK", "4", "<none>", "1"},
        {303, "P", -121, 1, "CZK", "2", "<none>", "1"},  {304, "P", 0, 0, "CZK", "1", "<none>", "1"},
        {305, "P", 121, 25.5, "EUR", "1", "EUR", "25.5"},
    };
    for (const Pripad& p : pripady) {
        vlozFakturu({p.f, {{"FORMAUHR", p.forma}, {"FAKTCELK", p.celkem}, {"KURZ", p.kurz}, {"MENA", p.mena},
                           {"KCBD2", p.celkem}}},
                    {radek("Služba", 1, p.celkem, 21, "210", "X", "ks")});
        const QString s = export1(p.f);
        SCOPED_TRACE(p.f);
        const xml::Document d = xml::parseFile(s);
        ASSERT_FALSE(d.isNull());
        EXPECT_EQ(text(d, QStringLiteral("DocumentType")), p.typ);
        EXPECT_EQ(text(d, QStringLiteral("ForeignCurrencyCode")), p.ciziMena);
        EXPECT_EQ(text(d, QStringLiteral("CurrRate")), p.kurzText);
        EXPECT_EQ(chybySchematu(s).toStdString(), "");
    }
}

// Each band with a base has its subtotal, the second reduced rate too; the
// rounding is only what the total rounded.
TEST_F(IsdocTest, EveryBandHasItsSubtotalAndTheRoundingIsOnlyTheRounding)
{
    const xml::Document d = xml::parseFile(export1(201));
    ASSERT_FALSE(d.isNull());
    ASSERT_EQ(pocetPrvku(d, QStringLiteral("TaxTotal"), "TaxSubTotal"), 4);
    const QStringList ocekavane = {"200|24|224|12", "100.05|21.01|121.06|21", "50|5|55|10", "30|0|30|0"};
    for (int i = 0; i < 4; ++i) {
        const QString p = QStringLiteral("TaxTotal/TaxSubTotal#%1/").arg(i);
        EXPECT_EQ(QStringList({text(d, p + "TaxableAmount"), text(d, p + "TaxAmount"), text(d, p + "TaxInclusiveAmount"),
                               text(d, p + "TaxCategory/Percent")})
                      .join('|'),
                  ocekavane[i]);
    }
    EXPECT_EQ(text(d, QStringLiteral("TaxTotal/TaxAmount")), QStringLiteral("50.01"));
    EXPECT_EQ(text(d, QStringLiteral("LegalMonetaryTotal/TaxExclusiveAmount")), QStringLiteral("350.05"));
    EXPECT_EQ(text(d, QStringLiteral("LegalMonetaryTotal/TaxInclusiveAmount")), QStringLiteral("400.06"));
    EXPECT_EQ(text(d, QStringLiteral("LegalMonetaryTotal/PayableRoundingAmount")), QStringLiteral("-0.06"));
    EXPECT_EQ(text(d, QStringLiteral("LegalMonetaryTotal/PayableAmount")), QStringLiteral("430"));
    EXPECT_EQ(text(d, QStringLiteral("PaymentMeans/Payment/Details/VariableSymbol")), QStringLiteral("201"));
}

// A line's VAT is its base at its rate rounded once; a reverse-charge line
// carries no VAT, its code and the note for the customer.
TEST_F(IsdocTest, TheLineVatIsRoundedOnceAndAReverseChargeLineCarriesItsCodeAndNote)
{
    const xml::Document d = xml::parseFile(export1(201));
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(text(d, QStringLiteral("InvoiceLines/InvoiceLine#0/LineExtensionAmount")), QStringLiteral("100.05"));
    EXPECT_EQ(text(d, QStringLiteral("InvoiceLines/InvoiceLine#0/LineExtensionTaxAmount")), QStringLiteral("21.01"));
    EXPECT_EQ(text(d, QStringLiteral("InvoiceLines/InvoiceLine#0/LineExtensionAmountTaxInclusive")), QStringLiteral("121.06"));
    EXPECT_EQ(text(d, QStringLiteral("InvoiceLines/InvoiceLine#0/ClassifiedTaxCategory/LocalReverseCharge")), QStringLiteral("<none>"));

    const QString s = export1(204);
    EXPECT_EQ(chybySchematu(s).toStdString(), "");
    const xml::Document r = xml::parseFile(s);
    ASSERT_FALSE(r.isNull());
    struct Ocekavani {
        const char* kod;
        const char* mnoz;
    } o[] = {{"13", "1"}, {"4", "5"}};
    for (int i = 0; i < 2; ++i) {
        const QString p = QStringLiteral("InvoiceLines/InvoiceLine#%1/").arg(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(text(r, p + "LineExtensionTaxAmount"), QStringLiteral("0"));
        EXPECT_EQ(text(r, p + "ClassifiedTaxCategory/Percent"), QStringLiteral("21"));
        EXPECT_EQ(text(r, p + "ClassifiedTaxCategory/LocalReverseCharge/LocalReverseChargeCode"), QLatin1String(o[i].kod));
        EXPECT_EQ(text(r, p + "ClassifiedTaxCategory/LocalReverseCharge/LocalReverseChargeQuantity"), QLatin1String(o[i].mnoz));
        EXPECT_EQ(xml::attribute(prvek(r, p + "ClassifiedTaxCategory/LocalReverseCharge/LocalReverseChargeQuantity"), "unitCode"),
                  QStringLiteral("KS"));
        EXPECT_EQ(text(r, p + "VATNote"), QStringLiteral("Daň odvede zákazník dle §92f"));
    }
}

// The package holds the file and the attachment whose file exists, under
// bare names; the file names it with its SHA-1; no loose file stays; a
// second run makes the package anew.
TEST_F(IsdocTest, ThePackageHoldsTheFileAndTheExistingAttachmentAndIsMadeAnewEachTime)
{
    QTemporaryDir prilohy;
    QDir(prilohy.path()).mkpath(QStringLiteral("jinde"));
    const QString smlouva = prilohy.filePath(QStringLiteral("smlouva.pdf"));
    const QString jina = prilohy.filePath(QStringLiteral("jinde/smlouva.pdf"));
    for (const auto& [cesta, text] : {std::pair{smlouva, QByteArray("%PDF-1.4 smlouva")}, std::pair{jina, QByteArray("jiná smlouva")}}) {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    testsupport::vloz(data(), "H017", {{"ID", 1}, {"NAZEVDOK", "Smlouva"}, {"CESTADOK", smlouva}});
    testsupport::vloz(data(), "H017", {{"ID", 2}, {"NAZEVDOK", "Ztracená"}, {"CESTADOK", prilohy.filePath("neni.pdf")}});
    testsupport::vloz(data(), "H049", {{"FAKTURA", 201}, {"DOKID", 1}});
    testsupport::vloz(data(), "H049", {{"FAKTURA", 201}, {"DOKID", 2}});

    const QString balik = export1(201, true);
    EXPECT_EQ(QFileInfo(balik).fileName(), QStringLiteral("FA_25596641_201.isdocx"));
    EXPECT_EQ(QDir(dir.filePath("isdoc")).entryList(QDir::Files | QDir::Hidden), QStringList{"FA_25596641_201.isdocx"});
    TDataModule2 zip;
    EXPECT_EQ(zip.Obsah(balik), (QStringList{"FA_25596641_201.isdoc", "smlouva.pdf"})) << zip.chyba.toStdString();
    QTemporaryDir ven;
    ASSERT_TRUE(zip.Rozbal(balik, ven.path())) << zip.chyba.toStdString();
    const QString isdoc = ven.filePath(QStringLiteral("FA_25596641_201.isdoc"));
    EXPECT_EQ(chybySchematu(isdoc), QString());
    const xml::Document d = xml::parseFile(isdoc);
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(pocetPrvku(d, QStringLiteral("SupplementsList"), "Supplement"), 1);
    EXPECT_EQ(text(d, QStringLiteral("SupplementsList/Supplement/Filename")), QStringLiteral("smlouva.pdf"));
    EXPECT_EQ(text(d, QStringLiteral("SupplementsList/Supplement/DigestValue")),
              QString::fromLatin1(QCryptographicHash::hash(obsah(smlouva), QCryptographicHash::Sha1).toHex().toUpper()));
    EXPECT_EQ(xml::attribute(prvek(d, QStringLiteral("SupplementsList/Supplement/DigestMethod")), "Algorithm"),
              QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1"));

    // the second document of the same bare name takes a name of its own;
    // without the first, the next package holds only what the invoice has now
    testsupport::vloz(data(), "H017", {{"ID", 3}, {"NAZEVDOK", "Jiná"}, {"CESTADOK", jina}});
    testsupport::vloz(data(), "H049", {{"FAKTURA", 201}, {"DOKID", 3}});
    export1(201, true);
    EXPECT_EQ(zip.Obsah(balik), (QStringList{"FA_25596641_201.isdoc", "smlouva.pdf", "smlouva (2).pdf"}));
    testsupport::proved(data(), QStringLiteral("delete from H049 where DOKID in (1, 3)"));
    export1(201, true);
    EXPECT_EQ(zip.Obsah(balik), QStringList{"FA_25596641_201.isdoc"});
}

// An invoice the file cannot carry stops the run before anything is
// written, with a message naming it.
TEST_F(IsdocTest, AnInvoiceTheFileCannotCarryStopsTheRunWithNothingWritten)
{
    vlozFakturu({221, {{"FAKTCELK", 100}}});
    vlozFakturu({222, {{"DIC", "CZ123456789012345678"}, {"KCBD2", 100}, {"FAKTCELK", 121}}},
                {radek("Práce", 1, 100, 21, "210", "P1", "h")});
    vlozFakturu({223, {{"KCBD2", 1e13}, {"FAKTCELK", 1e13}}}, {radek("Palác", 1, 1e13, 21, "210", "P1", "ks")});
    vlozFakturu({224, {}}, {radek("Práce", 1, 100, 21, "210", "P1", "h")});
    for (int64_t f : {221, 222, 223, 224}) {
        SCOPED_TRACE(f);
        const int64_t cisla[] = {201, f};
        try {
            edocs::Exportuj(data(), {cisla[0], cisla[1]}, firma, volby());
            if (f != 224) ADD_FAILURE() << "exported";
        } catch (const edocs::ChybaIsdoc& e) {
            EXPECT_NE(f, 224) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::number(f))) << e.what();
            EXPECT_TRUE(QDir(dir.filePath("isdoc")).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
    }
    // an invoice that is not there is named too
    EXPECT_THROW(edocs::Exportuj(data(), {999}, firma, volby()), edocs::ChybaIsdoc);
}

} // namespace isdoctest
