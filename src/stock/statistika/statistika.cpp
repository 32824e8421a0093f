/*
 * Turns a saved definition into SQL with named parameters and runs it. SestavZaklad writes the
 * base select over the lines, once for the year's tables and once, by renaming them, for the
 * archive. The summary and detail builders wrap that text in the definition's filters, and the
 * summary adds the grouping and the measures. Each builder gathers text and parameters in a Dotaz,
 * which Spust binds by name, executes and copies into a memory table. Filter names serve as
 * parameter names too, so both parts of a union share one binding. A detail needs a row of a
 * summary made from the same definition.
 */
#include "stock/statistika/statistika.h"
#include <QRegularExpression>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::statistika {

namespace {

QString tx(const char* s) { return QString::fromUtf8(s); }

// Ties the code of a grouping or ordering box to a column of the base query. NazevSloupce searches
// the table, and each column here is also in the list SestavZaklad returns, which poradi needs to
// find its position.
struct Kod {
    const char* kod;
    const char* sloupec;
};
constexpr Kod kKody[] = {
    {"101", "OBDOBI"}, {"102", "DATUM"}, {"103", "DP"}, {"104", "TYPDP"}, {"105", "DOKLAD"}, {"106", "FAKTURA"},
    {"107", "DODLIST"}, {"108", "OBJEDNAVKA"}, {"109", "FORMAUHR"}, {"110", "CU"},
    {"201", "SKLAD"}, {"202", "CISLO"}, {"203", "NAZEV"}, {"204", "POPIS"}, {"205", "MJ"}, {"206", "STAT1"},
    {"207", "STAT2"}, {"208", "STAT3"}, {"209", "SK"}, {"210", "MNOZ"}, {"211", "PCENA"}, {"212", "CENA"},
    {"213", "NAZDOD"},
    {"301", "NAZEVDO"}, {"302", "MISTO"}, {"303", "ZEME"}, {"304", "KODOZ"}, {"305", "VZTAH"}, {"306", "STAV"},
    {"307", "ZKRATKA"},
};

// A condition of a definition: the filter's columns in S061, the column of
// the lines it tests, how, and the grouping column that takes it out of the
// detail of a summary row (empty: never).
enum class Druh { Od, Do, Rovno, VetsiRovno, Zacina, Obsahuje, SeznamCisel, Seznam };
struct Filtr {
    const char* pole;      // S061 column and parameter name
    const char* sloupec;   // column of the base query
    Druh druh;
    const char* skip;
    bool velka = false;    // the value upper-cased
};
// A range takes two rows with the same column, so DATUM1 and DATUM2 become DATUM >= :DATUM1 and
// DATUM <= :DATUM2. `pole` doubles as the parameter name and therefore has to be unique in the
// table. `sloupec` may be an expression, as for MJ. The last three rows have an empty `skip`, so
// they stay in force in the detail too.
constexpr Filtr kFiltry[] = {
    {"DATUM1", "DATUM", Druh::Od, "DATUM"}, {"DATUM2", "DATUM", Druh::Do, "DATUM"},
    {"DP1", "DP", Druh::Od, "DP"}, {"DP2", "DP", Druh::Do, "DP"},
    {"TYPDP", "TYPDP", Druh::Rovno, "TYPDP"},
    {"DOKLAD1", "DOKLAD", Druh::Od, "DOKLAD"}, {"DOKLAD2", "DOKLAD", Druh::Do, "DOKLAD"},
    {"FAKTURA1", "FAKTURA", Druh::Od, "FAKTURA"}, {"FAKTURA2", "FAKTURA", Druh::Do, "FAKTURA"},
    {"DODLIST1", "DODLIST", Druh::Od, "DODLIST"}, {"DODLIST2", "DODLIST", Druh::Do, "DODLIST"},
    {"CISOBJ1", "OBJEDNAVKA", Druh::Od, "OBJEDNAVKA"}, {"CISOBJ2", "OBJEDNAVKA", Druh::Do, "OBJEDNAVKA"},
    {"FORMAUHR", "UPPER(FORMAUHR)", Druh::VetsiRovno, "FORMAUHR", true},
    {"SEZNAMCU", "CU", Druh::SeznamCisel, "CU"},
    {"SKLAD1", "SKLAD", Druh::Od, "SKLAD"}, {"SKLAD2", "SKLAD", Druh::Do, "SKLAD"},
    {"CISLO1", "CISLO", Druh::Od, "CISLO", true}, {"CISLO2", "CISLO", Druh::Do, "CISLO", true},
    {"NAZEV", "NAZEV", Druh::Zacina, "NAZEV", true},
    {"POPIS", "POPIS", Druh::Obsahuje, "POPIS", true},
    {"MJ", "UPPER(MJ COLLATE PXW_CSY)", Druh::Rovno, "MJ", true},
    {"STAT1", "STAT1", Druh::Seznam, "STAT1", true}, {"STAT2", "STAT2", Druh::Seznam, "STAT2", true},
    {"STAT3", "STAT3", Druh::Seznam, "STAT3", true},
    {"SK1", "SK", Druh::Od, "SK"}, {"SK2", "SK", Druh::Do, "SK"},
    {"MNOZ1", "MNOZ", Druh::Od, "MNOZ"}, {"MNOZ2", "MNOZ", Druh::Do, "MNOZ"},
    {"PCENA1", "PCENA", Druh::Od, "PCENA"}, {"PCENA2", "PCENA", Druh::Do, "PCENA"},
    {"CENA1", "CENA", Druh::Od, "CENA"}, {"CENA2", "CENA", Druh::Do, "CENA"},
    {"NAZDOD", "NAZDOD", Druh::Obsahuje, "NAZDOD", true},
    {"NAZEVDO", "NAZEVDO", Druh::Obsahuje, "NAZEVDO", true},
    {"MISTO", "MISTO", Druh::Zacina, "MISTO", true},
    {"ZEME", "ZEME", Druh::Zacina, "ZEME", true},
    {"KODOZ1", "KODOZ", Druh::Od, "KODOZ"}, {"KODOZ2", "KODOZ", Druh::Do, "KODOZ"},
    {"VZTAH", "VZTAH", Druh::Seznam, "", true}, {"STAV", "STAV", Druh::Seznam, "", true},
    {"ZKRATKA", "ZKRATKA", Druh::Seznam, "", true},
};

// A search by beginning or by part ignores case: the column is upper-cased here with the Czech
// collation, and the matching filters have `velka` set for the value. Both sides are needed; a row
// added without `velka` would find nothing for text typed in lower case.
QString sloupecHledani(const Filtr& f)
{
    const QString s = QLatin1String(f.sloupec);
    if (f.druh == Druh::Zacina || f.druh == Druh::Obsahuje) return QStringLiteral("UPPER(%1 COLLATE PXW_CSY)").arg(s);
    return s;
}

// Gives the value the type that the letter from DruhSloupce asks for: 'M' a Currency, 'D' a date,
// anything else text. An amount that cannot be parsed becomes a default Currency instead of
// stopping the query. Dotaz::nastav later picks the setter by this type.
QVariant hodnotaParametru(const Definice& d, const Filtr& f)
{
    const QString pole = QLatin1String(f.pole);
    const QString t = d.text(pole);
    if (DruhSloupce(pole) == 'M') return QVariant::fromValue(Currency::parse(t).value_or(Currency()));
    if (DruhSloupce(pole) == 'D') return QVariant(d.hodnota(pole).toDate());
    return f.velka ? t.toUpper() : t;
}

// The codes of a comma list, upper-cased, without empty entries.
QStringList seznam(const QString& t)
{
    QStringList r;
    for (const QString& s : t.split(QLatin1Char(','))) {
        const QString x = s.trimmed().toUpper();
        if (!x.isEmpty()) r << x;
    }
    return r;
}

// The filter lines of `d` not taken out by `skupiny`, their parameters into `q`
// (the parts of one union bind the same names to the same values).
QString podminky(const Definice& d, const QStringList& skupiny, Dotaz& q)
{
    QString r;
    for (const Filtr& f : kFiltry) {
        const QString pole = QLatin1String(f.pole);
        if (d.text(pole).isEmpty()) continue;
        // When the summary row already fixes the column, its filter adds nothing: with SK grouped,
        // G_SK holds the one value, and SK1 and SK2 are left out.
        if (*f.skip && skupiny.contains(QLatin1String(f.skip))) continue;
        const QString s = sloupecHledani(f);
        auto pridej = [&](const QString& podm) { r += QStringLiteral("   and (%1)\n").arg(podm); };
        auto param = [&](const QString& nazev, const QVariant& v) {
            // The archive's part of a union asks for the same names again; the first binding stays
            // and the text just refers to it.
            if (!q.maParametr(nazev)) q.parametry.emplace_back(nazev, v);
            return QLatin1Char(':') + nazev;
        };
        switch (f.druh) {
        case Druh::Od: pridej(s + QStringLiteral(" >= ") + param(pole, hodnotaParametru(d, f))); break;
        case Druh::Do: pridej(s + QStringLiteral(" <= ") + param(pole, hodnotaParametru(d, f))); break;
        case Druh::Rovno: pridej(s + QStringLiteral(" = ") + param(pole, hodnotaParametru(d, f))); break;
        case Druh::VetsiRovno: pridej(s + QStringLiteral(" >= ") + param(pole, hodnotaParametru(d, f))); break;
        case Druh::Zacina: pridej(s + QStringLiteral(" STARTING ") + param(pole, hodnotaParametru(d, f))); break;
        case Druh::Obsahuje: pridej(s + QStringLiteral(" CONTAINING ") + param(pole, hodnotaParametru(d, f))); break;
        case Druh::SeznamCisel:
        case Druh::Seznam: {
            const QStringList kody = seznam(d.text(pole));
            // A list of nothing but commas sets no condition, since an empty IN () is not valid
            // SQL.
            if (kody.isEmpty()) break;
            if (f.druh == Druh::Seznam && kody.size() == 1) {
                pridej(s + QStringLiteral(" = ") + param(pole, kody.first()));
                break;
            }
            // Every code of the list is a parameter of its own, never a part of the text.
            QStringList p;
            for (int i = 0; i < kody.size(); ++i) {
                const QString n = QStringLiteral("%1_%2").arg(pole).arg(i + 1);
                // For SEZNAMCU "3, 7," the result is CU IN (:SEZNAMCU_1, :SEZNAMCU_2) with 3 and
                // 7. They are bound as integers, and a code that is not a number turns into 0.
                p << param(n, f.druh == Druh::SeznamCisel ? QVariant(kody[i].toLongLong()) : QVariant(kody[i]));
            }
            pridej(s + QStringLiteral(" IN (") + p.join(QStringLiteral(", ")) + QLatin1Char(')'));
            break;
        }
        }
    }
    return r;
}

// The period range, set always (an empty bound counts as 0).
QString obdobi(const Definice& d, Dotaz& q)
{
    auto p = [&](const char* n) {
        const QString nazev = QLatin1String(n);
        if (!q.maParametr(nazev)) q.parametry.emplace_back(nazev, QString::number(d.text(nazev).toInt()));
    };
    p("OBDOBI1");
    p("OBDOBI2");
    return QStringLiteral("(OBDOBI >= :OBDOBI1) AND (OBDOBI <= :OBDOBI2)");
}

QString vyjimky(const Definice& d)
{
    // A line whose item has no kind or no type counts as an ordinary one: the
    // exclusions take out only what they name.
    QString r;
    // coalesce is what keeps such lines: a null compared with < or <> is neither true nor false,
    // and the where clause would drop the line.
    if (d.bezFP) r += QStringLiteral("   and (coalesce(DRUH, '') < '4')\n");
    if (d.bezVO) r += QStringLiteral("   and (coalesce(TYP1, '') <> '3')\n");
    return r;
}

// The early filters inside the derived table, on the line and header columns.
QString casneFiltry(const Definice& d, const QString& pfx, Dotaz& q)
{
    static const char* const rozsahy[][3] = {{"DATUM1", "DATUM", ">="}, {"DATUM2", "DATUM", "<="}, {"DP1", "DP", ">="},
                                             {"DP2", "DP", "<="},       {"SKLAD1", "SKLAD", ">="}, {"SKLAD2", "SKLAD", "<="},
                                             {"CISLO1", "CISLO", ">="}, {"CISLO2", "CISLO", "<="}};
    QString r;
    // These conditions repeat some of those podminky sets outside, so that the lines can be
    // narrowed before distinct has to compare them. Each piece begins with `and`, as the base text
    // ends inside its own where clause.
    for (const auto& x : rozsahy) {
        const QString pole = QLatin1String(x[0]);
        if (d.text(pole).isEmpty()) continue;
        for (const Filtr& f : kFiltry)
            if (pole == QLatin1String(f.pole) && !q.maParametr(pole)) q.parametry.emplace_back(pole, hodnotaParametru(d, f));
        r += QStringLiteral("   and (%1%2 %3 :%4)\n").arg(pfx, QLatin1String(x[1]), QLatin1String(x[2]), pole);
    }
    auto hledani = [&](const char* pole, const QString& sloupec, const char* jak) {
        const QString p = QLatin1String(pole);
        if (d.text(p).isEmpty()) return;
        if (!q.maParametr(p)) q.parametry.emplace_back(p, d.text(p).toUpper());
        r += QStringLiteral("   and (UPPER(%1 COLLATE PXW_CSY) %2 :%3)\n").arg(sloupec, QLatin1String(jak), p);
    };
    hledani("NAZEV", pfx + QStringLiteral("NAZEV"), "STARTING");
    hledani("POPIS", pfx + QStringLiteral("POPIS"), "CONTAINING");
    hledani("NAZEVDO", QStringLiteral("NAZEVDO"), "CONTAINING");
    return r;
}

// The brackets hold an OR inside the stored condition together; without them it would reach past
// the filters before it.
QString uzivatelske(const QString& podminka)
{
    return podminka.isEmpty() ? QString() : QStringLiteral("   and (%1)\n").arg(podminka);
}

// One part of the summary's rows: the lines of one base text with every filter.
QString castSouhrnu(const Definice& d, const QString& zaklad, const QString& uzivatelska, Dotaz& q)
{
    // SestavZaklad makes the archive's text by renaming S022 to SA22, so this name tells which
    // prefix the columns need.
    const QString pfx = zaklad.contains(QLatin1String("SA22")) ? QStringLiteral("SA22.") : QStringLiteral("S022.");
    return QStringLiteral("select * from (") + zaklad + casneFiltry(d, pfx, q) + QStringLiteral(") A\n where ") + obdobi(d, q)
           + QLatin1Char('\n') + vyjimky(d) + podminky(d, {}, q) + uzivatelske(uzivatelska);
}

// Lists the measures of the summary, after the looked-up name if there is one. With the unit '%'
// the product is divided by 100: a quantity of 50 at a price of 200 gives 100. PRIRPROC is sale
// over purchase less one, in percent: 1500 over 1200 gives 25. With a purchase sum of 0 it is
// fixed at 100, which also avoids the division.
QString mery(const Sumarizace& s)
{
    const QString prodej = QStringLiteral("cast(MNOZ * %1 / (case when MJ = '%' then 100 else 1 end) as numeric(18,2))");
    QStringList m;
    if (!s.nazevX.isEmpty()) m << s.nazevX;
    m << QStringLiteral("sum(MNOZ) as MNOZCELK") << QStringLiteral("sum(KC + PORIZNAK) as KCCELK")
      << QStringLiteral("sum(%1) as PKC").arg(prodej.arg(QStringLiteral("PCENAKC")))
      << QStringLiteral("sum(%1) as PKCD").arg(prodej.arg(QStringLiteral("PCENADKC")))
      << QStringLiteral("sum(%1 - (KC + PORIZNAK)) as MARZE").arg(prodej.arg(QStringLiteral("PCENAKC")))
      << QStringLiteral("case when coalesce(sum(KC + PORIZNAK), 0) = 0 then 100 else cast((sum(%1) / sum(KC + PORIZNAK) - 1) * 100 as numeric(18,2)) end as PRIRPROC")
             .arg(prodej.arg(QStringLiteral("PCENAKC")))
      << QStringLiteral("sum(cast(MNOZ * VAHA as numeric(18,3))) as VAHACELK");
    return m.join(QStringLiteral(", "));
}

}   // namespace

