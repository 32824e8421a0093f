// The received-invoice book at work through its widgets: a failed write
// leaves nothing and the entry open, an exhausted series is refused, the
// storno of a posted invoice, the recapitulation in a foreign currency, with
// quantities, for a non-payer, the line dropped without text, the copy as
// one line outside VAT, the rate captions across 2013, and the marks' totals.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include "books/seznamknihy.h"
#include "fakturyptest.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/text/dates.h"

namespace knihafp {

using namespace fakturyptest;

class KnihaFPTest : public FakturyPTest {
protected:
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;   // no posting offered after "Zapsat"
        // Enter on the questions of the write: a new supplier joins the address book.
        program->odpovedi().fallback = ui::Yes;
    }
    // F2, a supplier and one line at the basic rate.
    void napisFakturu(const QString& nazev = u("Dodavatel Gama"), const QString& zaklad = u("1000"))
    {
        ASSERT_TRUE(zacni()) << vse();
        napis("NAZEV", nazev);
        napis("VARSYM", u("1001"));
        radek(u("310"), zaklad, u("Práce"));
        ASSERT_GE(kniha->U222.RecordCount(), 1) << vse();
    }
    QString novaFaktura(const QString& nazev = u("Dodavatel Gama"), const QString& zaklad = u("1000"))
    {
        napisFakturu(nazev, zaklad);
        zapsat();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    bool naFakturu(const QString& n)
    {
        kniha->OpenDS1();
        zpracuj();
        return kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n});
    }
};

TEST_F(KnihaFPTest, AWriteThatFailsAtTheLinesLeavesNothingAndTheEntryOpen)
{
    ASSERT_NO_FATAL_FAILURE(napisFakturu());
    for (const char* s : {"CREATE EXCEPTION E_TEST_H022 'radek odmitnut'",
                          "CREATE TRIGGER H022_TEST FOR H022 ACTIVE BEFORE INSERT POSITION 9 AS BEGIN "
                          "EXCEPTION E_TEST_H022; END"})
        testsupport::proved(data(), u(s));
    zapsat();
    EXPECT_TRUE(zpravy().contains(u("Fakturu se nepodařilo zapsat !"))) << vse();
    for (const char* t : {"H021", "H022", "H072", "H031", "H032", "H016"})
        EXPECT_EQ(hodnota(u("select count(*) from ") + QLatin1String(t)), u("0")) << t;
    EXPECT_EQ(hodnota(u("select count(*) from H005 where TABULKA = 'H021' and ZMENA = 'TFormU12.ZapisData' and POPISZMENY = 'Fakturu se nepodařilo zapsat !' and SEZNAMZMEN containing 'radek odmitnut'")),
              u("1")) << radky(u("select TABULKA, ZMENA, POPISZMENY from H005")).join('\n').toStdString();
    // the entry stays open with what was typed, and writes once the fault is gone
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(naObrazovce("NAZEV"), u("Dodavatel Gama"));
    EXPECT_EQ(naObrazovce("FAKTURA"), u("0"));
    testsupport::proved(data(), u("DROP TRIGGER H022_TEST"));
    zapsat();
    EXPECT_EQ(hodnota(u("select count(*) from H022")), u("1")) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("1"));
}

TEST_F(KnihaFPTest, AnExhaustedSeriesIsRefused)
{
    testsupport::proved(data(), u("update H015 set MAXCISLO = AKTCISLO - 1 where TYPKNIHY = 'FP' and KOD = 1"));
    ASSERT_NO_FATAL_FAILURE(napisFakturu());
    zapsat();
    EXPECT_TRUE(zpravy().contains(u("Číselná řada faktur přijatých je vyčerpána !\rFaktura nebyla zapsána."))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0"));
    EXPECT_EQ(hodnota(u("select count(*) from H021 where FAKTURA < 0")), u("0"));
    EXPECT_TRUE(kniha->bF2);
}

TEST_F(KnihaFPTest, TheStornoOfAPostedInvoiceEmptiesItsHeadAndKeepsItsLines)
{
    const QString n = novaFaktura();
    ASSERT_FALSE(n.isEmpty()) << vse();
    testsupport::proved(data(), u("update H021 set ZAUCT = 'A' where FAKTURA = ") + n);
    ASSERT_TRUE(naFakturu(n));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);   // "Opravdu chcete fakturu … vystornovat ?"
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_EQ(zpravy(), (QStringList{u("Faktura již byla zaúčtována !"), u("Opravdu chcete fakturu ") + n + u(" vystornovat ?")}));
    EXPECT_EQ(radky(u("select NAZEV, DATVYST, DATDPH, DATSPLAT, KCBD2, KCDPH2, FAKTCELK, KCCELC, OBDOBIDPH, ZAUCT, BP from H021")),
              QStringList{u("*STORNO* Dodavatel Gama||||0|0|0|0|0|A|A")});
    EXPECT_EQ(hodnota(u("select count(*) from H022")), u("1"));
    EXPECT_EQ(radky(u("select TEXT from H072 order by ID")), (QStringList{u("Zápis faktury "), u("STORNO faktury")}));
    // a second storno is refused
    program->odpovedi().clear();
    ASSERT_TRUE(naFakturu(n));
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_EQ(zpravy(), QStringList{u("Faktura ") + n + u(" již byla vystornována !")}) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H072")), u("2"));
}

