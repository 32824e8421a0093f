// The posting of a payroll month from a real firm database made from the
// template: the posting lines of two employees against a golden table, the
// document and recap, the accounts missing from the chart, the sick-pay
// compensation of a small organisation, and the write into the journal
// (source "MZ", the period's own document only, one piece of work).
#include "books/provadecukonu.h"
#include "payroll/tm001.h"
#include "payroll/zauctovanimezd.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/text/dates.h"

using namespace zauctovanimezd;

namespace {

QString Tz(const char* t) { return QString::fromUtf8(t); }
Currency K(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// A fragment of an SQL condition, not a list: it is glued after a column name, both by
// popisTabulek and in the RDB$RELATIONS query of the upgrade test, so it must keep its operator
// and brackets.
const char* const kTabulkyZauctovani = "in ('M083','M084','M085','M089')";

// The shared ground of the tests below: a firm database with a chart of accounts, and payroll
// parameters in p which a test may change before it asks for a computation. Employees are added
// first, then their wage records; the computation reads those, and zapis posts its result into
// H052.
struct Zauctovani : firmatest::FirmaTest {
    TM001Rec p;

    // The base SetUp comes first because the account inserts at the end already need the firm's
    // database. The parameters live only in p, so changing them in a test touches no table.
    void SetUp() override
    {
        FirmaTest::SetUp();
        p.UcetMzdy = QStringLiteral("521000");
        p.UcetMzdyS = QStringLiteral("521000");
        p.UcetPrac = QStringLiteral("331000");
        p.UcetPracS = QStringLiteral("366000");
        p.UcetPrem = QStringLiteral("521100");
        p.UcetPojS = QStringLiteral("524000");
        p.UcetPojZ = QStringLiteral("524100");
        p.ucet2 = QStringLiteral("336100");
        p.ucet1 = QStringLiteral("336200");
        p.ucet7 = QStringLiteral("342000");
        p.ucet6 = QStringLiteral("379000");
        p.UcetZaloha = QStringLiteral("333000");
        p.UcetNahradaDPN = QStringLiteral("527100");
        // The three rates SZN2, SZD2 and SZZ2 add up to 24.8 and ZP2 is 9. The spreading case
        // relies on them: 15 000 of wage gives 3 720 of social and 1 350 of health insurance.
        p.SZN2 = K("2.1");
        p.SZD2 = K("21.5");
        p.SZZ2 = K("1.2");
        p.ZP2 = K("9");
        p.TYP = QStringLiteral("1");
        // Only these accounts are put into the chart here, and the write is refused when a posting
        // line uses one outside it. The test of the missing accounts depends on 521999 and 000000
        // not being listed, so adding either would break it.
        for (const char* u : {"521000", "521100", "524000", "524100", "527100", "331000", "333000", "336100", "336200",
                              "342000", "366000", "379000", "395000", "522000"})
            proved(QStringLiteral("insert into HC01 (Ucet, NazevUctu) values (:U, :N)"), [u](db::Query& q) {
                q.ParamByName(QStringLiteral("U")).setString(QLatin1String(u));
                q.ParamByName(QStringLiteral("N")).setString(QStringLiteral("Účet ") + QLatin1String(u));
            });
    }

    // Every employee starts with insurer 111 and Spol 'N'; the partner case switches Spol
    // afterwards by an update.
    void pracovnik(int c, const char* prijmeni, const char* jmeno)
    {
        proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DrPracPom, ZdravPoj, Spol) values (:C, :P, :J, '101', '111', 'N')"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("C")).setInteger(c);
                   q.ParamByName(QStringLiteral("P")).setString(Tz(prijmeni));
                   q.ParamByName(QStringLiteral("J")).setString(Tz(jmeno));
               });
    }
    // A wage record of January 2026 as the wage calculation leaves it: the named columns, the rest empty.
    void mzda(int c, const std::vector<std::pair<const char*, const char*>>& sloupce)
    {
        QString jmena = QStringLiteral("CPracov, Obdobi, DrPracPom, ZdravPoj, Prijmeni, Jmeno"), hodnoty;
        // One name serves as column and as parameter, and both lists grow in the same step, so
        // their order cannot drift apart. ODPRACKC adds ", ODPRACKC" to the columns and ",
        // :ODPRACKC" to the values.
        for (const auto& s : sloupce) {
            jmena += QStringLiteral(", ") + QLatin1String(s.first);
            hodnoty += QStringLiteral(", :") + QLatin1String(s.first);
        }
        proved(QStringLiteral("insert into M030 (") + jmena + QStringLiteral(") select CPracov, 202601, 101, '111', Prijmeni, Jmeno") +
                   hodnoty + QStringLiteral(" from M020 where CPracov = :CPracov"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("CPracov")).setInteger(c);
                   // The values go in as text and the database converts them to the column's type,
                   // so "19999.60" never passes through a floating-point number.
                   for (const auto& s : sloupce) q.ParamByName(QLatin1String(s.first)).setString(QLatin1String(s.second));
               });
    }
    // Nováková: 30 000 of wage; Dvořák: 19 999.60 of wage, a bonus of 1 000, an
    // advance of 5 000 and a distraint of 500, paid out in whole crowns.
    void dvaPracovnici()
    {
        pracovnik(1, "Nováková", "Jana");
        pracovnik(2, "Dvořák", "Petr");
        mzda(1, {{"ODPRACKC", "30000"}, {"ZPS", "30000"}, {"POJZDRPRAC", "1350"}, {"POJZDRFIRMA", "2700"}, {"POJSOC", "2130"},
                 {"POJSOCFIRMA", "7440"}, {"ZALOHADAN", "4500"}, {"SLEVADAN", "2570"}, {"DOPLATEK", "24590"}});
        mzda(2, {{"ODPRACKC", "19999.60"}, {"ODMENYKC", "1000"}, {"ZALOHA", "5000"}, {"ZPS", "21000"}, {"POJZDRPRAC", "945"},
                 {"POJZDRFIRMA", "1890"}, {"POJSOC", "1491"}, {"POJSOCFIRMA", "5208"}, {"ZALOHADAN", "3150"},
                 {"SLEVADAN", "2570"}, {"DRUHSRAZ1", "03"}, {"SRAZKA1", "500"}, {"DOPLATEK", "12484"}});
    }

    // The assignment holds a pointer to the fixture's p, not a copy, so a later change of p is
    // seen by a computation started after it.
    ZadaniZauctovani zadani(int cu = 3)
    {
        ZadaniZauctovani z;
        z.obdobi = 202601;
        z.datum = QDate(2026, 1, 31);
        z.cu = cu;
        z.pracoviste = 1;
        z.parametry = &p;
        return z;
    }

    // The amount as a person writes it: no trailing zeros of the decimals.
    static QString castka(Currency c)
    {
        // Four decimals guarantee a decimal point, and that is what stops the loop: "5000.0000"
        // becomes "5000." and then "5000", while "14999.6000" ends as "14999.6". On text without a
        // point the loop would eat the zeros of 5000 itself.
        QString s = c.toString(4);
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
        return s;
    }
    // One line of text per posting line, in the computed order: dp, typ, debit account, credit
    // account, note, faktura, amount. In the expected tables faktura is the employee's number on a
    // personal line and the period, 202601, on a balancing line.
    static QStringList radky(const VysledekZauctovani& v)
    {
        QStringList out;
        for (const RadekZauctovani& r : v.radky)
            out << QStringList{r.dp, QString::number(r.typ), r.ucetM, r.ucetD, r.poznamka, QString::number(r.faktura), castka(r.kc)}.join('|');
        return out;
    }
    // Filters by source only, so payroll documents of other periods are returned too, and the
    // lower document number comes first.
    QStringList denik(const char* sloupce = "DOKLAD, RADEK, DP, UCETM, UCETD, KC")
    {
        return testsupport::radky(dm.pFIBDBData, QStringLiteral("select ") + QLatin1String(sloupce) +
                                                     QStringLiteral(" from H052 where ZDROJ = 'MZ' order by DOKLAD, RADEK"));
    }
    // Each call works in a transaction of its own, so two calls in a test behave as two separate
    // writes. The default date differs on purpose from the 31 January of zadani: the journal rows
    // must carry the date of the posting and the history the date of the write.
    TVysledekUkonu zapis(const VysledekZauctovani& v, QDate datum = QDate(2026, 2, 5))
    {
        db::Transaction rok(dm.pFIBDBData);
        TProvadecUkonu provadec(rok);
        return ZapisDoUcta(provadec, v, datum);
    }
};

}   // namespace

