#pragma once
// The item editor's tyre side: the tyre behaviour the tyre-trade option
// turns on for every firm (volume, pattern look-up, M+S, URL from name and
// description, the EU label kept in the price table), the tyre panel and the
// automatic number, name and description of the tyre layout firm, and the
// barcode variants of an item (S112) kept in step with the item.
// The editor owns one PneuSF1 and one VariantySF1 and calls them at the points
// named below; they reach the editor only through HostitelPneu.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>
#include "stock/polozky/sluzbapolozek.h"

class MemTable;
class QTableView;
class TDotazyUkonu;
class QGroupBox;

namespace stock {

// What the tyre side needs of the item editor.
class HostitelPneu {
public:
    virtual ~HostitelPneu() = default;
    virtual MemTable& polozka() = 0;         // the item row (S010 columns)
    virtual MemTable& ceny() = 0;            // the price table (Alcar, label fields, RokD, MesD, VO/MO)
    virtual bool nova() const = 0;           // a new item
    virtual bool upravy() const = 0;         // a new item or a correction
    virtual bool zobrazeno() const = 0;      // the host has finished showing the editor
    // Puts the item into editing when it is browsed (the variants change it).
    virtual void zacniUpravy() = 0;
    // Writes the item row at once as one piece of work of the editor's host
    // and rereads it (an active variant chosen outside a correction); a
    // failure is rolled back and reported as the variant's change.
    virtual void zapisIhned() = 0;
    // The edits show the row's values again (after the tyre side changed it).
    virtual void obnovPole() = 0;
    // Moves the focus to the edit of the column (upper-case name).
    virtual void fokusNa(const QString& sloupec) = 0;
    // The barcode edit takes the colour of the item's barcode again.
    virtual void prebarviCarKod() = 0;
    // An edit of the tyre panel was left changed: the editor runs its leaving
    // actions for the column as for its own edits (code lists, the composed
    // name, the variants' sync, also of the label fields TRIDAUSPORYPALIVA …
    // UROVENHLUKUDB of the price table, then PneuSF1::PoOpusteni and the focus
    // it asks for) and returns true. A host that returns false leaves the
    // panel to run the tyre actions and the focus move alone.
    virtual bool akcePole(const QString& sloupec) { (void)sloupec; return false; }
    // Tells the user what the tyre side found (the editor with message boxes).
    virtual TDotazyUkonu& dotazy() = 0;
};

// The tyre behaviour and the tyre panel.
class PneuSF1 {
public:
    explicit PneuSF1(HostitelPneu& h);
    ~PneuSF1();
    // The tyre layout is on for this firm (tyre-trade option and the firm's
    // identification number equal to the layout firm setting).
    static bool RozlozeniPneu();
    // Builds the panel (hidden unless the layout is on); the editor places it
    // over its information area.
    QWidget* Panel();
    // After each change of the shown item (year and month of the pattern, the
    // boxes, the label fields from Info8).
    void PoZobrazeni();
    // After the defaults of a new item.
    void PoNove();
    // After the editor's own actions on leaving a changed field; returns the
    // column whose edit should take the focus next, or an empty text.
    QString PoOpusteni(const QString& sloupec);
    // The boxes and label fields the write takes (Info7 … InfoM, Info8).
    ZnakyPneu Znaky() const;
    // The volume from Info1 … Info3 into Objem (unchanged unless all three are numbers above 0).
    void Objem();
    void CisloPneu();
    void NazevPneu();
    void PopisPneu();
private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The barcode variants of the shown item ("Varianty položek").
class VariantySF1 {
public:
    explicit VariantySF1(HostitelPneu& h);
    ~VariantySF1();
    QGroupBox* Skupina();        // the group with the grid and its "Nastav aktivní" menu
    MemTable& S112();
    QTableView* DBGridS112();
    void NactiS112();            // the item's rows, the active one current
    void Otevri();               // a new item: the table open and empty
    void KontrolaS112();         // a correction starts: the first variant from the item
    void NastavS112();           // the current variant into the item when it is the active one
    // The item's field `sloupec` was left changed (CARKOD with the barcode it
    // had on entering): the variants follow.
    void PoOpusteni(const QString& sloupec, const QString& puvCarKod);
    void NastavEditaci(bool upravy);   // the grid editable or row-select
    static QColor BarvaEAN(const QString& ck1, const QString& ck2);
private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace stock
