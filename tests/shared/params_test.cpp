// The parameter records of every module over the one loading mechanism: the
// conversions a field description makes, the new row each loader writes into
// an empty table, every column of each table read into its record, and a
// table that cannot be read reported alike by every loader.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include "support/castky.h"
#include <map>
#include <set>
#include "accounting/formu01.h"
#include "shared/records/tu001.h"
#include "admin/formk01.h"
#include "admin/formr01.h"
#include "assets/formi01.h"
#include "assets/ti001.h"
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "platform/db/query.h"
#include "production/formv01.h"
#include "production/tv001.h"
#include "shared/firmatest.h"
#include "shared/records/paramrow.h"
#include "stock/forms01.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"

namespace {

// ---------------------------------------------------------------- the conversions of a field

struct Vzor {
    int16_t maly = 7;
    int cely = 7;
    int64_t velky = 7;
    uint8_t bajt = 7;
    Currency castka = Currency::fromInt(7);
    Currency procento = Currency::fromInt(7);
    double realne = 7;
    QString text = "x";
    QString kratky = "x";
    FixedText<2> pevny = "x";
    QString datumText = "x";
    int16_t maloTextem = 7;
    int64_t velkeTextem = 7;
    bool priznak = true;
    QDate datum = QDate(2000, 1, 1);
};

const std::vector<RecordField<Vzor>>& polaVzoru()
{
    static const std::vector<RecordField<Vzor>> p = {
        {"Maly", &Vzor::maly},
        {"CELY", &Vzor::cely},
        {"VELKY", &Vzor::velky},
        {"BAJT", &Vzor::bajt},
        {"CASTKA", &Vzor::castka},
        {"PROCENTO", &Vzor::procento, Conversion::WholeNumber},
        {"REALNE", &Vzor::realne},
        {"TEXT", &Vzor::text},
        {"KRATKY", &Vzor::kratky, 3},
        {"PEVNY", &Vzor::pevny},
        {"DATUMTEXT", &Vzor::datumText, Conversion::DateText},
        {"MALOTEXTEM", &Vzor::maloTextem, Conversion::NumberText},
        {"VELKETEXTEM", &Vzor::velkeTextem, Conversion::NumberText},
        {"PRIZNAK", &Vzor::priznak},
        {"DATUM", &Vzor::datum},
    };
    return p;
}

QVariant kc(const char* s) { return QVariant::fromValue(testsupport::kc(s)); }

// Equal as values of a field of that kind.
bool rovno(FieldKind druh, Conversion prevod, const QVariant& a, const QVariant& b)
{
    if (prevod == Conversion::DateText) return a.toString() == b.toString();
    switch (druh) {
    case FieldKind::SmallInt: case FieldKind::Integer: case FieldKind::BigInt: return a.toLongLong() == b.toLongLong();
    case FieldKind::Money: return a.value<Currency>() == b.value<Currency>();
    case FieldKind::Real: return qFuzzyCompare(1 + a.toDouble(), 1 + b.toDouble());
    case FieldKind::Text: return a.toString() == b.toString();
    case FieldKind::Flag: return a.toBool() == b.toBool();
    case FieldKind::Date: return a.toDate() == b.toDate();
    }
    return false;
}

std::string popis(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toString().toStdString();
    return v.toString().toStdString();
}

} // namespace

