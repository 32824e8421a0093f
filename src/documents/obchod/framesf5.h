#pragma once
// The frame of orders, quotations and inquiries: the trade document frame
// with the order head (customer and delivery address, order number, dates,
// terms), a notes page, an item-state display for supplier orders, a drawing
// style of the lines, the keyword search of alternative items (Alt+F3), the
// item state (Alt+F8) and the further lines of an order being entered (by
// key, from the picker and from a new item).
#include "documents/obchod/framesf0.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

class TFrameSF5 : public TFrameSF0 {
    Q_OBJECT
public:
    explicit TFrameSF5(QWidget* parent = nullptr);
    ~TFrameSF5() override;

    // ---- head edits (each names its head field by its property "pole")
    QLineEdit *DBEditA01C = nullptr, *DBEditA02 = nullptr, *DBEditA03 = nullptr, *DBEditA03B = nullptr,
              *DBEditA04 = nullptr, *DBEditA05 = nullptr, *DBEditA05B = nullptr, *DBEditA06 = nullptr,
              *DBEditA06B = nullptr, *DBEditA07 = nullptr, *DBEditA08 = nullptr, *DBEditA08B = nullptr,
              *DBEditA09 = nullptr, *DBEditA11 = nullptr, *DBEditA11A = nullptr, *DBEditA11B = nullptr,
              *DBEditA11C = nullptr, *DBEditA11D = nullptr, *DBEditA12 = nullptr, *DBEditA12B = nullptr,
              *DBEditA13 = nullptr, *DBEditA13B = nullptr, *DBEditA14 = nullptr, *DBEditA15 = nullptr,
              *DBEditA15B = nullptr, *DBEditA16 = nullptr, *DBEditA16B = nullptr, *DBEditA17 = nullptr,
              *DBEditA18 = nullptr;
    QComboBox *ComboBoxA18 = nullptr, *ComboBoxA19 = nullptr, *ComboBox15 = nullptr;
    QCheckBox* CheckBoxOdeslat = nullptr;
    QPlainTextEdit *DBMemoA1 = nullptr, *DBMemoA2 = nullptr;
    QWidget* TabSheetA31 = nullptr;
    // ---- the item state of supplier orders, shown from DSA3
    QLineEdit *DBEditZust = nullptr, *DBEditObjV = nullptr, *DBEditObjP = nullptr, *DBEditObjX = nullptr,
              *DBEditMin1 = nullptr, *DBEditMax1 = nullptr, *DBEditProd = nullptr;
    QButtonGroup* RadioGroupDBGridA2Style = nullptr;

    // The frame's head exit, then the focus moves on after a partner or a
    // delivery address was taken.
    void DBEditA01Exit(QWidget* edit);
    void OdchodZHlavicky(QWidget* edit) override;
    // Alt+F3 searches alternatives of the current line; other keys as the frame's.
    void DBGridKeyUp(int key, Qt::KeyboardModifiers mod) override;
    // The picker lists items sharing keywords with the line's note.
    void HledejAlternativy();
    void NastavZdroje() override;
    // The two texts shown from the head fields their property "pole" names
    // (a text being typed into stays); typed, each goes into its field at once,
    // cut to the field's size.
    void ObnovMema();
    void PageControlA1Change(int stranka);
    // The frame showing a written order: lines chosen by row and not edited,
    // the picker and the command column hidden, the first page, texts read-only.
    void NastavProhlizeni();
    void RadioGroupDBGridA2StyleClick();
    // The item-state edits from DSA3.
    void UkazStav();
    // "Stav položky (AF8)": the item state window for the item of the
    // current line (of the picker's row when the picker was entered last);
    // nothing without an item. The focus returns to the grid it came from.
    void StavPolozky();

    // ---- further lines of an order being entered
    // A further line opened from the keyboard of the lines: Down on the last
    // line, Insert (above the line the user stands on), Ctrl+Insert (below
    // the last) or Tab from the last column of the last line; the line being
    // typed is finished first, and a line its checks refuse stays with what
    // they said. True when the key was used up.
    bool NovyRadekKlavesou(int key, Qt::KeyboardModifiers mod);
    // Set while a line opened for a row of the item picker is filled and
    // posted: the owner's recalculation after the post keeps the grid on it.
    bool radekZVyberu = false;
    // After the owner's recalculation of the lines, which redraws the grid
    // from scratch (`sloupec` the column the grid stood in before it): a
    // line just filled from the picker keeps the grid on it, so that the
    // quantity typed next lands on that line and not on the first one; no
    // cell editor opens for it. (Moving in the grid places the grid itself.)
    void PoPrepoctuRadku(int sloupec);
    // Set by the owner: "btnB5" and Shift+F7 import lines instead of showing
    // the orders issued for the line's item, while it says it took them (true).
    std::function<bool()> ImportPolozek;
    void btnB5Click() override;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    // A row of the picker taken while the line already holds its item: that
    // line is finished and the row goes into a new one.
    bool PredVzetimZVyberu() override;
    bool KlavesaEditoruRadku(int key, Qt::KeyboardModifiers mod) override;
    // An item made through "Nová položka (SF2)" while an order is entered
    // is ordered: the picker finds it and it goes into a line (a new one
    // when the line holds its item), the cursor on the quantity.
    bool NovaPolozkaDoRadku(const QString& cislo) override;

private:
    // NovyRadekKlavesou with what the line's checks refuse told, and used up.
    bool klavesaNovehoRadku(int key, Qt::KeyboardModifiers mod);

private:
    void vytvorHlavu();
    void vytvorStav();
    QLineEdit* editHlavy(const char* jmeno, const char* pole, int x, int y, int sirka, bool jenCteni = false);
    void popisek(const QString& text, int x, int y);

private:
    void zapisMemo(QPlainTextEdit* m);
};
