// One line of a written bank statement corrected as a bookkeeper does it:
// the journal by lines ("Položky"), the line chosen, F9, "Opravit pouze
// aktuální řádek ?" Yes, the line edited in "Oprava řádku účetního dokladu"
// and "Zapsat změnu": the journal row, the account's turnovers, the paid
// invoices' histories and the document's history follow; a note changed
// alone leaves the turnovers; what cannot be a line writes nothing.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/sluzbadeniku.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace uzivatel_oprava_radku_test {

using testsupport::UzivatelskyProgram;

// Writes a three-line bank statement through the bank tab, corrects its third line and compares
// the journal, turnovers, payments and histories before and after. zapisVypis prepares the same
// start for each test, and opravRadek takes a line from the list through F9 to the correction
// dialog, whose steps the test hands over. In the first test the corrections follow one another,
// each starting from what the last one stored. The second test leaves the dialog out and calls the
// service directly inside a transaction; the third opens the paid invoice from the list.
struct Mrizka {
    TFormU11* k;
    QTableView* g() const { return k->DBGridU052[3]; }
    MemTableModel* m() const { return static_cast<MemTableModel*>(g()->model()); }
    int sloupec(const char* pole) const { return m()->columnOf(QLatin1String(pole)); }
    void jdi(int radek, const char* pole) const
    {
        g()->setFocus();
        g()->setCurrentIndex(m()->index(radek, sloupec(pole)));
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The new text is ended with Return, and the move to column dale in the same row then leaves
    // the cell. Events are handled after both steps, so the form has reacted before the next cell
    // is filled.
    void napis(int radek, const char* pole, const QString& text, const char* dale) const
    {
        jdi(radek, pole);
        QTest::keyClick(g(), Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        g()->setCurrentIndex(m()->index(radek, sloupec(dale)));
        UzivatelskyProgram::zpracujUdalosti();
    }
};

// A statement of account 2 written through the bank tab: two lines to
// revenue, the third paying received invoice 700.
TFormU11* zapisVypis(UzivatelskyProgram& program)
{
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, DATVYST, UCETUC) "
                           "values (700, 1, 'Dodavatel s.r.o.', 700, 500, 500, :P1, '321000')",
                        {dnes});
    testsupport::proved(d, "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, DATVYST, UCETUC) "
                           "values (800, 1, 'Odběratel a.s.', 600, 600, :P1, '311000')",
                        {dnes});
    // KONSTAV is the sum of the three movements below: 100 + 70 - 500 = -330.
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, -330)", {dnes});
    int r = 0;
    for (const char* obrat : {"100", "70", "-500"})
        testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, NAZEVPUCTU) values (2, 1, :P1, :P2, :P3, 'CZK', 'Partner')",
                            {++r, dnes, QLatin1String(obrat)});
    if (!program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")})) return nullptr;
    TFormU11* k = program.okno<TFormU11>();
    if (!k) return nullptr;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnBV")), Qt::LeftButton); });
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    testsupport::prepis(k->editHlavicky(3, QStringLiteral("RADEK")), QStringLiteral("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    Mrizka g{k};
    // Fewer or more than three lines means the statement was not loaded as prepared, and the edits
    // below would hit the wrong rows. The null result is caught by the callers' ASSERT_TRUE(k).
    if (g.m()->rowCount() != 3) return nullptr;
    // The grid takes the account opposite the bank in UCETM whichever way the money goes. For
    // these incoming lines the journal then holds 221000 in UCETM and 602000 in UCETD.
    g.napis(0, "UCETM", QStringLiteral("602000"), "POZNAMKA");
    g.napis(1, "UCETM", QStringLiteral("602000"), "POZNAMKA");
    // The kind comes before the number, because 01 makes the line a received invoice's payment and
    // so decides where 700 belongs. The list then has to have the focus, as Return in it takes the
    // invoice over.
    g.napis(2, "DP", QStringLiteral("01"), "FAKTURAM");
    g.napis(2, "FAKTURAM", QStringLiteral("700"), "POZNAMKA");
    if (!k->DBGrid42 || !k->DBGrid42->hasFocus()) return nullptr;
    QTest::keyClick(k->DBGrid42, Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    // When an entry is still under way after saving, it is closed with btnZrusit, so callers get a
    // form at rest. The Yes is queued only in this case and before the click, since the question
    // comes up during it.
    if (k->bF2 || k->bF9) {
        program.odpovedi().answer(ui::Yes);
        QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    return k;
}

// The list by lines on the statement's line `radek`, and F9.
void opravRadek(UzivatelskyProgram& program, TFormU11* k, int radek, const testsupport::ModalniSkript::Krok& dialog)
{
    // Lines can be located by RADEK once the list shows lines instead of documents, so the switch
    // comes before Locate. It is clicked only when not yet on, as the first test comes here
    // several times.
    if (!k->rbPolozky->isChecked()) QTest::mouseClick(k->rbPolozky, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD;RADEK"), {QStringLiteral("BV"), QStringLiteral("20001"), QString::number(radek)}));
    program.odpovedi().answer(ui::Yes);
    testsupport::ModalniSkript s;
    s.pak(dialog);
    // The click brings the focus into the list but may also move it to the row under the pointer,
    // so the wanted line is located once more before F9. The answer and the dialog's steps are
    // already waiting, because both the question and the modal dialog come up while F9 is handled.
    UzivatelskyProgram::klikni(k->DBGrid1->viewport(), QPoint(5, 5));
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD;RADEK"), {QStringLiteral("BV"), QStringLiteral("20001"), QString::number(radek)}));
    QTest::keyClick(k->DBGrid1, Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
}

// Fields of the dialog are found by object name, "DBEdit_" and the column. Tab leaves the field so
// that its own check or completion runs, as when "2" in DP becomes "02". A failed ASSERT_TRUE ends
// this helper, not the dialog step that called it.
void prepisPole(QWidget* dlg, const char* pole, const QString& text)
{
    auto* e = dlg->findChild<QLineEdit*>(QStringLiteral("DBEdit_") + QLatin1String(pole));
    ASSERT_TRUE(e) << pole;
    testsupport::prepis(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

// The account's turnovers, credit and debit, with two decimals.
QStringList obraty(db::Database& d)
{
    QStringList v;
    // Both numbers go through Currency, so they compare as text whatever form the database gives
    // them: "100|70.5" becomes "100.00|70.50". A value that cannot be parsed counts as 0.00.
    for (const QString& r : testsupport::orezaneRadky(d, "select CR, DB from HC03 where KOD = 2"))
        v << Currency::parse(r.section(QLatin1Char('|'), 0, 0)).value_or(Currency()).toString(2) + QLatin1Char('|')
                 + Currency::parse(r.section(QLatin1Char('|'), 1, 1)).value_or(Currency()).toString(2);
    return v;
}

}   // namespace uzivatel_oprava_radku_test

using namespace uzivatel_oprava_radku_test;

TEST(UzivatelOpravaRadku, AnOutgoingPaymentCorrectedToAnIncomingOneMovesTurnoversAndPayments)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    TFormU11* k = zapisVypis(program);
    ASSERT_TRUE(k);
    ASSERT_EQ(testsupport::orezaneRadky(d, "select RADEK, DP, UCETM, UCETD, cast(KC as integer) from H052 where ZDROJ = 'BV' and DOKLAD = 20001 order by RADEK"),
              (QStringList{"1|04|221000|602000|100", "2|04|221000|602000|70", "3|01|321000|221000|500"}))
        << program.odpovedi().texts().join(" / ").toStdString();
    ASSERT_EQ(testsupport::pocet(d, "select count(*) from H071 where FAKTURA = 700"), 1);
    const QStringList pred = obraty(d);
    ASSERT_EQ(pred.size(), 1);
    // The turnovers are kept as amounts, not text, because the check after the correction adds to
    // one and subtracts from the other.
    const Currency cr = *Currency::parse(pred[0].section(QLatin1Char('|'), 0, 0)), db = *Currency::parse(pred[0].section(QLatin1Char('|'), 1, 1));

    // Cancelled: nothing changes.
    program.odpovedi().clear();
    // The save button is disabled as long as nothing in the dialog has been changed. Leaving by
    // btnZrusit must add neither a history row nor a second message after the question.
    opravRadek(program, k, 3, [](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Oprava řádku účetního dokladu"));
        EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("DBEdit_RADEK"))->text(), QStringLiteral("3"));
        EXPECT_FALSE(dlg->findChild<QPushButton*>(QStringLiteral("btnZapsat"))->isEnabled());
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnZrusit")), Qt::LeftButton);
    });
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Opravit pouze aktuální řádek ?")});
    EXPECT_EQ(obraty(d), pred);
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H079 where ZDROJ = 'BV' and TEXT starting with 'oprava'"), 0);

    // Line 3 becomes the receipt of issued invoice 800: 600.00.
    program.odpovedi().clear();
    opravRadek(program, k, 3, [](QWidget* dlg) {
        prepisPole(dlg, "DP", QStringLiteral("2"));
        EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("DBEdit_DP"))->text(), QStringLiteral("02"));
        prepisPole(dlg, "FAKTURAM", QStringLiteral("800"));
        prepisPole(dlg, "UCETM", QStringLiteral("311000"));
        prepisPole(dlg, "KC", QStringLiteral("600"));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnZapsat")), Qt::LeftButton);
    });
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{QStringLiteral("Opravit pouze aktuální řádek ?"), QStringLiteral("Byl zapsán opravený řádek účetního dokladu !")}));
    EXPECT_EQ(testsupport::orezaneRadky(d, "select RADEK, DP, UCETM, UCETD, cast(KC as integer), FAKTURAM, FAKTURAD from H052 "
                                           "where ZDROJ = 'BV' and DOKLAD = 20001 order by RADEK"),
              (QStringList{"1|04|221000|602000|100|0|0", "2|04|221000|602000|70|0|0", "3|02|221000|311000|600|800|800"}));
    // The old payment is taken back and the new one added, each on its own side: CR grows by 600
    // and DB falls by 500. Entering just the difference of 100 would leave both wrong.
    EXPECT_EQ(obraty(d), QStringList{(cr + Currency::fromInt(600)).toString(2) + QLatin1Char('|') + (db - Currency::fromInt(500)).toString(2)});
    EXPECT_EQ(testsupport::orezaneRadky(d, "select TEXT from H079 where ZDROJ = 'BV' and DOKLAD = 20001 and TEXT starting with 'oprava'"),
              QStringList{QStringLiteral("oprava3. řádku dokladu")});
    // Both invoices keep a trace: H072 records for 700 that the payment of 500 was deleted, H074
    // records for 800 the payment of 600.
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H072 where FAKTURA = 700 and TEXT starting with 'výmaz úhrady - bankovní výpis 20001/3 částka' "
                                    "and TEXT containing '500'"),
              1);
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H074 where FAKTURA = 800 and TEXT starting with 'oprava úhrady - bankovní výpis 20001/3 částka' "
                                    "and TEXT containing '600'"),
              1);
    // The payment records follow the row: the received invoice is unpaid again, the issued one paid.
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H071 where FAKTURA = 700"), 0);
    EXPECT_EQ(testsupport::orezaneRadky(d, "select cast(KC as integer) from H073 where FAKTURA = 800"), QStringList{QStringLiteral("600")});
    // The working document shows the corrected line.
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("RADEK")).AsInteger(), 3);
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("KC")).AsCurrency().toString(2), QStringLiteral("600.00"));

    // Only the note: the turnovers stay.
    const QStringList poOprave = obraty(d);
    program.odpovedi().clear();
    opravRadek(program, k, 3, [](QWidget* dlg) {
        prepisPole(dlg, "POZNAMKA", QStringLiteral("Oprava textu"));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnZapsat")), Qt::LeftButton);
    });
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Byl zapsán opravený řádek účetního dokladu !")));
    EXPECT_EQ(obraty(d), poOprave);
    EXPECT_EQ(testsupport::orezaneRadky(d, "select POZNAMKA, cast(KC as integer) from H052 where ZDROJ = 'BV' and DOKLAD = 20001 and RADEK = 3"),
              QStringList{QStringLiteral("Oprava textu|600")});
    // The note counts as a correction in the document's history: one row from the change of
    // invoice and one from this make 2, and the refused attempts below must leave it at 2.
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H079 where ZDROJ = 'BV' and DOKLAD = 20001 and TEXT starting with 'oprava'"), 2);

    // An amount no bank line can have: the message, nothing written.
    program.odpovedi().clear();
    opravRadek(program, k, 3, [](QWidget* dlg) {
        prepisPole(dlg, "KC", QStringLiteral("10000000000000"));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnZapsat")), Qt::LeftButton);
    });
    EXPECT_TRUE(program.odpovedi().texts().join(QLatin1Char('/')).contains(QStringLiteral("Opravu nelze zapsat !")))
        << program.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(obraty(d), poOprave);
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H079 where ZDROJ = 'BV' and DOKLAD = 20001 and TEXT starting with 'oprava'"), 2);
    // A date that is none is refused in the field.
    program.odpovedi().clear();
    opravRadek(program, k, 3, [](QWidget* dlg) {
        auto* e = dlg->findChild<QLineEdit*>(QStringLiteral("DBEdit_DATUM"));
        // 31 February exists in no year, so the current one can be used. Return makes the field
        // check the date, and the dialog is then left without saving.
        testsupport::prepis(e, QStringLiteral("31.02.") + QString::number(programtime::today().year()));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnZrusit")), Qt::LeftButton);
    });
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Chybné zadání datumu !"))) << program.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H079 where ZDROJ = 'BV' and DOKLAD = 20001 and TEXT starting with 'oprava'"), 2);
}

