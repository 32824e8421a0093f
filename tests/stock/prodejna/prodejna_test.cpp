// The figures of the sales desk: the head of each sale type from the desk's
// settings, the payment dialog's change in crowns and in a currency, the
// sellers listed by the workstation, their receipts' summaries and the names
// of their work files.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "platform/memtable/memtable.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/prodavajici.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/pohyb/trzba.h"

namespace prodejna_test {

using namespace stock::pohyb;

// Checks the calculations behind the sales desk without a database. The sale type's head is
// derived from the global TS002, which the first test changes and must put back, while the payment
// test passes one Trzba through the functions in the order the amounts are entered. The last test
// compares sellers with a workstation's list, sums receipt lines in a memory table and again from
// its saved file, and builds the work file names. Amounts are compared as Currency, so the
// expected figures are exact.
Currency kc(double d) { return Currency::fromDouble(d); }

TEST(ProdejnaTypProdeje, EachTypeTakesItsMovementTypeBookAndPaymentFormAndAMissingOneIsTold)
{
    // TS002 is global and shared by every test in the process, so its whole content is kept here
    // and restored after the loop.
    const TS002Rec puvodni = TS002;
    TS002.ProdDp = "56";
    TS002.ProdDpPKar = "51";
    TS002.ProdDpDodL = "52";
    TS002.ProdDpFakt = "53";
    TS002.KnihaProd = 4;
    TS002.PPKnihaFa = 7;
    TS002.PPForUhrKa = "K";
    TS002.PPForUhrDL = "P";
    TS002.PPForUhrFA = "B";
    // 51 makes an invoice; 53 a simplified tax document.
    const auto danDokl = [](const QString& dp) { return dp == QLatin1String("51") ? QStringLiteral("1") : QStringLiteral("2"); };
    const QString bezDruhu = QString::fromUtf8("Není nastaven druh pohybu pro zvolený typ prodeje !");
    const QString bezKnihy = QString::fromUtf8("Není nastavena kniha daňových dokladů\rpro zvolený typ prodeje !");
    const struct {
        const char* nazev;
        int typ;
        // Changes TS002 for this one case, on top of the common settings above.
        std::function<void()> nastav;
        const char* dp;
        int kniha;
        const char* forma;   // nullptr: the head's stays
        QStringList hlaseni;
    } pripady[] = {
        {"cash", 0, [] {}, "56", 4, nullptr, {}},
        {"card on an invoice type takes the desk's invoice book", 1, [] {}, "51", 7, "K", {}},
        {"delivery note has no book and is never told", 2, [] { TS002.KnihaProd = 0; }, "52", 0, "P", {}},
        {"invoice on a simplified type takes the cash book", 3, [] {}, "53", 4, "B", {}},
        {"cash without its book", 0, [] { TS002.KnihaProd = 0; }, "56", 0, nullptr, {bezKnihy}},
        {"card of type 00 and no book: both", 1, [] { TS002.ProdDpPKar = "00"; TS002.KnihaProd = 0; }, "00", 0, "K",
         {bezDruhu, bezKnihy}},
        {"invoice without a type", 3, [] { TS002.ProdDpFakt = ""; }, "", 4, "B", {bezDruhu}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Taken before the case makes its change and put back at the end of the round; otherwise a
        // KnihaProd of 0 from one case would reach the next.
        const TS002Rec pred = TS002;
        c.nastav();
        // The type selects the movement type, and danDokl of that movement type selects the book.
        // Type 1 takes "51", which gives "1" and so PPKnihaFa, 7; type 3 takes "53", which gives
        // "2" and so KnihaProd, 4. Type 2 gets book 0 without a message.
        const HlavaTypuProdeje h = HlavaProdeje(c.typ, danDokl);
        EXPECT_EQ(h.dp, QString::fromUtf8(c.dp));
        EXPECT_EQ(h.knihaFa, c.kniha);
        EXPECT_EQ(h.formaUhr.has_value(), c.forma != nullptr);
        // The form is read only when there is one, so a wrong result fails the check above instead
        // of reading an empty optional.
        if (c.forma && h.formaUhr) EXPECT_EQ(*h.formaUhr, QString::fromUtf8(c.forma));
        EXPECT_EQ(h.hlaseni, c.hlaseni);
        // A single message is enough to block the write, and a head without messages allows it.
        EXPECT_EQ(h.povolitZapis(), c.hlaseni.isEmpty());
        TS002 = pred;
    }
    TS002 = puvodni;
}

TEST(ProdejnaTrzba, TheChangeInCrownsAndInTheCurrencyAndWhenTheDialogMayClose)
{
    const struct {
        const char* nazev;
        double due, paid, rate;
        std::optional<double> paidCM;   // typed in the currency
        double change, dueCM, changeCM;
        bool konecTrzby, nizka;
    } pripady[] = {
        {"paid more, at 25", 473.5, 500, 25, {}, 26.5, 18.94, 481.06, true, false},
        {"thirty euros handed over", 473.5, 500, 25, 30, 26.5, 18.94, 11.06, true, false},
        {"a rate of 0 counts as 1", 473.5, 500, 0, {}, 26.5, 473.5, 26.5, true, false},
        {"a short payment of nothing at 8", 100.01, 0, 8, {}, -100.01, 12.50, 0, false, true},
        {"too little", 473.5, 400, 25, {}, -73.5, 18.94, 381.06, false, true},
        {"nothing due", 0, 0, 25, {}, 0, 0, 0, true, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Trzba t;
        t.trzbaKc = kc(c.due);
        // The amount due must be set before this call, which converts it: 473.50 at 25 is 18.94,
        // and 100.01 at 8 is 12.50125, rounded to 12.50.
        PrepoctiMenu(t, kc(c.rate));
        t.zaplaceno = kc(c.paid);
        ZadanoKc(t);
        PrepoctiMenu(t, kc(c.rate));
        if (c.paidCM) {
            // An amount typed in the currency replaces the paid currency amount only. With 30
            // handed over, 30 - 18.94 gives 11.06 back, while the change in crowns stays 500 -
            // 473.50 = 26.50.
            t.zaplacenoCM = kc(*c.paidCM);
            ZadanoCM(t);
        }
        EXPECT_EQ(t.vratitKc, kc(c.change));
        EXPECT_EQ(t.trzbaCM, kc(c.dueCM));
        EXPECT_EQ(t.vratitCM, kc(c.changeCM));
        // A rate that is not above zero is replaced by 1, so the conversion never divides by zero
        // and 473.50 stays 473.50.
        EXPECT_EQ(t.kurz, c.rate > 0 ? kc(c.rate) : kc(1));
        // With the parameter at 1 the payment has to cover the amount due: 400 for 473.50 keeps
        // the dialog open, while 0 for 0 is enough.
        EXPECT_EQ(KonecPovolen(t, 1), c.konecTrzby);
        EXPECT_TRUE(KonecPovolen(t, 0)) << "without the parameter the payment may stay short";
        EXPECT_EQ(NizkaHotovost(t), c.nizka);
    }
    // A refused text gives a result without a value, which the caller can tell from an amount of
    // zero. Spaces between digits are accepted, and no text at all counts as zero.
    for (const char* spatne : {"pět set", "12a", "-5", "1.2.3"}) EXPECT_FALSE(CastkaPlatby(QString::fromUtf8(spatne))) << spatne;
    EXPECT_EQ(CastkaPlatby(QStringLiteral(" 1 000,50 ")), kc(1000.5));
    EXPECT_EQ(CastkaPlatby(QString()), kc(0));
}

TEST(ProdejnaProdavajici, TheWorkstationsListTheReceiptsSummaryAndTheWorkFiles)
{
    const struct {
        int kod;
        const char* seznam;
        bool ano;
    } seznamy[] = {{2, "2,5", true}, {5, "2,5", true}, {3, "2,5", false}, {25, "2,5", false}, {0, "", false},
                   {7, "", true},    {5, " 2, 5 ", true}, {12, "2,5,12", true}};
    // Whole items of the list are compared, not parts of the text: 25 is not found in "2,5"
    // although both digits are there. Spaces around an item do not matter.
    for (const auto& s : seznamy)
        EXPECT_EQ(ProdavajiciVSeznamu(s.kod, QString::fromUtf8(s.seznam)), s.ano) << s.kod << " in " << s.seznam;

    MemTable r(QStringLiteral("S092"));
    static constexpr MemFieldSpec pole[] = {{"MNOZ", MemFieldType::Currency, 0}, {"PCENAD", MemFieldType::Currency, 0}};
    // The summary needs only quantity and price, so the table has just these two columns. They are
    // added before Open.
    r.addFields(pole);
    r.Open();
    for (const auto& [mnoz, cena] : {std::pair{3.0, 12.34}, {1.0, 0.5}}) {
        r.Append();
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc(mnoz));
        r.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(kc(cena));
        r.Post();
    }
    SouhrnUctenky s = SouhrnRadku(r);
    EXPECT_EQ(s.pocet, 2);
    // 3 × 12.34 is 37.02 and 1 × 0.50 is 0.50; the sum 37.52 is rounded to 38 whole crowns. The
    // count is of lines, not of pieces, hence 2.
    EXPECT_EQ(s.castka, kc(38));
    // Each line to hundredths first: 3 × 0.165 is 0.50, a whole crown, where 0.495 would be none.
    r.EmptyTable();
    r.Append();
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc(3));
    r.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(kc(0.165));
    r.Post();
    EXPECT_EQ(SouhrnRadku(r).castka, kc(1));

    QTemporaryDir d;
    // Has to run before the table is saved, since the save creates this very file. A missing file
    // gives an empty summary, not an error.
    EXPECT_EQ(SouhrnSouboru(d.filePath(QStringLiteral("s092pp_3.dat"))).pocet, 0) << "no file, no receipt";
    ASSERT_TRUE(r.saveToFile(d.filePath(QStringLiteral("s092pp_3.dat"))));
    // Reading the saved file has to give the same summary as the table in memory: one line and one
    // crown.
    s = SouhrnSouboru(d.filePath(QStringLiteral("s092pp_3.dat")));
    EXPECT_EQ(s.pocet, 1);
    EXPECT_EQ(s.castka, kc(1));

    const struct {
        bool pprodej;
        int druh;
        const char* radky;
    } soubory[] = {{true, RezimZapis, "s092pp_7.dat"},       {true, RezimOprava, "s092pp_7.dat"},
                   {false, RezimOprava, "s092opr_7.dat"},     {false, RezimOpravnyDD, "s092opr_7.dat"},
                   {false, RezimFakturaceObjednavky, "s092opr_7.dat"}, {false, RezimZapis, "s092_7.dat"},
                   {false, RezimFakturaceZakazky, "s092_7.dat"}};
    for (const auto& c : soubory) {
        // With pprodej set, the name has "pp" whatever the mode. Otherwise the amendment, the
        // corrective document and the invoicing of an order share the "opr" files, and the other
        // two modes use the plain name. The number at the end is the user's, so two users do not
        // share files.
        const SouboryProdavajiciho f = SouboryUzivatele(QStringLiteral("/prac"), c.pprodej, c.druh, 7);
        EXPECT_EQ(f.radky, QStringLiteral("/prac/") + QLatin1String(c.radky)) << c.druh;
        // The three files of a user differ only in the table's name: s092opr_7.dat goes with
        // s091opr_7.dat and s096opr_7.dat.
        EXPECT_EQ(f.hlava, QString(f.radky).replace(QStringLiteral("s092"), QStringLiteral("s091")));
        EXPECT_EQ(f.evid, QString(f.radky).replace(QStringLiteral("s092"), QStringLiteral("s096")));
    }
}

} // namespace prodejna_test
