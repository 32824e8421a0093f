#pragma once
// The report's functions, numbered from 0 in list order; expressions refer
// to them as @ followed by the number + 1 or by the name.
#include <memory>
#include <vector>
#include <QString>
#include "reports/tradekfunkce.h"

class TListFunkci {
public:
    TListFunkci() = default;
    ~TListFunkci();
    TListFunkci(const TListFunkci&) = delete;
    TListFunkci& operator=(const TListFunkci&) = delete;

    int Count() const { return int(FItems.size()); }
    // The function at an index; nullptr outside the list.
    TRadekFunkce* Funkce(int Index) const;
    // The entry's name as it was added.
    QString Nazev(int Index) const;
    // Appends a function under its name; answers its index.
    int PridejFunkci(std::unique_ptr<TRadekFunkce> funkce);

    // The first function whose name equals AIdent, letters A-Z compared
    // without regard to case; −1 when none.
    int IndexFunkce(const QString& AIdent) const;
    void ZrusPosledniFunkci();
    // Removes one function; references @k to the functions after it are
    // renumbered in the other functions' expressions.
    void ZrusFunkci(int AIndex);
    void ZrusVsechnyFunkce();
    void VynulujFunkce(int Skup);
    void SetAllowNullValues(bool ANullValues);
    void VypoctiVsechnyFunkce();
    // "@", the number padded with blanks to three characters, the name.
    QString FunkceOdkaz(int Idx) const;
    // "Funkce " and the function's name and description; "Funkce N  ???" outside the list.
    QString NazevPopis(int AIndex) const;

private:
    struct Entry {
        QString name;
        std::unique_ptr<TRadekFunkce> funkce;
    };
    std::vector<Entry> FItems;
};
