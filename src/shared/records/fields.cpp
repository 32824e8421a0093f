/*
 * Moves values between database queries and in-memory tables by matching column names, and derives
 * field definitions, display formats, column lists, sort state and searches from those same names.
 * Definitions come first: the columns of a prepared query are mapped to in-memory fields, either
 * straight from the live table or through the HCT1 cache. Rows then pass field by field into a
 * target record, and a record passes back into the parameters of a writing statement. Names that
 * go into SQL text as a table are checked first, because they are concatenated and not bound.
 * Shared state is small: the published book search, one field pairing per thread, and the global
 * data module whose databases the short forms use.
 */
#include "shared/records/fields.h"
#include "platform/db/columns.h"
#include "shared/records/typpole.h"
#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"

namespace {

// Borrowed, not owned: NastavHledaniKnihy stores the bare pointer, so the publisher must set null
// before its object goes away. While it is null, the search by column number returns false.
const HledaniKnihy* g_hledani = nullptr;

// A null or invalid value ends in Clear, so a null in the source wipes what the target held.
// KopirujZDotazu does not go through here because it has to keep the old value.
void setFromVariant(const MemField& f, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) f.Clear();
    else f.setValue(v);
}

// The lists are built for every document a write makes: in one pass, without
// a temporary text per column.
void vratSeznam(const QStringList& jmena, QString& pole, QString& parametry, QString& vynechat)
{
    // The caller's string itself is changed, which makes the exclusion case-insensitive. The view
    // below points into it, so it must stay untouched until the loop ends.
    vynechat = vynechat.toUpper();
    const QStringView mimo(vynechat);
    // Two extra characters per name cover the comma and the colon. CISLO and NAZEV reserve 14, and
    // ":CISLO,:NAZEV" needs 13, so neither text has to grow while it is built.
    qsizetype delka = 0;
    for (const QString& n : jmena) delka += n.size() + 2;
    pole.clear();
    parametry.clear();
    pole.reserve(delka);
    parametry.reserve(delka);
    for (const QString& n : jmena) {
        const QString u = n.toUpper();
        // Left out when ",NAME," stands in the list.
        bool vynechan = false;
        // Every occurrence is tried, because the first may be part of a longer name. For ID in
        // ",IDX,ID," the hit at 1 is followed by X and the hit at 5 stands between commas. The
        // list therefore needs its outer commas, or its first and last names do not count.
        for (qsizetype i = mimo.indexOf(u); i >= 0 && !vynechan; i = mimo.indexOf(u, i + 1))
            vynechan = i > 0 && mimo[i - 1] == u',' && i + u.size() < mimo.size() && mimo[i + u.size()] == u',';
        if (vynechan) continue;
        if (!pole.isEmpty()) {
            pole += QLatin1Char(',');
            parametry += QLatin1Char(',');
        }
        pole += u;
        parametry += QLatin1Char(':');
        parametry += u;
    }
}

// Returns the trimmed name or throws, so a caller can concatenate the result into a statement
// directly. The message carries the name as it was passed in, untrimmed.
QString nazevNeboChyba(const QString& tabulka)
{
    const QString t = tabulka.trimmed();
    if (!PlatnyNazevTabulky(t)) throw db::DbError(QStringLiteral("Neplatný název tabulky: %1").arg(tabulka), -104);
    return t;
}

} // namespace

// Without a scale each Numeric is taken as Currency; use the overload with a scale where whole
// numbers must stay whole. Types not listed fall back to String.
MemFieldType TypPoleDotazu(db::Query::Type t)
{
    switch (t) {
    case db::Query::Type::SmallInt: return MemFieldType::SmallInt;
    case db::Query::Type::Integer: return MemFieldType::Integer;
    case db::Query::Type::BigInt: return MemFieldType::LargeInt;
    case db::Query::Type::Numeric: return MemFieldType::Currency;
    case db::Query::Type::Float: case db::Query::Type::Double: return MemFieldType::Float;
    case db::Query::Type::Date: return MemFieldType::Date;
    case db::Query::Type::Time: return MemFieldType::Time;
    case db::Query::Type::Timestamp: return MemFieldType::DateTime;
    case db::Query::Type::TextBlob: return MemFieldType::Memo;
    case db::Query::Type::Blob: return MemFieldType::Blob;
    case db::Query::Type::Boolean: return MemFieldType::Boolean;
    default: return MemFieldType::String;
    }
}

// Only Numeric depends on the scale: scale 2 gives Currency, scale 0 gives LargeInt.
MemFieldType TypPoleDotazu(db::Query::Type t, int scale)
{
    if (t == db::Query::Type::Numeric) return scale > 0 ? MemFieldType::Currency : MemFieldType::LargeInt;
    return TypPoleDotazu(t);
}

