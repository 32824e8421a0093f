/*
 * Looks up the item that advance deductions are charged to and words the message for when it is
 * missing. An empty map from PolozkaOdectu is the signal to show the text of
 * TextChybiPolozkaOdectu for the same number.
 */
#include "stock/pohyb/odectyzaloh.h"
#include "platform/db/database.h"
#include "shared/context/cteni.h"

namespace stock::pohyb {

QVariantMap PolozkaOdectu(const QString& cislo)
{
    QVariantMap m;
    if (cislo.trimmed().isEmpty()) return m;
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select Cislo,Nazev,Popis,MJ,SK,DRUH,TYP1,TYP2,TYPD,KATSLEV,STAT1,STAT3,VAHA,OBJEM"
                                       "  from S010"
                                       " where Cislo = :Cislo"));
        q.ParamByName(QStringLiteral("Cislo")).setString(cislo.trimmed());
        q.ExecQuery();
        if (q.Eof()) return m;
        for (const char* f : {"CISLO", "NAZEV", "POPIS", "MJ", "SK", "DRUH", "TYP1", "TYP2", "TYPD", "KATSLEV", "STAT1",
                              "STAT3", "VAHA", "OBJEM"}) {
            const db::Field v = q.FieldByName(QLatin1String(f));
            // A null column gets no key at all, so a caller can tell a missing value from an empty
            // one.
            if (!v.isNull()) m.insert(QLatin1String(f), v.AsVariant());
        }
        return m;
    });
}

// Tells apart a number that was never set and one that is set but not in the item list.
QString TextChybiPolozkaOdectu(const QString& cislo)
{
    return cislo.trimmed().isEmpty()
               ? QString::fromUtf8("Není nastavena položka pro odečet zálohy !\rZadejte ji v parametrech skladu.")
               : QString::fromUtf8("Položka pro odečet zálohy ") + cislo.trimmed()
                     + QString::fromUtf8(" není v seznamu položek !\rZadejte ji v parametrech skladu.");
}

} // namespace stock::pohyb
