#include "payroll/zakonnehodnoty.h"
#include "payroll/tm001.h"
#include <QHash>
#include <algorithm>
#include <atomic>
#include "platform/db/query.h"

namespace {

// The names of the values in MS05 and the payroll value each fills.
struct ZakonnaHodnota {
    const char* nazev;
    Currency TM001Rec::*pole;
};

constexpr ZakonnaHodnota hodnoty[] = {
    {"SazbaSrazDane", &TM001Rec::SazbaSrazDane},
    {"LimitSrazDane", &TM001Rec::LimitSrazDane},
    {"MinMzda", &TM001Rec::MinMzda},
    {"MaxSoc", &TM001Rec::MaxSoc},
    {"MaxZdr", &TM001Rec::MaxZdr},
    {"VZStatPoj", &TM001Rec::VZStatPoj},
    {"LimitNemPoj", &TM001Rec::LimitNemPoj},
    {"SlevaPoplatnikMes", &TM001Rec::SlevaPoplatnikMes},
    {"HraniceSolDan", &TM001Rec::HraniceSolDan},
    {"SlevaStudentMes", &TM001Rec::SlevaStudentMes},
    {"SlevaInv12Mes", &TM001Rec::SlevaInv12Mes},
    {"SlevaInv3Mes", &TM001Rec::SlevaInv3Mes},
    {"SlevaZTPPMes", &TM001Rec::SlevaZTPPMes},
    {"MaxBonus", &TM001Rec::MaxBonus},
    {"MaxBonusR", &TM001Rec::MaxBonusR},
    {"SlevaDite1Mes", &TM001Rec::SlevaDite1Mes},
    {"SlevaDite2Mes", &TM001Rec::SlevaDite2Mes},
    {"SlevaDite3Mes", &TM001Rec::SlevaDite3Mes},
    {"SazbaRizPrace", &TM001Rec::SazbaRizPrace},
    {"NezabCastkaZakl", &TM001Rec::NezabCastkaZakl},
    {"NezabCastkaOsoba", &TM001Rec::NezabCastkaOsoba},
    {"HraniceSrazek", &TM001Rec::HraniceSrazek},
    {"LimitDPP", &TM001Rec::LimitDPP},
    {"MaxHodDPP", &TM001Rec::MaxHodDPP},
    {"RedHranice1", &TM001Rec::RedHranice1},
    {"RedHranice2", &TM001Rec::RedHranice2},
    {"RedHranice3", &TM001Rec::RedHranice3},
    {"SZN1", &TM001Rec::SZN1},
    {"SZN2", &TM001Rec::SZN2},
};

QStringList prevezmi(const QHash<QString, Currency>& nalezene, TM001Rec& cil);

std::atomic<long long> pocetCteni{0};

} // namespace

QStringList NaplnZakonneHodnoty(db::Transaction& tr, int obdobi, TM001Rec& cil)
{
    // One period alone: only its rows are read.
    ++pocetCteni;
    QHash<QString, Currency> nalezene;
    db::Query q(tr, QStringLiteral("select NAZEV, HODNOTA from MS05\n"
                                   " where (:Obdobi between OBDOBIOD and OBDOBIDO)\n"
                                   " order by OBDOBIOD"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    // Ranges of one value that overlap: the one starting latest wins.
    for (; !q.Eof(); q.Next())
        nalezene.insert(q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed().toUpper(),
                        q.FieldByName(QStringLiteral("HODNOTA")).AsCurrency());
    q.Close();
    return prevezmi(nalezene, cil);
}

long long TabulkaZakonnychHodnot::PocetCteni() { return pocetCteni.load(); }

void TabulkaZakonnychHodnot::nacti()
{
    ++pocetCteni;
    db::Query q(*tr_, QStringLiteral("select OBDOBIOD, OBDOBIDO, NAZEV, HODNOTA from MS05 order by OBDOBIOD"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const auto od = q.FieldByName(QStringLiteral("OBDOBIOD"));
        const auto doo = q.FieldByName(QStringLiteral("OBDOBIDO"));
        // A row without both ends covers no period.
        if (od.isNull() || doo.isNull()) continue;
        radky_.push_back({od.AsInteger(), doo.AsInteger(),
                          q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed().toUpper(),
                          q.FieldByName(QStringLiteral("HODNOTA")).AsCurrency()});
    }
    q.Close();
    // Already in order; kept stable so that rows of one first period keep the
    // order the database gave them.
    std::stable_sort(radky_.begin(), radky_.end(), [](const Radek& a, const Radek& b) { return a.od < b.od; });
    nacteno_ = true;
}

const TabulkaZakonnychHodnot::Hodnoty& TabulkaZakonnychHodnot::hodnotyObdobi(int obdobi)
{
    if (const auto it = obdobi_.constFind(obdobi); it != obdobi_.constEnd()) return *it;
    if (!nacteno_) nacti();
    static const std::vector<QString> nazvy = [] {
        std::vector<QString> n;
        for (const ZakonnaHodnota& h : hodnoty) n.push_back(QString::fromLatin1(h.nazev).toUpper());
        return n;
    }();
    Hodnoty v(std::size(hodnoty));
    // The rows starting at the period or before it; of those covering it, the
    // one starting latest wins when ranges of a value overlap.
    const auto konec = std::upper_bound(radky_.begin(), radky_.end(), obdobi,
                                        [](int o, const Radek& r) { return o < r.od; });
    for (auto r = radky_.begin(); r != konec; ++r) {
        if (r->do_ < obdobi) continue;
        for (std::size_t i = 0; i < nazvy.size(); ++i)
            if (nazvy[i] == r->nazev) v[i] = r->hodnota;
    }
    return *obdobi_.insert(obdobi, std::move(v));
}

QStringList TabulkaZakonnychHodnot::Napln(int obdobi, TM001Rec& cil)
{
    const Hodnoty& v = hodnotyObdobi(obdobi);
    QStringList chybi;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const ZakonnaHodnota& h = hodnoty[i];
        if (v[i]) {
            cil.*h.pole = *v[i];
            continue;
        }
        const QString nazev = QLatin1String(h.nazev);
        // The rates of M001 stay as the firm keeps them; every other value
        // is zero rather than another period's.
        if (nazev != QLatin1String("SZN1") && nazev != QLatin1String("SZN2")) cil.*h.pole = Currency();
        chybi << nazev;
    }
    return chybi;
}

QStringList VynulujZakonneHodnoty(TM001Rec& cil) { return prevezmi({}, cil); }

namespace {

QStringList prevezmi(const QHash<QString, Currency>& nalezene, TM001Rec& cil)
{
    QStringList chybi;
    for (const ZakonnaHodnota& h : hodnoty) {
        const QString nazev = QLatin1String(h.nazev);
        const auto it = nalezene.constFind(nazev.toUpper());
        if (it == nalezene.constEnd()) {
            // The rates of M001 stay as the firm keeps them; every other value
            // is zero rather than another period's.
            if (nazev != QLatin1String("SZN1") && nazev != QLatin1String("SZN2")) cil.*h.pole = Currency();
            chybi << nazev;
        } else {
            cil.*h.pole = *it;
        }
    }
    return chybi;
}

} // namespace

QString ZpravaChybejicichHodnot(int obdobi, const QStringList& chybi)
{
    return QStringLiteral("Pro období %1/%2 nejsou v tabulce zákonných hodnot mezd (MS05) hodnoty: %3 !\r"
                          "Doplňte je v číselnících mezd, jinak mzdy tohoto období nelze počítat.")
        .arg(obdobi % 100)
        .arg(obdobi / 100)
        .arg(chybi.join(QStringLiteral(", ")));
}
