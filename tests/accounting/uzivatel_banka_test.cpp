// An imported bank statement posted on the journal's bank tab as a bookkeeper
// does it on a fresh installation: F2, "Bankovní výpisy", the account's code
// typed into the header; the statement's line comes paired with the issued
// invoice it pays; "Zapsat" writes the journal row, pays the invoice and marks
// the statement posted.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace uzivatel_banka_test {

using testsupport::UzivatelskyProgram;

TEST(UzivatelBanka, TheAccountCodeTakesTheStatementAndTheWritePostsIt)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    // The firm's account and a statement as the statement import leaves them.
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, DATVYST) values (240001, 1, 'Delta s.r.o.', 1000, 1000, :P1)",
                        {dnes});
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, 1000)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU) "
                           "values (2, 1, 1, :P1, 1000, 'CZK', 240001, 'Delta')",
                        {dnes});

    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    TFormU11* k = program.okno<TFormU11>();
    ASSERT_TRUE(k);
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) {
            auto* b = dlg->findChild<QPushButton*>(QStringLiteral("btnBV"));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(k->typDok, 24);
    QLineEdit* kod = k->editHlavicky(3, QStringLiteral("RADEK"));
    ASSERT_TRUE(kod);
    EXPECT_FALSE(kod->isReadOnly());
    UzivatelskyProgram::klikni(kod);
    QTest::keyClick(kod, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(QStringLiteral("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();

    // On screen: the account, the statement's number, the line paired with the invoice.
    EXPECT_TRUE(k->LabelUctuBanky->text().contains(QStringLiteral("Běžný účet"))) << k->LabelUctuBanky->text().toStdString();
    EXPECT_EQ(k->editHlavicky(3, QStringLiteral("DOKLAD"))->text(), QStringLiteral("20001"));
    EXPECT_EQ(k->editHlavicky(3, QStringLiteral("UCETD"))->text(), QStringLiteral("221000"));
    // the bank's account, debited by this receipt, is not titled the credit side
    {
        QStringList popisy;
        for (QLabel* l : k->editHlavicky(3, QStringLiteral("UCETD"))->parentWidget()->findChildren<QLabel*>()) popisy << l->text();
        EXPECT_TRUE(popisy.contains(QStringLiteral("Účet banky"))) << popisy.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(popisy.contains(QStringLiteral("Konečný zůstatek"))) << popisy.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(popisy.contains(QStringLiteral("Účet DAL")) || popisy.contains(QStringLiteral("Kč DAL")))
            << popisy.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(k->btnNactiKurz->isEnabled());
    EXPECT_FALSE(k->btnOznacovaniRadku->isEnabled());
    EXPECT_FALSE(k->btnNastavUcetOznacenym->isEnabled());
    ASSERT_EQ(k->DBGridU052[3]->model()->rowCount(), 1) << program.odpovedi().texts().join(" / ").toStdString();
    k->U052.First();
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("UCETM")).AsString().toStdString(), "311000");
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("DP")).AsString().toStdString(), "02");
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("FAKTURAM")).AsInt64(), 240001);

    program.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    // Written: the next statement's entry follows.
    EXPECT_EQ(testsupport::orezaneRadky(d, "select UCETM, UCETD, KC, FAKTURAD from H052 where ZDROJ = 'BV' and DOKLAD = 20001"),
              QStringList{QStringLiteral("221000|311000|1000|240001")});
    EXPECT_EQ(testsupport::orezaneRadky(d, "select KC from H073 where FAKTURA = 240001"), QStringList{QStringLiteral("1000")});
    EXPECT_EQ(testsupport::orezaneRadky(d, "select count(*) from H043 where DOKLADUC = 20001 and DATUMUC is not null"),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(testsupport::orezaneRadky(d, "select VYPIS from HC03 where KOD = 2"), QStringList{QStringLiteral("2")});
}

