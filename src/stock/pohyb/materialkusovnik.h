// The material of products by their bills of materials, for a consumption
// issue: the day's production plan or one job's items, each product exploded
// and its material summed by warehouse and item (and job, where material is
// kept per job).
#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::pohyb {

struct VyrobekKusovniku {
    QString cislo, nazev, popis, vyrPostup;
    Currency mnoz;
    qlonglong zakazka = 0;
    int64_t id = 0;      // the plan row (V038), 0 for a job's item
};

// The day's plan rows not yet issued (mode 1).
std::vector<VyrobekKusovniku> NactiPlanDne(db::Transaction& tr, const QDate& den);
// The job's item lines (mode 2).
std::vector<VyrobekKusovniku> NactiPolozkyZakazky(db::Transaction& tr, qlonglong zakazka);

// How the material is summed.
enum class SoucetMaterialu {
    PolozkaSama,         // by item alone (the plan orders' lists)
    SkladPolozka,        // by warehouse and item
    SkladPolozkaZakazka  // by warehouse, item and job
};

struct MaterialKusovniku {
    int sklad = 0;
    QString cislo, nazev, popis, mj;
    Currency mnoz;
    qlonglong zakazka = 0;
    QString vyrobek;     // the first product that needs it
    int radEvCis = 0;    // that product's routing as a number
    QString poznamka;    // that product's description
    Currency zustatek;   // the card's balance, where the caller reads it
};

struct PodminkyRozpisu {
    int hloubka = 1;            // levels of the explosion (10 or 1)
    int skladHlavy = 0;
    bool skladKusovniku = false; // a bill-of-materials line's own warehouse wins
    SoucetMaterialu soucet = SoucetMaterialu::SkladPolozka;
};

// The material of the products, in key order. A bill of materials that
// contains itself ends the explosion with its message in `chyba`.
std::vector<MaterialKusovniku> RozpisMaterialu(db::Transaction& tr, const std::vector<VyrobekKusovniku>& vyrobky,
                                               const PodminkyRozpisu& p, QString& chyba);

// The balance of the card of `cislo` in `sklad`, 0 when there is no card.
Currency ZustatekKarty(db::Transaction& tr, const QString& cislo, int sklad);

// The depth of the explosion by the production setting OdpisMat.
int HloubkaRozpisu(const QString& odpisMat);

} // namespace stock::pohyb
