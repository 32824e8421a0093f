/*
 * Keeps the steps in a vector, with FAktVarianta as the index of the current one. Undo and redo
 * only move the index, while adding, trimming and clearing change the vector and correct the index
 * to match. Between calls there is at least one step and the index lies within the vector, which
 * is why the current step can be read without a check. A reference to a template must not be held
 * across a call that adds or removes steps.
 */
#include "reports/navrh/tlistvariant.h"

TListVariant::TListVariant() { FVarianty.push_back({QStringLiteral("Základní varianta"), {}}); }

void TListVariant::setMaxVariant(int n)
{
    FMaxVariant = std::max(n, 1);
    // Erasing at the front shifts the current step down by one. With 5 steps, index 3 and a new
    // depth of 2, three erases leave the old steps 3 and 4 and the index 0.
    while (Count() > FMaxVariant && FAktVarianta > 0) {
        FVarianty.erase(FVarianty.begin());
        --FAktVarianta;
    }
    while (Count() > FMaxVariant && Count() - 1 > FAktVarianta) FVarianty.pop_back();
}

TPredloha& TListVariant::NovaVarianta(const QString& ATyp)
{
    while (Count() - 1 > FAktVarianta) FVarianty.pop_back();
    // The last place the depth allows is taken: the oldest step goes (with a
    // depth of 1 the only step, which the new one replaces).
    if (FAktVarianta >= FMaxVariant - 1) {
        FVarianty.erase(FVarianty.begin());
        // With a depth of 1 the index is -1 here, until the push below makes it 0 again.
        FAktVarianta = std::max(FAktVarianta - 1, -1);
    }
    FVarianty.push_back({ATyp, {}});
    FAktVarianta = Count() - 1;
    return FVarianty.back().predloha;
}

void TListVariant::VymazVarianty()
{
    // Moved out first, because clear destroys the current step along with the rest.
    Krok k = std::move(FVarianty[size_t(FAktVarianta)]);
    FVarianty.clear();
    FVarianty.push_back(std::move(k));
    FAktVarianta = 0;
}

void TListVariant::Undo()
{
    if (MoznoUndo()) --FAktVarianta;
}

void TListVariant::Redo()
{
    if (MoznoRedo()) ++FAktVarianta;
}

QString TListVariant::HintUndo() const
{
    // Undo reverts the change that produced the current step, so that step's own name is shown;
    // redo names the step after it.
    return MoznoUndo() ? QStringLiteral("Zrušit ") + FVarianty[size_t(FAktVarianta)].nazev : QStringLiteral("Zrušit změny");
}

QString TListVariant::HintRedo() const
{
    return MoznoRedo() ? QStringLiteral("Znovu ") + FVarianty[size_t(FAktVarianta) + 1].nazev
                       : QStringLiteral("Znovu změny");
}

QString TListVariant::NazevZmeny(int Druh)
{
    static const char* const kNazvy[] = {"vložení prvku",
                                         "změna písma",
                                         "zrušení prvku",
                                         "nastavení oddílů a skupin",
                                         "změna výšky oddílu",
                                         "změna textu",
                                         "posun prvku",
                                         "změna zarovnávání",
                                         "oprava funkce",
                                         "přidání funkce",
                                         "zrušení funkce",
                                         "vystřižení do úschovy",
                                         "vložení z úschovy",
                                         "nastavení prvku",
                                         "změna detailu",
                                         "změna měrných jednotek",
                                         "otočení předlohy"};
    // Kinds count from 1 and the table from 0: 1 gives "vložení prvku", 17 gives "otočení
    // předlohy".
    return Druh >= 1 && Druh <= 17 ? QString::fromUtf8(kNazvy[Druh - 1]) : QString();
}
