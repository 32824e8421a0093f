// A document's edit buffers into the typed model and back: every kind of
// column a head or line buffer has (texts, whole numbers, amounts, dates,
// flags, floats, empty cells) comes back as it went in, a foreign-currency
// head keeps its rate, and what the model changed is the only thing that
// changes in the buffer.
#include <gtest/gtest.h>
#include <QDate>
#include <iterator>
#include <utility>
#include <vector>
#include "documents/bufferdokladu.h"
#include "documents/doklad.h"
#include "platform/memtable/memtable.h"
#include "support/castky.h"

namespace {

using testsupport::kc;
using namespace doklad;

const MemFieldSpec kHlava[] = {
    {"KNIHA", MemFieldType::String, 4},     {"CISLO", MemFieldType::LargeInt, 0},
    {"DATVYST", MemFieldType::Date, 0},     {"MENA", MemFieldType::String, 3},
    {"KURZ", MemFieldType::Currency, 0},    {"KOEFKURZU", MemFieldType::Currency, 0},
    {"DPH1", MemFieldType::Currency, 0},    {"DPH2", MemFieldType::Currency, 0},
    {"DPH3", MemFieldType::Currency, 0},    {"VYVOZ_TYP", MemFieldType::String, 2},
    {"KCBD1", MemFieldType::Currency, 0},   {"KCBD2", MemFieldType::Currency, 0},
    {"KCDPH1", MemFieldType::Currency, 0},  {"KCDPH2", MemFieldType::Currency, 0},
    {"KCND", MemFieldType::Currency, 0},    {"FAKTCELK", MemFieldType::Currency, 0},
    {"KCCEL", MemFieldType::Currency, 0},   {"KCZAOK", MemFieldType::Currency, 0},
    {"KCCELC", MemFieldType::Currency, 0},  {"TEXT1", MemFieldType::Memo, 0},
    {"UHRAZENO", MemFieldType::Boolean, 0}, {"PROCSLEVY", MemFieldType::Float, 0},
};

const MemFieldSpec kRadky[] = {
    {"RADEK", MemFieldType::Integer, 0},      {"CISLO", MemFieldType::String, 20},
    {"POPIS", MemFieldType::String, 60},      {"MJ", MemFieldType::String, 5},
    {"TYPDPH", MemFieldType::String, 3},      {"DRUH", MemFieldType::String, 1},
    {"POZNAMKA2", MemFieldType::String, 20},  {"MNOZ", MemFieldType::Currency, 0},
    {"PCENA", MemFieldType::Currency, 0},     {"PCENAD", MemFieldType::Currency, 0},
    {"KCBD", MemFieldType::Currency, 0},      {"KCDPH", MemFieldType::Currency, 0},
    {"SAZBADPH", MemFieldType::Currency, 0},  {"VYPKOEF", MemFieldType::SmallInt, 0},
    {"SKLAD", MemFieldType::Integer, 0},      {"ZAKAZKA", MemFieldType::LargeInt, 0},
    {"DATDOD", MemFieldType::Date, 0},        {"KOEF", MemFieldType::Float, 0},
    {"VYB", MemFieldType::Boolean, 0},        {"POZNAMKA", MemFieldType::Memo, 0},
};

void otevri(MemTable& t, std::span<const MemFieldSpec> pole)
{
    t.addFields(pole);
    t.Open();
}

// Cells equal as the user sees them: both empty, or the same value.
bool stejne(const QVariant& a, const QVariant& b)
{
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    if (na || nb) return na == nb;
    if (a.metaType() == QMetaType::fromType<Currency>() || b.metaType() == QMetaType::fromType<Currency>())
        return a.value<Currency>() == b.value<Currency>();
    return a == b;
}

void porovnej(const MemTable& a, const MemTable& b)
{
    ASSERT_EQ(a.RecordCount(), b.RecordCount());
    for (int r = 0; r < a.RecordCount(); ++r)
        for (int f = 0; f < a.fieldCount(); ++f) {
            const QString jmeno = a.fieldDef(f).name;
            const QVariant va = a.valueAt(r, f), vb = b.valueAt(r, b.fieldIndex(jmeno));
            EXPECT_TRUE(stejne(va, vb)) << "row " << r << " column " << jmeno.toStdString() << ": "
                                        << va.toString().toStdString() << " / " << vb.toString().toStdString();
        }
}

// One line per case; an empty text leaves the cell empty.
struct Radek {
    const char* nazev;
    int radek;
    const char *cislo, *popis, *mj, *typ, *druh, *pozn2, *mnoz, *pcena, *pcenad, *kcbd, *kcdph, *sazba;
    int vypKoef;
    int sklad;
    qlonglong zakazka;
    QDate datum;
    double koef;
    bool vyb;
    const char* poznamka;
};
const Radek kRadkyPripady[] = {
    {"a whole line", 1, "A-100", "Šroub M8 žárově zinkovaný", "ks", "210", "1", "DL 5", "12.5", "3.3333", "4.0333",
     "41.67", "8.75", "21", 0, 3, 4711, QDate(2024, 2, 29), 1.25, true, "víceřádková\npoznámka"},
    {"a credit line in per cent", 2, "", "Sleva", "%", "215", "", "", "-10", "2500", "2800", "-250", "-30", "12", 0,
     0, 0, QDate(), 0.0, false, ""},
    {"a line with VAT typed by hand", 3, "B", "Služba", "hod", "210", "2", "", "1.5", "999999.9999", "",
     "1499999.99", "315000", "21", 1, -1, -9000000000LL, QDate(1999, 12, 31), -0.5, false, ""},
    {"an almost empty line", 4, "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 0, QDate(), 0.0, false, ""},
};

void zapisRadek(MemTable& t, const Radek& c)
{
    const auto text = [&t](const char* pole, const char* v) {
        if (*v) t.FieldByName(QLatin1String(pole)).setAsString(QString::fromUtf8(v));
    };
    const auto castka = [&t](const char* pole, const char* v) {
        if (*v) t.FieldByName(QLatin1String(pole)).setAsCurrency(kc(v));
    };
    t.Append();
    t.FieldByName("RADEK").setAsInteger(c.radek);
    text("CISLO", c.cislo);
    text("POPIS", c.popis);
    text("MJ", c.mj);
    text("TYPDPH", c.typ);
    text("DRUH", c.druh);
    text("POZNAMKA2", c.pozn2);
    castka("MNOZ", c.mnoz);
    castka("PCENA", c.pcena);
    castka("PCENAD", c.pcenad);
    castka("KCBD", c.kcbd);
    castka("KCDPH", c.kcdph);
    castka("SAZBADPH", c.sazba);
    if (c.vypKoef) t.FieldByName("VYPKOEF").setAsInteger(c.vypKoef);
    if (c.sklad) t.FieldByName("SKLAD").setAsInteger(c.sklad);
    if (c.zakazka) t.FieldByName("ZAKAZKA").setAsInteger(c.zakazka);
    if (c.datum.isValid()) t.FieldByName("DATDOD").setAsDate(c.datum);
    if (c.koef != 0.0) t.FieldByName("KOEF").setAsDouble(c.koef);
    if (c.vyb) t.FieldByName("VYB").setAsBoolean(true);
    text("POZNAMKA", c.poznamka);
    ASSERT_TRUE(t.Post());
}

void zapisHlavu(MemTable& t, const char* mena, const char* kurz, const char* koef)
{
    t.Append();
    t.FieldByName("KNIHA").setAsString(QStringLiteral("FV"));
    t.FieldByName("CISLO").setAsInteger(240000123);
    t.FieldByName("DATVYST").setAsDate(QDate(2024, 3, 15));
    if (*mena) t.FieldByName("MENA").setAsString(QLatin1String(mena));
    t.FieldByName("KURZ").setAsCurrency(kc(kurz));
    t.FieldByName("KOEFKURZU").setAsCurrency(kc(koef));
    t.FieldByName("DPH1").setAsCurrency(kc("12"));
    t.FieldByName("DPH2").setAsCurrency(kc("21"));
    t.FieldByName("KCBD2").setAsCurrency(kc("1000"));
    t.FieldByName("KCDPH2").setAsCurrency(kc("210"));
    t.FieldByName("FAKTCELK").setAsCurrency(kc("1210"));
    t.FieldByName("KCCELC").setAsCurrency(kc("30250"));
    t.FieldByName("TEXT1").setAsString(QStringLiteral("Fakturujeme Vám"));
    t.FieldByName("UHRAZENO").setAsBoolean(false);
    t.FieldByName("PROCSLEVY").setAsDouble(2.5);
    ASSERT_TRUE(t.Post());
}

TEST(BufferDokladu, LinesOfEveryColumnKindComeBackAsTheyWent)
{
    MemTable puvodni, kopie;
    otevri(puvodni, kRadky);
    otevri(kopie, kRadky);
    for (const Radek& c : kRadkyPripady) zapisRadek(puvodni, c);

    const std::vector<RadekDokladu> radky = RadkyZBufferu(puvodni);
    ASSERT_EQ(radky.size(), std::size(kRadkyPripady));
    for (size_t i = 0; i < radky.size(); ++i) {
        const Radek& c = kRadkyPripady[i];
        SCOPED_TRACE(c.nazev);
        const RadekDokladu& r = radky[i];
        // The typed members read what the row holds; an empty amount is zero.
        EXPECT_EQ(r.radek, c.radek);
        EXPECT_EQ(r.popis, QString::fromUtf8(c.popis));
        EXPECT_EQ(r.mj, QString::fromUtf8(c.mj));
        EXPECT_EQ(r.mnoz, *c.mnoz ? kc(c.mnoz) : Currency());
        EXPECT_EQ(r.pcenad, *c.pcenad ? kc(c.pcenad) : Currency());
        EXPECT_EQ(r.kcdph, *c.kcdph ? kc(c.kcdph) : Currency());
        EXPECT_EQ(r.vypKoef, c.vypKoef);
        // Row by row without moving the cursor gives the same line.
        EXPECT_EQ(RadekZBufferu(puvodni, int(i)).kcbd, r.kcbd);
        EXPECT_EQ(r.ostatni.value(QStringLiteral("ZAKAZKA")).toLongLong(), c.zakazka);
    }

    RadkyDoBufferu(radky, kopie);
    porovnej(puvodni, kopie);
    // Back again, and the lines read from the copy are the lines read from the original.
    const std::vector<RadekDokladu> znovu = RadkyZBufferu(kopie);
    ASSERT_EQ(znovu.size(), radky.size());
    for (size_t i = 0; i < radky.size(); ++i) {
        EXPECT_EQ(znovu[i].kcbd, radky[i].kcbd);
        EXPECT_EQ(znovu[i].sazbaDPH, radky[i].sazbaDPH);
        EXPECT_EQ(znovu[i].poznamka2, radky[i].poznamka2);
    }
}

TEST(BufferDokladu, RefillingTheLinesRunsNoneOfTheBuffersHandlersAndKeepsThePlace)
{
    MemTable t;
    otevri(t, kRadky);
    for (const Radek& c : kRadkyPripady) zapisRadek(t, c);
    t.setRecNo(2);
    int udalosti = 0;
    t.BeforePost = [&udalosti](MemTable&) { ++udalosti; };
    t.AfterInsert = [&udalosti](MemTable&) { ++udalosti; };
    t.AfterScroll = [&udalosti](MemTable&) { ++udalosti; };
    std::vector<RadekDokladu> radky = RadkyZBufferu(t);
    radky[0].popis = QStringLiteral("Jiný text");
    RadkyDoBufferu(radky, t);
    EXPECT_EQ(udalosti, 0);
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(t.RecordCount(), int(std::size(kRadkyPripady)));
    EXPECT_EQ(t.valueAt(0, t.fieldIndex("POPIS")).toString(), QStringLiteral("Jiný text"));
    // The handlers are the buffer's again.
    t.Edit();
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(udalosti, 1);
}

TEST(BufferDokladu, OnlyWhatTheModelChangedChangesInTheLine)
{
    MemTable t;
    otevri(t, kRadky);
    zapisRadek(t, kRadkyPripady[1]);   // no quantity price, VAT-included price or number
    RadekDokladu r = RadekZBufferu(t);
    r.kcbd = kc("-275.5");
    t.Edit();
    RadekDoBufferu(r, t);
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(t.FieldByName("KCBD").AsCurrency(), kc("-275.5"));
    // Columns left empty stay empty, though the line read them as zero or nothing.
    for (const char* pole : {"CISLO", "DRUH", "POZNAMKA2", "DATDOD", "ZAKAZKA", "KOEF", "POZNAMKA"})
        EXPECT_TRUE(t.FieldByName(QLatin1String(pole)).isNull()) << pole;
    // An amount set to zero by the model is written, not left as it was.
    r = RadekZBufferu(t);
    r.kcdph = Currency();
    t.Edit();
    RadekDoBufferu(r, t);
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(t.FieldByName("KCDPH").AsCurrency(), Currency());
    EXPECT_FALSE(t.FieldByName("KCDPH").isNull());
}

// Counts the row notices a grid would get.
struct Pocitadlo : MemTable::Observer {
    int radky = 0;
    void memTableReset() override {}
    void memTableRowChanged(int) override { ++radky; }
};

// A line written back over the row it was read from (as a post does with the
// line the model completed): the row counts as changed though nothing in it
// changed, a column with a handler hears its value as any write tells it, and
// a column such a handler changed gets the line's value after it.
TEST(BufferDokladu, ALineWrittenOverItsOwnRowMarksItChangedAndTellsTheHandledColumns)
{
    MemTable t;
    otevri(t, kRadky);
    zapisRadek(t, kRadkyPripady[0]);
    Pocitadlo grid;
    t.addObserver(&grid);
    int slyseno = 0;
    t.fieldDef(t.fieldIndex("DATDOD")).OnChange = [&slyseno](const MemField&) { ++slyseno; };
    const RadekDokladu r = RadekZBufferu(t);
    t.Edit();
    EXPECT_FALSE(t.modified());
    RadekDoBufferu(r, t);
    EXPECT_TRUE(t.modified());
    EXPECT_EQ(slyseno, 1);
    EXPECT_EQ(grid.radky, 0);
    t.Cancel();
    // The handler changes a column the line holds another value for: the line's value ends in it.
    MemTable* tab = &t;
    t.fieldDef(t.fieldIndex("DATDOD")).OnChange = [&slyseno, tab](const MemField&) {
        ++slyseno;
        tab->FieldByName("POZNAMKA").setAsString(QStringLiteral("z obsluhy"));
    };
    RadekDokladu jiny = RadekZBufferu(t);
    jiny.popis = QStringLiteral("Jiný popis");
    t.Edit();
    RadekDoBufferu(jiny, t);
    EXPECT_EQ(slyseno, 2);
    EXPECT_EQ(t.FieldByName("POZNAMKA").AsString(), QString::fromUtf8(kRadkyPripady[0].poznamka));
    EXPECT_EQ(t.FieldByName("POPIS").AsString(), QStringLiteral("Jiný popis"));
    ASSERT_TRUE(t.Post());
    EXPECT_GT(grid.radky, 0);
    t.removeObserver(&grid);
}

// Lines read from one buffer into a buffer of fewer columns in another
// order (as a writer's buffer takes them): each column the target has gets
// the line's value, a typed value the model changed wins, a line with a
// column added beside its row's goes by names as well.
TEST(BufferDokladu, LinesGoIntoABufferOfOtherColumnsByTheirNames)
{
    MemTable radky, cil;
    otevri(radky, kRadky);
    std::vector<MemFieldSpec> jen;
    for (size_t i = std::size(kRadky); i-- > 0;)
        if (i % 3 != 0) jen.push_back(kRadky[i]);
    jen.push_back({"NOVY", MemFieldType::String, 10});
    otevri(cil, jen);
    for (const Radek& c : kRadkyPripady) zapisRadek(radky, c);
    std::vector<RadekDokladu> rr = RadkyZBufferu(radky);
    rr[1].kcbd = kc("-1.23");
    rr[2].ostatni.insert(QStringLiteral("NOVY"), QStringLiteral("přidaný"));
    rr[3].popis = QStringLiteral("Nový popis");
    RadkyDoBufferu(rr, cil);
    ASSERT_EQ(cil.RecordCount(), radky.RecordCount());
    for (int r = 0; r < cil.RecordCount(); ++r)
        for (const MemFieldSpec& f : jen) {
            const QString jmeno = QLatin1String(f.name);
            const QVariant ma = cil.valueAt(r, cil.fieldIndex(jmeno));
            if (jmeno == QLatin1String("NOVY")) {
                EXPECT_EQ(ma.toString(), r == 2 ? QStringLiteral("přidaný") : QString()) << r;
                continue;
            }
            QVariant ocekavano = radky.valueAt(r, radky.fieldIndex(jmeno));
            if (r == 1 && jmeno == QLatin1String("KCBD")) ocekavano = QVariant::fromValue(kc("-1.23"));
            if (r == 3 && jmeno == QLatin1String("POPIS")) ocekavano = QStringLiteral("Nový popis");
            EXPECT_TRUE(stejne(ma, ocekavano)) << "row " << r << " column " << f.name << ": "
                                               << ma.toString().toStdString() << " / " << ocekavano.toString().toStdString();
        }
}

struct Hlava {
    const char* nazev;
    const char *mena, *kurz, *koef;
    bool cizi;
};
const Hlava kHlavy[] = {
    {"CZK", "", "1", "1", false},
    {"EUR", "EUR", "25.125", "1", true},
    {"HUF for a hundred", "HUF", "6.5", "100", true},
};

TEST(BufferDokladu, AHeadOfEveryKindComesBackAsItWentAndKeepsItsRate)
{
    for (const Hlava& c : kHlavy) {
        SCOPED_TRACE(c.nazev);
        MemTable puvodni, kopie;
        otevri(puvodni, kHlava);
        otevri(kopie, kHlava);
        zapisHlavu(puvodni, c.mena, c.kurz, c.koef);

        const HlavaDokladu h = HlavaZBufferu(puvodni);
        EXPECT_EQ(h.mena, QLatin1String(c.mena));
        EXPECT_EQ(h.kurz, kc(c.kurz));
        EXPECT_EQ(h.koefKurzu, kc(c.koef));
        EXPECT_EQ(h.cizi(), c.cizi);
        EXPECT_EQ(h.sazby.dph2, kc("21"));
        EXPECT_EQ(h.sazby.dph3, Currency());
        EXPECT_EQ(CtiSoucty(puvodni).faktCelk, kc("1210"));
        EXPECT_EQ(h.soucty.kcbd2, kc("1000"));
        EXPECT_EQ(h.kcCelc, kc("30250"));

        HlavaDoBufferu(h, kopie);   // an empty browsing buffer gets the row appended
        ASSERT_EQ(kopie.state(), MemTable::State::Browse);
        porovnej(puvodni, kopie);

        // Totals written alone change the band columns and nothing else.
        SouctyHlavy s = h.soucty;
        s.kcbd1 = kc("50");
        s.kcdph1 = kc("6");
        ZapisSoucty(kopie, s);
        EXPECT_EQ(kopie.FieldByName("KCBD1").AsCurrency(), kc("50"));
        EXPECT_EQ(kopie.FieldByName("KCDPH1").AsCurrency(), kc("6"));
        EXPECT_EQ(kopie.FieldByName("MENA").AsString(), QLatin1String(c.mena));
        EXPECT_EQ(kopie.FieldByName("DATVYST").AsDate(), QDate(2024, 3, 15));
        EXPECT_EQ(kopie.RecordCount(), 1);
    }
}

TEST(BufferDokladu, TheModelTakesTheBuffersAndGivesThemBack)
{
    MemTable hlava, radky, hlava2, radky2;
    otevri(hlava, kHlava);
    otevri(radky, kRadky);
    otevri(hlava2, kHlava);
    otevri(radky2, kRadky);
    zapisHlavu(hlava, "EUR", "24.655", "1");
    for (const Radek& c : kRadkyPripady) zapisRadek(radky, c);

    TDoklad d;
    ModelZBufferu(d, hlava, radky);
    // Loaded as shown: the bands are the head's, not recomputed from the lines.
    EXPECT_EQ(d.hlava().soucty.kcbd2, kc("1000"));
    EXPECT_EQ(d.hlava().soucty.faktCelk, kc("1210"));
    EXPECT_TRUE(d.hlava().cizi());
    EXPECT_EQ(d.pocetRadku(), int(std::size(kRadkyPripady)));
    EXPECT_EQ(d.posledniRadek(), 4);

    BufferyZModelu(d, hlava2, radky2);
    porovnej(hlava, hlava2);
    porovnej(radky, radky2);
}

// Every column of a buffer under its name in upper case, as a map holds them.
QVariantMap sloupce(const MemTable& t)
{
    QVariantMap m;
    for (int f = 0; f < t.fieldCount(); ++f) m.insert(t.fieldDef(f).name.toUpper(), t.field(f).AsVariant());
    return m;
}

TEST(BufferDokladu, TheColumnsOfAHeadReadAndChangeAsAMapOfThemWould)
{
    MemTable t;
    otevri(t, kHlava);
    zapisHlavu(t, "EUR", "25.125", "1");
    const QVariantMap m = sloupce(t);
    const HlavaDokladu h = HlavaZBufferu(t);
    EXPECT_EQ(h.ostatni.toMap(), m);
    EXPECT_EQ(h.ostatni.keys(), m.keys());
    EXPECT_EQ(h.ostatni.size(), int(m.size()));
    QStringList poradi;
    for (auto it = h.ostatni.cbegin(); it != h.ostatni.cend(); ++it) poradi << it.key();
    EXPECT_EQ(poradi, m.keys());
    EXPECT_EQ(h.ostatni.value(QStringLiteral("CISLO")).toLongLong(), 240000123);
    EXPECT_EQ(h.ostatni.value(QStringLiteral("TEXT1")).toString(), QStringLiteral("Fakturujeme Vám"));
    EXPECT_FALSE(h.ostatni.contains(QStringLiteral("cislo")));   // names are kept in upper case
    EXPECT_EQ(h.ostatni.value(QStringLiteral("ZADNY"), 7).toInt(), 7);
    EXPECT_TRUE(h.ostatni.constFind(QStringLiteral("ZADNY")) == h.ostatni.cend());
    EXPECT_EQ(h.ostatni.constFind(QStringLiteral("MENA")).value().toString(), QStringLiteral("EUR"));
    EXPECT_TRUE(h.ostatni == SloupceDokladu(m));

    // A copy changed is changed alone: neither the head it came from nor the buffer follow.
    HlavaDokladu k = h;
    k.ostatni.insert(QStringLiteral("TEXT1"), QStringLiteral("Jiný text"));
    EXPECT_EQ(k.ostatni.value(QStringLiteral("TEXT1")).toString(), QStringLiteral("Jiný text"));
    EXPECT_EQ(h.ostatni.value(QStringLiteral("TEXT1")).toString(), QStringLiteral("Fakturujeme Vám"));
    EXPECT_EQ(t.FieldByName("TEXT1").AsString(), QStringLiteral("Fakturujeme Vám"));
    EXPECT_FALSE(k.ostatni == h.ostatni);

    // A name the buffer lacks joins the others in their order; a removed one leaves.
    k.ostatni.insert(QStringLiteral("AAA"), 5);
    QVariantMap ocekavane = m;
    ocekavane.insert(QStringLiteral("TEXT1"), QStringLiteral("Jiný text"));
    ocekavane.insert(QStringLiteral("AAA"), 5);
    k.ostatni.insert(QStringLiteral("KURZ_X"), 6);
    ocekavane.insert(QStringLiteral("KURZ_X"), 6);
    EXPECT_EQ(k.ostatni.toMap(), ocekavane);
    EXPECT_EQ(k.ostatni.keys(), ocekavane.keys());
    EXPECT_EQ(k.ostatni.cbegin().key(), QStringLiteral("AAA"));
    EXPECT_EQ(k.ostatni.value(QStringLiteral("KURZ_X")).toInt(), 6);
    QStringList odKurzu;
    for (auto it = k.ostatni.constFind(QStringLiteral("KURZ")); it != k.ostatni.cend(); ++it) odKurzu << it.key();
    EXPECT_EQ(odKurzu, ocekavane.keys().mid(ocekavane.keys().indexOf(QStringLiteral("KURZ"))));
    odKurzu.clear();
    for (auto it = k.ostatni.constFind(QStringLiteral("KURZ_X")); it != k.ostatni.cend(); ++it) odKurzu << it.key();
    EXPECT_EQ(odKurzu, ocekavane.keys().mid(ocekavane.keys().indexOf(QStringLiteral("KURZ_X"))));
    EXPECT_EQ(k.ostatni.size(), int(ocekavane.size()));
    HlavaDokladu bez = h;
    EXPECT_EQ(bez.ostatni.remove(QStringLiteral("MENA")), 1);
    EXPECT_EQ(bez.ostatni.remove(QStringLiteral("MENA")), 0);
    EXPECT_FALSE(bez.ostatni.contains(QStringLiteral("MENA")));
    EXPECT_EQ(bez.ostatni.size(), int(m.size()) - 1);
    EXPECT_EQ(h.ostatni.toMap(), m);
}

TEST(BufferDokladu, AHeadAndLinesReadBeforeTheBuffersColumnsChangedGoBackByName)
{
    MemTable hlava, radky;
    otevri(hlava, kHlava);
    otevri(radky, kRadky);
    zapisHlavu(hlava, "EUR", "24.655", "1");
    for (const Radek& c : kRadkyPripady) zapisRadek(radky, c);
    const HlavaDokladu h = HlavaZBufferu(hlava);
    const std::vector<RadekDokladu> rr = RadkyZBufferu(radky);

    // The same buffers made again with their columns the other way round.
    const std::vector<MemFieldSpec> obracenaHlava(std::rbegin(kHlava), std::rend(kHlava));
    const std::vector<MemFieldSpec> obraceneRadky(std::rbegin(kRadky), std::rend(kRadky));
    for (auto [t, pole] : {std::pair{&hlava, &obracenaHlava}, std::pair{&radky, &obraceneRadky}}) {
        t->clearFields();
        otevri(*t, *pole);
    }
    HlavaDoBufferu(h, hlava);
    RadkyDoBufferu(rr, radky);

    MemTable hlava0, radky0;
    otevri(hlava0, kHlava);
    otevri(radky0, kRadky);
    zapisHlavu(hlava0, "EUR", "24.655", "1");
    for (const Radek& c : kRadkyPripady) zapisRadek(radky0, c);
    porovnej(hlava0, hlava);
    porovnej(radky0, radky);

    // Columns by name from elsewhere: a name the buffer lacks is left out, a
    // name in any case finds its column.
    HlavaDokladu jinde = h;
    jinde.ostatni = {{QStringLiteral("AAA"), 1}, {QStringLiteral("KNIHA"), QStringLiteral("FV2")},
                     {QStringLiteral("text1"), QStringLiteral("Malými")}, {QStringLiteral("ZZZ"), 2}};
    HlavaDoBufferu(jinde, hlava);
    EXPECT_EQ(hlava.FieldByName("KNIHA").AsString(), QStringLiteral("FV2"));
    EXPECT_EQ(hlava.FieldByName("TEXT1").AsString(), QStringLiteral("Malými"));
    EXPECT_EQ(hlava.FieldByName("CISLO").AsInteger(), 240000123);
}

} // namespace
