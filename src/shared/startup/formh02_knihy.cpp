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

QString poleRadku(const PoleRadku& ds, const char* nazev)
{
    return ds ? ds(QString::fromLatin1(nazev)).value_or(QString()).trimmed() : QString();
}

// The warehouse of a row: 0 without the field or when it is no number.
int skladRadku(const PoleRadku& ds)
{
    bool ok = false;
    const int s = poleRadku(ds, "Sklad").toInt(&ok);
    return ok ? s : 0;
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

std::optional<CilKnihy> KnihaProRadek(const QString& aTab2, const PoleRadku& ds)
{
    const QString t = aTab2.trimmed().toUpper();
    auto kniha = [](const char* trida, const char* titulek, QString k1, QString k2 = {}, QString k3 = {}) {
        return CilKnihy{QString::fromLatin1(trida), QString::fromUtf8(titulek), std::move(k1), std::move(k2),
                        std::move(k3)};
    };
    const auto je = [&t](std::initializer_list<const char*> kody) {
        for (const char* k : kody)
            if (t == QLatin1String(k)) return true;
        return false;
    };

    if (t == QLatin1String("H052") || t.startsWith(QLatin1String("H52"))) {
        // The journal: the source by the kind of the row, else the row's own.
        QString zdroj = poleRadku(ds, "Zdroj");
        if (t == QLatin1String("H52Z")) zdroj = QStringLiteral("FP");
        else if (t == QLatin1String("H52X")) zdroj = QStringLiteral("FV");
        else if (t == QLatin1String("H52P")) zdroj = QStringLiteral("PP");
        else if (t == QLatin1String("H52V")) zdroj = QStringLiteral("PV");
        return kniha("TFormU11", "Účetní deník", zdroj, poleRadku(ds, "Doklad"), poleRadku(ds, "Radek"));
    }
    if (t == QLatin1String("H021")) return kniha("TFormU12", "Faktury přijaté", poleRadku(ds, "Faktura"));
    if (t == QLatin1String("H023")) return kniha("TFormU13", "Faktury vystavené", poleRadku(ds, "Faktura"));
    if (je({"H071", "H073"})) {
        const QString zdroj = poleRadku(ds, "Zdroj");
        if (zdroj == QLatin1String("PP") || zdroj == QLatin1String("PV")) {
            // The cash document number holds the cash book's number in its millions.
            bool ok = false;
            qint64 doklad = poleRadku(ds, "Doklad").toLongLong(&ok);
            if (!ok) doklad = 0;
            return kniha("TFormU14", "Pokladny", QString::number(doklad / 1000000), zdroj.mid(1, 1),
                         QString::number(doklad % 1000000));
        }
        return kniha("TFormU11", "Účetní deník", zdroj, poleRadku(ds, "Doklad"), poleRadku(ds, "Radek"));
    }
    if (je({"S010", "S122"})) return kniha("TFormS11", "Položky", poleRadku(ds, "Cislo"));
    if (t == QLatin1String("S132")) {
        const int s = skladRadku(ds);
        if (s == 0) return kniha("TFormS11", "Položky", poleRadku(ds, "Cislo"));
        if (s >= 1) return kniha("TFormS12", "Skladové karty", poleRadku(ds, "Sklad"), poleRadku(ds, "Cislo"));
        return std::nullopt;
    }
    if (je({"S011", "S022", "S042", "S044", "S046"}))
        return kniha("TFormS12", "Skladové karty", poleRadku(ds, "Sklad"), poleRadku(ds, "Cislo"));
    if (je({"S021", "S22A"})) return kniha("TFormS13", "Příjemky, výdejky", poleRadku(ds, "Doklad"));
    if (je({"S041", "S42A"})) return kniha("TFormS31", "Přij.objednávky", poleRadku(ds, "EvidCis"));
    if (je({"S043", "S44A"})) return kniha("TFormS32", "Vyst.objednávky", poleRadku(ds, "EvidCis"));
    if (t == QLatin1String("S045")) return kniha("TFormS33", "Cenové nabídky", poleRadku(ds, "EvidCis"));
    if (t == QLatin1String("V047")) {
        // Production material: group 9 has no card, group 1 lies in warehouse 4, the others in 1.
        const QString skup = poleRadku(ds, "Skup");
        if (skup == QLatin1String("9")) return std::nullopt;
        return kniha("TFormS12", "Skladové karty", skup == QLatin1String("1") ? QStringLiteral("4") : QStringLiteral("1"),
                     poleRadku(ds, "Cislo"));
    }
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