QVariant Definice::hodnota(const QString& sloupec) const { return pole.value(sloupec.toUpper()); }

// Gives the text form of a value and serves as the test whether a filter is set: empty means no
// condition. Dates come out as dd.MM.yyyy, and text is trimmed, so a value of spaces counts as
// empty.
QString Definice::text(const QString& sloupec) const
{
    const QVariant v = hodnota(sloupec);
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.canConvert<Currency>() && v.typeId() != QMetaType::QString) return v.value<Currency>().toString();
    return v.toString().trimmed();
}

bool Dotaz::maParametr(const QString& nazev) const
{
    for (const auto& p : parametry)
        if (p.first == nazev) return true;
    return false;
}

QVariant Dotaz::parametr(const QString& nazev) const
{
    for (const auto& p : parametry)
        if (p.first == nazev) return p.second;
    return {};
}

// Chooses the setter by the type stored in the QVariant. The order matters: null is tested first,
// and whole numbers before Currency, to which they might also convert. Binding goes by name, and a
// union relies on one entry serving both of its parts.
void Dotaz::nastav(db::Query& q) const
{
    for (const auto& [n, v] : parametry) {
        db::Param& p = q.ParamByName(n);
        if (v.isNull()) p.setNull();
        else if (v.typeId() == QMetaType::QDate) p.setDate(v.toDate());
        else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) p.setInteger(v.toLongLong());
        else if (v.canConvert<Currency>() && v.typeId() != QMetaType::QString) p.setCurrency(v.value<Currency>());
        else p.setString(v.toString());
    }
}

