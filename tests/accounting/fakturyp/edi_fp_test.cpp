// "Import faktur z EDI" of the received-invoice book as its user meets it:
// EDI invoice files (fixed-position records) chosen in the file dialog
// become received invoices with their lines and history, marked in the
// list; a file is put aside as .bak only once its invoices are written; a
// file with a record that is not what it claims writes nothing.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include "accounting/fakturyp/edifp.h"
#include "books/seznamknihy.h"
#include "fakturyptest.h"
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/records/parametry.h"
#include "support/prostredi.h"

namespace edifp {

using namespace fakturyptest;

// One record: its text fields placed at their 1-based positions in blanks.
struct Zaznam {
    QString r;
    explicit Zaznam(const char* druh, int delka) : r(delka, QLatin1Char(' ')) { r.replace(0, 3, QLatin1String(druh)); }
    Zaznam& pole(int pozice, const QString& text)
    {
        r.replace(pozice - 1, text.size(), text);
        return *this;
    }
};

struct Radek {
    const char* cislo;
    const char* zaklad;
    const char* sazba;
    const char* text;
};

struct Faktura {
    const char* ico;
    const char* varsym;
    const char* mena;
    std::vector<Radek> radky;
    // SUM: zero base, base 1, base 2, rate 1, rate 2, VAT 1, VAT 2, total
    const char* soucty[8];
    const char* datum = "20260310";
};

QStringList zaznamyFaktury(const Faktura& f)
{
    QStringList v;
    v << Zaznam("HDR", 418)
             .pole(4, u(f.varsym))
             .pole(19, u("380"))
             .pole(25, u(f.datum))
             .pole(33, u(f.datum))
             .pole(73, u("20260324"))
             .pole(81, u("42"))
             .pole(99, u("OBJ-77"))
             .pole(324, u(f.ico))
             .pole(339, u("CZ") + u(f.ico))
             .pole(371, u("123456789"))
             .pole(388, u("0300"))
             .pole(392, u("0308"))
             .pole(396, u(f.varsym))
             .pole(416, u(f.mena))
             .r;
    v << Zaznam("HDD", 715)
             .pole(4, u("Odběratel a.s."))
             .pole(360, u("Dodavatel EDI s.r.o."))
             .pole(395, u("divize Morava"))
             .pole(535, u("Dlouhá 5"))
             .pole(675, u("Brno"))
             .pole(710, u("602 00"))
             .r;
    int n = 0;
    for (const Radek& l : f.radky)
        v << Zaznam("LIN", 483)
                 .pole(4, QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0')))
                 .pole(35, u(l.cislo))
                 .pole(118, u(l.zaklad).rightJustified(12))
                 .pole(130, u(l.sazba).rightJustified(5))
                 .pole(358, u(l.text))
                 .r;
    const int mista[8] = {4, 16, 28, 52, 57, 62, 74, 329};
    const int sirky[8] = {12, 12, 12, 5, 5, 12, 12, 12};
    Zaznam s("SUM", 358);
    for (int i = 0; i < 8; ++i) s.pole(mista[i], u(f.soucty[i]).rightJustified(sirky[i]));
    s.pole(286, u(f.soucty[7]).rightJustified(12));
    s.pole(317, u("0.00").rightJustified(12));
    v << s.r;
    return v;
}

QStringList soubor(const std::vector<Faktura>& faktury)
{
    QStringList v;
    v << Zaznam("SYS", 31).pole(4, u("8590000000001")).pole(18, u("E")).pole(19, u("D  96A")).pole(25, u("INVOIC")).pole(31, u("P")).r;
    for (const Faktura& f : faktury) v << zaznamyFaktury(f);
    return v;
}

// Two invoices of one supplier: the first at both rates, the second at a rate of neither.
const Faktura kPrvni{"12345678", "2026001", "CZK",
                     {{"A-1", "1000.00", "21.00", "Materiál"}, {"A-2", "500.00", "12.00", "Knihy"}},
                     {"0.00", "500.00", "1000.00", "12.00", "21.00", "60.00", "210.00", "1770.00"}};
const Faktura kDruha{"12345678", "2026002", "CZK",
                     {{"B-1", "300.00", "21.00", "Služba"}},
                     {"0.00", "0.00", "300.00", "12.00", "21.00", "0.00", "63.00", "363.00"}};

class EdiFPTest : public FakturyPTest {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
        program->odpovedi().fallback = ui::Yes;
        ASSERT_TRUE(dir.isValid());
    }
    QString zapis(const QString& jmeno, const QStringList& radky)
    {
        const QString cesta = dir.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(radky.join(u("\r\n")) + u("\r\n"), codepage::CP1250));
        return cesta;
    }
    QAction* polozkaEDI()
    {
        kniha->DBGrid1->setFocus();
        klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        QAction* a = nullptr;
        for (QAction* x : kniha->MenuF8->actions())
            if (x->objectName() == u("mnuF8_EDI")) a = x;
        kniha->MenuF8->close();
        zpracuj();
        return a;
    }
    // What the user was told, the file dialog's caption left out.
    QStringList zpravy() const
    {
        QStringList v = FakturyPTest::zpravy();
        v.removeAll(u("Import EDI faktur"));
        return v;
    }
    std::string vse() const { return zpravy().join('\n').toStdString(); }
    // The files chosen in the dialog of "Import faktur z EDI".
    void importuj(const QStringList& cesty)
    {
        QAction* a = polozkaEDI();
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled());
        program->odpovedi().clear();
        program->odpovedi().answerFile(cesty.join(QLatin1Char('\n')));
        a->trigger();
        zpracuj();
    }
};

