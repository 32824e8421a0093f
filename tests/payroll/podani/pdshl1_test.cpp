// The pension-savings report of a month from the wage records of a real firm
// database: the sums and one line per participant, checked attribute by
// attribute against the published layout; the corrective report, a month
// without participants, and the months the scheme did not run refused.
#include <QRegularExpression>
#include "payroll/podani/pdshl1.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"

namespace {

// Builds the monthly report from wage records and compares it with the expected attributes, then
// tries the texts a user may enter as the month. The report test stores two participants and a
// record of another month, reads them with pdshl1::Nacti and hands them to pdshl1::Soubor together
// with the payer and the preparer. The resulting bytes are flattened by pdAtributy into one list,
// so a missing, extra or displaced attribute fails the comparison. The month test needs no
// database and calls pdshl1::Obdobi alone.
QString pdU8(const char* s) { return QString::fromUtf8(s); }

// The attributes of each record of the file, "Veta:name=value" in order.
QStringList pdAtributy(const QByteArray& b)
{
    const QString t = codepage::decode(b, codepage::CP1250);
    QStringList a;
    QString veta;
    for (const QString& r : t.split(QStringLiteral("\r\n"))) {
        // The tag must stand alone on its line, since the rest of that line becomes the record's
        // name. After "<VetaD" the line rok="2015" is listed as VetaD:rok="2015", until "/>" ends
        // the record; lines outside a record, such as the XML declaration, are dropped.
        if (r.startsWith(QLatin1String("<Veta"))) veta = r.mid(1);
        else if (r == QLatin1String("/>")) veta.clear();
        else if (!veta.isEmpty()) a << veta + QLatin1Char(':') + r;
    }
    return a;
}

struct HlaseniPDSHL1 : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    // The prefix CZ of the tax number must be gone in the file and the ampersand of the name
    // escaped. The fields not set here, such as the street, are expected as empty attributes, not
    // left out.
    podani::PlatceDane platce() const
    {
        podani::PlatceDane p;
        p.kodFU = QStringLiteral("461");
        p.kodUzPrac = QStringLiteral("3001");
        p.nazevPO = pdU8("Stavby & syn s.r.o.");
        p.dic = QStringLiteral("CZ12345678");
        p.obec = QStringLiteral("Brno");
        p.psc = QStringLiteral("60200");
        return p;
    }
};