namespace {

// When ok comes back false the returned String is only the fallback of the mapping, and the caller
// has to drop the column.
MemFieldType typSloupce(db::Query::Type t, int scale, bool& ok)
{
    // Numerics without decimals are whole numbers here; a type the mapping
    // does not know comes back as text and is refused.
    const MemFieldType f = TypPoleDotazu(t, scale);
    ok = f != MemFieldType::String || t == db::Query::Type::Char || t == db::Query::Type::VarChar;
    return f;
}

void nahlasChybu(const QString& tabulka, const QString& zmena, const QString& chyba)
{
    const QString popis = QStringLiteral("Nepovedlo se naplnit FieldDefs tabulky ") + tabulka + QStringLiteral(" !");
    // The report never raises: the change log is a witness, not a condition.
    HlasChybu(tabulka, QString(), zmena, popis, chyba);
}

} // namespace

// ============================================================================ formats

FormatPole VratFormatPole(const QString& jmeno, MemFieldType typ)
{
    const QString n = jmeno.toUpper();
    auto one = [&n](std::initializer_list<const char*> names) {
        for (const char* x : names)
            if (n == QLatin1String(x)) return true;
        return false;
    };
    // The type is decided first and the name counts only within it: CAS as a date-time gets
    // "hh:nn", while an integer field named KURZ gets no format. The names compared must be
    // written in upper case, since n is upper-cased.
    switch (typ) {
    case MemFieldType::Float:
    case MemFieldType::Currency:
        if (one({"SAZBADPH", "DPH_KOEF", "SAZBADP"})) return {QStringLiteral("#0."), QStringLiteral("0.")};
        if (one({"MNOZLIH", "MNOZVIN", "VAHACELK"})) return {QStringLiteral("#,##0.000"), QStringLiteral("0.000")};
        if (one({"KURZ", "KURZ1", "KURZ2", "KURZK", "KURZEUR", "KOEFKURZU", "CENACM", "OBSAH", "KOEFALTMJ", "KOEFMJ",
                 "KOEFMJ2", "MNOZALT", "MNOZVAHA", "MNOZOBJEM", "KOEFVYP", "OBJEMLIHU", "NAKL_MJ", "KOEFTOP", "CENA1",
                 "CENA2", "CENA3"}))
            return {QStringLiteral("#,##0.0000"), QStringLiteral("0.0000")};
        if (one({"PROCLIHU"})) return {QStringLiteral("#,##0.0"), QStringLiteral("0.0")};
        // The empty edit format means that NastavFormatyPoli leaves the field's own edit format in
        // place.
        if (one({"EET_CASZPRAC"})) return {QStringLiteral("#0.000"), QString()};
        return {QStringLiteral("#,##0.00"), QStringLiteral("0.00")};
    case MemFieldType::Time:
        if (one({"CAS", "CASPLAN", "CASMIN", "CASMAX"})) return {QStringLiteral("hh:nn"), QString()};
        return {};
    case MemFieldType::DateTime:
        if (one({"DATZAPIS", "DATREZER", "DATREZ", "DATZPRAC", "DODANO"})) return {QStringLiteral("dd.mm.yyyy hh:nn"), QString()};
        if (one({"CAS", "CASPLAN", "CASMIN", "CASMAX"})) return {QStringLiteral("hh:nn"), QString()};
        return {};
    default:
        return {};
    }
}

// Works on the table's definitions by reference and overwrites only with non-empty texts, so
// formats set earlier survive for names and types without a rule.
void NastavFormatyPoli(MemTable& t)
{
    for (int i = 0; i < t.fieldCount(); ++i) {
        MemFieldDef& d = t.fieldDef(i);
        const FormatPole f = VratFormatPole(d.name, d.type);
        if (!f.zobrazeni.isEmpty()) d.displayFormat = f.zobrazeni;
        if (!f.editace.isEmpty()) d.editFormat = f.editace;
    }
}

// Sets display formats only and knows just two names with four decimals. Run after
// NastavFormatyPoli it replaces the finer formats: a Currency field KURZ1 goes from four decimals
// to two.
void AfterOpenKc(MemTable& t)
{
    for (int i = 0; i < t.fieldCount(); ++i) {
        MemFieldDef& d = t.fieldDef(i);
        if (d.type != MemFieldType::Currency) continue;
        const QString n = d.name.toUpper();
        d.displayFormat = n == QLatin1String("KURZ") || n == QLatin1String("KOEFKURZU") ? QStringLiteral("#,##0.0000")
                                                                                         : QStringLiteral("#,##0.00");
    }
}

