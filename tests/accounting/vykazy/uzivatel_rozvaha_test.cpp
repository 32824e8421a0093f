// The balance sheet of a fresh firm after ordinary postings, as a bookkeeper
// gets it: an issued invoice, a received invoice and a bank payment typed into
// "Účetnictví → Účetní deník", the statements computed on its page "Účetní
// výkazy". The VAT analytics by rate fold into 343000 as a new firm's
// parameters ask, so the VAT reaches its row: a credit balance (VAT owed) on
// the liabilities, a debit balance (VAT to be refunded) on the assets, and
// both sides agree in crowns and in thousands. The amounts are shown as the
// program shows money.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/vykazy/doklady.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace rozvahatest {

using testsupport::UzivatelskyProgram;

// A shown amount with its no-break spaces as plain ones, readable in a failure.
std::string bezMezer(QString s) { return s.replace(QChar(0x00A0), QLatin1Char(' ')).toStdString(); }

int radekVMrizce(QTableWidget* g, int radek)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == QString::number(radek)) return r;
    return -1;
}

// The three amount columns of a statement row as shown.
std::string castkyRadku(QTableWidget* g, int radek)
{
    const int r = radekVMrizce(g, radek);
    if (r < 0) return "missing";
    QStringList s;
    for (int c = 3; c <= 5; ++c) s << g->item(r, c)->text();
    return bezMezer(s.join(QLatin1String(" | ")));
}

// The accounts a row received in its first column.
std::string uctyRadku(QTableWidget* g, int radek)
{
    const int r = radekVMrizce(g, radek);
    return r < 0 ? "missing" : g->item(r, 8)->text().trimmed().toStdString();
}

struct Stranka {
    UzivatelskyProgram& program;
    TFormU11* okno;
    QTabWidget* stranky;
    TStrankaVykazu* s;

    // The whole year's statements (not the abridged ones) computed by "Výpočet".
    void spocti()
    {
        stranky->setCurrentWidget(s);
        UzivatelskyProgram::zpracujUdalosti();
        vykazytest::napisObdobiRoku(s, programtime::today().year());
        if (s->CheckBoxA92->isChecked()) QTest::mouseClick(s->CheckBoxA92, Qt::LeftButton);
        if (s->CheckBoxA91->isChecked()) QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);
        program.odpovedi().clear();
        QTest::mouseClick(s->btnVypocetVyk, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Back to the journal's list, where F2 starts a document.
    void kDeniku()
    {
        stranky->setCurrentIndex(0);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Assets and liabilities as the totals and the two total rows (the net
    // column of the assets, the first of the liabilities) show them, in crowns
    // and then in thousands; the result the same in both statements.
    void souhlasi(const std::string& kc, const std::string& tisice)
    {
        for (const std::string& c : {kc, tisice}) {
            SCOPED_TRACE(c);
            EXPECT_EQ(bezMezer(s->EditAktiva->text()), c);
            EXPECT_EQ(bezMezer(s->EditPasiva->text()), c);
            EXPECT_EQ(castkyRadku(s->CRDBGridA91, 1), c + " | 0,00 | " + c);   // no correction
            EXPECT_EQ(castkyRadku(s->CRDBGridA91, 78), c + " | 0,00 | 0,00");
            EXPECT_EQ(bezMezer(s->EditHVRozvaha->text()), bezMezer(s->EditHVVysledovka->text()));
            QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);   // in thousands, then back in crowns
        }
    }
};

}  // namespace rozvahatest

TEST(UzivatelRozvaha, OrdinaryPostingsBalanceAndTheVatLandsOnTheSideOfItsBalance)
{
    using namespace rozvahatest;
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    auto* stranky = okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* s = okno->findChild<TStrankaVykazu*>();
    ASSERT_TRUE(stranky && s);
    Stranka st{program, okno, stranky, s};
    using vykazytest::zapisObecnyDoklad;
    const QString chybyCis = QStringLiteral("Při výpočtu výkazu nalezeny chyby číselníků !");
    // The pairing symbols of the open items: the issued and the received invoice.
    const QString fv = QStringLiteral("260001"), fp = QStringLiteral("260501");

    // The issued invoice: 1 000 of services and 210 of VAT at 21 % owed by the customer.
    ASSERT_NO_FATAL_FAILURE(zapisObecnyDoklad(okno, QStringLiteral("602000"), QStringLiteral("1000"),
                                              {{QStringLiteral("311000"), QStringLiteral("Faktura vydaná"), {}, fv}}));
    ASSERT_NO_FATAL_FAILURE(zapisObecnyDoklad(okno, QStringLiteral("343021"), QStringLiteral("210"),
                                              {{QStringLiteral("311000"), QStringLiteral("DPH faktury vydané"), {}, fv}}));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                        "select UCETM, UCETD, cast(KC as numeric(18,2)) from H052 order by DOKLAD, RADEK"),
              (QStringList{"311000|602000|1000", "311000|343021|210"}));
    st.spocti();
    EXPECT_FALSE(program.odpovedi().saw(chybyCis)) << program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(s->GridA94->rowCount(), 0);
    // VAT owed: the credit balance of 343 on the liabilities' row of the state, nothing on the assets' one.
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 138), "210,00 | 0,00 | 0,00");
    EXPECT_EQ(uctyRadku(s->CRDBGridA91, 138), "343000,");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 64), "0,00 | 0,00 | 0,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 58), "1 210,00 | 0,00 | 1 210,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 99), "1 000,00 | 0,00 | 0,00");
    st.souhlasi("1 210,00", "1,00");

    // The received invoice: 10 000 of services and 2 100 of VAT to claim; the
    // customer pays 1 210 into the bank.
    st.kDeniku();
    ASSERT_NO_FATAL_FAILURE(zapisObecnyDoklad(okno, QStringLiteral("321000"), QStringLiteral("12100"),
                                              {{QStringLiteral("518000"), QStringLiteral("Služby"), QStringLiteral("10000")},
                                               {QStringLiteral("343021"), QStringLiteral("DPH faktury přijaté"), {}}},
                                              fp));
    ASSERT_NO_FATAL_FAILURE(zapisObecnyDoklad(okno, QStringLiteral("311000"), QStringLiteral("1210"),
                                              {{QStringLiteral("221000"), QStringLiteral("Úhrada faktury"), {}}}, fv));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                        "select UCETM, UCETD, cast(KC as numeric(18,2)) from H052 where UCETD in ('321000', '311000')"
                                        " order by DOKLAD, RADEK"),
              (QStringList{"518000|321000|10000", "343021|321000|2100", "221000|311000|1210"}));
    st.spocti();
    EXPECT_FALSE(program.odpovedi().saw(chybyCis)) << program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(s->GridA94->rowCount(), 0);
    // VAT to be refunded: 2 100 less 210, a debit balance on the assets' row of the state.
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 64), "1 890,00 | 0,00 | 1 890,00");
    EXPECT_EQ(uctyRadku(s->CRDBGridA91, 64), "343000,");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 138), "0,00 | 0,00 | 0,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 73), "1 210,00 | 0,00 | 1 210,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 58), "0,00 | 0,00 | 0,00");
    // Suppliers 12 100 and the loss of 9 000 make the same 3 100 as the bank and the VAT.
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 129), "12 100,00 | 0,00 | 0,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 99), "-9 000,00 | 0,00 | 0,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA92, 1), "1 000,00 | 0,00 | 0,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA92, 55), "-9 000,00 | 0,00 | 0,00");
    st.souhlasi("3 100,00", "3,00");
    EXPECT_EQ(bezMezer(s->EditHVVysledovka->text()), "-9 000,00");
}
