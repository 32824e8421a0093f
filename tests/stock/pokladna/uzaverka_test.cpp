// The closing of the cash desk driven through scripted dialogs: the figures
// the dialog opens with, the rows, counts and numbers the closing writes in
// its one transaction, the X report that writes nothing, and every refusal
// that leaves the database as it was.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include "books/dotazyoknem.h"
#include "stock/pokladna/pokladna_fixture.h"
#include "platform/format.h"
#include "stock/pokladna/formsev.h"
#include "support/modalni.h"
#include "stock/pokladna/dialogypokladny.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/pokladna/uzaverka.h"

namespace {

// The window's answers: what the closing tells the user reaches the scripted message boxes.
TDotazyOknem oknem;

using namespace pokladnatest;

class Uzaverka : public PokladnaTest {
public:
    // what the cases of a table reach through the fixture
    using PokladnaTest::s01;
    using PokladnaTest::vydanaCisla;

protected:
    const QDateTime den{QDate(2024, 3, 10), QTime(9, 30)};
    // What the dialog was opened with, and how many times.
    stock::DialogUzaverky videno;
    int otevreno = 0;

    void SetUp() override
    {
        PokladnaTest::SetUp();
        // the closing's own printout is only recorded here
        s01->Ramec().Predej = [this](TiskovaUloha& u, int zpus) {
            predlohy << u.parametry.value(0);
            zpusoby << zpus;
        };
        proved("insert into H011 (CU, UZIVATEL, KOD) values (1, 'Jana', 1)");
        proved("insert into H011 (CU, UZIVATEL, KOD) values (2, 'Petr', 2)");
        proved("insert into H011 (CU, UZIVATEL, KOD) values (3, 'Brigádník', 3)");
    }
    void TearDown() override
    {
        stock::NastavOknoUzaverky({});
        stock::NastavOknoMincovky({});
        PokladnaTest::TearDown();
    }

    // The dialog: cashier `cu` logs in, `uprav` changes what the cashier
    // types, and the dialog ends with `vysledek`.
    void dialog(int vysledek, int cu = 1, std::function<void(stock::DialogUzaverky&)> uprav = {})
    {
        stock::NastavOknoUzaverky([=, this](stock::DialogUzaverky& d) {
            ++otevreno;
            videno.titulek = d.titulek;
            videno.vypisUz = d.vypisUz;
            videno.Pocet = d.Pocet;
            videno.DatumUz = d.DatumUz;
            videno.Trzba = d.Trzba;
            videno.Karty = d.Karty;
            videno.Zust1 = d.Zust1;
            videno.Odvod = d.Odvod;
            videno.Zust2 = d.Zust2;
            d.CU = cu;
            if (uprav) uprav(d);
            return vysledek;
        });
    }
    // Statement 12 open (11 numbers handed out): opening 1 000, cash sales
    // and an expense to a balance of 5 000, one card sale.
    void vypis12()
    {
        vydanaCisla("PD", 11);
        vydanaCisla("PX", 200);
        radek(12, "PS", den.addSecs(-3600), 150, "POCSTAV", kc("1000"), QStringLiteral("Převod zůstatku po uzávěrce"));
        prodej(1201, 1, 12, den, kc("2000"));
        prodej(1202, 2, 12, den, kc("1400"));
        radek(12, "OV", den, 201, "OSTVYDAJE", kc("114"), QStringLiteral("Drobný nákup"));
        prodej(1203, 3, 12, den, kc("500"), true);
    }
    // What the database holds of the cash desk: journal rows, counts and numbers.
    QStringList stav()
    {
        return testsupport::radky(dm.pFIBDBData, "select VYPIS, TYP, FAKTURA, POCSTAV, ODVODTRZEB, ID_S018, DATUMUZ from S017"
                                                 " order by VYPIS, TYP, FAKTURA") +
               testsupport::radky(dm.pFIBDBData, "select * from S018") +
               testsupport::radky(dm.pFIBDBData, "select TYP, CISDOK from H016 order by 1, 2") +
               testsupport::radky(dm.pFIBDBData, "select VYPIS, BH from S021 order by DOKLAD");
    }
    int64_t pocet(const char* sql) { return cislo(QLatin1String(sql)); }
};

} // namespace

