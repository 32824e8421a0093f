/*
 * Finds the module form that holds a code list, looks up values in its in-memory table and fills
 * such tables from the database. The code's letter selects the form, and the form supplies the
 * table and its key fields. Two process-wide hashes, keyed by trimmed upper-case names, hold the
 * refresh counters and the queries registered in place of the plain SELECT. A query must be
 * registered before the load that is to use it.
 */
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/zmenycis.h"
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/context/modulforma.h"
#include "shared/dialogs/statusbar.h"

namespace {

// The module letter that owns a list code: the first letter for the stock,
// payroll, asset and office lists, "U" (accounting) for every other code.
QChar pismenoVlastnika(const QString& kod)
{
    const QString k = kod.trimmed();
    const QChar p = k.isEmpty() ? QChar() : k.at(0).toUpper();
    if (p == u'S' || p == u'M' || p == u'I' || p == u'D' || p == u'K') return p;
    return u'U';
}


// The owner's table and key fields of a list; an empty key text when no form holds it.
void nastavCis(const QString& kod, MemTable*& tabulka, QString& klice)
{
    tabulka = nullptr;
    klice.clear();
    if (TModulForma* vlastnik = VlastnikCis(kod)) vlastnik->NastavCis(kod, tabulka, klice);
    // Callers test only the key text: when it is not empty, the table pointer is set too.
    if (!tabulka) klice.clear();
}

// Both sides of a comparison are trimmed and upper-cased, so " ab " finds "AB"; the searched value
// is also cut to 40 characters.
QString klicHledani(const QString& hodnota) { return hodnota.trimmed().toUpper().left(40); }

QString klicRadku(const MemTable& t, const QString& pole) { return t.FieldByName(pole).AsString().trimmed().toUpper(); }

// A plain column or table name, safe to write into a statement.
bool platneJmeno(const QString& jmeno)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    return re.match(jmeno).hasMatch();
}

} // namespace

TModulForma* VlastnikCis(const QString& kod)
{
    const QChar pismeno = pismenoVlastnika(kod);
    // The first form whose letters include the code's wins; null when none does.
    for (TModulForma* forma : ModuloveFormy())
        if (forma->popis().pismena.contains(pismeno)) return forma;
    return nullptr;
}

// `stav` ends as 0 for success, 1 when no row matches, 2 when "#" asks for a field the table
// lacks, and 9 for an unknown list, which also shows a message. A matching row without the field
// leaves 0 and an empty value.
void VratHodnotuCis(const QString& kod, const QString& klic1, const QString& klic2, const QString& pole,
                    uint8_t& stav, QString& hodnota)
{
    stav = 0;
    hodnota.clear();
    MemTable* t = nullptr;
    QString klice;
    nastavCis(kod, t, klice);
    if (klice.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Neznámý číselník - ") + kod);
        stav = 9;
        return;
    }
    const QStringList casti = klice.split(u';');
    const QString pole1 = casti.value(0).trimmed();
    const QString pole2 = casti.value(1).trimmed();

    // "#" reads the current row without moving. A successful search leaves the table on its match,
    // so further fields of that row can be read this way.
    if (klic1 == QLatin1String("#")) {
        if (!t->hasField(pole)) stav = 2;
        else if (t->isActive() && !t->IsEmpty()) hodnota = t->FieldByName(pole).AsString();
        return;
    }

    const QString hledany1 = klicHledani(klic1);
    const QString hledany2 = klicHledani(klic2);
    bool nalezen = false;
    if (t->isActive()) {
        for (t->First(); !t->Eof(); t->Next()) {
            if (klicRadku(*t, pole1) != hledany1) continue;
            // `klic2` is ignored when the list has a single key field; otherwise both must match,
            // and the first such row is taken.
            if (!pole2.isEmpty() && klicRadku(*t, pole2) != hledany2) continue;
            nalezen = true;
            break;
        }
    }
    if (!nalezen) {
        stav = 1;
        return;
    }
    if (t->hasField(pole)) hodnota = t->FieldByName(pole).AsString();
}