TEST_F(KnihaFPTest, ALongNameIsCutToFortyWithItsStornoPrefix)
{
    const QString nazev = u("Dodavatel s opravdu dlouhým názvem 1234");   // 39 characters
    const QString n = novaFaktura(nazev);
    ASSERT_TRUE(naFakturu(n));
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_EQ(hodnota(u("select NAZEV from H021")), (u("*STORNO* ") + nazev).left(40));
}

TEST_F(KnihaFPTest, ForeignCurrencyBandsAreConvertedOneByOne)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Lieferant GmbH"));
    napis("VARSYM", u("1001"));
    napis("MENA", u("EUR"));
    napis("KURZ", u("25,5"));
    radek(u("310"), u("100"), u("Dienst"));
    EXPECT_EQ(naObrazovce("KCBD2") + u("|") + naObrazovce("KCDPH2") + u("|") + naObrazovce("FAKTCELK") + u("|") + naObrazovce("KCCELC"),
              u("2 550,00|535,50|121,00|3 085,50"));
    zapsat();
    EXPECT_EQ(radky(u("select MENA, KURZ, KCBD2, KCDPH2, FAKTCELK, KCCELC from H021")), QStringList{u("EUR|25.5|2550|535.5|121|3085.5")})
        << vse();
    EXPECT_EQ(radky(u("select KCBD, KCDPH, CENA from H022")), QStringList{u("100|21|100")});
}

// The titles a grid shows for its visible columns, and those of them written
// as a column is (capitals only: "TYPDPH", "KCBD").
QStringList titulky(const QTableView* g)
{
    QStringList s;
    const QAbstractItemModel* m = g->model();
    for (int c = 0; m && c < m->columnCount(); ++c)
        if (!g->isColumnHidden(c)) s << m->headerData(c, Qt::Horizontal).toString();
    return s;
}
QStringList jakoSloupce(const QStringList& titulky)
{
    static const QRegularExpression sloupec(QStringLiteral("^[A-Z][A-Z0-9_]{2,}$"));
    QStringList s;
    for (const QString& t : titulky)
        if (sloupec.match(t).hasMatch() && t != QLatin1String("DPH")) s << t;
    return s;
}

// The list of invoices and the grid of their lines title their columns in
// Czech, during entry and afterwards, and show the amounts as "1 234,50".
TEST_F(KnihaFPTest, TheListAndTheLinesShowCzechTitlesAndAmounts)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Gama"));
    napis("VARSYM", u("1001"));
    const QStringList zapis = titulky(ramec()->DBGridA2);
    for (const char* c : {"Typ DPH", "Popis", "Základ", "Sazba", "DPH", "Účet"})
        EXPECT_TRUE(zapis.contains(u(c))) << c << ": " << zapis.join(u(", ")).toStdString();
    EXPECT_EQ(jakoSloupce(zapis), QStringList());
    // the firm keeps no quantities: their columns are not shown
    EXPECT_FALSE(zapis.contains(u("Množství")));
    radek(u("310"), u("1234,5"), u("Práce"));
    ASSERT_EQ(kniha->U222.RecordCount(), 1) << vse();
    const int zaklad = ramec()->DataSourceA2->columnOf(u("KCBD"));
    ASSERT_GE(zaklad, 0);
    EXPECT_EQ(ramec()->DataSourceA2->index(0, zaklad).data().toString().replace(QChar(0xA0), QLatin1Char(' ')),
              u("1 234,50"));
    zapsat();
    EXPECT_EQ(hodnota(u("select KCBD from H022")), u("1234.5")) << vse();

    const QStringList seznam = titulky(kniha->DBGrid1);
    for (const char* c : {"Číslo faktury", "Dodavatel", "Splatnost"})
        EXPECT_TRUE(seznam.contains(u(c))) << c << ": " << seznam.join(u(", ")).toStdString();
    EXPECT_EQ(jakoSloupce(seznam), QStringList());
    const QStringList prohlizeni = titulky(ramec()->DBGridA2);
    EXPECT_TRUE(prohlizeni.contains(u("Základ"))) << prohlizeni.join(u(", ")).toStdString();
    EXPECT_EQ(jakoSloupce(prohlizeni), QStringList());
}

