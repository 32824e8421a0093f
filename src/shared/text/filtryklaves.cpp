#include "shared/text/filtryklaves.h"
#include <QAbstractItemView>
#include <QLineEdit>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/text/dates.h"

namespace {

constexpr char16_t Backspace = 8, Tab = 9, Enter = 13, Esc = 27;

bool ridici(QChar key, bool tab)
{
    const char16_t c = key.unicode();
    // Control characters other than Tab, Enter and Esc are the edit's own
    // commands (Ctrl+A selects all, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z), never typed text.
    const bool prikaz = c < 0x20 && c != Tab && c != Enter && c != Esc;
    return prikaz || c == Backspace || c == Enter || (tab && (c == Tab || c == Esc));
}

bool cislice(QChar key) { return key.unicode() >= u'0' && key.unicode() <= u'9'; }

// A completed date text that is not empty and reads as no date (and time).
bool neplatneDatum(const QString& text)
{
    return !text.trimmed().isEmpty() && !format::strToDateTime(text.trimmed()).has_value();
}

// Completes the date in the sender on Enter; false when the completed text is
// no date, so that the Enter is dropped.
bool doplnDatumVPoli(QObject* sender)
{
    if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
        const QString text = DoplnDatum(edit->text());
        edit->setText(text);
        return !neplatneDatum(text);
    }
    if (auto* grid = qobject_cast<QAbstractItemView*>(sender)) {
        auto* model = qobject_cast<MemTableModel*>(grid->model());
        if (!model || !model->table()) return true;
        MemTable& t = *model->table();
        if (t.state() != MemTable::State::Edit && t.state() != MemTable::State::Insert) return true;
        const QString pole = model->fieldName(grid->currentIndex().column());
        if (pole.isEmpty() || !t.hasField(pole)) return true;
        const MemField pole1 = t.FieldByName(pole);
        const QString text = DoplnDatum(pole1.AsString());
        try {
            if (text.trimmed().isEmpty()) pole1.Clear();
            else pole1.setAsString(text);
        } catch (const MemTableError&) {
            // a date field cannot hold a text that is no date; the Enter is dropped below
        }
        return !neplatneDatum(text);
    }
    return true;
}

} // namespace

void FiltrujDesetinne(QChar& key)
{
    const QChar oddelovac = format::settings().decimalSeparator;
    if (key == u',' && oddelovac == u'.') key = u'.';
    else if (key == u'.' && oddelovac == u',') key = u',';
    else if (!ridici(key, true) && key != u',' && key != u'-' && key != u'.' && !cislice(key)) key = QChar(0);
}

void FiltrujCele(QChar& key)
{
    if (!ridici(key, true) && key != u'-' && !cislice(key)) key = QChar(0);
}

void FiltrujAscii(QChar& key)
{
    if (key.unicode() >= 128) key = QChar(0);
}

void FiltrujDatum(QObject* sender, QChar& key)
{
    if (key == u',') {
        key = u'.';
        return;
    }
    // Leaving the field by Tab completes the date as Enter does; a text that is
    // no date keeps the focus in the field as well.
    if (key.unicode() == Enter || key.unicode() == Tab) {
        if (!doplnDatumVPoli(sender)) key = QChar(0);
        return;
    }
    const char16_t c = key.unicode();
    if (!ridici(key, false) && c != u' ' && !(c >= u'-' && c <= u':')) key = QChar(0);
}

void FiltrujCas(QObject* /*sender*/, QChar& key)
{
    if (key == u',' || key == u'.') key = u':';
}

bool VlozFiltrovanyZnak(QLineEdit* edit, QChar puvodni, QChar c)
{
    if (c.isNull()) return true;
    if (c == puvodni) return false;
    edit->insert(QString(c));
    return true;
}

void FiltrujPodleTypu(QObject* sender, MemFieldType typ, QChar& key)
{
    switch (typ) {
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt: FiltrujCele(key); break;
    case MemFieldType::Float:
    case MemFieldType::Currency: FiltrujDesetinne(key); break;
    case MemFieldType::Date:
    case MemFieldType::DateTime: FiltrujDatum(sender, key); break;
    case MemFieldType::Time: FiltrujCas(sender, key); break;
    default: break;
    }
}