TEST_F(EdiFPTest, AFileOfTwoInvoicesGivesTwoInvoicesWithTheirLinesAndIsPutAsideAfterTheWrite)
{
    ASSERT_TRUE(otevri());
    ASSERT_EQ(TH002.DPH2, 21.0f);
    ASSERT_EQ(TH002.DPH1, 12.0f);
    const QString a = zapis(u("a.txt"), soubor({kPrvni, kDruha}));
    ASSERT_NO_FATAL_FAILURE(importuj({a}));
    EXPECT_EQ(zpravy(), QStringList{u("Byly zapsány faktury (2) z EDI !")});
    const QStringList cisla = radky(u("select FAKTURA from H021 order by FAKTURA"));
    ASSERT_EQ(cisla.size(), 2);
    EXPECT_EQ(cisla[1].toLongLong(), cisla[0].toLongLong() + 1);
    EXPECT_EQ(radky(u("select FAKTURA || '|' || RADEK || '|' || TYPDPH || '|' || CISLO || '|' || POPIS || '|' || KCBD || '|' || KCDPH "
                      "from H022 order by FAKTURA, RADEK")),
              (QStringList{cisla[0] + u("|1|310|A-1|Materiál|1000.0000|210.0000"), cisla[0] + u("|2|315|A-2|Knihy|500.0000|60.0000"),
                           cisla[1] + u("|1|310|B-1|Služba|300.0000|63.0000")}));
    EXPECT_EQ(radky(u("select VARSYM || '|' || ICO || '|' || NAZEV || '|' || ULICE || '|' || MISTO || '|' || PSC || '|' || FORMAUHR || '|' "
                      "|| DATVYST || '|' || DATSPLAT || '|' || FAKTCELK || '|' || KCCELC || '|' || ZAUCT || '|' || CISLOOBJ || '|' || SMER "
                      "from H021 order by FAKTURA")),
              (QStringList{u("2026001|12345678|Dodavatel EDI s.r.o.|Dlouhá 5|Brno|60200|P|2026-03-10|2026-03-24|1770.0000|1770.0000|N|OBJ-77|0300"),
                           u("2026002|12345678|Dodavatel EDI s.r.o.|Dlouhá 5|Brno|60200|P|2026-03-10|2026-03-24|363.0000|363.0000|N|OBJ-77|0300")}));
    EXPECT_EQ(radky(u("select TEXT from H072 order by ID")), (QStringList{u("Import faktury z EDI"), u("Import faktury z EDI")}));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(dir.filePath(u("a.bak"))));
    // The invoices written are the marked ones, the list on the first.
    EXPECT_EQ(kniha->f5key.size(), 2);
    EXPECT_EQ(kniha->pFIBDataSet1->FieldText(u("FAKTURA")).trimmed(), cisla[0]);
    EXPECT_EQ(VratParam(TH002.CU, u("IMP_FPEDI1")), dir.path());

    // The same invoice from another file is refused: nothing more is written, the file keeps its name.
    const QString b = zapis(u("b.txt"), soubor({kDruha}));
    ASSERT_NO_FATAL_FAILURE(importuj({b}));
    EXPECT_EQ(zpravy().size(), 1);
    EXPECT_TRUE(zpravy().value(0).contains(u("již je v knize faktur"))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("2"));
    EXPECT_TRUE(QFile::exists(b));
}

