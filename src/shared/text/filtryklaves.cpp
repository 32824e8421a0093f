#include "shared/text/filtryklaves.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <optional>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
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

namespace {

void oddelovacDesetin(QChar& key)
{
    const QChar oddelovac = format::settings().decimalSeparator;
    if (key == u',' && oddelovac == u'.') key = u'.';
    else if (key == u'.' && oddelovac == u',') key = u',';
}

void zkontrolujCislo(QObject* sender, MemFieldType typ, QChar& key);

} // namespace

// A field that names no sender is the one the key goes to: the focus widget.
void FiltrujDesetinne(QChar& key)
{
    oddelovacDesetin(key);
    zkontrolujCislo(QApplication::focusWidget(), MemFieldType::Currency, key);
}

void FiltrujCele(QChar& key) { zkontrolujCislo(QApplication::focusWidget(), MemFieldType::LargeInt, key); }

QString ChybaDatumu() { return QStringLiteral("Chybné zadání datumu !"); }

QString ChybaCisla(const QString& text, MemFieldType typ)
{
    const bool desetinne = typ == MemFieldType::Float || typ == MemFieldType::Currency;
    const bool cele = typ == MemFieldType::SmallInt || typ == MemFieldType::Integer || typ == MemFieldType::LargeInt;
    if (!desetinne && !cele) return {};
    QString t = text.trimmed();
    t.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    if (t.isEmpty()) return {};
    static const QRegularExpression reDesetinne(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    static const QRegularExpression reCele(QStringLiteral("^[-+]?\\d+$"));
    const QString chyba = QLatin1Char('\'') + text.trimmed().left(40) + QStringLiteral("' není platné číslo !");
    if (!(desetinne ? reDesetinne : reCele).match(t).hasMatch()) return chyba;
    QString cela = t.section(QRegularExpression(QStringLiteral("[.,]")), 0, 0);
    cela.remove(QLatin1Char('-')).remove(QLatin1Char('+'));
    while (cela.size() > 1 && cela.startsWith(QLatin1Char('0'))) cela.remove(0, 1);
    if (desetinne) return cela.size() > 14 ? chyba : QString();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok) return chyba;
    if (typ == MemFieldType::SmallInt && (v < -32768 || v > 32767)) return chyba;
    if (typ == MemFieldType::Integer && (v < INT32_MIN || v > INT32_MAX)) return chyba;
    return {};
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
        if (!doplnDatumVPoli(sender)) {
            key = QChar(0);
            ui::ShowMessage(ChybaDatumu());
        }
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

namespace {

// The text typed into the sender: a line edit's, or that of the cell editor
// open in a grid; nothing when no text is being typed.
std::optional<QString> psanyText(QObject* sender)
{
    if (auto* edit = qobject_cast<QLineEdit*>(sender)) return edit->text();
    if (auto* grid = qobject_cast<QAbstractItemView*>(sender)) {
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        if (!editor) {
            auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (f && f->parentWidget() == grid->viewport()) editor = f;
        }
        if (editor) return editor->text();
    }
    return std::nullopt;
}

// Enter or Tab in a number field: a text that is no number is refused with
// its message and the key dropped.
void zkontrolujCislo(QObject* sender, MemFieldType typ, QChar& key)
{
    if (key.unicode() != Enter && key.unicode() != Tab) return;
    const std::optional<QString> text = psanyText(sender);
    if (!text) return;
    const QString chyba = ChybaCisla(*text, typ);
    if (chyba.isEmpty()) return;
    key = QChar(0);
    ui::ShowMessage(chyba);
}

} // namespace

void FiltrujPodleTypu(QObject* sender, MemFieldType typ, QChar& key)
{
    switch (typ) {
    case MemFieldType::SmallInt:
    case MemFieldType::Integer:
    case MemFieldType::LargeInt: zkontrolujCislo(sender, typ, key); break;
    case MemFieldType::Float:
    case MemFieldType::Currency:
        oddelovacDesetin(key);
        zkontrolujCislo(sender, typ, key);
        break;
    case MemFieldType::Date:
    case MemFieldType::DateTime: FiltrujDatum(sender, key); break;
    case MemFieldType::Time: FiltrujCas(sender, key); break;
    default: break;
    }
}

KlavesaEditu ZpracujKlavesu(QLineEdit* edit, const QKeyEvent* k, const std::function<void(QChar&)>& filtr)
{
    if (k->key() == Qt::Key_Escape) return KlavesaEditu::Nezpracovana;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (k->text().size() != 1 && !enter) return KlavesaEditu::Nezpracovana;
    QChar c = enter ? QChar(u'\r') : k->text().at(0);
    const QChar puvodni = c;
    filtr(c);
    if (enter) return c == QLatin1Char('\r') ? KlavesaEditu::Dalsi : KlavesaEditu::Spotrebovana;
    return VlozFiltrovanyZnak(edit, puvodni, c) ? KlavesaEditu::Spotrebovana : KlavesaEditu::Nezpracovana;
}
