// Lines of a new issued invoice typed into the book's lines grid as a user
// types them: the totals groups follow every line, F5 splits a price that
// includes VAT, a line left without text disappears.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/radkyfaktury.h"
#include "documents/doklad.h"
#include "support/fakturytest.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/codelists/ciselniky.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "platform/ui.h"
#include "support/prostredi.h"

namespace radkyknihytest {

class RadkyKnihyTest : public fakturytest::FakturyTest {
protected:
    TFormU13* k = nullptr;

    void zacniFakturu()
    {
        k = otevriKnihu();
        ASSERT_TRUE(k);
        k->DBGrid1->setFocus();
        klavesa(Qt::Key_F2);
        ASSERT_TRUE(k->bF2);
    }

    QTableView* grid() const { return ramec()->DBGridA2; }

    // Puts the lines grid on column `pole` of the current line (a new line when there is none).
    void naSloupec(const QString& pole)
    {
        grid()->setFocus();
        zpracuj();
        MemTable& t = k->U224;
        if (t.IsEmpty() && t.state() == MemTable::State::Browse) t.Append();
        const int c = ramec()->DataSourceA2->columnOf(pole);
        ASSERT_GE(c, 0) << pole.toStdString();
        grid()->setColumnHidden(c, false);
        grid()->setCurrentIndex(ramec()->DataSourceA2->index(std::max(0, t.shownCurrentRow()), c));
        zpracuj();
    }

    // Types `text` into the current cell and confirms it with Enter.
    void napis(const QString& text)
    {
        // A cell editor opened on entering the cell keeps the cell's text: the user selects it first.
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && e->parentWidget() == grid()->viewport()) {
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
        }
        for (const QChar ch : text) {
            QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
            QTest::keyClick(w, ch.toLatin1() ? ch.toLatin1() : 'x');
        }
        zpracuj();
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
        QTest::keyClick(w, Qt::Key_Return);
        zpracuj();
    }

    // One line: text, quantity, price and VAT type typed column by column, then the line stored.
    void radek(const QString& popis, const QString& mnoz, const QString& cena, const QString& typ)
    {
        grid()->setFocus();
        zpracuj();
        if (k->U224.state() == MemTable::State::Browse) k->U224.Append();
        for (const auto& [pole, text] : {std::pair{QStringLiteral("POPIS"), popis}, {QStringLiteral("MNOZ"), mnoz},
                                         {QStringLiteral("PCENA"), cena}, {QStringLiteral("TYPDPH"), typ}}) {
            if (text.isEmpty()) continue;
            naSloupec(pole);
            napis(text);
        }
        ulozRadek();
    }

    // The entry left without writing: Esc, and "Zrušit" when Esc alone did not end it.
    void opustZadani()
    {
    program->odpovedi().answer(ui::Yes);
    grid()->setFocus();
    klavesa(Qt::Key_Escape);
    zpracuj();
    if (k->bF2) klikni(k->btnZrusit);
    zpracuj();
    }

    // The line being typed stored, as leaving it does.
    void ulozRadek()
    {
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Up);
        zpracuj();
        if (k->U224.state() != MemTable::State::Browse) k->U224.Post();
        zpracuj();
    }

    QString edit(const char* pole) const
    {
        QLineEdit* e = ramec()->EditPole(QLatin1String(pole));
        return e ? e->text().trimmed() : QStringLiteral("<no edit %1>").arg(QLatin1String(pole));
    }
    Currency hlava(const char* pole) const { return k->U223.FieldByName(QLatin1String(pole)).AsCurrency(); }
};

