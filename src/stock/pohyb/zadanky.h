#pragma once
// Requisitions of production departments invoiced as received orders (the
// stock parameter ObjPVnitro 9), without widgets: the movement type of a
// requisition, the type of each of its lines, the warehouses of the issue,
// a return's quantities, and the quantity a line takes of what the picking
// list leaves to issue.
#include <QList>
#include <QString>
#include <cstdint>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::pohyb {

// The first order of a requisition as its movement type reads it.
struct HlavaZadanky {
    QString zkratka;        // the purpose: V, R, N, P, I, D
    QString znak1;          // filled: for a job
    QString zpusOdberu;     // beginning with "N": a return
    QString firDp;          // the department's own movement type
    QString popisVP;        // the production description
    int64_t zakazka = 0;    // the order's job
    bool vydejniMisto = false;    // the partner is the installation's issue point
    bool jednaObjednavka = false; // invoiced alone (no chosen list)
};

// The movement type the requisition's head decides; empty when its lines decide.
QString DpZadanky(const HlavaZadanky& h);
// The movement type of one line: "58" for production descriptions beginning
// "EQB" or "ETBU", "60" for a requisition for a job, else the item's own
// type (its discount category; 60, or for a department of type 64 every type
// but 65 and 66 is 64).
QString DpRadkuZadanky(const QString& katSlev, const QString& firDp, const QString& popisVP, bool proZakazku);

// The types of the requisition's open lines in the order of their types: the
// first is the head's, a second one means a second issue.
struct TypyZadanky {
    QString prvni, druhy;
};
TypyZadanky TypyRadkuZadanky(db::Transaction& tr, const QList<int64_t>& cisla, const QString& firDp, bool proZakazku);

bool JeNavratka(const QString& zpusOdberu);

// The warehouses of a requisition's issue, set on its first line.
struct SkladyZadanky {
    int sklad = 1, pSkl = 0, firSklad = 0;
    int64_t zakazka = 0;   // the head's job (901 for an issue, kept for a transfer)
};
SkladyZadanky SkladyProZadanku(const QString& dp, int firSklad, bool navratka, const QString& typ1);

// One item of the picking list: requested, to issue (as the user cut it),
// already put into lines.
struct PolozkaVydeje {
    Currency mnozPoz, mnozVyd, mnoz;
};
// The quantity a requisition line of `mnoz` takes of item `v`, which then
// counts it as taken. `obecna`: a general requisition (not for a job);
// `pokrObj`: the item's order line counts covered by any delivery.
Currency MnozstviZadanky(Currency mnoz, PolozkaVydeje& v, bool obecna, bool pokrObj);

// The performance code of a returned requisition's lines.
inline const char* const kVykonNavratky = "7777";
// A return of material issues negative quantities.
Currency MnozstviNavratky(Currency mnoz);

// Stub until the production module's parameters reach the stock module: the
// production-issue mode (V001 VP_AktVyd1), with its picking list, production
// fields of the lines and pallets, reads as off.
bool VyrobniVydejZapnut();

} // namespace stock::pohyb