// ============================================================================ copying

namespace {

// The source's field of each target field (-1 none), by the two tables'
// lists of names: worked out once while a thread copies rows between
// tables of the same layouts (a line into its copy, line after line). The
// lists are held, so a list at the same place is the same list.
struct ParyPoli {
    std::shared_ptr<const std::vector<std::pair<QString, int>>> cil, zdroj;
    std::vector<int> zdrojPole;
};

// Returns a reference into the thread's single cached pairing, which the next call with another
// pair of layouts overwrites. The lists are compared by pointer, so a repeated pair costs no name
// lookups, while alternating between two pairs rebuilds it each time.
const std::vector<int>& paryPoli(const MemTable& cil, const MemTable& zdroj)
{
    thread_local ParyPoli posledni;
    auto c = cil.sharedFieldsByUpperName();
    auto z = zdroj.sharedFieldsByUpperName();
    if (posledni.cil != c || posledni.zdroj != z) {
        std::vector<int> pary(size_t(cil.fieldCount()), -1);
        for (int i = 0; i < cil.fieldCount(); ++i) pary[size_t(i)] = zdroj.fieldIndex(cil.fieldDef(i).name);
        posledni = {std::move(c), std::move(z), std::move(pary)};
    }
    return posledni.zdrojPole;
}

} // namespace

// Copying a table onto itself does nothing. When the tables cannot be copied by index, the paired
// fields are set one by one, and target fields without a partner keep their values.
void KopirujVetu(MemTable& cil, const MemTable& zdroj)
{
    if (&cil == &zdroj) return;
    // A table of the same fields (a line into its copy buffer) goes over by
    // index, as the copy by names below would set it.
    if (cil.copyRecordFrom(zdroj)) return;
    // Taken by value: a handler of a target field may copy other rows meanwhile.
    const std::vector<int> pary = paryPoli(cil, zdroj);
    // The second bound keeps the index inside pary even if the target gains fields while its
    // handlers run.
    for (int i = 0; i < cil.fieldCount() && size_t(i) < pary.size(); ++i)
        if (pary[size_t(i)] >= 0) setFromVariant(cil.field(i), zdroj.field(pary[size_t(i)]).AsVariant());
}

// Looks up each name in the query on every call, without the cached pairing. A null column is
// turned into an invalid variant, so the target field is cleared.
void KopirujVetu(MemTable& cil, const db::Query& zdroj)
{
    for (int i = 0; i < cil.fieldCount(); ++i) {
        const int z = zdroj.fieldIndex(cil.fieldDef(i).name);
        if (z < 0) continue;
        const db::Field f = zdroj.field(z);
        setFromVariant(cil.field(i), f.isNull() ? QVariant() : f.AsVariant());
    }
}

// Meant for a target row that already holds values: if CISLO is 5 and the query's CISLO is null,
// it stays 5, where KopirujVetu would clear it.
void KopirujZDotazu(MemTable& cil, const db::Query& q)
{
    for (int i = 0; i < cil.fieldCount(); ++i) {
        const int z = q.fieldIndex(cil.fieldDef(i).name);
        if (z < 0 || q.field(z).isNull()) continue;
        cil.field(i).setValue(q.field(z).AsVariant());
    }
}

void NastavParamDotazu(const MemTable& zdroj, db::Query& cil)
{
    // Which field fills which parameter is found once per layout of the
    // table and text of the statement (a write fills the same statement from
    // the same buffer for every document and line), not by name each time.
    const auto jmena = zdroj.sharedFieldsByUpperName();
    // One entry for each name in jmena, in the same order: the index of the parameter with that
    // name, or a negative number when the statement has none.
    const std::shared_ptr<const std::vector<int>> mista = cil.paramPlaces(jmena);
    // The record's values taken at once, not asked of the table field by field.
    const std::vector<QVariant> hodnoty = zdroj.rowValues();
    // Two numberings meet here: k runs through the name list, while hodnoty is ordered by field
    // number, hence the step through the pair's second member. Parameters that no field matches
    // are not touched and must be set by the caller.
    for (size_t k = 0; k < mista->size(); ++k) {
        const int m = (*mista)[k];
        if (m < 0) continue;
        // A null value (an invalid or null variant) clears the parameter.
        cil.param(m).setValue(hodnoty[size_t((*jmena)[k].second)]);
    }
}