// Takeout by the balance less the opening balance: 4 000 of 5 000 goes, the
// 1 000 left opens the next statement; the statement and two cash documents
// are numbered; the closing date stays the last sale's day with the time of
// the closing; the Z report of the statement follows.
TEST_F(Uzaverka, ClosingTakesOutTheTakingsAndCarriesTheBalance)
{
    vypis12();
    TS001.OdvodTrzby = 3;
    TS001.TiskPoklUz = 1;
    dialog(22);
    stock::PoklUzaverka(1, oknem);

    EXPECT_EQ(videno.titulek, QStringLiteral("Pokladní uzávěrka - výpis 12"));
    EXPECT_EQ(videno.Pocet, 4);
    EXPECT_EQ(videno.Zust1, kc("5000"));
    EXPECT_EQ(videno.Trzba, kc("4114"));
    EXPECT_EQ(videno.Karty, kc("605"));
    EXPECT_EQ(videno.Odvod, kc("4000"));
    EXPECT_EQ(videno.Zust2, kc("1000"));
    EXPECT_EQ(videno.DatumUz, QDateTime(QDate(2024, 3, 10), QTime(0, 0)));

    EXPECT_EQ(text("select ODVODTRZEB from S017 where VYPIS = 12 and TYP = 'OT'"), QStringLiteral("4000"));
    EXPECT_EQ(text("select FAKTURA || '|' || POZNAMKA || '|' || ID_S018 || '|' || KNIHA || '|' || CU from S017 where TYP = 'OT'"),
              QStringLiteral("201|Odvod tržby|0|1|1"));
    EXPECT_EQ(pocet("select count(*) from S017 where TYP = 'OT' and cast(DATUMUZ as date) = '2024-03-10'"
                    " and DATUMUZ = DATUM and cast(DATUMUZ as time) <> '00:00:00'"), 1);
    EXPECT_EQ(text("select VYPIS || '|' || cast(POCSTAV as integer) || '|' || FAKTURA || '|' || POZNAMKA from S017 where TYP = 'PS' and VYPIS = 13"),
              QStringLiteral("13|1000|202|Převod zůstatku po uzávěrce"));
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select TYP, CISDOK from H016 order by 1, 2"),
              (QStringList{"PD|11", "PD|12", "PX|200", "PX|201", "PX|202"}));
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("Uzávěrka provedena - následuje tisk pokladního deníku")));
    EXPECT_EQ(predlohy, QStringList{QStringLiteral("TSKZVYP1")});
    EXPECT_EQ(zpusoby, QList<int>{21});
}

// The X report prints the open statement and writes nothing, however often;
// a cancel writes nothing either; a balance taken out whole opens no
// statement with a carried balance; the cash journal is the printout when
// the firm does not print the narrow report.
TEST_F(Uzaverka, XReportAndCancelWriteNothing)
{
    vypis12();
    const QStringList predtim = stav();
    dialog(21);
    stock::PoklUzaverka(1, oknem);
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(otevreno, 2);
    EXPECT_EQ(videno.vypisUz, 12);
    EXPECT_EQ(stav(), predtim);
    EXPECT_EQ(predlohy, (QStringList{"TSKPOKD1", "TSKPOKD1"}));
    EXPECT_EQ(zpusoby, (QList<int>{21, 21}));

    dialog(2);
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(stav(), predtim);

    // the narrow report chosen for print goes to the workstation's receipt printer
    TS001.TiskPoklUz = 1;
    TS002.TypProdPP = 11;
    QStringList naUzkou;
    s01->Ramec().TiskParagon = [&](stock::RamecTisku& r) { naUzkou << r.Sestava.parametry.value(0); };
    dialog(21, 1, [](stock::DialogUzaverky& d) { d.RadioGroup1 = 1; });
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(naUzkou, QStringList{QStringLiteral("TSKZVYP1")});
    EXPECT_EQ(stav(), predtim);
    TS001.TiskPoklUz = 0;
    TS002.TypProdPP = 1;

    TS001.OdvodTrzby = 0;
    dialog(22);
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(text("select ODVODTRZEB from S017 where TYP = 'OT'"), QStringLiteral("5000"));
    EXPECT_EQ(pocet("select count(*) from S017 where VYPIS = 13"), 0);
    EXPECT_EQ(pocet("select count(*) from H016 where TYP = 'PX'"), 2);
}