TEST_F(Zauctovani, TwoEmployeesGiveTheGoldenLinesDocumentAndRecap)
{
    dvaPracovnici();
    const VysledekZauctovani v = ZauctovaniMezd(dm.pFIBDBData, zadani());
    ASSERT_TRUE(v.spocitano) << v.chyba.toStdString();
    // The lines run employee by employee and the balancing line comes last. An advance is taken
    // out of the wage cost and stands on its own line: 19 999.60 - 5 000 = 14 999.60. The tax is
    // the advance tax less the relief, 4 500 - 2 570 = 1 930. Nováková's amounts come out even, so
    // the only balance is Dvořák's 0.40.
    const QStringList ocekavane = {
        Tz("11|0|521000|331000|MZ:Nákladové mzdy|1|30000"),
        Tz("21|111|331000|336200|MZ:Zdrav.poj. - pracovník|1|1350"),
        Tz("22|111|524100|336200|MZ:Zdrav.poj. - firma|1|2700"),
        Tz("31|0|331000|336100|MZ:Soc.poj. - pracovník|1|2130"),
        Tz("32|0|524000|336100|MZ:Soc.poj. - firma|1|7440"),
        Tz("51|0|331000|342000|MZ:Daň z příjmu|1|1930"),
        Tz("12|0|521000|333000|MZ:Záloha-Dvořák Petr|2|5000"),
        Tz("11|0|521000|331000|MZ:Nákladové mzdy|2|14999.6"),
        Tz("13|0|521100|331000|MZ:Odměny|2|1000"),
        Tz("21|111|331000|336200|MZ:Zdrav.poj. - pracovník|2|945"),
        Tz("22|111|524100|336200|MZ:Zdrav.poj. - firma|2|1890"),
        Tz("31|0|331000|336100|MZ:Soc.poj. - pracovník|2|1491"),
        Tz("32|0|524000|336100|MZ:Soc.poj. - firma|2|5208"),
        Tz("41|3|331000|379000|MZ:Srážky - Exekuce|2|500"),
        Tz("51|0|331000|342000|MZ:Daň z příjmu|2|580"),
        Tz("91|0|521000|331000|MZ:Hal.vyrovnání zaměstnanci|202601|0.4"),
    };
    // The tables are compared as one joined text, so a wrong order fails just as a wrong amount
    // does.
    EXPECT_EQ(radky(v).join('\n').toStdString(), ocekavane.join('\n').toStdString());
    EXPECT_TRUE(v.chyby.empty());
    EXPECT_TRUE(v.lzeZapsat());
    // the document merges the employees' lines; the advance stays the employee's
    QStringList doklad;
    // Sixteen lines shrink to ten. Wages merge to 30 000 + 14 999.60 = 44 999.60 and the health
    // insurance of the employees to 1 350 + 945 = 2 295; a merged line carries the period in
    // fakturaM, while the advance keeps the employee number 2.
    for (const RadekDeniku& r : v.doklad.radky)
        doklad << QStringList{r.dp, r.ucetM, r.ucetD, QString::number(r.fakturaM), castka(r.kc)}.join('|');
    EXPECT_EQ(doklad, (QStringList{QStringLiteral("11|521000|331000|202601|44999.6"), QStringLiteral("12|521000|333000|2|5000"),
                                   QStringLiteral("13|521100|331000|202601|1000"), QStringLiteral("21|331000|336200|202601|2295"),
                                   QStringLiteral("22|524100|336200|202601|4590"), QStringLiteral("31|331000|336100|202601|3621"),
                                   QStringLiteral("32|524000|336100|202601|12648"), QStringLiteral("41|331000|379000|202601|500"),
                                   QStringLiteral("51|331000|342000|202601|2510"), QStringLiteral("91|521000|331000|202601|0.4")}));
    EXPECT_EQ(v.doklad.zdroj, QStringLiteral("MZ"));
    EXPECT_EQ(v.doklad.doklad, 202601);
    // the recap: each account's debit and credit
    QStringList rekap;
    // The recap must agree with the document. Account 331000 has the debit 2 295 + 3 621 + 500 + 2
    // 510 = 8 926 and the credit 44 999.60 + 1 000 + 0.40 = 46 000. Debits and credits over all
    // the accounts both come to 77 164, the same sum that the posting history records.
    for (const RadekRekapitulace& r : v.rekapitulace)
        rekap << QStringList{r.ucet, r.nazevUctu, castka(r.kcMD), castka(r.kcDAL)}.join('|');
    EXPECT_EQ(rekap, (QStringList{Tz("331000|Účet 331000|8926|46000"), Tz("333000|Účet 333000|0|5000"),
                                  Tz("336100|Účet 336100|0|16269"), Tz("336200|Účet 336200|0|6885"),
                                  Tz("342000|Účet 342000|0|2510"), Tz("379000|Účet 379000|0|500"),
                                  Tz("521000|Účet 521000|50000|0"), Tz("521100|Účet 521100|1000|0"),
                                  Tz("524000|Účet 524000|12648|0"), Tz("524100|Účet 524100|4590|0")}));
    // the computation leaves nothing behind, whoever computes (also user 0)
    const VysledekZauctovani v0 = ZauctovaniMezd(dm.pFIBDBData, zadani(0));
    EXPECT_EQ(radky(v0), radky(v));
    // Computing must not leave work rows visible to others, and must not touch the journal; H052
    // changes only through ZapisDoUcta.
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M083")), 0);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H052")), 0);
    // a month without wages: nothing to write
    ZadaniZauctovani unor = zadani();
    unor.obdobi = 202602;
    const VysledekZauctovani prazdne = ZauctovaniMezd(dm.pFIBDBData, unor);
    // No wage records is a successful computation with an empty result, not a failure. So
    // lzeZapsat has to be asked as well as spocitano: it is false here although nothing went
    // wrong.
    EXPECT_TRUE(prazdne.spocitano);
    EXPECT_TRUE(prazdne.radky.empty());
    EXPECT_FALSE(prazdne.lzeZapsat());
    // a computation that breaks off says so and leaves its record in the change log
    ZadaniZauctovani bez = zadani();
    // Null parameters stand for a computation that cannot finish. The caller gets spocitano false
    // and a message instead of an exception.
    bez.parametry = nullptr;
    const VysledekZauctovani chybne = ZauctovaniMezd(dm.pFIBDBData, bez);
    EXPECT_FALSE(chybne.spocitano);
    EXPECT_EQ(chybne.zprava, Tz("Chyba při výpočtu zaúčtování mezd za 202601"));
    // The key in H005 is the source followed by the period, "MZ" and 202601, recorded against
    // H052.
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H005 where TABULKA = 'H052' and KLICE = 'MZ202601'")), 1);
}

