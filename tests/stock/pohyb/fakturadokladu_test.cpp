// The issued invoice of a stock sale written over the open stock window of a
// fresh firm: the head, the goods, fee and "%" lines, the history line, the
// cash invoice paid by the stock parameter's ways, the archive year's copy,
// and what refuses the invoice before anything of the document is written.
#include "oknozapisu.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "stock/pohyb/fakturadokladu.h"

namespace fakturadokladu_test {

using namespace zapistest;
using namespace stock::pohyb;

// The fee item of the firm and the settings of fee rows on invoices.
void poplatky(const char* polozka = "RECYK")
{
    TS001.ZpusRecPri = 111;
    // The setting takes the name passed in, but the insert below creates RECYK whatever that name
    // is. Passing another one, such as NENI, therefore leaves the setting pointing at an item that
    // S010 lacks.
    TS001.PolRecPri = QLatin1String(polozka);
    testsupport::proved(data(), u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD, KOEFMJ)"
                                  " values ('RECYK', 'Recyklace', 'Poplatek', 'ks', '30', '1', '2', 0, 0, 0, 1)"));
}

// A sale on invoice 240001 of `mnoz` pieces of P1 with a recycling fee of
// 5.00 a piece and 5 % of 200.00 (unit "%").
void prodej(Okno& w, const char* mnoz = "2")
{
    polozka("P1");
    polozka("PCT");
    w.radek("P1", mnoz);
    MemTable& r = w.o->pamet.S092;
    r.Edit();
    r.FieldByName(QStringLiteral("RECPRI")).setAsCurrency(kc("5"));
    r.Post();
    r.Append();
    w.radek("PCT", "5");
    // The handler is lifted off while the unit and price are posted, so the row keeps exactly "%"
    // and 200 and no BeforePost code runs on them. It must be put back before anything else posts
    // to this table.
    const auto pred = std::exchange(r.BeforePost, {});
    r.Edit();
    r.FieldByName(QStringLiteral("MJ")).setAsString(u("%"));
    r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc("200"));
    r.Post();
    r.BeforePost = pred;
    MemTable& h = w.o->pamet.S091;
    h.First();
    h.Edit();
    h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(240001);
    h.Post();
    // Called last, once the fee, the "%" row and the invoice number are all in the tables, since
    // the "%" row was posted without its handler.
    w.o->VypocetSouctu(0);
}

TEST(FakturaDokladu, ASaleOnInvoiceWritesTheHeadGoodsFeeAndPercentLinesAndItsHistory)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    poplatky();
    // A precondition of the expected rows below, checked so that a different default setting shows
    // up here and not as a puzzling difference in the invoice.
    ASSERT_EQ(w.o->stav.S003.DanDokl.str(), u("1"));
    prodej(w);
    // Taken before the write, to be compared with the DOKLAD that the invoice head stores.
    const int64_t doklad = w.doklad();
    ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    const QString d = QString::number(doklad);
    // The variable symbol is the invoice number itself, the rate is 1, and the invoice is unpaid:
    // both paid amounts are 0 and the payment date, the last column, is empty.
    EXPECT_EQ(radky(data(), "select FAKTURA, DRUH, PUVOD, DOKLAD, VARSYM, HLASENIDPH, VYVOZ_ZV, VYVOZ_TYP, OPRAVNYDD,"
                            " UCETUC, ZAUCT, TYPCEN, KURZ, KCZAL, KCZAPL, DATZAPL from H023"),
              QStringList{u("240001|B|S|") + d + u("|240001|N|N|00|N|000000|N|0|1|0|0|")});
    // The count is 1 only if the head exists and its issue date equals the date of the stock
    // document.
    EXPECT_EQ(radky(data(), "select count(*) from H023 where DATVYST = (select DATUM from S021)"), QStringList{u("1")});
    // PCENA is without VAT and PCENAD with it: 50 / 1.21 = 41.322, and 2 × 41.322 gives 82.64. The
    // fee becomes a line of its own straight after its goods, with their quantity: 2 × 5 = 10. The
    // "%" line is not quantity times price, which would be 1000, but 5 % of 200 = 10.
    EXPECT_EQ(radky(data(), "select RADEK, CISLO, MNOZ, PCENA, PCENAD, KCBD, TYPDPH, SAZBADPH, DP, TISKPARAM from H024 order by RADEK"),
              (QStringList{u("1|P1|2|41.322|50|82.64|210|21|51|0000000000"),
                           u("2|RECYK|2|5|6.05|10|210|21|51|0000000000"),
                           u("3|PCT|5|200|242|10|210|21|51|0000000000")}));
    EXPECT_EQ(radky(data(), "select FAKTURA, TEXT from H074"),
              QStringList{u("240001|Zápis faktury (sklad - pohyb zásob)")});
    EXPECT_EQ(radky(data(), "select count(*) from S017"), QStringList{u("0")});
    // the head's base is the sum of its lines, the fee line included
    EXPECT_EQ(radky(data(), "select KCBD2 from H023"), radky(data(), "select sum(KCBD) from H024"));
    // The comparison above would also hold for two equally wrong sums, so the amount is fixed as
    // well: 82.64 + 10 + 10 = 102.64.
    EXPECT_EQ(radky(data(), "select KCBD2 from H023"), QStringList{u("102.64")});
}

