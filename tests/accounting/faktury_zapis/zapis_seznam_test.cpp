// The list behind the issued-invoice book as invoices are written through
// the window: a new invoice of repeated entry, and a corrected one, are read
// again by their number alone and put into the list where its order puts
// them, current and selected in the grid; a book of thousands of invoices is
// not read again for them, and the list read on afterwards still holds every
// invoice once, in order.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "books/seznamknihy.h"
#include "shell/formh01.h"
#include "support/fakturytest.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/tu001.h"
#include "support/prostredi.h"

using testsupport::hodnota;

namespace zapisseznamtest {

constexpr int kVKnize = 3000;

class ZapisSeznamTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }

    // Invoices already in the book, numbered below the series: the list,
    // ordered by number, holds them before every invoice written.
    void knihaFaktur(int pocet)
    {
        testsupport::proved(data(), QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin"
                                                   " insert into H023 (FAKTURA, KNIHA, NAZEV, DATVYST, DATSPLAT, KCCELC, KRCM, KCZAPL)"
                                                   " values (100000 + :i, 1, 'Dřívější odběratel', current_date, current_date + 14, 100, 0, 0);"
                                                   " i = i + 1; end end")
                                    .arg(pocet));
    }

    qint64 dalsiCislo()
    {
        db::Transaction t(data(), db::Transaction::ReadOnly);
        t.start();
        db::Query q(t);
        return DalsiCislo(QStringLiteral("FV"), TU001.FVKniha, false, q);
    }

    // The customer's name and one line typed into the entry begun, "Zapsat".
    void napisAZapis(const QString& nazev, const QString& cena)
    {
        napisDoHlavy(QStringLiteral("NAZEV"), nazev);
        pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), cena, QStringLiteral("210"));
        zapsat();
    }

    // The text the grid shows in the column of field `pole` on the grid's current row.
    QString naMrizce(const QString& pole) const
    {
        QTableView* g = kniha()->DBGrid1;
        auto* m = kniha()->DataSource1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->fieldAt(c) == kniha()->pFIBDataSet1->fieldIndex(pole))
                return m->data(m->index(g->currentIndex().row(), c)).toString();
        return QStringLiteral("<no column %1>").arg(pole);
    }

    // The list read to its end: its invoice numbers in the order it holds them.
    QList<qint64> celySeznam() const
    {
        TSeznamKnihy* s = kniha()->pFIBDataSet1;
        s->FetchAll();
        QList<qint64> c;
        const int f = s->fieldIndex(QStringLiteral("FAKTURA"));
        for (int r = 0; r < s->RecordCount(); ++r) c << s->text(r, f).toLongLong();
        return c;
    }
};

// Repeated entry in a book of thousands: each new invoice stands on its own
// row of the list, selected, with what was written, while the list reads
// nothing more and runs one keyed statement an invoice. The book read whole
// as it opened (to show its last invoice) or only its first screens (as
// reopened) alike; in the latter the invoices wait at the list's end, and
// the list read on afterwards holds every invoice once, in order.
TEST_F(ZapisSeznamTest, RepeatedEntryShowsEachNewInvoiceSelectedWithoutReadingTheBook)
{
    knihaFaktur(kVKnize);
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    TSeznamKnihy* s = k->pFIBDataSet1;
    // The opening reads the book behind the first screen.
    s->cekejNaNacteni();
    zpracuj();
    // The main window's first check (holidays, rates) comes a second after
    // the start on this thread, with a read of its own: it is let run now,
    // not in the middle of a counted write.
    if (QTimer* t = program->h01().timerMeny(); t && t->isActive()) {
        t->stop();
        program->h01().TimerMenyTimer();
    }
    for (const bool precteno : {true, false}) {
        SCOPED_TRACE(precteno ? "the book read whole as it opened" : "the list reopened on its first screens");
        if (!precteno) {
            k->OpenDS1();
            zpracuj();
            ASSERT_LT(s->RecordCount(), kVKnize);
        }
        const int vKnize = int(hodnota(data(), "select count(*) from H023").toInt());
        const qint64 prvni = dalsiCislo();
        ASSERT_GT(prvni, 100000 + kVKnize) << "the series must number above the invoices in the book";
        ASSERT_TRUE(zacniNovou());
        const qint64 nactenoPred = s->nactenoRadku();
        const qint64 dotazuPred = s->klicovychDotazu();
        struct Faktura { const char* nazev; const char* cena; const char* celkem; };
        const Faktura faktury[] = {{"Alfa s.r.o.", "1000", "1\u00a0210,00"}, {"Beta a.s.", "200", "242,00"}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(faktury[i].nazev);
            napisDoHlavy(QStringLiteral("NAZEV"), QString::fromUtf8(faktury[i].nazev));
            pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), QString::fromLatin1(faktury[i].cena), QStringLiteral("210"));
            // "Zapsat" and the next entry start the write's transaction alone
            // (the very first may start the attachment's kept read as well).
            // Counted in this thread: the list's reader in the background reads on meanwhile.
            const uint64_t transakci = db::Database::startedTransactionCountOfThisThread();
            zapsat();
            if (precteno && i == 0) EXPECT_LE(db::Database::startedTransactionCountOfThisThread() - transakci, 2u);
            else EXPECT_EQ(db::Database::startedTransactionCountOfThisThread() - transakci, 1u);
            ASSERT_TRUE(k->bF2) << "repeated entry goes on: " << zpravy().join('\n').toStdString();
            const QString cislo = QString::number(prvni + i);
            ASSERT_EQ(hodnota(data(), "select count(*) from H023 where FAKTURA = :P1", {prvni + i}), "1");
            // The list's current row and the grid's selected one are the invoice written.
            EXPECT_EQ(s->FieldText(QStringLiteral("FAKTURA")), cislo);
            EXPECT_EQ(k->DBGrid1->currentIndex().row(), s->current());
            EXPECT_EQ(naMrizce(QStringLiteral("FAKTURA")), cislo);
            EXPECT_EQ(naMrizce(QStringLiteral("NAZEV")), QString::fromUtf8(faktury[i].nazev));
            EXPECT_EQ(naMrizce(QStringLiteral("FAKTCELK")), QString::fromUtf8(faktury[i].celkem));
        }
        EXPECT_EQ(s->nactenoRadku() - nactenoPred, 0) << "the list read rows again to show the invoices written";
        EXPECT_EQ(s->klicovychDotazu() - dotazuPred, 2);
        EXPECT_EQ(s->cekajicichRadku(), precteno ? 0 : 2) << "past the rows read, the invoices wait at the list's end";
        // Read on, the list holds every invoice once, in order, the two written last.
        const QList<qint64> c = celySeznam();
        ASSERT_EQ(c.size(), vKnize + 2);
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()) && std::adjacent_find(c.begin(), c.end()) == c.end());
        EXPECT_EQ(c.mid(vKnize), (QList<qint64>{prvni, prvni + 1}));
        EXPECT_EQ(s->cekajicichRadku(), 0);
        EXPECT_EQ(s->FieldText(QStringLiteral("FAKTURA")), QString::number(prvni + 1));
        EXPECT_EQ(k->DBGrid1->currentIndex().row(), s->current());
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
        EXPECT_FALSE(k->bF2);
        EXPECT_EQ(s->FieldText(QStringLiteral("FAKTURA")), QString::number(prvni + 1));
    }
}

