#pragma once
// The rows of the four overviews of the users and their rights, without
// widgets: the user list, the menu rights with the actions of the book each
// command opens, the book rights with their conditions and the firm access.
// Rights print "A" where allowed and nothing where refused.
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class MemTable;
namespace db { class Database; }

// What the menu-rights overview prints: one user (`cu`) or every user of a
// level between 2 and 8, only rows with some right left, and the rows whose
// group begins with `skupina` (letter case ignored; empty: all).
struct TVolbyTiskuPrav {
    std::optional<int> cu;
    bool jenPlatna = false;
    QString skupina;
};

// The table of the book a main-menu command opens (group and item code); empty
// when the command opens none. `jednoducheUcetnictvi`: the firm keeps
// single-entry books, whose journal is another table.
QString VratTabulkuKnihy(const QString& skupina, int kod, bool jednoducheUcetnictvi);

// The captions of a menu command by its number (100 × group + code).
using TPopisyMenu = std::function<QPair<QString, QString>(int cislo)>;

// Each print is the administrator's (OverSpravceUzivatelu): anyone else gets
// TOdmitnutiUkonu and no rows.
class TTiskyUzivatelu {
public:
    TTiskyUzivatelu(db::Database& sys, db::Database& data) : sys_(sys), data_(data) {}

    // The users of the window's list (level below 9) by name.
    void SeznamUzivatelu(MemTable& t) const;
    // One row per user and menu command, ordered by user and command.
    void PravaMenu(const TVolbyTiskuPrav& v, const TPopisyMenu& popisy, bool jednoducheUcetnictvi, MemTable& t) const;
    // One row per user and book of the book list with its actions and condition.
    void PravaKnih(MemTable& t) const;
    // One row per user and firm.
    void PravaFirem(MemTable& t) const;

private:
    db::Database& sys_;
    db::Database& data_;
};