// Invoices mailed from the queue (TiskFaMail 11): the written invoice
// replaces its unsent queue row, addressed to the partner; otherwise no row.
TEST(FakturaDokladu, AnInvoiceIsQueuedForMailingOnlyWhenTheSettingSaysSo)
{
    // Each pass opens its own window and starts with a queue row of the same invoice under an old
    // name, so a replaced row can be told from one left alone.
    for (const int tiskFaMail : {11, 0}) {
        SCOPED_TRACE(tiskFaMail);
        Okno w("51");
        ASSERT_TRUE(w.o);
        TS001.TiskFaMail = int16_t(tiskFaMail);
        // The partner's record is where the queued row's address must come from; the document
        // itself is given only the name.
        testsupport::proved(data(), u("insert into H031 (NAZEV, NAZEV1, ADRESAEMAIL) values ('Odběratel', 'Odběratel', 'fa@odberatel.cz')"));
        testsupport::proved(data(), "insert into H083 (FAKTURA, NAZEVDO, STAV) values (240009, 'Starý', 0)");
        w.hlava("NAZEVDO", u("Odběratel"));
        polozka("Q1");
        w.radek("Q1", "1");
        MemTable& h = w.o->pamet.S091;
        h.First();
        h.Edit();
        h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(240009);
        h.FieldByName(QStringLiteral("NAZEVDO")).setAsString(u("Odběratel"));
        h.Post();
        ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
        // With 11 one row remains, carrying the new name, the address and the PDF format. With 0
        // the old row stays untouched, its address and format still empty.
        EXPECT_EQ(radky(data(), "select FAKTURA, NAZEVDO, STAV, EMAIL, FORMATFAKT from H083"),
                  tiskFaMail == 11 ? QStringList{u("240009|Odběratel|0|fa@odberatel.cz|PDF")}
                                   : QStringList{u("240009|Starý|0||")});
    }
    // The settings are globals shared by the tests of this program, so the value is put back for
    // those that follow.
    TS001.TiskFaMail = 0;
}

// Under the installation's option an address typed in the document's note
// becomes the invoice's e-mail; a note without one, or the option off, not.
TEST(FakturaDokladu, AnAddressInTheNoteIsTheInvoicesEmailUnderTheOption)
{
    struct Pripad {
        bool volba;
        const char* poznamka;
        const char* email;
    };
    // The first and last rows hold the same note and differ in the option alone; the middle one
    // shows that ordinary text in the note is not taken for an address.
    const Pripad pripady[] = {{true, "fakturace@odberatel.cz", "fakturace@odberatel.cz"},
                              {true, "volat před dodáním", ""},
                              {false, "fakturace@odberatel.cz", ""}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.poznamka) + (c.volba ? " on" : " off"));
        Okno w("51");
        ASSERT_TRUE(w.o);
        Volby.EmailZPoznamky = c.volba;
        polozka("E1");
        w.radek("E1", "1");
        MemTable& h = w.o->pamet.S091;
        h.First();
        h.Edit();
        h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(240011);
        h.FieldByName(QStringLiteral("POZNAMKA")).setAsString(QString::fromUtf8(c.poznamka));
        h.Post();
        ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
        // The coalesce makes a NULL address and an empty one read alike, as both mean that the
        // invoice has none.
        EXPECT_EQ(radky(data(), "select coalesce(EMAIL, '') from H023"), QStringList{QString::fromUtf8(c.email)});
    }
    Volby.EmailZPoznamky = false;
}

