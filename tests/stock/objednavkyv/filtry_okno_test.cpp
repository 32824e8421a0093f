// The list filters of the book of orders issued as its user clicks them:
// "Objednávky" (all or the workstation's book), "Podle stavu" (all, open,
// partly delivered) and "Podle druhu" (all, framework, partial); then the
// orders the list shows.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QTableView>
#include "books/seznamknihy.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "stock/objednavkyv/forms32.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_filtry_okno_test {

using namespace cesta;

struct Obj {
    int64_t cislo;
    int kniha;
    const char* druh;
    const char* datVyriz;
    int obj, dod;
    bool storno = false;
};

void objednavky()
{
    const Obj obj[] = {
        {202600001, 3, nullptr, nullptr, 10, 0},          // open, nothing delivered
        {202600002, 3, nullptr, nullptr, 10, 4},          // open, partly delivered
        {202600003, 2, nullptr, "2026-02-01", 10, 10},    // settled
        {202600004, 2, "R", nullptr, 10, 0},              // framework
        {202600005, 3, "D", nullptr, 5, 5},               // partial, delivered in full, open
        {202600006, 2, nullptr, nullptr, 3, 1, true},     // cancelled, partly delivered
    };
    for (const Obj& o : obj) {
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHOBJ, DATVYRIZ) values (:P1, :P2, :P3, 'Delta s.r.o.', :P4, :P5)"),
                            {QVariant::fromValue<qint64>(o.cislo), o.kniha, o.storno ? QVariant() : QVariant(u("2026-01-10")),
                             o.druh ? QVariant(QLatin1String(o.druh)) : QVariant(),
                             o.datVyriz ? QVariant(QLatin1String(o.datVyriz)) : QVariant()});
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (:P1, 1, 1, 'SROUB', :P2, :P3)"),
                            {QVariant::fromValue<qint64>(o.cislo), o.obj, o.dod});
        // A second line nothing of which came.
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (:P1, 2, 1, 'MATICE', 2, 0)"),
                            {QVariant::fromValue<qint64>(o.cislo)});
    }
}

QStringList seznam(TFormS32* k)
{
    QStringList v;
    TSeznamKnihy* d = k->pFIBDataSet1;
    d->FetchAll();
    d->First();
    for (int i = 0; i < d->RecordCount(); ++i, d->Next()) v << d->FieldText(QStringLiteral("EVIDCIS")).trimmed();
    v.sort();
    return v;
}

void klikniNa(QButtonGroup* g, int id)
{
    QAbstractButton* b = g->button(id);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->isEnabled());
    UzivatelskyProgram::klikni(b);
    zpracuj();
}

// Each filter alone, then two together and back to all: the orders listed.
TEST(FiltryObjednavekVOkno, TheRadioGroupsNarrowTheList)
{
    UzivatelskyProgram p;
    const auto kniha = TS002.KnihaVObj;
    const bool ramcove = Volby.ObjVRamcove;
    struct Uklid {
        decltype(TS002.KnihaVObj) k;
        bool r;
        ~Uklid()
        {
            TS002.KnihaVObj = k;
            Volby.ObjVRamcove = r;
        }
    } uklid{kniha, ramcove};
    TS002.KnihaVObj = 3;
    Volby.ObjVRamcove = true;
    objednavky();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->RadioGroupKnihaBox->isVisibleTo(k));
    ASSERT_TRUE(k->RadioGroupDruhObjBox->isVisibleTo(k));
    EXPECT_EQ(k->RadioGroupKniha->button(1)->text(), u("Knihu 3"));
    const QStringList vse{u("202600001"), u("202600002"), u("202600003"), u("202600004"), u("202600005"), u("202600006")};
    // The book's basic filter hides cancelled orders and those settled long
    // ago: the user switches it off to see every order.
    ASSERT_TRUE(k->CheckBoxF5zak->isChecked());
    klikni(k->CheckBoxF5zak);
    ASSERT_EQ(seznam(k), vse);

    struct Krok {
        const char* jmeno;
        QButtonGroup* g;
        int id;
        QStringList cisla;
    };
    const Krok kroky[] = {
        {"the workstation's book", k->RadioGroupKniha, 1, {u("202600001"), u("202600002"), u("202600005")}},
        {"all books", k->RadioGroupKniha, 0, vse},
        {"open", k->RadioGroupS32A, 1, {u("202600001"), u("202600002"), u("202600004"), u("202600005"), u("202600006")}},
        // partly delivered: open, not cancelled, some line delivered
        {"partly delivered", k->RadioGroupS32A, 2, {u("202600002"), u("202600005")}},
        {"partly delivered partial orders", k->RadioGroupDruhObj, 2, {u("202600005")}},
        {"open partial orders", k->RadioGroupS32A, 1, {u("202600005")}},
        {"framework and open", k->RadioGroupDruhObj, 1, {u("202600004")}},
        {"framework of the book", k->RadioGroupKniha, 1, {}},
        {"all again", k->RadioGroupKniha, 0, {u("202600004")}},
        {"all again", k->RadioGroupS32A, 0, {u("202600004")}},
        {"all again", k->RadioGroupDruhObj, 0, vse},
    };
    for (const Krok& c : kroky) {
        SCOPED_TRACE(c.jmeno);
        ASSERT_NO_FATAL_FAILURE(klikniNa(c.g, c.id));
        EXPECT_EQ(seznam(k), c.cisla);
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace objednavkyv_filtry_okno_test
