// "Dodatečné odeslání dokladu úhrady do EET" from the action menu of
// "Účetnictví → Faktury vystavené": the cash-desk payment of the current
// invoice found, refused when sent already or older than the EET duty, asked
// about (warning when not of today), sent, and its receipt previewed only
// after the send succeeded.
#include <QAction>
#include <QMenu>
#include "accounting/faktury/formu13.h"
#include "documents/obchod/eet.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/records/tu001.h"
#include "support/fakturytest.h"
#include "support/uzivatel.h"

namespace uzivatel_eetuhrady_test {

// Runs the menu command that sends a cash payment to EET against a fake sender, so no service is
// contacted. SetUp stores four invoices with differing payment records and installs the sender;
// spust then triggers the command on one invoice, and the test reads the messages, the send
// counter and the collected previews. The sender and the EET start date are set outside the
// fixture, so TearDown puts both back before the fixture goes away.
class EETUhrady : public fakturytest::FakturyTest {
protected:
    QDate dnes;
    int odeslano = 0;
    bool selze = false;

    void SetUp() override
    {
        FakturyTest::SetUp();
        dnes = programtime::today();
        for (qint64 f : {601, 602, 603, 604}) vlozFakturu({f, {{"FAKTCELK", 100}, {"KCCELC", 100}}});
        db::Transaction t(data());
        t.start();
        // Binds the values by position to :P0, :P1 and so on. Dates keep their type; everything
        // else, numbers included, is passed as text.
        const auto sql = [&](const QString& s, std::vector<QVariant> h) {
            db::Query q(t, s);
            for (int i = 0; i < static_cast<int>(h.size()); ++i) {
                const QString p = QStringLiteral("P%1").arg(i);
                if (h[i].typeId() == QMetaType::QDate) q.ParamByName(p).setDate(h[i].toDate());
                else q.ParamByName(p).setString(h[i].toString());
            }
            q.ExecQuery();
        };
        // DOKLAD takes the invoice number and FAKTURA the number of the cash document: the row
        // with 604 and 9004 is the one the question quotes as 9004.
        const QString s017 = QStringLiteral("insert into S017 (ID, TYP, DATUM, DOKLAD, FAKTURA, OSTPRIJMY, OSTKARTOU)"
                                            " values (:P0, :P1, :P2, :P3, :P4, :P5, :P6)");
        sql(s017, {1, "OP", dnes, 602, 9002, "100", "0"});
        // Twenty days back is before the start date set below, ten days back, so 603 is refused
        // for its date. 601 gets no payment row at all.
        sql(s017, {2, "OP", dnes.addDays(-20), 603, 9003, "100", "0"});
        sql(s017, {3, "OK", dnes.addDays(-1), 604, 9004, "0", "1234.5"});
        sql(QStringLiteral("insert into U161 (ID, ZDROJ, FAKTURA, EET_REZIM) values (1, 'PD', :P0, 0)"), {602});
        t.commit();
        TU002.EET_DatumOd = dnes.addDays(-10);
        OdesilacEET o;
        o.naplnParam = [](MemTable&) {};
        // Throws before the counter is raised, so odeslano counts successful sends alone.
        o.odeslat = [this](MemTable& z, bool) {
            if (selze) throw std::runtime_error("služba neodpovídá");
            ++odeslano;
            z.FieldByName("EET_FIK").setAsString(QStringLiteral("b3a6c2f1-0000-4000-8000-000000000001"));
        };
        o.zapisU161 = [](MemTable&, int64_t) {};
        NastavOdesilacEET(o);
    }
    void TearDown() override
    {
        // The installed lambda holds this fixture's pointer and must not outlive it.
        NastavOdesilacEET({});
        TU002.EET_DatumOd = QDate();
        FakturyTest::TearDown();
    }
    void spust(qint64 faktura)
    {
        ASSERT_TRUE(naFakturu(faktura));
        QAction* a = nullptr;
        for (QAction* x : kniha()->MenuF8->actions())
            if (x->objectName() == QLatin1String("mnuF8_33")) a = x;
        // A missing action leaves the pointer null and ends the helper here, before the trigger.
        ASSERT_TRUE(a && a->isEnabled());
        a->trigger();
        zpracuj();
    }
};

TEST_F(EETUhrady, OnlyAnUnsentPaymentOfTheDutyIsSentAndItsReceiptShownAfterTheSend)
{
    ASSERT_TRUE(otevriKnihu());
    fakturytest::NahledyPdf nahledy(true);
    struct Pripad {
        qint64 faktura;
        const char* zprava;
    };
    for (const Pripad& p : {Pripad{601, "Nebyl nalezen doklad o úhradě faktury !"},
                            Pripad{602, "Doklad o úhradě již byl do EET odeslán !"},
                            Pripad{603, "Datum úhrady předchází povinnosti k EET !"}}) {
        program->odpovedi().clear();
        spust(p.faktura);
        // Exactly one message means the refusal came without the sending question.
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)}) << p.faktura;
    }
    const QString otazka = QStringLiteral("Byl nalezen příjmový doklad č. 9004\rze dne ") +
                           dnes.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")) +
                           QStringLiteral(", na částku 1234,50\r!!! Doklad o úhradě není z dnešního dne !!!\rOpravdu odeslat doklad do EET ?");
    // No: nothing sent
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    spust(604);
    EXPECT_EQ(zpravy(), QStringList{otazka});
    EXPECT_EQ(odeslano, 0);
    // a failed send shows no receipt
    selze = true;
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    spust(604);
    EXPECT_EQ(odeslano, 0);
    EXPECT_TRUE(nahledy.pdf.isEmpty());
    // Compares just the first message, since a failed send may add its own after the question.
    EXPECT_EQ(zpravy().value(0), otazka);
    // sent: the receipt previewed once
    selze = false;
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    spust(604);
    // Neither the counter nor the previews are reset between runs, so one of each covers the whole
    // test.
    EXPECT_EQ(odeslano, 1);
    EXPECT_EQ(nahledy.pdf.size(), 1) << zpravy().join('|').toStdString();
}

} // namespace uzivatel_eetuhrady_test