// A cash invoice records its payment by the stock parameter before the head,
// which carries it.
TEST(FakturaDokladu, ACashInvoiceIsPaidAsTheStockParameterSays)
{
    struct Pripad {
        int uhradaFVH, fvUhradaH;
        const char* forma;
        // The number of rows expected in S017 and in H073 after the write.
        int s017, h073;
        bool zaplacenoDnem;   // DATZAPL the issue date
        bool zaloha;          // KCZAL the CZK total
    };
    // With form "H", way 1 records in S017 and, if fvUhradaH is 1, in H073 too; ways 3 and 4 use
    // S017 and H073 respectively and also fill KCZAL. Way 2 is tried with form "D" and goes to
    // H073. Way 0, or form "P" under way 1, records no payment and leaves the invoice unpaid.
    const Pripad pripady[] = {
        {1, 0, "H", 1, 0, true, false}, {1, 1, "H", 1, 1, true, false}, {2, 0, "D", 0, 1, true, false},
        {3, 0, "H", 1, 0, true, true},  {4, 0, "H", 0, 1, true, true},  {0, 0, "H", 0, 0, false, false},
        {1, 0, "P", 0, 0, false, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::to_string(c.uhradaFVH) + "/" + std::to_string(c.fvUhradaH) + c.forma);
        // Clears what the previous case set, before the window opens; the ways of this case are
        // set once it is open.
        TS001 = TS001Rec{};
        Okno w("51");
        ASSERT_TRUE(w.o);
        TS001.UhradaFVH = int16_t(c.uhradaFVH);
        TU001.FVUhradaH = int16_t(c.fvUhradaH);
        w.hlava("FORMAUHR", QLatin1String(c.forma));
        polozka("H1");
        w.radek("H1", "3");
        MemTable& h = w.o->pamet.S091;
        h.First();
        h.Edit();
        h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(240007);
        h.FieldByName(QStringLiteral("FORMAUHR")).setAsString(QLatin1String(c.forma));
        h.Post();
        w.o->VypocetSouctu(0);
        ASSERT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
        // The expected payment is the total the head itself stores, so the table of cases needs no
        // amounts. An empty value would mean that no head was written, and the next line stops
        // there.
        const QString celkem = radky(data(), "select KCCELC from H023").value(0);
        ASSERT_FALSE(celkem.isEmpty());
        EXPECT_EQ(radky(data(), "select TYP, OSTPRIJMY, DOKLAD from S017"),
                  c.s017 ? QStringList{u("OP|") + celkem + u("|240007")} : QStringList{});
        EXPECT_EQ(radky(data(), "select count(*) from H073").value(0), QString::number(c.h073));
        // An unpaid invoice has no DATZAPL, and in SQL a comparison with NULL is not true, so such
        // a head counts as 0.
        EXPECT_EQ(radky(data(), "select count(*) from H023 where DATZAPL = DATVYST").value(0), c.zaplacenoDnem ? u("1") : u("0"));
        EXPECT_EQ(radky(data(), "select KCZAL from H023").value(0), c.zaloha ? celkem : u("0"));
        // The payment is recorded before the head, so its history line has the lower ID and comes
        // first. Its text is fixed: it names form "H" even for the case paid with form "D".
        QStringList historie{u("Zápis faktury (sklad - pohyb zásob)")};
        if (c.uhradaFVH > 0 && QLatin1String(c.forma) != u"P")
            historie.prepend(u("Zápis úhrady faktury s formou úhrady \"H\" (sklad - pohyb zásob)"));
        EXPECT_EQ(radky(data(), "select TEXT from H074 order by ID"), historie);
        // Empties what the case wrote, so that the counts and the value(0) reads of the next one
        // see its own rows alone.
        for (const char* t : {"S017", "H073", "H074", "H024", "H023", "S022", "S021", "S071", "H016"})
            testsupport::proved(data(), u("delete from %1").arg(QLatin1String(t)));
    }
    TS001 = TS001Rec{};
    TU001 = TU001Rec{};
}

