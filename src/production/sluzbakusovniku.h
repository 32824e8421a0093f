#pragma once
// The data work of the bill-of-materials book without widgets: the lines of a
// parent read for editing, the texts of the change log (V073) that the edits
// make, the checks of a line, the copy and paste of lines between parents,
// the write of a parent's lines (replacing V023, in an archive year in the
// next year's database as well), the substitution of a component in many
// bills and the deletion of whole items.
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }
class MemTable;

// A line of a bill of materials as the book edits it, with the name and
// description of its component for display (never written).
struct RadekKus {
    int64_t id = 0;
    QString typPN = QStringLiteral("1");
    QString polNiz, mj, skup, vyrPostup;
    Currency mnoz = Currency::fromInt(1), koef = Currency::fromInt(1), ztraty;
    int poradi = 0;
    std::optional<int> sklad;
    QDateTime datZar;
    QDate datPlat;
    QString nazev, popis;
};

namespace kusovniky {

// The lines loaded get their stored ID; lines added after a load are numbered from here on.
inline constexpr int64_t PrvniNoveId = 10000;
// The largest quantity of a line: more is a typing error, not a quantity.
inline const Currency NejvetsiMnozstvi = Currency::fromInt(1000000000);
// The groups a line may have (or none).
inline const QString Skupiny = QStringLiteral("1ABCDEFGHIK39");

// A quantity as the change texts show it: "2", "1,5", "0,0025".
QString TextMnozstvi(Currency c);
// A quantity typed: "2", "1,5", "1 234,5"; nothing for letters, more than four
// decimals or a quantity above NejvetsiMnozstvi (either sign).
std::optional<Currency> MnozstviZTextu(const QString& text);

// The lines of `polVys` in the order TYP_PN, PORADI, POLNIZ, with the name and
// description of the item, operation ("operace" and its name) or wage item.
std::vector<RadekKus> NactiRadky(db::Transaction& tr, const QString& polVys);

// The texts an edited line gives against its state before the edit: one per
// change of component, quantity, order number and group.
QStringList TextyZmeny(const RadekKus& pred, const RadekKus& po);
QString TextNove(const RadekKus& r);
QString TextZruseni(const RadekKus& r);

// Why a line cannot stand in the bill of `polVys`: an empty message when it can.
QString KontrolaRadku(const QString& polVys, const RadekKus& r);

// "Kopírovat": the marked lines, or with none marked those of group `skup`
// (compared in capitals; "*" or empty every line).
std::vector<RadekKus> Kopie(const std::vector<RadekKus>& radky, const QSet<int64_t>& oznacene, const QString& skup);
// "Vložit": with `prepsat` the lines of group `skup` ("*" every line) go
// first, each with its "Zrušena položka" text; the buffer's lines are then
// appended under new numbers from `dalsiId`, each with its "nová položka" text.
void Vloz(std::vector<RadekKus>& radky, const std::vector<RadekKus>& zasobnik, const QString& skup, bool prepsat,
          int64_t& dalsiId, QStringList& texty);

// The write of one parent's bill: its stored lines replaced by `radky` (every
// statement repeated in the next year's database when the work mirrors), the
// change texts into V073 of this year only under the user's number.
struct ZapisKusovniku {
    QString polVys;
    std::vector<RadekKus> radky;
    QStringList texty;
    int cu = 0;
    bool dalsiRok = false;
};
TUkonKnihy UkonZapisu(std::shared_ptr<const ZapisKusovniku> z);

// The substitution of a component in the bills of several parents, written
// directly in this year's database.
enum class DruhZameny { Vymaz = 21, Zapis = 22, Zamena = 23 };
struct Zamena {
    QString cislo1, nazev1, popis1, mj1;   // the old component and its line's order number
    Currency mnoz1;
    int poradi1 = 0;
    QString cislo2, nazev2, popis2, mj2, skup2;   // the new one
    Currency mnoz2 = Currency::fromInt(1);
    int poradi2 = 0;
};
struct SouhrnZameny {
    int smazano = 0, vlozeno = 0, textu = 0;
};
// The old line (component and order number) deleted from each parent that has
// it, the new one inserted into each parent, with a V073 text for each.
// Refused when the new component is one of the parents or its quantity cannot be.
TVysledekUkonu ProvedZamenu(TProvadecUkonu& provadec, const QStringList& rodice, const Zamena& z, DruhZameny druh,
                            int cu, SouhrnZameny* souhrn = nullptr);
QString TextZameny(DruhZameny druh, const QString& cislo, const QString& nazev, const QString& popis, Currency mnoz,
                   const QString& mj);

// Deleting whole items: the bill, the item and its cards of each item that no
// card counter, stock document line, invoice line, production order, order
// line or other bill names; the others stay. With `dalsiRok` the work mirrors.
struct SouhrnMazani {
    QStringList smazane, ponechane;
};
TVysledekUkonu ZrusPolozky(TProvadecUkonu& provadec, const QStringList& polozky, bool dalsiRok, SouhrnMazani& souhrn);
// Why an item cannot go: empty when nothing names it.
QString DuvodPonechani(db::Transaction& tr, const QString& cislo);

// The picker of a line's component by the line's type: "1" the stock items,
// "2" the operations, "3" the wage items; `sloupec` CISLO, NAZEV or POPIS of
// the grid (searched as the list's own column), STARTING or CONTAINING
// (`uvnitr`, always for the description), the typed text bound as :S.
struct VyberSoucasti {
    QString dotaz, sloupec, seznam;
};
VyberSoucasti DotazSoucasti(const QString& typPN, const QString& sloupec, bool uvnitr);
// A line filled from the picker's row (by column name, upper case) for its type.
void NaplnZVyberu(RadekKus& r, const QString& typPN, const QVariantMap& vybrany);

// The item's header for the costing page: its name, description, unit and
// costing formula with the formula's name.
struct HlavickaKalkulace {
    QString cislo, nazev, popis, mj, popisKV;
    int cisKV = 0;
    bool nalezena = false;
};
HlavickaKalkulace NactiHlavickuKalkulace(db::Transaction& tr, const QString& cislo);

// The lines of the bills of `polozky` for print, each with its parent's and
// its component's number, name, description and unit, in the order parent,
// TYP_PN, PORADI, POLNIZ (`tab` is refilled).
void NactiTiskKusovniku(db::Transaction& tr, const QStringList& polozky, MemTable& tab);

// The parents whose bills have the component.
QStringList RodiceSoucasti(db::Transaction& tr, const QString& polNiz);

} // namespace kusovniky
