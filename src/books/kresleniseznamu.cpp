/*
 * Gives the drawing delegates of a book's list the field texts by name and colours the marked
 * rows. The lookups by name go through index(), whose cache is emptied when the dataset reports
 * opened, since field positions belong to one opening.
 */
#include "books/kresleniseznamu.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"

TKresleniSeznamu::TKresleniSeznamu(TFormH90* kniha) : QStyledItemDelegate(kniha), kniha_(kniha)
{
    QObject::connect(kniha_->pFIBDataSet1, &TSeznamKnihy::opened, this, [this] { pole_.clear(); });
}

QString TKresleniSeznamu::pole(const QModelIndex& i) const
{
    const int f = kniha_->DataSource1->fieldAt(i.column());
    return f < 0 ? QString() : kniha_->pFIBDataSet1->fieldName(f).toUpper();
}

int TKresleniSeznamu::index(const char* p) const
{
    // The hash compares the pointer, not the characters, so callers must pass string literals or
    // other lasting strings. A missing field's negative index is remembered too.
    auto it = pole_.constFind(p);
    if (it == pole_.cend()) it = pole_.insert(p, kniha_->pFIBDataSet1->fieldIndex(QLatin1String(p)));
    return *it;
}

QString TKresleniSeznamu::text(int radek, const char* p) const
{
    const int f = index(p);
    return f < 0 ? QString() : kniha_->pFIBDataSet1->text(radek, f);
}

bool TKresleniSeznamu::maPole(const char* p) const { return index(p) >= 0; }

Currency TKresleniSeznamu::castka(int radek, const char* p) const
{
    // A missing field or unreadable text gives a default Currency instead of an error.
    return Currency::parse(text(radek, p)).value_or(Currency());
}

void TKresleniSeznamu::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    QStyledItemDelegate::initStyleOption(o, i);
    const auto& oznacena = kniha_->DataSource1->oznacena;
    // oznacena may be unset; then no row counts as marked.
    if (oznacena && oznacena(i.row())) {
        o->palette.setColor(QPalette::Text, Qt::red);
        o->palette.setColor(QPalette::HighlightedText, Qt::cyan);
    }
}
