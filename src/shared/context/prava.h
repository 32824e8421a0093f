#pragma once
// The rights as the shared-routine form keeps them in memory and the rights
// codes of main-menu items.
#include <QString>
#include <QVariant>
#include <functional>

class MemTable;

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