TEST(ParametrickeZaznamy, FieldsConvertTheirColumns)
{
    const struct {
        const char* sloupec;
        QVariant ulozeno;    // in the row; invalid = null
        QVariant ocekavano;  // in the field
    } cases[] = {
        {"MALY", 12, 12},
        {"CELY", qlonglong(123456), 123456},
        {"VELKY", qlonglong(1000000000000), qlonglong(1000000000000)},
        {"BAJT", 3, 3},
        {"CASTKA", kc("12.3456"), kc("12.3456")},
        {"CASTKA", QVariant(), kc("0")},
        // percentages kept in whole units, rounded half away from zero
        {"PROCENTO", kc("12.5"), kc("13")},
        {"PROCENTO", kc("12.4"), kc("12")},
        {"REALNE", 0.003751, 0.003751},
        {"TEXT", QStringLiteral("Žluťoučký kůň"), QStringLiteral("Žluťoučký kůň")},
        // a text is cut to the field's width, a FixedText to its length
        {"KRATKY", QStringLiteral("abcdef"), QStringLiteral("abc")},
        {"PEVNY", QStringLiteral("abc"), QStringLiteral("ab")},
        {"DATUMTEXT", QDate(1970, 5, 3), QStringLiteral("03.05.1970")},
        {"DATUMTEXT", QVariant(), QString()},
        // a whole number kept as text: 0 when it is none or does not fit the field
        {"MALOTEXTEM", QStringLiteral(" 42 "), 42},
        {"MALOTEXTEM", QStringLiteral("-5"), -5},
        {"MALOTEXTEM", QStringLiteral("A12"), 0},
        {"MALOTEXTEM", QStringLiteral("4.5"), 0},
        {"MALOTEXTEM", QStringLiteral("99999"), 0},
        {"VELKETEXTEM", QStringLiteral("99999"), 99999},
        {"PRIZNAK", QStringLiteral("A"), true},
        {"PRIZNAK", QStringLiteral("N"), false},
        {"PRIZNAK", QStringLiteral("a"), false},
        {"PRIZNAK", QVariant(), false},
        {"DATUM", QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {"DATUM", QVariant(), QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sloupec);
        ParamRow radek;
        radek.addColumn(QString::fromLatin1(c.sloupec), c.ulozeno);
        Vzor v;
        copyRow(radek, polaVzoru(), v);
        for (const RecordField<Vzor>& f : polaVzoru()) {
            if (f.column != QLatin1String(c.sloupec)) continue;
            EXPECT_TRUE(rovno(f.kind, f.conversion, f.get(v), c.ocekavano))
                << popis(f.get(v)) << " instead of " << popis(c.ocekavano);
        }
    }

    // A column the row does not have, like a null, empties its field.
    Vzor v;
    copyRow(ParamRow{}, polaVzoru(), v);
    for (const RecordField<Vzor>& f : polaVzoru()) {
        const QVariant h = f.get(v);
        EXPECT_TRUE(h.metaType() == QMetaType::fromType<Currency>() ? h.value<Currency>().isZero()
                    : h.typeId() == QMetaType::QDate                ? !h.toDate().isValid()
                    : h.typeId() == QMetaType::QString              ? h.toString().isEmpty()
                                                                    : h.toLongLong() == 0 && h.toDouble() == 0)
            << f.column.toStdString();
    }

    // A conversion must suit its field.
    EXPECT_THROW((RecordField<Vzor>("TEXT", &Vzor::text, Conversion::WholeNumber)), std::logic_error);
    EXPECT_THROW((RecordField<Vzor>("CASTKA", &Vzor::castka, Conversion::NumberText)), std::logic_error);
    EXPECT_THROW((RecordField<Vzor>("DATUM", &Vzor::datum, Conversion::DateText)), std::logic_error);
}

namespace {

struct ParametryTest : firmatest::FirmaTest {
    ParametryTest() : FirmaTest(sRealitami()) {}
    void SetUp() override
    {
        FirmaTest::SetUp();
        pripojReality();
        TU001 = TU001Rec{};
        TU002 = TU002Rec{};
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TV001 = TV001Rec{};
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
        TI001 = TI001Rec{};
        TD001 = TD001Rec{};
        TK001 = TK001Rec{};
        TR001 = TR001Rec{};
    }
};

} // namespace

TEST_F(ParametryTest, NewRowOfThePathsThatDoNotFitIsLeftEmpty)
{
    ParamRow r;
    r.addColumn("CESTA", QString(), 10);
    r.addColumn("JINA", QString(), 10);
    r.setPath("CESTA", "/data/fotografie/");
    r.setPath("JINA", "/data/");
    EXPECT_TRUE(r.text("CESTA").isEmpty());
    EXPECT_EQ(r.text("JINA"), "/data/");
    EXPECT_TRUE(r.isNamed("CESTA"));
    EXPECT_TRUE(LogRadky().join('\n').contains(
        QStringLiteral("Výchozí cesta CESTA je delší než 10 znaků, nezadána: /data/fotografie/")));
    // set() cuts a text to its column and refuses a column the table does not have
    r.set("JINA", QStringLiteral("dlouhý text sloupce"));
    EXPECT_EQ(r.text("JINA"), QStringLiteral("dlouhý tex"));
    EXPECT_THROW(r.set("NENI", 1), std::logic_error);
}

namespace {

// ---------------------------------------------------------------- every record

struct Sloupec {
    int typ = 0, podtyp = 0, meritko = 0, delka = 0;
};

constexpr int SMALLINT = 7, INTEGER = 8, BIGINT = 16, DOUBLE = 27, CHAR = 14, VARCHAR = 37, DATE = 12, BLOB = 261;

std::map<QString, Sloupec> sloupce(db::Database& d, const char* tabulka)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, "select trim(rf.RDB$FIELD_NAME) as SLOUPEC, f.RDB$FIELD_TYPE as TYP,"
                   "       coalesce(f.RDB$FIELD_SUB_TYPE, 0) as PODTYP, coalesce(f.RDB$FIELD_SCALE, 0) as MERITKO,"
                   "       coalesce(f.RDB$CHARACTER_LENGTH, 0) as DELKA"
                   "  from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"
                   " where rf.RDB$RELATION_NAME = :T");
    q.ParamByName("T").setString(QString::fromLatin1(tabulka));
    std::map<QString, Sloupec> m;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        m[q.FieldByName("SLOUPEC").AsString()] = {q.FieldByName("TYP").AsInteger(), q.FieldByName("PODTYP").AsInteger(),
                                                  q.FieldByName("MERITKO").AsInteger(), q.FieldByName("DELKA").AsInteger()};
    return m;
}