// The write replaces only this period's own payroll document, never another
// period's rows in the same journal period or another source's, and names
// itself in the posting history: "Zápis" first, "Oprava" after.
TEST_F(Zauctovani, TheWriteReplacesOnlyThePeriodsOwnDocument)
{
    dvaPracovnici();
    // December's payroll posted into the same journal period, and a bank row
    proved(QStringLiteral("insert into H052 (ID, ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, KC) values (-1, 'MZ', 202512, 1, 202601, '521000', '331000', 77)"));
    // The December row has the same source and journal period but another document, the bank row
    // the same document number but another source. Only a delete by source and document together
    // spares both. Their negative IDs let the check below pick them out.
    proved(QStringLiteral("insert into H052 (ID, ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, KC) values (-2, 'BV', 202601, 1, 202601, '221000', '331000', 88)"));
    const VysledekZauctovani v = ZauctovaniMezd(dm.pFIBDBData, zadani());
    ASSERT_TRUE(v.lzeZapsat());
    // The same result is written twice. The first pass inserts, the second has to replace: ten
    // rows after both passes, not twenty.
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        const TVysledekUkonu u = zapis(v);
        ASSERT_TRUE(u.hotovo()) << u.chyba.toStdString();
        EXPECT_EQ(cislo(QStringLiteral("select count(*) from H052 where ZDROJ = 'MZ' and DOKLAD = 202601")), 10);
        // CU is the user from zadani and DATUM the posting date from there, not the 5 February
        // handed to zapis. The count of ten shows that the conditions hold on all the rows of the
        // document.
        EXPECT_EQ(cislo(QStringLiteral("select count(*) from H052 where ZDROJ = 'MZ' and DOKLAD = 202601 and OBDOBI = 202601"
                                       " and KURZ = 1 and KOEFKURZU = 1 and CU = 3 and char_length(GUID) = 36 and DATUM = '2026-01-31'"
                                       " and VARSYM is null and DATPLATBY is null")),
                  10);
        // Descending order over negative IDs puts -1 before -2, hence December first and the bank
        // row second.
        EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select DOKLAD, KC from H052 where ID < 0 order by ID desc")),
                  (QStringList{QStringLiteral("202512|77"), QStringLiteral("202601|88")}));
    }
    // The December row was inserted without DP, which shows as the empty place between two bars.
    // It sorts first because 202512 is less than 202601, so the new document starts at index 1.
    EXPECT_EQ(denik().first(), QStringLiteral("202512|1||521000|331000|77"));
    EXPECT_EQ(denik()[1], QStringLiteral("202601|1|11|521000|331000|44999.6"));
    // Both entries carry 77 164, the sum of the ten document lines, and the date of the write. The
    // wording changes on the second pass because a document for the period already exists by then.
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select ZDROJ, DOKLAD, TEXT, DATUM, OBDOBI, KC, CU from H079 order by ID"))
                  .join('\n').toStdString(),
              QStringList({Tz("MZ|202601|Zápis zaúčtování mezd za 202601|05.02.2026|202601|77164|3"),
                           Tz("MZ|202601|Oprava zaúčtování mezd za 202601|05.02.2026|202601|77164|3")})
                  .join('\n').toStdString());
}

