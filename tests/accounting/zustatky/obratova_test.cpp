// The general ledger by turnovers: the selection as typed, the template and
// the workbook.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "accounting/datasoubory.h"
#include "accounting/hlavnikniha.h"
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "support/castky.h"

using testsupport::kc;

namespace {

VolbyHKObr volby(const char* ucet1, const char* ucet2)
{
    VolbyHKObr v;
    v.obdobi1 = QStringLiteral("202401");
    v.obdobi2 = QStringLiteral("202412");
    v.ucet1 = QLatin1String(ucet1);
    v.ucet2 = QLatin1String(ucet2);
    return v;
}

} // namespace

// The account bounds as the computation takes them: only a first account
// runs to the end, a last one that is no number keeps the first alone, a
// comma list goes to the heading and computes every account.
TEST(HKnihaObratova, AccountBoundsAsTyped)
{
    struct Pripad { const char* ucet1; const char* ucet2; int od, po; const char* radek6; const char* radek7; };
    const Pripad pripady[] = {
        {"501000", "", 501000, 999999, "501000", "999999"},
        {"501000", "abc", 501000, 501000, "501000", "501000"},
        {"", "", 0, 999999, "000000", "999999"},
        {"5x1000", "", 0, 999999, "000000", "999999"},
        {"311000,321000", "", 0, 999999, "311000,321000", ""},
        {"311000", "321999", 311000, 321999, "311000", "321999"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.ucet1) + "/" + c.ucet2);
        QString seznam, chyba;
        const auto p = ParametryHKObr(volby(c.ucet1, c.ucet2), seznam, chyba);
        ASSERT_TRUE(p) << chyba.toStdString();
        EXPECT_EQ(p->ucet1, c.od);
        EXPECT_EQ(p->ucet2, c.po);
        const QStringList radky = RadkyHKObr(*p, seznam, {});
        ASSERT_EQ(radky.size(), 19);   // lines 2 … 20
        EXPECT_EQ(radky[4], QLatin1String(c.radek6));
        EXPECT_EQ(radky[5], QLatin1String(c.radek7));
    }
}

// A period or date that is none, or an order that is no number, is said
// before anything is computed.
TEST(HKnihaObratova, BadInputIsSaidNotComputed)
{
    struct Pripad { const char* obdobi1; const char* datum1; const char* zakazka1; };
    const Pripad pripady[] = {{"2024x1", "", ""}, {"202400", "", ""}, {"202401", "31.02.2024", ""},
                              {"202401", "31.2.", ""}, {"202401", "", "12a"}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.obdobi1 + std::string(" ") + c.datum1 + " " + c.zakazka1);
        VolbyHKObr v = volby("", "");
        v.obdobi1 = QLatin1String(c.obdobi1);
        v.datum1 = QLatin1String(c.datum1);
        v.datum2 = QStringLiteral("31.12.2024");
        v.zakazka1 = QLatin1String(c.zakazka1);
        QString seznam, chyba;
        EXPECT_FALSE(ParametryHKObr(v, seznam, chyba));
        EXPECT_FALSE(chyba.isEmpty());
    }
    // Orders: an empty last one takes the first; none given is no filter.
    VolbyHKObr v = volby("", "");
    v.zakazka1 = QStringLiteral("15");
    QString seznam, chyba;
    auto p = ParametryHKObr(v, seznam, chyba);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->zakazka1, 15);
    EXPECT_EQ(p->zakazka2, 15);
    v.zakazka1.clear();
    p = ParametryHKObr(v, seznam, chyba);
    EXPECT_EQ(p->zakazka1, -1);
}

TEST(HKnihaObratova, TemplateByKindMonthsAndEarlierYears)
{
    struct Pripad { int typ; bool mesice; int roky; const char* sablona; };
    const Pripad pripady[] = {{0, false, 0, "TUCHKO01"}, {0, true, 0, "TUCHKO11"}, {0, true, 3, "TUCHKO113"},
                              {1, false, 2, "TUCHKO022"}, {2, false, 2, "TUCHKO032"}, {3, true, 0, "TUCHKO04"}};
    for (const Pripad& c : pripady)
        EXPECT_EQ(SablonaHKObr(c.typ, c.mesice, c.roky), QLatin1String(c.sablona)) << c.typ << c.mesice << c.roky;
}

// The workbook: a credit balance lands in the last column, the opening
// columns hold the turnovers before the range too.
TEST(HKnihaObratova, WorkbookRowsPutTheBalanceOnItsSide)
{
    MemTable u053;
    DefinujU053(u053);
    u053.Open();
    const auto radek = [&](const char* ucet, const char* psmd, const char* psobdmd, const char* obratDal) {
        u053.Append();
        u053.FieldByName("Ucet").setAsString(QLatin1String(ucet));
        u053.FieldByName("NazevUctu").setAsString(QStringLiteral("Účet ") + QLatin1String(ucet));
        for (const char* pole : {"PSMD", "PSDAL", "PSOBDMD", "PSOBDDAL", "ObratMD", "ObratDAL"})
            u053.FieldByName(QLatin1String(pole)).setAsCurrency({});
        u053.FieldByName("PSMD").setAsCurrency(kc(psmd));
        u053.FieldByName("PSOBDMD").setAsCurrency(kc(psobdmd));
        u053.FieldByName("ObratDAL").setAsCurrency(kc(obratDal));
        u053.Post();
    };
    radek("221000", "100", "0", "1350.50");
    radek("501000", "0", "20", "0");
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("HK_Obrat2024.xlsx"));
    QString chyba;
    ASSERT_TRUE(ZapisXLS_HKobr(soubor, u053, chyba)) << chyba.toStdString();
    MemTable cteni;
    TDotazyBezObsluhy dotazy;
    ASSERT_TRUE(NactiSouborXLS(soubor, cteni, dotazy)) << dotazy.texty.join('\n').toStdString();
    ASSERT_EQ(cteni.fieldCount(), 8);
    EXPECT_EQ(cteni.fieldDef(0).name.toUpper(), QStringLiteral("Účet").toUpper());
    EXPECT_EQ(cteni.fieldDef(7).name.toUpper(), QStringLiteral("Kon.stav DAL").toUpper());
    QStringList radky;
    for (cteni.First(); !cteni.Eof(); cteni.Next()) {
        QStringList r;
        for (int i = 0; i < 8; ++i) r << cteni.field(i).AsString();
        radky << r.join(QLatin1Char('|'));
    }
    EXPECT_EQ(radky, QStringList({QString::fromUtf8("221000|Účet 221000|100|0|0|1350.5|0|1250.5"),
                                  QString::fromUtf8("501000|Účet 501000|20|0|0|0|20|0")}));
    // Nothing computed: said, and no workbook.
    MemTable prazdna;
    EXPECT_FALSE(ZapisXLS_HKobr(dir.filePath(QStringLiteral("x.xlsx")), prazdna, chyba));
    EXPECT_EQ(chyba, QString::fromUtf8("Není proveden výpočet !"));
}
