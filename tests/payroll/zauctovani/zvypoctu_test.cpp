// The posting of January 2026 after the wage calculation itself computed and
// wrote the wages of two monthly employees in a firm database made from the
// template, with the template's payroll parameters and statutory values.
#include <QDate>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "payroll/vypocetmzdysluzba.h"
#include "payroll/zauctovanimezd.h"
#include "shared/firmatest.h"

namespace {

QString Tv(const char* t) { return QString::fromUtf8(t); }

// Here the wage records are not typed in but computed: spocitej creates the employee, lets the
// calculation fill the record and commits it, and the posting then reads what was written. The one
// dotazy object serves both employees, so its texts gather over the whole test.
struct ZauctovaniZVypoctu : firmatest::FirmaTest {
    TM001Rec parametry;
    TDotazyBezObsluhy dotazy;

    void SetUp() override
    {
        FirmaTest::SetUp();
        // TM001 and TM002 are globals, so they are emptied first; values left by an earlier test
        // would otherwise mix with those loaded from this database. The copy in parametry is what
        // the calculation and the posting use.
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
        TFormM01 f;
        ASSERT_TRUE(f.NactiParametry());
        parametry = TM001;
    }
    // A monthly paid employee with the signed declaration, computed for
    // January 2026 and written as the wage book writes him.
    void spocitej(int cislo, const char* prijmeni, const char* jmeno, int mzda)
    {
        proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, MESMZDA, ZSD, DANPROH, ZDRAVPOJ)"
                              " values (:C, :P, :J, '101', 8, :M, 'A', 'A', '111')"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("C")).setInteger(cislo);
                   q.ParamByName(QStringLiteral("P")).setString(Tv(prijmeni));
                   q.ParamByName(QStringLiteral("J")).setString(Tv(jmeno));
                   q.ParamByName(QStringLiteral("M")).setInteger(mzda);
               });
        db::Transaction tr(dm.pFIBDBData);
        VypocetMzdy v(tr, parametry, dotazy);
        TInfoMzdy info;
        // Fills the record held by v; the write below takes v.zaznam, so it must not run if this
        // step fails.
        ASSERT_TRUE(VypocetMzdySluzba::ZalozMzdu(tr, v, cislo, 202601, {31, 21, 9, 1, 22}, parametry, dotazy, info));
        TTransakceKnihy t{tr};
        VypocetMzdySluzba::Zapis(t, v.zaznam, true, 7);
        // The posting is computed through the database in another transaction, so an uncommitted
        // wage record would be invisible to it.
        tr.commit();
    }
};

}   // namespace