// Ordered newest first, the new invoice goes to the top among the rows read,
// pushing the rest down; the list read on holds it once.
TEST_F(ZapisSeznamTest, ANewInvoiceTakesItsPlaceAmongTheRowsReadInADescendingList)
{
    knihaFaktur(500);
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->cekejNaNacteni();
    zpracuj();
    k->Q1order = QStringLiteral("FAKTURA DESC");
    k->OpenDS1();
    zpracuj();
    TSeznamKnihy* s = k->pFIBDataSet1;
    const qint64 prvni = dalsiCislo();
    ASSERT_TRUE(zacniNovou());
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Gama s.r.o."));
    pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("210"));
    const int precteno = s->RecordCount();
    ASSERT_LT(precteno, 500);
    const qint64 nactenoPred = s->nactenoRadku();
    zapsat();
    ASSERT_TRUE(k->bF2) << zpravy().join('\n').toStdString();
    EXPECT_EQ(s->current(), 0);
    EXPECT_EQ(s->FieldText(QStringLiteral("FAKTURA")), QString::number(prvni));
    EXPECT_EQ(s->RecordCount(), precteno + 1);
    EXPECT_EQ(s->cekajicichRadku(), 0);
    EXPECT_EQ(s->nactenoRadku(), nactenoPred);
    const QList<qint64> c = celySeznam();
    ASSERT_EQ(c.size(), 501);
    EXPECT_EQ(c.first(), prvni);
    EXPECT_TRUE(std::is_sorted(c.rbegin(), c.rend()) && std::adjacent_find(c.begin(), c.end()) == c.end());
}

// F9 on an invoice among the rows read, the customer's name changed,
// "Zapsat": the row is replaced where it stands, nothing of the list read
// again; the list keeps its rows.
TEST_F(ZapisSeznamTest, ACorrectedInvoiceIsReplacedInPlace)
{
    knihaFaktur(kVKnize);
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    TSeznamKnihy* s = k->pFIBDataSet1;
    s->cekejNaNacteni();
    zpracuj();
    ASSERT_TRUE(naFakturu(100005));
    const int radek = s->current();
    const int pocet = s->RecordCount();
    const qint64 nactenoPred = s->nactenoRadku();
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy().join('\n').toStdString();
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Opravený odběratel"));
    pridejRadek(QStringLiteral("Práce"), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("210"));
    zapsat();
    ASSERT_FALSE(k->bF9) << zpravy().join('\n').toStdString();
    EXPECT_EQ(hodnota(data(), "select NAZEV from H023 where FAKTURA = 100005"), "Opravený odběratel");
    EXPECT_EQ(s->current(), radek);
    EXPECT_EQ(s->RecordCount(), pocet);
    EXPECT_EQ(s->FieldText(QStringLiteral("FAKTURA")), QStringLiteral("100005"));
    EXPECT_EQ(naMrizce(QStringLiteral("NAZEV")), QStringLiteral("Opravený odběratel"));
    EXPECT_EQ(s->nactenoRadku(), nactenoPred);
}

// A new invoice the list's own condition leaves out: the list is reopened
// as before, without it, on its first row.
TEST_F(ZapisSeznamTest, AnInvoiceOutsideTheListsConditionLeavesTheListReopenedWithoutIt)
{
    knihaFaktur(50);
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->cekejNaNacteni();
    zpracuj();
    k->Q1uzivp = QStringLiteral("(NAZEV <> 'Skrytý odběratel')");
    k->OpenDS1();
    const qint64 prvni = dalsiCislo();
    ASSERT_TRUE(zacniNovou());
    napisAZapis(QStringLiteral("Skrytý odběratel"), QStringLiteral("100"));
    ASSERT_TRUE(k->bF2) << zpravy().join('\n').toStdString();
    EXPECT_EQ(hodnota(data(), "select count(*) from H023 where FAKTURA = :P1", {prvni}), "1");
    EXPECT_EQ(k->pFIBDataSet1->current(), 0);
    EXPECT_FALSE(celySeznam().contains(prvni));
}

} // namespace zapisseznamtest
