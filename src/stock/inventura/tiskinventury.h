#pragma once
// What the inventory book shows and prints of its lines, without widgets: the
// order of the lines by the stock setting InvTridPol, the views of the grid
// ("Všechny", "Nenulové", "Vyhledané", "Jen rozdíly", "Zadané", "Nezadané"),
// the search of the quick-entry strip, and the rows of the count sheets and
// the protocol (the templates "TSKINV01" to "TSKINV03").
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>
#include "stock/inventura/inventura.h"

class MemTable;
struct TiskovaUloha;

namespace stock::inventura {

// The lines sorted by InvTridPol: 1 and 11 name and description, 2 and 12
// description, 3 and 13 name and item number, 4 and 14 the sales price with
// VAT then name and description, anything else the item number.
void SeradRadky(std::vector<RadekInventury>& radky, int trideni);

enum class Zobrazeni { Vsechny, Nenulove, Vyhledane, JenRozdily, Zadane, Nezadane };
// The captions of the views, in the order of Zobrazeni.
const QStringList& NazvyZobrazeni();
// Whether line `r` belongs to view `z`; "Vyhledané" are the items in `nalezene`.
bool VZobrazeni(const RadekInventury& r, Zobrazeni z, const QSet<QString>& nalezene);

// What the strip searches by.
enum class Hledani { Cislo, Nazev, Popis, Cena };
// The first of the lines whose column begins with `text` (case-insensitive;
// the description anywhere in it; the price as typed, "12,5" or "12.50"),
// from `od` on; -1 when none. `sDPH` compares the price with VAT.
int NajdiRadek(const std::vector<RadekInventury>& radky, Hledani podle, const QString& text, bool sDPH, int od = 0);

// ---- the prints
struct VolbyTiskuInventury {
    bool jenRozdily = false;   // "Tisknout pouze rozdíly ?"
    bool nezadane = false;     // "Tisknout nezadané položky ?": only the lines never counted
    bool nulove = false;       // "Tisknout včetně nulových položek ?"
};
// Report `sablona` ("TSKINV01" … "TSKINV03") of inventory `h`: its number,
// date, warehouse and name into `hlava` (the job's one row), the lines it
// prints into `t` (the template's detail) in the order of `trideni`; the job
// named by the template with the firm and the user in its parameter lines.
// False for a template that is none of them.
bool PripravTiskInventury(const HlavaInventury& h, std::vector<RadekInventury> radky, const QString& sablona,
                          const VolbyTiskuInventury& v, int trideni, const QString& firma, const QString& uzivatel,
                          MemTable& hlava, MemTable& t, TiskovaUloha& uloha);
// The protocol of counted lines whose difference was never computed: the warning it prints with.
bool ChybiVypocetRozdilu(const std::vector<RadekInventury>& radky);
QString ZpravaChybiVypocet();

} // namespace stock::inventura
