// The received-invoice services without a window: the write through the
// runner takes a hand-typed supplier's number from its own new row, even
// when the address book has a firm of the same name; and the payables list
// of 1 499 and of 1 500 marked invoices reads the same marked rows.
#include "accounting/faktury/pohledavky.h"
#include "accounting/fakturyp/sluzbafp.h"
#include "accounting/fakturyp/zapisfp.h"
#include "accounting/fakturyp/zavazky.h"
#include "books/provadecukonu.h"
#include "books/znacky.h"
#include "fakturyptest.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "platform/programtime.h"

namespace sluzbafp {

using namespace fakturyptest;

// No set-up of its own: the class only gives these tests a suite name apart from other users of
// FakturyPTest.
class SluzbaFPTest : public FakturyPTest {};

// The two buffers are members because ZapisFakturu takes them by reference and changes them: after
// the write a test reads the supplier's number back from u221.
class ZapisBezOkna : public SluzbaFPTest {
protected:
    MemTable u221, u222;
    // A new invoice of supplier `nazev` typed by hand, written through the runner.
    TVysledekUkonu zapis(const QString& nazev, qint64& cislo)
    {
        // EXPECT and not ASSERT, because the helper returns a value and the ASSERT macros need a
        // function returning void.
        EXPECT_TRUE(fp::DefinujU221(u221));
        EXPECT_TRUE(fp::DefinujU222(u222));
        u222.Open();
        fp::NovaFaktura(u221, {1, programtime::today(), programtime::today(), u("P"), QString(), true});
        u221.FieldByName(u("NAZEV")).setAsString(nazev);
        u221.FieldByName(u("NAZEV1")).setAsString(u("Nová firma"));
        u221.Post();
        fp::StavZapisu s;
        // The two tests that write through this helper look into H031 for the supplier; the
        // instalment test, which does not, leaves the flag unset.
        s.zapisAdr = true;
        fp::ParametryZapisu p;
        p.cu = TH002.CU;
        const fp::TridySazeb tridy = fp::NactiTridySazeb(data());
        TUkonKnihy uk;
        uk.zmena = u("Nová položka");
        uk.rutina = u("TFormU12.ZapisData");
        // The buffers and cislo are captured by reference, the settings by copy. cislo is assigned
        // only when ZapisFakturu returns, so a write that throws leaves the caller's 0 in it.
        uk.prace = [&, s, p, tridy](TTransakceKnihy& t) { cislo = fp::ZapisFakturu(t, u221, u222, nullptr, nullptr, tridy, s, p).faktura; };
        db::Transaction rok(data());
        TProvadecUkonu provadec(rok);
        return provadec.Proved(uk, u("H021"));
    }
};

TEST_F(ZapisBezOkna, AHandTypedSupplierTakesTheNumberOfItsOwnNewRow)
{
    // Numbers of the address book not in step with the names: the new row's
    // number is the one the insert gave, whatever the generator stood at.
    testsupport::proved(data(), u("insert into H031 (CISLO, NAZEV) values (500, 'Jiná firma')"));
    qint64 cislo = 0;
    const TVysledekUkonu v = zapis(u("Nový dodavatel"), cislo);
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << " " << v.chyba.toStdString();
    // The address-book row is found by its name, and its number is then compared with the
    // invoice's row and with the buffer: all three places must agree.
    const QString nova = hodnota(u("select CISLO from H031 where NAZEV = 'Nový dodavatel'"));
    EXPECT_EQ(hodnota(u("select CISLO from H021 where FAKTURA = :P1"), {cislo}), nova);
    EXPECT_EQ(u221.FieldByName(u("CISLO")).AsString(), nova);
    // The name is kept a second time in capitals without diacritics. In SQL a null in any of the
    // three columns makes the whole joined text null, so a column left unset fails the comparison
    // too.
    EXPECT_EQ(hodnota(u("select DAN || '|' || UCETDOD || '|' || NAZEVASCII from H031 where CISLO = :P1"), {nova}),
              u("N|000000|NOVY DODAVATEL"));
}

TEST_F(ZapisBezOkna, ASupplierTheAddressBookHasAlreadyFailsTheWriteAndLeavesNothing)
{
    // NAZEV1 differs from the "Nová firma" that zapis() fills in, so the same NAZEV alone is
    // enough for the refusal.
    testsupport::proved(data(), u("insert into H031 (NAZEV, NAZEV1) values ('Stejný název', 'Starší firma')"));
    qint64 cislo = 0;
    const TVysledekUkonu v = zapis(u("Stejný název"), cislo);
    EXPECT_FALSE(v.hotovo());
    // A refused supplier must take the whole write with it: no invoice, line or other row in these
    // tables. The count of 1 in H031 below is the row inserted above.
    for (const char* t : {"H021", "H022", "H072", "H016"}) EXPECT_EQ(hodnota(u("select count(*) from ") + QLatin1String(t)), u("0")) << t;
    EXPECT_EQ(hodnota(u("select count(*) from H031")), u("1"));
}

TEST_F(ZapisBezOkna, AnInstalmentScheduleMakesTheInvoiceOneOfInstalmentsAndApproversAreNumberedInOrder)
{
    MemTable h047, h046;
    ASSERT_TRUE(NaplnFieldDefs(h047, u("H047")));
    ASSERT_TRUE(NaplnFieldDefs(h046, u("H046")));
    // The buffer holds the approval state as text, the table as a number in STAV. The column is
    // not among those taken from H046, so it is added by hand, before Open().
    h046.addField(u("STAVTEXT"), MemFieldType::String, 30);
    h047.Open();
    h046.Open();
    const QDate d = programtime::today();
    // The amounts differ so that the date can be chosen by them: 600 falls due in one month, 610
    // in two. Ordered by DATSPLAT the rows come back in the order they were appended.
    for (const auto& [typ, castka] : {std::pair{2, 600}, {1, 610}}) {
        h047.Append();
        h047.FieldByName(u("TYP")).setAsInteger(typ);
        h047.FieldByName(u("DATSPLAT")).setAsDate(d.addMonths(castka == 600 ? 1 : 2));
        h047.FieldByName(u("CASTKA")).setAsCurrency(Currency::fromInt(castka));
        h047.Post();
    }
    for (const char* stav : {"Schváleno", "Zamítnuto", "Čeká na schválení"}) {
        h046.Append();
        // Each row gets the same 9, so the 1, 2, 3 expected in the table can come only from the
        // order of the rows and not from the buffer.
        h046.FieldByName(u("POR")).setAsInteger(9);
        h046.FieldByName(u("JMENO")).setAsString(u("Schvalovatel"));
        h046.FieldByName(u("STAVTEXT")).setAsString(u(stav));
        h046.Post();
    }
    ASSERT_TRUE(fp::DefinujU221(u221));
    ASSERT_TRUE(fp::DefinujU222(u222));
    u222.Open();
    fp::NovaFaktura(u221, {1, d, d, u("P"), QString(), true});
    u221.FieldByName(u("NAZEV")).setAsString(u("Leasing a.s."));
    u221.Post();
    fp::StavZapisu s;
    fp::ParametryZapisu p;
    p.cu = TH002.CU;
    const fp::TridySazeb tridy = fp::NactiTridySazeb(data());
    qint64 cislo = 0;
    TUkonKnihy uk;
    uk.zmena = u("Nová položka");
    // Here the schedule and the approvers are passed as buffers, where zapis() passes null
    // pointers for an invoice without them.
    uk.prace = [&](TTransakceKnihy& t) { cislo = fp::ZapisFakturu(t, u221, u222, &h047, &h046, tridy, s, p).faktura; };
    db::Transaction rok(data());
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = provadec.Proved(uk, u("H021"));
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << " " << v.chyba.toStdString();
    // the first schedule row decides: an instalment calendar
    EXPECT_EQ(hodnota(u("select DRUH from H021 where FAKTURA = :P1"), {cislo}), u("S"));
    EXPECT_EQ(radky(u("select TYP, cast(CASTKA as integer) from H047 where FAKTURA = :P1 order by DATSPLAT"), {cislo}),
              (QStringList{u("2|600"), u("1|610")}));
    // The texts become numbers in the order appended: "Schváleno" 1, "Zamítnuto" 2, "Čeká na
    // schválení" 0.
    EXPECT_EQ(radky(u("select POR, STAV from H046 where FAKTURA = :P1 order by POR"), {cislo}),
              (QStringList{u("1|1"), u("2|2"), u("3|0")}));
}

TEST_F(SluzbaFPTest, FifteenHundredMarksReadTheSameRowsAsFourteenNinetyNine)
{
    // There are 1 600 invoices, more than are ever marked, so a list that ignored the marks would
    // give a wrong count. The amounts equal the invoice number.
    testsupport::proved(data(), u("execute block as declare i integer = 1; begin while (i <= 1600) do begin "
                                  "insert into H021 (FAKTURA, KNIHA, NAZEV, DATVYST, KCCELC, FAKTCELK) "
                                  "values (:i, 1, 'F' || :i, current_date, :i, :i); i = i + 1; end end"));
    pohledavky::Zadani z;
    z.jenOznacene = true;
    for (const int pocet : {1499, 1500}) {
        SCOPED_TRACE(pocet);
        QStringList klice;
        // From the 701st on, the keys skip 50 numbers: 1 to 700, then 751 to 1549 for 1 499 marks
        // or to 1550 for 1 500. A reading of everything between the first and the last key would
        // return 50 rows too many.
        for (int i = 1; i <= pocet; ++i) klice << QString::number(i * 1 + (i > 700 ? 50 : 0));
        zavazky::Kniha k;
        k.oznacene = klice;
        const zavazky::Dotaz d = zavazky::SestavDotaz(z, {}, k);
        ASSERT_TRUE(d.chyba.isEmpty());
        EXPECT_FALSE(d.sql.contains(klice.last())) << "the keys are not in the statement's text";
        // The marks have to be stored before the list is read, since the statement does not carry
        // the keys itself.
        ZapisZnacky(data(), u("H021"), DruhZnacky, klice);
        MemTable radky;
        db::Transaction t(data(), db::Transaction::ReadOnly);
        t.start();
        zavazky::NactiZavazky(t, d, radky);
        t.commit();
        EXPECT_EQ(radky.RecordCount(), pocet);
        // The last row must be the highest marked number, which checks the order of the list as
        // well as its length.
        radky.Last();
        EXPECT_EQ(radky.FieldByName(u("FAKTURA")).AsString(), klice.last());
    }
}

} // namespace sluzbafp
