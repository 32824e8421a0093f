// The corporate income-tax return written from computed statements: the tax
// computation, the firm's identity, the statement records, the golden file
// and the portal's official schema checked by xmllint; awkward firm data, and
// what the portal would refuse refused before anything is written.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include "accounting/vykazyepo.h"
#include "shared/context/th002.h"
#include "support/schemata.h"

namespace dppo {
namespace {

using namespace vykazy;

// Builds a valid firm and a pair of computed statements, hands them to SestavDPPO and checks the
// message, the text records and the bytes that come back. Tests edit a copy of the firm or change
// the profit. A written return is judged by its records or by the schema, a refused one by its
// message and its empty bytes. slozka resolves paths from the directory of this source file, where
// the golden file lies under vzory.
QString slozka(const QString& p) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(p); }

// xmllint's verdict against the portal's official schema of the return.
int xmllint(const QByteArray& bajty, std::string& hlaseni)
{
    // The schema is that of DPPDP9, so a return in an earlier form, such as DPPDP7 for 2014,
    // cannot be judged by this helper.
    const testsupport::OvereniSchematem o = testsupport::OverSchematem(testsupport::UradniSchema("dppdp9_epo2.xsd"), bajty);
    hlaseni = o.hlaseni;
    return o.kod;
}

// Keeps the columns in agreement: column 2 is column 0 less column 1, and the thousands are
// derived from the crowns by Tisice. With 1500000 and 200000 the net value is 1300000.
Radek radek(int cislo, int epo, int64_t ck1, const char* vyp3 = "", int64_t ck2 = 0)
{
    Radek r;
    r.radek = cislo;
    r.radekEpo = epo;
    r.radekTisk1 = cislo;
    r.vyp3 = QString::fromLatin1(vyp3);
    r.zk = QStringLiteral("A");
    r.ck[0] = Currency::fromInt(ck1);
    r.ck[1] = Currency::fromInt(ck2);
    r.ck[2] = r.ck[0] - r.ck[1];
    for (int i = 0; i < 3; ++i) r.ct[size_t(i)] = Tisice(r.ck[size_t(i)]);
    return r;
}

// A firm that SestavDPPO accepts as it stands. Some values differ from what the return must
// contain: katUj is a lower-case l that comes out as L, dic loses its CZ prefix, and the ampersand
// in nazev has to be escaped for XML.
UdajeDPPO firma2021()
{
    UdajeDPPO u;
    u.rok = 2021;
    u.datum0101 = QDate(2021, 1, 1);
    u.datum3112 = QDate(2021, 12, 31);
    u.obdobiKonceRoku = 202112;
    u.obdobi2 = 202113;
    u.typOrg = QStringLiteral("1");
    u.typ = QStringLiteral("1");
    u.kodFU = QStringLiteral("451");
    u.okec = QStringLiteral("62010");
    u.katUj = QStringLiteral("l");
    u.kodUzPrac = QStringLiteral("2001");
    u.dic = QStringLiteral("CZ12345678");
    u.nazev = QStringLiteral("Dřevo & syn s.r.o.");
    u.ulice = QStringLiteral("Dlouhá");
    u.cPop = QStringLiteral("12");
    u.misto = QStringLiteral("Brno");
    u.psc = QStringLiteral("60200");
    u.telefon = QStringLiteral("123456789");
    u.jmenoPO = QStringLiteral("Jan");
    u.prijmPO = QStringLiteral("Novák");
    u.postaveni = QStringLiteral("jednatel");
    u.ico = QStringLiteral("12345678");
    return u;
}

// zisk is in raw Currency units, ten thousand to the crown: 12345674000 is 1234567.40 and
// -15000000 is -1500. The balance sheet agrees, since row 1 is 1500000 - 200000 = 1300000 net and
// row 78 holds the same.
Vysledek vykazy2021(int64_t zisk)
{
    Vysledek v;
    v.rozvaha.typ = 1;
    v.rozvaha.radky = {radek(1, 1, 1500000, "A", 200000), radek(78, 78, 1300000)};
    v.rozvaha.radky[1].mt1 = Currency::fromInt(900);
    v.vysledovka.typ = 2;
    Radek hv = radek(49, 49, 0);
    // radek takes whole crowns only, so the profit is set raw to keep its fraction, and the
    // thousands must be derived again after it.
    hv.ck[0] = Currency::fromRaw(zisk);
    hv.ct[0] = Tisice(hv.ck[0]);
    v.vysledovka.radky = {radek(1, 1, 2500000), hv};
    v.vynosy = Currency::fromInt(2500000);
    return v;
}

}  // namespace

