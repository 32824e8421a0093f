// The vouchers of the cash journal of single-entry bookkeeping: which
// documents a range or a list chooses, what a hostile list entry does,
// refusals of an empty choice, and the PDF of the voucher template; the
// accounting voucher in a foreign currency with its own template; and the
// invoice payments the database keeps for the cash journal's lines.
#include <QStandardPaths>
#include "deniktest.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "support/pdftext.h"
#include "support/soubory.h"

namespace {

// One cash journal line written with bound values, as the cash journal writes it.
struct RadekPenDeniku {
    // typ, kod and doklad together name a document, and radek numbers the line within it. The
    // print joins the three, so B, 1 and 20014 appear as B120014.
    const char* typ;
    int kod;
    int64_t doklad;
    int radek;
    // V or P. It also decides the invoice book that vlozPD writes: V gives FP, anything else FV.
    const char* znak;
    const char* dp;
    const char* text;
    int64_t faktura;   // 0: none
    // The amounts are kept as text and converted by kc() only when they are bound.
    const char* castka;
    const char* dph;
    // Supplies both the DATUM column and the accounting period OBDOBI.
    QDate datum;
};

// Inserts all the lines in one transaction with one statement whose parameters are bound anew for
// each line. The commit comes after the loop, so an exception on one line leaves none of them
// committed.
void vlozPD(db::Database& d, const std::vector<RadekPenDeniku>& radky)
{
    db::Transaction t(d);
    db::Query q(t, QStringLiteral(
                       "INSERT INTO H042 (TYP,KOD,DOKLAD,RADEK,ZNAK,DP,POZNAMKA,KNIHA,FAKTURA,CASTKA,DPH,"
                       "Mena,Kurz,KoefKurzu,CM,OBDOBI,DATUM,ZAP,GUID,CU)"
                       "  VALUES (:TYP,:KOD,:DOKLAD,:RADEK,:ZNAK,:DP,:POZNAMKA,:KNIHA,:FAKTURA,:CASTKA,:DPH,"
                       ":Mena,:Kurz,:KoefKurzu,:CM,:OBDOBI,:DATUM,:ZAP,:GUID,:CU)"));
    for (const RadekPenDeniku& r : radky) {
        q.ParamByName("TYP").setString(QLatin1String(r.typ));
        q.ParamByName("KOD").setInteger(r.kod);
        q.ParamByName("DOKLAD").setInt64(r.doklad);
        q.ParamByName("RADEK").setInteger(r.radek);
        q.ParamByName("ZNAK").setString(QLatin1String(r.znak));
        q.ParamByName("DP").setString(QLatin1String(r.dp));
        q.ParamByName("POZNAMKA").setString(QString::fromUtf8(r.text));
        // Both branches set KNIHA and FAKTURA, because the query object is reused and a line
        // without an invoice must not inherit the values of the line before it.
        if (r.faktura > 0) {
            q.ParamByName("KNIHA").setString(*r.znak == 'V' ? QStringLiteral("FP") : QStringLiteral("FV"));
            q.ParamByName("FAKTURA").setInt64(r.faktura);
        } else {
            q.ParamByName("KNIHA").setString(QString());
            q.ParamByName("FAKTURA").setNull();
        }
        q.ParamByName("CASTKA").setCurrency(kc(r.castka));
        q.ParamByName("DPH").setCurrency(kc(r.dph));
        q.ParamByName("Mena").setString(QStringLiteral("CZK"));
        q.ParamByName("Kurz").setCurrency(Currency::fromInt(1));
        q.ParamByName("KoefKurzu").setCurrency(Currency::fromInt(1));
        q.ParamByName("CM").setCurrency(Currency());
        // Year times 100 plus month: 5 March 2024 gives 202403.
        q.ParamByName("OBDOBI").setInteger(r.datum.year() * 100 + r.datum.month());
        q.ParamByName("DATUM").setDate(r.datum);
        q.ParamByName("ZAP").setString(QStringLiteral("N"));
        // Built from the line's key, so it is predictable: B, 1, 20014, 1 gives guid-B-1-20014-1,
        // the text the payments test expects to find copied.
        q.ParamByName("GUID").setString(QStringLiteral("guid-%1-%2-%3-%4").arg(QLatin1String(r.typ)).arg(r.kod).arg(r.doklad).arg(r.radek));
        // The same number as the H011 row that SetUp of TiskDoklPDTest inserts, which is how the
        // printed author becomes Jana Účetní.
        q.ParamByName("CU").setInteger(3);
        q.ExecQuery();
    }
    t.commit();
}

QString textPdfPD(const QString& soubor) { return testsupport::textPdf(soubor, true); }

// The runs the print hub hands on: the template, the output mode, the
// parameter lines after the template and the documents of the rows.
struct ZaznamPD : SpoustecSestav {
    // One text per run, so a test can compare the whole list and notice a missing or an extra run.
    QStringList behy;
    // Prints nothing. It walks the rows from first to last and notes the document of each row, so
    // a document with two lines appears twice, as in "TPDDOK11 22 [Řemesla Novák s.r.o.]
    // B120014,B120014,B120015".
    void TiskSestavy(TiskovaUloha& u, int zpus) override
    {
        QStringList dokl;
        for (u.radky->First(); !u.radky->Eof(); u.radky->Next())
            dokl << u.radky->FieldByName(QStringLiteral("TYPKODDOKLAD")).AsString().trimmed();
        behy << QStringLiteral("%1 %2 [%3] %4")
                    .arg(u.parametry.value(0))
                    .arg(zpus)
                    .arg(u.parametry.mid(1).join(QLatin1Char('|')))
                    .arg(dokl.join(QLatin1Char(',')));
    }
};

struct TiskDoklPDTest : DenikTest {
    void SetUp() override
    {
        DenikTest::SetUp();
        // Comes back as the parameter after the template name and is also looked for in the PDF
        // text.
        TH002.Nazev = QStringLiteral("Řemesla Novák s.r.o.");
        // Clears the user number first, so that exactly one row with CU 3 exists after the insert.
        proved(firma(), "delete from H011 where CU = 3");
        proved(firma(), "insert into H011 (CU, UZIVATEL) values (3, 'Jana Účetní')");
        // Two statements of bank account 1, one of account 2 and a cash receipt
        // and an other document of the same numbers.
        const QDate d5(2024, 3, 5), d6(2024, 3, 6);
        // Document 20014 exists under B 1, B 2 and P 1, so a choice that ignored the type or the
        // book would return too many lines. Its lines in B 1 add up to 1234.50 + 66.00 = 1300.50,
        // the total the PDF test looks for.
        vlozPD(firma(), {{"B", 1, 20014, 1, "V", "21", "Úhrada nájmu", 240012, "1234.50", "214.26", d5},
                         {"B", 1, 20014, 2, "P", "01", "Tržba", 0, "66.00", "0", d5},
                         {"B", 1, 20015, 1, "P", "01", "Tržba 2", 0, "500.00", "0", d6},
                         {"B", 2, 20014, 1, "V", "22", "Poplatek", 0, "35.00", "0", d5},
                         {"P", 1, 20014, 1, "P", "01", "Hotovost", 0, "99.00", "0", d5},
                         {"O", 1, 5, 1, "V", "23", "Odpisy", 0, "700.00", "0", d6}});
    }
};

} // namespace

