// The picker's grid: its columns by document table, the colours of its cells
// and titles, and sorting its rows in memory by a title or by Ctrl+F4.
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QLabel>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/vyberpolozek.h"

namespace {

const QColor kNebeska(166, 202, 240);   // titles
const QColor kAqua(0, 255, 255);        // the sort column, ascending
const QColor kLime(0, 255, 0);          // the sort column, descending

struct Sloupec {
    const char* pole;
    const char* titulek;
    int sirka;
    const char* tabulky;   // empty: every table
};

const Sloupec kSloupce[] = {
    {"SKLAD", "Sklad", 35, ""},
    {"CISLO", "Číslo položky", 120, ""},
    {"NAZEV", "Název", 80, ""},
    {"POPIS", "Popis položky", 220, ""},
    {"MJ", "MJ", 25, ""},
    {"ZUSTSKUT", "Zůstatek", 75, ""},
    {"CENA", "Cena pořízení", 75, "S044 S048"},
    {"CENA1", "Prům.cena poř.", 80, "*"},
    {"CENA2", "Prům.pořiz.cena", 80, "*"},
    {"CENA3", "Posl.cena poř.", 80, "*"},
    {"CENA4", "Posl.pořiz.cena", 80, "*"},
    {"PCENA", "Cena bez DPH", 75, "S042 S044 S046 H024"},
    {"PCENAD", "Cena s DPH", 75, "S042 S044 S046 H024"},
    {"MNOZREZ", "Rezervace", 75, "S042 S044"},
    {"TYPDPH", "TypDPH", 50, "H022 H024"},
    {"UCETPOL", "Účet", 50, "H022 H024"},
    {"OZNACENI", "Označení položky", 120, "S042 S044"},
    {"POZNAMKA1", "Poznámka", 120, "S042 S044 S046 S048"},
};

// Reservations stand out only where there are some; the note is red; stock bold blue.
class KresleniVyberu : public QStyledItemDelegate {
public:
    KresleniVyberu(MemTableModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        const QString pole = model_->fieldName(i.column());
        const bool vybrany = o->state & QStyle::State_Selected;
        if (pole == QLatin1String("MNOZREZ")) {
            const MemTable* t = model_->table();
            o->text = obchod::TextBunkyVyberu(pole, t->shownValueAt(i.row(), t->fieldIndex(pole)), o->text);
            if (!o->text.isEmpty()) {
                o->font.setBold(true);
                o->palette.setColor(QPalette::Text, vybrany ? o->palette.color(QPalette::HighlightedText) : Qt::darkGreen);
            }
        } else if (pole == QLatin1String("POZNAMKA1")) {
            o->palette.setColor(QPalette::Text, Qt::red);
            if (!vybrany) o->font.setBold(true);
        } else if (pole == QLatin1String("ZUSTSKUT")) {
            o->palette.setColor(QPalette::Text, Qt::blue);
            o->font.setBold(true);
        } else if (pole == QLatin1String("PCENA")) {
            o->palette.setColor(QPalette::Text, QColor(128, 0, 128));
        } else if (pole == QLatin1String("PCENAD")) {
            o->palette.setColor(QPalette::Text, Qt::red);
        }
    }

private:
    MemTableModel* model_;
};

bool proTabulku(const Sloupec& s, const QString& tab)
{
    const QString t = QLatin1String(s.tabulky);
    return t.isEmpty() || t == QLatin1String("*") || t.split(QLatin1Char(' ')).contains(tab);
}

} // namespace

void TFrameSF0::DBGridA3Init()
{
    if (!DatPol || !DataSourceA3) return;
    const QString ceny = obchod::CenoveSloupce(tabA2);
    QStringList pole;
    for (const Sloupec& s : kSloupce) {
        const QString p = QLatin1String(s.pole);
        if (!DatPol->hasField(p) || !proTabulku(s, tabA2)) continue;
        if (p.startsWith(QLatin1String("CENA")) && p.size() == 5) {
            const int n = p.at(4).digitValue() - 1;
            if (n < 0 || n >= ceny.size() || ceny.at(n) != QLatin1Char('1')) continue;
        }
        MemFieldDef& d = DatPol->fieldDef(DatPol->fieldIndex(p));
        d.displayLabel = QString::fromUtf8(s.titulek);
        if (d.type == MemFieldType::Currency) d.displayFormat = QStringLiteral("#,##0.00");
        pole << p;
    }
    DataSourceA3->setColumns(pole);
    if (DBGridA3) {
        if (!DBGridA3->itemDelegate() || !dynamic_cast<KresleniVyberu*>(DBGridA3->itemDelegate()))
            DBGridA3->setItemDelegate(new KresleniVyberu(DataSourceA3, DBGridA3));
        for (int c = 0; c < pole.size(); ++c)
            for (const Sloupec& s : kSloupce)
                if (pole.at(c) == QLatin1String(s.pole)) DBGridA3->setColumnWidth(c, s.sirka);
    }
    obarviTitulky();
}

void TFrameSF0::obarviTitulky()
{
    if (!DataSourceA3) return;
    for (int c = 0; c < DataSourceA3->columnCount(); ++c) {
        QColor b = kNebeska;
        if (DataSourceA3->fieldName(c).compare(tridPole_, Qt::CaseInsensitive) == 0) b = tridVzestupne_ ? kAqua : kLime;
        DataSourceA3->setHeaderData(c, Qt::Horizontal, b, Qt::BackgroundRole);
    }
}

// The rows sorted in memory by the sort column, in the current direction.
static void seradVyber(MemTable* t, const QString& pole, bool vzestupne)
{
    if (!t || !t->isActive() || !t->hasField(pole)) return;
    t->setIndexFieldNames(pole + (vzestupne ? QString() : QStringLiteral(" DESC")));
    t->First();
}

void TFrameSF0::btnAF4Click()
{
    trideniPol = (trideniPol + 1) % 4;
    UkazF4();
    seradVyber(DatPol, tridPole_, tridVzestupne_);
}

void TFrameSF0::DBGridA3TitleClick(int column)
{
    if (!DataSourceA3) return;
    const QString pole = DataSourceA3->fieldName(column);
    if (pole.isEmpty()) return;
    if (pole.compare(tridPole_, Qt::CaseInsensitive) == 0) {
        tridVzestupne_ = !tridVzestupne_;
    } else {
        tridPole_ = pole.toUpper();
        tridVzestupne_ = true;
    }
    obarviTitulky();
    seradVyber(DatPol, tridPole_, tridVzestupne_);
}
