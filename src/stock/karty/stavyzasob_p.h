#pragma once
// What the files of the stock states and turnovers share: the bound lists
// of codes, the parameters set from a map and the result tables' filling.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace stock::stavyzasob_detail {

inline QString tr_(const char* t) { return QString::fromUtf8(t); }

// "(COL IN (:P_1,:P_2,...))" with each code bound.
inline QString podminkaSeznamu(const QString& sloupec, const QStringList& kody, const QString& predpona, QVariantMap& par)
{
    QStringList jmena;
    for (int i = 0; i < kody.size(); ++i) {
        const QString j = predpona + QString::number(i + 1);
        jmena << QLatin1Char(':') + j;
        par.insert(j, kody[i]);
    }
    return QStringLiteral("(") + sloupec + QStringLiteral(" IN (") + jmena.join(QLatin1Char(',')) + QStringLiteral("))");
}

inline void nastavParametry(db::Query& q, const QVariantMap& par)
{
    for (auto it = par.cbegin(); it != par.cend(); ++it)
        if (q.hasParam(it.key())) q.ParamByName(it.key()).setValue(it.value());
}

// Holds a table's grid updates back while it fills, in every way out.
class PozdrzeniTabulky {
public:
    explicit PozdrzeniTabulky(MemTable& t) : t_(t) { t_.DisableControls(); }
    ~PozdrzeniTabulky() { t_.EnableControls(); }
    PozdrzeniTabulky(const PozdrzeniTabulky&) = delete;
    PozdrzeniTabulky& operator=(const PozdrzeniTabulky&) = delete;

private:
    MemTable& t_;
};

inline void pripravTabulku(MemTable& t)
{
    t.clearFilter();
    if (t.isActive()) t.EmptyTable();
    else t.Open();
}

} // namespace stock::stavyzasob_detail
