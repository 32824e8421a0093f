#pragma once
// The template designer window: the report's fixed sections stacked on the
// design sheet with their elements, "Uložit předlohu" writing the sheet back
// into the report's template, and "Konec oprav" asking about unsaved changes.
// The sheet's elements are copies: the report changes only when it is saved.
#include <QDialog>
#include "reports/navrh/navrharsestavy.h"
#include "reports/navrh/platno.h"

class QAction;

// Makes this window the report's designer (the program's start installs it).
void InstalujNavrhar();
class TSestavaTyp;

class TFormSestE : public QDialog, public TNavrharSestavy {
public:
    TFormSestE(TSestavaTyp& ASestava, QWidget* parent = nullptr);

    // The template's fixed sections and their elements onto the sheet.
    void NactiNavrh();
    // The sheet back into the report's template lines; false when the store failed.
    bool UlozNavrhDoPredlohy();
    bool Zmena() const { return FZmena; }
    TPapir* Papir() const { return FPapir; }
    QAction* AkceUlozit() const { return FUlozit; }
    QAction* AkceKonec() const { return FKonec; }

    int SestEEventPrv(int ATyp, TSesPrvek* APrv) override;
    int SestEEventSou(int Typ, int PoX, int PoY) override;
    TSestavaTyp* Sestava() override { return &FSestava; }
    TListSkupinE& Skupiny() override { return FSkupiny; }
    void PridejSkupinu(std::unique_ptr<TPolSkupE> Sku) override;
    void VynechSkupinu(int IdxSku) override;
    void NastavRastry() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void vytvorMenu();
    // Asks about unsaved changes; false when the user stays in the designer.
    bool MuzeKonec();
    void vyber(TSesPrvek* APrv);

    TSestavaTyp& FSestava;
    TListSkupinE FSkupiny;
    TScrollBoxVelor* FScroll = nullptr;
    TPapir* FPapir = nullptr;
    TSesPrvek* FAktivni = nullptr;
    QAction* FUlozit = nullptr;
    QAction* FKonec = nullptr;
    bool FZmena = false;
    bool FKonciSe = false;
};
