// What the stock module registers for its code lists with the layers below:
// the value picker's captions and queries, the entry dialogs' checks of the
// stock's fields, and "+" in the statistics fields of the query dialog.
#include <QLineEdit>
#include <QPushButton>
#include "books/formc01.h"
#include "books/pravidlavyberu.h"
#include "shared/dialogs/formhd0.h"
#include "shared/firmatest.h"

namespace {

struct PravidlaSkladu : firmatest::FirmaTest {
    void TearDown() override
    {
        NastavVyberProZadani({});
        FirmaTest::TearDown();
    }
};

// An entry dialog with one edit per field the case names.
class ZadaniSkladu : public TFormHD0 {
public:
    explicit ZadaniSkladu(const QStringList& pole)
    {
        setObjectName(QStringLiteral("FormXS1"));
        for (const QString& p : pole) {
            auto* e = new QLineEdit(Panel1);
            NavazEdit(e, p);
            edity[p] = e;
        }
        FormCreate();
    }
    std::map<QString, QLineEdit*> edity;
};

} // namespace

// The picker opens each stock list with its caption and query; the movement
// types and the warehouses take the caller's query of their own kinds, and
// only the item names may be added to with F8.
TEST_F(PravidlaSkladu, ThePickerPreparesTheStockListsByTheirCodes)
{
    struct {
        const char* kod;
        const char* dotaz;
        const char* titulek;
        const char* sql;
        bool filtr;
        bool f8;
    } pripady[] = {
        {"SC01", "", "Číselník účetních skupin zásob", "SELECT * FROM SC01", false, false},
        {"SC02", "", "Číselník druhu pohybu zásob", "SELECT DP,NAZEV FROM SC02", false, false},
        {"SC02", "SELECT DP,NAZEV FROM SC02 where DP in ('01','02')", "Číselník druhu pohybu zásob",
         "SELECT DP,NAZEV FROM SC02 where DP in ('01','02')", true, false},
        {"SC02", "SELECT DP,NAZEV FROM SC02 order by DP", "Číselník druhu pohybu zásob",
         "SELECT DP,NAZEV FROM SC02 order by DP", false, false},
        {"SC03", "", "Číselník zaúčtování pohybu zásob", "SELECT * FROM SC03", false, false},
        {"SC04", "", "Číselník skladů", "SELECT SKLAD,NAZEV,MAILADRESA FROM SC04", false, false},
        {"SC04", "#SELECT SKLAD,NAZEV FROM SC04 where SKLAD < 5", "Číselník skladů",
         "SELECT SKLAD,NAZEV FROM SC04 where SKLAD < 5", true, false},
        {"SC05", "", "Číselník názvů položek", "SELECT * FROM SC05", false, true},
        {"SC08", "", "Číselník obchodních zástupců", "SELECT * FROM SC08", false, false},
        {"SC092", "", "Číselník statistických skupin - 2", "SELECT KOD,NAZEV FROM SC09 WHERE DRUH='2'", false, false},
        {"SC10", "", "Číselník dopravců", "SELECT * FROM SC10", false, false},
        {"SC11", "", "Číselník kategorií slev", "SELECT KATSLEV,NAZEV FROM SC11", false, false},
        {"S11B", "", "Číselník skladových karet", "SELECT CISLO,NAZEV,POPIS,MJ,PCENAD FROM S11B", true, false},
    };
    TFormC01& c01 = FormC01();
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.kod) + " " + p.dotaz);
        c01.c01tname = QString::fromUtf8(p.kod);
        c01.c01dotaz = QString::fromUtf8(p.dotaz);
        c01.C01Init();
        EXPECT_EQ(c01.windowTitle(), QString::fromUtf8(p.titulek));
        EXPECT_EQ(c01.c01dotaz, QString::fromUtf8(p.sql));
        EXPECT_EQ(c01.c01where, p.filtr);
        EXPECT_TRUE(c01.c01param.isEmpty());
        EXPECT_EQ(c01.btnF8->isEnabled(), p.f8);
    }
    // "+" in a statistics field of the query dialog picks from its group's list.
    EXPECT_EQ(SeznamPole(QStringLiteral("Stat1")), QStringLiteral("SC091"));
    EXPECT_EQ(SeznamPole(QStringLiteral("STAT3")), QStringLiteral("SC093"));
    EXPECT_EQ(SeznamPole(QStringLiteral("Stat4")), QString());
    EXPECT_EQ(SeznamPole(QStringLiteral("Stat")), QString());
}

// A changed entry field is checked against the stock list its name gives:
// the movement types and warehouses by the name's start, the item names and
// the statistics groups by the whole name; the shared and the address book's
// lists keep theirs.
TEST_F(PravidlaSkladu, TheEntryDialogsCheckTheStockFieldsAgainstTheirLists)
{
    struct Volani { QString klic, tabulka, dotaz; };
    std::vector<Volani> volani;
    VyberProZadani v;
    v.vyber = [&](MemTable&, const QString&, const QString& fname, const QString& tname, const QString& dotaz, bool,
                  uint8_t& stav) {
        volani.push_back({fname, tname, dotaz});
        stav = 0;
    };
    NastavVyberProZadani(v);
    struct {
        const char* pole;
        const char* text;
        const char* klic;     // empty: no list checks the field
        const char* tabulka;
        const char* dotaz;
    } pripady[] = {
        {"DP1", "01", "DP", "SC02", "SELECT * FROM SC02"},
        {"DP2", "5", "DP", "SC02", "SELECT * FROM SC02"},
        {"Sklad2", "3", "SKLAD", "SC04", ""},
        {"Sklad3", "4", "SKLAD", "SC04", ""},
        {"Nazev", "Kolo", "NAZEV", "SC05", ""},
        {"Stat1", "A", "KOD", "SC091", ""},
        {"Stat3", "B", "KOD", "SC093", ""},
        {"Stred1", "10", "STRED", "HC51", ""},
        {"NazevDO", "alfa", "NAZEV", "H031", "#ALFA"},
        {"Popis", "jiný", "", "", ""},
        {"TYPDP", "X", "", "", ""},
    };
    QStringList pole;
    for (const auto& p : pripady) pole << QString::fromLatin1(p.pole);
    ZadaniSkladu d(pole);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pole);
        volani.clear();
        QLineEdit* e = d.edity.at(QString::fromLatin1(p.pole));
        d.DBEdit1Enter(e);
        e->setText(QString::fromUtf8(p.text));
        d.DBEdit1Exit(e);
        if (!*p.klic) {
            EXPECT_TRUE(volani.empty());
            continue;
        }
        ASSERT_EQ(volani.size(), 1u);
        EXPECT_EQ(volani[0].klic, QString::fromLatin1(p.klic));
        EXPECT_EQ(volani[0].tabulka, QString::fromLatin1(p.tabulka));
        EXPECT_EQ(volani[0].dotaz, QString::fromUtf8(p.dotaz));
    }
}