// A write that breaks off leaves the journal as it was: the delete and the
// inserts are one piece of work.
TEST_F(Zauctovani, AFailedWriteLeavesTheEarlierRows)
{
    dvaPracovnici();
    const VysledekZauctovani v = ZauctovaniMezd(dm.pFIBDBData, zadani());
    ASSERT_TRUE(zapis(v).hotovo());
    // GUID is read along with the amounts, so the comparison covers the identity of the rows and
    // not just equal figures.
    const QStringList pred = denik("RADEK, KC, GUID");
    proved(QStringLiteral("create exception E_ZKOUSKA 'history refused'"));
    // The refusal is planted in the history table, not in the journal. A write that kept the
    // journal and the history in separate transactions could leave H052 changed while H079 refuses
    // its row. From here on no insert into H079 can succeed in this test's database.
    proved(QStringLiteral("create trigger H079_ZKOUSKA for H079 before insert as begin exception E_ZKOUSKA; end"));
    const TVysledekUkonu u = zapis(v);
    // Selhalo marks a write that was tried and broke off; a posting that may not be written at all
    // ends as Odmitnuto, as the next test shows.
    EXPECT_EQ(u.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(u.zprava, Tz("Chyba při zápisu zaúčtování mezd za 202601"));
    EXPECT_EQ(denik("RADEK, KC, GUID"), pred);
    // The one remaining entry belongs to the first, successful write.
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H079")), 1);
}

// An account that is not set or not in the chart gives an error line per
// missing account; the line stays in the posting and the write is refused.
TEST_F(Zauctovani, AMissingAccountGivesAnErrorLineAndBlocksTheWrite)
{
    dvaPracovnici();
    // Both accounts lack a row in the chart: 000000 hits the tax line of both employees, 521999
    // the bonus line, which only Dvořák has.
    p.ucet7 = QStringLiteral("000000");
    p.UcetPrem = QStringLiteral("521999");
    const VysledekZauctovani v = ZauctovaniMezd(dm.pFIBDBData, zadani());
    ASSERT_TRUE(v.spocitano);
    QStringList chyby;
    // Errors come per posting line in the order of the lines, not per distinct account: 000000 is
    // reported twice, once for each employee, with the bonus in between.
    for (const ChybaZauctovani& c : v.chyby) chyby << c.radek.dp + QLatin1Char('|') + QString::number(c.radek.faktura) + QLatin1Char('|') + c.text;
    EXPECT_EQ(chyby, (QStringList{Tz("51|1|Účet 000000 není v účtové osnově"), Tz("13|2|Účet 521999 není v účtové osnově"),
                                  Tz("51|2|Účet 000000 není v účtové osnově")}));
    // Sixteen is the count of the golden table, so no line is dropped or merged because its
    // account is unknown.
    EXPECT_EQ(v.radky.size(), 16u);
    EXPECT_FALSE(v.lzeZapsat());
    // a print in the computation's own transaction reads the same from the work tables
    {
        // VypocetZauctovani works in the transaction the caller gives it and leaves the work
        // tables filled there, unlike ZauctovaniMezd, which returns only the result. The
        // transaction has to be started first and stay open as long as the rows are read.
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        const VysledekZauctovani w = VypocetZauctovani(tr, zadani());
        EXPECT_EQ(cislo(dm.pFIBDBData, QStringLiteral("select count(*) from M089"), {}), 0);   // another transaction's rows
        // RDB$DATABASE has a single row, so the four scalar subqueries come back as one record.
        // The assignment names user 3 and workplace 1, and the rows of M083 are expected under CU
        // = 1.
        db::Query q(tr, QStringLiteral("select (select list(DP || ':' || TextChyby, ';') from M089),"
                                       " (select count(*) from M085), (select sum(KcMD) - sum(KcDAL) from M084),"
                                       " (select count(*) from M083 where CU = 1) from RDB$DATABASE"));
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsString(), Tz("51:Účet 000000 není v účtové osnově;13:Účet 521999 není v účtové osnově;"
                                            "51:Účet 000000 není v účtové osnově"));
        EXPECT_EQ(q.field(1).AsInteger(), int(w.doklad.radky.size()));
        // Debit less credit over the recap must be exactly zero, even when some accounts are not
        // in the chart.
        EXPECT_EQ(q.field(2).AsCurrency(), Currency());
        EXPECT_EQ(q.field(3).AsInteger(), 16);
        // The query is closed before its transaction ends; the rollback then discards the work
        // rows, so the check of the empty journal below is not disturbed.
        q.Close();
        tr.rollback();
    }
    const TVysledekUkonu u = zapis(v);
    // The result computed at the start still holds its errors, so the write is refused, and
    // neither the journal nor the history gets a row.
    EXPECT_EQ(u.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H052")), 0);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H079")), 0);
}

