#pragma once
// The book of orders received "Přijaté objednávky": the list of order heads
// (S041) with its state, origin and WMS filters; the detail page carries the
// order frame over the edit tables S241 (head) and S242 (lines), in which an
// order is shown, entered and corrected.
//
// The window is thin: the edit tables and the load are the order record's
// (zaznamobjednavky.h), the terms, the auto-save, the recovery and the print
// language the entry service's (porizeniobjednavky.h), the checks and the
// write the write service's (zapisobjednavky.h).
#include <QDateTime>
#include <QList>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "books/formh90.h"
#include "stock/objednavky/pokrytiobjednavek.h"
#include "stock/objednavky/zaznamobjednavky.h"

class TFrameSF5;
namespace stock::objednavky { enum class Vyhodnoceni; }
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QAction;
class QMenu;

class TFormS31 : public TFormH90 {
    Q_OBJECT
public:
    TFormS31(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormS31() override;

    // ---- the order being shown or entered
    stock::objednavky::PametObjednavky pamet;
    stock::objednavky::StavObjednavky stav;
    TFrameSF5* FrameSF5 = nullptr;

    // ---- the window's own state
    QStringList NelzePokrytObj, NelzePokrytZak, CastPokryti, xmlObj;
    QString textPotvrzeni;        // "potvrzení", or "dodání"
    QDateTime cas1430;            // today at 14:30, set whenever the list is shown
    QString q21dotaz, q21trideni, q22dotaz, q22trideni;
    bool editMnozDod = false;
    int skladNovePolozky = 0;     // the warehouse a new line starts with

    // ---- book buttons and list filters
    QPushButton *btnF8 = nullptr, *btnSF8 = nullptr, *btnSF9 = nullptr, *btnZalFa = nullptr, *btnVystObj = nullptr,
                *btnVnitropObj = nullptr, *btnMnozDod = nullptr, *btnStavPol = nullptr;
    QGroupBox *RadioGroupS31ABox = nullptr, *RadioGroupUzelBox = nullptr, *RadioGroupWMSBox = nullptr;
    QButtonGroup *RadioGroupS31A = nullptr, *RadioGroupUzel = nullptr, *RadioGroupWMS = nullptr;
    QComboBox* ComboBoxSkladnik = nullptr;

    // ---- book operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void PripravPorizeni() override;
    void NastavDatumZapis() override;
    void NastavTablet() override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    // "Zapsat": the order's checks, then its write; a written order leaves
    // its auto-save file as ".bak" and the book browses at its number. A
    // refused or failed write keeps the entry with its lines.
    void btnZapsatClick(QObject* sender = nullptr) override;
    // "Opravit  (F9)": the order read afresh; a settled one is corrected only
    // when the user says so (in the book of internal issues not by a user of
    // code 2 or more), one picked by an issue list likewise.
    void btnOpravitClick(QObject* sender = nullptr) override;
    // A cancelled new entry takes its auto-save file with it.
    void btnZrusitClick(QObject* sender = nullptr) override;

    // The language the order(s) `klice` print in: "?" for Czech (also when
    // the user cancels the choice, which sets `zruseno`), else the code.
    void VratJazykTisku(const QString& klice, QString& jazyk, bool& zruseno);
    // The preview after a write: the order (several under a split write) in
    // the language chosen, or under the production issue their picking list.
    void NahledPoZapisu(const QList<int64_t>& cisla);

    // ---- the lines during entry
    void S242AfterInsert();
    void S242BeforePost();
    // The recalculation of every line, the totals and the auto-save.
    void S242AfterPost();
    void S242AfterScroll();

    // The next number of the user's order book minus one: where the list opens.
    int64_t PosledniCisloObjednavky();

    // ---- the book of internal issues and returns (stock parameter ObjPVnitro 9)
    // The kind of the order ("Výdejka", "Návratka") and its purpose ("Výroba",
    // "Režie", …): the frame's boxes A18 and A19, kept in the head's
    // ZPUSODBERU ("N" for a return) and ZKRATKA ("V", "R", "N", "P", "I", "D").
    void VnitroVolbaZmenena();
    // The boxes as the head being shown has them.
    void VnitroVolbaZHlavy();
    // ---- invoicing, delivery notes, cancellation and marks (forms31_akce.cpp)
    // "Fakturace (F8)": the stock window in its order-invoicing mode, or the
    // delivery notes of one term, as the stock parameters decide.
    void btnF8Click();
    // "Fakturace objednávky" of the action menu: as the button, or under
    // ObjPZpusFakt 3 the invoicing of several orders at once.
    void mnuF8A1Click();
    // The delivery notes of every open order due on `termin`, then their preview.
    void VytvorDL(const QDate& termin);
    // "STORNO": the marked orders, else the current one; the base deletes nothing.
    void TestZrusit(bool& zrusit) override;
    void mnuF8A2Click();                     // "Označit jako vyřízenou"
    void OznacitPripravenou();               // "Připraveno (F7)" of internal orders
    void OznacitDatXObj(int druh);           // 1 confirmation date, 2 stock-in term
    void OznacitStavObj(int kod);            // 0 read, 7 waiting for payment
    // "Zálohová fakt.": a new advance invoice of the order in the issued-invoice book.
    void btnZalFaClick();
    // "Dodáno-oprav": the delivered quantities of the order's lines by hand.
    void btnMnozDodClick();
    // Ends the correction of delivered quantities, asking whether to write them.
    void ZapisMnozDod();
    QAction *mnuF8A1 = nullptr, *mnuF8A2 = nullptr, *mnuF8A15 = nullptr, *mnuF8A16 = nullptr, *mnuF8A17 = nullptr,
            *mnuF8A18 = nullptr, *mnuF8Web = nullptr, *mnuF8Hromadne = nullptr, *mnuF8DenVyr = nullptr, *mnuF8XML = nullptr,
            *mnuF8XLS = nullptr;
    // The marking views of newly received orders and of orders by term.
    QAction *mnuF8A21 = nullptr, *mnuF8A22 = nullptr, *mnuF8A23 = nullptr, *mnuF8A24 = nullptr;
    // "Export do Excelu": the marked orders (else the current one), heads and lines, as a workbook.
    void mnuF8XLSClick();
    // "Naplnit denní výrobu": a new day of the daily production filled from
    // the open lines of the current or the marked orders.
    void mnuF8DenVyrClick();
    // "Vystavit obj.": a new order issued filled from the current order or the marked ones.
    void btnVystObjClick();
    // "Export do XML": the marked orders (else the current one) by the XML export definitions of S041.
    void mnuF8XMLClick();
    // The marked orders, or every confirmed one not settled, invoiced at
    // once: their invoices, then the invoices' issues, which settle them.
    void FakturujObjednavky();
    // ---- orders read from outside (forms31_import.cpp)
    // "Načíst objednávky" + the partner's name: the partner's XML order file chosen by the user.
    void mnuF8A12Click();
    // "Načíst objednávky SHOPTET": the Shoptet export, a delimited file chosen by the user.
    void NactiObjShoptet();
    // "Načíst objednávky" + the e-shop's name: the new orders of the installation's own e-shop, downloaded.
    void NactiObjWeb();
    // "Export stavu … objednávek": the state of the partner's orders as an XML file.
    void ExportStavuObj();
    QAction *mnuF8A4 = nullptr, *mnuF8A10 = nullptr, *mnuF8A12 = nullptr, *mnuF8A13 = nullptr;
    // ---- EDI orders and internal orders (forms31_edi.cpp)
    // "Načíst objednávky EDI": the partners' EDI order messages of the supplier data definitions.
    void NactiObjEDI();
    // The internal orders addressed to this node's warehouses taken over; the
    // number taken over, -1 when the run failed (told).
    int NactiVnitroObj();
    // "Vnitrop.obj.": the take-over, telling when there was none.
    void btnVnitropObjClick();
    QAction* mnuF8A9 = nullptr;
    // ---- the evaluations of the print list (forms31_vyhodnoceni.cpp)
    // The options dialog of evaluation `v`, its rows, its report printed in
    // mode `zpus` (or the word that nothing was found); false when the user
    // ended the dialog.
    bool TiskVyhodnoceni(stock::objednavky::Vyhodnoceni v, int zpus);
    // ---- labels and the shortage list (forms31_stitky.cpp)
    // The address labels of the marked orders in mode `zpus`, then, when the
    // user asks so, their mark; their history line in any case.
    void TiskAdrStitku1(int zpus);
    // The dispatch labels of order `cislo`: the counts of its lines chosen,
    // one raw job to the label queue, its result told.
    void TiskExpPruvodky(const QString& cislo, const QString& cisloObj);
    // The shortage list of the orders `klice` in mode `zpus`; under the
    // internal orders (ObjPVnitro 9) mailed as a PDF to the people of its groups.
    // A list the order's write filled (DatP1) is printed as it is, unmailed.
    void TiskNedostatku(const QStringList& klice, int zpus);
    // ---- order data files (forms31_soubory.cpp)
    // "Uložit objednávky do souboru": the marked orders as the pair of data files.
    void mnuF8A41Click();
    // "Načíst objednávky ze souboru": the pair read in as new orders, then deleted.
    void mnuF8A42Click();
    // "Export do CSV": the lines of the marked orders (else the current one) with their heads.
    void mnuF8CSVClick();
    QAction *mnuF8A41 = nullptr, *mnuF8A42 = nullptr, *mnuF8CSV = nullptr;
    // "Import položek": the lines of a customer's file added to the order being entered.
    void ImportPolozek();
    // The list narrowed by "Podle stavu", "Podle původu", "Podle WMS" and the
    // storekeeper, reopened at the same order.
    void RadioGroupS31AClick();
    // Under ObjPAltPolR 1 the linked items of the line just written become
    // lines of their own after it (forms31_radky.cpp).
    void PridejSouvisejici();
    // "Interní poznámka": the current order's internal note edited and written.
    void mnuF8A32Click();
    // "Zadat poznámku k souhrnu výdeje": a note per item, written to its lines.
    void mnuF8A31Click();
    QAction *mnuF8A32 = nullptr, *mnuF8A31 = nullptr;
    // ---- the tools of the lines grid (forms31_nastroje.cpp)
    // The pop-up of the lines: the selected cell copied or pasted, multiple
    // selection and sorting by a title click switched on and off.
    QMenu* PopupMenuS242 = nullptr;
    QAction *mnuS242_Kopirovat = nullptr, *mnuS242_Vlozit = nullptr, *mnuS242_1 = nullptr, *mnuS242_Trideni = nullptr;
    // The captions of the two switches as the grid stands.
    void PopupMenuS242Popup();
    void mnuS242_KopirovatClick();
    void mnuS242_VlozitClick();
    void mnuS242_1Click();
    void mnuS242_TrideniClick();
    // "Přepočet cen" in the order's currency: the frame's recalculation,
    // the currency it ends with written into the head.
    void FrameSF5btnB4Click();
    // ---- the action menu's views and the state note (forms31_pohledy.cpp)
    // What the action menu offers for the current order, as it opens.
    void MenuF8Popup();
    // "Zobrazit nově přijaté objednávky": they are marked and shown, their
    // mark cleared when the user says so.
    void mnuF8A21Click();
    // The open orders due by a term typed, of kind 0 all, 1 unconfirmed,
    // 2 confirmed, marked and shown.
    void VyberPodleTerminu(int druh);
    // "Zadat poznámku": the firm's state texts offered; the one chosen
    // ("*" asks for it) becomes the order's state note.
    void mnuF8A3Click();
    void mnuZDClick(const QString& text);
    QAction* mnuF8A3 = nullptr;
    QMenu* PopupMenuZD = nullptr;
    // ---- the list's colours and keys (forms31_barvy.cpp)
    // What the stock covers of the open orders, read when the list opens.
    stock::objednavky::PokrytiObjednavek pokryti;
    void pFIBDataSet1AfterOpen();
    // "Dodáno-oprav" and the lines tab follow the free reservations' row.
    void pFIBDataSet1AfterScroll();
    // "Karta       (SF8)", "Položka (SF9)", "Stav položky": the stock card,
    // the item and the item state of the line at hand.
    void btnSF8Click();
    void btnSF9Click();
    void btnStavPolClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // F7 "Připraveno" of internal orders, F8 invoicing (the stock card
    // during an entry), Shift+F8 the card (the reservations), Shift+F9 the
    // item, Alt+F8 the item state; the rest the book's.
    void keyPressEvent(QKeyEvent* e) override;
    // Shown again (another window wrote meanwhile: the invoice of an order,
    // its delivery note), the list reads the orders afresh, on the same order.
    void showEvent(QShowEvent* e) override;

private:
    void postavFiltry();
    void postavTlacitka();
    void postavAkce();
    void postavImport();
    void postavSoubory();
    void postavEDI();
    // With the stock parameter ObjPVnitro 1 the book takes the internal orders over whenever it is shown.
    void vnitroPriAktivaci();
    // The current order's number (0 when the list has no row) and a column of its row.
    int64_t aktualniObjednavka() const;
    QVariant poleRadku(const char* pole) const;
    // The marked orders, else the current one.
    QList<int64_t> oznaceneNeboAktualni() const;
    // The right to correct the book's orders (F9 of S041); told when missing.
    bool pravoOpravy();
    // The right to write the book's orders (F2 of S041), which the imports need; told when missing.
    bool pravoImportu();
    void obnovSeznam();
    void postavRamec();
    void postavNastrojeRadku();
    void postavPohledy();
    void postavBarvy();
    // The item and warehouse of the line at hand, and the order's customer.
    struct RadekPolozky {
        QString cislo, nazevDO;
        int sklad = 1;
    };
    RadekPolozky polozkaKarty();
    // F3 on the free reservations' row of the lines tab searches the
    // reservations' notes (with a modifier the next one); true when it did.
    bool hledaniRezervace(QObject* o, QEvent* e);
    QString f3text;
    TTblQ2 radkyObjednavek_;   // the lines variant while the reservations' query is shown
    bool ukazujiRezervace_ = false;
    int sloupecNabidky_ = -1;   // the lines' column the pop-up was opened over
    // The state and origin filters back at "Všechny", the list reopened.
    void obnovFiltryPohledu();
    void postavVnitro();
    void ukazPotvrzeni(bool ano);
    void rozvrhniRadky(const QString& varianta);
    void nastavFormaty();
    void novaObjednavka();
    void prevezmiObjednavku();
    void nactiProZobrazeni();
    bool porizuje() const { return bF2 || bF9; }
    // Ctrl+Del in the lines: the line the user stands on goes (a new one is given up).
    void vymazRadek();
    bool prepocitavam_ = false;
    int klavesaNoveRadky_ = 0;
    int64_t zdrojovaObjednavka_ = 0;
};