TEST(DanPO, ProfitLossAndTheRateOfTheYear)
{
    struct Pripad { int rok; const char* vysledek; const char* zaklad; int sazba; const char* dan; };
    // The result is rounded to whole crowns before the base is cut down to thousands: 999.50
    // becomes 1000 and is taxed 190, while cutting first would leave a base of 0. 1234567.40 gives
    // 1234000, taxed 234460 at 19 % and 259140 at 21 %. A loss has no base and no tax, yet the
    // rate is still reported.
    const Pripad pripady[] = {
        {2021, "1234567.40", "1234000", 19, "234460"},
        {2023, "999.50", "1000", 19, "190"},
        {2024, "1234567.40", "1234000", 21, "259140"},
        {2021, "-1500", "0", 19, "0"},
        {2025, "-0.40", "0", 21, "0"},
    };
    for (const Pripad& p : pripady) {
        const DanPO d = DanPrijmuPO(*Currency::parse(QLatin1String(p.vysledek)), p.rok);
        EXPECT_EQ(d.zaklad, *Currency::parse(QLatin1String(p.zaklad))) << p.rok << " " << p.vysledek;
        EXPECT_EQ(d.sazba, p.sazba) << p.rok;
        EXPECT_EQ(d.dan, *Currency::parse(QLatin1String(p.dan))) << p.rok << " " << p.vysledek;
    }
}

TEST(DPPO, Return2021EqualsItsGoldenFileAndTheSchema)
{
    const VystupDPPO v = SestavDPPO(firma2021(), vykazy2021(12345674000LL));
    ASSERT_TRUE(v.chyba.isEmpty()) << v.chyba.toStdString();
    EXPECT_EQ(v.souborVychozi, QStringLiteral("DPP9_2021_12345678.xml"));
    ASSERT_TRUE(v.bajty.startsWith("\xEF\xBB\xBF"));
    // value(0) gives an empty string when no such record was written, so the checks below fail
    // instead of reading past the list.
    const QString vo = v.radky.filter(QStringLiteral("<VetaO")).value(0);
    EXPECT_TRUE(vo.contains(QStringLiteral("kc_ii10_10=\"1234567\""))) << vo.toStdString();
    EXPECT_TRUE(vo.contains(QStringLiteral("kc_ii260_270=\"1234000\"")));
    EXPECT_TRUE(vo.contains(QStringLiteral("kc_ii_360=\"234460\"")));
    EXPECT_TRUE(v.radky.filter(QStringLiteral("<VetaP")).value(0).contains(QStringLiteral("dic=\"12345678\"")));
    EXPECT_TRUE(v.radky.filter(QStringLiteral("<VetaD")).value(0).endsWith(QStringLiteral("kat_uj=\"L\" />")));

    QFile vzor(slozka(QStringLiteral("vzory/DPP9_2021.xml")));
    ASSERT_TRUE(vzor.open(QIODevice::ReadOnly));
    // The envelope names this program in the version running, as the VAT
    // filings do; the reference file holds the version of its making.
    const QByteArray sw = QByteArray("<Pisemnost nazevSW=\"Korvantis\" verzeSW=\"") + VerzeProgramu + "\">";
    EXPECT_TRUE(v.bajty.contains(sw));
    // replace changes the array in place, so it works on a copy and v.bajty keeps the running
    // version for the schema check.
    EXPECT_EQ(QByteArray(v.bajty).replace(sw, "<Pisemnost nazevSW=\"Korvantis\" verzeSW=\"2.1.60.9\">"), vzor.readAll());
    std::string hlaseni;
    EXPECT_EQ(xmllint(v.bajty, hlaseni), 0) << hlaseni;
}

TEST(DPPO, TheCategoryMustBeExactlyOneLetter)
{
    for (const char* kat : {"ML", "X", ""}) {
        UdajeDPPO u = firma2021();
        u.katUj = QString::fromLatin1(kat);
        const VystupDPPO v = SestavDPPO(u, vykazy2021(0));
        EXPECT_EQ(v.chyba, QStringLiteral("Kategorie účetní jednotky musí být jedno z písmen M, L, S, V !")) << kat;
        EXPECT_TRUE(v.bajty.isEmpty());
    }
    UdajeDPPO u = firma2021();
    // A lower-case letter is accepted, and the same return shows that a loss of 1500 passes the
    // schema.
    u.katUj = QStringLiteral("v");
    std::string hlaseni;
    EXPECT_EQ(xmllint(SestavDPPO(u, vykazy2021(-15000000LL)).bajty, hlaseni), 0) << hlaseni;
}

