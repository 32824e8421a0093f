#pragma once
// The price list of items: one row an item of the range typed, in the names
// language and with the prices of a price code, without excise tax when
// asked; read without widgets in the transaction given.
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>
#include <optional>
#include <set>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// One term of the price list's condition: an item column, an operator and the
// value typed, which is bound, never put into the statement's text.
struct PodminkaCeniku {
    QString pole;       // a column of the items (PoleCeniku)
    QString operace;    // one of OperaceCeniku
    QString hodnota;    // as typed
    bool operator==(const PodminkaCeniku&) const = default;
};

struct ZadaniCeniku {
    QString cislo1, cislo2;     // item number from / to, each optional
    QString nazev;              // "*text" contains, "text*" starts with, else equals
    QString stat1, stat2, stat3;   // handed to the template only
    QString kodCen;             // price code; its first two characters are the names language
    QString mena;               // the price code's currency, for the template
    int trideni = 1;            // 0 by number, 1 by name and description, 2 by description, 3 the user's order
    QString uzivatelskeTrideni; // the user's order: item columns with commas, DESC behind one for a falling order;
                                // PORADIUZLU the order of the nodes of the search tree
    QList<PodminkaCeniku> podminka;   // joined by "and"
    bool obrazky = false;       // the items' pictures into OBRAZEK
    QString slozkaFoto;         // the folder of the pictures
    int strom = 0;              // the search tree of the node order
    int stromZpusob = 0;        // the tree's way (3: by memberships, else by the INFO columns)
    bool zahranicni = false;    // the foreign price lists: picture addresses, sets, one description a group
    QString predponaFoto;       // put in front of the picture names of the addresses
    bool exportDat = false;     // the print data exported (the description kept on every row)
    bool jenOznacene = false;
    bool bezSpotrebniDane = false;
    QStringList znacky;         // the marked items
    QString jazyk;              // the names language (the workstation's when no code is typed)
};

// Why the entries cannot be taken, or empty: the range, the lengths, the
// user's order and every term of the condition (a column of the items, a known
// operator, a number where the column holds numbers).
QString KontrolaCeniku(const ZadaniCeniku& z);

// The columns of the items a condition or the user's order may name, and the
// operators of a condition, as the dialog offers them.
QStringList PoleCeniku();
QStringList OperaceCeniku();
// The word of the user's order that asks for the node order of the search tree.
inline constexpr const char* PoradiUzlu = "PORADIUZLU";
// Whether the user's order asks for the node order.
bool ChcePoradiUzlu(const ZadaniCeniku& z);

// The condition as it is stored (one term a line, its parts separated by
// tabs) and back; a line that is no term (a condition typed as text by an
// older version) is left out, so it is never run.
QString PodminkaNaText(const QList<PodminkaCeniku>& p);
QList<PodminkaCeniku> PodminkaZTextu(const QString& text);
// The condition as the dialog shows it: "PCENA2 > 0 a STAT1 = 'A'".
QString PopisPodminky(const QList<PodminkaCeniku>& p);

// The stored values of a kind of price list (its position from 0): the user's
// order and the condition, shared by the installation.
QString KlicTrideniCeniku(int druh);
QString KlicPodminkyCeniku(int druh);
// The foreign price lists: the first "CCZ" of the stored condition read for
// the workstation's country ("SK", "PL", "DE") becomes its own code, and back
// when stored. Other countries leave the text as it is.
QString PodminkaProZemi(const QString& text, const QString& zeme);
QString PodminkaZeZeme(const QString& text);
// Whether a kind's caption asks for the pictures.
bool DruhSObrazky(const QString& popis);

// The kinds of price list of the items book's print list (system database):
// the templates "TPOLCEN1" to "TPOLCEN8" with their descriptions, by name.
QList<QPair<QString, QString>> DruhyCeniku(db::Transaction& trSys);

// The currency of price code `kod` (SC13), or nothing when the code is unknown.
std::optional<QString> MenaCeniku(db::Transaction& tr, const QString& kod);

// The rows of the price list into `radky` (redefined). The excise rates are
// those of the stock parameters (spirits, wine). The node order wanted
// without a tree (`strom` 0) throws; the caller says "Pro položky není
// definován žádný strom !" before.
void NactiCenik(db::Transaction& tr, const ZadaniCeniku& z, MemTable& radky);

// The body heights (1/100 inch) of the foreign price lists with sets: without
// a set, and with one.
inline constexpr int VyskaDetailu1 = 138;
inline constexpr int VyskaDetailu2 = 287;
// The templates whose body grows with the sets and the description (TPOLCEN3, 4, 6).
bool SablonaSVyskouDetailu(const QString& sablona);
// The body's height of a row: with a set the higher one; a technical
// description raises it to its text's height + 52 (a line of 80 characters
// 12,35, a line at least 13).
int VyskaDetailuCeniku(const QString& polSadyH1, const QString& poznamka2);

// The report parameters after the template's name, in their order.
QStringList ParametryCeniku(const ZadaniCeniku& z);

} // namespace stock