// Every grid of the book as its user meets it, each titled in Czech, none by
// a column's name: the list, the tabs of the detail under it (the lines, the
// payments, the history), the detail's lines while browsing and while the
// invoice is corrected, its schedule and its approvers.
TEST_F(KnihaFPTest, EveryGridOfTheBookTitlesItsColumnsInCzech)
{
    const QString n = novaFaktura();
    ASSERT_FALSE(n.isEmpty()) << vse();
    ASSERT_TRUE(naFakturu(n));
    const auto zkontroluj = [](const QTableView* g, const char* kde) {
        SCOPED_TRACE(kde);
        const QStringList t = titulky(g);
        EXPECT_FALSE(t.isEmpty()) << g->objectName().toStdString();
        EXPECT_LE(t.size(), 20) << g->objectName().toStdString() << ": " << t.join(u(", ")).toStdString();
        EXPECT_TRUE(jakoSloupce(t).isEmpty()) << g->objectName().toStdString() << ": " << jakoSloupce(t).join(u(", ")).toStdString();
    };
    zkontroluj(kniha->DBGrid1, "the list");
    ASSERT_TRUE(kniha->TabControlH1);
    QStringList zalozky;
    for (int i = 1; i < kniha->TabControlH1->count(); ++i) {
        zalozky << kniha->TabControlH1->tabText(i);
        QTest::mouseClick(kniha->TabControlH1, Qt::LeftButton, {}, kniha->TabControlH1->tabRect(i).center());
        zpracuj();
        const std::string kde = "the list's tab " + kniha->TabControlH1->tabText(i).toStdString();
        zkontroluj(kniha->DBGrid2, kde.c_str());
    }
    EXPECT_EQ(zalozky, (QStringList{u("Položky"), u("Úhrady"), u("Historie"), u("Dokumenty")}));
    testsupport::zalozka(kniha->PageControl1, u("Detail"));
    zpracuj();
    zkontroluj(ramec()->DBGridA2, "the detail's lines");
    zkontroluj(ramec()->DBGridSplatky, "the schedule");
    zkontroluj(ramec()->DBGridSchval, "the approvers");
    ASSERT_TRUE(zacni(Qt::NoModifier, Qt::Key_F9)) << vse();
    zkontroluj(ramec()->DBGridA2, "the lines being corrected");
}

