#pragma once
// What the files of the job book share (formv11.cpp the window and its
// actions, _detail the detail page, _polozky the job's lines, _sluzby the
// page "Služby", _zapis the entry and the write, _tisk the prints): the
// columns of its grids and the text forms of its dates and amounts.
#include <QComboBox>
#include <QDate>
#include <QString>
#include <QTableWidget>
#include <optional>
#include "platform/currency.h"
#include "platform/format.h"
#include "shared/text/dates.h"

namespace zakazkyokno {

inline QString txtV(const char* t) { return QString::fromUtf8(t); }

// The columns of the service-line grid.
// The line's value (in the kind its price is entered) is never typed into; the document date, source
// and document number of the lines other modules wrote (and of the journal's) are shown outside an edit.
enum SloupecRadku { sDatumR, sCislo, sNazev, sPopis, sMJ, sMnoz, sCena, sTypD, sHodnota, sDatum, sZdroj, sDoklad, PocetSloupcu };
// The columns of the page "Služby": the first nine as the selection shows them, then the entry's own.
enum SloupecSluzby { vDatumR, vZakazka, vNazevDO, vCislo, vNazev, vPopis, vMnoz, vCena, vKcbd, vTypD, vCenaD, vMJ, PocetSloupcuSluzeb };
enum SloupecPneu { pPoloha, pTyp, pRozmer, pRafek, pVzorek, pStav, PocetSloupcuPneu };

inline bool jeCastka(const QString& n) { return n == u"KCZAK" || n == u"ZALOHAKC" || n == u"SAZBA"; }
inline bool jeDatum(const QString& n) { return n == u"DATPRI" || n == u"DATDOH"; }

inline QDate datumZTextu(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return {};
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

inline std::optional<Currency> castkaZTextu(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return Currency();
    return Currency::parse(t);
}

// A combo shows a stored text; one it does not offer is added, so that it is kept; none its first entry.
inline void nastavKombo(QComboBox* c, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return c->setCurrentIndex(0);
    if (c->findText(t) < 0) c->addItem(t);
    c->setCurrentIndex(c->findText(t));
}

inline QString textCastky(Currency c) { return c.toString(2, QLatin1Char(',')); }
// A quantity to thousandths without the zeros that carry nothing ("1", "2,5").
inline QString textMnozstvi(Currency c)
{
    QString t = c.toString(3, QLatin1Char(','));
    while (t.contains(QLatin1Char(',')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char(',')))) t.chop(1);
    return t;
}
// A sum as the book shows it: thousands grouped, two decimals.
inline QString castkaSouctu(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

inline QString bunka(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

} // namespace zakazkyokno
