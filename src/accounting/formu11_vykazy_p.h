#pragma once
// What the files of the statements page share (formu11_vykazy.cpp the page
// and its computation, _radky the statement grids and control sets, _minule
// the prior-year values, _vystupy the tax-return output and the correction in
// thousands, _klavesy the keys): the cell and money forms of the grids.
#include <QLatin1String>
#include <QString>
#include <QTableWidget>
#include <optional>
#include "platform/currency.h"
#include "platform/format.h"

namespace vykazyokno {

inline void bunka(QTableWidget* g, int r, int s, const QString& text, bool vpravo = false)
{
    auto* i = new QTableWidgetItem(text);
    if (vpravo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, s, i);
}

// Every amount of the page as the program shows money: "1 210,00".
inline QString castka(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

// The amount columns of the statement grids (the row number is compared as one).
inline bool ciselnySloupec(int c) { return c == 0 || (c >= 3 && c <= 7); }

// A filter of an amount column: the comparison ("=" without one) and the
// number; nothing when the text is no number.
struct CiselnyFiltr { QString op; Currency mez; };
inline std::optional<CiselnyFiltr> ciselnyFiltr(const QString& f)
{
    static const char* const operatory[] = {"<>", "<=", ">=", "=", "<", ">"};
    QString op = QStringLiteral("=");
    QString cislo = f;
    for (const char* o : operatory)
        if (f.startsWith(QLatin1String(o))) {
            op = QLatin1String(o);
            cislo = f.mid(op.size());
            break;
        }
    const std::optional<Currency> mez = Currency::parse(cislo.remove(QLatin1Char(' ')));
    if (!mez) return std::nullopt;
    return CiselnyFiltr{op, *mez};
}

inline int cisloObdobi(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace vykazyokno
