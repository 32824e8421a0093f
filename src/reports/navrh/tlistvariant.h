#pragma once
// The designer's change history: after every change the whole template as it
// then stands, with the name of the change. Undo and redo move along the
// steps; the oldest steps fall away when the depth is reached, and a change
// made after some undos drops the steps that could have been redone.
#include <QString>
#include <vector>
#include "reports/tsestavatyp.h"

class TListVariant {
public:
    // One step "Základní varianta" holding an empty template; depth 10.
    TListVariant();

    int Count() const { return int(FVarianty.size()); }
    QString Nazev(int Index) const { return FVarianty.at(size_t(Index)).nazev; }
    // The template of a step; std::out_of_range outside the list.
    TPredloha& Varianta(int Index) { return FVarianty.at(size_t(Index)).predloha; }
    TPredloha& AktVarianta() { return FVarianty[size_t(FAktVarianta)].predloha; }
    int AktIndex() const { return FAktVarianta; }

    int MaxVariant() const { return FMaxVariant; }
    // Sets the depth (0 or less counts as 1) and trims the history: the oldest
    // steps first, then the newest redo steps; the current step stays.
    void setMaxVariant(int n);

    // Starts a step after the current one, named by the change, and gives its
    // empty template for the caller to fill.
    TPredloha& NovaVarianta(const QString& ATyp);
    // Keeps only the current step.
    void VymazVarianty();

    bool MoznoUndo() const { return FAktVarianta > 0; }
    bool MoznoRedo() const { return FAktVarianta < Count() - 1; }
    void Undo();
    void Redo();
    // "Zrušit <the current change>", else "Zrušit změny".
    QString HintUndo() const;
    // "Znovu <the next change>", else "Znovu změny".
    QString HintRedo() const;

    // The name of a step recorded for a kind of change (1..17); empty for another.
    static QString NazevZmeny(int Druh);

private:
    struct Krok {
        QString nazev;
        TPredloha predloha;
    };
    std::vector<Krok> FVarianty;
    int FMaxVariant = 10;
    int FAktVarianta = 0;
};
