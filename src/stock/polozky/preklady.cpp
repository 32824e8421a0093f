/*
 * Builds the grid of item texts from S010 and the stored translations in S037, prepares its write
 * as an operation to be run later, and exchanges the grid with workbooks and CSV text. The column
 * list made by UdajePrekladu steers both the reading and the writing. KontrolaUdajuPrekladu has to
 * accept that list before NactiPreklady uses it, because the names become part of the SQL text.
 * Both file readers end in naplnMrizkuPR, which refills a grid whose columns already exist. An
 * import changes only the grid; S037 changes when the operation from UkonZapisuPrekladu runs.
 */
#include "stock/polozky/preklady.h"
#include <algorithm>
#include <optional>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/sesitcteni.h"
#include "platform/sesitzapis.h"
#include "shared/transfer/polecsv.h"

namespace stock::polozky {

namespace {

QString LP(const char* s) { return QString::fromUtf8(s); }

const QString kCZ = QStringLiteral("CZ");

// Accepts 1 to 31 ASCII letters, digits or underscores. The test on 128 is needed because
// isLetterOrNumber alone also accepts accented letters such as "č".
bool jeJmenoSloupcePR(const QString& s)
{
    if (s.isEmpty() || s.size() > 31) return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_') return false;
    return true;
}

// The rows of `zdroj` (heads and rows of texts) in place of the grid's.
QString naplnMrizkuPR(const QStringList& hlavy, const QList<QStringList>& radky, MemTable& t)
{
    // Pairs of file column and grid column, so the file may have its columns in another order.
    // Headings the grid does not know get no pair and their cells are ignored.
    std::vector<std::pair<int, int>> pole;
    QSet<QString> nazvy;
    for (int i = 0; i < hlavy.size(); ++i) {
        const QString n = hlavy[i].trimmed().toUpper();
        nazvy.insert(n);
        const int j = t.fieldIndex(n);
        if (j >= 0) pole.emplace_back(i, j);
    }
    // The layout is checked before EmptyTable; moved below it, a wrong file would cost the user
    // the rows already in the grid.
    for (const char* n : {"JAZYK", "CISLO", "NAZEV", "POPIS"})
        if (!nazvy.contains(LP(n)) || t.fieldIndex(LP(n)) < 0)
            return LP("Soubor nemá rozvržení překladů položek (sloupce JAZYK, CISLO, NAZEV, POPIS) !");
    t.EmptyTable();
    for (const QStringList& r : radky) {
        t.Append();
        // A row may be shorter than the heading; the columns it does not reach are left unset.
        for (const auto& [i, j] : pole)
            if (i < r.size()) t.FieldByName(std::as_const(t).fieldDef(j).name).setAsString(r[i]);
        t.Post();
    }
    t.First();
    return {};
}

} // namespace

QStringList JazykyPrekladu(const QString& text)
{
    QStringList v{kCZ};
    for (QString j : text.split(QLatin1Char(','))) {
        j.remove(QLatin1Char(' '));
        j = j.toUpper();
        // An empty piece, as between two commas, adds nothing. A longer code is cut to two
        // characters, the width of the JAZYK column in the grid.
        if (!j.isEmpty() && !v.contains(j)) v << j.left(2);
    }
    return v;
}

QStringList UdajePrekladu(const QString& text)
{
    // These three must stay first and in this order, as NactiPreklady takes the number, name and
    // description from positions 0, 1 and 2. "popis, mj" gives CISLO, NAZEV, POPIS, MJ: POPIS is
    // there already and is not added twice.
    QStringList v{LP("CISLO"), LP("NAZEV"), LP("POPIS")};
    for (QString u : text.split(QLatin1Char(','))) {
        u.remove(QLatin1Char(' '));
        u = u.toUpper();
        if (!u.isEmpty() && !v.contains(u)) v << u;
    }
    return v;
}

QString KontrolaUdajuPrekladu(db::Transaction& tr, const QStringList& udaje)
{
    // The catalogue pads its names with blanks, hence the trim. One statement serves all the
    // columns and is closed before each new binding.
    db::Query q(tr, LP("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'S010' and trim(RDB$FIELD_NAME) = :POLE"));
    for (const QString& u : udaje) {
        if (!jeJmenoSloupcePR(u)) return LP("Položky nemají údaj %1 !").arg(u);
        q.Close();
        q.ParamByName(LP("POLE")).setString(u);
        q.ExecQuery();
        // A count returns a row even when nothing matches, so the value is tested and not Eof.
        if (q.field(0).AsInteger() == 0) return LP("Položky nemají údaj %1 !").arg(u);
    }
    return {};
}

QSet<QString> DlouheUdaje(db::Transaction& tr, const QStringList& udaje)
{
    // The coalesce gives 0 for columns without a character length, so a number or a date counts as
    // short. By length, a text column of 100 characters is short and one of 101 is long.
    db::Query q(tr, LP("select F.RDB$FIELD_TYPE, coalesce(F.RDB$CHARACTER_LENGTH, 0) from RDB$RELATION_FIELDS R"
                       " join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                       " where R.RDB$RELATION_NAME = 'S010' and trim(R.RDB$FIELD_NAME) = :POLE"));
    QSet<QString> v;
    for (const QString& u : udaje) {
        q.Close();
        q.ParamByName(LP("POLE")).setString(u);
        q.ExecQuery();
        if (!q.Eof() && (q.field(0).AsInteger() == 261 || q.field(1).AsInteger() > 100)) v.insert(u);
    }
    return v;
}

// Rebuilds the structure of the grid as well as its rows, so anything unsaved in `datA1` is lost.
// `udaje` must come from UdajePrekladu and have passed KontrolaUdajuPrekladu. Two items in three
// languages give six rows, and each cell outside the CZ rows costs a query of its own.
void NactiPreklady(db::Transaction& tr, const QStringList& cisla, const QStringList& jazyky, const QStringList& udaje,
                   MemTable& datA1)
{
    const QSet<QString> dlouhe = DlouheUdaje(tr, udaje);
    QStringList dalsi;
    for (const QString& u : udaje)
        if (u != u"CISLO" && u != u"NAZEV" && u != u"POPIS") dalsi << u;
    datA1.Close();
    datA1.clearFields();
    const MemFieldSpec zaklad[] = {{"JAZYK", MemFieldType::String, 2}, {"CISLO", MemFieldType::String, 15},
                                   {"NAZEV", MemFieldType::String, 100}, {"POPIS", MemFieldType::String, 100}};
    datA1.addFields(zaklad);
    for (const QString& u : dalsi) {
        // The field specification holds only a pointer to the name, so this array has to live
        // until addFields has run.
        const QByteArray n = u.toLatin1();
        const MemFieldSpec s[] = {{n.constData(), dlouhe.contains(u) ? MemFieldType::Memo : MemFieldType::String,
                                   dlouhe.contains(u) ? 0 : 100}};
        datA1.addFields(s);
    }
    datA1.Open();
    // the columns were checked against the items' own: names, not values, in the text
    db::Query p(tr, LP("select ") + udaje.join(LP(", ")) + LP(" from S010 where Cislo = :CISLO"));
    db::Query s(tr, LP("select Text1, Text2 from S037 where Cislo = :CISLO and upper(Jazyk) = :JAZYK and upper(Nazev) = :NAZEV"));
    struct Pol {
        QString razeni;
        QStringList hodnoty;
    };
    std::vector<Pol> polozky;
    for (const QString& c : cisla) {
        p.Close();
        p.ParamByName(LP("CISLO")).setString(c.trimmed());
        p.ExecQuery();
        // A number that S010 does not have is left out without a message.
        if (p.Eof()) continue;
        Pol x;
        for (int i = 0; i < udaje.size(); ++i) x.hodnoty << (p.field(i).isNull() ? QString() : p.field(i).AsString().trimmed());
        // The separator sorts below any printable character, so a shorter name comes first
        // whatever its description. Name "AB" with description "Z" precedes name "ABC"; joined
        // directly, "ABZ" would follow it. The number at the end settles ties.
        x.razeni = x.hodnoty[1] + QChar(1) + x.hodnoty[2] + QChar(1) + x.hodnoty[0];
        polozky.push_back(x);
    }
    std::sort(polozky.begin(), polozky.end(), [](const Pol& a, const Pol& b) { return a.razeni < b.razeni; });
    for (const Pol& x : polozky) {
        for (const QString& j : jazyky) {
            datA1.Append();
            datA1.FieldByName(LP("JAZYK")).setAsString(j);
            datA1.FieldByName(LP("CISLO")).setAsString(x.hodnoty[0]);
            for (int i = 1; i < udaje.size(); ++i) {
                QString h = x.hodnoty[i];
                if (j != kCZ) {
                    s.Close();
                    s.ParamByName(LP("CISLO")).setString(x.hodnoty[0]);
                    s.ParamByName(LP("JAZYK")).setString(j);
                    s.ParamByName(LP("NAZEV")).setString(udaje[i]);
                    s.ExecQuery();
                    // Long columns are read from Text2 and the others from Text1, matching where
                    // UkonZapisuPrekladu puts the whole text. A missing translation leaves the
                    // cell empty.
                    h = s.Eof() ? QString() : s.field(dlouhe.contains(udaje[i]) ? 1 : 0).AsString();
                }
                datA1.FieldByName(udaje[i]).setAsString(h);
            }
            datA1.Post();
        }
    }
    datA1.First();
}

// Only prepares the operation; the work happens when `prace` is called. The grid is captured by
// reference and has to outlive the operation, while the column list is copied.
TUkonKnihy UkonZapisuPrekladu(MemTable& datA1, const QStringList& udaje, int cu)
{
    TUkonKnihy u;
    u.zmena = LP("Překlady údajů položek");
    u.tabulkaChyby = LP("S037");
    u.rutina = LP("TFormSEP.btnZapsatClick");
    u.zprava = LP("Překlady údajů položek se nepodařilo zapsat !");
    u.prace = [&datA1, udaje, cu](TTransakceKnihy& t) {
        const QSet<QString> dlouhe = DlouheUdaje(t.rok, udaje);
        db::Query d(t.rok, LP("delete from S037 where Cislo = :CISLO and Jazyk = :JAZYK and Nazev = :NAZEV"));
        db::Query v(t.rok, LP("insert into S037 (Cislo, Jazyk, Nazev, Text1, Text2, DatZapis, CU)"
                              " values (:CISLO, :JAZYK, :NAZEV, :TEXT1, :TEXT2, current_timestamp, :CU)"));
        // A row still being edited is posted first, otherwise its last changes would not be among
        // the rows written.
        if (datA1.state() != MemTable::State::Browse) datA1.Post();
        for (datA1.First(); !datA1.Eof(); datA1.Next()) {
            const QString jazyk = datA1.TextPole(LP("JAZYK")).trimmed().toUpper();
            // The Czech values belong to the item itself in S010, so CZ rows are not written here,
            // nor are rows without a language.
            if (jazyk.isEmpty() || jazyk == kCZ) continue;
            const QString cislo = datA1.TextPole(LP("CISLO")).trimmed();
            // Starts behind JAZYK and CISLO, which identify the row and are not texts to
            // translate. This counts on the column order NactiPreklady sets up.
            for (int i = 2; i < datA1.fieldCount(); ++i) {
                const QString pole = std::as_const(datA1).fieldDef(i).name.toUpper();
                if (!udaje.contains(pole)) continue;
                const QString text = datA1.TextPole(pole).trimmed();
                // The old translation is deleted in every case and inserted again only when there
                // is text. That lets one path serve a new, a changed and a cleared cell.
                d.Close();
                d.ParamByName(LP("CISLO")).setString(cislo);
                d.ParamByName(LP("JAZYK")).setString(jazyk);
                d.ParamByName(LP("NAZEV")).setString(pole);
                d.ExecQuery();
                if (text.isEmpty()) continue;
                v.Close();
                v.ParamByName(LP("CISLO")).setString(cislo);
                v.ParamByName(LP("JAZYK")).setString(jazyk);
                v.ParamByName(LP("NAZEV")).setString(pole);
                // Text1 takes at most 100 characters, and a long column also keeps the whole text
                // in Text2. A text of 250 characters in a long column gives 100 in Text1 and 250
                // in Text2; in a short column Text2 is null.
                v.ParamByName(LP("TEXT1")).setString(text.left(100));
                if (dlouhe.contains(pole)) v.ParamByName(LP("TEXT2")).setString(text);
                else v.ParamByName(LP("TEXT2")).setNull();
                v.ParamByName(LP("CU")).setInteger(cu);
                v.ExecQuery();
            }
        }
        datA1.First();
    };
    return u;
}

bool UlozPrekladyXLS(const QString& soubor, const MemTable& datA1, QString* chyba)
{
    sesit::ZapisSesitu z(soubor);
    z.pridejList(LP("Překlady položek"));
    sesit::ZapisTabulku(z, datA1);
    return z.uloz(chyba);
}

QString NactiPrekladyZXLS(const QString& soubor, MemTable& datA1)
{
    QString chyba;
    const std::optional<sesit::ListSesitu> list = sesit::PrvniList(soubor, &chyba);
    if (!list) return chyba;
    QStringList hlavy;
    // The first blank heading ends the columns, and at most 101 are read. Cells to the right of a
    // blank heading are not seen.
    for (int c = 1; c <= 101 && !list->bunka(1, c).trimmed().isEmpty(); ++c) hlavy << list->bunka(1, c);
    QList<QStringList> radky;
    // Data starts in row 2 and ends at the first row the sheet does not hold, or after 10000 rows.
    for (int r = 2; r <= 10001 && list->bunky.contains(r); ++r) {
        QStringList h;
        for (int c = 1; c <= hlavy.size(); ++c) h << list->bunka(r, c);
        radky << h;
    }
    return naplnMrizkuPR(hlavy, radky, datA1);
}

QString NactiPrekladyZCSV(const QString& text, MemTable& datA1)
{
    QStringList radky = text.split(QLatin1Char('\n'));
    // Lines ending in CR LF are reduced to their text, and blank lines at the end are dropped so
    // that they do not become empty grid rows.
    for (QString& r : radky) r.remove(QLatin1Char('\r'));
    while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
    if (radky.isEmpty()) return LP("Soubor je prázdný !");
    QString hlava = radky.takeFirst();
    QStringList hlavy;
    while (!hlava.isEmpty()) hlavy << VezmiPoleCSV(hlava);
    QList<QStringList> hodnoty;
    // Works on a copy of each line, because VezmiPoleCSV takes the fields off the front until
    // nothing is left.
    for (QString r : radky) {
        QStringList h;
        while (!r.isEmpty()) h << VezmiPoleCSV(r);
        hodnoty << h;
    }
    return naplnMrizkuPR(hlavy, hodnoty, datA1);
}

} // namespace stock::polozky