// What a file holds that gives no invoice is said with its cause and line:
// a file of one invoice whose SUM never comes, a file in UTF-16 without its
// byte-order mark, binary data; an invoice twice in one file is said to be
// so, not to be in the book. Nothing is written, the files keep their names.
TEST_F(EdiFPTest, AFileThatGivesNoInvoiceSaysWhyAndWhere)
{
    ASSERT_TRUE(otevri());
    QStringList bezSum = soubor({kPrvni});
    bezSum.removeLast();
    const QString utf16 = dir.filePath(u("utf16.txt"));
    {
        QFile f(utf16);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString t = soubor({kPrvni}).join(u("\r\n"));
        f.write(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    }
    const QString binarni = dir.filePath(u("obrazek.txt"));
    {
        QFile f(binarni);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("SYS\x01\x02\x89PNG\r\n\x1a\x0b\x00\x00\x00IHDR", 22));
    }
    const struct {
        QString soubor;
        QString zprava;
    } pripady[] = {
        {zapis(u("bezsum.txt"), bezSum),
         u("Při importu z EDI nebyly zapsány žádné faktury !\rFaktura bez závěrečného záznamu SUM (bezsum.txt, řádek 2).")},
        {utf16, u("Soubor utf16.txt je v kódování UTF-16 bez označení pořadí bajtů, soubor EDI má být v kódování Windows-1250 "
                  "nebo UTF-8 (řádek 1) !\rŽádná faktura nebyla zapsána.")},
        {binarni, u("Soubor obrazek.txt obsahuje binární data (řádek 1), není to soubor faktur EDI !\rŽádná faktura nebyla zapsána.")},
        {zapis(u("dvakrat.txt"), soubor({kDruha, kDruha})),
         u("Faktura dodavatele IČO 12345678, var. symbol 2026002, celkem 363,00 (dvakrat.txt, řádek 6) je v načítaných "
           "souborech dvakrát !\rŽádná faktura nebyla zapsána.")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.soubor.toStdString());
        ASSERT_NO_FATAL_FAILURE(importuj({c.soubor}));
        EXPECT_EQ(zpravy(), QStringList{c.zprava}) << vse();
        EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0"));
        EXPECT_TRUE(QFile::exists(c.soubor));
    }
}

// A file in UTF-8 without a byte-order mark is read as UTF-8: the supplier's
// name and the lines' texts as the file wrote them.
TEST_F(EdiFPTest, AFileInUtf8WithoutItsMarkIsReadSo)
{
    ASSERT_TRUE(otevri());
    const QString cesta = dir.filePath(u("utf8.txt"));
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((soubor({kPrvni}).join(u("\r\n")) + u("\r\n")).toUtf8());
    }
    ASSERT_NO_FATAL_FAILURE(importuj({cesta}));
    EXPECT_EQ(zpravy(), QStringList{u("Byly zapsány faktury (1) z EDI !")}) << vse();
    EXPECT_EQ(radky(u("select POPIS from H022 order by RADEK")), (QStringList{u("Materiál"), u("Knihy")}));
}