// Closing by date on the 10th: what is dated the 11th moves to the next
// statement (documents marked), what is dated the 10th stays.
TEST_F(Uzaverka, ClosingByDateMovesTheNextDayIntoTheNextStatement)
{
    vypis12();
    prodej(1204, 4, 12, den.addDays(1), kc("100"));
    radek(12, "OP", den.addDays(1), 203, "OSTPRIJMY", kc("50"), QStringLiteral("Vklad"));
    TS001.UzavPokl = "1";
    TS001.OdvodTrzby = 2;
    TH002.DatumZapis = QDate(2024, 3, 10);
    dialog(22);
    stock::PoklUzaverka(2, oknem);
    EXPECT_EQ(videno.DatumUz.date(), QDate(2024, 3, 10));
    // the figures the dialog opens with are those of the closing day
    EXPECT_EQ(videno.Zust1, kc("5000"));
    EXPECT_EQ(text("select POCSTAV from S017 where VYPIS = 13 and TYP = 'PS'"), QStringLiteral("5000"));
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select DOKLAD, VYPIS, BH from S021 order by DOKLAD"),
              (QStringList{"1201|12|N", "1202|12|N", "1203|12|N", "1204|13|A"}));
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select VYPIS, TYP, FAKTURA from S017 where VYPIS = 13 order by TYP, FAKTURA"),
              (QStringList{"13|OP|203", "13|PR|4", "13|PS|202"}));
    EXPECT_EQ(pocet("select count(*) from S017 where VYPIS = 12 and TYP = 'OT'"), 1);
}

// With the coin count on, the confirmed count is stored and the takeout row
// points to it; with it off no count is written and the row points nowhere.
TEST_F(Uzaverka, CoinCountIsStoredWithTheTakeout)
{
    vypis12();
    TS001.PPMincovka = 1;
    TS001.OdvodTrzby = 2;
    dialog(22, 1, [](stock::DialogUzaverky& d) {
        d.S018.Edit();
        d.S018.FieldByName(QStringLiteral("P1000")).setAsInteger(4);
        d.S018.FieldByName(QStringLiteral("P200")).setAsInteger(5);
        d.S018.Post();
        d.Odvod = kc("5000");
        // a closing time typed by the cashier stays as typed
        d.DatumUz = QDateTime(QDate(2024, 3, 10), QTime(17, 45));
    });
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(pocet("select count(*) from S017 where TYP = 'OT' and DATUMUZ = '2024-03-10 17:45:00'"), 1);
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select M.TYP, M.MENA, M.P1000, M.P200, M.P1 from S017 A"
                                                " join S018 M on M.ID2 = A.ID_S018 where A.TYP = 'OT'"),
              QStringList{QStringLiteral("PH|CZK|4|5|0")});
}

