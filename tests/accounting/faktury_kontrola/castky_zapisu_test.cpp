// Amounts an invoice must not be written with: a line whose sum the head
// cannot hold, a head whose bands are not those of its lines, a total of 0
// written without a word, a rate typed with letters read as another number.
// Typed into the real window opened by its menu command, and written through
// the write service and the runner, then the rows of H023 and H024.
#include <QLineEdit>
#include <QTableView>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/zapisfv.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/doklad.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::radky;

namespace castkyzapisu {

const QString kDotazAdresar = QStringLiteral("Odběratel nenalezen v adresáři !\rZapsat odběratele do adresáře ?");
const QString kDotazNula = QStringLiteral("Celková částka faktury je 0,00 !\rZapsat fakturu s nulovou částkou ?");
const QString kHlavaNeniSouctem =
    QStringLiteral("Součty v hlavičce dokladu nejsou součtem jeho řádků !\rDoklad nebyl zapsán, opravte řádky nebo součty v hlavičce.");

class CastkyZapisuTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }
    int faktur() { return hodnota(data(), "select count(*) from H023").toInt(); }
    QString posledni() { return hodnota(data(), "select max(FAKTURA) from H023"); }
};

// 9 999 999 × 9 999 999 fits a line, but not the sums of the head: the line
// is refused as it is left, and the invoice is written with the lines the
// head holds, its bands the sums of those.
TEST_F(CastkyZapisuTest, ALineTheTotalsCannotHoldIsRefusedAndTheHeadIsWrittenAsItsLines)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Velká čísla s.r.o."));
    pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("210"));
    program->odpovedi().clear();
    pridejRadek(QStringLiteral("Obří zakázka"), QStringLiteral("9999999"), QStringLiteral("9999999"), QStringLiteral("210"));
    EXPECT_TRUE(program->odpovedi().saw(doklad::textVelkySoucet)) << zpravy().join('\n').toStdString();
    // The line did not stay: the grid holds the first line only, the head its sums.
    EXPECT_EQ(k->U224.state(), MemTable::State::Browse);
    EXPECT_EQ(k->U224.RecordCount(), 1);
    EXPECT_EQ(k->U223.CastkaPole(QStringLiteral("KCBD2")), Currency::fromInt(100));

    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    zapsat();
    EXPECT_EQ(zpravy(), QStringList{kDotazAdresar});
    ASSERT_EQ(faktur(), 1);
    const QString f = posledni();
    EXPECT_EQ(radky(data(), "select cast(KCBD2 as numeric(18,2)), cast(KCDPH2 as numeric(18,2)), "
                            "cast(FAKTCELK as numeric(18,2)), cast(KCCELC as numeric(18,2)) from H023 where FAKTURA = :P1",
                    {f}),
              QStringList{"100|21|121|121"});
    EXPECT_EQ(radky(data(), "select POPIS, cast(KCBD as numeric(18,2)) from H024 where FAKTURA = :P1", {f}),
              QStringList{"Práce|100"});
}

// The write itself refuses a document whose head is not the sum of its
// lines, whoever hands it over: nothing is written, the user reads why.
TEST_F(CastkyZapisuTest, TheWriteRefusesAHeadThatIsNotTheSumOfItsLines)
{
    const Currency sto = Currency::fromInt(100), velky = *Currency::parse(QStringLiteral("99999980000001"));
    struct Pripad {
        const char* nazev;
        std::vector<Currency> zaklady;   // the lines' bases at the basic rate
        Currency kcbd2, kcdph2, faktCelk;   // the head's band and total
        bool zapsano;
    };
    const Pripad pripady[] = {
        {"the head of an earlier line count", {sto, sto}, sto, Currency::fromInt(21), Currency::fromInt(121), false},
        {"a zero head under a line of 10^14", {velky}, {}, {}, {}, false},
        {"a zero head under a line of 100", {sto}, {}, {}, {}, false},
        {"a head that is the sum of its lines", {sto, sto}, Currency::fromInt(200), Currency::fromInt(42),
         Currency::fromInt(242), true},
    };
    fv::ParametryZapisu p;
    p.kniha = TU001.FVKniha;
    p.cu = TH002.CU;
    fv::ZapisFakturyModelu zapis;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        doklad::HlavaDokladu h;
        h.sazby = {Currency::fromInt(15), Currency::fromInt(21), Currency::fromInt(10)};
        h.soucty.kcbd2 = c.kcbd2;
        h.soucty.kcdph2 = c.kcdph2;
        h.soucty.faktCelk = c.faktCelk;
        h.kcCelc = c.faktCelk;
        const QDate dnes = programtime::today();
        h.ostatni = {{QStringLiteral("NAZEV"), QStringLiteral("Hlava s.r.o.")}, {QStringLiteral("KNIHA"), TU001.FVKniha},
                     {QStringLiteral("DATVYST"), dnes}, {QStringLiteral("DATDPH"), dnes},
                     {QStringLiteral("DATSPLAT"), dnes.addDays(14)}, {QStringLiteral("FORMAUHR"), QStringLiteral("P")}};
        std::vector<doklad::RadekDokladu> rr;
        for (const Currency& z : c.zaklady) {
            doklad::RadekDokladu r;
            r.radek = int(rr.size()) + 1;
            r.popis = QStringLiteral("Řádek %1").arg(r.radek);
            r.typDPH = QStringLiteral("210");
            r.sazbaDPH = Currency::fromInt(21);
            r.mnoz = Currency::fromInt(1);
            r.pcena = z;
            r.kcbd = z;
            r.mj = QStringLiteral("ks");
            rr.push_back(r);
        }
        doklad::TDoklad d;
        d.Nacti(h, rr, false, true);
        const int pred = faktur();
        const QString predRadku = hodnota(data(), "select count(*) from H024");
        TUkonKnihy u;
        u.zmena = QStringLiteral("Nová položka");
        u.rutina = QStringLiteral("ZapisFakturyModelu.Zapis");
        u.prace = [&](TTransakceKnihy& t) { zapis.Zapis(t, d, fv::StavZapisu{}, p); };
        db::Transaction rok(data());
        TProvadecUkonu provadec(rok);
        const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("H023"));
        if (c.zapsano) {
            EXPECT_TRUE(v.hotovo()) << v.zprava.toStdString() << " " << v.chyba.toStdString();
            EXPECT_EQ(faktur(), pred + 1);
            continue;
        }
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << v.zprava.toStdString() << " " << v.chyba.toStdString();
        EXPECT_EQ(v.zprava, kHlavaNeniSouctem);
        EXPECT_EQ(faktur(), pred);
        EXPECT_EQ(hodnota(data(), "select count(*) from H024"), predRadku);
    }
}

