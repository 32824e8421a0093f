// Cancelling and settling orders issued: what the order, its lines and its
// history hold after each answer, and what the user is told.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/objednavkyv/stavobjednavkyv.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_stav_test {

using namespace cesta;
namespace objv = stock::objednavkyv;

// The yes/no answers in order, and every text the user was given.
struct Odpovedi : TDotazyUkonu {
    // Used up from the front, one answer per question. Once the list is empty, the default offered
    // by the question is returned.
    QList<bool> ano;
    QStringList texty;
    // The text is noted before the answer is given, and notices go into the same list, so texty
    // holds questions and notices in the order the user met them.
    bool Otazka(const QString& text, bool vychozi) override
    {
        texty << text;
        return ano.isEmpty() ? vychozi : ano.takeFirst();
    }
    void Oznameni(const QString& text) override { texty << text; }
};

// Without datVyriz a NULL is bound, which makes the order unsettled. Its single line has 10
// ordered and 4 delivered, so a change to either quantity would show.
void objednavka(int64_t cislo, const QString& nazev, const char* datVyriz = nullptr)
{
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DATVYRIZ) values (:P1, 1, '2026-03-02', :P2, :P3)"),
                        {QVariant::fromValue<qint64>(cislo), nazev, datVyriz ? QVariant(QString::fromLatin1(datVyriz)) : QVariant()});
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (:P1, 1, 1, 'SROUB', 10, 4)"),
                        {QVariant::fromValue<qint64>(cislo)});
}

// One text per order, with "-" in place of a missing date, for example "2026-03-02|Alfa|-". A
// cleared date can thus be compared like any other value.
QStringList hlava(int64_t cislo)
{
    return radky(u("select coalesce(cast(DATUM as varchar(10)), '-'), NAZEVDO, coalesce(cast(DATVYRIZ as varchar(10)), '-')"
                   " from S043 where EVIDCIS = ") + QString::number(cislo));
}
// Sorted by ID, each entry as its text and the CU value joined by "|".
QStringList historie(int64_t cislo)
{
    return radky(u("select TEXT, CU from S074 where EVIDCIS = ") + QString::number(cislo) + u(" order by ID"));
}

// A cancelled order keeps its number and its lines; the prefixed name is cut
// to 40 characters; a second cancel, or a "no", changes nothing.
TEST(StavObjednavkyV, CancellingAnOrder)
{
    UzivatelskyProgram p;
    const QString dlouhy = u("Strojírny a slévárny Pardubice a.s."); // 35 characters
    objednavka(202600001, dlouhy);
    // The apostrophe shows that a name with a quote survives the cancel unharmed. This order is
    // also settled from the start.
    objednavka(202600002, u("O'Neil"), "2026-03-05");

    Odpovedi ne;
    ne.ano = {false};
    // A "no" returns false and leaves the date and the name as they were.
    EXPECT_FALSE(objv::StornoObjednavkyV(202600001, ne));
    EXPECT_EQ(ne.texty, QStringList{u("Opravdu chcete objednávku zrušit ?")});
    EXPECT_EQ(hlava(202600001), QStringList{u("2026-03-02|") + dlouhy + u("|-")});

    Odpovedi ano;
    ano.ano = {true};
    EXPECT_TRUE(objv::StornoObjednavkyV(202600001, ano));
    EXPECT_EQ(ano.texty, (QStringList{u("Opravdu chcete objednávku zrušit ?"), u("Objednávka 202600001 byla stornována !")}));
    // The prefix has 9 characters and the name 35, together 44, so the cut drops the final "a.s."
    // and leaves a space as the 40th character. That is why the expected name is trimmed below.
    const QString storno = (u("*STORNO* ") + dlouhy).left(40);
    ASSERT_EQ(storno.size(), 40);
    // Cancelling clears the order date, which now reads "-", and puts the prefix before the name.
    EXPECT_EQ(hlava(202600001), QStringList{u("-|") + storno.trimmed() + u("|-")});
    EXPECT_EQ(radky(u("select RADEK, cast(MNOZOBJ as integer), cast(MNOZDOD as integer) from S044 where EVIDCIS = 202600001")),
              QStringList{u("1|10|4")});
    EXPECT_EQ(historie(202600001), QStringList{u("STORNO objednávky|") + QString::number(TH002.CU)});

    Odpovedi znovu;
    znovu.ano = {true};
    // An order already cancelled gives a notice and no question, so the prepared "yes" stays
    // unused. The name gets no second prefix and the history no second entry.
    EXPECT_FALSE(objv::StornoObjednavkyV(202600001, znovu));
    EXPECT_EQ(znovu.texty, QStringList{u("Objednávka 202600001 již je stornována !")});
    EXPECT_EQ(hlava(202600001), QStringList{u("-|") + storno.trimmed() + u("|-")});
    EXPECT_EQ(historie(202600001).size(), 1);

    // a settled order is cancelled after the user was told it is settled
    Odpovedi vyrizena;
    vyrizena.ano = {true};
    EXPECT_TRUE(objv::StornoObjednavkyV(202600002, vyrizena));
    // The notice and the question arrive as one text, divided by a carriage return.
    EXPECT_EQ(vyrizena.texty.value(0), u("Objednávka 202600002 již je vyřízena !\rOpravdu chcete objednávku zrušit ?"));
    // The order date is cleared, but the settlement date stays.
    EXPECT_EQ(hlava(202600002), QStringList{u("-|*STORNO* O'Neil|2026-03-05")});
}