// Only the query's current row is read. A null is written explicitly, so a statement run
// repeatedly does not keep the value of the previous row.
void NastavParamDotazu(const db::Query& zdroj, db::Query& cil)
{
    for (int i = 0; i < zdroj.fieldCount(); ++i) {
        const QString n = zdroj.fieldName(i);
        if (!cil.hasParam(n)) continue;
        const db::Field f = zdroj.field(i);
        if (f.isNull()) cil.ParamByName(n).setNull();
        else cil.ParamByName(n).setValue(f.AsVariant());
    }
}

void KopirujDoParametru(const db::Query& zdroj, db::Query& cil) { NastavParamDotazu(zdroj, cil); }

// Reads the source's parameters and not its row, so the source need not have been executed.
// Parameters of the target that the source lacks keep their values.
void KopirujParametry(db::Query& zdroj, db::Query& cil)
{
    for (const QString& n : zdroj.paramNames())
        if (cil.hasParam(n)) cil.ParamByName(n) = zdroj.ParamByName(n);
}

void KopirujPredchozi(MemTable& zdroj, MemTable& cil)
{
    if (!cil.isActive() || !zdroj.isActive()) return;
    // Controls are off while the source moves back and forth, so that attached views do not follow
    // it. Both the normal end and the catch branch switch them on again; a new early return in
    // between must do so too.
    zdroj.DisableControls();
    try {
        // Has to come before Prior: when source and target are one table, the move would otherwise
        // start from the unsaved row.
        if (cil.state() == MemTable::State::Insert) cil.Cancel();
        zdroj.Prior();
        // Bof after Prior means that there was no previous row. Nothing is appended then, but an
        // unsaved insert has already been cancelled.
        if (!zdroj.Bof()) {
            // The values are taken first: the source may be the target itself.
            QList<QPair<QString, QVariant>> hodnoty;
            for (int i = 0; i < zdroj.fieldCount(); ++i) hodnoty.append({zdroj.fieldDef(i).name, zdroj.field(i).AsVariant()});
            cil.Append();
            for (const auto& h : hodnoty) {
                const int i = cil.fieldIndex(h.first);
                if (i >= 0) setFromVariant(cil.field(i), h.second);
            }
            // Returns a separate source to the row it stood on before Prior. With one table as
            // both sides the cursor is on the new unposted row, and moving would leave it.
            if (&zdroj != &cil) zdroj.Next();
        }
    } catch (...) {
        zdroj.EnableControls();
        throw;
    }
    zdroj.EnableControls();
}

// A target already in Edit or Insert gets no new row: the values go into the record being edited.
// Posting is left to the caller in both cases.
void PridejVetu(const MemTable& zdroj, MemTable& cil)
{
    if (cil.state() == MemTable::State::Browse) cil.Append();
    KopirujVetu(cil, zdroj);
}

// The query is not advanced, so a caller that adds several rows steps it itself and posts between
// the calls.
void PridejVetu(const db::Query& zdroj, MemTable& cil)
{
    if (cil.state() == MemTable::State::Browse) cil.Append();
    KopirujVetu(cil, zdroj);
}

void PrevezmiHodnotu(MemTable& cil, const MemTable& zdroj, QTableView* grid)
{
    if (!grid || !cil.isActive()) return;
    if (cil.state() == MemTable::State::Browse) {
        if (cil.IsEmpty()) return;
        cil.Edit();
    }
    // The source offers a value only while its own record is being edited or inserted; in browse
    // nothing is taken over.
    if (zdroj.state() != MemTable::State::Edit && zdroj.state() != MemTable::State::Insert) return;
    auto* model = qobject_cast<MemTableModel*>(grid->model());
    if (!model) return;
    const QModelIndex ix = grid->currentIndex();
    const QString jmeno = model->fieldName(ix.isValid() ? ix.column() : -1);
    const int i = cil.fieldIndex(jmeno);
    const int z = zdroj.fieldIndex(jmeno);
    // The column must exist in both tables, and neither the field definition nor the grid's model
    // may be read-only.
    if (i < 0 || z < 0 || cil.fieldDef(i).readOnly || model->isReadOnly()) return;
    const MemField f = cil.field(i);
    // The question appears only when something would be lost; a null or empty text is overwritten
    // without asking. A refusal also skips the Enter below, so the grid stays on its cell.
    if (!f.isNull() && !f.AsString().isEmpty()
        && !ui::Question(QStringLiteral("Přepsat hodnotu \"") + f.AsString() + QStringLiteral("\" ?")))
        return;
    setFromVariant(f, zdroj.field(z).AsVariant());
    // sendEvent delivers the key before it returns and does not take ownership, which is why the
    // event can live on the stack. It comes after the value is set, so the grid moves on from a
    // filled cell.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(grid, &enter);
}

