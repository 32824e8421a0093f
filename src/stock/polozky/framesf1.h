#pragma once
// The item editor: one item row of S010 shown and edited on three pages
// ("Základní údaje", "Popis položky", "Alternativní položky"), with the
// checks of each field as it is left, the code combos, the selling price with
// and without VAT, markups, composed names, the copy of the shown item into a
// new one, and under the tyre-trade option the tyre panel and the barcode
// variants. Two hosts embed it: the items book (its detail page) and the item
// entry dialog. The host decides when a row is new or corrected and writes it;
// the frame writes nothing itself but the alternative items and an active
// variant chosen outside a correction, and those as pieces of work of its
// host (ProvedUkon).
#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>
#include "platform/memtable/memtable.h"
#include "stock/polozky/sluzbapolozek.h"

struct TUkonKnihy;

class QLineEdit;
class QComboBox;
class QTabWidget;
class QTableView;
class QVBoxLayout;
class QBoxLayout;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace db { class Transaction; }

// The dialogs the editor's buttons open, filled by the subsystems that build
// them; a slot left empty says "<caption> zatím není k dispozici." and the
// editor goes on as after a cancel.
struct DialogyEditoruPolozky {
    // "Načti foto": loads a picture into the item row (in a new item or a correction).
    std::function<void(MemTable& polozka)> nactiFoto;
    // Double click on a picture: shows the item's picture.
    std::function<void(MemTable& polozka)> prohlizFoto;
    // "Galerie": the photo gallery of the item.
    std::function<void(const QString& cislo, const QString& nazev, const QString& popis)> galerie;
    // "Alt. čárové kódy": the alternative barcodes of the item (S015).
    std::function<void(MemTable& polozka)> altCarKody;
    // "Přidat dokument": attaches a document to the item (link table S035).
    std::function<void(const QString& cislo)> pridatDokument;
};
DialogyEditoruPolozky& dialogyEditoruPolozky();

class TFrameSF1 : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSF1(QWidget* parent = nullptr);
    ~TFrameSF1() override;

    // ---- set-up by the host, in this order
    void TextInfoInit();
    void S010Init();
    void CenyInit();
    void ComboBox9Init();
    // Each time the host shows the frame: combos and boxes writable for a new
    // item (bF2) or a correction (bF9), number edit writable only when new.
    void DetailInit(bool bF2, bool bF9);

    // ---- the item row (one row with the columns of S010)
    // Reads the item `cislo` (case-insensitive) in `tr`; false when not found
    // (the row is then empty and browsed).
    bool Otevri(db::Transaction& tr, const QString& cislo);
    // Starts a new item: a copy of the item shown (when one is), the defaults
    // of a new item, then the entry values of the stock service form.
    void NovaPolozka();
    // Starts the correction of the item shown.
    void Oprava();
    // Ends a new item or correction without writing: the row as stored again.
    void ZrusUpravy();
    // The pending edit of the focused field is taken into the row and its
    // leaving actions run (before the host checks and writes).
    void PrevezmiPole();
    bool Nova() const;       // a new item is being entered
    bool Upravy() const;     // a new item or a correction
    MemTable& Polozka() { return S010; }
    // The tyre boxes and label fields the write takes into Info7 … InfoM, Info8.
    stock::ZnakyPneu Znaky() const;
    // The barcode variants of the item (open only under the tyre layout).
    MemTable& Varianty();

    // The composed name and description from the stock parameters' templates.
    void VytvorNazevPopis();
    void CenaZRabatu();
    void SpoctiPrirazky();
    // The colour of a barcode by its check digit (the variants' rule).
    static QColor BarvaEAN(const QString& ck1, const QString& ck2);
    // A correction starts: the first barcode variant from the item.
    void KontrolaS112();
    void NastavS112();

    // ---- the frame's fields the hosts read or set
    // The host's runner of the frame's own writes (the items book gives its
    // ProvedUkon); true when the work was written. Without one the frame runs
    // them alone in this year's database and shows the failure itself.
    std::function<bool(const TUkonKnihy&)> ProvedUkon;
    QString errText, msgText;
    int fc = 0;                 // columns of the item row (set by the host)
    bool zobrazeno = false;     // the host has finished showing the frame
    bool bPneu = false;         // the tyre layout is on
    bool bF9AP = false;         // the alternative items are being edited
    quint8 zpusob = 0;          // entry mode of the entry dialog, 0 in the items book
    QString ck1, ck2, cisloPol, puvCarKod, puvCarKod2;

    // ---- components the hosts and tests reach
    QTabWidget* PageControlSF1 = nullptr;
    // The edit bound to a column (upper-case name), null when it has none.
    QLineEdit* pole(const QString& sloupec) const;
    QComboBox *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr,
              *ComboBox9 = nullptr;
    QTableView* CRDBGrid31 = nullptr;

    // The memory tables: prices (one row), alternative items and the
    // localized copy of the item. The tyre side (stock::PneuSF1) and the
    // barcode variants (stock::VariantySF1, with their table S112) are owned
    // by the frame and reached through it.
    MemTable Ceny{QStringLiteral("Ceny")}, P012{QStringLiteral("P012")}, P010{QStringLiteral("P010")};

    // ---- the localized view and the alternative items
    void P010Init();
    void UkazLokal();
    void NactiP012();
    // The buttons of the alternative-items page.
    QPushButton *btnOpravyAP = nullptr, *btnZapsatAP = nullptr, *btnZrusitAP = nullptr;
    // The edit of a field of the price table (PRIR1, PRIR2, PCENAVO …), null when none.
    QLineEdit* poleCen(const QString& sloupec) const;
    // The label beside a code edit (KATSLEV, STAT1 … STAT3, CISDOD), null when none.
    QLabel* nazevVedle(const QString& sloupec) const;

