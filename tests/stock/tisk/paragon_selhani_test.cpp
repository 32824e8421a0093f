// A receipt that did not go out is never handed back as printed: a connection
// that names no port, a report that gave no text and a printer route without
// the report runner each come back with their message, said where the
// devices' messages go, and the watcher of the receipts sees the failure.
#include <QFile>
#include <QStringList>
#include "shared/firmatest.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts002.h"
#include "stock/tisk/paragon.h"
#include "stock/tisk/pokladna.h"

namespace {

struct ParagonSelhani : firmatest::FirmaTest {
    QStringList receno;
    SpoustecSestav* predchozi = nullptr;

    void SetUp() override
    {
        FirmaTest::SetUp();
        TS002 = TS002Rec{};
        stock::NastavHlaseniZarizeni([this](const QString& z) { receno << z; });
        predchozi = VratSpoustecSestav();
        NastavSpoustecSestav(nullptr);
    }
    void TearDown() override
    {
        NastavSpoustecSestav(predchozi);
        stock::NastavHlaseniZarizeni({});
        TS002 = TS002Rec{};
        FirmaTest::TearDown();
    }
};

} // namespace

TEST_F(ParagonSelhani, AReceiptThatDidNotGoOutComesBackWithItsMessage)
{
    const auto radek = [](TiskovaUloha& u) {
        QFile f(u.soubor);
        if (f.open(QIODevice::WriteOnly)) f.write("Celkem 1,00\r\n");
    };
    const auto nic = [](TiskovaUloha&) {};
    struct Pripad {
        const char* nazev;
        int typProdPP;
        bool text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"a connection that names no port", 5, true, "Připojení pokladní tiskárny 5 neurčuje port."},
        {"a report that gave no text", 95, false, "Sestava UCTENKA nedala žádný text k tisku."},
        {"the report engine's printer without the runner", 85, true,
         "Tisk paragonu na tiskárnu Pokladna nebyl proveden."},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        receno.clear();
        TS002.TypProdPP = int16_t(c.typProdPP);
        TS002.ParagonName = QStringLiteral("Pokladna");
        TiskovaUloha uloha;
        uloha.nazev = QStringLiteral("UCTENKA");
        stock::SledovaniParagonu sledovani;
        const QString zprava = c.text ? stock::TiskParagon(uloha, radek) : stock::TiskParagon(uloha, nic);
        EXPECT_EQ(zprava, QString::fromUtf8(c.zprava));
        EXPECT_EQ(receno, QStringList{zprava});
        EXPECT_EQ(sledovani.vysledek(), zprava);
    }
}

// Without any receipt run the watcher does not take the silence for a print.
TEST_F(ParagonSelhani, NoReceiptRunIsNoPrint)
{
    stock::SledovaniParagonu sledovani;
    EXPECT_EQ(sledovani.vysledek(), QStringLiteral("Tisk paragonu nebyl proveden."));
}