void PrevezmiHodnotuCR(MemTable& cil, const MemTable& zdroj, QTableView* grid) { PrevezmiHodnotu(cil, zdroj, grid); }

// ============================================================================ lists

void VratSeznamPoli(const MemTable& t, QString& pole, QString& parametry, QString& vynechat)
{
    vratSeznam(t.fieldNames(), pole, parametry, vynechat);
}

void VratSeznamPoli(const db::Query& q, QString& pole, QString& parametry, QString& vynechat)
{
    QStringList jmena;
    for (int i = 0; i < q.fieldCount(); ++i) jmena << q.fieldName(i);
    vratSeznam(jmena, pole, parametry, vynechat);
}

bool PlatnyNazevTabulky(const QString& tabulka)
{
    // One letter and up to 30 further characters make the limit of 31. The expression is static,
    // so it is compiled once and not for each name.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    return re.match(tabulka).hasMatch();
}

void DefinujPodleTabulky(db::Transaction& tr, MemTable& t, const QString& tabulka, std::span<const MemFieldSpec> navic)
{
    // The table is closed before the name is checked, so it ends closed even when the name is
    // refused with an exception.
    t.Close();
    db::Query q(tr, QStringLiteral("SELECT FIRST 0 * FROM ") + nazevNeboChyba(tabulka));
    // Preparing is enough: the columns are described without running the statement, and no rows
    // are wanted.
    q.prepare();
    KopirujFieldDefs(t, q);
    // A column of the database table wins over an extra field of the same name, whose type and
    // size are then ignored.
    for (const MemFieldSpec& f : navic)
        if (!t.hasField(QLatin1String(f.name))) t.addField(QLatin1String(f.name), f.type, f.size);
}

void VyprazdniTabulku(MemTable& t)
{
    // The order matters: the table must be open to be emptied, and a pending edit or insert is
    // dropped first so that the emptying starts in browse.
    if (!t.isActive()) t.Open();
    if (t.state() != MemTable::State::Browse) t.Cancel();
    t.EmptyTable();
}

void VratSeznamPoliTab(db::Transaction& tr, const QString& tabulka, QString& pole, QString& parametry, QString& vynechat)
{
    // The columns are asked of the server once per attachment (the writes build
    // their INSERT for every document); the transaction is running afterwards
    // either way, as the caller's next statement expects.
    const QStringList sloupce = db::tableColumns(tr, nazevNeboChyba(tabulka));
    if (!tr.active()) tr.start();
    vratSeznam(sloupce, pole, parametry, vynechat);
}

QStringList SloupceZapisuTab(db::Transaction& tr, const QString& tabulka)
{
    // The table name is bound as a value here, so it needs no check of its form. The catalogue
    // holds ordinary names in upper case, hence the upper-casing; an unknown table gives an empty
    // list. Columns with RDB$COMPUTED_BLR are computed by the server and cannot be written.
    db::Query q(tr, QStringLiteral("select trim(R.RDB$FIELD_NAME) from RDB$RELATION_FIELDS R"
                                   " join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                   " where R.RDB$RELATION_NAME = :T and F.RDB$COMPUTED_BLR is null"
                                   " order by R.RDB$FIELD_POSITION"));
    q.ParamByName(QStringLiteral("T")).setString(tabulka.trimmed().toUpper());
    QStringList r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString().trimmed().toUpper();
    return r;
}

QString VratSloupceTab(db::Database& databaze, const QString& tabulka)
{
    db::Transaction tr(databaze);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select first 0 * from ") + nazevNeboChyba(tabulka));
    q.ExecQuery();
    // The comma at both ends lets a caller look for ",NAME," and find the first and last columns
    // too, without hitting part of a longer name.
    QString out = QStringLiteral(",");
    for (int i = 0; i < q.fieldCount(); ++i) out += q.fieldName(i).toUpper() + QLatin1Char(',');
    q.Close();
    return out;
}

QString VratSloupceTab(const QString& tabulka)
{
    // A missing connection is thrown here, whereas NaplnFieldDefs reports it and returns false.
    if (!DataModule1) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    // Only the first letter after trimming decides, in either case.
    const bool reality = tabulka.trimmed().startsWith(QLatin1Char('R'), Qt::CaseInsensitive);
    return VratSloupceTab(reality ? DataModule1->DBReal : DataModule1->pFIBDBData, tabulka);
}

// ============================================================================ definitions

