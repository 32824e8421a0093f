#include "shared/transfer/polecsv.h"

#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/context/th002.h"

namespace polecsv {

// Trims spaces and control characters at both ends.
QString trimControl(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= ' ') ++b;
    while (e > b && s.at(e - 1).unicode() <= ' ') --e;
    return s.mid(b, e - b);
}

QChar delimiterOf(const QString& line)
{
    if (line.contains(QLatin1Char('\t'))) return QLatin1Char('\t');
    if (line.contains(QLatin1Char(';'))) return QLatin1Char(';');
    if (line.contains(QLatin1Char('|'))) return QLatin1Char('|');
    return QLatin1Char(',');
}

QString keyOf(const MemTable& t, const QStringList& keys)
{
    QString k;
    for (const QString& f : keys) {
        k += t.FieldByName(f).AsString();
        k += QChar(0x1F);
    }
    return k;
}

void addValue(const MemField& target, const MemField& source)
{
    switch (target.type()) {
    case MemFieldType::Currency: target.setAsCurrency(target.AsCurrency() + source.AsCurrency()); break;
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt: target.setAsInteger(target.AsInt64() + source.AsInt64()); break;
    default: target.setAsDouble(target.AsDouble() + source.AsDouble()); break;
    }
}

// ---- the administrator's trace of a merge
int cellWidth(const MemFieldDef& d)
{
    int w = 10;
    if (d.type == MemFieldType::String) w = d.size > 0 ? d.size : 40;
    else if (d.type == MemFieldType::Currency) w = 12;
    return std::min(w, 40);
}

bool isInteger(MemFieldType t)
{
    return t == MemFieldType::SmallInt || t == MemFieldType::Integer || t == MemFieldType::LargeInt;
}

QString cell(const MemTable& t, int i)
{
    const MemFieldDef& d = t.fieldDef(i);
    const int w = cellWidth(d);
    const MemField f = t.field(i);
    QString s;
    if (isInteger(d.type)) s = f.isNull() ? QString() : QString::number(f.AsInt64());
    else if (d.type == MemFieldType::Currency) s = f.isNull() ? QString() : QString::number(f.AsDouble(), 'f', 2);
    else s = f.AsString();
    const bool right = isInteger(d.type) || d.type == MemFieldType::Currency;
    s = right ? s.rightJustified(w, QLatin1Char(' '), true) : s.leftJustified(w, QLatin1Char(' '), true);
    return s + QLatin1Char(';');
}

QString headerCell(const MemFieldDef& d)
{
    const int w = cellWidth(d);
    const QString s = d.type == MemFieldType::String ? d.name.leftJustified(w, QLatin1Char(' '), true)
                                                     : d.name.rightJustified(w, QLatin1Char(' '), true);
    return s + QLatin1Char(';');
}

QString rowLine(const MemTable& t)
{
    QString line;
    for (int i = 0; i < t.fieldCount(); ++i) line += cell(t, i);
    return line;
}

} // namespace polecsv

using namespace polecsv;

QString VezmiPoleCSV(QString& line)
{
    const QChar delim = delimiterOf(line);
    if (!line.isEmpty() && !line.endsWith(delim)) line += delim;
    qsizetype end = -1;
    if (!line.startsWith(QLatin1Char('"'))) {
        end = line.indexOf(delim);
    } else {
        line.remove(0, 1);
        const QString quoteDelim = QString(QLatin1Char('"')) + delim;
        qsizetype q = line.indexOf(quoteDelim);
        if (q < 0) q = line.indexOf(QLatin1Char('"'));
        if (q >= 0) {
            line.remove(q, 1);
            end = line.indexOf(delim, q);
        }
    }
    QString field;
    if (end < 0) {
        // no end: the rest of the line, without the delimiter that ends every line here
        field = line;
        if (field.endsWith(delim)) field.chop(1);
        line.clear();
    } else {
        field = line.left(end);
        line.remove(0, end + 1);
    }
    return trimControl(field);
}

void ExportMergeCSV(MemTable& table, const QString& key1, const QString& key2, const QString& sumFields,
                    const QString& key3, const QString& traceFile)
{
    QStringList keys{key1};
    if (!key2.isEmpty()) keys << key2;
    if (!key3.isEmpty()) keys << key3;
    QStringList sums;
    for (const QString& s : sumFields.split(QLatin1Char(','), Qt::SkipEmptyParts)) sums << s.trimmed();

    MemTable merged;
    for (int i = 0; i < table.fieldCount(); ++i) {
        const MemFieldDef& d = table.fieldDef(i);
        merged.addField(d.name, d.type, d.size);
    }
    merged.Open();

    QString tracePath = traceFile;
    if (tracePath.isEmpty() && TH002.Kod == 0 && FormH02) tracePath = FormH02->programDir + QStringLiteral("work/merge1.csv");
    const bool trace = TH002.Kod == 0 && !tracePath.isEmpty();
    QStringList traceLines;
    if (trace) {
        QString header;
        for (int i = 0; i < table.fieldCount(); ++i) header += headerCell(table.fieldDef(i));
        traceLines << header;
    }

    struct Controls {
        MemTable& t;
        explicit Controls(MemTable& table) : t(table) { t.DisableControls(); }
        ~Controls() { t.EnableControls(); }
    } controls(table);

    QHash<QString, int> rowOfKey;   // key -> record number in `merged`
    table.First();
    while (!table.IsEmpty()) {
        const QString key = keyOf(table, keys);
        if (trace) traceLines << rowLine(table);
        const auto found = rowOfKey.constFind(key);
        if (found != rowOfKey.cend()) {
            merged.setRecNo(*found);
            merged.Edit();
            for (const QString& s : sums) {
                if (!merged.hasField(s) || !table.hasField(s)) continue;
                const MemField src = table.FieldByName(s);
                if (src.isNull()) continue;
                addValue(merged.FieldByName(s), src);
            }
        } else {
            merged.Append();
            KopirujVetu(merged, table);
        }
        try {
            merged.Post();
        } catch (const MemTableError&) {
            merged.Cancel();   // a row that cannot be posted is left out
        }
        if (found == rowOfKey.cend() && merged.RecordCount() > rowOfKey.size()) rowOfKey.insert(key, merged.RecNo());
        if (trace) traceLines << rowLine(merged);
        table.First();
        table.Delete();
        table.First();
    }

    if (table.IsEmpty()) {
        for (merged.First(); !merged.Eof(); merged.Next()) {
            table.Append();
            KopirujVetu(table, merged);
            try {
                table.Post();
            } catch (const MemTableError&) {
                table.Cancel();
            }
        }
        table.First();
    }

    if (trace) {
        QSaveFile f(tracePath);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(traceLines.join(QStringLiteral("\r\n")).append(QStringLiteral("\r\n")).toUtf8());
            f.commit();
        }
    }
}

QString TextSouboruCSV(const QByteArray& obsah)
{
    if (obsah.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(obsah.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(obsah);
    if (!utf8.hasError()) return text;
    return codepage::decode(obsah, codepage::CP1250);
}