TEST_F(ZauctovaniZVypoctu, TwoComputedEmployeesPostAsTheGoldenTable)
{
    ASSERT_NO_FATAL_FAILURE(spocitej(1, "Nováková", "Jana", 30000));
    ASSERT_NO_FATAL_FAILURE(spocitej(2, "Dvořák", "Petr", 21000));
    // Only the accounts are added to a copy; the other parameters stay as the template has them.
    // The accounts for advances, bonuses and deductions are left alone because these two employees
    // have none.
    TM001Rec p = parametry;
    p.UcetMzdy = QStringLiteral("521000");
    p.UcetPrac = QStringLiteral("331000");
    p.UcetPojS = QStringLiteral("524000");
    p.UcetPojZ = QStringLiteral("524100");
    p.ucet2 = QStringLiteral("336100");
    p.ucet1 = QStringLiteral("336200");
    p.ucet7 = QStringLiteral("342000");
    zauctovanimezd::ZadaniZauctovani z;
    z.obdobi = 202601;
    z.datum = QDate(2026, 1, 31);
    z.cu = 7;
    z.pracoviste = 1;
    z.parametry = &p;
    const zauctovanimezd::VysledekZauctovani v = zauctovanimezd::ZauctovaniMezd(dm.pFIBDBData, z);
    ASSERT_TRUE(v.spocitano) << v.chyba.toStdString();
    QStringList radky;
    for (const auto& r : v.radky) {
        // Two fixed decimals here, so whole amounts keep their ".00" in the expected table.
        QString kc = r.kc.toString(2);
        radky << QStringList{r.dp, QString::number(r.typ), r.ucetM, r.ucetD, r.poznamka, QString::number(r.faktura), kc}.join('|');
    }
    // Dvořák's wage lies under the minimum wage: the employer tops his health
    // insurance up to the minimum base, as the calculation computed it.
    const QStringList ocekavane = {
        Tv("11|0|521000|331000|MZ:Nákladové mzdy|1|30000.00"),
        Tv("21|111|331000|336200|MZ:Zdrav.poj. - pracovník|1|1350.00"),
        Tv("22|111|524100|336200|MZ:Zdrav.poj. - firma|1|2700.00"),
        Tv("31|0|331000|336100|MZ:Soc.poj. - pracovník|1|2130.00"),
        Tv("32|0|524000|336100|MZ:Soc.poj. - firma|1|7440.00"),
        Tv("51|0|331000|342000|MZ:Daň z příjmu|1|1930.00"),
        Tv("11|0|521000|331000|MZ:Nákladové mzdy|2|21000.00"),
        Tv("21|111|331000|336200|MZ:Zdrav.poj. - pracovník|2|945.00"),
        Tv("22|111|524100|336200|MZ:Zdrav.poj. - firma|2|2079.00"),
        Tv("31|0|331000|336100|MZ:Soc.poj. - pracovník|2|1491.00"),
        Tv("32|0|524000|336100|MZ:Soc.poj. - firma|2|5208.00"),
        Tv("51|0|331000|342000|MZ:Daň z příjmu|2|580.00"),
    };
    // Dvořák's employer health insurance is 2 079: 9 % of 21 000 is 1 890 and the top-up adds 189.
    // Both payouts come out in whole crowns, so there is no balancing line.
    EXPECT_EQ(radky.join('\n').toStdString(), ocekavane.join('\n').toStdString());
    // the accounts are not in the fresh firm's chart until the firm adds them
    ASSERT_FALSE(v.lzeZapsat());
    // These seven are exactly the accounts the golden lines use; leaving one out would keep the
    // write blocked.
    for (const char* u : {"521000", "524000", "524100", "331000", "336100", "336200", "342000"})
        proved(QStringLiteral("insert into HC01 (Ucet) values (:U)"),
               [u](db::Query& q) { q.ParamByName(QStringLiteral("U")).setString(QLatin1String(u)); });
    // The errors belong to the result, not to the database, so adding the accounts does not change
    // v and the posting has to be computed again.
    const zauctovanimezd::VysledekZauctovani v2 = zauctovanimezd::ZauctovaniMezd(dm.pFIBDBData, z);
    ASSERT_TRUE(v2.lzeZapsat());
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu provadec(rok);
    ASSERT_TRUE(zauctovanimezd::ZapisDoUcta(provadec, v2, z.datum).hotovo());
    // Twelve lines merge to six, numbered from 1: wages 30 000 + 21 000 = 51 000, the employer's
    // health insurance 2 700 + 2 079 = 4 779, tax 1 930 + 580 = 2 510.
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select RADEK, DP, KC from H052 where ZDROJ = 'MZ' and DOKLAD = 202601 order by RADEK")),
              (QStringList{QStringLiteral("1|11|51000"), QStringLiteral("2|21|2295"), QStringLiteral("3|22|4779"),
                           QStringLiteral("4|31|3621"), QStringLiteral("5|32|12648"), QStringLiteral("6|51|2510")}));
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select TEXT from H079")), QStringList{Tv("Zápis zaúčtování mezd za 202601")});
    // The calculation of neither employee may have raised a question; if one did, its text is
    // printed with the failure.
    EXPECT_TRUE(dotazy.texty.isEmpty()) << dotazy.texty.join(QLatin1Char('|')).toStdString();
}
