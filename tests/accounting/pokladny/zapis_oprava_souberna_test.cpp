// Two workstations, each with its own attachment of the firm database,
// correct the same cash document: each read it, the first wrote its correction; the second's write,
// made from the older copy, is refused with the first workstation named, and
// the first correction stands. A document deleted meanwhile is refused too.
#include <gtest/gtest.h>
#include <QDate>
#include <memory>
#include "accounting/pokladny/zapispokladny.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pokladni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

using testsupport::hodnota;

namespace zapis_oprava_souberna_test {

// A receipt of book 1 of two lines, as stored under `doklad` (0: a new one).
std::unique_ptr<doklad::TPokladniDoklad> prijem(int64_t doklad, const QString& popis)
{
    auto d = std::make_unique<doklad::TPokladniDoklad>();
    doklad::HlavaPokladny h;
    h.kniha = 1;
    h.znak = QLatin1Char('P');
    h.doklad = doklad;
    h.datum = programtime::today();
    h.obdobi = h.datum.year() * 100 + h.datum.month();
    h.popis = popis;
    d->Nacti(h, {});
    for (int i = 1; i <= 2; ++i) {
        doklad::RadekPokladny r;
        r.popis = QStringLiteral("Položka %1").arg(i);
        r.typDPH = QStringLiteral("009");
        r.kcbd = Currency::fromInt(10 * i);
        d->UlozRadek(d->pocetRadku(), r);
    }
    return d;
}

// Written through the runner in attachment `db` as workstation `pracoviste`.
TVysledekUkonu zapis(db::Database& db, doklad::TPokladniDoklad& d, bool nova, int pracoviste, int64_t* cislo = nullptr)
{
    const int16_t puvodni = TH002.LanCisloPC;
    TH002.LanCisloPC = int16_t(pracoviste);
    db::Transaction rok(db);
    TProvadecUkonu provadec(rok);
    pokl::StavZapisu s;
    s.nova = nova;
    s.puvZnak = QLatin1Char('P');
    pokl::VysledekZapisu v;
    const TVysledekUkonu r = pokl::ProvedZapis(provadec, d, s, {}, false, &v);
    TH002.LanCisloPC = puvodni;
    if (cislo) *cislo = v.doklad;
    return r;
}

class OpravaSoubeznaTest : public ::testing::Test {
protected:
    testsupport::TempDatabase data{"DATA.FDB"};
    db::Database prvni, druha;   // the two workstations' attachments

    void SetUp() override
    {
        for (db::Database* d : {&prvni, &druha})
            d->connect({}, data.path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(prvni, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, CISPD, CISVD) values ('PP', 1, 'Pokladna', 1, 0)");
    }
    void TearDown() override
    {
        druha.disconnect();
        prvni.disconnect();
    }

    // The document as a workstation reads it for a correction.
    std::unique_ptr<doklad::TPokladniDoklad> nacti(db::Database& db, int64_t cislo)
    {
        auto d = prijem(cislo, QStringLiteral("Tržba"));
        db::Transaction cteni(db, db::Transaction::ReadOnly);
        pokl::PrectiStavDokladu(cteni, *d, 1, QLatin1Char('P'), cislo);
        cteni.rollbackQuietly();
        return d;
    }
    QString popis(int64_t cislo)
    {
        return hodnota(prvni, "select POPIS from H025 where KNIHA = 1 and ZNAK = 'P' and DOKLAD = :P1", {qlonglong(cislo)});
    }
};

TEST_F(OpravaSoubeznaTest, TheSecondCorrectionOfACashDocumentIsRefusedAndTheFirstStands)
{
    auto novy = prijem(0, QStringLiteral("Tržba"));
    int64_t cislo = 0;
    ASSERT_TRUE(zapis(prvni, *novy, true, 1, &cislo).hotovo());
    ASSERT_GT(cislo, 0);

    auto a = nacti(prvni, cislo);
    auto b = nacti(druha, cislo);
    doklad::HlavaPokladny h = a->hlava();
    h.popis = QStringLiteral("Tržba opravená");
    a->NastavHlavu(h);
    const TVysledekUkonu va = zapis(prvni, *a, false, 2);
    ASSERT_TRUE(va.hotovo()) << va.chyba.toStdString();

    h = b->hlava();
    h.popis = QStringLiteral("Tržba druhá");
    b->NastavHlavu(h);
    const TVysledekUkonu vb = zapis(druha, *b, false, 3);
    EXPECT_EQ(vb.stav, TVysledekUkonu::Stav::Odmitnuto) << vb.chyba.toStdString();
    EXPECT_TRUE(vb.zmenenoJinde);
    EXPECT_TRUE(vb.zprava.contains(QStringLiteral("Záznam byl mezitím změněn"))) << vb.zprava.toStdString();
    EXPECT_TRUE(vb.zprava.contains(QStringLiteral("pracoviště č. 2"))) << vb.zprava.toStdString();
    EXPECT_EQ(popis(cislo), QStringLiteral("Tržba opravená"));
    // The refused model is as the user left it.
    EXPECT_EQ(b->hlava().popis, QStringLiteral("Tržba druhá"));
    EXPECT_EQ(testsupport::pocet(prvni, "select count(*) from H026"), 2);

    // The first workstation corrects its own written copy again: nothing
    // else changed it, so the write goes through.
    h = a->hlava();
    h.popis = QStringLiteral("Tržba opravená znovu");
    a->NastavHlavu(h);
    const TVysledekUkonu znovu = zapis(prvni, *a, false, 2);
    EXPECT_TRUE(znovu.hotovo()) << znovu.zprava.toStdString() << " " << znovu.chyba.toStdString();
    EXPECT_EQ(popis(cislo), QStringLiteral("Tržba opravená znovu"));
}

TEST_F(OpravaSoubeznaTest, ACorrectionOfACashDocumentDeletedMeanwhileIsRefused)
{
    auto novy = prijem(0, QStringLiteral("Tržba"));
    int64_t cislo = 0;
    ASSERT_TRUE(zapis(prvni, *novy, true, 1, &cislo).hotovo());
    auto b = nacti(druha, cislo);
    testsupport::proved(prvni, "delete from H026 where KNIHA = 1 and ZNAK = 'P'");
    testsupport::proved(prvni, "delete from H025 where KNIHA = 1 and ZNAK = 'P'");
    const TVysledekUkonu vb = zapis(druha, *b, false, 3);
    EXPECT_EQ(vb.stav, TVysledekUkonu::Stav::Odmitnuto) << vb.chyba.toStdString();
    EXPECT_TRUE(vb.zprava.contains(QStringLiteral("Záznam byl mezitím zrušen"))) << vb.zprava.toStdString();
    EXPECT_EQ(testsupport::pocet(prvni, "select count(*) from H025"), 0);
}

} // namespace zapis_oprava_souberna_test
