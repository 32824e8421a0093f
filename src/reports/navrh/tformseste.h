#pragma once
// The template designer window: the report's fixed sections stacked on the
// design sheet with their elements, the editing commands (selection, delete,
// clipboard, moves by keys, grid alignment, turning the template, z-order)
// with a history of whole templates for undo and redo, "Uložit předlohu"
// writing the sheet back into the report's template, and "Konec oprav"
// asking about unsaved changes. While the designer is open the report holds
// the template of the last recorded change; leaving without saving gives it
// back the template last stored.
#include <QCursor>
#include <QDialog>
#include <QIcon>
#include <QHash>
#include <array>
#include <memory>
#include "reports/navrh/navrharsestavy.h"
#include "reports/navrh/platno.h"
#include "reports/navrh/tlistvariant.h"
#include "reports/navrh/uschova.h"
#include "reports/vyraz.h"

class QAction;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TOddilSestavy;
class TSestDlg;
class TPravitko;
struct TPanelyNastroju;

// Makes this window the report's designer (the program's start installs it).
void InstalujNavrhar();
class TSestavaTyp;

class QLabel;

class TFormSestE : public QDialog, public TNavrharSestavy, public ReportDataProvider {
public:
    TFormSestE(TSestavaTyp& ASestava, QWidget* parent = nullptr);
    ~TFormSestE() override;

    // The report's template onto the sheet (the history starts from it).
    void NactiNavrh();
    // Saves: the sheet into the report's template and the report's store; false when the store failed.
    bool UlozNavrhDoPredlohy();
    // "Uložit předlohu jako...": the same under a name the report asks for.
    bool UlozPredlohuJako();
    // "Náhled sestavy": the design laid out by the report into the preview window.
    void NahledSestavy();
    // A double click on the active element: its properties; a detail's area opens the detail's designer.
    void EditujPrvek(TSesPrvek* APrv);
    void EditujTextovyPrvek(TSesPrvek* p);
    void EditujGrafickyPrvek(TSesPrvek* p);
    // The barcode's properties: position, size, what it encodes and how.
    void EditujCarovyKod(TSesPrvek* p);
    // "Písmo...": the font of the active element, or of every text-like element of a multiple selection.
    void ZmenPismo();
    // The sheet written as template lines (the report's model takes them).
    TPredloha NavrhDoRadku();
    // Template lines onto the sheet, as undo and redo load their steps.
    void NactiPredlohuDoNavrhu(const TPredloha& radky) { nactiRadky(radky); }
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
    // F1: the designer's help page (its commands and keys).
    void Napoveda();

    // ---- report functions (tformseste_funkce.cpp)
    void PridejFunkci();
    void UpravFunkci();
    void ZrusFunkci();
    // The function chooser filled anew, an entry chosen (the last when beyond).
    void NaplnSeznamFunkci(int vybrat);

    // ---- the element tree (tformseste_strom.cpp)
    QTreeWidget* Strom() const { return FStrom; }
    // Fills the tree anew when it is shown.
    void NaplnStromPrvku();
    // The selected elements' nodes red, the others as the text.
    void OznacVybraneVeStromu();
    // The picture of an element kind (and print variable index) in the tree
    // and on the palette; kind 0 the selection tool.
    static QIcon IkonaPrvku(int druh, int index);

    // ---- sections, groups, zoom, grid (tformseste_oddily.cpp)
    // The zoom step 0..10 ("32 %" … "300 %"); without Vzdy nothing when it is in effect already.
    void NastavMeritko(int IdMeritko, bool Vzdy);
    int IndexMeritka() const;
    QComboBox* ZoomBox() const { return FCBMeritka; }
    // "Nastavení předlohy...": all pages (below 0) or one (1 paper, 2 grid, 3 sections, 4 groups).
    void EditujParametrySestavy(int AStrana);
    void EditujProstredi();
    TSestDlg* SestDlg() const { return FSestDlg; }

    // ---- palette, fields and the new template (tformseste_paleta.cpp)
    // The selection tool again.
    void StiskniSipku();
    int DrawingTool() const { return FDrawingTool; }
    // The sheet's cursor while a tool is armed (the arrow for the selection tool).
    static QCursor KurzorNastroje(int kod);
    // Ctrl+click on the sheet: the chooser of the page shown steps to its next entry.
    void DalsiVyberPrvku();
    // "Grafický text", "Položka CISLO" …: what an element of a kind and index is.
    QString PopisPrvku(int druh, int index) const;
    // The wizard "Návrh nové předlohy"; its result (QDialog::Accepted, TDlgNovaSestava::Rucne or Rejected).
    int VytvorNovouPredlohu();
    // "Nová předloha...": the design emptied (asked first when it holds elements), then the wizard.
    void NovaPredloha();
    bool PrazdnaPredloha() const { return FUlozeno.isEmpty(); }