TEST_F(HlaseniPDSHL1, TheMonthsSumsAndParticipantsFollowThePublishedLayout)
{
    // The birth numbers stand only on these cards, not in the wage records below, so the expected
    // c_popl shows that the two tables are matched by CPRACOV.
    testsupport::vloz(data(), "M020", {{"CPRACOV", 1}, {"PRIJMENI", pdU8("Nováková")}, {"JMENO", "Jana"}, {"RODCIS", "8556120001"}});
    testsupport::vloz(data(), "M020", {{"CPRACOV", 2}, {"PRIJMENI", pdU8("Dvořák")}, {"JMENO", "Petr"}, {"RODCIS", "8001010006"}});
    testsupport::vloz(data(), "M030", {{"CPRACOV", 1}, {"OBDOBI", 201505}, {"PRIJMENI", pdU8("Nováková")}, {"JMENO", "Jana"},
                                       {"DUCHSPOR", 1}, {"ZPS", 30000}, {"SRDUCHSPOR", 1500}});
    testsupport::vloz(data(), "M030", {{"CPRACOV", 2}, {"OBDOBI", 201505}, {"PRIJMENI", pdU8("Dvořák")}, {"JMENO", "Petr"},
                                       {"DUCHSPOR", 1}, {"ZPS", 20000}, {"SRDUCHSPOR", 1000}});
    // A record of the month before, with amounts of 9: if it were taken in, the base would come to
    // 50009 instead of 50000 and the premium to 2509 instead of 2500.
    testsupport::vloz(data(), "M030", {{"CPRACOV", 2}, {"OBDOBI", 201504}, {"DUCHSPOR", 1}, {"ZPS", 9}, {"SRDUCHSPOR", 9}});
    std::vector<pdshl1::Ucastnik> u;
    {
        // The transaction ends with this block; the report is then made from the rows held in u
        // alone.
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        u = pdshl1::Nacti(tr, 201505);
    }
    ASSERT_EQ(u.size(), 2u);
    const pdshl1::Sestavil s{QString(), QStringLiteral("Eva"), QStringLiteral("Mzdová"), QStringLiteral("596123456"), QStringLiteral("mzdy@example.cz")};
    const QByteArray b = pdshl1::Soubor(201505, false, platce(), s, u);
    const QString text = codepage::decode(b, codepage::CP1250);
    // The check stops at the opening quote of nazevSW and the next one resumes at the closing
    // quote, so the program's name can change without breaking the test.
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<Pisemnost nazevSW=\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\">\r\n<PDSHL1 verzePis=\"01.02\">\r\n<VetaD\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("/>\r\n</PDSHL1>\r\n</Pisemnost>\r\n"))) << text.toStdString();
    const QStringList a = pdAtributy(b);
    // The order counts as much as the values. Sums come first, 30000 + 20000 = 50000 and 1500 +
    // 1000 = 2500, then the payer, then one VetaC per participant with c_rad counting from 1.
    // Nováková precedes Dvořák, so the lines are not sorted by surname.
    const char* const cekam[] = {
        "VetaD:dokument=\"HL1\"", "VetaD:k_uladis=\"PDS\"", "VetaD:hlas_typ=\"B\"", "VetaD:rok=\"2015\"", "VetaD:mesic=\"5\"",
        "VetaD:c_ufo_cil=\"461\"", "VetaD:kc_pojzaklcelk=\"50000\"", "VetaD:kc_pojcelk=\"2500\"",
        "VetaP:c_pracufo=\"3001\"", "VetaP:typ_ds=\"P\"", "VetaP:dic=\"12345678\"", "VetaP:zkrobchjm=\"Stavby &amp; syn s.r.o.\"",
        "VetaP:prijmeni=\"\"", "VetaP:jmeno=\"\"", "VetaP:titul=\"\"", "VetaP:ulice=\"\"", "VetaP:c_pop=\"\"", "VetaP:c_orient=\"\"",
        "VetaP:naz_obce=\"Brno\"", "VetaP:psc=\"60200\"", "VetaP:opr_jmeno=\"\"", "VetaP:opr_prijmeni=\"\"", "VetaP:opr_postaveni=\"\"",
        "VetaP:sest_jmeno=\"Eva\"", "VetaP:sest_prijmeni=\"Mzdová\"", "VetaP:sest_telef=\"596123456\"", "VetaP:sest_email=\"mzdy@example.cz\"",
        "VetaC:prepl_typ_a=\"N\"", "VetaC:c_rad=\"1\"", "VetaC:ozn_vz=\"1\"", "VetaC:kc_pojzaklad=\"30000\"", "VetaC:kc_pojzaloha=\"1500\"",
        "VetaC:kc_srazaloha=\"1500\"", "VetaC:c_popl=\"8556120001\"", "VetaC:prepl_typ_b=\"N\"", "VetaC:prijmeni=\"Nováková\"", "VetaC:jmeno=\"Jana\"",
        "VetaC:prepl_typ_a=\"N\"", "VetaC:c_rad=\"2\"", "VetaC:ozn_vz=\"1\"", "VetaC:kc_pojzaklad=\"20000\"", "VetaC:kc_pojzaloha=\"1000\"",
        "VetaC:kc_srazaloha=\"1000\"", "VetaC:c_popl=\"8001010006\"", "VetaC:prepl_typ_b=\"N\"", "VetaC:prijmeni=\"Dvořák\"", "VetaC:jmeno=\"Petr\"",
    };
    QStringList c;
    for (const char* x : cekam) c << pdU8(x);
    EXPECT_EQ(a, c);
    // corrective: its type; a month without participants: the sums empty, no line
    EXPECT_TRUE(pdAtributy(pdshl1::Soubor(201505, true, platce(), s, u)).contains(QStringLiteral("VetaD:hlas_typ=\"O\"")));
    // Without participants the sum is an empty text, not 0, while the payer's record is still
    // written. Month 12 keeps both digits, whereas May above is plain 5.
    const QStringList prazdne = pdAtributy(pdshl1::Soubor(201512, false, platce(), s, {}));
    EXPECT_TRUE(prazdne.contains(QStringLiteral("VetaD:kc_pojzaklcelk=\"\"")));
    EXPECT_TRUE(prazdne.contains(QStringLiteral("VetaD:mesic=\"12\"")));
    EXPECT_TRUE(prazdne.contains(QStringLiteral("VetaP:typ_ds=\"P\"")));
    EXPECT_FALSE(prazdne.join(QLatin1Char(' ')).contains(QLatin1String("VetaC")));
}

// The suite has a name of its own because GoogleTest does not let TEST and TEST_F share one.
TEST(HlaseniPDSHL1Obdobi, OnlyTheSchemesMonthsUpToThePayrollMonthAreTaken)
{
    const char* po = "Důchodové spoření trvalo od 1.1.2013 do 31.12.2015 (zrušeno zákonem č. 376/2015 Sb.) - za období %1 se hlášení PDSHL1 nepodává !";
    // Each case gives the text entered, the payroll month, the month expected back (0 for a
    // refusal) and the message (nullptr for none). 201301 and 201512 are the outermost months
    // taken, 201212 and 201601 their refused neighbours. 201513 has no such month, and the last
    // 201505 lies after the payroll month 201504, so both count as wrongly entered.
    const struct { const char* text; int mezd; int obdobi; const char* zprava; } pripady[] = {
        {"201505", 202601, 201505, nullptr}, {" 201301 ", 202601, 201301, nullptr}, {"201512", 202601, 201512, nullptr},
        {"201601", 202601, 0, po}, {"202601", 202601, 0, po}, {"201212", 202601, 0, po},
        {"201513", 202601, 0, "Chybně zadané období (%1) !"}, {"2015", 202601, 0, "Chybně zadané období (%1) !"},
        {"abcdef", 202601, 0, "Chybně zadané období (%1) !"}, {"201505", 201504, 0, "Chybně zadané období (%1) !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        QString chyba;
        EXPECT_EQ(pdshl1::Obdobi(QLatin1String(p.text), p.mezd, &chyba), p.obdobi);
        // An accepted month must leave the message empty; a refused one is quoted in place of %1.
        EXPECT_EQ(chyba, p.zprava ? pdU8(p.zprava).arg(QString::fromLatin1(p.text).trimmed()) : QString());
    }
}

}   // namespace