// What cannot be a bank line is refused by the work itself, before anything is written.
TEST(UzivatelOpravaRadku, TheWorkRefusesWhatCannotBeALineAndWritesNothing)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    TFormU11* k = zapisVypis(program);
    ASSERT_TRUE(k);
    // Whole rows are compared, so a change in any column of the statement's lines would show.
    const QStringList pred = testsupport::orezaneRadky(d, "select * from H052 where ZDROJ = 'BV' order by RADEK");
    const QStringList obratyPred = obraty(d);
    TOpravaRadku o;
    o.zdroj = QStringLiteral("BV");
    o.doklad = 20001;
    o.radek = 3;
    o.datum = programtime::today();
    o.obdobi = o.datum.year() * 100 + o.datum.month();
    o.ucetBanky = QStringLiteral("221000");
    o.menaVypisu = QStringLiteral("CZK");
    o.kodUctu = 2;
    o.stary.dp = QStringLiteral("01");
    o.stary.kc = Currency::fromInt(500);
    o.stary.ucetM = QStringLiteral("321000");
    o.stary.datum = o.datum;
    const struct {
        const char* pripad;
        std::function<void(TOpravaRadku::Radek&)> zmena;
        QString zprava;
    } pripady[] = {
        {"posting kind not in the list", [](TOpravaRadku::Radek& r) { r.dp = QStringLiteral("77"); },
         QStringLiteral("Chybný druh zúčtování (77) !\rOpravu nelze zapsat !")},
        {"account not in the chart", [](TOpravaRadku::Radek& r) { r.ucetM = QStringLiteral("999999"); },
         QStringLiteral("Účet 999999 není v účtové osnově !\rOpravu nelze zapsat !")},
        {"amount of 10^13", [](TOpravaRadku::Radek& r) { r.kc = Currency::fromInt(int64_t(10000000000000LL)); },
         QStringLiteral("Chybná částka (10000000000000.00) !\rOpravu nelze zapsat !")},
        {"no date", [](TOpravaRadku::Radek& r) { r.datum = QDate(); }, QStringLiteral("Chybné datum !\rOpravu nelze zapsat !")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        // Each case starts again from the old line, so it carries one fault only. The changed note
        // makes the new line differ from the old one apart from that fault.
        o.novy = o.stary;
        o.novy.poznamka = QStringLiteral("x");
        c.zmena(o.novy);
        // The check is asked on its own first and must give the very text that OpravaRadku then
        // throws as TChybaKnihy.
        EXPECT_EQ(TSluzbaDeniku::ChybaOpravyRadku(o), c.zprava);
        db::Transaction t(d);
        TTransakceKnihy tk{t};
        try {
            k->sluzba.OpravaRadku(tk, o);
            ADD_FAILURE() << "written";
        } catch (const TChybaKnihy& e) {
            EXPECT_EQ(e.zprava, c.zprava);
        }
        // This is a commit, not a rollback, so rows written before the exception would stay in the
        // database and fail the comparisons that follow.
        t.commit();
        EXPECT_EQ(testsupport::orezaneRadky(d, "select * from H052 where ZDROJ = 'BV' order by RADEK"), pred);
        EXPECT_EQ(obraty(d), obratyPred);
    }
}

// "Faktura (F7)" on the journal's list by lines opens the invoice a
// statement row pays: a received invoice's payment in the received invoices.
TEST(UzivatelOpravaRadku, TheInvoiceButtonOpensTheInvoiceTheListRowPays)
{
    UzivatelskyProgram program;
    TFormU11* k = zapisVypis(program);
    ASSERT_TRUE(k);
    if (!k->rbPolozky->isChecked()) QTest::mouseClick(k->rbPolozky, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD;RADEK"), {QStringLiteral("BV"), QStringLiteral("20001"), QStringLiteral("3")}));
    ASSERT_TRUE(k->btnUkazFa && k->btnUkazFa->isVisible());
    QTest::mouseClick(k->btnUkazFa, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    auto* fp = program.okno<TFormU12>();
    ASSERT_TRUE(fp) << program.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(fp->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed(), QStringLiteral("700"));
}