void KopirujFieldDefs(MemTable& t, const db::Query& zdroj)
{
    t.clearFields();
    for (int i = 0; i < zdroj.fieldCount(); ++i) {
        bool ok = false;
        // The size is passed on for texts only; other types get 0. Columns refused by typSloupce
        // leave no field, so the table may have fewer fields than the query has columns.
        const MemFieldType typ = typSloupce(zdroj.fieldType(i), zdroj.fieldScale(i), ok);
        if (!ok) continue;
        try {
            t.addField(zdroj.fieldName(i).toUpper(), typ, typ == MemFieldType::String ? zdroj.fieldSize(i) : 0);
        } catch (const MemTableError&) {
            // e.g. the same name twice in a join: the first one stands
        }
    }
}

// The query must already be executed and stand on its first row, since the loop starts by reading.
// The fields are defined before Open, and an empty result leaves the table open without rows. The
// transaction stays with the caller.
void NaplnZDotazu(MemTable& t, db::Query& q)
{
    KopirujFieldDefs(t, q);
    t.Open();
    for (; !q.Eof(); q.Next()) {
        t.Append();
        KopirujVetu(t, q);
        t.Post();
    }
    q.Close();
    t.First();
}

void KopirujFieldDefs(MemTable& t, const MemTable& zdroj)
{
    // Without this test clearFields would wipe the source before it was read.
    if (&t == &zdroj) return;
    t.clearFields();
    for (int i = 0; i < zdroj.fieldCount(); ++i) {
        const MemFieldDef& d = zdroj.fieldDef(i);
        try {
            // Only name, type and size are carried over. Display formats and the read-only mark
            // are not, so call NastavFormatyPoli afterwards where formats are needed.
            t.addField(d.name.toUpper(), d.type, d.size);
        } catch (const MemTableError&) {
        }
    }
}

namespace {

// The definitions of a table from the cache (HCT1) while they match the live
// table, else from the live table, written back to the cache. Both
// transactions end with this routine: only the cache's new row is committed.
void nactiFieldDefs(MemTable& t, const QString& arg, bool select, db::Database& data, db::Database& cache)
{
    db::Transaction trCache(cache);
    db::Transaction trData(data);
    trCache.start();
    bool zCache = false;
    // A SELECT has no row in HCT1, which is keyed by the table name, so it skips both the reading
    // here and the writing below.
    if (!select) {
        db::Query q(trCache, QStringLiteral("select * from HCT1 where Tabulka = :Tabulka"));
        q.ParamByName(QStringLiteral("Tabulka")).setString(arg.toUpper());
        q.ExecQuery();
        if (!q.Eof() && !q.FieldByName(QStringLiteral("FieldDefs")).isNull()) {
            zCache = t.loadDefinition(q.FieldByName(QStringLiteral("FieldDefs")).AsBytes());
            if (!zCache) ZapisLog(QStringLiteral("HCT1: definice tabulky %1 není čitelná, sestaví se znovu").arg(arg));
        }
        q.Close();
    }
    // The live statement is prepared even when the cache gave a definition, because its column
    // count is what the cached one is checked against.
    db::Query zivy(trData, select ? arg : QStringLiteral("SELECT FIRST 0 * FROM ") + arg);
    zivy.prepare();
    // The number of fields is the whole comparison: 12 cached fields against 13 live columns mean
    // a rebuild, 13 against 13 keep the cached definition.
    if (zCache && t.fieldCount() == zivy.fieldCount()) return;
    KopirujFieldDefs(t, zivy);
    if (select) return;
    try {
        // Delete and insert share one transaction, so others see either the old row or the new
        // one. The upper-cased name must be the same in the select, the delete and the insert, or
        // the row is not found again.
        db::Query del(trCache, QStringLiteral("delete from HCT1 where Tabulka = :Tabulka"));
        del.ParamByName(QStringLiteral("Tabulka")).setString(arg.toUpper());
        del.ExecQuery();
        // The values go in by position, so HCT1 must have exactly these two columns in this order.
        db::Query ins(trCache, QStringLiteral("insert into HCT1 values (:Tabulka,:FieldDefs)"));
        ins.ParamByName(QStringLiteral("Tabulka")).setString(arg.toUpper());
        ins.ParamByName(QStringLiteral("FieldDefs")).setBytes(t.saveDefinition());
        ins.ExecQuery();
        trCache.commit();
    } catch (const db::DbError& e) {
        // Another workstation writes the same table's row at this moment: the
        // definitions came from the live table, and the cache is the other's.
        if (!e.isLockConflict() && !e.hasCode(335544665L)) throw;
        trCache.rollbackQuietly();
    }
}

} // namespace

