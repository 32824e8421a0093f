#pragma once
// "Nastavení parametrů funkce": one report function's name, description,
// type, expression, initial value and reset point, aggregate and format.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;
class TListFunkci;
class TRadekFunkce;
class TSestavaTyp;

class TFunkceDlg : public QDialog {
public:
    explicit TFunkceDlg(QWidget* parent = nullptr);

    void SetSestava(TSestavaTyp* ASestava, TListFunkci* AFunkce, bool ASled);
    // Shows the function's parameters; APocetSkupin groups give "Skupiny 1" … in the reset list.
    void NactiFunkci(const TRadekFunkce& f, int APocetSkupin);
    // Writes the controls back; a width or decimals that are no whole number keep the old values.
    void UlozFunkci(TRadekFunkce& f) const;
    // The aggregate kind 0..7 chosen.
    int DalsiZpracovani() const;

    QLineEdit* EditFnNaz;
    QLineEdit* EditFnPop;
    QComboBox* CBFnTyp;
    QLineEdit* EditFnVyr;
    QLineEdit* EditFnPoh;
    QComboBox* CBFnPhn;
    QRadioButton* RGDalZpr[8];
    QComboBox* CbFnFrm;
    QLineEdit* EditFnSir;
    QLineEdit* EditFnDes;
    QWidget* PanelNumeric;

private:
    void editujVyraz();

    TSestavaTyp* FSestava = nullptr;
    TListFunkci* FFunkce = nullptr;
    bool FSled = false;
};

// Edits a function in the dialog owned by AOwner: 1 after OK (the function
// has taken the new parameters), 2 otherwise.
int EditujFunkci(QWidget* AOwner, TSestavaTyp* ASestava, TListFunkci* AFunkce, bool ASled, int APocetSkupin,
                 TRadekFunkce& ARadekFunkce);