TEST_F(KnihaFPTest, QuantitiesAreKeptWhenTheFirmKeepsThem)
{
    TU001.FPZapisMnoz = 1;
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Delta"));
    napis("VARSYM", u("1001"));
    QTableView* grid = ramec()->DBGridA2;
    grid->setFocus();
    zpracuj();
    if (kniha->U222.state() == MemTable::State::Browse) kniha->U222.Append();
    zpracuj();
    bunka(u("POPIS"), u("Šrouby"));
    bunka(u("MNOZ"), u("4"));
    bunka(u("CENA"), u("250"));
    bunka(u("TYPDPH"), u("310"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    zpracuj();
    if (kniha->U222.state() != MemTable::State::Browse) kniha->U222.Post();
    EXPECT_EQ(naObrazovce("KCBD2"), u("1 000,00")) << vse();
    // a base typed for a quantity gives the unit price
    kniha->U222.Append();
    zpracuj();
    bunka(u("POPIS"), u("Matice"));
    bunka(u("MNOZ"), u("2"));
    bunka(u("TYPDPH"), u("310"));
    bunka(u("KCBD"), u("500"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    zpracuj();
    if (kniha->U222.state() != MemTable::State::Browse) kniha->U222.Post();
    zapsat();
    EXPECT_EQ(radky(u("select MNOZ, CENA, KCBD, KCDPH, SAZBADPH, TYPDPH from H022 order by RADEK")),
              (QStringList{u("4|250|1000|210|21|310"), u("2|250|500|105|21|310")})) << vse();
}

TEST_F(KnihaFPTest, ANonPayersLinesAreOutsideVat)
{
    TH002.PlatceDPH = QStringLiteral("N");
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Epsilon"));
    napis("VARSYM", u("1001"));
    kniha->U222.Append();
    EXPECT_EQ(kniha->U222.TextPole(u("TYPDPH")), u("009"));
    kniha->U222.Cancel();
    radek(QString(), u("500"), u("Nájem"));
    EXPECT_EQ(naObrazovce("KCND"), u("500,00")) << vse();
    zapsat();
    EXPECT_EQ(radky(u("select TYPDPH, KCBD, KCDPH from H022")), QStringList{u("009|500|0")}) << vse();
    EXPECT_EQ(radky(u("select KCND, KCBD2, FAKTCELK, KCCELC from H021")), QStringList{u("500|0|500|500")});
}

// With the job-order costs taken from the head ("FPStred" 1) the amount
// outside VAT is the job order's cost at its CZK amount, as the bases are.
TEST_F(KnihaFPTest, TheAmountOutsideVatIsTheJobOrdersCostAtItsAmount)
{
    TU001.FPStred = QStringLiteral("1");
    testsupport::proved(data(), u("insert into V021 (ZAKAZKA, KNIHA, NAZEV) values (7, 1, 'Stavba Brno')"));
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Zeta"));
    napis("VARSYM", u("1001"));
    radek(u("009"), u("500"), u("Nájem lešení"), QString(), u("7"));
    radek(u("310"), u("1000"), u("Montáž"), QString(), u("7"));
    ASSERT_EQ(naObrazovce("KCND"), u("500,00")) << vse();
    zapsat();
    EXPECT_EQ(radky(u("select ZAKAZKA, KCND, KCND1, KCBD2 from H021")), QStringList{u("7|500|500|1000")}) << vse();
    EXPECT_EQ(radky(u("select ZAKAZKA, RADEK, PCENA, PCENAD, TYPD, POPIS from V022 where ZDROJ = 'FP' order by RADEK")),
              (QStringList{u("7|1|500|500|0|Nájem lešení"), u("7|2|1000|1210|2|Nájem lešení")}));
}

TEST_F(KnihaFPTest, ALineWithoutTextOrBaseIsDroppedAndItsNumberReused)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Zeta"));
    napis("VARSYM", u("1001"));
    napis("TEXTFA", u("Energie"));
    kniha->U222.Append();
    zpracuj();
    try {
        kniha->U222.Post();
    } catch (const MemTableAbort&) {
    }
    EXPECT_EQ(kniha->U222.RecordCount(), 0);
    EXPECT_EQ(kniha->rad2, 0);
    radek(u("310"), u("100"));
    ASSERT_EQ(kniha->U222.RecordCount(), 1);
    EXPECT_EQ(kniha->U222.FieldByName(u("RADEK")).AsInteger(), 1);
    EXPECT_EQ(kniha->U222.TextPole(u("POPIS")), u("Energie"));
}

TEST_F(KnihaFPTest, ACopyAsOneLineOutsideVatTakesTheCzkTotal)
{
    const QString n = novaFaktura();
    ASSERT_TRUE(naFakturu(n));
    ASSERT_TRUE(zacni(Qt::ControlModifier | Qt::ShiftModifier)) << vse();
    EXPECT_EQ(kniha->U222.RecordCount(), 1);
    EXPECT_EQ(naObrazovce("KNIHA"), u("0"));
    EXPECT_EQ(naObrazovce("KCND"), u("1 210,00"));
    EXPECT_EQ(naObrazovce("KCBD2"), u("0,00"));
    // series 0 gives no number: the user names the series first
    zapsat();
    EXPECT_TRUE(zpravy().contains(u("Nelze zapsat fakturu s číslem faktury = 0 !\rOpravte zadání !"))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("1"));
    napis("KNIHA", u("1"));
    zapsat();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("2")) << vse();
    EXPECT_EQ(radky(u("select KNIHA, KCND, KCBD2, KCCELC, VARSYM from H021 where FAKTURA <> :P1"), {n}),
              QStringList{u("1|1210|0|1210|1001")});
    EXPECT_EQ(radky(u("select TYPDPH, KCBD, KCDPH from H022 where FAKTURA <> :P1"), {n}), QStringList{u("009|1210|0")});
}

TEST_F(KnihaFPTest, TheRateCaptionsFollowTheVatDateAcross2013)
{
    ASSERT_TRUE(zacni()) << vse();
    // the rows of the totals box shown, by their captions; a second reduced
    // rate only from 2015 to 2023
    const auto popisky = [this] {
        QStringList l;
        for (QLabel* p : ramec()->GroupSoucty->findChildren<QLabel*>())
            if (p->text().contains(u("sazba")) && p->isVisibleTo(ramec()->GroupSoucty)) l << p->text();
        l.sort();
        return l.join('|').toStdString();
    };
    napis("DATDPH", u("31.12.2012"));
    EXPECT_EQ(popisky(), "Snížená sazba 14%|Základní sazba 20%");
    napis("DATDPH", u("01.01.2013"));
    EXPECT_EQ(popisky(), "Snížená sazba 15%|Základní sazba 21%");
    napis("DATDPH", u("31.02.2013"));
    // a date the calendar has not is refused where it is typed, and the head keeps its date
    EXPECT_TRUE(zpravy().contains(u("Chybné zadání datumu !"))) << vse();
    EXPECT_EQ(UzivatelskyProgram::fokus(), ramec()->EditPole(u("DATDPH")));
    EXPECT_EQ(kniha->U221.FieldByName(u("DATDPH")).AsDate(), QDate(2013, 1, 1));
    napis("DATDPH", u("01.01.2015"));
    EXPECT_EQ(popisky(), "2.snížená sazba 10%|Snížená sazba 15%|Základní sazba 21%");
    EXPECT_TRUE(ramec()->EditPole(u("KCBD3"))->isVisibleTo(ramec()->GroupSoucty));
    napis("DATDPH", u("01.01.2026"));
    EXPECT_EQ(popisky(), "Snížená sazba 12%|Základní sazba 21%");
    EXPECT_FALSE(ramec()->EditPole(u("KCBD3"))->isVisibleTo(ramec()->GroupSoucty));
    EXPECT_FALSE(ramec()->EditPole(u("KCDPH3"))->isVisibleTo(ramec()->GroupSoucty));
}

// A new invoice of today (2026) has one reduced rate: the totals box shows
// the basic and the reduced row, never a second 12 % row.
TEST_F(KnihaFPTest, AnInvoiceOfTodayShowsOneReducedRate)
{
    ASSERT_TRUE(zacni()) << vse();
    ASSERT_GE(kniha->U221.FieldByName(u("DATDPH")).AsDate().year(), 2024);
    QStringList l;
    for (QLabel* p : ramec()->GroupSoucty->findChildren<QLabel*>())
        if (p->text().contains(u("sazba")) && p->isVisibleTo(ramec()->GroupSoucty)) l << p->text();
    l.sort();
    EXPECT_EQ(l, (QStringList{u("Snížená sazba 12%"), u("Základní sazba 21%")}));
}

// What is typed into a line's rate cell: a rate of the invoice's VAT date or
// none is taken; an account that landed there, a rate of another year or an
// absurd number is refused with a message, and the line keeps its rate and VAT.
TEST_F(KnihaFPTest, ALinesRateIsOneOfTheInvoicesRatesOrRefused)
{
    struct Pripad {
        const char* napsano;
        bool prijato;
        const char* sazba;   // the line's rate afterwards
    };
    const Pripad pripady[] = {
        {"21501000", false, "21"}, {"501000", false, "21"}, {"15", false, "21"}, {"10", false, "21"},
        {"-21", false, "21"},      {"12", true, "12"},      {"21", true, "21"},
    };
    ASSERT_NO_FATAL_FAILURE(napisFakturu());
    MemTable& t = kniha->U222;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.napsano);
        t.Last();
        program->odpovedi().clear();
        bunka(u("SAZBADPH"), u(p.napsano));
        const bool odmitnuto = zpravy().size() == 1 && zpravy().constFirst().startsWith(u("Chybná sazba DPH \"")) &&
                               zpravy().constFirst().contains(u("0 %, 12 %, 21 %"));
        EXPECT_EQ(odmitnuto, !p.prijato) << vse();
        if (p.prijato) EXPECT_TRUE(zpravy().isEmpty()) << vse();
        EXPECT_EQ(t.CastkaPole(u("SAZBADPH")), Currency::parse(QLatin1String(p.sazba)).value_or(Currency())) << vse();
        if (!p.prijato) EXPECT_EQ(t.CastkaPole(u("KCDPH")).toString(2), u("210.00"));
        // the rate of the line's own type again for the next case
        if (t.CastkaPole(u("SAZBADPH")) != Currency::fromInt(21)) bunka(u("SAZBADPH"), u("21"));
    }
    EXPECT_EQ(naObrazovce("KCDPH2"), u("210,00")) << vse();
}