Currency K(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

TEST_F(RadkyKnihyTest, LinesTypedIntoTheGridGiveTheBandsAndTotals)
{
    zacniFakturu();
    ASSERT_FALSE(HasFatalFailure());
    k->U223.Edit();
    k->U223.FieldByName("DPH1").setAsCurrency(K("12"));
    k->U223.FieldByName("DPH2").setAsCurrency(K("21"));
    k->U223.Post();
    radek(QStringLiteral("Montaz"), "1", "1000", "210");
    radek(QStringLiteral("Material"), "1", "1000", "215");
    ASSERT_EQ(k->U224.RecordCount(), 2) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(hlava("KCBD2"), K("1000"));
    EXPECT_EQ(hlava("KCDPH2"), K("210"));
    EXPECT_EQ(hlava("KCBD1"), K("1000"));
    EXPECT_EQ(hlava("KCDPH1"), K("120"));
    EXPECT_EQ(hlava("KCCEL"), K("2330"));
    EXPECT_EQ(hlava("FAKTCELK"), K("2330"));
    // The totals groups on the frame show the bands.
    EXPECT_EQ(Currency::parse(edit("KCDPH2").remove(' ')), K("210"));
    EXPECT_EQ(Currency::parse(edit("FAKTCELK").remove(' ')), K("2330"));
    EXPECT_TRUE(ramec()->StatusPanel(4)->text().startsWith(QStringLiteral("CELKEM ")));

    // F5 on a line whose price includes VAT.
    radek(QStringLiteral("Servis"), "2", "121", "210");
    ASSERT_EQ(k->U224.RecordCount(), 3);
    // The user clicks the third line's price and presses F5.
    const QModelIndex cena = ramec()->DataSourceA2->index(2, ramec()->DataSourceA2->columnOf(QStringLiteral("PCENA")));
    grid()->scrollTo(cena);
    klikni(grid()->viewport(), grid()->visualRect(cena).center());
    zpracuj();
    ASSERT_EQ(k->U224.RecNo(), 3);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid(), Qt::Key_F5);
    zpracuj();
    k->U224.Last();
    EXPECT_EQ(k->U224.FieldByName("KCBD").AsCurrency(), K("200"));
    EXPECT_EQ(k->U224.FieldByName("PCENA").AsCurrency(), K("100"));
    EXPECT_EQ(k->U224.FieldByName("KCDPH").AsCurrency(), K("42"));
    EXPECT_EQ(hlava("KCBD2"), K("1200"));
    EXPECT_EQ(hlava("KCDPH2"), K("252"));

    // A line left without text is dropped and its number goes to the next one.
    const int pred = k->rad2;
    radek(QString(), "1", "50", "009");
    EXPECT_EQ(k->U224.RecordCount(), 3);
    EXPECT_EQ(k->rad2, pred);
    EXPECT_EQ(hlava("KCND"), Currency());
    radek(QStringLiteral("Doprava"), "1", "50", "440");
    ASSERT_EQ(k->U224.RecordCount(), 4);
    k->U224.Last();
    EXPECT_EQ(k->U224.FieldByName("RADEK").AsInteger(), pred + 1);
    EXPECT_EQ(k->U223.FieldByName("VYVOZ_TYP").AsString(), QStringLiteral("04"));
    EXPECT_EQ(hlava("KCBD12"), K("50"));
    EXPECT_EQ(Currency::parse(edit("KCBD1").remove(' ')), K("1000"));

    // A VAT typed over the band's own: the totals follow and the rounding shows the difference.
    EXPECT_EQ(hlava("FAKTCELK"), K("2622"));
    QLineEdit* dph2 = ramec()->EditPole(QStringLiteral("KCDPH2"));
    ASSERT_TRUE(dph2);
    dph2->setFocus();
    zpracuj();
    QTest::keyClick(dph2, Qt::Key_Home);
    QTest::keyClick(dph2, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(dph2, QStringLiteral("250"));
    QTest::keyClick(dph2, Qt::Key_Tab);
    zpracuj();
    EXPECT_EQ(hlava("KCDPH2"), K("250"));
    EXPECT_EQ(hlava("KCDPH"), K("370"));
    EXPECT_EQ(hlava("KCCEL"), K("2620"));
    EXPECT_EQ(hlava("KCZAOK"), K("2"));
    EXPECT_EQ(hlava("FAKTCELK"), K("2622"));

    // The entry is left without writing.
    opustZadani();
    EXPECT_FALSE(k->bF2);
}

TEST_F(RadkyKnihyTest, AnAmountTooLargeIsRefusedAndTheTotalsStay)
{
    zacniFakturu();
    ASSERT_FALSE(HasFatalFailure());
    radek(QStringLiteral("Montaz"), "1", "100", "210");
    ASSERT_EQ(k->U224.RecordCount(), 1);
    const Currency celkem = hlava("FAKTCELK");
    // 10^9 × 10^9: the grid refuses both numbers, the line keeps no amount.
    radek(QStringLiteral("Obr"), "1000000000", "1000000000", "210");
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Hodnota ve sloupci Cena je příliš velká !")))
        << zpravy().join(" | ").toStdString();
    EXPECT_EQ(hlava("FAKTCELK"), celkem);
    EXPECT_EQ(hlava("KCBD2"), K("100"));
    // Set behind the grid's back, the product is refused when the line is stored.
    k->U224.Last();
    k->U224.Edit();
    k->U224.FieldByName("MNOZ").setAsCurrency(K("1000000000"));
    k->U224.FieldByName("PCENA").setAsCurrency(K("1000000000"));
    EXPECT_FALSE(k->U224.Post());
    EXPECT_TRUE(program->odpovedi().saw(fv::textVelkyZaklad)) << zpravy().join(" | ").toStdString();
    k->U224.Cancel();
    EXPECT_EQ(hlava("FAKTCELK"), celkem);
    opustZadani();
}

// The window is a view on the invoice's document model: every stored line
// goes into the model, and the head on screen shows the model's total; a bad
// number typed into the grid is refused with the field's message and the
// model keeps what it had.
TEST_F(RadkyKnihyTest, TheHeadOnScreenShowsTheModelAndBadNumbersLeaveItAsItWas)
{
    zacniFakturu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(k->radkyFV);
    const doklad::TDoklad& model = k->radkyFV->model();
    const auto naObrazovce = [this] { return Currency::parse(edit("FAKTCELK").remove(' ')).value_or(K("-1")); };

    radek(QStringLiteral("Montaz"), "2", "500", "210");
    ASSERT_EQ(model.pocetRadku(), 1) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(model.hlava().soucty.faktCelk, K("1210"));
    EXPECT_EQ(naObrazovce(), model.hlava().soucty.faktCelk);
    EXPECT_EQ(hlava("FAKTCELK"), model.hlava().soucty.faktCelk);

    radek(QStringLiteral("Material"), "3", "100", "210");
    ASSERT_EQ(model.pocetRadku(), 2) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(model.radek(1).kcbd, K("300"));
    EXPECT_EQ(model.hlava().soucty.kcbd2, K("1300"));
    EXPECT_EQ(model.hlava().soucty.faktCelk, K("1573"));
    EXPECT_EQ(naObrazovce(), model.hlava().soucty.faktCelk);
    EXPECT_EQ(hlava("FAKTCELK"), model.hlava().soucty.faktCelk);

    // A stored change of a line is one change of the model and one refresh of the head, not two.
    QSignalSpy zmeny(&k->radkyFV->model(), &doklad::TDoklad::zmenen);
    k->U224.First();
    k->U224.Edit();
    k->U224.FieldByName("MNOZ").setAsCurrency(K("3"));
    ASSERT_TRUE(k->U224.Post());
    zpracuj();
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(model.hlava().soucty.faktCelk, K("2178"));
    EXPECT_EQ(naObrazovce(), K("2178"));
    k->U224.Edit();
    k->U224.FieldByName("MNOZ").setAsCurrency(K("2"));
    ASSERT_TRUE(k->U224.Post());
    zpracuj();
    EXPECT_EQ(naObrazovce(), K("1573"));

    // The quantity's messages name the column by its title in the grid.
    const QString mnozstvi =
        ramec()->DataSourceA2->headerData(ramec()->DataSourceA2->columnOf(QStringLiteral("MNOZ")), Qt::Horizontal).toString();
    ASSERT_FALSE(mnozstvi.isEmpty());
    const struct {
        const char* pole;
        const char* text;
        QString zprava;
    } spatne[] = {
        {"PCENA", "abc", QStringLiteral("Hodnota \"abc\" ve sloupci Cena není platné číslo !")},
        {"PCENA", "1e308", QStringLiteral("Hodnota \"1e308\" ve sloupci Cena není platné číslo !")},
        {"PCENA", "1.12345", QStringLiteral("Hodnota ve sloupci Cena má víc než 4 desetinná místa !")},
        {"PCENA", "1000000000000000", QStringLiteral("Hodnota ve sloupci Cena je příliš velká !")},
        {"MNOZ", "abc", QStringLiteral("Hodnota \"abc\" ve sloupci %1 není platné číslo !").arg(mnozstvi)},
        {"MNOZ", "1e308", QStringLiteral("Hodnota \"1e308\" ve sloupci %1 není platné číslo !").arg(mnozstvi)},
        {"MNOZ", "1.12345", QStringLiteral("Hodnota ve sloupci %1 má víc než 4 desetinná místa !").arg(mnozstvi)},
        {"MNOZ", "1000000000000000", QStringLiteral("Hodnota ve sloupci %1 je příliš velká !").arg(mnozstvi)},
    };
    for (const auto& c : spatne) {
        SCOPED_TRACE(std::string(c.pole) + " " + c.text);
        // The user goes to the second line's cell and types over it.
        const QModelIndex bunka =
            ramec()->DataSourceA2->index(1, ramec()->DataSourceA2->columnOf(QLatin1String(c.pole)));
        grid()->setFocus();
        grid()->scrollTo(bunka);
        klikni(grid()->viewport(), grid()->visualRect(bunka).center());
        zpracuj();
        napis(QString::fromLatin1(c.text));
        EXPECT_TRUE(program->odpovedi().saw(c.zprava)) << zpravy().join(" | ").toStdString();
        // Leaving the cell computes nothing new: the line shows what it had.
        EXPECT_EQ(k->U224.valueAt(1, k->U224.fieldIndex(QStringLiteral("MNOZ"))).value<Currency>(), K("3"));
        EXPECT_EQ(k->U224.valueAt(1, k->U224.fieldIndex(QStringLiteral("KCBD"))).value<Currency>(), K("300"));
        ulozRadek();
        // Nothing half-written: the model's line, bands and total are as before, and so is the screen.
        ASSERT_EQ(model.pocetRadku(), 2);
        EXPECT_EQ(model.radek(1).mnoz, K("3"));
        EXPECT_EQ(model.radek(1).pcena, K("100"));
        EXPECT_EQ(model.radek(1).kcbd, K("300"));
        EXPECT_EQ(model.hlava().soucty.faktCelk, K("1573"));
        EXPECT_EQ(naObrazovce(), K("1573"));
        EXPECT_EQ(hlava("FAKTCELK"), K("1573"));
    }
    opustZadani();
}

// Leaving a cell of the line being typed shows the base and VAT the invoice's
// model gives the line, before the line is stored; the stored line and the
// head then carry the same figures.
TEST_F(RadkyKnihyTest, LeavingACellShowsTheModelsBaseAndVatBeforeTheLineIsStored)
{
    zacniFakturu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(k->radkyFV);
    ASSERT_EQ(ramec()->Doklad, &k->radkyFV->model());
    const doklad::TDoklad& model = k->radkyFV->model();
    // The cell of the line being typed as the grid shows it.
    const auto naObrazovce = [this](const char* pole) {
        const QModelIndex i = ramec()->DataSourceA2->index(std::max(0, k->U224.shownCurrentRow()),
                                                           ramec()->DataSourceA2->columnOf(QLatin1String(pole)));
        QString t = ramec()->DataSourceA2->data(i, Qt::DisplayRole).toString();
        t.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).replace(QLatin1Char(','), QLatin1Char('.'));
        return Currency::parse(t).value_or(K("-1"));
    };
    const auto rozepsany = [this] { return k->U224.state() != MemTable::State::Browse; };

    grid()->setFocus();
    zpracuj();
    if (k->U224.state() == MemTable::State::Browse) k->U224.Append();
    naSloupec(QStringLiteral("POPIS"));
    napis(QStringLiteral("Montaz"));
    naSloupec(QStringLiteral("MNOZ"));
    napis(QStringLiteral("3"));
    naSloupec(QStringLiteral("PCENA"));
    napis(QStringLiteral("100"));
    naSloupec(QStringLiteral("TYPDPH"));
    // Quantity × price: the base on screen, no VAT without a type yet.
    EXPECT_TRUE(rozepsany());
    EXPECT_EQ(naObrazovce("KCBD"), K("300")) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(model.pocetRadku(), 0);
    napis(QStringLiteral("210"));
    naSloupec(QStringLiteral("MNOZ"));
    // The type gives the rate and the VAT of the base.
    EXPECT_TRUE(rozepsany());
    EXPECT_EQ(naObrazovce("SAZBADPH"), K("21"));
    EXPECT_EQ(naObrazovce("KCDPH"), K("63")) << zpravy().join(" | ").toStdString();
    // A new quantity: base and VAT follow as soon as the cell is left.
    napis(QStringLiteral("4"));
    naSloupec(QStringLiteral("PCENA"));
    EXPECT_TRUE(rozepsany());
    EXPECT_EQ(naObrazovce("KCBD"), K("400"));
    EXPECT_EQ(naObrazovce("KCDPH"), K("84"));
    EXPECT_EQ(model.pocetRadku(), 0);
    EXPECT_FALSE(program->odpovedi().saw(doklad::textVelkyZakladRadku));

    // Stored, the model's line and the head carry what the screen showed.
    ulozRadek();
    ASSERT_EQ(model.pocetRadku(), 1) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(model.radek(0).kcbd, K("400"));
    EXPECT_EQ(model.radek(0).kcdph, K("84"));
    EXPECT_EQ(hlava("KCBD2"), K("400"));
    EXPECT_EQ(hlava("FAKTCELK"), K("484"));

    // A quantity whose product with the price does not fit an amount: the
    // model's refusal is shown and the line keeps its base and VAT.
    k->U224.First();
    naSloupec(QStringLiteral("PCENA"));
    napis(QStringLiteral("999999999"));
    naSloupec(QStringLiteral("MNOZ"));
    EXPECT_EQ(naObrazovce("KCBD"), K("3999999996"));
    EXPECT_EQ(naObrazovce("KCDPH"), K("839999999.16"));
    EXPECT_FALSE(program->odpovedi().saw(doklad::textVelkyZakladRadku));
    napis(QStringLiteral("999999999"));
    naSloupec(QStringLiteral("PCENA"));
    EXPECT_TRUE(program->odpovedi().saw(doklad::textVelkyZakladRadku)) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(naObrazovce("KCBD"), K("3999999996"));
    EXPECT_EQ(naObrazovce("KCDPH"), K("839999999.16"));
    opustZadani();
}