TEST(DPPO, VersionsOfTheYears)
{
    struct Pripad { int rok; const char* dokument; bool katUj; bool vetaS; };
    for (const Pripad& p : {Pripad{2014, "<DPPDP7 verzePis=\"06.02\">", false, false}, Pripad{2018, "<DPPDP8 verzePis=\"01.01\">", false, true},
                            Pripad{2022, "<DPPDP9 verzePis=\"05.01\">", true, true}}) {
        UdajeDPPO u = firma2021();
        // Only rok changes while the dates and periods stay those of 2021, so the form is seen to
        // follow rok.
        u.rok = p.rok;
        const VystupDPPO v = SestavDPPO(u, vykazy2021(1000000));
        EXPECT_TRUE(v.radky.join('\n').contains(QLatin1String(p.dokument))) << p.rok;
        EXPECT_EQ(v.radky.join('\n').contains(QStringLiteral("kat_uj")), p.katUj) << p.rok;
        EXPECT_EQ(v.radky.join('\n').contains(QStringLiteral("<VetaS")), p.vetaS) << p.rok;
    }
}

// What a firm may leave blank is left out and the return still passes; what
// the portal requires or cannot take is refused naming the field, no bytes.
TEST(DPPO, AwkwardFirmDataPassOrAreRefusedByName)
{
    // uprav edits a fresh copy of the valid firm, so the cases do not affect one another. chyba is
    // compared as the whole message, not as a fragment.
    const struct {
        const char* popis;
        std::function<void(UdajeDPPO&)> uprav;
        const char* chyba;   // nullptr: written and the schema takes it
    } pripady[] = {
        {"no local office, house numbers, activity or phone",
         [](UdajeDPPO& u) {
             u.kodUzPrac.clear();
             u.cPop.clear();
             u.cOri.clear();
             u.okec.clear();
             u.telefon.clear();
             u.ulice.clear();
         },
         nullptr},
        {"longest names", [](UdajeDPPO& u) {
             // Forty letters Ž take 80 bytes in UTF-8, so a limit counted in bytes would show
             // here. 12ab has exactly the 4 characters allowed for cOri.
             u.nazev = QString(40, QChar(u'Ž'));
             u.ulice = QString(30, QLatin1Char('U'));
             u.misto = QString(30, QLatin1Char('M'));
             u.postaveni = QString(40, QLatin1Char('p'));
             u.cOri = QStringLiteral("12ab");
         }, nullptr},
        {"a loss", [](UdajeDPPO&) {}, nullptr},
        {"no tax office", [](UdajeDPPO& u) { u.kodFU = QStringLiteral(" "); },
         "Není zadán kód finančního úřadu (nastavení parametrů účetnictví, záložka DPH) !"},
        {"text as the tax office", [](UdajeDPPO& u) { u.kodFU = QStringLiteral("abc"); },
         "Písemnost DPPDP9 nelze zapsat: „Kód finančního úřadu“ (VetaD c_ufo_cil) musí být číslo, je „abc“ !"},
        {"an eight-character house-number suffix", [](UdajeDPPO& u) { u.cOri = QStringLiteral("12345678"); },
         "Písemnost DPPDP9 nelze zapsat: „Číslo orientační“ (VetaP c_orient) smí mít nejvýše 4 znaky, má jich 8 („12345678“) !"},
        {"a VAT number with letters", [](UdajeDPPO& u) { u.dic = QStringLiteral("CZ1234567X"); },
         "Písemnost DPPDP9 nelze zapsat: „DIČ“ (VetaP dic) musí mít 1 až 10 číslic, je „1234567X“ !"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.popis);
        UdajeDPPO u = firma2021();
        c.uprav(u);
        // The loss is picked by the text of popis, so renaming that case would turn it into
        // another run with the ordinary profit.
        const VystupDPPO v = SestavDPPO(u, vykazy2021(qstrcmp(c.popis, "a loss") == 0 ? -15000000LL : 12345674000LL));
        if (c.chyba) {
            EXPECT_EQ(v.chyba.toStdString(), c.chyba);
            EXPECT_TRUE(v.bajty.isEmpty());
            continue;
        }
        ASSERT_TRUE(v.chyba.isEmpty()) << v.chyba.toStdString();
        std::string hlaseni;
        EXPECT_EQ(xmllint(v.bajty, hlaseni), 0) << hlaseni;
        // Catches a blank field written as an empty attribute instead of being left out.
        EXPECT_FALSE(v.bajty.contains("=\"\"")) << v.bajty.toStdString();
        EXPECT_TRUE(v.radky.filter(QStringLiteral("<VetaD")).value(0).contains(QStringLiteral("typ_zo=\"A\"")));
    }
}

}  // namespace dppo