// The user's way into the rate cell: Enter after the base walks on to the
// rate, whose cell opens with its rate selected; an account typed there
// (meant for the account column) replaces the rate in the editor, is refused
// with a message and never reaches the line: no "21501000".
TEST_F(KnihaFPTest, AnAccountTypedWhereEnterLeftTheCursorIsRefusedByTheRateCell)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Gama"));
    napis("VARSYM", u("1001"));
    QTableView* grid = ramec()->DBGridA2;
    grid->setFocus();
    zpracuj();
    if (kniha->U222.state() == MemTable::State::Browse) kniha->U222.Append();
    zpracuj();
    bunka(u("TYPDPH"), u("310"));
    bunka(u("POPIS"), u("Práce"));
    bunka(u("KCBD"), u("1000"));
    ASSERT_EQ(ramec()->DataSourceA2->fieldName(grid->currentIndex().column()).toUpper(), u("SAZBADPH"));
    auto* editor = qobject_cast<QLineEdit*>(UzivatelskyProgram::fokus());
    ASSERT_TRUE(editor && editor->parentWidget() == grid->viewport());
    EXPECT_EQ(editor->selectedText(), editor->text());
    program->odpovedi().clear();
    UzivatelskyProgram::pis(u("501000"));
    EXPECT_EQ(editor->text(), u("501000"));
    klavesa(Qt::Key_Return);
    EXPECT_EQ(zpravy(), QStringList{u("Chybná sazba DPH \"501000\" !\rSazby DPH faktury: 0 %, 12 %, 21 %.")});
    EXPECT_EQ(kniha->U222.CastkaPole(u("SAZBADPH")), Currency::fromInt(21));
    EXPECT_EQ(kniha->U222.CastkaPole(u("KCDPH")), Currency::fromInt(210));
}