// A price refused for its letters leaves 0: the invoice of 0 is written
// only when the user says so; "No" writes nothing and keeps the entry.
TEST_F(CastkyZapisuTest, AnInvoiceOfZeroIsWrittenOnlyAfterTheUserConfirmsIt)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Nula s.r.o."));
    program->odpovedi().clear();
    pridejRadek(QStringLiteral("Zboží"), QStringLiteral("2"), QStringLiteral("1x2"), QStringLiteral("210"));
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Hodnota \"1x2\" ve sloupci Cena není platné číslo !")});
    ASSERT_TRUE(k->U223.CastkaPole(QStringLiteral("FAKTCELK")).isZero());

    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    zapsat();
    EXPECT_EQ(zpravy(), QStringList{kDotazNula});
    EXPECT_EQ(faktur(), 0);
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->U224.RecordCount(), 1);

    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    program->odpovedi().answer(ui::Yes);
    zapsat();
    EXPECT_EQ(zpravy(), (QStringList{kDotazNula, kDotazAdresar}));
    ASSERT_EQ(faktur(), 1);
    EXPECT_EQ(radky(data(), "select NAZEV, cast(FAKTCELK as numeric(18,2)) from H023"), QStringList{"Nula s.r.o.|0"});
    EXPECT_EQ(radky(data(), "select POPIS, cast(MNOZ as numeric(18,2)), cast(KCBD as numeric(18,2)) from H024"),
              QStringList{"Zboží|2|0"});
}

// "1e308" typed into the rate is not read as 1308: the text stays as typed,
// the user is told, and "Zapsat" writes nothing until the rate is one.
TEST_F(CastkyZapisuTest, ARateTypedWithLettersIsRefusedAndNothingIsWrittenWithIt)
{
    TFormU13* k = zacniNovou();
    ASSERT_TRUE(k);
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Kurz s.r.o."));
    pridejRadek(QStringLiteral("Služba"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("210"));
    for (const char* text : {"1e308", "25x"}) {
        SCOPED_TRACE(text);
        program->odpovedi().clear();
        napisDoHlavy(QStringLiteral("KURZ"), QLatin1String(text));
        // The number entry refuses the text whole and keeps the focus in the rate.
        EXPECT_EQ(zpravy(), QStringList{QStringLiteral("'") + QLatin1String(text) + QStringLiteral("' není platné číslo !")})
            << zpravy().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(ramec()->EditPole(QStringLiteral("KURZ"))->text(), QLatin1String(text));
        EXPECT_EQ(k->U223.CastkaPole(QStringLiteral("KURZ")), Currency::fromInt(1));

        program->odpovedi().clear();
        zapsat();
        EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Kurz \"") + QLatin1String(text)
                                        + QStringLiteral("\" není kladné číslo, faktura nebyla zapsána.\rOpravte kurz !")});
        EXPECT_EQ(faktur(), 0);
        EXPECT_TRUE(k->bF2);
        EXPECT_EQ(ramec()->EditPole(QStringLiteral("KURZ"))->text(), QLatin1String(text));
    }

    program->odpovedi().clear();
    napisDoHlavy(QStringLiteral("KURZ"), QStringLiteral("25"));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    program->odpovedi().answer(ui::Yes);
    zapsat();
    ASSERT_EQ(faktur(), 1);
    EXPECT_EQ(radky(data(), "select cast(KURZ as numeric(18,2)), cast(FAKTCELK as numeric(18,2)), "
                            "cast(KCCELC as numeric(18,2)) from H023"),
              QStringList{"25|12.1|302.5"});
}

} // namespace castkyzapisu