// Manual settlement: the current order, the marked ones, a settled current
// one, and a "no".
TEST(StavObjednavkyV, SettlingOrders)
{
    UzivatelskyProgram p;
    objednavka(202600011, u("Alfa"));
    objednavka(202600012, u("Beta"), "2026-03-05");
    objednavka(202600013, u("Gama"));
    // The settlement day is passed in, so the texts and dates do not depend on the day the test
    // runs.
    const QDate den(2026, 3, 20);
    // The cases work on the same three orders one after another, and hlavy is the state after
    // each. Their order matters: the last case expects order 11 to be settled by the one before.
    const struct {
        const char* pripad;
        QList<int64_t> cisla;
        // Chooses between the wording for the current order and the one for marked orders, which
        // gives their count. Order 12 is refused as the current order, but among the marked ones
        // its date moves from 2026-03-05 to 2026-03-20.
        bool oznacene;
        bool odpoved;
        bool vysledek;
        QStringList texty;
        QStringList hlavy;   // settlement dates of 11, 12, 13
    } pripady[] = {
        {"the current order, answered no", {202600011}, false, false, false,
         {u("Opravdu označit objednávku č.202600011 ke dni 20.03.2026 jako vyřízenou ?")}, {"-", "2026-03-05", "-"}},
        {"a settled current order is only told", {202600012}, false, true, false,
         {u("Objednávka již je vyřízena !")}, {"-", "2026-03-05", "-"}},
        {"the current order", {202600011}, false, true, true,
         {u("Opravdu označit objednávku č.202600011 ke dni 20.03.2026 jako vyřízenou ?")}, {"2026-03-20", "2026-03-05", "-"}},
        {"marked orders, one of them settled already", {202600012, 202600013}, true, true, true,
         {u("Opravdu označit označené objednávky (2) ke dni 20.03.2026 jako vyřízené ?")},
         {"2026-03-20", "2026-03-20", "2026-03-20"}},
    };
    for (const auto& c : pripady) {
        // Names the case in a failure message, since all of them share the same checks.
        SCOPED_TRACE(c.pripad);
        Odpovedi o;
        // For the settled current order the "yes" is never asked for: the user gets a notice and
        // the result is false.
        o.ano = {c.odpoved};
        EXPECT_EQ(objv::VyrizeniObjednavekV(c.cisla, c.oznacene, den, o), c.vysledek);
        EXPECT_EQ(o.texty, c.texty);
        EXPECT_EQ(radky(u("select coalesce(cast(DATVYRIZ as varchar(10)), '-') from S043 order by EVIDCIS")), c.hlavy);
    }
    const QString text = u("Objednávka označena jako vyřízená k datu - 20.03.2026|") + QString::number(TH002.CU);
    // Exactly one entry per order, so neither the "no" for order 11 nor the refusal for order 12
    // left a trace in the history.
    EXPECT_EQ(historie(202600011), QStringList{text});
    EXPECT_EQ(historie(202600012), QStringList{text});
    EXPECT_EQ(historie(202600013), QStringList{text});
}

} // namespace objednavkyv_stav_test