// A line at a rate of neither of the firm's takes "009"; a file named .bak
// keeps its name; an invoice whose SUM never comes is not written, its lines
// neither; a SYS of another message ends its file.
TEST_F(EdiFPTest, ARateOfNeitherTakes009AndAnInvoiceWithoutItsSumIsLeftOut)
{
    ASSERT_TRUE(otevri());
    Faktura sedm{"87654321", "2026007", "CZK", {{"C-1", "100.00", "7.00", "Jiná sazba"}},
                 {"100.00", "0.00", "0.00", "12.00", "21.00", "0.00", "0.00", "100.00"}};
    QStringList obsah = soubor({sedm});
    // an invoice cut off after its lines, then another message
    QStringList neuplna = zaznamyFaktury(kPrvni);
    neuplna.removeLast();
    obsah << neuplna;
    const QString c = zapis(u("c.bak"), obsah);
    QStringList dalsi = soubor({kDruha});
    dalsi.insert(1, Zaznam("SYS", 31).pole(25, u("DESADV")).r);
    const QString d = zapis(u("d.txt"), dalsi);
    ASSERT_NO_FATAL_FAILURE(importuj({c, d}));
    // named with the line of its head
    const int hlava = int(obsah.indexOf(neuplna.first())) + 1;
    EXPECT_EQ(zpravy().value(0),
              u("Byly zapsány faktury (1) z EDI !\rFaktura bez závěrečného záznamu SUM nebyla zapsána (c.bak, řádek %1).").arg(hlava))
        << vse();
    // A rate the firm has not is no VAT it can claim: the line counts outside VAT.
    EXPECT_EQ(radky(u("select RADEK || '|' || TYPDPH || '|' || SAZBADPH || '|' || KCBD from H022")), QStringList{u("1|009|7.0000|100.0000")});
    EXPECT_EQ(hodnota(u("select VARSYM from H021")), u("2026007"));
    EXPECT_TRUE(QFile::exists(c));
    EXPECT_FALSE(QFile::exists(d));
    EXPECT_TRUE(QFile::exists(dir.filePath(u("d.bak"))));
}