TEST_F(TiskDoklPDTest, ARangeOrTheListChoosesTheDocumentsAndNothingElse)
{
    ui::Responder odpovedi;
    ZaznamPD zaznam;
    // The form is given the address of a local object, so the runner is set back to nullptr before
    // the test ends.
    u01->NastavStrojSestav(&zaznam);
    const char* nic = "Pro tisk nebyl vybrán žádný doklad !";
    struct Pripad {
        const char* nazev;
        const char* typ;
        int kod;
        // Both ends belong to the range: 20015 to 20015 finds one document.
        int64_t od, po;
        // Entries are type++book++document. When the list is used, the type is empty and the
        // numbers are zero.
        QStringList seznam;
        // The expected return value counts journal lines, not documents.
        int radku;
        const char* zprava;
        const char* dokumenty;   // the documents of the run; empty: no run
    };
    // B 1 from 20000 to 29999 gives 3, two lines of 20014 and one of 20015. An entry that cannot
    // be read as type, book and number chooses nothing, yet does not spoil the valid entries
    // beside it. Book 65537 is 65536 + 1, so cutting it to 16 bits would wrongly turn it into book
    // 1 and find the statement.
    const Pripad pripady[] = {
        {"nothing chosen is refused, not the whole journal", "", 0, 0, 0, {}, 0, nic, ""},
        {"a range of one type and book", "B", 1, 20000, 29999, {}, 3, "", "B120014,B120014,B120015"},
        {"a range of one document", "B", 1, 20015, 20015, {}, 1, "", "B120015"},
        {"the same numbers of another book or type stay out", "B", 2, 1, 99999, {}, 1, "", "B220014"},
        {"a range without documents", "B", 9, 1, 99999, {}, 0, nic, ""},
        {"the document list", "", 0, 0, 0, {"B++1++20014", "O++1++5"}, 3, "", "B120014,B120014,O15"},
        {"the list's numbers trimmed", "", 0, 0, 0, {"P++1++ 20014 "}, 1, "", "P120014"},
        {"a listed document that is not there", "", 0, 0, 0, {"B++1++99"}, 0, nic, ""},
        {"an apostrophe as the type is a value", "", 0, 0, 0, {"'++1++20014"}, 0, nic, ""},
        {"an apostrophe in the type names nothing", "", 0, 0, 0, {"B'++1++20014"}, 0, nic, ""},
        {"statement text in the number names nothing", "", 0, 0, 0, {"B++1++20014) or (1=1"}, 0, nic, ""},
        {"statement text in the book names nothing", "", 0, 0, 0, {"B++1 or 1=1++20014"}, 0, nic, ""},
        {"statement text in the type names nothing", "", 0, 0, 0, {"' or ''='++1++20014"}, 0, nic, ""},
        {"a book beyond the table's range names nothing", "", 0, 0, 0, {"B++65537++20014"}, 0, nic, ""},
        {"a hostile entry beside a good one", "", 0, 0, 0, {"B++1++20015", "B++1++0 or 1=1", "x"}, 1, "", "B120015"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The message catcher and the recorder live through all the cases, so both are emptied to
        // keep one case's results out of the next.
        odpovedi.clear();
        zaznam.behy.clear();
        // Assigned in the range cases too, where it is empty, since each case must start from its
        // own list.
        u01->seznamDok = c.seznam;
        EXPECT_EQ(u01->TiskDoklPD(QLatin1String(c.typ), c.kod, c.od, c.po, 22), c.radku);
        // Compares the complete list of messages: a refusal tells the user exactly once, and a
        // successful print says nothing.
        EXPECT_EQ(odpovedi.texts(), *c.zprava ? QStringList({QString::fromUtf8(c.zprava)}) : QStringList());
        const QString beh = QStringLiteral("TPDDOK11 22 [Řemesla Novák s.r.o.] ") + QLatin1String(c.dokumenty);
        // A refused choice must not reach the runner at all, not even with an empty set of rows.
        EXPECT_EQ(zaznam.behy, *c.dokumenty ? QStringList({beh}) : QStringList());
        // Holds after refusals as well, so an old choice cannot leak into the next print.
        EXPECT_TRUE(u01->seznamDok.isEmpty()) << "the list is emptied";
        EXPECT_FALSE(u01->TransTisk->active()) << "the print transaction is left inactive";
    }
    // The print only reads: the journal is as it was.
    EXPECT_EQ(cisloSql(firma(), "select count(*) from H042"), 6);
    // The rows carry the author and the number of lines of their document.
    u01->seznamDok = QStringList{"B++1++20014"};
    // Prints once more, because the loop's last case left a different document in DatTisk. The
    // assertion stops the test before the fields of an unexpected row set are read.
    ASSERT_EQ(u01->TiskDoklPD(QString(), 0, 0, 0, 22), 2);
    EXPECT_EQ(u01->DatTisk.FieldByName("UZIVATEL").AsString().trimmed(), QStringLiteral("Jana Účetní"));
    EXPECT_EQ(u01->DatTisk.FieldByName("POCETRADKU").AsInteger(), 2);
    u01->NastavStrojSestav(nullptr);
}

TEST_F(TiskDoklPDTest, TheVoucherTemplatesSavedAsPdf)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // The page settings are global, so they are kept here, replaced by defaults for this test and
    // put back at the end.
    const TNastaveniStrany puvodni = NastaveniStrany;
    NastaveniStrany = TNastaveniStrany{};
    inst.dm().workDir = logDir.path();
    // The templates have to be in place before the first print, since this test uses the real
    // runner, which loads them.
    ASSERT_TRUE(instalujSablony({"TPDDOK11.pts", "TUCDOK11.pts"}));
    SpoustecTisku sp;   // the program's runner with the catalogue's templates
    u01->NastavStrojSestav(&sp);
    ui::Responder odpovedi;

    // The cash journal's voucher of one statement: its number, date, lines and total.
    {
        const QString soubor = logDir.filePath(QStringLiteral("pd.pdf"));
        // A subject starting with "#" is taken as the path of the PDF to write, which lets the
        // test know where to look.
        u01->mailPredmet = QStringLiteral("#") + soubor;
        EXPECT_EQ(u01->TiskDoklPD(QStringLiteral("B"), 1, 20014, 20014, 44), 2);
        EXPECT_EQ(odpovedi.texts(), QStringList()) << odpovedi.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(QFileInfo::exists(soubor));
        const QString text = textPdfPD(soubor);
        for (const QString& co : {QStringLiteral("Účetní doklad daňové evidence"), QStringLiteral("Řemesla Novák s.r.o."),
                                  QStringLiteral("20014"), QStringLiteral("05.03.2024"), QStringLiteral("Úhrada nájmu"),
                                  QStringLiteral("240012"), QStringLiteral("Jana Účetní")})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
        // Accepts an amount written with or without a thousands separator. The search texts stop
        // after the first decimal, so "1234,5" matches both 1234,5 and 1234,50.
        const auto castka = [&text](const char* a, const char* b) {
            return text.contains(QLatin1String(a)) || text.contains(QString::fromUtf8(b));
        };
        EXPECT_TRUE(castka("1234,5", "1 234,5")) << text.toStdString();
        EXPECT_TRUE(castka("214,26", "214,26")) << text.toStdString();
        // 1234.50 + 66.00: the total adds the lines without regard to their sign mark V or P.
        EXPECT_TRUE(castka("1300,5", "1 300,5")) << "the document's total\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("20015"))) << "another document stays out";
        EXPECT_FALSE(text.contains(QStringLiteral("Poplatek"))) << "the other book's statement stays out";
    }
    // Two statements: each on its page with its own total.
    {
        const QString soubor = logDir.filePath(QStringLiteral("pd2.pdf"));
        u01->mailPredmet = QStringLiteral("#") + soubor;
        // Two lines of 20014 and one of 20015.
        EXPECT_EQ(u01->TiskDoklPD(QStringLiteral("B"), 1, 20014, 20015, 44), 3);
        ASSERT_TRUE(QFileInfo::exists(soubor));
        // pdftotext ends each page with a form feed, so splitting there gives one text per page.
        // The empty piece after the last page is dropped.
        const QStringList strany = textPdfPD(soubor).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // Stops the test before strany[1] is read from a list that is too short.
        ASSERT_GE(strany.size(), 2);
        EXPECT_TRUE(strany[0].contains(QStringLiteral("20014")) && !strany[0].contains(QStringLiteral("20015")));
        EXPECT_TRUE(strany[1].contains(QStringLiteral("20015")) && strany[1].contains(QStringLiteral("Tržba 2")));
        EXPECT_TRUE(strany[1].contains(QStringLiteral("500,00"))) << strany[1].toStdString();
        // A running total would be 1300.50 + 500.00 = 1800.50. Searching for "800,50" finds it
        // with or without a thousands separator.
        EXPECT_FALSE(strany[1].contains(QStringLiteral("800,50"))) << "the total starts again for each document";
    }

    // The accounting voucher in a foreign currency: the currency, the rate and the foreign amount.
    {
        db::Transaction t(firma());
        RadekDeniku r;
        r.ucetM = QStringLiteral("221000");
        r.ucetD = QStringLiteral("321000");
        // Deliberately checked as stored: 100.50 times 24.999 is 2512.3995, so a recalculated
        // amount would print as 2512,40 and miss the 2512,35 expected below.
        r.kc = kc("2512.35");
        r.cm = kc("100.50");
        r.mena = QStringLiteral("EUR");
        r.kurz = kc("24.999");
        r.poznamka = QStringLiteral("Platba v eurech");
        DokladDeniku d{QStringLiteral("U1"), 24000007, QDate(2024, 3, 8), 202403, 3, {r}};
        ZapisDokladDeniku(t, d, false);
        // Committed before printing, so that the voucher can be read outside this transaction.
        t.commit();
        const QString soubor = logDir.filePath(QStringLiteral("cm.pdf"));
        u01->mailPredmet = QStringLiteral("#") + soubor;
        EXPECT_EQ(u01->TiskUcDokl(QStringLiteral("U1"), 24000007, 24000007, 44, QStringLiteral("11")), 1);
        EXPECT_EQ(odpovedi.texts(), QStringList()) << odpovedi.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(QFileInfo::exists(soubor));
        const QString text = textPdfPD(soubor);
        // U124000007 is the type U1 joined directly with the number 24000007.
        for (const QString& co : {QStringLiteral("Účetní doklad v cizí měně"), QStringLiteral("U124000007"),
                                  QStringLiteral("08.03.2024"), QStringLiteral("221000"), QStringLiteral("EUR"),
                                  QStringLiteral("Platba v eurech")})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
        // The check accepts a decimal comma or point, so it does not depend on how the template
        // formats foreign amounts and rates.
        EXPECT_TRUE(text.contains(QStringLiteral("100,5")) || text.contains(QStringLiteral("100.5")))
            << "the foreign amount\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("24,999")) || text.contains(QStringLiteral("24.999")))
            << "the rate\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("2512,35")) || text.contains(QStringLiteral("2 512,35")))
            << "the amount in CZK\n" << text.toStdString();
    }
    // sp is local to this test, so the form must let go of it before it is destroyed.
    u01->NastavStrojSestav(nullptr);
    NastaveniStrany = puvodni;
}