// Statements come in by import under the bank's numbers while the account's
// own counter stays at 1 and its opening balance in the books was never
// entered (a new firm): the bank tab proposes the imported statements not yet
// posted, the oldest first, each with its lines at the rate 1 of a CZK
// account, and a statement that balances is written without a question.
TEST(UzivatelBanka, TheTabProposesTheImportedUnpostedStatementsInTurn)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    // Statement 7: 5 000,00 + 1 000,00 - 200,00 = 5 800,00; statement 8 follows from it.
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, POCSTAV, OBRATYCR, OBRATYDB, KONSTAV, POL) "
                           "values (2, 7, 20007, :P1, 0, 5000, 1000, 200, 5800, 2)",
                        {dnes});
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, POCSTAV, OBRATYCR, OBRATYDB, KONSTAV, POL) "
                           "values (2, 8, 20008, :P1, 0, 5800, 300, 0, 6100, 1)",
                        {dnes});
    for (const char* hodnoty : {"7, 1, :P1, 1000, 'Vklad'", "7, 2, :P1, -200, 'Nájem'", "8, 1, :P1, 300, 'Úrok'"})
        testsupport::proved(d,
                            QStringLiteral("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, NAZEVPUCTU, MENA, KURZ, VARSYM) "
                                           "values (2, %1, 'CZK', 0, 0)")
                                .arg(QString::fromUtf8(hodnoty)),
                            {dnes});

    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    TFormU11* k = program.okno<TFormU11>();
    ASSERT_TRUE(k);
    // F2 and "Bankovní výpisy" (after a write the next statement's entry is open already), then the account's code.
    const auto novyVypis = [&] {
        if (!k->bF2) {
            testsupport::ModalniSkript s;
            s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnBV")), Qt::LeftButton); });
            k->DBGrid1->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_F2);
            UzivatelskyProgram::zpracujUdalosti();
        }
        ASSERT_EQ(k->typDok, 24);
        QLineEdit* kod = k->editHlavicky(3, QStringLiteral("RADEK"));
        UzivatelskyProgram::klikni(kod);
        QTest::keyClick(kod, Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(QStringLiteral("2"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
    };
    // Every line gets an account, as the bookkeeper gives it.
    const auto ucty = [&](const QStringList& ucetM) {
        QTableView* g = k->DBGridU052[3];
        auto* m = static_cast<MemTableModel*>(g->model());
        for (int r = 0; r < ucetM.size(); ++r) {
            g->setFocus();
            g->setCurrentIndex(m->index(r, m->columnOf(QStringLiteral("UCETM"))));
            UzivatelskyProgram::zpracujUdalosti();
            QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
            UzivatelskyProgram::pis(ucetM.at(r));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            UzivatelskyProgram::zpracujUdalosti();
        }
    };
    const QString otazka = QStringLiteral("Nesouhlasí kontrolní součet se zůstatkem !\rOpravdu chcete zapsat doklad ?");

    novyVypis();
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(k->editHlavicky(3, QStringLiteral("DOKLAD"))->text(), QStringLiteral("20007"));
    EXPECT_EQ(k->editHlavicky(3, QStringLiteral("KURZ"))->text().remove(QLatin1Char(' ')), QStringLiteral("1,0000"));
    ASSERT_EQ(k->DBGridU052[3]->model()->rowCount(), 2) << program.odpovedi().texts().join(" / ").toStdString();
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(k->U052.shownValueAt(r, k->U052.fieldIndex(QStringLiteral("KURZ"))).value<Currency>(), Currency::fromInt(1)) << r;
    ucty({QStringLiteral("411000"), QStringLiteral("518000")});
    program.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(program.odpovedi().saw(otazka)) << program.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select count(*) from H052 where ZDROJ = 'BV' and DOKLAD = 20007"), QStringList{QStringLiteral("2")})
        << program.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select VYPIS from H043 where KNIHA = 2 and DATUMUC is null"), QStringList{QStringLiteral("8")});
    EXPECT_EQ(testsupport::orezaneRadky(d, "select VYPIS from HC03 where KOD = 2"), QStringList{QStringLiteral("8")});

    // The next new statement of the account is the other one still to post.
    novyVypis();
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(k->editHlavicky(3, QStringLiteral("DOKLAD"))->text(), QStringLiteral("20008"));
    ASSERT_EQ(k->DBGridU052[3]->model()->rowCount(), 1);
    ucty({QStringLiteral("662000")});
    program.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(program.odpovedi().saw(otazka)) << program.odpovedi().texts().join(" / ").toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(d, "select count(*) from H043 where KNIHA = 2 and DATUMUC is null"), QStringList{QStringLiteral("0")});
}