// An invoice in euros takes the rate of the rate list on its VAT date (or
// the last before it); without one nothing is written.
TEST_F(EdiFPTest, AForeignCurrencyInvoiceTakesTheRateOfItsVatDate)
{
    ASSERT_TRUE(otevri());
    Faktura eur{"11223344", "2026100", "EUR", {{"E-1", "100.00", "21.00", "Licence"}},
                {"0.00", "0.00", "100.00", "12.00", "21.00", "0.00", "21.00", "121.00"}};
    const QString e = zapis(u("e.txt"), soubor({eur}));
    ASSERT_NO_FATAL_FAILURE(importuj({e}));
    EXPECT_TRUE(zpravy().value(0).startsWith(u("Pro měnu EUR není v kurzovním lístku kurz ke dni 10.03.2026"))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0"));
    EXPECT_TRUE(QFile::exists(e));
    // a rate of 0 on the VAT date is no rate either
    testsupport::proved(data(), u("insert into HS04 (KOD, DATUM, KURZ) values ('EUR', '2026-03-10', 0)"));
    ASSERT_NO_FATAL_FAILURE(importuj({e}));
    EXPECT_TRUE(zpravy().value(0).startsWith(u("Pro měnu EUR není v kurzovním lístku kurz ke dni 10.03.2026"))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0"));
    // the rate of the day before the VAT date (a Monday's rate over the weekend)
    testsupport::proved(data(), u("delete from HS04 where KOD = 'EUR'"));
    testsupport::proved(data(), u("insert into HS04 (KOD, DATUM, KURZ) values ('EUR', '2026-03-09', 25.00)"));
    ASSERT_NO_FATAL_FAILURE(importuj({e}));
    EXPECT_EQ(zpravy(), QStringList{u("Byly zapsány faktury (1) z EDI !")}) << vse();
    EXPECT_EQ(hodnota(u("select MENA || '|' || KURZ || '|' || FAKTCELK || '|' || KCCELC from H021")), u("EUR|25.0000|121.0000|3025.0000"));
}

// What a file cannot be trusted with is told naming its line; nothing is
// written and the file keeps its name. A database failure writes nothing of
// the run either.
TEST_F(EdiFPTest, ABadRecordOrADatabaseFailureWritesNothingAndKeepsTheFile)
{
    ASSERT_TRUE(otevri());
    struct Pripad {
        const char* popis;
        std::function<void(QStringList&)> zmena;
        const char* zprava;
    };
    const std::vector<Pripad> pripady = {
        {"LIN cut short", [](QStringList& v) { v[3] = v[3].left(120); }, "Zkrácený záznam LIN (soubor x.txt, řádek 4) !"},
        {"amount 10^13", [](QStringList& v) { v[3].replace(117, 12, u("1.0E13").rightJustified(12)); },
         "Chybná částka \"1,0E13\" (soubor x.txt, řádek 4) !"},
        {"total over any invoice", [](QStringList& v) { v[4].replace(328, 12, u("100000000000")); },
         "Chybná částka \"100000000000\" (soubor x.txt, řádek 5) !"},
        {"date 20261340", [](QStringList& v) { v[1].replace(24, 8, u("20261340")); }, "Chybné datum \"20261340\" (soubor x.txt, řádek 2) !"},
        {"rate abc", [](QStringList& v) { v[3].replace(129, 5, u("  abc")); }, "Chybná částka \"abc\" (soubor x.txt, řádek 4) !"},
        {"rate 150", [](QStringList& v) { v[3].replace(129, 5, u("150.0")); }, "Chybná sazba DPH \"150.0\" (soubor x.txt, řádek 4) !"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        QStringList v = soubor({kDruha});
        p.zmena(v);
        const QString x = zapis(u("x.txt"), v);
        ASSERT_NO_FATAL_FAILURE(importuj({x}));
        EXPECT_EQ(zpravy(), QStringList{u(p.zprava) + u("\rŽádná faktura nebyla zapsána.")});
        EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0"));
        EXPECT_TRUE(QFile::exists(x));
    }
    // The second file's line is refused by the database: the first file's invoices go too.
    testsupport::proved(data(), u("CREATE EXCEPTION E_EDI 'odmítnuto'"));
    testsupport::proved(data(), u("CREATE TRIGGER T_EDI FOR H022 BEFORE INSERT AS BEGIN IF (NEW.POPIS = 'CHYBA') THEN EXCEPTION E_EDI; END"));
    Faktura chybna = kDruha;
    chybna.varsym = "2026003";
    chybna.radky = {{"B-2", "300.00", "21.00", "CHYBA"}};
    const QString a = zapis(u("a.txt"), soubor({kPrvni}));
    const QString b = zapis(u("b.txt"), soubor({chybna}));
    ASSERT_NO_FATAL_FAILURE(importuj({a, b}));
    EXPECT_EQ(zpravy(), QStringList{fp::textEDISelhal}) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0"));
    EXPECT_EQ(hodnota(u("select count(*) from H022")), u("0"));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    // Cancelled: nothing, no message.
    QAction* m = polozkaEDI();
    ASSERT_TRUE(m);
    program->odpovedi().clear();
    program->odpovedi().answerFile(QString());
    m->trigger();
    zpracuj();
    EXPECT_TRUE(zpravy().isEmpty()) << vse();
    EXPECT_TRUE(FakturyPTest::zpravy().contains(u("Import EDI faktur")));
}

// A series with no number left stops the run before anything is written.
TEST_F(EdiFPTest, AnExhaustedSeriesWritesNothing)
{
    ASSERT_TRUE(otevri());
    testsupport::proved(data(), u("update H015 set MAXCISLO = AKTCISLO - 1 where TYPKNIHY = 'FP'"));
    const QString a = zapis(u("a.txt"), soubor({kPrvni, kDruha}));
    ASSERT_NO_FATAL_FAILURE(importuj({a}));
    // the series' own warning, then the run's refusal
    ASSERT_EQ(zpravy().size(), 2) << vse();
    EXPECT_TRUE(zpravy().value(0).contains(u("Překročen rozsah nastavení číselné řady"))) << vse();
    EXPECT_TRUE(zpravy().value(1).contains(u("Číselná řada faktur přijatých je vyčerpána"))) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0"));
    EXPECT_EQ(hodnota(u("select count(*) from H022")), u("0"));
    EXPECT_TRUE(QFile::exists(a));
}

} // namespace edifp