// An unknown code gives an empty string. SestavSumarizaci skips it and poradi finds no position
// for it, so such a code in a saved definition drops out of the query.
QString NazevSloupce(const QString& kod)
{
    for (const Kod& k : kKody)
        if (kod == QLatin1String(k.kod)) return QLatin1String(k.sloupec);
    return {};
}

const QStringList& VsechnyKody()
{
    static const QStringList s = [] {
        QStringList r;
        for (const Kod& k : kKody) r << QLatin1String(k.kod);
        return r;
    }();
    return s;
}

QString PopisSloupce(const QString& sloupec)
{
    static const QHash<QString, QString> p{
        {"OBDOBI", tx("Období")}, {"DATUM", tx("Datum")}, {"DP", tx("Druh pohybu")}, {"TYPDP", tx("Typ pohybu")},
        {"DOKLAD", tx("Doklad")}, {"RADEK", tx("Řádek")}, {"FAKTURA", tx("Faktura")}, {"DODLIST", tx("Dodací list")},
        {"OBJEDNAVKA", tx("Objednávka")}, {"FORMAUHR", tx("Forma úhrady")}, {"CU", tx("Zapsal")},
        {"SKLAD", tx("Sklad")}, {"CISLO", tx("Číslo položky")}, {"NAZEV", tx("Název")}, {"POPIS", tx("Popis")},
        {"MJ", tx("MJ")}, {"STAT1", tx("Stat. skupina 1")}, {"STAT2", tx("Stat. skupina 2")}, {"STAT3", tx("Stat. skupina 3")},
        {"SK", tx("Účetní skupina")}, {"MNOZ", tx("Množství")}, {"PCENA", tx("Prodejní cena")}, {"CENA", tx("Cena pořízení")},
        {"NAZDOD", tx("Poslední dodavatel")}, {"NAZEVDO", tx("Firma")}, {"MISTO", tx("Místo")}, {"ZEME", tx("Země")},
        {"KODOZ", tx("Obch. zástupce")}, {"VZTAH", tx("Vztah")}, {"STAV", tx("Stav")}, {"ZKRATKA", tx("Zkratka")},
        {"ROK", tx("Rok")}, {"MES", tx("Měsíc")}, {"NAZEVX", tx("Název")}, {"MNOZCELK", tx("Množství")},
        {"KCCELK", tx("Pořizovací cena")}, {"PKC", tx("Prod.cena bez DPH")}, {"PKCD", tx("Prod.cena vč. DPH")},
        {"MARZE", tx("Přirážka Kč")}, {"PRIRPROC", tx("Přirážka %")}, {"VAHACELK", tx("Váha")}, {"KC", tx("Kč")},
        {"MENA", tx("Měna")}, {"KURZC", tx("Kurz")}, {"PORIZNAK", tx("Poř. náklady")}, {"PCENAD", tx("Prod. cena s DPH")},
        {"PCENAKC", tx("Prod. cena Kč")}, {"PCENADKC", tx("Prod. cena s DPH Kč")}, {"PORIZCENA", tx("Poř. cena / MJ")},
        {"MARZEKC", tx("Přirážka Kč")}, {"VAHA", tx("Váha / MJ")}, {"DRUH", tx("Druh")}, {"TYP1", tx("Typ")},
    };
    return p.value(sloupec.toUpper(), sloupec);
}

