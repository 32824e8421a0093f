// The counter-document started after its document: the written document's
// lines in the counter type's new document numbered from 1, priced by the
// counter type (a sale at the cost price, with VAT for a price type with
// VAT), marked as printed apart outside the receipt classes, and a receipt's
// supplier, delivery note and invoice in the note.
#include "oknozapisu.h"
#include "shared/codelists/cisrady.h"
#include "stock/pohyb/plneniprotidokladu.h"

namespace plneniprotidokladu_test {

using namespace zapistest;
using namespace stock::pohyb;

// The document of the window's movement type with `mnoz` pieces of each
// item and the head's partner texts, written and committed; its number.
int64_t zapsany(Okno& w, std::initializer_list<const char*> polozky, const char* mnoz)
{
    bool prvni = true;
    for (const char* p : polozky) {
        if (!prvni) w.o->pamet.S092.Append();
        prvni = false;
        w.radek(p, mnoz);
    }
    const int64_t doklad = w.cisloDoHlavy();
    MemTable& h = w.o->pamet.S091;
    h.FieldByName(QStringLiteral("NAZEVDO")).setAsString(u("Dodavatel a.s."));
    h.FieldByName(QStringLiteral("DODLIST")).setAsString(u("DL-7"));
    h.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(2024001);
    h.Post();
    EXPECT_TRUE(w.zapis().zapsano) << w.dotazy.texty.join(u(" / ")).toStdString();
    return doklad;
}

// The window's start of the counter-document of type `dp2` to `doklad`.
void zacniProtidoklad(Okno& w, int64_t doklad, const char* dp2)
{
    w.o->stav.DruhZap = RezimProtidoklad;
    w.o->stav.OprDoklad = doklad;
    w.o->stav.oprDokDp2 = QLatin1String(dp2);
    w.o->StartPorizeni(false);
}

QStringList radkyOkna(TFormS21* o)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        if (r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) continue;
        v << r.TextPole(QStringLiteral("RADEK")).trimmed() + u("|") + r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|")
                 + r.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0) + u("|")
                 + r.FieldByName(QStringLiteral("PCENA")).AsCurrency().toString(3) + u("|")
                 + r.FieldByName(QStringLiteral("DCENA")).AsCurrency().toString(3) + u("|")
                 + r.FieldByName(QStringLiteral("PROC")).AsCurrency().toString(0) + u("|")
                 + r.TextPole(QStringLiteral("TISKPARAM")).mid(7, 1);
    }
    return v;
}

TEST(PlneniProtidokladu, TheCounterTypePricesAndMarksTheLinesOfTheWrittenReceipt)
{
    Okno w("10");
    ASSERT_TRUE(w.o);
    polozka("P1");
    polozka("P2");
    const int64_t prijem = zapsany(w, {"P1", "P2"}, "3");
    const QStringList zdroj = radky(data(), u("select CISLO, PCENA, CENA, SAZBADPH, TISKPARAM from S022 where DOKLAD = %1 order by RADEK")
                                              .arg(prijem));
    ASSERT_EQ(zdroj.size(), 2);
    const Currency pcena = *Currency::parse(zdroj[0].section(u'|', 1, 1));
    const Currency sazba = *Currency::parse(zdroj[0].section(u'|', 3, 3));
    ASSERT_FALSE(sazba.isZero());
    const QString tisk = zdroj[0].section(u'|', 4, 4).mid(7, 1);
    const QString sDph = (Currency::fromInt(30) * (Currency::fromInt(100) + sazba) / Currency::fromInt(100)).toString(2);

    struct Pripad {
        const char* jmeno;
        const char* dp2;
        const char* typCenyP;   // of "51"
        const char* typCeny;
        QString cena;           // each line's
        QString tisk;           // the eighth print flag
    };
    const Pripad pripady[] = {
        {"a sale keeps the copied prices", "51", "1", "1", pcena.toString(3), u("1")},
        {"a sale at the cost price", "51", "6", "1", u("30.000"), u("1")},
        {"a sale at the cost price with VAT", "51", "6", "9", Currency::parse(sDph)->toString(3), u("1")},
        {"a receipt class keeps the print flag", "41", "1", "7", QString(), tisk},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        testsupport::proved(data(), u("update SC02 set TYPCENYP = '%1', TYPCENY = '%2' where DP = '51'")
                                        .arg(QLatin1String(c.typCenyP), QLatin1String(c.typCeny)));
        w.p.odpovedi().clear();
        zacniProtidoklad(w, prijem, c.dp2);
        MemTable& h = w.o->pamet.S091;
        h.First();
        EXPECT_EQ(h.TextPole(QStringLiteral("DP")).trimmed(), QLatin1String(c.dp2));
        EXPECT_EQ(w.o->stav.S003.Typ.str().trimmed(), QLatin1String(c.dp2) == u"51" ? u("PR") : u("PP"));
        EXPECT_EQ(h.TextPole(QStringLiteral("POZNAMKA")), u("Dodavatel a.s. - dod.list č.DL-7, faktura č.2024001"));
        EXPECT_NE(h.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), prijem);
        const QStringList r = radkyOkna(w.o);
        ASSERT_EQ(r.size(), 2) << r.join(u(" / ")).toStdString();
        for (int i = 0; i < 2; ++i) {
            const QStringList x = r[i].split(u'|');
            EXPECT_EQ(x[0], QString::number(i + 1));
            EXPECT_EQ(x[1], i == 0 ? u("P1") : u("P2"));
            EXPECT_EQ(x[2], u("3"));
            if (!c.cena.isEmpty()) EXPECT_EQ(x[3], c.cena);
            EXPECT_EQ(x[4], x[3]) << "the discount price is the price";
            EXPECT_EQ(x[5], u("0"));
            EXPECT_EQ(x[6], c.tisk);
        }
        EXPECT_TRUE(w.p.odpovedi().texts().isEmpty()) << w.p.odpovedi().texts().join(u(" / ")).toStdString();
    }
}

