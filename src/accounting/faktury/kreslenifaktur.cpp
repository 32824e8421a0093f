/*
 * Starts from the base list's style for a cell and then overrides its background, text colour and
 * font by the row's payment state. A row whose paid sum equals its total leaves at once with the
 * base style. Each other row gets the green background first, and at most one of three columns
 * then adds its own marking.
 */
#include "accounting/faktury/kreslenifaktur.h"
#include <QDate>
#include <QPalette>
#include "platform/programtime.h"

namespace {

const QColor MoneyGreen{0xC0, 0xDC, 0xC0};

// Tries day.month.year, then ISO; text that fits neither gives an invalid date, which the caller
// skips.
QDate datumSeznamu(const QString& t)
{
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? d : QDate::fromString(t.left(10), Qt::ISODate);
}

// Sets the highlighted text as well, so the colour also holds in a selected row.
void barvy(QStyleOptionViewItem* o, const QColor& text, const QColor& pozadi)
{
    o->backgroundBrush = QBrush(pozadi);
    o->palette.setColor(QPalette::Text, text);
    o->palette.setColor(QPalette::HighlightedText, text);
}

} // namespace

TKresleniFaktur::TKresleniFaktur(TFormH90* kniha, bool zavazky, int schvalovani)
    : TKresleniSeznamu(kniha), zavazky_(zavazky), schvalovani_(schvalovani)
{
}

void TKresleniFaktur::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    // Must run first: the lines below overwrite parts of the style it fills.
    TKresleniSeznamu::initStyleOption(o, i);
    const int r = i.row();
    const Currency zapl = castka(r, "KCZAPL");
    const Currency celk = castka(r, "KCCELC") + castka(r, "KRCM");
    if (zapl == celk) return;
    const QString p = pole(i);
    o->backgroundBrush = QBrush(MoneyGreen);
    // A payment order that covers the whole invoice: it is being paid.
    const bool vPoradku = zavazky_ && castka(r, "KCPP") > Currency() && castka(r, "KCPP") == castka(r, "KCCELC");
    if (p == QLatin1String("DATPP") && zavazky_) {
        if (vPoradku) {
            o->palette.setColor(QPalette::Text, Qt::red);
            o->font.setBold(true);
        }
        // The order ranks the states: Z in either field beats an A, and SCHVALIL's A beats
        // KONTROLA's.
        if (schvalovani_ > 0) {
            const QString kontrola = text(r, "KONTROLA").trimmed(), schvalil = text(r, "SCHVALIL").trimmed();
            if (kontrola == QLatin1String("Z") || schvalil == QLatin1String("Z")) barvy(o, Qt::white, Qt::red);
            else if (schvalil == QLatin1String("A")) barvy(o, Qt::white, Qt::darkGreen);
            else if (kontrola == QLatin1String("A")) barvy(o, Qt::white, Qt::blue);
            else o->palette.setColor(QPalette::Text, Qt::white);
        }
    } else if (p == QLatin1String("DATSPLAT") && !vPoradku) {
        o->palette.setColor(QPalette::Text, Qt::red);
        if (zavazky_ && maPole("DRUH")) {
            const QString druh = text(r, "DRUH").trimmed();
            if (druh == QLatin1String("A")) barvy(o, Qt::white, Qt::red);
            else if (druh == QLatin1String("S")) barvy(o, Qt::white, Qt::blue);
        }
        // A row due today is not bold yet, only from tomorrow on.
        const QDate splat = datumSeznamu(text(r, "DATSPLAT"));
        if (splat.isValid() && programtime::today() > splat) o->font.setBold(true);
    } else if (p == QLatin1String("KCZAPL") && zapl != Currency()) {
        // Paid 400 of 1000 is partial and blue; 1200 of 1000, or any payment on a negative KCCELC,
        // is red.
        const bool castecne = zapl < celk && castka(r, "KCCELC") > Currency();
        barvy(o, Qt::white, castecne ? QColor(Qt::blue) : QColor(Qt::red));
    }
}
