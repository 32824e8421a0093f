#pragma once
// The rights as the shared-routine form keeps them in memory and the rights
// codes of main-menu items.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class MemTable;

// The rights table of the shared-routine form. A reading of the rights puts
// the main menu's rows into the table at once and keeps the books' rows
// aside, with the user's own rows that lie over them: the first screen checks
// the menu's rights only, and each row placed in the table's order costs
// several comparisons through the collator. Any use of the table through this
// holder puts the rows kept aside in first, in the order the reading read
// them, so every check finds the table whole as it was read.
class TabulkaPrav {
public:
    struct Radek {
        QString tabulka, kod, pravo;
    };
    TabulkaPrav& operator=(std::shared_ptr<MemTable> t);
    void reset() { *this = nullptr; }
    explicit operator bool() const { return t_ != nullptr; }
    MemTable& operator*() const;
    MemTable* operator->() const { return &operator*(); }
    // The table as it stands, without the rows kept aside (for the menu's
    // rights, which no row kept aside touches).
    MemTable* jenMenu() const { return t_.get(); }
    // A reading starts afresh / keeps a template row / a user's row aside.
    void zahodOdlozene();
    void odlozVzor(Radek r) { vzor_.push_back(std::move(r)); }
    void odlozUzivatele(Radek r) { uzivatel_.push_back(std::move(r)); }
    bool maOdlozeneVzory() const { return !vzor_.empty(); }

private:
    std::shared_ptr<MemTable> t_;
    mutable std::vector<Radek> vzor_, uzivatel_;
};

// Whether a group of rights is one of the main menu's (as the menu's check
// reads a row's group: blanks around and letter case ignored).
bool SkupinaMenu(const QString& tabulka);

// Gives an in-memory table the fields of the rights (Tabulka 4, Kod 2, Pravo 1),
// its order by Tabulka and Kod, and opens it empty.
void PripravTabulkuPrav(MemTable& prava);

// The property of a main-menu action that names its right: the item's tag
// (100 × group number + two-digit item code, 111 for "SOUB" 11; groups 1 to 8
// are SOUB, CISL, UCTO, SKLA, VYRO, MZDY, MAJE, KANC), or the group and the
// code as text ("SOUB11"; a separator between them is allowed).
inline constexpr const char* VlastnostPrava = "pravo";
// The rights groups in the order of their numbers 1 to 8.
inline constexpr const char* SkupinyPrav[8] = {"SOUB", "CISL", "UCTO", "SKLA", "VYRO", "MZDY", "MAJE", "KANC"};
// Splits such a value into its group (upper case) and item number; false when it is none.
bool RozlozKodPrava(const QVariant& pravo, QString& skupina, int& polozka);

// A module's own rule over the enabled state of its group's menu items (the
// payroll module's over "MZDY"): given the item number and the state its
// right gives, the state the item gets. A module registers its rule when its
// hidden form is created; a later rule for the same group replaces the
// earlier one, an empty one removes it. Groups without a rule follow their
// rights.
using PravidloMenu = std::function<bool(int polozka, bool povoleno)>;
void RegistrujPravidloMenu(const QString& skupina, PravidloMenu pravidlo);