TEST(PlneniProtidokladu, AnIssuesCounterDocumentHasNoNote)
{
    Okno w("60");
    ASSERT_TRUE(w.o);
    polozka("V1");
    const int64_t vydej = zapsany(w, {"V1"}, "2");
    zacniProtidoklad(w, vydej, "51");
    MemTable& h = w.o->pamet.S091;
    h.First();
    EXPECT_EQ(h.TextPole(QStringLiteral("POZNAMKA")).trimmed(), QString());
    const QStringList r = radkyOkna(w.o);
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(u("1|V1|2|"))) << r[0].toStdString();
}

// A source line the new document's table refuses (a line with no item, as
// an older version wrote text lines) is left out and told, the lines after
// it numbered on without a gap.
TEST(PlneniProtidokladu, ALineTheDocumentRefusesIsToldNotLeftOutUnseen)
{
    Okno w("10");
    ASSERT_TRUE(w.o);
    polozka("P1");
    polozka("P2");
    const int64_t prijem = zapsany(w, {"P1", "P2"}, "3");
    // a text line without an item between them
    testsupport::proved(data(), u("update S022 set RADEK = 3 where DOKLAD = %1 and RADEK = 2").arg(prijem));
    testsupport::proved(data(), u("insert into S022 (DOKLAD, RADEK, DATUM, NAZEV, MNOZ, CENA)"
                                  " select DOKLAD, 2, DATUM, 'text', 0, 0 from S021 where DOKLAD = %1").arg(prijem));
    w.p.odpovedi().clear();
    zacniProtidoklad(w, prijem, "51");
    const QStringList r = radkyOkna(w.o);
    ASSERT_EQ(r.size(), 2) << r.join(u(" / ")).toStdString();
    EXPECT_TRUE(r[0].startsWith(u("1|P1|"))) << r[0].toStdString();
    EXPECT_TRUE(r[1].startsWith(u("2|P2|"))) << r[1].toStdString();
    EXPECT_EQ(w.p.odpovedi().texts(),
              QStringList{u("Tyto řádky dokladu %1 nebylo možné převzít:\rřádek 2 bez položky: řádek nebyl přijat").arg(prijem)});
}

// A counter type the code list does not hold (deleted since it was named):
// told, and the window starts an ordinary document without the lines.
TEST(PlneniProtidokladu, ACounterTypeMissingFromTheCodeListIsTold)
{
    Okno w("10");
    ASSERT_TRUE(w.o);
    polozka("P1");
    const int64_t prijem = zapsany(w, {"P1"}, "3");
    w.p.odpovedi().clear();
    zacniProtidoklad(w, prijem, "99");
    EXPECT_EQ(w.p.odpovedi().texts(),
              QStringList{u("Protidoklad k dokladu %1 nelze založit: druh pohybu 99 není v číselníku !").arg(prijem)});
    EXPECT_TRUE(radkyOkna(w.o).isEmpty());
    EXPECT_NE(w.o->pamet.S091.TextPole(QStringLiteral("DP")).trimmed(), u("99"));
}

TEST(PlneniProtidokladu, OnlyTheReceiptClassesAreLeftUnmarked)
{
    struct Pripad { const char* typ; bool znaci; };
    for (const Pripad& c : {Pripad{"NA", false}, Pripad{"VY", false}, Pripad{"PP", false}, Pripad{"PR", true},
                            Pripad{"SP", true}, Pripad{"PV", true}, Pripad{"A", true}, Pripad{"Y,", true},
                            Pripad{"NA,VY", true}, Pripad{"", true}}) {
        EXPECT_EQ(ZnaciTiskProtidokladu(QLatin1String(c.typ)), c.znaci) << c.typ;
    }
}

} // namespace plneniprotidokladu_test
