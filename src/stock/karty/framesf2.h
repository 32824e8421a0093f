#pragma once
// The stock card frame: one card of S011 with the data of its item in a
// header panel (figures, prices, limits, location, under the tyre-trade
// option the supplier panel), and below it five tabs: the card's movements,
// the archived movements, the supplier prices of the item, its open customer
// orders and its open supplier orders. Two hosts embed it: the detail page of
// the stock-card book and the stock card dialog. Everything it shows is read
// only; only the dataset of the shown tab is open.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QKeyEvent;
namespace db { class Transaction; }

// The services the frame calls that come with other windows; a slot left
// empty says "<caption> zatím není k dispozici." where a user asked for it
// and is passed over where the frame only fills a panel.
struct SluzbyKartySF2 {
    // The suppliers' offers of the item (tyre trade): fills the table the
    // frame gives (its fields are the frame's supplier table).
    std::function<void(const QString& cislo, MemTable& dodCeny)> naplnDodCeny;
};
SluzbyKartySF2& sluzbyKartySF2();

class TFrameSF2 : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSF2(QWidget* parent = nullptr);
    ~TFrameSF2() override;

    // The tabs by index.
    enum Zalozka { ZalPohyby = 0, ZalArchiv = 1, ZalDodCeny = 2, ZalObjP = 3, ZalObjV = 4 };

    // Prepares the frame once after it was made: captions, the tyre-trade
    // layout, the grids' columns, the hidden purchase prices. `zpusob` is the
    // frame mode (1 allows ordering from the supplier panel).
    void DatInit(int zpusob = 0);
    // Opens card `cislo` of warehouse `sklad` with its header and the shown
    // tab. False when the card does not exist or cannot be read: errText then
    // holds the error (empty for a card that does not exist) and the frame is
    // empty.
    bool Otevri(int sklad, const QString& cislo);
    // Reopens the open card (after its item was changed elsewhere).
    bool Obnov();
    // Closes every dataset (the book's detail page is hidden).
    void Zavri();
    bool Otevrena() const;
    int Sklad() const;
    QString Cislo() const;

    // Switches the movements between this warehouse and all warehouses and
    // reopens them.
    void PrepniPohyby();
    bool JenSklad() const { return jenSklad_; }
    // Converts the six wholesale and retail prices into the display currency
    // (the rate of the stock service form's item currency).
    void PrepocetKurzem();
    // Opens only the dataset of the tab shown and remembers the tab.
    void PageControlSF21Change(int index);
    // Filters the movements and the archive: empty shows all, otherwise the
    // movement classes, one or a comma list ("NA", "PR,SP,SM,PV") or, with
    // `firma`, the partner's name.
    void FiltrPohybu(const QString& typDp, const QString& firma = {});
    // Rereads the supplier prices (after the supplier data were corrected).
    void ObnovDodCeny();
    // The grid of the shown tab.
    QTableView* AktivniMrizka() const;
    // The last tab shown in any card frame while the program runs.
    static int posledniZalozka;

    // ---- datasets (read only)
    // The card and its item (one row), the movements, the archive, the
    // supplier prices, the open customer and supplier orders, the computed
    // prices and order quantities (one row) and the supplier offers.
    MemTable DatS11C{QStringLiteral("DatS11C")}, DatS22A{QStringLiteral("DatS22A")},
        DatSA22{QStringLiteral("DatSA22")}, DatS13A{QStringLiteral("DatS13A")}, DatS42A{QStringLiteral("DatS42A")},
        DatS44A{QStringLiteral("DatS44A")}, Ceny{QStringLiteral("Ceny")}, DodCeny{QStringLiteral("DodCeny")};

    // ---- components the hosts and tests reach
    QWidget* PanelHlavicka = nullptr;     // the header
    QWidget* PanelDodavatele = nullptr;   // the supplier panel (tyre trade)
    QTabWidget* PageControlSF21 = nullptr;
    QTableView *DBGridPohyby = nullptr, *DBGridArchiv = nullptr, *DBGridDodCeny = nullptr,
               *DBGridObjP = nullptr, *DBGridObjV = nullptr;
    QTableView* SoucetObjP = nullptr;     // the sums of the open customer orders under their grid
    QPushButton* btnObjednat = nullptr;   // "Objednat" (ordering, frame mode 1)
    QLabel* Obrazek = nullptr;            // the item's picture
    // The header field of a column or computed value (upper-case name:
    // CISLO, ZUST, PRUMCENA, PRIRAZKA, DODAVATEL, PCENAVO, STAVPOL, MNOZ1 …),
    // null when none.
    QLineEdit* pole(const QString& jmeno) const;
    // The caption beside a header field (PCENA1 … PCENA5, SPCENA …), null when none.
    QLabel* popisek(const QString& jmeno) const;
    // The order quantity fields Mnoz1 … Mnoz10 of the supplier panel (1-based), one an offer row.
    QLineEdit* poleMnoz(int i) const;

    int zpusob = 0;       // frame mode: 1 ordering from the supplier panel
    QString errText;

signals:
    // A key the frame does not use (the hosts' keys).
    void klavesa(QKeyEvent* e, bool& zpracovano);
    // The tab shown changed (after its dataset was opened).
    void zalozkaZmenena(int index);
    // "Objednat" was pressed (ordering, frame mode 1).
    void objednat();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // widgets (framesf2.cpp)
    void postavDodavatele();
    void postavZalozky();
    // header (framesf2_hlavicka.cpp)
    void DatS11CAfterOpen(db::Transaction& tr);
    void vyplnHlavicku();
    void naplnCeny(db::Transaction& tr);
    void naplnPneu(db::Transaction& tr);
    void naplnDodavatele();
    void nactiObrazek();
    // tabs (framesf2_data.cpp)
    void otevriZalozku(int index);
    // Opens the tab's dataset and closes the others (the tab is not remembered).
    void otevriJenZalozku(int index);
    void pouzijFiltr(MemTable& t);
    void formatyZalozky(int index);
    void rozvrhniMrizku(int index);
    void sectiObjP();
    struct Private;
    std::unique_ptr<Private> d;
    int sklad_ = 0;
    QString cislo_;
    bool jenSklad_ = true;
    bool otevrena_ = false;
};
