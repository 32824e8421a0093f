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
// helpers' (tiskknihyv.h), the delivery data the update dialog's (formsgi.h). The commands that come with work of their own are
// shown disabled (the availability inquiry, the e-mail send, the
// confirmations, the replenishment).
#include <cstdint>
#include "books/formh90.h"
#include "documents/ts003.h"
#include "stock/objednavkyv/zaznamobjednavkyv.h"

class TFrameSF5;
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
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    // "STORNO" on the list: the current order is cancelled in place; nothing
    // is left for the base window to delete.
    void TestZrusit(bool& zrusit) override;
    // "Označit jako vyřízenou": the marked orders, or the current one, settled
    // on the working date.
    void OznacitJakoVyrizenou();

    // The newest order of the user's book: where the list opens.
    int64_t PosledniCisloObjednavky();

private:
    void postavFiltry();
    void postavTlacitka();
    void postavRamec();
    void rozvrhniRadky();
    void nactiProZobrazeni();
    void ukazDruhObjednavky();
    int64_t zdrojovaObjednavka_ = 0;
};
