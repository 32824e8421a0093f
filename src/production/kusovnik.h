#pragma once
// The bill-of-materials explosion without widgets: a produced item (or the rows
// a caller put in) exploded level by level into a flat list of components,
// operations and wage items with their quantities and costing values (V072),
// merged by item and group or by item and production step, and the costing
// rows per parent with an energy row (V075). The reading of the bills of
// materials and the production code lists is one class (TDataVyroby) that the
// computation asks; the computation itself names no table.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; class Query; }

// A row of the explosion's work tables V072 and V075.
struct RadekRozpisu {
    QString CisZak;   // job number, only of rows the caller put in
    QString PolVys;   // parent of the BOM line the row came from
    QString Typ_PN;   // "1" item, "2" operation, "3" wage item, "4" energy (costing rows)
    QString Cislo;
    QString Nazev;
    QString Popis;
    QString MJ;
    QString Druh, Typ1, TypD;
    int Poradi = 0;
    QString Skup;
    Currency Mnoz, Cena, CenaKal, PCena, PCenaD, VyrKoef;
    QString CisKP;    // costing item overriding the line type; never filled by the explosion
    int Sklad = 0;
    QString VyrPostup;
};

// A line of a bill of materials as the explosion reads it, with the joined
// item, operation or wage item (names and prices empty when it is missing).
struct RadekKusovniku {
    QString PolVys, Typ_PN, Cislo, MJ, Skup, VyrPostup;
    Currency Mnoz, Koef, Ztraty;
    int Poradi = 0, Sklad = 0;
    QString Nazev, Popis, Druh, Typ1, TypD;
    Currency Cena, PCena, PCenaD, VyrKoef;
};

// An operation's time, its device's power input and the energy price of the device's tariff.
struct EnergieOperace {
    Currency TCas, Prikon, CenaEnergie;
};

// A line of a costing formula (VC04) with the kind of its base item.
struct RadekVzorce {
    int KPZ = 0, KPO = 0;
    Currency Proc, Kc;
    QString TypKPZ;
};

// A costing item (VC02).
struct KalkulacniPolozka {
    QString TypKP, Nazev;
};

// What the explosion and the costing read. Every read of one key is cached for
// the life of the object, so one explosion reads each produced item's lines once.
class TDataVyroby {
public:
    // Works in `tr`, which the caller has started and ends.
    explicit TDataVyroby(db::Transaction& tr);
    ~TDataVyroby();
    TDataVyroby(const TDataVyroby&) = delete;
    TDataVyroby& operator=(const TDataVyroby&) = delete;

    // The lines of a parent in the order TYP_PN, PORADI, POLNIZ.
    const std::vector<RadekKusovniku>& Radky(const QString& polVys);
    // Where an installation numbers the exploded rows by their items: each
    // line's PORADI read by Radky becomes the item's InfoA as a whole number
    // (0 when it is none, or the line is no item). The installation option
    // PoradiZInfoA sets it; set before the first read.
    void PoradiZInfoA(bool ano) { poradiZInfoA_ = ano; }
    // The lines of a parent as the by-step explosion reads them: items and wage
    // items joined, operations without names, in the order PORADI, POLNIZ;
    // with `postup` non-empty only the lines of no routing or of that routing.
    std::vector<RadekKusovniku> RadkyPoradi(const QString& polVys, const QString& postup);
    // Nothing when the operation is unknown.
    std::optional<EnergieOperace> Energie(const QString& cisOper);
    // The number of BOM lines of a parent.
    int PocetRadku(const QString& polVys);
    // The production group the item's card gives (the first character of its
    // STAT2, upper-cased); empty when the card has none or there is no such item.
    QString SkupinaKarty(const QString& cislo);

    // Formula numbers: of an item (S010), an operation (V024), a job (V021); 0 when none.
    int VzorecPolozky(const QString& cislo);
    int VzorecOperace(const QString& cisOper);
    int VzorecZakazky(int64_t zakazka);
    // The lines of a formula in the order KPZ, KPO.
    const std::vector<RadekVzorce>& Vzorec(int cisKV);
    // A costing item; nothing when the list lacks it.
    std::optional<KalkulacniPolozka> Polozka(int cisKP);

private:
    db::Transaction& tr_;
    bool poradiZInfoA_ = false;
    struct Dotazy;
    std::unique_ptr<Dotazy> q_;
    QHash<QString, std::vector<RadekKusovniku>> radky_;
    QHash<QString, std::optional<EnergieOperace>> energie_;
    QHash<QString, int> vzorceP_, vzorceO_;
    QHash<int64_t, int> vzorceZ_;
    QHash<int, std::vector<RadekVzorce>> vzorce_;
    QHash<int, std::optional<KalkulacniPolozka>> polozky_;
};

// The outcome of an explosion: done, or why not (a bill of materials that
// contains its own parent, with the items of the cycle; a row that cannot be kept).
struct VysledekRozpisu {
    QString zprava;
    QStringList cyklus;   // the items of a cycle, the first one again at the end
    bool hotovo() const { return zprava.isEmpty(); }
};

// The work tables of the explosion, kept until the next explosion.
class TRozpisKusovniku {
public:
    std::vector<RadekRozpisu> V072;
    std::vector<RadekRozpisu> V075;

    // Explodes `cis1` in quantity `mnoz` (or, with `cis1` "#", the rows already
    // in V072) at most `iMax` levels (never more than 10; the first always);
    // `typVyp` 2 applies the losses. V072 then holds the rows with their costing
    // values, V075 the costing rows. A cycle in the bills of materials reached
    // computes nothing and says so.
    VysledekRozpisu NaplnKusovnik(TDataVyroby& data, const QString& cis1, Currency mnoz, int iMax, int typVyp);
    // Explodes `cis1` keeping each component at the production step where it is
    // used, from step `porx`, restricted to the routing `vyrP` when `postupy`.
    VysledekRozpisu NaplnKusovnikPor(TDataVyroby& data, const QString& cis1, const QString& naz1, const QString& pop1,
                                     const QString& vyrP, Currency mnoz, int porx, int iMax, bool postupy);
    // The costing rows of V072 into V075: one row per parent and line type (per
    // operation for operations) and an energy row per job and parent.
    void NaplnV075KP04(TDataVyroby& data);

private:
    VysledekRozpisu najdiCyklus(TDataVyroby& data, const std::vector<QString>& koreny);
};
