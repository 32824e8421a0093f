/*
 * Reads the text typed into a grid cell as an amount, whole number, date or time, and builds the
 * cells and head fields that show such values. The four readers trim the text and first bring
 * typed spaces or separators to one form. An empty cell is settled before any parsing, so it never
 * counts as unreadable. VyplnRadek and PridejPole decide what the user may type into.
 */
#include "admin/bunkykancelare.h"
#include <algorithm>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace kancelar {

std::optional<Currency> CastkaBunky(const QString& text)
{
    QString t = text.trimmed();
    // Ordinary and non-breaking spaces both go, so "1 234,50" reaches the parser as "1234.50".
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return Currency();
    return Currency::parse(t);
}

std::optional<qint64> CeleBunky(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0));
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<QDate> DatumBunky(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return QDate();
    const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::optional<QTime> CasBunky(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char(':'));
    if (t.isEmpty()) return QTime();
    QTime c = QTime::fromString(t, QStringLiteral("H:mm"));
    // A bare hour fails the first format and is read here: "8" gives 8:00, while "8,30" already
    // matched as 8:30.
    if (!c.isValid()) c = QTime::fromString(t, QStringLiteral("H"));
    if (!c.isValid()) return std::nullopt;
    return c;
}

void VyplnRadek(QTableWidget& grid, int r, const QStringList& hodnoty, const QStringList& sloupce,
                std::initializer_list<QStringView> pocitane)
{
    constexpr auto jenCist = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    for (int c = 0; c < hodnoty.size(); ++c) {
        auto* i = grid.item(r, c);
        // The grid owns its items; an existing one is reused.
        if (!i) grid.setItem(r, c, i = new QTableWidgetItem);
        i->setText(hodnoty[c]);
        // sloupce must be at least as long as hodnoty, since both are indexed by c.
        const QString& n = sloupce[c];
        const bool pocitany = std::find(pocitane.begin(), pocitane.end(), QStringView(n)) != pocitane.end();
        i->setFlags(pocitany ? jenCist : (jenCist | Qt::ItemIsEditable));
    }
}

QLineEdit* PridejPole(QGridLayout& l, int radek, int sl, const char* nazevPole, const QString& popis, QObject* filtr,
                      QHash<QString, QLineEdit*>& pole)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nazevPole));
    e->setReadOnly(true);
    e->installEventFilter(filtr);
    l.addWidget(new QLabel(popis), radek, sl);
    l.addWidget(e, radek, sl + 1);
    pole.insert(e->objectName(), e);
    return e;
}

} // namespace kancelar