// Writes the base select over the document lines, with prices and costs worked out per line, and
// derives the archive's text from it. Without `bezPrirazky`, CENAFN times the quantity is added to
// PORIZNAK. The where clause is left open at the end so that castSouhrnu can go on with `and`.
ZakladDotazu SestavZaklad(const QStringList& skupinyPlateb, bool bezPrirazky)
{
    const QString koef = QStringLiteral("(case when coalesce(S021.KOEFKURZU, 0) = 0 then 1 else S021.KOEFKURZU end)");
    // The rate is KURZ over KOEFKURZU: 25 with a coefficient of 100 gives 0.25, and a price of 400
    // becomes 100. A coefficient of 0 or null counts as 1, and so does a null KURZ. Lines with
    // DRUHDP 1 keep their price as it stands.
    const QString kurz = QStringLiteral("cast(coalesce(S021.KURZ, 1) / %1 as numeric(18,4))").arg(koef);
    const QString vKc = QStringLiteral("(case when S022.DRUHDP = 1 then S022.%1 else cast(S022.%1 * %2 as numeric(18,4)) end)");
    const QString nak = bezPrirazky
        ? QStringLiteral("coalesce(S022.PORIZNAK, 0)")
        : QStringLiteral("(coalesce(S022.PORIZNAK, 0) + cast(coalesce(S010.CENAFN, 0) * S022.MNOZ as numeric(18,2)))");
    const QString porizCena = QStringLiteral("(case when S022.MNOZ = 0 then 0 else cast((S022.KC + coalesce(S022.PORIZNAK, 0)) / S022.MNOZ as numeric(18,4)) end)");
    // H031 is joined by name, and two entries of one name would double a line; distinct merges the
    // copies as long as the selected columns agree.
    QString s = QStringLiteral(
        "select distinct S022.DOKLAD, S022.RADEK, S022.DP, S022.TYPDP, S022.DATUM,\n"
        " S021.OBDOBI, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA, S021.FORMAUHR, S021.NAZEVDO, S021.MISTO, S021.ZEME, S021.KODOZ,\n"
        " H031.VZTAH, H031.STAV, H031.ZKRATKA, S021.MENA, %1 as KURZC,\n"
        " S022.SKLAD, S022.CISLO, S022.NAZEV, S022.POPIS, S022.MJ, S022.SK, S022.DRUH,\n"
        " S010.TYP1, S010.STAT1, S010.STAT2, S010.STAT3,\n"
        " S022.KATSLEV, S022.STRED, S022.ZAKAZKA, S022.MNOZ, S022.CENA, S022.KC, cast(%2 as numeric(18,4)) as PORIZNAK,\n"
        " S022.PCENA, S022.PCENAD, %3 as PCENAKC, %4 as PCENADKC, %5 as PORIZCENA,\n"
        " cast(S022.MNOZ * (%3 - %5) / (case when S022.MJ = '%' then 100 else 1 end) as numeric(18,2)) as MARZEKC,\n"
        " S022.PROC, S022.SAZBADPH, S022.VAHA, S021.KURZ, S021.CU, F.NAZEV as NAZDOD\n"
        "from S022\n"
        " left join S021 on S021.DOKLAD = S022.DOKLAD\n"
        " left join S010 on S010.CISLO = S022.CISLO\n"
        " left join H031 on H031.NAZEV = S021.NAZEVDO\n"
        " left join H031 F on F.CISLO = S010.CISDOD\n"
        " where (coalesce(S022.BS, 'N') <> 'A')\n")
                    .arg(kurz, nak, vKc.arg(QStringLiteral("PCENA"), kurz), vKc.arg(QStringLiteral("PCENAD"), kurz), porizCena);
    ZakladDotazu z;
    z.skupinyPlateb = skupinyPlateb;
    if (!skupinyPlateb.isEmpty()) {
        QStringList p;
        // Binding the values is left to DotazSouhrnu and detail, which add SKPLATBY_1 and so on
        // from z.skupinyPlateb; the numbering from 1 has to agree in all three places.
        for (int i = 0; i < skupinyPlateb.size(); ++i) p << QStringLiteral(":SKPLATBY_%1").arg(i + 1);
        s += QStringLiteral("   and (not (S022.SK in (%1)))\n").arg(p.join(QStringLiteral(", ")));
    }
    z.rok = s;
    // The prefixes change along with the tables, as the select uses the table names themselves as
    // prefixes. S010 and H031 are shared by both texts.
    z.archiv = QString(s).replace(QLatin1String("S021"), QLatin1String("SA21")).replace(QLatin1String("S022"), QLatin1String("SA22"));
    // The same columns in the same order as in the select above. poradi turns an index in this
    // list into an ORDER BY number, so DATUM, fifth here, sorts as 5; a column added in one place
    // has to be added in the other.
    z.sloupce = QStringList{"DOKLAD", "RADEK", "DP", "TYPDP", "DATUM", "OBDOBI", "FAKTURA", "DODLIST", "OBJEDNAVKA",
                            "FORMAUHR", "NAZEVDO", "MISTO", "ZEME", "KODOZ", "VZTAH", "STAV", "ZKRATKA", "MENA", "KURZC",
                            "SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "SK", "DRUH", "TYP1", "STAT1", "STAT2", "STAT3",
                            "KATSLEV", "STRED", "ZAKAZKA", "MNOZ", "CENA", "KC", "PORIZNAK", "PCENA", "PCENAD", "PCENAKC",
                            "PCENADKC", "PORIZCENA", "MARZEKC", "PROC", "SAZBADPH", "VAHA", "KURZ", "CU", "NAZDOD"};
    return z;
}

