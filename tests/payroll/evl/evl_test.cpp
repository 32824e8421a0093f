// The rules of the mailed payslips that need no mail server: which address a
// payslip goes to, which addresses are refused, and the history texts.
#include <gtest/gtest.h>
#include "payroll/evl.h"

namespace {

// Runs tables of plain values through the EVL functions that choose and check an address, word the
// history row, name the report and decide on the German payslip. The chosen address is the input
// of the check, so both are tested as a chain. Te turns the UTF-8 literals into QString, which the
// Czech texts need to compare equal.
QString Te(const char* t) { return QString::fromUtf8(t); }

TEST(VyplatniListkyMailem, TheAddressIsTheSecondOneWhenGivenAndMustBeOneAddress)
{
    // A second address of blanks counts as none, so the first one stands. The choice itself
    // refuses nothing: a bad address comes back unchanged, line break included, and JednaAdresa
    // turns it down. A line break would let "Bcc:" begin a header of its own, and a comma or
    // semicolon would make two recipients of one.
    const struct { const char* e1; const char* e2; const char* adresa; bool jedna; } pripady[] = {
        {"jana@firma.cz", "", "jana@firma.cz", true},
        {"jana@firma.cz", "jana.domu@example.cz", "jana.domu@example.cz", true},
        {"jana@firma.cz", "  ", "jana@firma.cz", true},
        {"", "", "", false},
        {"jana@firma.cz\nBcc: vsichni@example.cz", "", "jana@firma.cz\nBcc: vsichni@example.cz", false},
        {"jana@firma.cz\r", "", "jana@firma.cz\r", false},
        {"jana@firma.cz, petr@example.cz", "", "jana@firma.cz, petr@example.cz", false},
        {"jana@firma.cz;petr@example.cz", "", "jana@firma.cz;petr@example.cz", false},
        {"jana.firma.cz", "", "jana.firma.cz", false},
        {"jana@", "", "jana@", false},
        {"@firma.cz", "", "@firma.cz", false},
        {"a@b@firma.cz", "", "a@b@firma.cz", false},
        {"Jana <jana@firma.cz>", "", "Jana <jana@firma.cz>", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.e1);
        EVL::Adresat a;
        a.email1 = QString::fromUtf8(p.e1);
        a.email2 = QString::fromUtf8(p.e2);
        EXPECT_EQ(EVL::AdresaPracovnika(a), QString::fromUtf8(p.adresa));
        EXPECT_EQ(EVL::JednaAdresa(EVL::AdresaPracovnika(a)), p.jedna);
    }
}

TEST(VyplatniListkyMailem, TheHistoryTellsWhatHappenedInAtMostAHundredCharacters)
{
    const QString zac = Te("Odeslání výplatního lístku za období 202601 - ");
    // The last case overflows: the prefix has 46 characters and the address 78, together 124, so
    // the text keeps the first 54 characters of the address. The other cases fit whole.
    const struct { int vysledek; const char* adresa; const char* duvod; QString text; } pripady[] = {
        {EVL::Odeslano, "jana@firma.cz", "", zac + QStringLiteral("jana@firma.cz")},
        {EVL::ChybiEmail, "", "", zac + Te("není zadán mail")},
        {EVL::BezSouhlasu, "jana@firma.cz", "", zac + Te("není evidován souhlas")},
        {EVL::ChybiHeslo, "jana@firma.cz", "", zac + Te("není zadáno heslo PDF, neodesláno")},
        {EVL::ChybnaAdresa, "a@b\ncz", "", zac + Te("chybná adresa, neodesláno")},
        {EVL::Chyba, "jana@firma.cz", "server zprávu nepřijal", zac + Te("neodesláno: server zprávu nepřijal")},
        {EVL::Odeslano, "velmi.dlouha.adresa.zamestnance.ktera.se.do.historie.nevejde@example-domena.cz",
         "", (zac + QStringLiteral("velmi.dlouha.adresa.zamestnance.ktera.se.do.historie.nevejde@example-domena.cz")).left(100)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.vysledek);
        const QString t = EVL::TextHistorie(202601, p.vysledek, QString::fromUtf8(p.adresa), Te(p.duvod));
        EXPECT_EQ(t, p.text);
        EXPECT_LE(t.size(), 100);
    }
}

// The payslip report by the dialog's boxes, and when the German one is offered.
TEST(VyplatniListkyMailem, ThePayslipVariantByTheDialogsChoices)
{
    // The suffixes have a fixed order, DE before V, so both choices together give TMZVYPL1DEV.
    const struct { bool nemecky, doklad; const char* nazev; } nazvy[] = {
        {false, false, "TMZVYPL1"}, {false, true, "TMZVYPL1V"}, {true, false, "TMZVYPL1DE"}, {true, true, "TMZVYPL1DEV"}};
    for (const auto& n : nazvy) EXPECT_EQ(EVL::NazevListku(n.nemecky, n.doklad), QLatin1String(n.nazev));
    // Not a plain comparison of texts: blanks round the 5 and a leading zero are accepted, while
    // an empty or non-numeric type gives false.
    const struct { const char* typ; bool nemecky; } typy[] = {{"5", true}, {" 5 ", true}, {"1", false}, {"2", false},
                                                              {"", false}, {"x", false}, {"05", true}};
    for (const auto& t : typy) EXPECT_EQ(EVL::NemeckyListek(QLatin1String(t.typ)), t.nemecky) << t.typ;
}

}   // namespace