    // ---- printing, data rows, units and references (tformseste_data.cpp)
    // "Tisk sestavy": the design laid out and printed; the report keeps the template it had.
    void TiskSestavy();
    // A report that may not print: "Tisk sestavy" stays off.
    void DoDisablePrint();
    // The design's data moved (1 first, 2 prior, 3 next, 4 last; 0 the start) and its sample values shown anew.
    void PosunDat(int Smer);
    // The sample values of the elements computed anew from the report's current row.
    void ObnovHodnotyPrvku();
    // The unit of the size fields and the coordinates (0 "0,01 inch" … 4 "10 twips").
    void NastavJednotky(int u);
    int Jednotky() const { return FSestava.FJednotky; }
    // The rulers: left, right, top, bottom.
    const std::array<TPravitko*, 4>& Pravitka() const;
    // "Přesměrovat odkazy podle názvu": item and function elements refer by name.
    void PresmerujOdkazy();
    // While the designer is open, expressions read the report's current row through it.
    int PoskytniData(int code, TCalcType& value) override;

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
    void vytvorPopupMenu();
    QToolBar* vytvorPrikazy(QWidget* rodic);
    bool uloz(bool jako);
    QMenu* vytvorMenuUprav(QMenu* predloha);
    QAction* akce(QMenu* menu, const QString& jmeno, const QString& text, const QString& hint,
                  void (TFormSestE::*prikaz)());
    // Asks about unsaved changes; false when the user stays in the designer.
    bool MuzeKonec();
    void konec();
    // The sheet's sections and groups from the report's model, its elements from the lines.
    void nactiPrvky(const TPredloha& radky);
    void zrusSkupiny();
    TPolSkupE* skupinaOddilu(int IndexOdd) const;
    void zmenaVyskyOddilu(int IndexOdd, int Vyska);
    void nastavOddilSkupiny(int IndexOdd);
    void naplnNastaveni(int AStrana);
    void vytvorPaletu(QWidget* pruh, QHBoxLayout* lay);
    // The row of a palette page: 0 data items, 1 variables, 2 functions, 3 graphics, 4 details.
    QHBoxLayout* strankaPalety(int i) const;
    void vytvorStrom(QTreeWidget* strom);
    void vytvorFunkce(QWidget* pruh, QHBoxLayout* lay);
    void vytvorPanelTextu(QWidget* pruh, QHBoxLayout* lay);
    void zobrazPanelTextu();
    QList<TSesPrvek*> textovePrvky() const;
    void zmenaHran();
    void zmenaZarovnani(int hodnota);
    void obnovAkceFunkci();
    void naplnDialogPrvku(class TDlgKonfPrvku& d, const TSesPrvek* p);
    void prevezmiDialogPrvku(const class TDlgKonfPrvku& d, TSesPrvek* p);
    QString popisPrvku(const TSesPrvek* p) const;
    void zvolNastroj(int kod);
    void novyPrvek(TOddil* odd, int x, int y);
    void zobrazVlastnosti();
    void zmenaVelikosti(QLineEdit* e);
    void prevezmiNastaveni();
    void nastavTitulek();
    void nactiRadky(const TPredloha& radky);
    void ZrusVsechnyPrvky();
    void vytvorData(QWidget* pruh, QHBoxLayout* lay);
    // The editing field: the scroll box with the sheet between the four rulers.
    QWidget* vytvorPoleEditace(QWidget* rodic);
    void nastavPozadi();
    void nastavPravitka();
    void oznacPravitka(int x, int y);
    void vytvorPanelyNastroju(QWidget* pruh, QHBoxLayout* lay);
    void vytvorPanelyObrazu(QWidget* pruh, QHBoxLayout* lay);
    void zobrazPanelyNastroju();
    // The active element, or the elements of a multiple selection of kinds od..po.
    QList<TSesPrvek*> prvkyPanelu(int od, int po) const;
    void zmenaCary();
    void zmenaObdelniku();
    void zmenaObrazu(const QString* soubor);
    void zmenaCarovehoKodu(bool jenText);
    void zmenaKresliciPlochy();
    void zmenaRtf();
    void zobrazSouradnice(int x, int y);
    // The element's sample value from the report's current row.
    void obnovHodnotu(TSesPrvek* p);
    void nastavSkupiny();
    // The lengths of the size fields in the current unit, and back.
    QString delkaNaText(int delka) const;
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
    QComboBox* FCBMeritka = nullptr;
    QTreeWidget* FStrom = nullptr;
    QWidget* FPanelTexty = nullptr;
    QHBoxLayout* FObjekty = nullptr;   // the element's strip
    class QTabWidget* FPaleta = nullptr;
    std::unique_ptr<TPanelyNastroju> FPanely;
    std::array<QToolButton*, 4> FHrany{};
    std::array<QToolButton*, 3> FZarovnani{};
    QComboBox* FCBVyberPrvku = nullptr;
    QComboBox* FCbVyberFunkce = nullptr;
    QComboBox* FCbVyberSkup = nullptr;
    QComboBox* FCbVyberDetail = nullptr;
    QComboBox* FComboBoxUnits = nullptr;
    QLabel* FSouradniceOdd = nullptr;
    QLabel* FSouradniceXY = nullptr;
    std::array<QToolButton*, 4> FNavigace{};
    std::array<TPravitko*, 4> FPravitka{};
    int FInfoIndexOdd = 0;
    bool FTiskZakazan = false;
    ReportDataProvider* FPredchoziZdroj = nullptr;
    QLineEdit *FEditX = nullptr, *FEditY = nullptr, *FEditW = nullptr, *FEditH = nullptr, *FEditText = nullptr;
    int FDrawingTool = 0;
    TSestDlg* FSestDlg = nullptr;
    // the grid of the bands: the template's own, or the settings' for a template that has none
    float FRastrX = 8, FRastrY = 8;
    bool FRastrZob = false, FRastrZar = false;
    TPapir* FPapir = nullptr;
    TSesPrvek* FAktivni = nullptr;
    int FPocetVybr = 0;
    bool FDelamPaste = false;
    // while lines are read anew: how many controls of each band have taken one
    bool FZnovu = false;
    QHash<TOddil*, int> FPouzito;
    QAction* FUlozit = nullptr;
    QAction* FKonec = nullptr;
    bool FZmena = false;
    bool FKonciSe = false;
};