// The sick-pay compensation: the employer's refund of half of it in a small
// organisation, and the balancing of the rounded-up totals.
TEST_F(Zauctovani, TheCompensationIsBalancedToWholeCrowns)
{
    pracovnik(1, "Nováková", "Jana");
    mzda(1, {{"NAHRNEMKC", "801.50"}, {"DOPLATEK", "802"}});
    // With TYP "2" half of the compensation, 801.50 / 2 = 400.75, is posted with a minus sign
    // against 336100, and a second balancing line follows it. With TYP "1" neither of the two
    // lines may appear.
    const struct { const char* typ; QStringList radky; } pripady[] = {
        {"2", {Tz("61|0|527100|331000|MZ:Náhrada DPN - pracovník|1|801.5"), Tz("62|0|527100|336100|MZ:Náhrada DPN - firma|1|-400.75"),
               Tz("96|1|527100|331000|MZ:Náhrada DPN-prac.vyrovnání|202601|0.5"),
               Tz("96|2|527100|336100|MZ:Náhrada DPN-firma vyrovnání|202601|0.25"),
               Tz("91|0|521000|331000|MZ:Hal.vyrovnání zaměstnanci|202601|0.5")}},
        {"1", {Tz("61|0|527100|331000|MZ:Náhrada DPN - pracovník|1|801.5"),
               Tz("96|1|527100|331000|MZ:Náhrada DPN-prac.vyrovnání|202601|0.5"),
               Tz("91|0|521000|331000|MZ:Hal.vyrovnání zaměstnanci|202601|0.5")}},
    };
    // The wage record is inserted once and serves both cases; only TYP changes between the
    // computations.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.typ);
        p.TYP = QLatin1String(c.typ);
        const VysledekZauctovani v = ZauctovaniMezd(dm.pFIBDBData, zadani());
        ASSERT_TRUE(v.spocitano) << v.chyba.toStdString();
        EXPECT_EQ(radky(v).join('\n').toStdString(), c.radky.join('\n').toStdString());
    }
}

