// A correction of a stored stock document made by "Zapsat doklad" (the
// attempts through the runner) from the document as this workstation read it:
// when another workstation, with its own attachment, changed the head or a
// line meanwhile, the correction is refused naming that workstation and the
// other change stands; an unchanged document goes on to its write.
#include <gtest/gtest.h>
#include <memory>
#include "books/provadecukonu.h"
#include "firmapohybu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"
#include "stock/pohyb/zapispokusy.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace zmenajinde_test {

using namespace stock::pohyb;

class ZmenaJindeSkladTest : public pohybtest::FirmaPohybu {
protected:
    std::unique_ptr<db::Database> druha;

    void SetUp() override
    {
        FirmaPohybu::SetUp();
        proved(dm.pFIBDBData, QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, KNIHA, NAZEVDO)"
                                             " values (501, 'PR', 'PR', '2024-03-10', 1, 'Odběratel')"));
        proved(dm.pFIBDBData, QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, MNOZ, CENA)"
                                             " values (501, 1, '2024-03-10', 1, 'SROUB', 2, 7)"));
        druha = std::make_unique<db::Database>();
        druha->connect({}, dm.pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    }
    void TearDown() override
    {
        druha.reset();
        FirmaPohybu::TearDown();
    }

    // The other workstation's change of the document, through the runner as workstation 2.
    void zmenJinde(const QString& sql)
    {
        const int16_t puvodni = TH002.LanCisloPC;
        TH002.LanCisloPC = 2;
        db::Transaction tr(*druha);
        TProvadecUkonu provadec(tr);
        TUkonKnihy u;
        u.zmena = QStringLiteral("Oprava dokladu");
        u.klice = QStringLiteral("501");
        u.rutina = QStringLiteral("ZapisSkladDokladu");
        u.prace = [sql](TTransakceKnihy& t) {
            db::Query q(t.rok, sql);
            q.ExecQuery();
        };
        const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("S021"));
        TH002.LanCisloPC = puvodni;
        ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    }
};

} // namespace zmenajinde_test

using namespace zmenajinde_test;

TEST_F(ZmenaJindeSkladTest, ACorrectionOfAStockDocumentChangedElsewhereIsRefused)
{
    struct Pripad {
        const char* nazev;
        const char* zmena;   // the other workstation's ("" none)
        bool odmitnuto;
    };
    const Pripad pripady[] = {
        {"the head's partner", "update S021 set NAZEVDO = 'Jiný odběratel' where DOKLAD = 501", true},
        {"a line's quantity", "update S022 set MNOZ = 3 where DOKLAD = 501 and RADEK = 1", true},
        {"nothing", "", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        PametOkna pamet;
        StavPohybu stav;
        {
            db::Transaction tr(dm.pFIBDBData);
            DefinujPametOkna(tr, pamet);
            stav.DruhZap = RezimOprava;
            stav.oprava = true;
            stav.zapis = false;
            stav.OprDoklad = 501;
            for (const char* tabulka : {"S021", "S022"})
                stav.stavNacteni.push_back(PrectiStavRadku(tr, QLatin1String(tabulka), {QStringLiteral("DOKLAD")}, {501},
                                                           QStringLiteral("501"), QStringLiteral("S021")));
            tr.rollbackQuietly();
        }
        const QStringList pred = testsupport::radky(dm.pFIBDBData, QStringLiteral("select NAZEVDO from S021"))
                                 + testsupport::radky(dm.pFIBDBData, QStringLiteral("select MNOZ from S022"));
        if (*p.zmena) zmenJinde(QString::fromUtf8(p.zmena));
        const QStringList poZmene = testsupport::radky(dm.pFIBDBData, QStringLiteral("select NAZEVDO from S021"))
                                    + testsupport::radky(dm.pFIBDBData, QStringLiteral("select MNOZ from S022"));

        TDotazyBezObsluhy dotazy;
        ZapisPokusy z(pamet, stav, dotazy);
        const VysledekPokusu v = z.Zapis();
        const QString zprava = v.zprava + QStringLiteral(" / ") + dotazy.texty.join(QStringLiteral(" / "));
        if (p.odmitnuto) {
            EXPECT_EQ(v.stav, VysledekPokusu::Stav::Odmitnuto) << v.chyba.toStdString();
            EXPECT_EQ(v.pokus, 1);
            EXPECT_TRUE(zprava.contains(QStringLiteral("Záznam byl mezitím změněn"))) << zprava.toStdString();
            EXPECT_TRUE(zprava.contains(QStringLiteral("pracoviště č. 2"))) << zprava.toStdString();
            EXPECT_NE(poZmene, pred);
        } else {
            EXPECT_FALSE(zprava.contains(QStringLiteral("mezitím"))) << zprava.toStdString();
        }
        EXPECT_FALSE(stav.zapisDokladu.zapsano);
        // The other workstation's change stands.
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select NAZEVDO from S021"))
                      + testsupport::radky(dm.pFIBDBData, QStringLiteral("select MNOZ from S022")),
                  poZmene);
    }
}
