#pragma once
// The stock card dialog "Skladová karta": one card in the card frame, opened
// modally by document windows through the stock service form to look at a
// card while working, to print it or its movement's document, to open the
// item, and under the tyre-trade option to order the item from suppliers.
#include <QDialog>
#include <QString>
#include <functional>
#include "platform/memtable/memtable.h"

class TFrameSF2;
class QPushButton;

// The dialog's services that come with other windows; a slot left empty says
// "<caption> zatím není k dispozici." and the dialog goes on.
struct SluzbyKartyS04 {
    // The transcript of one card: `sMoznostmi` after the transcript options
    // dialog, otherwise printed at once; in output mode `zpus`.
    std::function<void(int zpus, int sklad, const QString& cislo, bool sMoznostmi)> opisKarty;
    // The suppliers' availability asked for the rows of `dotaz`: one per
    // barcode variant of the item, with the card's fields, the variant's EAN
    // and JK and the quantity asked MNOZOBJ.
    std::function<void(MemTable& dotaz)> dostupnost;
    // The calculator over the focused field's value.
    std::function<void(QWidget* pole)> kalkulacka;
    // The supplier data dialog (S013) of the item, with its name and description.
    std::function<void(const QString& cislo, const QString& nazev, const QString& popis)> opravyDodavatelu;
};
SluzbyKartyS04& sluzbyKartyS04();

// The rows the dialog's ordering leaves for its caller after "Objednat":
// one per supplier offer with a quantity (item, name, description, unit,
// supplier, quantity, price in CZK and in the currency, EAN, JK).
MemTable& DatObjKarty();
// DatObjKarty emptied and filled from the supplier offers of the card frame
// that have an order quantity (every offer row of the panel), for item `cislo`.
void NaplnDatObjZKarty(TFrameSF2& f, const QString& cislo);

class TFormS04 : public QDialog {
    Q_OBJECT
public:
    // Opens card `cislo` of warehouse `sklad`; `nazevDO` the partner the
    // "Firma" filter takes, `zpusob` the frame mode (1 ordering). When the card
    // cannot be opened the dialog has reported it and Otevreno() is false.
    TFormS04(int sklad, const QString& cislo, const QString& nazevDO, int zpusob, QWidget* parent = nullptr);
    ~TFormS04() override;
    bool Otevreno() const { return otevreno_; }

    // The modal result of a card that could not be opened.
    static constexpr int VysledekNelzeOtevrit = 91;

    TFrameSF2* FrameSF2 = nullptr;
    QPushButton *btnVsechno = nullptr, *btnNakup = nullptr, *btnProdej = nullptr, *btnFirma = nullptr,
                *btnTiskKarty = nullptr, *btnTiskDok = nullptr, *btnStav = nullptr, *btnUkazPol = nullptr,
                *btnDostupnost = nullptr, *btnKonec = nullptr;
    QString nazevDO;

    void btnVsechnoClick();
    void btnNakupClick();
    void btnProdejClick();
    void btnFirmaClick();
    void btnTiskKartyClick();
    // The card's transcript: with the options of the many-card transcript, or previewed at once.
    void opisKarty(bool sMoznostmi);
    void btnTiskDokClick();
    void btnStavClick();
    void btnUkazPolClick();
    void btnDostupnostClick();
    // The rows the availability inquiry asks for (one per barcode variant).
    void NaplnDotazDostupnosti(MemTable& dotaz);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    // Esc and "Konec  (Esc)" end with the modal result 2 (cancel).
    void reject() override { done(2); }
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavTlacitka();
    void nastavVelikost();
    void ulozVelikost();
    bool klavesa(QKeyEvent* e);
    void zalozkaZmenena(int index);
    void pozdeji(const QString& titulek);
    // After a dialog it opened: the dialog active again, the shown tab's grid focused.
    void vratFokus();
    bool otevreno_ = false;
    bool ulozeno_ = false;
};
