#pragma once
// Books (and the other windows the menu opens by their class, such as the
// users window) opened by their window class: from the menu, by the reopening
// at the start and by the jump from a row of one window to the document it
// comes from (OtevriKnihu2). How a window opens is registered with its book's
// descriptor (books/popisknihy.h), which also gives the menu item its command;
// a window no module has registered yet opens nothing and its menu item stays
// disabled.
#include <QString>
#include <functional>
#include <optional>

class MemTable;
namespace db { class Query; }

// Opens the book (or brings it to the front) with its caption and up to three
// keys; an empty key keeps the book's earlier one.
using OtevreniKnihy = std::function<void(const QString& aText, const QString& aKlic1, const QString& aKlic2,
                                         const QString& aKlic3)>;
void RegistrujOtevreniKnihy(const QString& trida, OtevreniKnihy otevri);
bool JeKnihaRegistrovana(const QString& trida);
// False when no module brings the book.
bool OtevriKnihuTridy(const QString& trida, const QString& aText, const QString& aKlic1 = {},
                      const QString& aKlic2 = {}, const QString& aKlic3 = {});

// A field of the current row of a dataset, as text; nothing when the dataset has no such field.
using PoleRadku = std::function<std::optional<QString>(const QString& pole)>;
PoleRadku PoleRadkuZ(const MemTable& ds);
PoleRadku PoleRadkuZ(const db::Query& ds);

// The book that a row of table aTab2 points to, with its caption and keys;
// nothing for a table code or a row that points nowhere.
struct CilKnihy {
    QString trida = {};
    QString titulek = {};
    QString klic1 = {}, klic2 = {}, klic3 = {};
};
std::optional<CilKnihy> KnihaProRadek(const QString& aTab2, const PoleRadku& ds);

// Each module tells which book a row of its tables points to: `tabulka` is a
// table code, or a prefix ending in '*' for every code it begins. The rule is
// given the code in upper case and the row.
using CilRadku = std::function<std::optional<CilKnihy>(const QString& tabulka, const PoleRadku& ds)>;
void RegistrujCilRadku(const QString& tabulka, CilRadku cil);
// The field of the row as trimmed text; empty without the field.
QString TextPoleRadku(const PoleRadku& ds, const QString& nazev);

// The jump from a row: the main window marks it as such while it runs (its
// window buttons then show the pressed front window). Without a main window
// the book opens all the same.
void OtevriKnihu2(const QString& aTab2, const PoleRadku& ds);
void NastavSkokNaKnihu(std::function<void(const QString&, const PoleRadku&)> skok);