// Whatever stops a closing stops it before anything is written, with its
// message: a cashier without the right (checked by the closing itself, not
// only by the dialog), a count with negative pieces, a takeout above the
// balance, the statement closed by another desk while the dialog was open, a
// series that is not set up or is used up, consignment goods without a
// purchase price, and no closing dialog at all.
TEST_F(Uzaverka, RefusalsWriteNothing)
{
    vypis12();
    proved("insert into H012 (CU, TABULKA, KOD, PRAVO) values (2, 'S017', 'FX', 'N')");
    TS001.PPMincovka = 1;
    const QStringList predtim = stav();
    struct Pripad {
        const char* nazev;
        int cu;
        std::function<void(Uzaverka&, stock::DialogUzaverky&)> uprav;
        QString zprava;
    };
    const QString bezPrava = QStringLiteral("Nemáte oprávnění pro uzávěrku !");
    const std::vector<Pripad> pripady = {
        {"nobody logged in", -1, {}, bezPrava},
        {"unknown user", 77, {}, bezPrava},
        {"right refused", 2, {}, bezPrava},
        {"level 3", 3, {}, bezPrava},
        {"negative pieces", 1,
         [](Uzaverka&, stock::DialogUzaverky& d) {
             d.S018.Edit();
             d.S018.FieldByName(QStringLiteral("P100")).setAsInteger(-2);
             d.S018.Post();
         },
         QStringLiteral("Počet kusů 100 Kč v mincovce nesmí být záporný !")},
        {"takeout above the balance", 1, [](Uzaverka&, stock::DialogUzaverky& d) { d.Odvod = kc("5000.01"); },
         QStringLiteral("Odvod tržby (5000,01 Kč) je vyšší než zůstatek pokladny (5000,00 Kč) - uzávěrka nebyla provedena !")},
        {"closed meanwhile", 1,
         [](Uzaverka& t, stock::DialogUzaverky&) { t.vydanaCisla("PD", 12); },
         QStringLiteral("Výpis 12 byl mezitím uzavřen jinde - uzávěrka nebyla provedena !")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        odpovedi.clear();
        predlohy.clear();
        dialog(22, p.cu, [this, &p](stock::DialogUzaverky& d) {
            if (p.uprav) p.uprav(*this, d);
        });
        stock::PoklUzaverka(1, oknem);
        EXPECT_EQ(zpravy(), QStringList{p.zprava});
        EXPECT_TRUE(predlohy.isEmpty());
        if (QLatin1String(p.nazev) == QLatin1String("closed meanwhile")) {
            proved("delete from H016 where TYP = 'PD' and CISDOK = 12");
        }
        EXPECT_EQ(stav(), predtim);
    }

    // the level-3 cashier closes where the firm lets that level close
    TS001.UzavPokl3 = 1;
    TS001.PPMincovka = 0;
    dialog(22, 3);
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(pocet("select count(*) from S017 where TYP = 'OT' and CU = 3"), 1);
}

TEST_F(Uzaverka, NoSeriesConsignmentOrDialogStopsBeforeTheDialog)
{
    vypis12();
    const QStringList predtim = stav();
    dialog(22);
    struct Pripad {
        const char* nazev;
        std::function<void(Uzaverka&)> priprav, vrat;
        QString zprava;
    };
    const std::vector<Pripad> pripady = {
        {"no series", [](Uzaverka&) { TS002.KnihaSPok = 9; }, [](Uzaverka&) { TS002.KnihaSPok = 1; },
         QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení")},
        {"consignment without a price",
         [](Uzaverka& t) {
             t.s01->RadekS001.addColumn(QStringLiteral("KOMISPOLV"), QStringLiteral("A100"), 15);
         },
         [](Uzaverka& t) { t.s01->RadekS001.set(QStringLiteral("KOMISPOLV"), QString()); },
         QStringLiteral("Byly nalezeny položky komisního zboží\rbez zadané nákupní ceny ! - Doplňte !")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        odpovedi.clear();
        otevreno = 0;
        p.priprav(*this);
        stock::PoklUzaverka(1, oknem);
        EXPECT_EQ(zpravy(), QStringList{p.zprava});
        EXPECT_EQ(otevreno, 0);
        EXPECT_EQ(stav(), predtim);
        if (p.vrat) p.vrat(*this);
    }
}

// A series used up: the numbering's own warning, and the closing stops
// inside its transaction without writing.
TEST_F(Uzaverka, UsedUpSeriesStopsTheClosing)
{
    vypis12();
    proved("update H015 set MAXCISLO = 201 where TYPKNIHY = 'PX'");
    TS001.OdvodTrzby = 2;
    const QStringList predtim = stav();
    dialog(22);
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(stav(), predtim);
    EXPECT_FALSE(odpovedi.saw(QStringLiteral("Uzávěrka provedena - následuje tisk pokladního deníku")));
    EXPECT_TRUE(predlohy.isEmpty());
}

// A database failure in the middle of the closing undoes every write, is
// written to the change log with the statement and the error, and is said once.
TEST_F(Uzaverka, FailureInTheMiddleUndoesEverything)
{
    vypis12();
    proved("CREATE EXCEPTION E_TEST 'zkušební chyba'");
    proved("CREATE TRIGGER S017_TEST FOR S017 BEFORE INSERT AS BEGIN IF (NEW.TYP = 'PS') THEN EXCEPTION E_TEST; END");
    TS001.OdvodTrzby = 2;
    const QStringList predtim = stav();
    dialog(22);
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(stav(), predtim);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Chyba ! Uzávěrka nemohla být dokončena !")});
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select TABULKA, KLICE, ZMENA, POPISZMENY from H005"),
              QStringList{QStringLiteral("S017|12|TFormS01.PoklUzaverka|Chyba ! Uzávěrka nemohla být dokončena !")});
    EXPECT_TRUE(text("select SEZNAMZMEN from H005").contains(QStringLiteral("zkušební chyba")));
    EXPECT_TRUE(predlohy.isEmpty());
}

// The coin-count entry: a confirmed count is copied into the caller's row
// with its amounts and ZAPIS 1; a cancel leaves ZAPIS 0; without a dialog it
// says so and counts as a cancel.
TEST_F(Uzaverka, CoinCountEntryCopiesAConfirmedCount)
{
    MemTable s018(QStringLiteral("S018"));
    stock::DefinujMincovku(s018);
    stock::NastavOknoMincovky([](MemTable& p018) {
        p018.Edit();
        p018.FieldByName(QStringLiteral("P2000")).setAsInteger(1);
        p018.FieldByName(QStringLiteral("P5")).setAsInteger(3);
        p018.Post();
        return 1;
    });
    stock::Mincovka1(s018);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("ZAPIS")).AsInteger(), 1);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("P2000")).AsInteger(), 1);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("K5")).AsCurrency(), kc("15"));
    EXPECT_EQ(s018.FieldByName(QStringLiteral("KCELK")).AsCurrency(), kc("2015"));

    stock::NastavOknoMincovky([](MemTable&) { return 2; });
    stock::Mincovka1(s018);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("ZAPIS")).AsInteger(), 0);

}