// ---------------------------------------------------------------- payments of the cash journal's lines

// The database keeps the invoice payments of the posted year in step with the
// lines of bank statements and other documents; cash receipts and expenses get
// theirs from the cash book and are left alone.
TEST_F(DenikTest, TheCashJournalLinesThatPayAnInvoiceKeepTheirPayments)
{
    const QDate d(2024, 3, 5);
    // Invoices 111, 222 and 333 should get payments. The third line names no invoice, and the P
    // and V lines with 444 and 445 are cash documents, so those three must leave no trace in
    // either table.
    vlozPD(firma(), {{"B", 1, 20014, 1, "V", "21", "Nájem", 111, "1000.00", "173.55", d},
                     {"B", 1, 20014, 2, "P", "01", "Tržba", 222, "500.00", "0", d},
                     {"B", 1, 20014, 3, "V", "23", "Bez faktury", 0, "20.00", "0", d},
                     {"O", 2, 24000001, 1, "V", "21", "Zápočet", 333, "70.00", "0", d},
                     {"P", 1, 7, 1, "P", "01", "Hotově", 444, "30.00", "0", d},
                     {"V", 1, 7, 1, "V", "21", "Hotově", 445, "40.00", "0", d}});
    // Leaves out the VAT, currency, rate, text and GUID, to show what a payment holds when its
    // line lacks them. The direction still follows from ZNAK.
    proved(firma(), "insert into H042 (TYP, KOD, DOKLAD, RADEK, ZNAK, FAKTURA, CASTKA, DATUM)"
                    " values ('B', 1, 20014, 4, 'V', 555, 15, '2024-03-05')");
    // Source "B", the number book * 10000 + document, the line's date, amounts, currency, text and GUID.
    const char* prijate = "select FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, KCDPHPD, MENA, KURZ, TEXT, "
                          "coalesce(GUID, '-') from H071 order by FAKTURA";
    // H073 takes the payments of lines marked P, H071 those marked V.
    const char* vydane = "select FAKTURA, ZDROJ, DOKLAD, RADEK, KC, coalesce(GUID, '-') from H073 order by FAKTURA";
    // The payment's number is book * 10000 + document: 1 * 10000 + 20014 = 30014 and 2 * 10000 +
    // 24000001 = 24020001. The O line is also stored with source B. For invoice 555 the missing
    // VAT became 0 and the missing rate 1, while currency and text are empty and the null GUID
    // shows as "-".
    EXPECT_EQ(testsupport::orezaneRadky(firma(), prijate),
              QStringList({"111|B|30014|1|05.03.2024|1000|173.55|CZK|1|Nájem|guid-B-1-20014-1",
                           "333|B|24020001|1|05.03.2024|70|0|CZK|1|Zápočet|guid-O-2-24000001-1",
                           "555|B|30014|4|05.03.2024|15|0||1||-"}))
        << testsupport::orezaneRadky(firma(), prijate).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(firma(), vydane), QStringList({"222|B|30014|2|500|guid-B-1-20014-2"}))
        << testsupport::orezaneRadky(firma(), vydane).join(QLatin1Char('\n')).toStdString();

    // A changed line changes its payment, also when it moves to another invoice.
    proved(firma(), "update H042 set CASTKA = 900 where TYP = 'B' and KOD = 1 and DOKLAD = 20014 and RADEK = 1");
    // The payment has to leave 555 and appear under 556. The complete list below would also show a
    // leftover of the old one.
    proved(firma(), "update H042 set FAKTURA = 556 where TYP = 'B' and KOD = 1 and DOKLAD = 20014 and RADEK = 4");
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select FAKTURA, KC from H071 order by FAKTURA"),
              QStringList({"111|900", "333|70", "556|15"}));
    // Deleted lines take their payments away; the other payments stay.
    proved(firma(), "delete from H042 where TYP = 'B' and KOD = 1 and DOKLAD = 20014 and RADEK in (2, 4)");
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select FAKTURA from H071 order by FAKTURA"), QStringList({"111", "333"}));
    EXPECT_EQ(testsupport::orezaneRadky(firma(), vydane), QStringList());
    // A line that no longer pays an invoice has no payment.
    proved(firma(), "update H042 set FAKTURA = null where TYP = 'O'");
    // The only O line paid 333. The journal line itself stays; only its payment goes.
    EXPECT_EQ(testsupport::orezaneRadky(firma(), "select FAKTURA from H071 order by FAKTURA"), QStringList({"111"}));
}
