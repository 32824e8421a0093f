// The trade frame's data work without the frame: the barcode it writes
// through the piece-of-work runner, the number it only shows, and the rows
// and lists it looks up, on the fixture's firm database with no window open.
#include <stdexcept>
#include "books/provadecukonu.h"
#include "documents/obchod/ramec_fixture.h"
#include "documents/obchod/sluzbaramce.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "support/prostredi.h"

using namespace obchodtest;
namespace ramec = obchod::ramec;

namespace {

using SluzbaRamceTest = RamecTest;

QString carKod(db::Database& d, const char* cislo)
{
    return testsupport::hodnota(d, QStringLiteral("select CARKOD from S010 where CISLO = :P1"), {QString::fromLatin1(cislo)})
        .trimmed();
}

int chybyCarKodu(db::Database& d, const char* cislo)
{
    return testsupport::pocet(d, QStringLiteral("select count(*) from H005 where ZMENA = 'TFrameSF0.ZapisCarKod' and TABULKA = :P1"),
                              {QString::fromLatin1(cislo)});
}

} // namespace

// A barcode is written to its item and committed; one longer than the column,
// or one for an item another workstation holds, is refused whole: the item
// keeps its code, the failure is recorded once under the item and the code,
// and the message is the frame's to show.
TEST_F(SluzbaRamceTest, TheBarcodeIsWrittenOrRefusedWhole)
{
    struct Pripad {
        const char* cislo;
        QString kod;
        bool drzenaKarta;
        bool zapsano;
    };
    const Pripad pripady[] = {
        {"C3", QStringLiteral("4006381333931"), false, true},
        {"B2", QStringLiteral("4006381333931234"), false, false},   // 16 characters
        {"D4", QStringLiteral("8590000000017"), true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cislo);
        const QString predtim = carKod(data(), p.cislo);
        db::Transaction jina(data());
        if (p.drzenaKarta) {
            db::Query q(jina, QStringLiteral("update S010 set NAZEV = NAZEV where CISLO = :C"));
            q.ParamByName(QStringLiteral("C")).setString(QString::fromLatin1(p.cislo));
            q.ExecQuery();
        }
        const TVysledekUkonu v = ramec::ZapisCarovyKod(data(), QString::fromLatin1(p.cislo), p.kod);
        if (jina.active()) jina.rollback();
        EXPECT_EQ(v.hotovo(), p.zapsano);
        EXPECT_EQ(carKod(data(), p.cislo), p.zapsano ? p.kod : predtim);
        EXPECT_EQ(chybyCarKodu(data(), p.cislo), p.zapsano ? 0 : 1);
        if (!p.zapsano) {
            EXPECT_EQ(v.zprava, QStringLiteral("Čárový kód se nepodařilo zapsat !"));
            EXPECT_FALSE(v.chyba.isEmpty());
        }
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// The number a new document would get is shown, never reserved: asked twice
// it is the same, and the series has not moved.
TEST_F(SluzbaRamceTest, TheNextNumberIsOnlyShown)
{
    const auto aktualni = [&] {
        return testsupport::hodnota(data(), QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1"));
    };
    const QString predtim = aktualni();
    const int64_t prvni = ramec::NahledCislaDokladu(data(), QStringLiteral("FV"), 1, false);
    EXPECT_GT(prvni, 0);
    EXPECT_EQ(ramec::NahledCislaDokladu(data(), QStringLiteral("FV"), 1, false), prvni);
    EXPECT_EQ(aktualni(), predtim);
}

// The look-ups of the head and line exits.
TEST_F(SluzbaRamceTest, TheExitsLookUpByTheirKeys)
{
    MemTable firma(QStringLiteral("H031"));
    EXPECT_TRUE(ramec::NactiZaznam(data(), ramec::Zaznam::Firma, 2, firma));
    EXPECT_EQ(firma.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed(), QStringLiteral("BETA"));
    MemTable zadna(QStringLiteral("H031"));
    EXPECT_FALSE(ramec::NactiZaznam(data(), ramec::Zaznam::Firma, 99, zadna));

    // a list the firm does not keep, an empty one, one with rows, a name that is no table's
    const std::pair<const char*, bool> seznamy[] = {{"HC51", false}, {"S013", false}, {"H031", true}, {"H031 where 1=0", false}};
    for (const auto& [tabulka, ma] : seznamy) EXPECT_EQ(ramec::MaRadky(data(), QString::fromLatin1(tabulka)), ma) << tabulka;

    testsupport::proved(data(), QStringLiteral("update S010 set JK = '7318', OZNACENI = 'MAT-8' where CISLO = 'B2'"));
    ramec::VeCteni(data(), [](db::Transaction& tr) {
        EXPECT_EQ(ramec::CisloKartyPodle(tr, true, QStringLiteral("7318")).trimmed(), QStringLiteral("B2"));
        EXPECT_EQ(ramec::CisloKartyPodle(tr, false, QStringLiteral("MAT-8")).trimmed(), QStringLiteral("B2"));
        EXPECT_TRUE(ramec::CisloKartyPodle(tr, false, QStringLiteral("7318")).isEmpty());
    });
}

// The warehouse list goes into the picker's statement only as numbers.
TEST(SluzbaRamce, TheWarehouseListTakesOnlyNumbers)
{
    EXPECT_EQ(ramec::DotazSkladu(QStringLiteral("1,3,4")),
              QStringLiteral("select Sklad,Nazev from SC04 where Sklad in (1,3,4) order by Sklad"));
    EXPECT_THROW(ramec::DotazSkladu(QStringLiteral("1) or (1=1")), std::invalid_argument);
}
