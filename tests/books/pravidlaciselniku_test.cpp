// A module's list that only its registration describes: the code-list
// window takes its tabs, the values of a new row, the columns hidden by tab
// and the refusal of a taken value from the registration alone, and whether
// rows are written by their ID and the item-tree panel shows.
#include <QTabBar>
#include <QTableView>
#include <QWidget>
#include "books/pravidlaciselniku.h"
#include "ciselnik.h"
#include "platform/memtable/memtable.h"

namespace {

struct RegistrovanyCiselnikTest : OknoCiselniku {
    void TearDown() override
    {
        ZrusCiselnik(QStringLiteral("ZK01"));
        OknoCiselniku::TearDown();
    }
};

} // namespace

TEST_F(RegistrovanyCiselnikTest, TheWindowFollowsTheRulesTheModuleRegistered)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "create table ZK01 (KOD varchar(5) not null, NAZEV varchar(20), DRUH char(1), BARVA varchar(10),"
              " primary key (KOD))");
    proved(d, "insert into ZK01 (KOD, NAZEV, DRUH) values ('A1', 'Alfa', 'X')");
    proved(d, "insert into ZK01 (KOD, NAZEV, DRUH) values ('B1', 'Beta', 'Y')");
    proved(d, "insert into ZK01 (KOD, NAZEV, DRUH) values ('B2', 'Gama', 'Y')");
    QStringList hledane;
    RegistrujCiselnik(QStringLiteral("ZK01"),
                      {.zalozky = {"Iksy", "Ypsilony"},
                       .prvniZalozka = 1,
                       .poleZalozky = QStringLiteral("DRUH"),
                       .hodnotyZalozek = {"X", "Y"},
                       .noveHodnoty = {{"BARVA", "modrá"}, {"CHYBI", "nic"}},
                       .skryteSloupce = [](int zalozka) { return zalozka == 0 ? QStringList{"BARVA"} : QStringList{}; },
                       .jedinecnySloupec = QStringLiteral("KOD"),
                       .obsazeno = [&hledane](const MemField& kod) {
                           hledane << kod.AsString();
                           return kod.AsString() == QLatin1String("A1") ? QStringLiteral("Kód A1 je obsazen") : QString();
                       }});
    ui::Responder r;
    TFormHC0* f = otevri();
    f->PrepniCis(QStringLiteral("ZK01"), QStringLiteral("Zkušební"), QStringLiteral("KOD"));
    // The tabs, the one shown first and its filter.
    ASSERT_EQ(f->TabControl1->count(), 2);
    EXPECT_EQ(f->TabControl1->tabText(0), "Iksy");
    EXPECT_EQ(f->TabControl1->currentIndex(), 1);
    EXPECT_EQ(f->DatCis.RecordCount(), 2);
    EXPECT_EQ(f->model->columnOf(QStringLiteral("BARVA")) >= 0, true);
    f->TabControl1->setCurrentIndex(0);
    EXPECT_EQ(f->DatCis.RecordCount(), 1);
    EXPECT_LT(f->model->columnOf(QStringLiteral("BARVA")), 0);
    // A new row takes the tab's value and the registered ones.
    f->TabControl1->setCurrentIndex(1);
    f->btnOpravyClick();
    f->DatCis.Append();
    EXPECT_EQ(f->DatCis.FieldByName(QStringLiteral("DRUH")).AsString(), "Y");
    EXPECT_EQ(f->DatCis.FieldByName(QStringLiteral("BARVA")).AsString(), "modrá");
    // A taken code is refused with the module's message; a free one goes on.
    f->DatCis.FieldByName(QStringLiteral("KOD")).setAsString(QStringLiteral("A1"));
    f->CRDBGrid1->setCurrentIndex(f->model->index(f->model->radekZaznamu(), f->model->columnOf(QStringLiteral("KOD"))));
    f->Enter();
    EXPECT_EQ(r.texts(), QStringList{"Kód A1 je obsazen"});
    EXPECT_EQ(f->model->fieldName(f->CRDBGrid1->currentIndex().column()), "KOD");
    f->DatCis.FieldByName(QStringLiteral("KOD")).setAsString(QStringLiteral("C1"));
    f->Enter();
    EXPECT_EQ(f->model->fieldName(f->CRDBGrid1->currentIndex().column()), "NAZEV");
    EXPECT_EQ(hledane, (QStringList{"A1", "C1"}));
    EXPECT_EQ(r.texts().size(), 1);
    f->btnZrusClick();
}

// A list numbered by a generator whose sort keys repeat: the rules decide
// whether a changed row is written by its ID or by the keys it is sorted by,
// and whether the item-tree panel shows beside it. Without the rules both
// rows of one code take the edited row, its ID included; with them only the
// row edited changes.
TEST_F(RegistrovanyCiselnikTest, AListKeyedByIdIsWrittenByItsIdAndShowsTheTreeWhenItsRulesSaySo)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "create table ZK01 (ID integer not null, KOD varchar(5), SLEVA integer)");
    struct Pripad {
        bool podleId;
        bool strom;
        QStringList sleva;   // SLEVA of the rows by ID after the first row shown was changed to 12
    };
    const Pripad pripady[] = {
        {true, true, {"1|12", "2|5"}},
        {false, false, {"1|12", "1|12"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.podleId);
        proved(d, "delete from ZK01");
        proved(d, "insert into ZK01 (ID, KOD, SLEVA) values (1, 'A', 5)");
        proved(d, "insert into ZK01 (ID, KOD, SLEVA) values (2, 'A', 5)");
        RegistrujCiselnik(QStringLiteral("ZK01"), {.podleId = p.podleId, .stromPolozek = p.strom});
        ui::Responder r;
        TFormHC0* f = otevri();
        f->PrepniCis(QStringLiteral("ZK01"), QStringLiteral("Zkušební"), QStringLiteral("KOD"));
        EXPECT_EQ(f->PanelStrom->isHidden(), !p.strom);
        ASSERT_EQ(f->DatCis.RecordCount(), 2);
        f->btnOpravyClick();
        // The row shown first is made the one of ID 1 whatever order the equal keys came in.
        const int prvni = f->DatCis.valueAt(0, f->DatCis.fieldIndex(QStringLiteral("ID"))).toInt() == 1 ? 0 : 1;
        const QModelIndex bunka = f->model->index(prvni, f->model->columnOf(QStringLiteral("SLEVA")));
        f->CRDBGrid1->setCurrentIndex(bunka);
        ASSERT_TRUE(f->model->setData(bunka, QStringLiteral("12")));
        f->btnUlozClick();
        EXPECT_EQ(testsupport::radky(datDb(), QStringLiteral("select ID, SLEVA from ZK01 order by ID")), p.sleva);
        delete OtevreneOkno<TFormHC0>();
    }
}
