#pragma once
// The template designer window: the report's fixed sections stacked on the
// design sheet with their elements, the editing commands (selection, delete,
// clipboard, moves by keys, grid alignment, turning the template, z-order)
// with a history of whole templates for undo and redo, "Uložit předlohu"
// writing the sheet back into the report's template, and "Konec oprav"
// asking about unsaved changes. While the designer is open the report holds
// the template of the last recorded change; leaving without saving gives it
// back the template last stored.
#include <QDialog>
#include "reports/navrh/navrharsestavy.h"
#include "reports/navrh/platno.h"
#include "reports/navrh/tlistvariant.h"
#include "reports/navrh/uschova.h"

class QAction;
class QMenu;

// Makes this window the report's designer (the program's start installs it).
void InstalujNavrhar();
class TSestavaTyp;

class TFormSestE : public QDialog, public TNavrharSestavy {
public:
    TFormSestE(TSestavaTyp& ASestava, QWidget* parent = nullptr);

    // The report's template onto the sheet (the history starts from it).
    void NactiNavrh();
    // Saves: the sheet into the report's template and the report's store; false when the store failed.
    bool UlozNavrhDoPredlohy();
    // The sheet written as template lines (the report's model takes them).
    TPredloha NavrhDoRadku();
    bool Zmena() const { return FZmena; }
    TPapir* Papir() const { return FPapir; }
    QAction* AkceUlozit() const { return FUlozit; }
    QAction* AkceKonec() const { return FKonec; }
    // A command by its object name ("ActionCopy" …); none for an unknown name.
    QAction* Akce(const QString& jmeno) const;
    TSesPrvek* AktivniPrvek() const { return FAktivni; }
    int PocetVybr() const { return FPocetVybr; }
    const TUschova& Uschova() const { return FUschova; }
    TListVariant& Varianty() { return FVarianty; }

    // ---- editing (tformseste_upravy.cpp)
    void ZrusVsechnyVybery();
    void VyberPrvek(TSesPrvek* APrv);
    void PridejDoVyberu(TSesPrvek* APrv);
    void ZrusVyberPrvku(TSesPrvek* APrv);
    void SmazPrvek();
    void KopirujDoUschovy();
    void VystrihniDoUschovy();
    // "Vložit z úschovy": arms the paste (a second time ends it); the next click in a section pastes.
    void VlozZUschovy();
    bool DelamPaste() const { return FDelamPaste; }
    // The clipboard holds designer data.
    static bool JeVUschove();
    void PosunVybrane(int dx, int dy);
    void ZmenVelikostVybranych(int dx, int dy);
    void ZarovnejDoRastru(bool Vse);
    void OtocPredlohu();
    void PrenesAktivni(bool Dopredu);

    // ---- history
    // Records the design as it now stands as a step named by the kind of change.
    void ZaznamenejZmenu(int Druh);
    void Undo();
    void Redo();

    int SestEEventPrv(int ATyp, TSesPrvek* APrv) override;
    int SestEEventSou(int Typ, int PoX, int PoY) override;
    TSestavaTyp* Sestava() override { return &FSestava; }
    TListSkupinE& Skupiny() override { return FSkupiny; }
    void PridejSkupinu(std::unique_ptr<TPolSkupE> Sku) override;
    void VynechSkupinu(int IdxSku) override;
    void NastavRastry() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvorMenu();
    QMenu* vytvorMenuUprav(QMenu* predloha);
    QAction* akce(QMenu* menu, const QString& jmeno, const QString& text, const QString& hint,
                  void (TFormSestE::*prikaz)());
    // Asks about unsaved changes; false when the user stays in the designer.
    bool MuzeKonec();
    void konec();
    // The sheet's elements from the report's model.
    void nactiPrvky();
    void nactiRadky(const TPredloha& radky);
    void ZrusVsechnyPrvky();
    TSesPrvek* VytvorPrvek(TOddil* odd, const QString& radek, int dx = 0, int dy = 0);
    void vlozUschovu(TOddil* odd, int x, int y);
    void ukonciVkladani();
    void obnovAkce();
    void povolOvladaniPrvku(bool povol);
    // The key commands; true when the key was one of them.
    bool klavesa(QKeyEvent* e);
    QList<TSesPrvek*> vybrane() const;

    TSestavaTyp& FSestava;
    TListSkupinE FSkupiny;
    TListVariant FVarianty;
    TPredloha FUlozeno;     // the template as last stored (or loaded)
    TUschova FUschova;
    TScrollBoxVelor* FScroll = nullptr;
    TPapir* FPapir = nullptr;
    TSesPrvek* FAktivni = nullptr;
    int FPocetVybr = 0;
    bool FDelamPaste = false;
    QAction* FUlozit = nullptr;
    QAction* FKonec = nullptr;
    bool FZmena = false;
    bool FKonciSe = false;
};
