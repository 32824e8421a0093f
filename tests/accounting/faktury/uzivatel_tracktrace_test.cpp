// "Export dat pro Track & Trace" from the action menu of "Účetnictví →
// Faktury vystavené" as a user makes it: the sale documents of an issue-date
// range and the payments of a payment-date range listed, then written into
// the receiver's two files (golden lines, field by field against its layout).
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formudv.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzivatel_tracktrace_test {

// Fills the database with sale documents, partners and payments, drives the export dialog through
// its menu action and compares both written files with expected lines. SetUp gives each reason for
// leaving a row out (age, document type, partner prefix, payment date) a row of its own. The test
// queues the two file names, then scripts the dialog, and only then triggers the action, because
// the dialog runs inside that call. Counts taken in the dialog are checked after it has closed,
// and radky reads the files back from the temporary folder.
class TrackTrace : public fakturytest::FakturyTest {
protected:
    // Receives both exports and is deleted with its content when the fixture goes, so the files
    // have to be read within the test.
    QTemporaryDir dir;
    // Read once in SetUp, so that the inserted rows, the typed ranges and the expected lines all
    // mean the same day.
    QDate dnes;

    void SetUp() override
    {
        FakturyTest::SetUp();
        dnes = programtime::today();
        // NAZEV1 here is "Odběratel A s.r.o.", while sale document 7001 has "Odběratel; A". The
        // difference shows in the payments file, whose payer name comes from this row.
        vlozFakturu({401, {{"NAZEV", "Odběratel A"}, {"NAZEV1", "Odběratel A s.r.o."}, {"DOKLAD", 7001}, {"ULICE", "Dlouhá 5"},
                           {"PSC", "60200"}, {"MISTO", "Brno"}, {"DIC", "CZ12345678"}, {"FAKTCELK", 1250.5}, {"KCCELC", 1250.5}}});
        db::Transaction t(data());
        t.start();
        // Runs one statement inside t and binds the values in order to :P0, :P1 and so on, so a
        // list must follow the order of the placeholders. Dates are bound as dates and everything
        // else as text: 7001 goes in as "7001" and the database converts it to the column's type.
        const auto sql = [&](const QString& s, std::vector<QVariant> hodnoty = {}) {
            db::Query q(t, s);
            for (int i = 0; i < static_cast<int>(hodnoty.size()); ++i) {
                const QString p = QStringLiteral("P%1").arg(i);
                if (hodnoty[i].typeId() == QMetaType::QDate) q.ParamByName(p).setDate(hodnoty[i].toDate());
                else q.ParamByName(p).setString(hodnoty[i].toString());
            }
            q.ExecQuery();
        };
        // The code in SMLOUVA is what the prefix is compared with: PART0001 begins with the "PART"
        // set at the end of SetUp, XXXX0002 does not.
        sql(QStringLiteral("insert into H031 (CISLO, NAZEV, SMLOUVA) values (901, 'Odběratel A', 'PART0001')"));
        sql(QStringLiteral("insert into H031 (CISLO, NAZEV, SMLOUVA) values (902, 'Jiný B', 'XXXX0002')"));
        const QString s021 = QStringLiteral("insert into S021 (DOKLAD, TYPDP, DATUM, NAZEVDO, NAZEV1, NAZEV2, ULICE, PSC, MISTO, DIC,"
                                            " FAKTCELK, MENA, FORMAUHR, FAKTURA) values (:P0, :P1, :P2, :P3, :P4, :P5, :P6, :P7,"
                                            " :P8, :P9, :P10, :P11, :P12, :P13)");
        // a card sale whose name holds the file's separator; a transfer to a
        // partner of another prefix; cash to a partner without a first name line
        sql(s021, {7001, "PR", dnes, "Odběratel A", "Odběratel; A", "pobočka", "Dlouhá 5", "60200", "Brno", "CZ12345678", "1250.5",
                   "Kč", "K", 401});
        sql(s021, {7002, "PR", dnes, "Jiný B", "Jiný B", "", "", "", "", "", "300", "CZK", "F", 402});
        sql(s021, {7003, "PR", dnes, "Odběratel A", "", "", "Dlouhá 5", "60200", "Brno", "", "10.25", "EUR", "H", 403});
        // Five days old, so a range of today alone misses it; the next row is of today but of type
        // VY and is missed too. That leaves 7001, 7002 and 7003 for the grid.
        sql(s021, {7004, "PR", dnes.addDays(-5), "Odběratel A", "Starší", "", "", "", "", "", "1", "CZK", "H", 404});
        sql(s021, {7005, "VY", dnes, "Odběratel A", "Výdej", "", "", "", "", "", "1", "CZK", "H", 405});
        const QString h073 = QStringLiteral("insert into H073 (FAKTURA, ZDROJ, DATUM, KC, MENA) values (:P0, 'BV', :P1, :P2, 'CZK')");
        // The export range takes in yesterday and today, so the first two payments are listed and
        // the one from three days ago is not.
        sql(h073, {401, dnes.addDays(-1), "1234.5"});
        sql(h073, {999, dnes, "0.5"});
        sql(h073, {401, dnes.addDays(-3), "7"});
        t.commit();
        // The prefix is stored under 0, unlike the file paths, which the test reads back under the
        // workstation's number.
        ZapisParam(0, QStringLiteral("FV_TT_PREDPONA"), QStringLiteral("PART"));
    }

    // Splits an exported file into lines. The UTF-8 variant insists on a byte order mark and
    // strips it, otherwise the mark would stick to the first header name. As the lines end in
    // CRLF, a complete file yields one empty string after its last line.
    static QStringList radky(const QString& soubor, bool utf8)
    {
        QFile f(soubor);
        // An unreadable file gives an empty list, which the size assertions catch before any line
        // is indexed.
        if (!f.open(QIODevice::ReadOnly)) return {};
        QByteArray b = f.readAll();
        if (utf8) {
            if (!b.startsWith("\xEF\xBB\xBF")) return {QStringLiteral("no BOM")};
            b.remove(0, 3);
        }
        return (utf8 ? QString::fromUtf8(b) : codepage::decode(b, "windows-1250")).split(QStringLiteral("\r\n"));
    }
};

TEST_F(TrackTrace, TheSaleDocumentsAndThePaymentsOfTheRangesAreWrittenInTheReceiversLayout)
{
    ASSERT_TRUE(otevriKnihu());
    // Expected back in the columns Your_EO, EO_Seller and EO_Recipient.
    TH002.Provoz = QStringLiteral("CZEO0042");
    const QString fak = dir.filePath(QStringLiteral("Faktury.csv"));
    const QString uhr = dir.filePath(QStringLiteral("Uhrady.csv"));
    program->odpovedi().clear();
    // The names are handed out in the order queued, so the sale documents have to be exported
    // before the payments.
    program->odpovedi().answerFile(fak);
    program->odpovedi().answerFile(uhr);
    QAction* a = nullptr;
    for (QAction* x : kniha()->MenuF8->actions())
        if (x->objectName() == QLatin1String("mnuF8_TrackAndTrace")) a = x;
    ASSERT_TRUE(a && a->isEnabled());
    EXPECT_EQ(a->text(), QStringLiteral("Export dat pro Track && Trace"));
    testsupport::ModalniSkript s;
    // Start values that the checks below reject, so a dialog that never opened cannot pass for a
    // successful run.
    int faktur = -1, faktur0 = -1, uhrad = -1;
    bool vypnuto = false, vypnuto0 = false;
    s.pak([&](QWidget* w) {
        auto* d = dynamic_cast<TFormUDV*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Export dat pro Track & Trace"));
        // The payment range is used as the dialog offers it; only the issue dates are typed.
        EXPECT_EQ(d->DatUhr1->text(), dnes.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
        vypnuto = !d->btnExportFaktur->isEnabled() && !d->btnExportUhrad->isEnabled();
        // a range of tomorrow finds nothing and leaves the export off
        const QString zitra = dnes.addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
        for (QLineEdit* e : {d->Datum1, d->Datum2}) {
            e->setFocus();
            e->selectAll();
            testsupport::pis(e, zitra);
            QTest::keyClick(e, Qt::Key_Return);
        }
        klikni(d->btnVyberFaktury);
        faktur0 = d->GridFaktury->rowCount();
        vypnuto0 = !d->btnExportFaktur->isEnabled();
        for (QLineEdit* e : {d->Datum1, d->Datum2}) {
            e->setFocus();
            e->selectAll();
            testsupport::pis(e, dnes.toString(QStringLiteral("dd.MM.yyyy")));
            QTest::keyClick(e, Qt::Key_Return);
        }
        klikni(d->btnVyberFaktury);
        faktur = d->GridFaktury->rowCount();
        klikni(d->btnExportFaktur);
        klikni(d->btnVyberUhrady);
        uhrad = d->GridUhrady->rowCount();
        // Selecting payments also has to bring their grid to the front.
        EXPECT_EQ(d->Stranky->currentWidget(), d->GridUhrady);
        klikni(d->btnExportUhrad);
        // Closes the dialog, which lets the trigger call below return.
        d->reject();
    });
    a->trigger();
    zpracuj();
    EXPECT_TRUE(vypnuto);
    EXPECT_EQ(faktur0, 0);
    EXPECT_TRUE(vypnuto0);
    EXPECT_EQ(faktur, 3);
    EXPECT_EQ(uhrad, 2);
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Byly vybrány faktury (0) podle zadání !"),
                                     QStringLiteral("Byly vybrány faktury (3) podle zadání !"),
                                     QStringLiteral("Export dat pro Track & Trace"),
                                     QStringLiteral("Byly vybrány úhrady (2) podle zadání !"),
                                     QStringLiteral("Export dat pro Track & Trace")}));
    const QString d = dnes.toString(QStringLiteral("dd.MM.yyyy"));
    const QString vcera = dnes.addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    // only the partners of the prefix; the separator inside the name replaced
    const QStringList f = radky(fak, true);
    // Header, 7001, 7003 and the empty string after the last CRLF. Document 7002 counts among the
    // three listed, but its partner's code lacks the prefix, so it is not written.
    ASSERT_EQ(f.size(), 4) << f.join('\n').toStdString();
    EXPECT_EQ(f[0], QStringLiteral("Dispatch_ref_numbers;Your_EO;Type_1;Description;Invoice_Number;Invoice_Date;EO_Seller;"
                                   "Is_buyer_EU;EO_Buyer;Buyer_Name;Buyer_Address;Buyer_Country;Buyer_TAX_Number;"
                                   "Is_first_EU_seller;TPIDs;PNs;Product_Price;Invoice_net_value;Currency;Comments;Order_Number;"
                                   "Order_Date;Payment_Amount;Payment_Type"));
    const QStringList r1 = f[1].split(QLatin1Char(';'));
    // The header names 24 columns, but a data line also ends with a separator, which gives a 25th,
    // empty field.
    ASSERT_EQ(r1.size(), 25);
    // NAZEV1 and NAZEV2 are joined into the name, "Kč" is written as CZK and the payment form K as
    // 2. The decimal sign is a comma whatever the locale of the stored value.
    EXPECT_EQ(r1, (QStringList{"7001", "CZEO0042", "1", "", "401", d, "CZEO0042", "1", "PART0001", "Odběratel, A pobočka",
                               "Dlouhá 5, 60200 Brno", "CZ", "CZ12345678", "0", "", "", "", "1250,5", "CZK", "", "", "",
                               "1250,5", "2", ""}));
    // no first name line: the partner the document names; cash (no due days) is "3"
    EXPECT_EQ(f[2], QStringLiteral("7003;CZEO0042;1;;403;") + d +
                        QStringLiteral(";CZEO0042;1;PART0001;Odběratel A;Dlouhá 5, 60200 Brno;CZ;;0;;;;10,25;EUR;;;;10,25;3;"));
    EXPECT_TRUE(f[3].isEmpty());
    const QStringList u = radky(uhr, false);
    ASSERT_EQ(u.size(), 4) << u.join('\n').toStdString();
    EXPECT_EQ(u[0], QStringLiteral("Dispatch_ref_numbers;Your_EO;Payment_Date;Payment_Amount;Currency;Payment_Type;Is_Payer_EU;"
                                   "EO_Payer;Payer_Name;Payer_Address;Payer_Country;Payer_TAX_Number;EO_Recipient;"
                                   "Payment_of_Invoice;Invoice_Number;Comments"));
    // The amount 1234.5 appears twice: exact in Payment_Amount and as a whole number in
    // Payment_of_Invoice, where the half goes to the even 1234 and not to 1235.
    EXPECT_EQ(u[1], QStringLiteral("7001;CZEO0042;") + vcera +
                        QStringLiteral(";1234,5;CZK;1;1;PART0001;Odběratel A s.r.o.;Dlouhá 5, 60200 Brno;CZ;CZ12345678;CZEO0042;"
                                       "1234;401;;"));
    // a payment of an invoice the book lacks: empty name and dispatch, a half rounded to even
    EXPECT_EQ(u[2], QStringLiteral(";CZEO0042;") + d + QStringLiteral(";0,5;CZK;1;1;;;,  ;CZ;;CZEO0042;0;999;;"));
    QFile uf(uhr);
    ASSERT_TRUE(uf.open(QIODevice::ReadOnly));
    const QByteArray ub = uf.readAll();
    EXPECT_FALSE(ub.startsWith("\xEF\xBB\xBF"));
    // The letter ě is one byte in windows-1250 and two in UTF-8, so finding the encoded name in
    // the raw bytes settles the code page.
    EXPECT_TRUE(ub.contains(codepage::encode(QStringLiteral("Odběratel"), "windows-1250")));
    // the paths remembered for the workstation
    EXPECT_EQ(VratParam(TH002.LanCisloPC, QStringLiteral("EXPTTFAKFN")).trimmed(), fak);
    EXPECT_EQ(VratParam(TH002.LanCisloPC, QStringLiteral("EXPTTUHRFN")).trimmed(), uhr);
}

} // namespace uzivatel_tracktrace_test
