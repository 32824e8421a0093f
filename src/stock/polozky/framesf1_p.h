#pragma once
// What the item editor's units share: its widgets by column, the tyre side
// and the barcode variants it owns, and the editor as their host.
#include <QColor>
#include <QHash>
#include <QString>
#include <memory>
#include "books/dotazyoknem.h"
#include "stock/polozky/framesf1.h"
#include "stock/polozky/pneusf1.h"

class MemTableModel;
class QGroupBox;
class QVBoxLayout;

struct TFrameSF1::Private : stock::HostitelPneu {
    explicit Private(TFrameSF1& frame) : f(frame) {}
    TFrameSF1& f;

    QHash<QString, QLineEdit*> pole;        // column (upper case) -> its edit
    QHash<QString, QLineEdit*> poleCen;     // fields of the price table shown
    QHash<QString, QLabel*> popisky;        // caption of a column's edit
    QHash<QString, QLabel*> nazvy;          // the name beside a code edit
    QHash<QString, QPlainTextEdit*> memo;   // POZNAMKA2 … POZNAMKA4
    QHash<QString, QLabel*> delkaSeo;       // "( n)" beside the SEO texts
    QLabel* menaPCeny[5] = {};
    QLabel* hlavickaPopisu = nullptr;       // number, name and description on page 1
    QGroupBox* skupinaInfo = nullptr;       // the information area
    QVBoxLayout* vrstvaInfo = nullptr;
    QWidget* panelPneu = nullptr;
    QGroupBox* skupinaVariant = nullptr;
    QPushButton *btnNactiFoto = nullptr, *btnGalerie = nullptr, *btnGalerie2 = nullptr, *btnAltCK = nullptr,
                *btnDokument = nullptr;
    QLabel* obrazek = nullptr;              // the picture kept in the item row
    MemTableModel* modelAP = nullptr;
    QWidget* stranka0 = nullptr;

    std::unique_ptr<stock::PneuSF1> pneu;
    std::unique_ptr<stock::VariantySF1> varianty;

    bool zobrazuji = false;      // the edits are being filled: their signals are no typing
    bool vAkci = false;          // a field's leaving actions run
    bool bF2 = false, bF9 = false;
    bool p012Pripraveno = false;
    bool hledamAP = false;       // an alternative item is being looked up

    // ---- the tyre side's view of the editor
    MemTable& polozka() override { return f.S010; }
    MemTable& ceny() override { return f.Ceny; }
    bool nova() const override { return f.Nova(); }
    bool upravy() const override { return f.Upravy(); }
    bool zobrazeno() const override { return f.zobrazeno; }
    void zacniUpravy() override;
    void zapisIhned() override;
    void obnovPole() override;
    void fokusNa(const QString& sloupec) override;
    void prebarviCarKod() override;
    bool akcePole(const QString& sloupec) override;
    TDotazyUkonu& dotazy() override { return oknem; }
    TDotazyOknem oknem;   // the editor tells the user with message boxes
};

namespace stock::editor {
// The columns whose edits show codes of the combos, in the order the choice moves on.
inline const char* const kKodoveSloupce[] = {"DRUH", "TYPC", "TYP1", "TYP2", "TYPD"};
// Whether the column holds a selling or purchase price with VAT derivation.
bool jeCena(const QString& sloupec);
// The colour of the selling prices without VAT.
inline QColor fialova() { return QColor(128, 0, 128); }
// a × b rounded to ten-thousandths, false when the result leaves what an
// amount column holds (NUMERIC(18,4)).
bool nasob(Currency a, Currency b, Currency& vysledek);
bool del(Currency a, Currency b, Currency& vysledek);
}   // namespace stock::editor