// A euro account: leaving the header's date takes the day's rate from the
// rate list, and "Načti" takes it again after the user typed another.
TEST(UzivatelBanka, AForeignCurrencyStatementTakesTheRateOfItsDate)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (3, 'Devizový účet', '987654321', '0100', '221000', 'EUR', 17)");
    testsupport::proved(d, "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', :P1, 24.5)", {dnes});
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    TFormU11* k = program.okno<TFormU11>();
    ASSERT_TRUE(k);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnBV")), Qt::LeftButton); });
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_TRUE(k->bF2);
    auto napis = [](QLineEdit* e, const QString& text) {
        UzivatelskyProgram::klikni(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
    };
    napis(k->editHlavicky(3, QStringLiteral("RADEK")), QStringLiteral("3"));
    // The statement's number from the account's code and its next statement; no statement imported, no lines.
    EXPECT_EQ(k->editHlavicky(3, QStringLiteral("DOKLAD"))->text(), QStringLiteral("30017"));
    EXPECT_EQ(k->editHlavicky(3, QStringLiteral("MENA"))->text(), QStringLiteral("EUR"));
    EXPECT_EQ(k->DBGridU052[3]->model()->rowCount(), 0);
    QLineEdit* kurz = k->editHlavicky(3, QStringLiteral("KURZ"));
    napis(k->editHlavicky(3, QStringLiteral("DATUM")), dnes.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(k->U051.FieldByName(QStringLiteral("KURZ")).AsCurrency().toString(4).toStdString(), "24.5000");
    EXPECT_TRUE(kurz->styleSheet().contains(QStringLiteral("red")));
    napis(kurz, QStringLiteral("26"));
    EXPECT_EQ(k->U051.FieldByName(QStringLiteral("KURZ")).AsCurrency().toString(4).toStdString(), "26.0000");
    QTest::mouseClick(k->btnNactiKurz, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->U051.FieldByName(QStringLiteral("KURZ")).AsCurrency().toString(4).toStdString(), "24.5000");
    EXPECT_EQ(kurz->text().remove(QLatin1Char(' ')), QStringLiteral("24,5000"));
}

// The bank line rules as the user edits a paired line: its kind changed to
// an other receipt drops the pairing with a warning, "+" before a symbol
// marks a contract number, a rate and an amount in the currency give the CZK amount.
TEST(UzivatelBanka, EditingAPairedLineFollowsTheBankLineRules)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    testsupport::proved(d, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, VYPIS) "
                           "values (2, 'Běžný účet', '123456789', '0100', '221000', 'CZK', 1)");
    testsupport::proved(d, "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, DATVYST) values (240001, 1, 'Delta s.r.o.', 1000, 1000, :P1)",
                        {dnes});
    testsupport::proved(d, "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 1, 20001, :P1, 0, 1000)", {dnes});
    testsupport::proved(d, "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU) "
                           "values (2, 1, 1, :P1, 1000, 'CZK', 240001, 'Delta')",
                        {dnes});
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    TFormU11* k = program.okno<TFormU11>();
    ASSERT_TRUE(k);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) { QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnBV")), Qt::LeftButton); });
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    QLineEdit* kod = k->editHlavicky(3, QStringLiteral("RADEK"));
    UzivatelskyProgram::klikni(kod);
    QTest::keyClick(kod, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(QStringLiteral("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    QTableView* g = k->DBGridU052[3];
    auto* m = static_cast<MemTableModel*>(g->model());
    ASSERT_EQ(m->rowCount(), 1);
    auto bunka = [&](const char* sloupec, const QString& text) {
        const int c = m->columnOf(QLatin1String(sloupec));
        ASSERT_GE(c, 0) << sloupec;
        g->setFocus();
        g->setCurrentIndex(m->index(0, c));
        UzivatelskyProgram::zpracujUdalosti();
        QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
    };
    auto hodnota = [&](const char* sloupec) { return m->index(0, m->columnOf(QLatin1String(sloupec))).data().toString(); };
    program.odpovedi().clear();
    bunka("DP", QStringLiteral("04"));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Bylo zrušeno spárování úhrady pohledávky !")))
        << program.odpovedi().texts().join(" / ").toStdString();
    bunka("VARSYM", QStringLiteral("+4455"));
    EXPECT_EQ(hodnota("VARSYM"), QStringLiteral("4455"));
    EXPECT_EQ(k->U052.FieldByName(QStringLiteral("PODLESMLOUVY")).AsInteger(), 1);
}

}   // namespace uzivatel_banka_test
