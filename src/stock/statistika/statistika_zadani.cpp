// The definitions of the statistics in S061: read, numbered, checked, written.
#include <QRegularExpression>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "stock/statistika/statistika.h"

namespace stock::statistika {

namespace {

// The sources are read as UTF-8, so the accented Czech texts have to pass through fromUtf8.
QString tz(const char* s) { return QString::fromUtf8(s); }

// The switches and their columns.
struct Prepinac {
    const char* sloupec;
    // A pointer to a bool member of Definice, so that reading and writing can loop over the
    // switches with d.*p.hodnota. A new switch needs just one row in kPrepinace, besides its
    // member and column.
    bool Definice::*hodnota;
};
constexpr Prepinac kPrepinace[] = {
    {"ARCHIV", &Definice::archiv}, {"BEZFP", &Definice::bezFP},   {"BEZVO", &Definice::bezVO},
    {"ROKCEL", &Definice::rokCel}, {"ROKMES", &Definice::rokMes}, {"UKAZVAHU", &Definice::ukazVahu},
};

// The grouping of more columns than this makes no readable summary.
constexpr int kNejvyseSkupin = 10;

// Splits on runs of CR and LF, so lists ended by CR LF or by a bare LF read alike. Blank lines
// disappear; the order and repeated codes stay.
QStringList radkySeznamu(const QString& t)
{
    QStringList r;
    for (const QString& s : t.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) r << s.trimmed();
    return r;
}

QString nazevPole(const QString& sloupec)
{
    static const QHash<QString, QString> n{
        {"OBDOBI1", tz("Období (dat.vystavení)")}, {"OBDOBI2", tz("Období (dat.vystavení)")},
        {"DATUM1", tz("Datum vystavení")},         {"DATUM2", tz("Datum vystavení")},
        {"DOKLAD1", tz("Doklad (příjemka-výdejka)")}, {"DOKLAD2", tz("Doklad (příjemka-výdejka)")},
        {"FAKTURA1", tz("Faktura")},               {"FAKTURA2", tz("Faktura")},
        {"SEZNAMCU", tz("Zapsal (kódy uživatele)")}, {"SKLAD1", tz("Sklad (od - do)")}, {"SKLAD2", tz("Sklad (od - do)")},
        {"MNOZ1", tz("Množství položky")},         {"MNOZ2", tz("Množství položky")},
        {"PCENA1", tz("Prodejní cena / MJ")},      {"PCENA2", tz("Prodejní cena / MJ")},
        {"CENA1", tz("Cena pořízení / MJ")},       {"CENA2", tz("Cena pořízení / MJ")},
        {"KODOZ1", tz("Kód obchodního zástupce")}, {"KODOZ2", tz("Kód obchodního zástupce")},
    };
    // A column without its own caption is shown by its column name, so a message still points at
    // the field.
    return n.value(sloupec, sloupec);
}

}   // namespace

// One list drives the check, the reading and the writing, so a name added here must exist as a
// column of S061. The order also decides which of several wrong fields ChybaDefinice reports.
const QStringList& SloupceFiltru()
{
    static const QStringList s{
        "OBDOBI1", "OBDOBI2", "DATUM1", "DATUM2", "DP1", "DP2", "TYPDP", "DOKLAD1", "DOKLAD2", "FAKTURA1", "FAKTURA2",
        "DODLIST1", "DODLIST2", "CISOBJ1", "CISOBJ2", "FORMAUHR", "SEZNAMCU", "SKLAD1", "SKLAD2", "CISLO1", "CISLO2",
        "NAZEV", "POPIS", "MJ", "STAT1", "STAT2", "STAT3", "SK1", "SK2", "MNOZ1", "MNOZ2", "PCENA1", "PCENA2",
        "CENA1", "CENA2", "NAZDOD", "NAZEVDO", "MISTO", "ZEME", "KODOZ1", "KODOZ2", "VZTAH", "STAV", "ZKRATKA"};
    return s;
}

// Returns 'C' too, for whole numbers such as document and warehouse numbers. A column in none of
// the lists is 'T', and that includes PORADI, which ZapisDefinici therefore treats separately.
char DruhSloupce(const QString& sloupec)
{
    const QString s = sloupec.toUpper();
    if (s == QLatin1String("DATUM1") || s == QLatin1String("DATUM2")) return 'D';
    if (s == QLatin1String("OBDOBI1") || s == QLatin1String("OBDOBI2")) return 'I';
    if (QStringList{"MNOZ1", "MNOZ2", "PCENA1", "PCENA2", "CENA1", "CENA2"}.contains(s)) return 'M';
    if (QStringList{"DOKLAD1", "DOKLAD2", "FAKTURA1", "FAKTURA2", "SKLAD1", "SKLAD2", "KODOZ1", "KODOZ2"}.contains(s)) return 'C';
    return 'T';
}

// Stops at the first problem found, the definition's name before the filters, then the user list
// and the selection codes. Empty filters are skipped because they apply no condition.
QString ChybaDefinice(const Definice& d)
{
    if (d.text(QStringLiteral("ZADANI")).isEmpty()) return tz("Není zadán název zadání !");
    for (const QString& s : SloupceFiltru()) {
        const QString t = d.text(s);
        if (t.isEmpty()) continue;
        const QString chyba = tz("Chybně zadaný údaj \"%1\" : %2 !").arg(nazevPole(s), t);
        switch (DruhSloupce(s)) {
        case 'I': {
            // Four digits of the year and two of the month: 202412 passes, 202413 and 202400 match
            // the pattern but fail the month range.
            static const QRegularExpression r(QStringLiteral("^(\\d{4})(\\d{2})$"));
            const auto m = r.match(t);
            if (!m.hasMatch() || m.captured(2).toInt() < 1 || m.captured(2).toInt() > 12) return chyba;
            break;
        }
        case 'D':
            if (!d.hodnota(s).toDate().isValid()) return chyba;
            break;
        case 'M': {
            const auto c = Currency::parse(t);
            // The raw values are compared, with both limits allowed: exactly 1 000 000 000 passes
            // in either sign.
            if (!c || c->raw() > Currency::fromInt(1'000'000'000).raw() || c->raw() < -Currency::fromInt(1'000'000'000).raw()) return chyba;
            break;
        }
        case 'C': {
            bool ok = false;
            const qlonglong v = t.toLongLong(&ok);
            // The whole text must be a number that fits 64 bits: "0" passes, "12a" and "-1" do
            // not.
            if (!ok || v < 0) return chyba;
            break;
        }
        default:
            if (t.size() > 60) return chyba;
        }
    }
    // SEZNAMCU has already passed the length limit as a text; here it is narrowed to digits,
    // spaces and commas. "1, 25" passes, "1;25" does not, and the star lets an empty list through.
    static const QRegularExpression cu(QStringLiteral("^[0-9 ,]*$"));
    if (!cu.match(d.text(QStringLiteral("SEZNAMCU"))).hasMatch()) return tz("Chybně zadaný údaj \"%1\" : %2 !").arg(nazevPole(QStringLiteral("SEZNAMCU")), d.text(QStringLiteral("SEZNAMCU")));
    if (d.sumarizace.size() > kNejvyseSkupin) return tz("Sumarizovat lze nejvýše podle %1 údajů !").arg(kNejvyseSkupin);
    // Both lists are checked in one pass, while the limit on their number above concerns the
    // grouping alone.
    for (const QString& k : d.sumarizace + d.trideni)
        if (NazevSloupce(k).isEmpty()) return tz("Neznámý údaj výběru %1 !").arg(k);
    return {};
}

// For 2024 the periods become "202401" and "202412". The id stays 0, so the first ZapisDefinici
// inserts a row, and ZADANI is left for the user because ChybaDefinice demands it.
Definice NovaDefinice(int rok)
{
    Definice d;
    d.pole.insert(QStringLiteral("OBDOBI1"), QStringLiteral("%1%2").arg(rok).arg(QStringLiteral("01")));
    d.pole.insert(QStringLiteral("OBDOBI2"), QStringLiteral("%1%2").arg(rok).arg(QStringLiteral("12")));
    d.pole.insert(QStringLiteral("DATUM1"), QDate(rok, 1, 1));
    d.pole.insert(QStringLiteral("DATUM2"), QDate(rok, 12, 31));
    d.bezFP = d.bezVO = true;
    return d;
}

std::vector<Definice> NactiDefinice(db::Transaction& t)
{
    std::vector<Definice> r;
    db::Query q(t, QStringLiteral("SELECT * FROM S061 ORDER BY PORADI, ID"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Definice d;
        d.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
        for (const QString& s : SloupceFiltru() + QStringList{"PORADI", "ZADANI", "CU"}) {
            const db::Field& f = q.FieldByName(s);
            // A null column gets no entry in pole, which means the same as a filter left empty.
            if (f.isNull()) continue;
            switch (DruhSloupce(s)) {
            case 'D': d.pole.insert(s, f.AsDate()); break;
            // Amounts are kept as text, the form that the check and the writing hand to
            // Currency::parse.
            case 'M': d.pole.insert(s, f.AsCurrency().toString()); break;
            default: d.pole.insert(s, f.AsString().trimmed());
            }
        }
        d.sumarizace = radkySeznamu(q.FieldByName(QStringLiteral("SEZNAMSUM")).AsString());
        d.trideni = radkySeznamu(q.FieldByName(QStringLiteral("SEZNAMSORT")).AsString());
        // Just "A" turns a switch on; any other content reads as off.
        for (const Prepinac& p : kPrepinace) d.*p.hodnota = q.FieldByName(QLatin1String(p.sloupec)).AsString().trimmed() == QLatin1String("A");
        r.push_back(std::move(d));
    }
    return r;
}

// Integer division rounds down to the ten before adding one: 1010 and 1013 both give 1020. MAX
// returns a row even when nothing matches, so it is the null test that recognises the first
// definition.
int NavrhPoradi(db::Transaction& t)
{
    db::Query q(t, QStringLiteral("SELECT MAX(PORADI) AS MAXPOR, COUNT(*) AS POCET FROM S061\n  WHERE (PORADI<9000)"));
    q.ExecQuery();
    if (q.Eof() || q.FieldByName(QStringLiteral("MAXPOR")).isNull()) return 1010;
    return (q.FieldByName(QStringLiteral("MAXPOR")).AsInteger() / 10 + 1) * 10;
}

// Checks nothing itself, so ChybaDefinice belongs before it. An update sets every column of the
// list, so a filter emptied in the window is cleared in the row too.
void ZapisDefinici(db::Transaction& t, Definice& d, int cu)
{
    QStringList sloupce = SloupceFiltru();
    sloupce << QStringLiteral("PORADI") << QStringLiteral("ZADANI");
    QStringList vse = sloupce;
    vse << QStringLiteral("CU") << QStringLiteral("SEZNAMSUM") << QStringLiteral("SEZNAMSORT");
    for (const Prepinac& p : kPrepinace) vse << QLatin1String(p.sloupec);
    QString sql;
    // The id alone decides between INSERT and UPDATE. Both texts come from the same list of
    // columns, and each parameter bears its column's name.
    if (d.id == 0) {
        QStringList par;
        for (const QString& s : vse) par << QLatin1Char(':') + s;
        sql = QStringLiteral("INSERT INTO S061 (%1) VALUES (%2) RETURNING ID").arg(vse.join(QLatin1Char(',')), par.join(QLatin1Char(',')));
    } else {
        QStringList set;
        for (const QString& s : vse) set << s + QStringLiteral(" = :") + s;
        sql = QStringLiteral("UPDATE S061 SET %1 WHERE ID = :ID").arg(set.join(QStringLiteral(", ")));
    }
    db::Query q(t, sql);
    for (const QString& s : sloupce) {
        db::Param& p = q.ParamByName(s);
        const QString v = d.text(s);
        // Empty text is stored as NULL, which NactiDefinice then leaves out of pole.
        if (v.isEmpty()) { p.setNull(); continue; }
        // PORADI is no filter and DruhSloupce would call it a text, so its kind is forced to a
        // whole number here.
        switch (s == QLatin1String("PORADI") ? 'C' : DruhSloupce(s)) {
        case 'D': p.setDate(d.hodnota(s).toDate()); break;
        case 'M': p.setCurrency(Currency::parse(v).value_or(Currency())); break;
        case 'C': p.setInteger(v.toLongLong()); break;
        default: p.setString(v);
        }
    }
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    // The lists as the window keeps them: one code a line, each line ended by CR LF.
    auto radky = [](const QStringList& l) {
        QString r;
        for (const QString& k : l) r += k + QStringLiteral("\r\n");
        return r;
    };
    q.ParamByName(QStringLiteral("SEZNAMSUM")).setString(radky(d.sumarizace));
    q.ParamByName(QStringLiteral("SEZNAMSORT")).setString(radky(d.trideni));
    for (const Prepinac& p : kPrepinace) q.ParamByName(QLatin1String(p.sloupec)).setString(d.*p.hodnota ? QStringLiteral("A") : QStringLiteral("N"));
    // The parameter ID occurs in the UPDATE text alone, hence the condition.
    if (d.id != 0) q.ParamByName(QStringLiteral("ID")).setInt64(d.id);
    q.ExecQuery();
    // RETURNING ID delivers the new key after the statement has run. Storing it in d makes the
    // next write of the same object an update.
    if (d.id == 0) d.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
    // The user written is the cu argument, whatever pole held before, so the copy in memory is
    // brought into line with the row.
    d.pole.insert(QStringLiteral("CU"), QString::number(cu));
}

// An id that is not in the table simply deletes no row.
void SmazDefinici(db::Transaction& t, qint64 id)
{
    db::Query q(t, QStringLiteral("DELETE FROM S061 WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
}

}   // namespace stock::statistika