// The desk's own coin-count dialog as the cashier works it: only digits pass,
// Enter moves to the next count, the amounts and the total follow the counts,
// "Zapsat" confirms; Esc cancels; Ctrl+Enter asks first and only Yes confirms.
TEST_F(Uzaverka, CoinCountDialogTakesDigitsOnly)
{
    MemTable s018(QStringLiteral("S018"));
    stock::DefinujMincovku(s018);
    stock::NastavOknoMincovky({});
    testsupport::ModalniSkript skript;
    const auto edit = [](QWidget* w, const char* jmeno) { return w->findChild<QLineEdit*>(QLatin1String(jmeno)); };
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSEV*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zadání mincovky"));
        QLineEdit* p1000 = edit(w, "P1000");
        p1000->setFocus();
        testsupport::pis(p1000, QStringLiteral("2a-x"));
        EXPECT_EQ(p1000->text(), QStringLiteral("2"));
        QTest::keyClick(p1000, Qt::Key_Return);
        EXPECT_TRUE(edit(w, "P500")->hasFocus());
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("K1000"))->text(),
                  format::currToStrF(kc("2000"), format::FloatFormat::Number, 18, 2));
        testsupport::pis(edit(w, "P1"), QStringLiteral("3"));
        QTest::keyClick(edit(w, "P1"), Qt::Key_Return);
        EXPECT_EQ(d->celkem->text(), format::currToStrF(kc("2003"), format::FloatFormat::Number, 18, 2));
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
    });
    stock::Mincovka1(s018);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("ZAPIS")).AsInteger(), 1);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("P1000")).AsInteger(), 2);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("P1")).AsInteger(), 3);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("KCELK")).AsCurrency(), kc("2003"));

    skript.pak([&](QWidget* w) {
        // every entry starts with a count of its own
        EXPECT_EQ(edit(w, "P1000")->text(), QString());
        testsupport::pis(edit(w, "P5"), QStringLiteral("7"));
        QTest::keyClick(edit(w, "P5"), Qt::Key_Escape);
    });
    stock::Mincovka1(s018);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("ZAPIS")).AsInteger(), 0);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("P5")).AsInteger(), 0);

    odpovedi.answer(ui::No);
    odpovedi.answer(ui::Yes);
    skript.pak([&](QWidget* w) {
        testsupport::pis(edit(w, "P5"), QStringLiteral("4"));
        QTest::keyClick(edit(w, "P5"), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(edit(w, "P5"), Qt::Key_Return, Qt::ControlModifier);
    });
    stock::Mincovka1(s018);
    EXPECT_EQ(zpravy(), (QStringList{"Opravdu zapsat mincovku ?", "Opravdu zapsat mincovku ?"}));
    EXPECT_EQ(s018.FieldByName(QStringLiteral("ZAPIS")).AsInteger(), 1);
    EXPECT_EQ(s018.FieldByName(QStringLiteral("KCELK")).AsCurrency(), kc("20"));
}