// Where lines are entered by their amount, a base typed into the line gives
// the unit price and VAT on screen as the cell is left, and the stored line
// keeps the base as typed.
TEST_F(RadkyKnihyTest, ATypedBaseShowsTheModelsUnitPriceAndVat)
{
    k = otevriKnihu();
    ASSERT_TRUE(k);
    TU001.FVZapisCelk = 1;
    TS001.PocDmPCena = 2;
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    const doklad::TDoklad& model = k->radkyFV->model();
    const auto naObrazovce = [this](const char* pole) {
        return k->U224.FieldByName(QLatin1String(pole)).AsCurrency();
    };
    grid()->setFocus();
    zpracuj();
    if (k->U224.state() == MemTable::State::Browse) k->U224.Append();
    naSloupec(QStringLiteral("POPIS"));
    napis(QStringLiteral("Projekt"));
    naSloupec(QStringLiteral("MNOZ"));
    napis(QStringLiteral("3"));
    naSloupec(QStringLiteral("TYPDPH"));
    napis(QStringLiteral("210"));
    naSloupec(QStringLiteral("KCBD"));
    napis(QStringLiteral("1000"));
    naSloupec(QStringLiteral("POPIS"));
    EXPECT_NE(k->U224.state(), MemTable::State::Browse);
    EXPECT_EQ(naObrazovce("KCBD"), K("1000")) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(naObrazovce("PCENA"), K("333.33"));
    EXPECT_EQ(naObrazovce("KCDPH"), K("210"));
    EXPECT_EQ(model.pocetRadku(), 0);

    ulozRadek();
    ASSERT_EQ(model.pocetRadku(), 1) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(model.radek(0).kcbd, K("1000"));
    EXPECT_EQ(model.radek(0).pcena, K("333.33"));
    EXPECT_EQ(model.radek(0).kcdph, K("210"));
    EXPECT_EQ(hlava("KCBD2"), K("1000"));
    EXPECT_EQ(hlava("FAKTCELK"), K("1210"));
    opustZadani();
}

} // namespace radkyknihytest
