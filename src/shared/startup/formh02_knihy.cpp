#include "shared/startup/formh02_knihy.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include <QHash>

namespace {

QHash<QString, OtevreniKnihy>& registrOtevreniKnih()
{
    static QHash<QString, OtevreniKnihy> r;
    return r;
}

std::function<void(const QString&, const PoleRadku&)>& skokNaKnihuZRadku()
{
    static std::function<void(const QString&, const PoleRadku&)> s;
    return s;
}

QHash<QString, CilRadku>& registrCilu()
{
    static QHash<QString, CilRadku> r;
    return r;
}

} // namespace

void RegistrujOtevreniKnihy(const QString& trida, OtevreniKnihy otevri)
{
    if (otevri) registrOtevreniKnih().insert(trida, std::move(otevri));
    else registrOtevreniKnih().remove(trida);
}

bool JeKnihaRegistrovana(const QString& trida) { return registrOtevreniKnih().contains(trida); }

bool OtevriKnihuTridy(const QString& trida, const QString& aText, const QString& aKlic1, const QString& aKlic2,
                      const QString& aKlic3)
{
    const auto it = registrOtevreniKnih().constFind(trida);
    if (it == registrOtevreniKnih().constEnd()) return false;
    const OtevreniKnihy otevri = *it;   // a copy: the book may register others while it opens
    otevri(aText, aKlic1, aKlic2, aKlic3);
    return true;
}

PoleRadku PoleRadkuZ(const MemTable& ds)
{
    return [&ds](const QString& p) -> std::optional<QString> {
        if (!ds.hasField(p)) return std::nullopt;
        return ds.FieldByName(p).AsString();
    };
}

PoleRadku PoleRadkuZ(const db::Query& ds)
{
    return [&ds](const QString& p) -> std::optional<QString> {
        if (ds.fieldIndex(p) < 0) return std::nullopt;
        return ds.FieldByName(p).AsString();
    };
}

void RegistrujCilRadku(const QString& tabulka, CilRadku cil)
{
    if (cil) registrCilu().insert(tabulka.toUpper(), std::move(cil));
    else registrCilu().remove(tabulka.toUpper());
}

QString TextPoleRadku(const PoleRadku& ds, const QString& nazev)
{
    return ds ? ds(nazev).value_or(QString()).trimmed() : QString();
}

std::optional<CilKnihy> KnihaProRadek(const QString& aTab2, const PoleRadku& ds)
{
    const QString t = aTab2.trimmed().toUpper();
    const auto& r = registrCilu();
    if (const auto it = r.constFind(t); it != r.constEnd()) return (*it)(t, ds);
    for (auto it = r.constBegin(); it != r.constEnd(); ++it)
        if (it.key().endsWith(u'*') && t.startsWith(it.key().chopped(1))) return it.value()(t, ds);
    return std::nullopt;
}

void NastavSkokNaKnihu(std::function<void(const QString&, const PoleRadku&)> skok)
{
    skokNaKnihuZRadku() = std::move(skok);
}

void OtevriKnihu2(const QString& aTab2, const PoleRadku& ds)
{
    if (skokNaKnihuZRadku()) {
        skokNaKnihuZRadku()(aTab2, ds);
        return;
    }
    if (const auto cil = KnihaProRadek(aTab2, ds))
        OtevriKnihuTridy(cil->trida, cil->titulek, cil->klic1, cil->klic2, cil->klic3);
}