struct Pole {
    QString sloupec;
    FieldKind druh;
    Conversion prevod;
    int sirka;
};

// Whether a column of that type fills the field without loss.
bool sedi(const Pole& p, const Sloupec& s)
{
    const bool cele = s.typ == SMALLINT || s.typ == INTEGER || s.typ == BIGINT;
    switch (p.prevod) {
    case Conversion::NumberText: return s.typ == CHAR || s.typ == VARCHAR;
    case Conversion::WholeNumber: return cele && (s.meritko == 0 || s.meritko == -4);
    case Conversion::DateText: return s.typ == DATE;
    case Conversion::Plain: break;
    }
    switch (p.druh) {
    case FieldKind::SmallInt: return s.typ == SMALLINT;
    case FieldKind::Integer: return (s.typ == SMALLINT || s.typ == INTEGER) && s.meritko == 0;
    case FieldKind::BigInt: return cele && s.meritko == 0;
    case FieldKind::Money: return (s.typ == INTEGER || s.typ == BIGINT) && s.meritko == -4;
    case FieldKind::Real: return s.typ == DOUBLE || ((s.typ == INTEGER || s.typ == BIGINT) && s.meritko < -4);
    case FieldKind::Text: return s.typ == CHAR || s.typ == VARCHAR || (s.typ == BLOB && s.podtyp == 1);
    case FieldKind::Flag: return s.typ == CHAR && s.delka == 1;
    case FieldKind::Date: return s.typ == DATE;
    }
    return false;
}

