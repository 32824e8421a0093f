// Goods reservations: the reservation carried to the cards of the linked items
// inside the caller's transaction, the chosen reservation handed back in the
// partner record or its order invoiced at once, a customer's reservations
// filled into a document, and the windows behind their slots.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include "books/dotazyoknem.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "stock/sluzby/rezervace.h"
#include "support/castky.h"
#include "support/qtprint.h"

namespace {

using testsupport::kc;

struct RezervaceZboziTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        stock::oknaRezervaci() = stock::OknaRezervaci{};
    }
    void TearDown() override
    {
        stock::oknaRezervaci() = stock::OknaRezervaci{};
        FirmaTest::TearDown();
    }
    QString rezervovano(int sklad, const char* cislo)
    {
        return testsupport::hodnota(dm.pFIBDBData, "select MNOZREZ from S011 where SKLAD = :P1 and CISLO = :P2", {sklad, cislo});
    }
};

// What the reservation dialog was given.
struct RzZadani {
    TS003Rec S003;
    stock::PolozkaRezervace polozka;
    QString nazevJmeno;
    bool prodej = false;
    int zobrazeno = 0;
};

// The reservation dialog as its user leaves it: the result, the partner and the current row.
struct RzDialogZbozi {
    int vysledek = 1;
    stock::RadekRezervace radek;
    QString novyPartner;
    RzZadani* zadani = nullptr;
    stock::VolbaRezervaceZbozi operator()(const stock::ZadaniRezervaceZbozi& z) const
    {
        if (zadani) *zadani = {z.S003, z.polozka, z.nazevJmeno, z.btnF8enable, zadani->zobrazeno + 1};
        stock::VolbaRezervaceZbozi v;
        v.eb = vysledek;
        v.S003 = z.S003;
        if (!novyPartner.isEmpty()) v.S003.NazevDO = novyPartner;
        v.rezervace = radek;
        return v;
    }
};

// A customer's reservations window with its list, its ticks and its answer.
struct RzOknoRezervaci {
    std::vector<int64_t> seznam;
    std::vector<int64_t> zaskrtnute;
    int vysledek = ui::Ok;
    int vytvoreno = 0;   // asked for
    int zobrazeno = 0;   // shown
    int64_t vynechano = -1;
    stock::VybraneRezervace operator()(const TS003Rec&, int64_t vynechID)
    {
        ++vytvoreno;
        vynechano = vynechID;
        stock::VybraneRezervace v;
        if (seznam.empty()) return v;   // nothing to show
        ++zobrazeno;
        if (vysledek != ui::Ok) return v;
        v.potvrzeno = true;
        for (const int64_t id : seznam)
            if (std::find(zaskrtnute.begin(), zaskrtnute.end(), id) != zaskrtnute.end()) v.id.push_back(id);
        v.naplnPol = [](int64_t id, MemTable& Dat) {
            Dat.Append();
            Dat.FieldByName("CISLO").setAsString(QStringLiteral("R%1").arg(id));
            Dat.Post();
        };
        return v;
    }
};

} // namespace

TEST_F(RezervaceZboziTest, LinkedItemsCarryTheReservationInTheCallersTransaction)
{
    for (const char* c : {"R1", "R6", "R7", "R8"})
        proved(QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('%1', 'Sada', 'ks', '1')").arg(c));
    proved("insert into S011 (SKLAD, CISLO, MNOZREZ) values (1, 'R1', 0)");
    proved("insert into S011 (SKLAD, CISLO, MNOZREZ) values (1, 'R6', 1)");
    proved("insert into S011 (SKLAD, CISLO, MNOZREZ) values (1, 'R7', 1)");
    proved("insert into S011 (SKLAD, CISLO, MNOZREZ) values (2, 'R8', 0)");
    proved("insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('R1', 'R7', '7', 4, 0)");
    proved("insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('R1', 'R6', '6', 0, 0)");
    proved("insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('R1', 'R8', '6', 2, 2)");
    proved("insert into S012 (CISLO, POLOZKA, TYP, KOEF, SKLAD) values ('R1', 'R6', '1', 3, 0)");

    struct Krok {
        int typ;
        QString cislo;
        const char* mnoz;
        const char *r6, *r7, *r8;
    };
    const Krok kroky[] = {
        {1, "R1", "10", "1", "3.5", "20"},   // 10 / 4 and 10 × 2; a coefficient of 0 and other links are left
        {2, "R1", "10", "1", "1", "0"},      // taken away again
        {1, "R'1", "10", "1", "1", "0"},     // numbers that no item has change nothing
        {1, QString(40, QLatin1Char('R')), "10", "1", "1", "0"},
        {1, "R1", "0.0001", "1", "1", "0.0002"},   // 0.0001 / 4 rounds to nothing and is skipped
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.cislo.toStdString() + " " + k.mnoz);
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        EXPECT_NO_THROW(stock::RezervaceAltPol(k.typ, 1, k.cislo, kc(k.mnoz), tr));
        EXPECT_TRUE(tr.active()) << "the caller ends its transaction";
        tr.commit();
        EXPECT_EQ(kc(rezervovano(1, "R6").toLatin1().constData()), kc(k.r6));
        EXPECT_EQ(kc(rezervovano(1, "R7").toLatin1().constData()), kc(k.r7));
        EXPECT_EQ(kc(rezervovano(2, "R8").toLatin1().constData()), kc(k.r8));
        EXPECT_EQ(kc(rezervovano(1, "R1").toLatin1().constData()), kc("0")) << "the item's own card is its caller's";
    }
    // a rolled-back caller leaves the cards as they were
    {
        db::Transaction tr(dm.pFIBDBData);
        stock::RezervaceAltPol(1, 1, "R1", kc("8"), tr);
        tr.rollback();
    }
    EXPECT_EQ(kc(rezervovano(1, "R7").toLatin1().constData()), kc("1"));
}