// Translates the grouping codes into the group part of the select list. The year and month
// expressions come first and count in pocetSkupin, but are not put into sloupceSkupin, which holds
// columns of the base query. rokCel wins when both switches are on. Unknown and repeated codes are
// dropped.
Sumarizace SestavSumarizaci(const Definice& d)
{
    Sumarizace s;
    QStringList g;
    if (d.rokCel) g << QStringLiteral("extract(year from A.DATUM) as ROK");
    else if (d.rokMes) g << QStringLiteral("extract(month from A.DATUM) as MES") << QStringLiteral("extract(year from A.DATUM) as ROK");
    bool nazev = false, popis = false;
    for (const QString& kod : d.sumarizace) {
        const QString c = NazevSloupce(kod);
        if (c.isEmpty() || s.sloupceSkupin.contains(c)) continue;
        s.sloupceSkupin << c;
        g << c;
        // The first grouped column among these decides NAZEVX: codes 203, 201 and 209 in this
        // order give SKLAD, and the name is read from SC04.
        if (s.fnX1.isEmpty() && QStringList{"SK", "DP", "SKLAD", "CISLO", "CU"}.contains(c)) s.fnX1 = c;
        nazev = nazev || c == QLatin1String("NAZEV");
        popis = popis || c == QLatin1String("POPIS");
    }
    s.skupiny = g.join(QStringLiteral(", "));
    s.pocetSkupin = int(g.size());
    static const QHash<QString, QString> nazvy{
        {"SK", "(select NAZEV from SC01 where SK = A.SK) as NAZEVX"},
        {"DP", "(select NAZEV from SC02 where DP = A.DP) as NAZEVX"},
        {"SKLAD", "(select NAZEV from SC04 where SKLAD = A.SKLAD) as NAZEVX"},
        {"CU", "(select UZIVATEL from H011 where CU = A.CU) as NAZEVX"},
    };
    if (s.fnX1 == QLatin1String("CISLO")) {
        // For an item number the lookup adds what is not grouped yet: POPIS beside NAZEV, NAZEV
        // beside POPIS, both joined when neither is there, and nothing when both are.
        if (!(nazev && popis)) {
            const QString co = nazev ? QStringLiteral("POPIS") : popis ? QStringLiteral("NAZEV")
                                                  : QStringLiteral("trim(coalesce(NAZEV, '') || ' ' || coalesce(POPIS, ''))");
            s.nazevX = QStringLiteral("(select first 1 %1 from S010 where CISLO = A.CISLO) as NAZEVX").arg(co);
        }
    } else {
        s.nazevX = nazvy.value(s.fnX1);
    }
    return s;
}

