// The analysis workbook by centres, costs only: each centre's total over its
// rows, the last one without its code, the firm total over exactly the centre
// totals, and an account met under several centres summed once over them all.
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include "accounting/sesitrozboru.h"
#include "platform/sesitcteni.h"
#include "platform/sesitzapis.h"

namespace {

// Feeds a handful of ledger rows to NaplnList, saves the workbook, then reads its first sheet back
// and checks labels, formulas and values cell by cell. radek builds each input row, and its
// captions derive from the centre and account codes, so an expected label can be worked out from
// the call. Writing has to finish before reading, since the two sides share nothing but the file
// on disk.
rozborxls::Radek radek(const char* stred, const char* ucet, int kc)
{
    rozborxls::Radek r;
    r.stred = QString::fromLatin1(stred);
    r.nazevStred = QStringLiteral("Středisko ") + r.stred;
    r.ucet = QString::fromLatin1(ucet);
    r.nazev = QStringLiteral("Účet ") + r.ucet;
    r.trida = r.ucet.left(1);
    r.obratObd = Currency::fromInt(kc);
    // Twice the period's amount, so a formula built over the wrong column shows: the firm total is
    // 23 in D and 46 in E.
    r.obrat = Currency::fromInt(kc * 2);
    return r;
}

TEST(SesitRozboru, CentreTotalsTheFirmTotalAndEachAccountOverItsCentres)
{
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("r.xlsx"));
    {
        sesit::ZapisSesitu z(soubor);
        rozborxls::Parametry p;
        p.typ = 1;
        p.typR = 5;
        p.obd1 = 202601;
        p.obd2 = 202603;
        p.ucet1 = 501000;
        rozborxls::NaplnList(z, {radek("100", "501000", 10), radek("100", "518000", 5), radek("200", "501000", 7),
                                 radek("300", "501000", 1)},
                             p);
        QString chyba;
        ASSERT_TRUE(z.uloz(&chyba)) << chyba.toStdString();
    }
    const std::optional<sesit::ListSesitu> l = sesit::PrvniList(soubor);
    ASSERT_TRUE(l);
    // rows: 3 heads, 5 centre 100, 6-7 its accounts, 8 its total, 10 centre 200 ...
    QStringList b;
    // Row 4 is the first entry of b and row 24 the last, which also checks the blank rows between
    // the blocks and after the final account.
    for (int r = 4; r <= 24; ++r) b << l->bunka(r, 2);
    EXPECT_EQ(b, (QStringList{QString(), QStringLiteral("100 - Středisko 100"), QStringLiteral("Účet 501000"), QStringLiteral("Účet 518000"),
                              QStringLiteral("Celkem za středisko 100"), QString(), QStringLiteral("200 - Středisko 200"),
                              QStringLiteral("Účet 501000"), QStringLiteral("Celkem za středisko 200"), QString(),
                              QStringLiteral("300 - Středisko 300"), QStringLiteral("Účet 501000"), QStringLiteral("Celkem za středisko"),
                              QString(), QStringLiteral("Celkem za podnik"), QString(), QStringLiteral("Účty celkem:"),
                              QStringLiteral("Účet 501000"), QStringLiteral("Účet 518000"), QString(), QString()}));
    EXPECT_EQ(l->vzorec(8, 4), QStringLiteral("SUM(D6:D7)"));
    // Centre 200 has one account, in row 11, and its total is still written as a range, from D11
    // to D11.
    EXPECT_EQ(l->vzorec(12, 4), QStringLiteral("SUM(D11:D11)"));
    EXPECT_EQ(l->vzorec(16, 5), QStringLiteral("SUM(E15:E15)"));
    EXPECT_EQ(l->vzorec(18, 4), QStringLiteral("SUM(D8,D12,D16)"));
    EXPECT_EQ(l->bunka(18, 4).toDouble(), 23.0);
    EXPECT_EQ(l->bunka(18, 5).toDouble(), 46.0);
    EXPECT_EQ(l->bunka(21, 1), QStringLiteral("501000"));
    EXPECT_EQ(l->vzorec(21, 4), QStringLiteral("SUM(D6,D11,D15)"));
    // 10 + 7 + 1 from centres 100, 200 and 300.
    EXPECT_EQ(l->bunka(21, 4).toDouble(), 18.0);
    EXPECT_EQ(l->vzorec(22, 4), QStringLiteral("SUM(D7)"));
}

} // namespace
