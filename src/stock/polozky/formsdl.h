#pragma once
// The dialogs that edit a list hanging on an item in a grid over a memory
// table: "Dodavatelské údaje" (the item's supplier rows, S013) and "Editace
// obalů" (the contents of a returnable package, S029). The dialogs only edit
// their table; the opener reads it in and writes it back. "Nový řádek" (Ins)
// appends a row; "Zapsat změny" closes with 1, "Konec (Esc)" with 2 — after
// "Přerušit zápis …?" when something was changed; the package dialog also
// "Vložit ozn.položkám" (12) when several items are marked.
#include <QDialog>
#include "platform/memtable/memtable.h"

class QLineEdit;
class QPushButton;
class QTableView;
class MemTableModel;

class TFormRadkyPolozky : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { Zapsat = 1, Konec = 2, VlozitOznacenym = 12 };
    TFormRadkyPolozky(const QString& nazevTabulky, QWidget* parent = nullptr);

    // The item shown; `cislo` is written into new rows.
    void NastavPolozku(const QString& cislo, const QString& nazev, const QString& popis);
    // Binds the grid to the table once it is filled, with the columns shown.
    void Zobraz(const QStringList& sloupce, const QStringList& titulky);

    QString cislo;
    MemTable Tabulka;
    MemTableModel* Model = nullptr;
    QLineEdit *EditCislo = nullptr, *EditNazev = nullptr, *EditPopis = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton *btnNovy = nullptr, *btnZapsat = nullptr, *btnVlozit = nullptr, *btnKonec = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    // A new row's defaults.
    virtual void NovyRadek() {}
    // After a cell of the row was typed into.
    virtual void PoZmene(const QString& pole) { (void)pole; }
    QString otazkaPreruseni;
    bool vZmene = false;

private:
    void zmeneno();
};

// "Dodavatelské údaje": the supplier's name typed is looked up in the address
// book (the firm whose name begins so, when it is the only one) and gives the
// supplier's number; a new row takes the coefficient 1.
class TFormSDL : public TFormRadkyPolozky {
    Q_OBJECT
public:
    explicit TFormSDL(QWidget* parent = nullptr);

protected:
    void NovyRadek() override;
    void PoZmene(const QString& pole) override;
};

// "Editace obalů": the item packed is looked up among the items for its name
// and unit — by its number, by the beginning of its name or by a part of its
// description, when one item alone answers — and the quantity is typed next.
class TFormSDZ : public TFormRadkyPolozky {
    Q_OBJECT
public:
    explicit TFormSDZ(bool oznacene, QWidget* parent = nullptr);

protected:
    void PoZmene(const QString& pole) override;
};

// "Opravy evidenčních čísel": the card's balance above the grid.
class QLabel;
class TFormSDJ : public TFormRadkyPolozky {
    Q_OBJECT
public:
    explicit TFormSDJ(QWidget* parent = nullptr);
    int sklad = 0;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
};

// "Alternativní čárové kódy položky": the item's other barcodes.
class TFormSGF : public TFormRadkyPolozky {
    Q_OBJECT
public:
    explicit TFormSGF(QWidget* parent = nullptr);
};