TEST_F(KnihaFPTest, MarkingWarnsOfAnotherCurrencyOnceAndCountsOnlyWhatMayBeOrdered)
{
    const QString a = novaFaktura(u("Alfa"));
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Beta GmbH"));
    napis("VARSYM", u("1001"));
    napis("MENA", u("EUR"));
    napis("KURZ", u("25"));
    radek(u("310"), u("100"), u("Dienst"));
    zapsat();
    const QString b = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_NE(a, b);
    // the payment forms: the first makes payment orders, none other does
    testsupport::proved(data(), u("update HC07 set PRIKAZ = 'N'"));
    testsupport::proved(data(), u("update HC07 set PRIKAZ = 'A' where FORMAUHR = (select FORMAUHR from H021 where FAKTURA = ") + a + u(")"));
    testsupport::proved(data(), u("update H021 set FORMAUHR = (select first 1 FORMAUHR from HC07 where PRIKAZ = 'N') where FAKTURA = ") + b);
    kniha->OpenDS1();
    zpracuj();
    program->odpovedi().clear();
    for (const QString& n : {a, b}) {
        ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_Space);
        zpracuj();
    }
    const QStringList z = zpravy();
    EXPECT_EQ(z.count(u("POZOR ! Značíte fakturu s jinou měnou (EUR - CZK) !")), 1) << vse();
    EXPECT_EQ(kniha->Edit1->text().trimmed().replace(QChar(0xA0), ' '), u("4 235,00"));   // 1 210 + 3 025
    EXPECT_EQ(kniha->Edit2->text().trimmed().replace(QChar(0xA0), ' '), u("1 210,00"));
    EXPECT_EQ(kniha->Edit3->text().trimmed(), u("121,00"));
    EXPECT_EQ(kniha->Edit4->text().trimmed(), u("0,00"));
}

} // namespace knihafp