signals:
    // A field was left (after its actions), by its upper-case column name.
    void poleOpusteno(const QString& sloupec);
    // A key the frame does not use (the hosts' F-keys, Esc, Ctrl+Enter).
    void klavesa(QKeyEvent* e, bool& zpracovano);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    MemTable S010{QStringLiteral("S010")};
    struct Private;
    std::unique_ptr<Private> d;
    // The copy of the shown item a new one starts from, sized to the row.
    std::vector<QVariant> ff;
    bool ffok = false;
    bool bC0 = false, bC8 = false, bC1 = false, bC2 = false, bC3 = false, bC4 = false, bC5 = false;
    QVariant value1;            // the field's value when its edit was entered (null included)
    bool value1Nastaveno_ = false;   // value1 holds it (the barcode edit keeps none)
    QString aktivniPole_;       // the column whose edit was entered and not yet left

    // building the pages (framesf1_stranky.cpp)
    void postavStranky();
    void postavPopis();
    QLineEdit* pridejPole(QWidget* rodic, const QString& sloupec);
    void pridejAlternativni();
    // the row and the edits (framesf1_radek.cpp)
    void zobrazPolozku();
    void zobrazPole();
    void zobrazKody();
    void zobrazNazvy();
    void nastavEditovatelnost();
    bool prevezmiText(QLineEdit* e, const QString& sloupec);
    const MemTable& zdrojPoli() const;
    void vychoziHodnoty();
    // entering and leaving the fields, keys (framesf1_pole.cpp)
    void vstupDoPole(const QString& sloupec);
    bool opustPole(const QString& sloupec);
    void akceOpusteni(const QString& sloupec);
    bool kontrolaKodu(const QString& sloupec);
    void vyberDodavatele();
    void vyberZeSeznamu(const QString& sloupec, const QString& klic, const QString& seznam, bool vynutit,
                        const QString& dotaz = {});
    bool klavesaVPoli(QLineEdit* e, QKeyEvent* k);
    void PCenaDzPCeny();
    void PCenazPCenyD();
    // the frame's own writes through the host's runner (framesf1.cpp)
    bool provedUkon(const TUkonKnihy& u);
    // the alternative items (framesf1_alternativni.cpp)
    void ukazAlternativni();
    void opravyAP();
    void zapsatAP();
    void zrusitAP();
    void opustSloupecAP(const QString& sloupec);
    bool klavesaAP(QKeyEvent* k);
};