// The work tables and the wage records' spreading columns, as the template has them.
TEST_F(Zauctovani, TheUpgradeBringsTheWorkTablesAsTheTemplateHasThem)
{
    // One description joins three things: the columns of the work tables, their relation types and
    // the columns of M030. It is taken as a function because the same reading must run on the
    // template's database and on the upgraded ones.
    const auto popis = [](db::Database& d) {
        QStringList p = firmatest::popisTabulek(d, QString::fromLatin1(kTabulkyZauctovani));
        p << testsupport::orezaneRadky(d, QStringLiteral("select RDB$RELATION_NAME, RDB$RELATION_TYPE from RDB$RELATIONS"
                                                         " where RDB$RELATION_NAME ") + QString::fromLatin1(kTabulkyZauctovani) +
                                              QStringLiteral(" order by 1"));
        p << firmatest::popisTabulek(d, QStringLiteral("= 'M030'"));
        return p;
    };
    const QStringList ocekavane = popis(dm.pFIBDBData);
    // Guards the expectation itself: two empty descriptions would compare as equal. Relation type
    // 5 is Firebird's global temporary table whose rows vanish at commit, which is why another
    // transaction never sees the work rows.
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("M083|5"))) << ocekavane.join('\n').toStdString();
    ASSERT_TRUE(ocekavane.join('\n').contains(QStringLiteral("M089|5")));
    // Each case has a name and the statements that take the database back to an earlier shape. The
    // last one drops nothing, so the upgrade also has to cope with a database that has everything
    // already.
    overUpgradZ533({{"none of them", {"DROP TABLE M083", "DROP TABLE M084", "DROP TABLE M085", "DROP TABLE M089"}},
                    {"the error lines missing", {"DROP TABLE M089"}},
                    {"the wage records without the spreading",
                     {"ALTER TABLE M030 DROP KOEFZP1", "ALTER TABLE M030 DROP KOEFSP1", "ALTER TABLE M030 DROP SUMZP140",
                      "ALTER TABLE M030 DROP SUMSP140"}},
                    {"all of them", {}}},
                   popis, ocekavane);
}