Dotaz DotazSouhrnu(const Definice& d, const ZakladDotazu& z, const QString& uzivatelska)
{
    Dotaz q;
    const Sumarizace s = SestavSumarizaci(d);
    // The year's and the archive's lines are put together first and summed once:
    // a group found in both is one row, and two equal lines both count.
    QString radky = castSouhrnu(d, z.rok, uzivatelska, q);
    if (d.archiv) radky += QStringLiteral(" UNION ALL\n") + castSouhrnu(d, z.archiv, uzivatelska, q);
    for (int i = 0; i < z.skupinyPlateb.size(); ++i) q.parametry.emplace_back(QStringLiteral("SKPLATBY_%1").arg(i + 1), z.skupinyPlateb[i]);
    // The group expressions have to lead, since GROUP BY below refers to them by the numbers 1 to
    // pocetSkupin. NAZEVX comes after them and is not grouped; it depends on a grouped column.
    const QString vyber = s.skupiny.isEmpty() ? mery(s) : s.skupiny + QStringLiteral(", ") + mery(s);
    q.sql = QStringLiteral("select ") + vyber + QStringLiteral(" from (\n") + radky + QStringLiteral(") A\n");
    if (s.pocetSkupin > 0) {
        QStringList p;
        for (int i = 1; i <= s.pocetSkupin; ++i) p << QString::number(i);
        q.sql += QStringLiteral("  GROUP BY ") + p.join(QLatin1Char(','));
    }
    return q;
}