// A value for the column of field number `i`, differing between most fields,
// and the value the field takes from it.
std::pair<QVariant, QVariant> hodnota(const Pole& p, const Sloupec& s, int i)
{
    const QDate den = QDate(2000, 1, 1).addDays(i);
    switch (p.prevod) {
    case Conversion::NumberText: return {QString::number(200 + i), qlonglong(200 + i)};
    case Conversion::WholeNumber: return {QVariant::fromValue(Currency::fromInt(i + 1)), QVariant::fromValue(Currency::fromInt(i + 1))};
    case Conversion::DateText: return {den, den.toString(QStringLiteral("dd.MM.yyyy"))};
    case Conversion::Plain: break;
    }
    switch (p.druh) {
    case FieldKind::SmallInt: return {qlonglong(i % 250 + 1), qlonglong(i % 250 + 1)};
    case FieldKind::Integer: return {qlonglong(1000 + i), qlonglong(1000 + i)};
    case FieldKind::BigInt: return {qlonglong(100000 + i), qlonglong(100000 + i)};
    case FieldKind::Money: {
        const QVariant c = QVariant::fromValue(Currency::fromRaw((i + 1) * Currency::Scale + 2500));
        return {c, c};
    }
    case FieldKind::Real: return {i + 1.000125, i + 1.000125};
    case FieldKind::Flag: return {QString::fromLatin1(i % 2 ? "N" : "A"), i % 2 == 0};
    case FieldKind::Date: return {den, den};
    case FieldKind::Text: {
        const int delka = s.delka > 0 ? s.delka : 30;
        QString t = QString::number(i, 36);
        while (t.size() < delka) t += QStringLiteral("-žluťoučký kůň");
        t = t.left(delka);
        return {t, p.sirka > 0 ? t.left(p.sirka) : t};
    }
    }
    return {};
}

struct Zaznam {
    const char* tabulka;
    bool reality;
    std::function<bool()> nacti;   // the module form's loader
    QStringList mimo;              // columns read from the row outside the record
    // Columns of the new row: their text (a date "dd.MM.yyyy", an amount with four
    // decimals), nullptr for null.
    std::vector<std::pair<const char*, const char*>> novy;
    std::vector<Pole> pole;
    // The row copied into a new record: the value of each field, as `pole`.
    std::function<std::vector<QVariant>(const ParamRow&)> kopie;
};

template <class R>
Zaznam zaznam(const char* tabulka, bool reality, std::function<bool()> nacti, QStringList mimo,
              std::vector<std::pair<const char*, const char*>> novy)
{
    Zaznam z{tabulka, reality, std::move(nacti), std::move(mimo), std::move(novy), {}, {}};
    for (const RecordField<R>& f : R::pole()) z.pole.push_back({f.column, f.kind, f.conversion, f.width});
    z.kopie = [](const ParamRow& row) {
        R r;
        copyRow(row, R::pole(), r);
        std::vector<QVariant> v;
        for (const RecordField<R>& f : R::pole()) v.push_back(f.get(r));
        return v;
    };
    return z;
}

ParamRow radekTabulky(db::Database& d, const char* tabulka)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select * from %1").arg(QLatin1String(tabulka)));
    q.ExecQuery();
    ParamRow r;
    if (!q.Eof()) r.read(q);
    return r;
}

} // namespace