// The ways of posting: wage entry rows with a partner's cost account and the
// advance through 395000, the deduction's analytic by its type or from its
// code list, the insurer's analytic on the health payable, and the employer's
// insurance spread over the wage entry rows with the insurer's balance.
TEST_F(Zauctovani, TheWaysOfPostingGiveTheirLines)
{
    pracovnik(1, "Nováková", "Jana");
    // SUAU gives the wage kinds 100 and 110 the cost account 521000 for the cases that post from
    // M140. The analytic 111 set for the insurer below shows only in the case that sets ZdravPojA;
    // elsewhere the health payable stays 336200.
    proved(QStringLiteral("update MC04 set SUAU = '521000' where DruhMzd in ('100', '110')"));
    proved(QStringLiteral("update MC03 set Anal = '111' where ZdravPoj = '111'"));
    // Adds a wage entry row for employee 1 and January 2026; the rows matter only in the cases
    // that set VypVyk to "A".
    const auto polozka = [this](const char* druh, int kc) {
        proved(QStringLiteral("insert into M140 (Obdobi, CPracov, DruhMzd, KcMzdy) values (202601, 1, :D, :K)"), [&](db::Query& q) {
            q.ParamByName(QStringLiteral("D")).setString(QLatin1String(druh));
            q.ParamByName(QStringLiteral("K")).setInteger(kc);
        });
    };
    // The preparation is stored as a function and runs inside the loop, after the reset. Were it
    // run while the table is being built, the cases would overwrite each other's parameters and
    // rows.
    const struct {
        const char* pripad;
        std::function<void()> priprav;
        QStringList radky;
    } pripady[] = {
        {"wage entry rows of a partner, with an advance",
         [&] {
             p.VypVyk = QStringLiteral("A");
             proved(QStringLiteral("update M020 set Spol = 'A'"));
             polozka("100", 20000);
             mzda(1, {{"ODPRACKC", "20000"}, {"ZALOHA", "3000"}, {"DOPLATEK", "17000"}});
         },
         {Tz("15|120|522000|366000|MZ:Nákladové mzdy|1|20000"), Tz("12|120|395000|333000|MZ:Záloha-Nováková Jana|1|3000"),
          Tz("12|120|395000|366000|MZ:Záloha-Nováková Jana|1|-3000")}},
        {"the deduction's analytic by its type",
         [&] {
             // The deduction's type replaces the end of the account: type 03 turns 379000 into
             // 379003.
             p.RozEX = 1;
             mzda(1, {{"ODPRACKC", "400"}, {"DRUHSRAZ1", "03"}, {"SRAZKA1", "400"}, {"DOPLATEK", "0"}});
         },
         {Tz("11|0|521000|331000|MZ:Nákladové mzdy|1|400"), Tz("41|3|331000|379003|MZ:Srážky - Exekuce|1|400")}},
        {"the deduction's account from its code list",
         [&] {
             // Here the whole account, 325900, comes from the code list of deductions, and ucet6
             // is not used.
             p.RozEX = 2;
             mzda(1, {{"ODPRACKC", "400"}, {"DRUHSRAZ1", "03"}, {"SRAZKA1", "400"}, {"DOPLATEK", "0"}});
         },
         {Tz("11|0|521000|331000|MZ:Nákladové mzdy|1|400"), Tz("41|3|331000|325900|MZ:Srážky - Exekuce|1|400")}},
        {"the insurer's analytic",
         [&] {
             // The insurer's analytic replaces the last three digits, 336200 to 336111, and the
             // insurer's number enters the note too.
             p.ZdravPojA = QStringLiteral("A");
             mzda(1, {{"ODPRACKC", "10000"}, {"POJZDRPRAC", "450"}, {"POJZDRFIRMA", "900"}, {"DOPLATEK", "9550"}});
         },
         {Tz("11|0|521000|331000|MZ:Nákladové mzdy|1|10000"), Tz("21|111|331000|336111|MZ:Zdrav.poj.111 - pracovník|1|450"),
          Tz("22|111|524100|336111|MZ:Zdrav.poj.111 - firma|1|900")}},
        {"the employer's insurance spread over the wage entry rows",
         [&] {
             p.VypVyk = QStringLiteral("A");
             p.RozuctStr = QStringLiteral("A");
             polozka("100", 15000);
             polozka("110", 5000);
             mzda(1, {{"ODPRACKC", "20000"}, {"ZPS", "20000"}, {"POJZDRFIRMA", "1801"}, {"POJSOCFIRMA", "4960"}, {"DOPLATEK", "20000"}});
         },
         {Tz("15|120|521000|331000|MZ:Nákladové mzdy|1|15000"), Tz("23|111|524100|336200|MZ:Zdrav.poj. - firma|1|1350"),
          Tz("33|111|524000|336100|MZ:Soc.poj. - firma|1|3720"), Tz("15|120|521000|331000|MZ:Nákladové mzdy|1|5000"),
          Tz("23|111|524100|336200|MZ:Zdrav.poj. - firma|1|450"), Tz("33|111|524000|336100|MZ:Soc.poj. - firma|1|1240"),
          Tz("92|111|524100|336200|MZ:Zdrav.poj.111 - vyrovnání|202601|1")}},
    };
    // Copied after SetUp and before the first case, so that a setting such as RozEX or VypVyk does
    // not carry over into the next case.
    const TM001Rec vychozi = p;
    // The order of the cases matters at the end: the check after the loop reads M030 as the last
    // case left it, so the spreading case has to stay last.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pripad);
        p = vychozi;
        // The reset must come before the preparation, which inserts a wage record for the same
        // employee and month. Spol goes back to 'N' because the first case makes the employee a
        // partner.
        proved(QStringLiteral("delete from M030"));
        proved(QStringLiteral("delete from M140"));
        proved(QStringLiteral("update M020 set Spol = 'N'"));
        c.priprav();
        const VysledekZauctovani v = ZauctovaniMezd(dm.pFIBDBData, zadani());
        ASSERT_TRUE(v.spocitano) << v.chyba.toStdString();
        EXPECT_EQ(radky(v).join('\n').toStdString(), c.radky.join('\n').toStdString());
    }
    // the last case's spreading stays in the wage record
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select KoefZP1, KoefSP1, SumZP140, SumSP140 from M030")),
              QStringList{QStringLiteral("1|1|1800|4960")});
}