namespace {

// Sorting goes by position because a UNION is ordered by column number, not by an expression of
// one of its parts. Codes with no column in the list are skipped.
QString poradi(const Definice& d, const ZakladDotazu& z)
{
    QStringList p;
    for (const QString& kod : d.trideni) {
        const int i = int(z.sloupce.indexOf(NazevSloupce(kod)));
        if (i >= 0) p << QString::number(i + 1);
    }
    return p.isEmpty() ? QString() : QStringLiteral("  ORDER BY ") + p.join(QStringLiteral(", "));
}

QString castDetailu(const Definice& d, const QString& zaklad, const QStringList& skupiny,
                    const QHash<QString, QVariant>* radek, Dotaz& q)
{
    QString r = QStringLiteral("select * from (") + zaklad + QStringLiteral(") A\n");
    QStringList podm;
    for (const QString& c : skupiny) {
        // A group of an empty value is one row of the summary too: its lines match it.
        podm << QStringLiteral("(%1 IS NOT DISTINCT FROM :G_%1)").arg(c);
        // The summary row supplies the value by column name. DotazKompletu passes no row, but no
        // groups either, so no G_ parameter is left unbound.
        if (radek && !q.maParametr(QStringLiteral("G_") + c)) q.parametry.emplace_back(QStringLiteral("G_") + c, radek->value(c));
    }
    // A grouped OBDOBI is already fixed by :G_OBDOBI, so the range is needed just without it.
    if (!skupiny.contains(QLatin1String("OBDOBI"))) podm << obdobi(d, q);
    r += QStringLiteral("  WHERE ") + (podm.isEmpty() ? QStringLiteral("(1 = 1)") : podm.join(QStringLiteral("\n    AND "))) + QLatin1Char('\n');
    r += vyjimky(d);
    r += podminky(d, skupiny, q);
    return r;
}

Dotaz detail(const Definice& d, const ZakladDotazu& z, const QStringList& skupiny, const QHash<QString, QVariant>* radek)
{
    Dotaz q;
    QString sql = castDetailu(d, z.rok, skupiny, radek, q);
    if (d.archiv) sql += QStringLiteral(" UNION ALL\n") + castDetailu(d, z.archiv, skupiny, radek, q);
    for (int i = 0; i < z.skupinyPlateb.size(); ++i) q.parametry.emplace_back(QStringLiteral("SKPLATBY_%1").arg(i + 1), z.skupinyPlateb[i]);
    q.sql = sql + poradi(d, z);
    return q;
}

}   // namespace