// A firm database of the previous version gets the coin counts by its
// upgrade, as a new firm has them; a second run changes nothing.
TEST_F(Uzaverka, UpgradeGivesOlderFirmsTheCoinCounts)
{
    const auto popis = [](db::Database& d) {
        return firmatest::popisTabulek(d, QStringLiteral("= 'S018'")) +
               testsupport::radky(d, "select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where RDB$GENERATOR_NAME = 'S018_ID2'");
    };
    QStringList ocekavane;
    {
        testsupport::TempDatabase vzor("DATA.FDB");
        ocekavane = popis(*vzor.connect());
    }
    ASSERT_EQ(ocekavane.last(), QStringLiteral("S018_ID2"));
    overUpgradZ533({{"no coin counts", {"DROP TABLE S018", "DROP GENERATOR S018_ID2"}}, {"the table there", {}}}, popis,
                   ocekavane);
}

// A closing whose posting is refused (here: the accounting's cash book has no
// series) is not made at all: the refusal is said and nothing is written.
TEST_F(Uzaverka, RefusedPostingStopsTheClosing)
{
    vypis12();
    TS001.UzavPoklUcto = 1;
    const QStringList predtim = stav();
    dialog(22);
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(stav(), predtim);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Pokladní kniha č. 0 nemá číselnou řadu příjmových dokladů !")});
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select count(*) from H005"), QStringList{QStringLiteral("0")});
    EXPECT_TRUE(predlohy.isEmpty());
}

// The card sales' invoice is written by the closing in its transaction: there
// with the closing, gone with a closing that fails.
TEST_F(Uzaverka, CardInvoiceGoesWithTheClosing)
{
    vypis12();
    TS001.UzavPoklKar = 1;
    TS001.OdvodTrzby = 2;
    TS002.PPKnihaFa = 1;
    TS002.PPForUhrKa = "K";
    proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO)"
           " values ('FV', 1, 'Vydané faktury', '311000', 2410001, 2419999, 2410001)");
    proved("CREATE EXCEPTION E_TEST 'zkušební chyba'");
    proved("CREATE TRIGGER S017_TEST FOR S017 BEFORE INSERT AS BEGIN IF (NEW.TYP = 'PS') THEN EXCEPTION E_TEST; END");
    dialog(22);
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Chyba ! Uzávěrka nemohla být dokončena !")});
    EXPECT_EQ(pocet("select count(*) from H023"), 0);
    proved("DROP TRIGGER S017_TEST");
    odpovedi.clear();
    stock::PoklUzaverka(1, oknem);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Uzávěrka provedena - následuje tisk pokladního deníku")});
    EXPECT_EQ(text("select NAZEV from H023"), QStringLiteral("PRODEJ NA KARTU"));
    EXPECT_EQ(pocet("select count(*) from S017 where TYP = 'OT'"), 1);
}
