#pragma once
// The base of a book list's drawing delegate: the field of a grid column and
// the texts of a row's fields by name, each name looked up once per opening
// of the list rather than once per painted cell; a marked row red, aqua
// when selected.
#include <QHash>
#include <QStyledItemDelegate>
#include "platform/currency.h"

class TFormH90;

class TKresleniSeznamu : public QStyledItemDelegate {
public:
    explicit TKresleniSeznamu(TFormH90* kniha);

    // The field (upper case) shown in the column of `i`, empty for none.
    QString pole(const QModelIndex& i) const;
    // The text of field `p` in list row `radek`, empty when the list has no such field.
    QString text(int radek, const char* p) const;
    bool maPole(const char* p) const;
    Currency castka(int radek, const char* p) const;

    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;

protected:
    TFormH90* kniha_;

private:
    int index(const char* p) const;
    mutable QHash<const char*, int> pole_;
};