Dotaz DotazDetailu(const Definice& d, const ZakladDotazu& z, const QHash<QString, QVariant>& radek)
{
    // The group columns are worked out again from the definition, so `d` has to be the one the
    // summary row was computed with; otherwise `radek` may lack a column, and its lines would be
    // matched against null.
    return detail(d, z, SestavSumarizaci(d).sloupceSkupin, &radek);
}

Dotaz DotazKompletu(const Definice& d, const ZakladDotazu& z) { return detail(d, z, {}, nullptr); }

// Reads the condition stored in H019 for the user and table S021. No row gives an empty string,
// which uzivatelske turns into no condition.
QString PodminkaUzivatele(db::Transaction& t, int cu)
{
    db::Query q(t, QStringLiteral("select Podminka\n  from H019\n where (TABULKA = :TABULKA) and (CU = :CU)"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(QStringLiteral("S021"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("PODMINKA")).AsString().trimmed();
}

// Database errors leave as exceptions for the caller to catch, as btnVypocetClick does. `cil` is
// filled after the query has run, so it keeps its old content when the execution fails.
void Spust(db::Transaction& t, const Dotaz& d, MemTable& cil)
{
    db::Query q(t, d.sql);
    d.nastav(q);
    q.ExecQuery();
    NaplnZDotazu(cil, q);
}

}   // namespace stock::statistika
