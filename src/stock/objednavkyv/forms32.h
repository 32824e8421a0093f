#pragma once
// The book of orders issued "Vystavené objednávky": the list of order heads
// (S043) with the lines of the current order under it; the detail page
// carries the order frame over the edit tables S243 (head) and S244 (lines),
// in which an order is shown.
//
// The window is thin: the edit tables and the load are the order record's
// (zaznamobjednavkyv.h), the write the write service's (zapisobjednavkyv.h),
// cancelling and settling the state service's (stavobjednavkyv.h), the
// overviews the overview dialog's (formsed.h), the order document the print
// helpers' (tiskknihyv.h), the delivery data the update dialog's (formsgi.h),
// the item state the stock service's. The commands that come with work of
// their own are shown disabled (the availability inquiry, the e-mail send,
// the confirmations, the replenishment).
#include <cstdint>
#include "books/formh90.h"
#include "documents/ts003.h"
#include "stock/objednavkyv/radkyobjednavkyv.h"
#include "stock/objednavkyv/zaznamobjednavkyv.h"

class TDotazyUkonu;
class TFrameSF5;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;

class TFormS32 : public TFormH90 {
    Q_OBJECT
public:
    TFormS32(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormS32() override;

    stock::objednavkyv::PametObjednavkyV pamet;
    TS003Rec S003;                 // partner terms of the order shown (Typ "NA")
    TFrameSF5* FrameSF5 = nullptr;

    // ---- book buttons and list filters
    QPushButton *btnMnozDod = nullptr, *btnSF8 = nullptr, *btnSF9 = nullptr, *btnStavPol = nullptr,
                *btnDostupnost = nullptr, *btnEmail = nullptr, *btnDodavky = nullptr;
    QGroupBox *RadioGroupKnihaBox = nullptr, *RadioGroupS32ABox = nullptr, *RadioGroupDruhObjBox = nullptr;
    QButtonGroup *RadioGroupKniha = nullptr, *RadioGroupS32A = nullptr, *RadioGroupDruhObj = nullptr;
    QComboBox* ComboBoxDruhObj = nullptr;   // "Druh objednávky" of the head
    QComboBox* ComboBoxDruhTisku = nullptr; // the print kind: which item number the print shows

    // The three radio groups of the list: the list narrowed and read again,
    // on the row it stood on when that row is still in it.
    void RadioGroupStavClick();
    void ZapniFiltr1() override;

    // ---- book operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    // A new order (Shift+F2: a copy of the current one) or the correction of
    // the current one in the edit tables.
    void StartPorizeni() override;
    void PripravPorizeni() override;
    // "Zapsat": the write of the order; a written order leaves the entry and
    // the list stands on it, a refused or failed write keeps the entry.
    void btnZapsatClick(QObject* sender = nullptr) override;
    // "Zrušit zápis": a new order given up takes its unfinished lines with it.
    void btnZrusitClick(QObject* sender = nullptr) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    // "STORNO" on the list: the current order is cancelled in place; nothing
    // is left for the base window to delete.
    void TestZrusit(bool& zrusit) override;
    // "Označit jako vyřízenou": the marked orders, or the current one, settled
    // on the working date.
    void OznacitJakoVyrizenou();
    QAction* mnuF8A1 = nullptr;    // "Označit jako vyřízenou" of the action menu

    // "Stav položky": the item state window for the item of the current line
    // of the order shown or entered, on the list of the line the order's
    // lines stand on; the focus returns to that grid.
    void btnStavPolClick();

    // The newest order of the user's book: where the list opens.
    int64_t PosledniCisloObjednavky();

    // A new entry may offer the unfinished lines of the work file; the
    // windows that start an order with lines of their own clear it.
    bool dotazNacist = true;
    // The supplier offers chosen in a stock card (DatObjKarty) as lines of
    // the order being entered.
    void NaplnDatObj();
    // The offers chosen in the card the frame's "Skladová karta (F8)" opened, into the current line.
    void NaplnDatObjRadku();
    // "Vystavit obj." of the received orders: the book opened (or brought to
    // the front) in a new order filled from the marked orders `oznacene`
    // (summed), or from order `evidCis` alone; null after the user was told
    // why not (the book in the middle of an entry, no right).
    static TFormS32* ObjednavkaZObjednavek(const QStringList& oznacene, int64_t evidCis, TDotazyUkonu& dotazy);
    // The book opened (or brought to the front) for an order from the stock
    // cards, in a new order unless one is being entered or corrected; null
    // after the user was told why not (no right, the book did not open).
    static TFormS32* ObjednavkaZKaret(TDotazyUkonu& dotazy);

    // The seller of the write being made (user number and name).
    // The lines carry their own suppliers: the write makes one order per supplier.
    bool vypocDodCen = false;
    int kodProd = 0;
    QString jmenoProd;

    // The line events of S244 during an entry: a new line's defaults, the
    // empty line dropped, the totals after a post or delete.
    void S244AfterInsert();
    void S244BeforePost();
    void S244AfterPost();
    // The lines' totals into the status bar, the work file saved.
    void PrepoctiRadky();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void navazRadky();
    // The partner data of the supplier of a corrected or copied order.
    void nactiDodavatele();
    void postavFiltry();
    void postavTlacitka();
    void postavRamec();
    void postavMenuVyrizeni();
    void nastavPodminkuSeznamu();
    void rozvrhniRadky();
    void nactiProZobrazeni();
    void ukazDruhObjednavky();
    // The head's notes in the frame's two memos.
    void ukazPoznamky();
    void ulozRozpracovane();
    void ukazSoucty(const stock::objednavkyv::SouctyRadkuV& s);
    void nabidniRozpracovane();
    int64_t zdrojovaObjednavka_ = 0;
    int rad2_ = 0;                 // lines numbered so far
    int klavesaNoveRadky_ = 0;     // the last key on the lines grid
    bool prepocitavam_ = false;    // the totals' walk posts lines itself
};