// Turns database errors into a report and false; other exceptions pass through. After false do not
// rely on the fields: a cached definition may have been loaded before the live statement failed.
// The name in zmena tells the report which entry point was called.
bool NaplnFieldDefs(MemTable& t, const QString& tabulkaNeboSelect, db::Database& data, db::Database& cache, const QString& zmena)
{
    const QString arg = tabulkaNeboSelect.trimmed();
    const bool select = arg.toUpper().startsWith(QLatin1String("SELECT"));
    try {
        if (!select && !PlatnyNazevTabulky(arg))
            throw db::DbError(QStringLiteral("Neplatný název tabulky: %1").arg(tabulkaNeboSelect), -104);
        nactiFieldDefs(t, arg, select, data, cache);
        return true;
    } catch (const db::DbError& e) {
        nahlasChybu(arg, zmena, e.text());
        return false;
    }
}

bool NaplnFieldDefs(MemTable& t, const QString& tabulkaNeboSelect)
{
    if (!DataModule1) {
        nahlasChybu(tabulkaNeboSelect, QStringLiteral("NaplnFieldDefs"), QStringLiteral("Databáze není připojena"));
        return false;
    }
    return NaplnFieldDefs(t, tabulkaNeboSelect, DataModule1->pFIBDBData, DataModule1->pFIBDBSys);
}

bool NaplnFieldDefsR(MemTable& t, const QString& tabulkaNeboSelect)
{
    if (!DataModule1) {
        nahlasChybu(tabulkaNeboSelect, QStringLiteral("NaplnFieldDefsR"), QStringLiteral("Databáze není připojena"));
        return false;
    }
    // Only the data database differs from the short form above; the cache stays in the system
    // database. The last argument makes a report name this function and not the default one.
    return NaplnFieldDefs(t, tabulkaNeboSelect, DataModule1->DBReal, DataModule1->pFIBDBSys,
                          QStringLiteral("NaplnFieldDefsR"));
}

// Takes a table name only, since a SELECT text fails the name check, and neither reads nor writes
// HCT1.
bool NaplnFieldDefsCDS(MemTable& t, const QString& tabulka)
{
    if (!DataModule1) return false;
    try {
        db::Transaction tr(DataModule1->pFIBDBData);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select first 0 * from ") + nazevNeboChyba(tabulka));
        q.prepare();
        KopirujFieldDefs(t, q);
        return true;
    } catch (const db::DbError& e) {
        nahlasChybu(tabulka, QStringLiteral("NaplnFieldDefsCDS"), e.text());
        return false;
    }
}

// ============================================================================ grid, sort, search

QColor BarvaTitulku(const QString& pole, const QString& klice)
{
    QString k = klice.toUpper();
    k.replace(QLatin1Char(','), QLatin1Char(';'));
    const QStringList casti = k.split(QLatin1Char(';'));
    const QString p = pole.toUpper();
    QColor barva(0xA6, 0xCA, 0xF0);   // sky blue
    const QColor barvy[3] = {QColor(0x00, 0xFF, 0xFF), QColor(0xC0, 0xDC, 0xC0), QColor(0x00, 0xFF, 0x00)};
    // Later keys overwrite earlier ones, so a field in the first and third keys gets the third
    // colour. With keys "ROK;CISLO" the field CISLO matches index 1 and becomes money green. The
    // test for an empty name is needed because each text contains the empty one.
    for (int i = 0; i < 3 && i < casti.size(); ++i)
        if (!p.isEmpty() && casti[i].contains(p)) barva = barvy[i];
    return barva;
}

void ObarviTitulky(QAbstractItemModel& model, const QStringList& poleSloupcu, const QString& klice)
{
    // Stops at the shorter of the two counts, so a list of fields longer or shorter than the model
    // is accepted.
    for (int c = 0; c < poleSloupcu.size() && c < model.columnCount(); ++c)
        model.setHeaderData(c, Qt::Horizontal, BarvaTitulku(poleSloupcu[c], klice), Qt::BackgroundRole);
}

void ObarviTitulky(MemTableModel& model, const QString& klice)
{
    QStringList pole;
    for (int c = 0; c < model.columnCount(); ++c) pole << model.fieldName(c);
    ObarviTitulky(static_cast<QAbstractItemModel&>(model), pole, klice);
}