int VratPocetCis(const QString& kod)
{
    MemTable* t = nullptr;
    QString klice;
    nastavCis(kod, t, klice);
    // -1 means an unknown list, 0 a known one that is closed or empty.
    if (klice.isEmpty()) return -1;
    return t->isActive() ? t->RecordCount() : 0;
}

namespace {

QHash<QString, unsigned>& zmenyCiselniku()
{
    static QHash<QString, unsigned> zmeny;
    return zmeny;
}

} // namespace

// A list never refreshed gives 0, and asking adds no entry.
unsigned ZmenyCis(const QString& kod) { return zmenyCiselniku().value(kod.trimmed().toUpper()); }

void ObnovCis(const QString& kod)
{
    // Counted before the load, so the number rises even when no form holds the list or the load
    // throws.
    ++zmenyCiselniku()[kod.trimmed().toUpper()];
    MemTable* t = nullptr;
    QString klice;
    nastavCis(kod, t, klice);
    if (klice.isEmpty()) return;
    NactiCis(*t, kod.trimmed().toUpper(), klice);
}

namespace {

QHash<QString, QString>& dotazyCiselniku()
{
    static QHash<QString, QString> dotazy;
    return dotazy;
}

} // namespace

void RegistrujDotazCiselniku(const QString& tabulka, const QString& dotaz)
{
    // A later registration for the same table replaces the earlier one. The load may append ORDER
    // BY, so the query must not end with its own.
    dotazyCiselniku().insert(tabulka.trimmed().toUpper(), dotaz);
}

void NactiCis(MemTable& cis, const QString& tname, const QString& klic, bool nactiData)
{
    // Closing comes first, so a call with `nactiData` false just leaves the list closed.
    cis.Close();
    if (!nactiData) return;
    if (!DataModule1) throw std::logic_error("loading a code list needs the data module");

    const QString tabulka = tname.trimmed().toUpper();
    QStringList klice;
    // Keys may be separated by semicolons or commas: "A;B" sorts by "A,B" in the statement and
    // indexes by "A;B".
    for (const QString& k : QString(klic).replace(u';', u',').split(u',', Qt::SkipEmptyParts))
        klice << k.trimmed();
    // Names are written into the statement's text and cannot be bound as parameters, so each is
    // checked before it is used.
    if (!platneJmeno(tabulka)) throw db::DbError(QStringLiteral("Neplatný název tabulky: %1").arg(tname), -104);
    for (const QString& k : klice)
        if (!platneJmeno(k)) throw db::DbError(QStringLiteral("Neplatný klíč číselníku %1: %2").arg(tname, klic), -104);

    UkazPrubeh(QStringLiteral("Načítám číselník (") + tname + QLatin1Char(')'));
    // Lets the progress text be painted while clicks and keys wait, so the user cannot start
    // another action in the middle of the load.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    QString sql = dotazyCiselniku().value(tabulka, QStringLiteral("SELECT * FROM ") + tabulka);
    if (!klice.isEmpty()) sql += QStringLiteral(" ORDER BY ") + klice.join(u',');

    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(tr, sql);
    q.ExecQuery();
    // The columns come from the executed query, so a registered query also decides which fields
    // the list has.
    KopirujFieldDefs(cis, q);
    cis.tableName = tabulka;
    cis.Open();
    cis.DisableControls();
    try {
        for (; !q.Eof(); q.Next()) {
            cis.Append();
            KopirujVetu(cis, q);
            cis.Post();
        }
    } catch (...) {
        // Controls must be enabled again on failure too, or they would stay disabled; the rows
        // added so far remain.
        cis.EnableControls();
        throw;
    }
    cis.EnableControls();
    cis.setIndexFieldNames(klice.join(u';'));
    q.Close();
}
