/*
 * Builds one parameterised insert over the columns a table has, fills it by column name or from a
 * memory table's row, and runs it. Texts given through nastav and zRadku are also kept in texty_
 * under upper-case column names; when the database refuses a row, proved compares them with the
 * lengths in its catalogue to name the column that is too short. Parameters keep their values
 * between runs, so a caller repeating the insert must set or clear whatever differs.
 */
#include "documents/sklad/vkladradku.h"
#include <stdexcept>
#include "platform/db/dberror.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace doklad {

namespace {
constexpr long kPreteceni = 335544321L;      // arithmetic exception, numeric overflow, or string truncation
constexpr long kDelsiRetezec = 335544914L;   // string right truncation
// The table of any insert but the stock lines', which the stock-line writer values first.
const QString& mimoRadkySkladu(const QString& tabulka)
{
    if (tabulka.trimmed().compare(QLatin1String("S022"), Qt::CaseInsensitive) == 0)
        throw std::logic_error("stock lines are written by the stock-line writer alone");
    return tabulka;
}

} // namespace

// mimoRadkySkladu runs while the arguments are evaluated, so a refused table throws before the
// other constructor starts.
VkladRadku::VkladRadku(db::Transaction& tr, const QString& tabulka)
    : VkladRadku(tr, mimoRadkySkladu(tabulka), ProRadkySkladu{})
{
}

VkladRadku::VkladRadku(db::Transaction& tr, const QString& tabulka, ProRadkySkladu) : tr_(tr), tabulka_(tabulka), q_(tr)
{
    QString pole, parametry, vynechat;
    VratSeznamPoliTab(tr, tabulka, pole, parametry, vynechat);
    for (const QString& p : pole.split(QLatin1Char(','), Qt::SkipEmptyParts)) sloupce_ << p.trimmed().toUpper();
    q_.setSql(QStringLiteral("insert into ") + tabulka + QStringLiteral(" (") + pole + QStringLiteral(") values (")
              + parametry + QLatin1Char(')'));
}

void VkladRadku::nastav(const QString& pole, const QVariant& hodnota)
{
    if (!q_.hasParam(pole)) return;
    nastavKlic(pole.toUpper(), hodnota);
}

void VkladRadku::nastavKlic(const QString& klic, const QVariant& hodnota)
{
    // texty_ must follow the parameter: a text left behind after a null or a number would make
    // proved blame a column for a value it no longer holds.
    if (!hodnota.isValid() || hodnota.isNull()) {
        q_.ParamByName(klic).setNull();
        texty_.remove(klic);
        return;
    }
    q_.ParamByName(klic).setValue(hodnota);
    if (hodnota.typeId() == QMetaType::QString) texty_.insert(klic, hodnota.toString());
    else texty_.remove(klic);
}

void VkladRadku::zRadku(const MemTable& t)
{
    const int n = t.fieldCount();
    // Names are matched again only when the table's address or field count changes, so a table in
    // use must keep its fields' names and order.
    if (zRadkuTabulka_ != &t || zRadkuKlice_.size() != size_t(n)) {
        zRadkuTabulka_ = &t;
        zRadkuKlice_.clear();
        for (int i = 0; i < n; ++i) {
            const QString& jmeno = t.fieldDef(i).name;
            zRadkuKlice_.push_back(q_.hasParam(jmeno) ? jmeno.toUpper() : QString());
        }
    }
    for (int i = 0; i < n; ++i) {
        const QString& klic = zRadkuKlice_[size_t(i)];
        if (klic.isNull()) continue;
        const MemField f = t.field(i);
        // A null field clears its parameter, or the previous row's value would be inserted again.
        nastavKlic(klic, f.isNull() ? QVariant() : f.AsVariant());
    }
}

QVariant VkladRadku::hodnota(const QString& pole)
{
    if (!q_.hasParam(pole)) return {};
    return q_.ParamByName(pole.toUpper()).value();
}

db::Param& VkladRadku::parametr(const QString& pole)
{
    if (!q_.hasParam(pole)) return mimo_;
    // The caller sets the value past nastavKlic, so a text kept from before would no longer match
    // it.
    texty_.remove(pole.toUpper());
    return q_.ParamByName(pole.toUpper());
}

void VkladRadku::proved()
{
    try {
        q_.ExecQuery();
    } catch (const db::DbError& e) {
        if (!e.hasCode(kPreteceni) && !e.hasCode(kDelsiRetezec)) throw;
        db::Query d(tr_, QStringLiteral("select trim(r.RDB$FIELD_NAME) as POLE, f.RDB$CHARACTER_LENGTH as DELKA"
                                        " from RDB$RELATION_FIELDS r"
                                        " join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
                                        " where r.RDB$RELATION_NAME = :TABULKA and f.RDB$CHARACTER_LENGTH is not null"));
        d.ParamByName(QStringLiteral("TABULKA")).setString(tabulka_);
        d.ExecQuery();
        for (; !d.Eof(); d.Next()) {
            const QString pole = d.FieldByName(QStringLiteral("POLE")).AsString();
            const int delka = d.FieldByName(QStringLiteral("DELKA")).AsInteger();
            const auto it = texty_.constFind(pole);
            if (it == texty_.cend() || it->size() <= delka) continue;
            throw db::DbError(e.text() + QStringLiteral("\n-column \"%1\".\"%2\": expected length %3, actual %4")
                                             .arg(tabulka_, pole)
                                             .arg(delka)
                                             .arg(it->size()),
                              e.sqlCode(), e.fbCodes(), e.osError(), e.sql());
        }
        // Reached when no kept text is too long, as with a numeric overflow, which shares a code
        // with long texts, or a text set through parametr; the database's own error then goes on
        // unchanged.
        throw;
    }
}

} // namespace doklad