// The VAT type of an invoice line by its class, and the history by the mode.
TEST(FakturaDokladu, TheLinesVatTypeFollowsItsClassAndTheHistoryTheMode)
{
    // The line's own type, where given, replaces the default of its class: class 1 gives 215, with
    // 425 of its own 425. A 710 from the conditions turns class 1 into 715 and class 2 into 710.
    // Class 3, an empty class and an unknown one give 009, even with 210 as the line's own.
    const struct {
        const char *typD, *vlastni, *podminky, *typ;
    } pripady[] = {
        {"0", "", "", "510"},     {"1", "", "", "215"},      {"1", "", "710", "715"},  {"1", "425", "", "425"},
        {"1", "21", "", "21"},    {"1", "915", "", "915"},   {"2", "", "", "210"},     {"2", "", "710", "710"},
        {"2", "420", "", "420"},  {"3", "210", "", "009"},   {"4", "", "", "410"},     {"5", "", "", "430"},
        {"6", "", "", "440"},     {"7", "", "", "530"},      {"8", "", "", "218"},     {"A", "", "", "415"},
        {"", "210", "", "009"},   {"x", "", "", "009"},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(TypDPHFaktury(u(c.typD), u(c.vlastni), u(c.podminky)), u(c.typ)) << c.typD << "/" << c.vlastni;
    EXPECT_EQ(TextHistorieFaktury(RezimOprava), u("Oprava faktury (sklad - pohyb zásob)"));
    EXPECT_EQ(TextHistorieFaktury(RezimFakturaceObjednavky), u("Zápis faktury (sklad - fakturace objednávky)"));
    EXPECT_EQ(TextHistorieFaktury(RezimOpravnyDD), u("Zápis faktury (sklad - opravný daňový doklad)"));
    // A mode without a text of its own is still recorded, with its number in the text.
    EXPECT_EQ(TextHistorieFaktury(9), u("Zápis faktury (sklad - způsob=9)"));
    // The export code follows the line's VAT type where that type has one; the flag is tried with
    // an empty type, where it turns 00 into 02.
    for (const auto& [typ, par92, vyvoz] : {std::tuple{"910", false, "91"}, std::tuple{"710", false, "71"},
                                            std::tuple{"415", false, "05"}, std::tuple{"440", false, "04"},
                                            std::tuple{"420", false, "02"}, std::tuple{"", true, "02"},
                                            std::tuple{"", false, "00"}})
        EXPECT_EQ(VyvozTypFaktury(u(typ), par92), u(vyvoz)) << typ;
}

// An archive year: the invoice goes into the next year alike.
TEST(FakturaDokladu, AnArchiveYearsInvoiceGoesIntoBothYears)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    poplatky();
    testsupport::TempDatabase dalsiSoubor("DATA.FDB", "dalsi.fdb");
    auto dalsi = dalsiSoubor.connect();
    // The goods must exist in the next year's database too. The fee item was inserted into the
    // current one alone, yet its line is expected in both.
    for (const char* c : {"P1", "PCT"}) polozka(c, "30", *dalsi);
    prodej(w);
    ASSERT_TRUE(w.zapis(dalsi.get()).zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    for (const char* sql : {"select FAKTURA, DRUH, PUVOD, DOKLAD, VARSYM, KCCELC from H023",
                            "select RADEK, CISLO, MNOZ, KCBD, TYPDPH from H024 order by RADEK", "select TEXT from H074"})
        EXPECT_EQ(radky(*dalsi, QLatin1String(sql)), radky(data(), QLatin1String(sql))) << sql;
    // The comparisons above would pass on two empty results, so the copy is also counted: goods,
    // fee and "%" line.
    EXPECT_EQ(radky(*dalsi, "select count(*) from H024").value(0), u("3"));
}

// What refuses the invoice: a message, and nothing of the document written.
TEST(FakturaDokladu, AMissingFeeItemOrAnInvalidInvoiceNumberRefusesTheWholeDocument)
{
    struct Pripad {
        const char* jmeno;
        const char* poplatek;
        const char* faktura;
        const char* zprava;
    };
    // Each case spoils one thing and keeps the other valid, so the message can come from that one
    // cause.
    const Pripad pripady[] = {
        {"a fee item the items lack", "NENI", "240001", "Poplatková položka \"NENI\" není v seznamu položek - doklad nelze zapsat !"},
        {"no invoice number", "RECYK", "0", "Číslo faktury 0 není platné - doklad nelze zapsat !"},
        {"a negative invoice number", "RECYK", "-5", "Číslo faktury -5 není platné - doklad nelze zapsat !"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        TS001 = TS001Rec{};
        Okno w("51");
        ASSERT_TRUE(w.o);
        poplatky(c.poplatek);
        prodej(w);
        MemTable& h = w.o->pamet.S091;
        h.First();
        h.Edit();
        // Replaces the valid 240001 that prodej put into the head.
        h.FieldByName(QStringLiteral("FAKTURA")).setAsString(QLatin1String(c.faktura));
        h.Post();
        const Okno::Vysledek v = w.zapis();
        EXPECT_FALSE(v.zapsano);
        EXPECT_EQ(v.hlavy, 0);
        // Exactly one message: the refusal is said once and no other question or notice comes with
        // it.
        EXPECT_EQ(w.dotazy.texty, QStringList{u(c.zprava)});
        // Stock document, invoice and history are all checked, because a refusal that came after
        // the first insert would leave part of the document behind.
        for (const char* t : {"S021", "S022", "H023", "H024", "H074"})
            EXPECT_EQ(radky(data(), u("select count(*) from %1").arg(QLatin1String(t))), QStringList{u("0")}) << t;
    }
    TS001 = TS001Rec{};
}

} // namespace fakturadokladu_test
