// The frame's line cells with and without the owner's document model: with
// one, leaving the quantity or price shows the base and VAT the
// model gives the line, and the model stores nothing until the line is
// posted; a received invoice's recapitulation (priced by CENA) without one
// is completed by a model of the frame's own in the received-invoice mode. A product too large is refused with the same text
// either way and the line keeps its amounts.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "documents/doklad.h"
#include "documents/obchod/ramec_fixture.h"
#include "support/castky.h"

using namespace obchodtest;
using testsupport::kc;

namespace {

class RadkyModelTest : public RadkyRamceTest {
protected:
    doklad::TDoklad model;

    void TearDown() override
    {
        if (frame) frame->Doklad = nullptr;
        RadkyRamceTest::TearDown();
    }

    // A line of VAT type `typ` (its rate by the frame's look-up), then the
    // quantity and price typed, each cell left for the next one.
    void radek(const QString& cena, const char* typ, const char* mnoz, const char* cenaText)
    {
        okno->radky.Append();
        okno->radky.FieldByName(QStringLiteral("TYPDPH")).setAsString(QLatin1String(typ));
        frame->NaplnSazbuDPH(okno->radky);
        for (const auto& [pole, text] : {std::pair{QStringLiteral("MNOZ"), mnoz}, {cena, cenaText}}) {
            naSloupec(pole);
            napisAEnter(QLatin1String(text));
        }
        naSloupec(QStringLiteral("MJ"));
    }
};

TEST_F(RadkyModelTest, LeavingACellComputesTheLineThroughTheModelWhereTheDocumentHasOne)
{
    const struct {
        const char* nazev;
        const char* tab;
        const char* cena;   // the price column
        bool sModelem;
        const char *kcbd, *kcdph;
    } pripady[] = {
        {"issued invoice with a model: base and VAT", "H024", "PCENA", true, "300", "63"},
        {"issued invoice without one: the base alone", "H024", "PCENA", false, "300", "0"},
        // 3 × 100,00 = 300,00 with VAT: 300 × 21 / 121 = 52,066 → 52,07, the base 247,93
        {"a price with VAT: its amount split into VAT and base", "H024", "PCENAD", true, "247.93", "52.07"},
        {"received invoice priced by CENA: base and VAT through the owner's model", "H022", "CENA", true, "300", "63"},
        {"received invoice without a model: through the frame's own", "H022", "CENA", false, "300", "63"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        otevriRadky(QLatin1String(p.tab));
        frame->Doklad = p.sModelem ? &model : nullptr;
        QSignalSpy zmeny(&model, &doklad::TDoklad::zmenen);
        radek(QLatin1String(p.cena), "210", "3", "100");
        EXPECT_NE(okno->radky.state(), MemTable::State::Browse);
        EXPECT_EQ(castka("SAZBADPH"), kc("21"));
        EXPECT_EQ(castka("KCBD"), kc(p.kcbd)) << zpravy().join(" | ").toStdString();
        EXPECT_EQ(castka("KCDPH"), kc(p.kcdph));
        EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join(" | ").toStdString();
        // Nothing went into the model: completing a line being typed stores nothing.
        EXPECT_EQ(zmeny.count(), 0);
        EXPECT_EQ(model.pocetRadku(), 0);
        frame->Doklad = nullptr;
    }
}

TEST_F(RadkyModelTest, AProductTooLargeIsRefusedAndTheLineKeepsItsAmounts)
{
    for (const bool sModelem : {true, false}) {
        SCOPED_TRACE(sModelem ? "with a model" : "without one");
        otevriRadky(QStringLiteral("H024"));
        frame->Doklad = sModelem ? &model : nullptr;
        program->odpovedi().clear();
        radek(QStringLiteral("PCENA"), "210", "2", "999999999");
        const Currency kcbd = castka("KCBD"), kcdph = castka("KCDPH");
        EXPECT_EQ(kcbd, kc("1999999998"));
        naSloupec(QStringLiteral("MNOZ"));
        napisAEnter(QStringLiteral("999999999"));
        naSloupec(QStringLiteral("MJ"));
        EXPECT_EQ(zpravy(), QStringList{doklad::textVelkyZakladRadku});
        EXPECT_EQ(castka("MNOZ"), kc("999999999"));
        EXPECT_EQ(castka("KCBD"), kcbd);
        EXPECT_EQ(castka("KCDPH"), kcdph);
        frame->Doklad = nullptr;
    }
}

} // namespace