TEST_F(ParametryTest, EveryRecordReadsEveryColumnOfItsTableAndLoadsItsNewRow)
{
    TFormU01 u;
    TFormS01 s;
    TFormV01 v;
    TFormM01 m;
    TFormI01 i;
    TFormK01 k;
    TFormR01 r;
    const Zaznam zaznamy[] = {
        zaznam<TU001Rec>("U001", false, [&] { return u.NactiU001(true); },
                         {"KOMISETEXT1", "KOMISETEXT2", "KOMISETEXT3", "KOEFREZ1", "SEZNAMUCTUR1"},
                         {{"MES", "1"}, {"ROK", "2024"}, {"POMUCET", "395000"}, {"FPUCTPOZAP", "1"},
                          {"SAZBADP", "21.0000"}, {"UPOMTEXTPRVNI", "První upomínka"}, {"KOMISETEXT1", ""},
                          // columns the new row does not name: the table's default or null
                          {"FVEXPORTXML", "0"}, {"OSOBAIDENT", ""}, {"ZAST_DATNAR", nullptr}, {"KOEFREZ1", nullptr},
                          {"SEZNAMUCTUR1", nullptr}}),
        zaznam<TU002Rec>("U002", false, [&] { return u.NactiU002(true); },
                         {"CU", "FPUCTPOZAP", "FVUCTPOZAP", "FVFUHR", "EET_CERTROOT", "EET_CERTPOPL", "EET_HESLO",
                          "EET_CERTGFR", "EET_ARCHIV", "EET_POVERDIC", "EET_MAXODEZVA"},
                         {{"CU", "1"}, {"FVTISKFA", "1"}, {"WEB_PROHLIZEC", "0"}, {"FPKNIHA", nullptr},
                          {"EET_ZAPISPH", "1"}, {"EET_MAXODEZVA", "3"}, {"EET_IDPROV", ""}, {"EET_HESLO", nullptr}}),
        zaznam<TS001Rec>("S001", false, [&] { return s.NactiS001(true); }, {"KOMISPOLV", "OBJPTEXTPOTVRZ", "KNIHA_PD"},
                         {{"ROK", "2024"}, {"DATUM0101", "01.01.2024"}, {"DATUM3112", "31.12.2024"},
                          {"ZAOKPC0", "500.0000"}, {"KOMISPROC", "30.0000"}, {"KURZCM", "0.0000"},
                          {"REKLZPUSVYR", "Oprava,Výměna,Vrácení peněz"}, {"KNIHA_PD", "0"}, {"KOMISPOLV", ""},
                          {"POLDANDOKPP1", nullptr}, {"OBJPTEXTPOTVRZ", nullptr}}),
        zaznam<TS002Rec>("S002", false, [&] { return s.NactiS002(true); },
                         {"CU", "UZEL", "TISKSKLDOK", "TISKPREVDL", "TISKPRODDL", "TISKPRODFA", "TISKPRODHO",
                          "TISKPOLPAR", "TISKVYDPRO", "TISKPOKLUZ", "PPKODPROD", "OBJPVNITRO", "ZAPCENA1", "ZAPCENA2",
                          "ZPUSUHRF"},
                         {{"CU", "1"}, {"PRODDP", "56"}, {"PPBAUD", "1200"}, {"VYDEJNUL", "N"}, {"UZEL", "0"},
                          {"TISKPRODFA", "1"}, {"ZAPCENA1", "1"}, {"ZPUSUHRF", ""}, {"TISKVYDPRO", nullptr},
                          {"PPKODPROD", nullptr}, {"PPTERMZPUS", nullptr}}),
        zaznam<TV001Rec>("V001", false, [&] { return v.NactiV001(true); }, {},
                         {{"ZAK_KNIHA", "1"}, {"ZAK_CISPOLV9", "ZAKV9"}, {"ZAOKR", "1"}, {"PLANSPDNY", "40"},
                          {"ZAK_SAZBA", "0.0000"}}),
        zaznam<TM001Rec>("M001", false, [&] { return m.NactiM001(true); }, {},
                         {{"MES", "1"}, {"ROK", "2024"}, {"PRACDEN", "8.0000"}, {"NAM", "Stavební huť Žďár s.r.o."},
                          {"TEXTP2", "So+Ne"}, {"VS5", "12345678"},
                          // columns the new row does not name: empty or zero by type, texts of blobs null
                          {"VERZE", ""}, {"MESRV", "0"}, {"PROMILE", "0.0000"}, {"EVLPOUCENI", nullptr}}),
        zaznam<TM002Rec>("M002", false, [&] { return m.NactiM002(true); }, {},
                         {{"CU", "1"}, {"MESP", "1"}, {"ROKP", "2024"}, {"ACD", "1"}, {"MESA", "1"}, {"SAZBAMZD", "0"},
                          {"VNSAZBA", "0.0000"}, {"STREDISKADOCH", ""}}),
        zaznam<TI001Rec>("I001", false, [&] { return i.NactiI001(true); }, {"IK_JMENO1", "IK_JMENO2", "IK_JMENO3"},
                         {{"ROK", "2024"}, {"KNIHAINV", "2"}, {"ZPUSDODP", "R"}, {"VYSTUPUCTA", "A"}, {"IK_JMENO1", ""}}),
        zaznam<TD001Rec>("D001", false, [&] { return i.NactiD001(true); }, {"IK_JMENO1", "IK_JMENO2", "IK_JMENO3"},
                         {{"ROK", "2024"}, {"UCTOVAT", "A"}, {"SEZNAM", "1"}, {"ZAPISANAL", "0"}, {"IK_JMENO3", ""}}),
        zaznam<TK001Rec>("K001", false, [&] { return k.NactiK001(true); }, {},
                         {{"ZPUSOB", "2"}, {"MISTO", "Žďár nad Sázavou"}, {"DP_CESTPRIK", "59"}, {"SMTP_HOST", ""}}),
        zaznam<TR001Rec>("R001", true, [&] { return r.NactiR001(true); },
                         {"TEXTPREDANI", "TEXTPREVZETI", "TEXTUREDNIHOD", "TEXTREKLVYUCT", "TEXTPREPVYUCT",
                          "TEXTDOPLVYUCT", "SIPOEXPORT", "SIPOARCHIV"},
                         {{"ROK", "2024"}, {"ROKV", "2024"}, {"POLNAJEMP", "PNAJ2"}, {"SAZBA1", "0.0000"},
                          {"DATVYST", nullptr}, {"TEXTPREDANI", nullptr}, {"SIPOEXPORT", ""}}),
    };
    for (const Zaznam& z : zaznamy) {
        SCOPED_TRACE(z.tabulka);
        db::Database& d = z.reality ? dm.DBReal : dm.pFIBDBData;
        const auto cols = sloupce(d, z.tabulka);
        ASSERT_FALSE(cols.empty());

        // Every field has a column of a fitting type; every column is a field's
        // or one of those read outside the record.
        std::set<QString> kryte;
        for (const Pole& p : z.pole) {
            EXPECT_TRUE(kryte.insert(p.sloupec).second) << "copied twice: " << p.sloupec.toStdString();
            auto it = cols.find(p.sloupec);
            if (it == cols.end()) {
                ADD_FAILURE() << "no column for the field " << p.sloupec.toStdString();
                continue;
            }
            EXPECT_TRUE(sedi(p, it->second)) << p.sloupec.toStdString() << " type " << it->second.typ;
            // a record cuts a text to at most the width of its column
            if (p.sirka > 0 && it->second.delka > 0) {
                EXPECT_LE(p.sirka, it->second.delka) << p.sloupec.toStdString();
            }
        }
        for (const QString& c : z.mimo) {
            EXPECT_TRUE(cols.count(c)) << "no column " << c.toStdString();
            EXPECT_TRUE(kryte.insert(c).second) << "also a field: " << c.toStdString();
        }
        for (const auto& [jmeno, s] : cols) EXPECT_TRUE(kryte.count(jmeno)) << "no field for the column " << jmeno.toStdString();

        // The loader writes the new row into the empty table.
        ASSERT_EQ(cislo(d, QStringLiteral("select count(*) from %1").arg(QLatin1String(z.tabulka))), 0);
        ASSERT_TRUE(z.nacti());
        EXPECT_EQ(cislo(d, QStringLiteral("select count(*) from %1").arg(QLatin1String(z.tabulka))), 1);
        const ParamRow novy = radekTabulky(d, z.tabulka);
        for (const auto& [sloupec, text] : z.novy) {
            ASSERT_TRUE(novy.has(sloupec)) << sloupec;
            if (text) {
                EXPECT_FALSE(novy.isNull(sloupec)) << sloupec;
                EXPECT_EQ(novy.text(sloupec), QString::fromUtf8(text)) << sloupec;
            } else EXPECT_TRUE(novy.isNull(sloupec)) << sloupec << " = " << novy.text(sloupec).toStdString();
        }

        // Every field takes the value of its own column.
        QStringList prirazeni;
        std::vector<QVariant> ocekavano;
        for (size_t j = 0; j < z.pole.size(); ++j) {
            prirazeni << QStringLiteral("%1 = :P%2").arg(z.pole[j].sloupec).arg(j);
            ocekavano.push_back(hodnota(z.pole[j], cols.at(z.pole[j].sloupec), int(j)).second);
        }
        proved(d, QStringLiteral("update %1 set %2").arg(QLatin1String(z.tabulka), prirazeni.join(QStringLiteral(", "))),
               [&](db::Query& q) {
                   for (size_t j = 0; j < z.pole.size(); ++j)
                       q.ParamByName(QStringLiteral("P%1").arg(j))
                           .setValue(hodnota(z.pole[j], cols.at(z.pole[j].sloupec), int(j)).first);
               });
        const std::vector<QVariant> pole = z.kopie(radekTabulky(d, z.tabulka));
        ASSERT_EQ(pole.size(), z.pole.size());
        for (size_t j = 0; j < z.pole.size(); ++j)
            EXPECT_TRUE(rovno(z.pole[j].druh, z.pole[j].prevod, pole[j], ocekavano[j]))
                << z.pole[j].sloupec.toStdString() << ": " << popis(pole[j]) << " instead of " << popis(ocekavano[j]);
    }
    EXPECT_TRUE(zpravy().isEmpty());
}