// The two lists run in parallel: the direction at an index belongs to the field at that index.
// Missing directions are filled with 0 first, so fields {ROK, CISLO} with directions {1} become
// {1, 0}, and setting CISLO to 2 gives {1, 2}.
void PridejTrideni(const QString& pole, bool pridat, uint8_t smer, QList<uint8_t>& smery, QStringList& poleTrideni)
{
    if (!pridat) {
        poleTrideni = QStringList{pole};
        smery = QList<uint8_t>{smer};
        return;
    }
    while (smery.size() < poleTrideni.size()) smery.append(0);
    const qsizetype i = poleTrideni.indexOf(pole);
    if (i >= 0) {
        smery[i] = smer;
    } else {
        poleTrideni.append(pole);
        // The index is that of the field just appended, so the pair stays aligned even if there
        // were more directions than fields.
        smery.insert(poleTrideni.size() - 1, smer);
    }
}

void NajdiPostupne(MemTable& t, const QString& pole, const QString& text)
{
    if (!t.isActive() || text.isEmpty()) return;
    // A start outside the text falls back to 1. With 3 and "NOVAK" the prefixes tried are NOV,
    // NOVA and NOVAK; with 8 they begin at N.
    int od = TS001.AutCisPrvni;
    if (od <= 0 || od > text.size()) od = 1;
    for (int n = od; n <= text.size(); ++n)
        t.Locate(pole, text.left(n), MemTable::CaseInsensitive | MemTable::PartialKey);
    // The stepping relies on the list being sorted ascending by this field. If each remaining row
    // sorts before the text, the table ends at Eof.
    const MemField f = t.FieldByName(pole);
    while (!t.Eof() && f.AsString().compare(text) < 0) t.Next();
}

void NastavHledaniKnihy(const HledaniKnihy* hledani) { g_hledani = hledani; }

bool NajdiVKnize(MemTable& seznam, const QString& poleSloupce, const QString& text)
{
    // These two columns are refused whatever the text is, and the caller sees the same false as
    // for a row not found.
    const QString sloupec = poleSloupce.trimmed().toUpper();
    if (!seznam.isActive() || text.isEmpty() || sloupec == QLatin1String("VAREAN") || sloupec == QLatin1String("VARJK"))
        return false;
    // Values and fields pair up by position and anything beyond three is dropped: "A+B+C+D"
    // searches for A, B and C.
    QStringList hodnoty = text.split(QLatin1Char('+')).mid(0, 3);
    QStringList pole = poleSloupce.split(QLatin1Char(';'), Qt::SkipEmptyParts).mid(0, 3);
    for (QString& p : pole) p = p.trimmed();
    if (pole.isEmpty()) return false;
    while (hodnoty.size() < 3) hodnoty << QString();
    // A leading "*" is given exactly one at the end, so "*nov" and "*nov**" both become "*nov*". A
    // lone "*" stays as it is.
    for (QString& h : hodnoty) {
        if (h.startsWith(QLatin1Char('*')) && h.size() > 1) {
            while (h.endsWith(QLatin1Char('*'))) h.chop(1);
            h += QLatin1Char('*');
        }
    }
    unsigned volby = MemTable::CaseInsensitive | MemTable::PartialKey | MemTable::Nearest;
    bool masky = false;
    // One mask in any value switches the whole search to wildcards, and the other values then lose
    // the partial and nearest matching as well.
    for (const QString& h : hodnoty) masky = masky || h.contains(QLatin1Char('*')) || h.contains(QLatin1Char('?'));
    if (masky) {
        for (QString& h : hodnoty) {
            h.replace(QLatin1Char('*'), QLatin1Char('%'));
            h.replace(QLatin1Char('?'), QLatin1Char('_'));
        }
        volby = MemTable::CaseInsensitive | MemTable::Wildcards;
    }
    // Fields without a value are dropped from the end, the third before the second. "2024+15" on
    // three fields searches the first two, while "A++C" keeps only the first, because an empty
    // second value also discards the third.
    if (pole.size() == 3 && hodnoty[2].isEmpty()) pole.removeLast();
    if (pole.size() >= 2 && hodnoty[1].isEmpty()) pole = pole.mid(0, 1);
    QVariantList v;
    for (int i = 0; i < pole.size(); ++i) v << hodnoty[i];
    // A single field is searched with a plain value, several with a list in the order of the
    // joined names.
    return seznam.Locate(pole.join(QLatin1Char(';')), pole.size() == 1 ? v.first() : QVariant(v), volby);
}

bool NajdiVKnize(int sloupec, const QString& text)
{
    // A partly loaded list is not searched, as the row might not be in it yet. False therefore
    // means either not found or no search possible.
    if (!g_hledani || !g_hledani->seznam || !g_hledani->nactenoVse) return false;
    if (sloupec < 0 || sloupec >= g_hledani->sloupce.size()) return false;
    return NajdiVKnize(*g_hledani->seznam, g_hledani->sloupce[sloupec], text);
}