TEST_F(RezervaceZboziTest, ChosenReservationComesBackOrItsOrderIsInvoiced)
{
    struct Pripad {
        const char* popis;
        int ebVstup;
        int vysledek;
        std::optional<stock::OpravaDokladu> oprava;
        bool prodej;        // the sale button was on
        bool vratena;       // the reservation came back in the record
        bool fakturace;     // the order's invoicing started
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"looking only", 0, 1, std::nullopt, false, false, false, nullptr},
        {"document window takes it over", 21, 28, std::nullopt, true, true, false, nullptr},
        {"invoiced at once", 5, 28, std::nullopt, true, true, true, nullptr},
        {"correction busy with an order", 5, 28, stock::OpravaDokladu{4, ""}, true, true, false,
         "Musíte dokončit fakturaci objednávky !"},
        {"correction busy with a document", 5, 28, stock::OpravaDokladu{2, "250017"}, true, true, false,
         "Musíte dokončit opravu dokladu 250017 !"},
        {"correction busy with material", 5, 28, stock::OpravaDokladu{5, ""}, true, true, false,
         "Musíte dokončit spotřebu materiálu !"},
        {"correction busy with a claim", 5, 28, stock::OpravaDokladu{7, ""}, true, true, false,
         "Musíte dokončit převodku reklamace !"},
        {"correction in another mode", 5, 28, stock::OpravaDokladu{1, ""}, true, true, false, nullptr},
    };
    TDotazyOknem oknem;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        odpovedi.clear();
        RzZadani zadani;
        std::vector<std::pair<int64_t, int64_t>> faktury;
        stock::OknaRezervaci& o = stock::oknaRezervaci();
        o.rezervaceZbozi = RzDialogZbozi{p.vysledek, {QString(50, QLatin1Char('p')), " 4711 ", "88", kc("2.5")},
                                         QStringLiteral("Pneu Servis Brno"), &zadani};
        o.otevrenaOprava = [&]() { return p.oprava; };
        o.fakturaceObjednavky = [&](int64_t evidC, int64_t idRez) { faktury.emplace_back(evidC, idRez); };

        TS003Rec s;
        s.NazevDO = QStringLiteral("Stavby Novák");
        s.EvidC = 5;
        s.IDrez = 6;
        int eb = p.ebVstup;
        stock::RezervaceZbozi(eb, 3, "A1", "Pneu", "Letní", "ks", "Novák Jan", s, oknem);
        EXPECT_EQ(zadani.zobrazeno, 1);
        EXPECT_EQ(eb, p.vysledek);
        EXPECT_EQ(zadani.prodej, p.prodej);
        EXPECT_EQ(zadani.S003.EvidC, 0) << "cleared before the dialog";
        EXPECT_EQ(zadani.polozka.Sklad, 3);
        EXPECT_EQ(zadani.polozka.Popis, "Letní");
        EXPECT_EQ(zadani.nazevJmeno, "Novák Jan");
        EXPECT_EQ(s.NazevDO.str(), "Pneu Servis Brno") << "the partner record comes back";
        EXPECT_EQ(s.EvidC, p.vratena ? 4711 : 0);
        EXPECT_EQ(s.IDrez, p.vratena ? 88 : 0);
        if (p.vratena) {
            EXPECT_EQ(s.NazDO.str(), QString(40, QLatin1Char('p')));
            EXPECT_EQ(s.MnozR, kc("2.5"));
        }
        using Faktury = std::vector<std::pair<int64_t, int64_t>>;
        const Faktury ocekavane = p.fakturace ? Faktury{{4711, 88}} : Faktury{};
        EXPECT_EQ(faktury, ocekavane);
        EXPECT_EQ(zpravy(), p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList());
        stock::oknaRezervaci() = stock::OknaRezervaci{};
    }

    // numbers that are not numbers come back as 0
    odpovedi.clear();
    stock::oknaRezervaci().rezervaceZbozi = RzDialogZbozi{28, {"", "12'3", "", kc("1")}, {}, nullptr};
    TS003Rec s;
    int eb = 21;
    stock::RezervaceZbozi(eb, 1, "A1", "", "", "", "", s, oknem);
    EXPECT_EQ(s.EvidC, 0);
    EXPECT_EQ(s.IDrez, 0);

    // windows not there yet: the window's answerer says so, one without a
    // user keeps the same texts and shows nothing; nothing chosen
    const QStringList neni{"Rezervace zboží zatím není k dispozici.", "Fakturace objednávky zatím není k dispozici."};
    TDotazyBezObsluhy bezObsluhy;
    for (TDotazyUkonu* dotazy : {static_cast<TDotazyUkonu*>(&oknem), static_cast<TDotazyUkonu*>(&bezObsluhy)}) {
        odpovedi.clear();
        stock::oknaRezervaci() = stock::OknaRezervaci{};
        eb = 5;
        s.EvidC = 3;
        stock::RezervaceZbozi(eb, 1, "A1", "", "", "", "", s, *dotazy);
        EXPECT_NE(eb, 28);
        EXPECT_EQ(s.EvidC, 0);
        stock::oknaRezervaci().rezervaceZbozi = RzDialogZbozi{28, {"", "7", "8", kc("1")}, {}, nullptr};
        stock::RezervaceZbozi(eb, 1, "A1", "", "", "", "", s, *dotazy);
        EXPECT_EQ(zpravy(), dotazy == &oknem ? neni : QStringList());
    }
    EXPECT_EQ(bezObsluhy.texty, neni);
}