// A fiscal year that differs from the calendar year: the rows go into the
// accounting period of the payroll month's first day.
TEST_F(Zauctovani, TheJournalPeriodFollowsTheFiscalYear)
{
    dvaPracovnici();
    // A small in-memory lookup from calendar period to accounting period. Its fields have to be
    // defined before Open, and the row counts only once it is posted.
    MemTable uc31;
    uc31.addField(QStringLiteral("OBDOBI"), MemFieldType::Integer);
    uc31.addField(QStringLiteral("OBDOBIUC"), MemFieldType::Integer);
    uc31.Open();
    uc31.Append();
    // January 2026 is mapped to 202507, a value that cannot be mistaken for the calendar period.
    uc31.FieldByName(QStringLiteral("Obdobi")).setAsInteger(202601);
    uc31.FieldByName(QStringLiteral("ObdobiUc")).setAsInteger(202507);
    uc31.Post();
    // The lookup is handed over as a pointer, so uc31 has to live as long as it is set.
    NastavCiselnikObdobiUc(&uc31);
    // Clears the lookup on leaving the test, also when the ASSERT below returns early. Being
    // declared after uc31, it is destroyed before it, so the pointer never outlives the table;
    // without it later tests would read a dead one.
    struct Zpet {
        ~Zpet() { NastavCiselnikObdobiUc(nullptr); }
    } zpet;
    ASSERT_TRUE(zapis(ZauctovaniMezd(dm.pFIBDBData, zadani())).hotovo());
    // DISTINCT must give a single row: no line of the document may stay in the calendar period.
    // The history entry follows the same accounting period.
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select distinct OBDOBI from H052 where ZDROJ = 'MZ'")),
              QStringList{QStringLiteral("202507")});
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select OBDOBI from H079")), QStringList{QStringLiteral("202507")});
}
