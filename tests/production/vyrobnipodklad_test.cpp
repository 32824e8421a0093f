// The production data set against the material issued for it, over the firm
// database of a fresh installation: the planned rows of an explosion and the
// consumption issues of the order in the connection's own work rows, summed
// by item.
#include "documents/sklad/zapisradku.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "production/vyrobnipodklad.h"
#include "shared/context/datamodule1.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"

namespace {

struct VyrobniPodkladTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        for (const char* c : {"P", "M1", "M2", "X"})
            proved(QStringLiteral("insert into S010 (CISLO, NAZEV, MJ) values ('%1', '%1', 'ks')").arg(QLatin1String(c)));
    }
    // A consumption issue of `mnoz` × `cislo` at `kc` for production order `vp` on `den`.
    void vydej(int64_t doklad, const QDate& den, const char* cislo, int mnoz, int kc, const char* vp, const char* bs = "N")
    {
        db::Transaction tr(dm.pFIBDBData);
        db::TransactionGuard g(tr);
        db::Query h(tr, QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM) values (:D, '60', 'SP', :DATUM)"));
        h.ParamByName(QStringLiteral("D")).setInt64(doklad);
        h.ParamByName(QStringLiteral("DATUM")).setDate(den);
        h.ExecQuery();
        doklad::TZapisRadkuSkladu z(tr);
        z.vychozi();
        for (const auto& [pole, hodnota] :
             {std::pair{"DOKLAD", QVariant(qlonglong(doklad))}, {"RADEK", 1}, {"DATUM", den}, {"DP", QStringLiteral("60")},
              {"TYPDP", QStringLiteral("SP")}, {"DRUHDP", 2}, {"BZ", QStringLiteral("A")}, {"BS", QString::fromLatin1(bs)},
              {"BU", QStringLiteral("N")}, {"DRUH", QStringLiteral("1")}, {"SKLAD", 1}, {"CISLO", QString::fromLatin1(cislo)},
              {"MNOZ", QVariant::fromValue(Currency::fromInt(mnoz))}, {"CENA", QVariant::fromValue(Currency::fromInt(kc / mnoz))},
              {"KC", QVariant::fromValue(Currency::fromInt(kc))}, {"VARSYMOBJ", QString::fromLatin1(vp)}})
            z.nastav(QLatin1String(pole), hodnota);
        z.proved();
        g.commit();
    }
};

vyrobnipodklad::RadekPodkladu planovany(const char* cislo, int mnoz, int kc)
{
    vyrobnipodklad::RadekPodkladu r;
    r.r.Typ_PN = QStringLiteral("1");
    r.r.Cislo = QString::fromLatin1(cislo);
    r.r.Nazev = r.r.Cislo;
    r.r.MJ = QStringLiteral("ks");
    r.r.Mnoz = Currency::fromInt(mnoz);
    r.r.CenaKal = Currency::fromInt(kc);
    return r;
}

} // namespace

// M1 planned 2 for 100,00 and issued 3 for 150,00; M2 planned and never issued; X issued and never
// planned; an issue of 2017, one for another order and a row a comparison alone added stay out.
TEST_F(VyrobniPodkladTest, ThePlanKeepsWhatWasNotIssuedAndTheIssueWhatWasNotPlanned)
{
    vydej(1, QDate(2024, 3, 1), "M1", 3, 150, "P");
    vydej(2, QDate(2024, 3, 2), "X", 1, 40, "P");
    vydej(3, QDate(2017, 12, 31), "M1", 5, 250, "P");
    vydej(4, QDate(2024, 3, 3), "M2", 7, 70, "JINY");
    std::vector<vyrobnipodklad::RadekPodkladu> radky{planovany("M1", 2, 100), planovany("M2", 12, 240)};
    vyrobnipodklad::RadekPodkladu jenPorovnani = planovany("C1", 0, 0);
    jenPorovnani.mnoz2 = Currency::fromInt(4);
    radky.push_back(jenPorovnani);
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu provadec(rok);
        ASSERT_TRUE(vyrobnipodklad::ZapisDoP072(provadec, radky, QStringLiteral("P")).hotovo());
    }
    MemTable t(QStringLiteral("P072"));
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        vyrobnipodklad::NactiPorovnani(tr, t);
    }
    QStringList r;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList s;
        for (const char* f : {"CISLO", "MNOZ", "PLANKC", "VYDEJMJ", "VYDEJKC", "ROZDILMJ", "ROZDILKC"})
            s << t.FieldByName(QLatin1String(f)).AsString();
        r << s.join(QLatin1Char('|'));
    }
    EXPECT_EQ(r, (QStringList{u8"M1|2|100,00|3|150,00|1|50,00", u8"M2|12|240,00|0|0,00|-12|-240,00",
                              u8"X|0|0,00|1|40,00|1|40,00"}));
}

// The groups of the material page: empty the default ones, letters in any case and with or
// without commas; a character that is no group is named and nothing is read.
TEST(VyrobniPodkladSkupiny, OnlyTheGroupsALineMayHaveReachTheStatement)
{
    QString zprava;
    EXPECT_EQ(vyrobnipodklad::SkupinyVyberu(QString(), &zprava).value(),
              (QStringList{"1", "3", "A", "B", "C", "D", "E", "F", "G", "H"}));
    EXPECT_EQ(vyrobnipodklad::SkupinyVyberu(QStringLiteral("a, b,a"), &zprava).value(), (QStringList{"A", "B"}));
    for (const char* zle : {"A'", "A) or (1=1", "J"}) {
        EXPECT_FALSE(vyrobnipodklad::SkupinyVyberu(QString::fromLatin1(zle), &zprava)) << zle;
        EXPECT_FALSE(zprava.isEmpty()) << zle;
    }
}