TEST_F(RezervaceZboziTest, CustomersReservationsFillTheDocument)
{
    MemTable dat;
    dat.addFields(std::array<MemFieldSpec, 1>{{{"CISLO", MemFieldType::String, 15}}});
    dat.Open();
    dat.Append();
    dat.FieldByName("CISLO").setAsString("X1");   // a line being typed

    RzOknoRezervaci okno;
    okno.seznam = {11, 12, 13};
    okno.zaskrtnute = {13, 11};
    stock::oknaRezervaci().rezervace = std::ref(okno);
    TDotazyOknem oknem;
    TS003Rec s;
    // no partner: no window
    stock::UkazRezervaci(s, true, dat, 0, oknem);
    EXPECT_EQ(okno.vytvoreno, 0);

    s.NazevDO = QStringLiteral("Stavby Novák");
    // a partner without reservations: the window is not shown
    okno.seznam.clear();
    stock::UkazRezervaci(s, true, dat, 11, oknem);
    EXPECT_EQ(okno.vytvoreno, 1);
    EXPECT_EQ(okno.zobrazeno, 0);
    EXPECT_EQ(dat.state(), MemTable::State::Insert);

    // cancelled: nothing added
    okno.seznam = {11, 12, 13};
    okno.vysledek = ui::Cancel;
    stock::UkazRezervaci(s, true, dat, 12, oknem);
    EXPECT_EQ(okno.zobrazeno, 1);
    EXPECT_EQ(dat.state(), MemTable::State::Insert);

    // OK: the line being typed is posted and the ticked reservations follow in the list's order
    okno.vysledek = ui::Ok;
    stock::UkazRezervaci(s, false, dat, 12, oknem);
    EXPECT_EQ(okno.vynechano, 12) << "the window leaves out the given reservation";
    EXPECT_EQ(dat.state(), MemTable::State::Browse);
    EXPECT_EQ(dat.RecNo(), 1);
    EXPECT_FALSE(dat.ControlsDisabled());
    QStringList cisla;
    for (dat.First(); !dat.Eof(); dat.Next()) cisla << dat.FieldByName("CISLO").AsString();
    EXPECT_EQ(cisla, (QStringList{"X1", "R11", "R13"}));

    // the window not there yet: said so, the document untouched; without a
    // user the text stays with the answerer
    stock::oknaRezervaci() = stock::OknaRezervaci{};
    stock::UkazRezervaci(s, true, dat, 0, oknem);
    EXPECT_EQ(zpravy(), QStringList{"Rezervace zatím není k dispozici."});
    EXPECT_EQ(dat.RecordCount(), 3);
    odpovedi.clear();
    TDotazyBezObsluhy bezObsluhy;
    stock::UkazRezervaci(s, true, dat, 0, bezObsluhy);
    EXPECT_EQ(bezObsluhy.texty, QStringList{"Rezervace zatím není k dispozici."});
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(dat.RecordCount(), 3);
}
