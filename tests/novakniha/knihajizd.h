#pragma once
// A book added by its folder alone: a log of journeys over a table KJ01 of
// its own, its window on the book base and its descriptor, registered before
// the program starts as a module registers its books.
#include <QLineEdit>
#include <QVBoxLayout>
#include "books/formh90.h"
#include "books/seznamknihy.h"

namespace zkousky {

class TFormKJ01 : public TFormH90 {
public:
    TFormKJ01(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
    {
        setObjectName(QStringLiteral("FormKJ01"));
        Tabulka = "KJ01";
        auto* l = new QVBoxLayout(TabList2);
        EditCil = new QLineEdit(TabList2);
        l->addWidget(EditCil);
    }
    QLineEdit* EditCil;

    void DetailSetFocus() override { EditCil->setFocus(); }
    void StartProhlizeni() override {}
    void StartPorizeni() override { EditCil->setText(bF2 ? QString() : pFIBDataSet1->FieldText(QStringLiteral("CIL"))); }
    void ZapisData(bool& dokoncit) override { dokoncit = false; }
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = true; }
};

// How many times the descriptor's further rules were registered.
inline int dalsichPravidel = 0;

// The book's descriptor: class, table, the menu item "Kniha jízd", caption, opener and rules.
void RegistrujKnihuJizd();

} // namespace zkousky