// ---------------------------------------------------------------- a table that cannot be read

namespace {

struct Selhani {
    const char* tabulka;
    bool reality;
    const char* zprava;
    std::function<bool(bool)> nacti;   // the loader with its argument
    std::function<int()> hodnota;      // a field of the record: not 0 once loaded
    bool drziRadek;                    // the form keeps the row it read
    const char* odmitnuti;             // a check that refuses the new row
};

} // namespace

// Every loader of a table that cannot be read reports it, asks the program to
// end, leaves no row and keeps the record it had.
TEST_F(ParametryTest, TableThatCannotBeReadIsReportedAndEndsTheProgram)
{
    TFormU01 u;
    TFormS01 s;
    TFormV01 v;
    TFormM01 m;
    TFormI01 i;
    TFormK01 k;
    TFormR01 r;
    const Selhani pripady[] = {
        {"U001", false, "Nelze otevřít tabulku nastavení modulu účetnictví (U001)", [&](bool o) { return u.NactiU001(o); },
         [] { return TU001.Obdobi; }, false, "MES > 5"},
        {"U002", false, "Nelze otevřít tabulku nastavení modulu účetnictví (U002)", [&](bool o) { return u.NactiU002(o); },
         [] { return int(TU002.FVTiskFa); }, false, "CU > 5"},
        {"S001", false, "Nelze otevřít tabulku nastavení modulu sklad (S001)", [&](bool o) { return s.NactiS001(o); },
         [] { return TS001.Obdobi; }, false, "MES > 5"},
        {"S002", false, "Nelze otevřít tabulku nastavení modulu sklad (S002)", [&](bool o) { return s.NactiS002(o); },
         [] { return int(TS002.HledejPolF3); }, false, "CU > 5"},
        {"V001", false, "Nelze otevřít tabulku nastavení modulu výroba (V001)", [&](bool o) { return v.NactiV001(o); },
         [] { return int(TV001.Zak_Kniha); }, false, "ZAK_KNIHA > 5"},
        {"M001", false, "Nelze otevřít tabulku nastavení modulu mezd (M001)", [&](bool o) { return m.NactiM001(o); },
         [] { return TM001.ObdobiMzdy; }, true, "MES > 5"},
        {"M002", false, "Nelze otevřít tabulku nastavení modulu mezd (M002)", [&](bool o) { return m.NactiM002(o); },
         [] { return int(TM002.ACD); }, true, "CU > 5"},
        {"I001", false, "Nelze otevřít tabulku nastavení modulu majetku (I001)", [&](bool o) { return i.NactiI001(o); },
         [] { return TI001.Obdobi; }, true, "MES > 5"},
        {"D001", false, "Nelze otevřít tabulku nastavení modulu majetku (D001)", [&](bool o) { return i.NactiD001(o); },
         [] { return TD001.Obdobi; }, true, "MES > 5"},
        {"K001", false, "Nelze otevřít tabulku nastavení modulu kancelář (K001)", [&](bool o) { return k.NactiK001(o); },
         [] { return int(TK001.Zpusob); }, true, "ZPUSOB > 5"},
        {"R001", true, "Nelze otevřít tabulku nastavení modulu realit (R001)", [&](bool o) { return r.NactiR001(o); },
         [] { return TR001.Obdobi; }, true, "MES > 5"},
    };

    // Rows of the firm's change log naming the table, the loader and the message.
    auto denik = [&](const Selhani& p) {
        const QString tab = QString::fromLatin1(p.tabulka);
        const QString rutina = QStringLiteral("TForm") + (tab[0] == 'D' ? QChar('I') : tab[0]) + "01.Nacti" + tab;
        return cislo(dm.pFIBDBData,
                     "select count(*) from H005 where TABULKA = :T and ZMENA = :Z and KLICE = ''"
                     " and POPISZMENY = :P and SEZNAMZMEN containing :T",
                     [&](db::Query& q) {
                         q.ParamByName("T").setString(tab);
                         q.ParamByName("Z").setString(rutina);
                         q.ParamByName("P").setString(QString::fromUtf8(p.zprava));
                     });
    };

    // The database refuses a value of the new row: nothing is written and the
    // record stays as it was.
    for (const Selhani& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        db::Database& d = p.reality ? dm.DBReal : dm.pFIBDBData;
        proved(d, QStringLiteral("alter table %1 add constraint %1_TEST check (%2)")
                      .arg(QLatin1String(p.tabulka), QLatin1String(p.odmitnuti)));
        EXPECT_FALSE(p.nacti(true));
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_TRUE(AplikaceKonci());
        EXPECT_EQ(denik(p), 1);
        EXPECT_EQ(cislo(d, QStringLiteral("select count(*) from %1").arg(QLatin1String(p.tabulka))), 0);
        EXPECT_EQ(p.hodnota(), 0);
        proved(d, QStringLiteral("alter table %1 drop constraint %1_TEST").arg(QLatin1String(p.tabulka)));
        ZrusPozadavekKonce();
        odpovedi.clear();
    }

    // The table is gone.
    for (const Selhani& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        db::Database& d = p.reality ? dm.DBReal : dm.pFIBDBData;
        ASSERT_TRUE(p.nacti(true));
        const int pred = p.hodnota();
        ASSERT_NE(pred, 0);
        odpovedi.clear();

        proved(d, QStringLiteral("drop table %1").arg(QLatin1String(p.tabulka)));
        EXPECT_FALSE(p.nacti(true));
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_TRUE(AplikaceKonci());
        EXPECT_TRUE(LogRadky().join('\n').contains(QLatin1String(p.tabulka)));
        EXPECT_EQ(denik(p), 2);
        EXPECT_EQ(p.hodnota(), pred);
        // A form that keeps the row it read serves a reload without reopening
        // from it; the others read again and fail again.
        EXPECT_EQ(p.nacti(false), p.drziRadek);
        EXPECT_EQ(p.hodnota(), pred);
        ZrusPozadavekKonce();
        odpovedi.clear();
    }

    // No connection at all.
    dm.pFIBDBData.disconnect();
    dm.DBReal.disconnect();
    for (const Selhani& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        EXPECT_FALSE(p.nacti(true));
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_TRUE(AplikaceKonci());
        ZrusPozadavekKonce();
        odpovedi.clear();
    }
}
