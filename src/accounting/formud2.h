#pragma once
// "Výběr účetních dat": the selection the accounting prints share, kept in the
// one-row in-memory table Par. The caller creates the dialog, sets typZadani
// (1 the accounting journal, 2 the general ledger by items, 11 the cash
// journal of single-entry books), shows it modally, reads Par after an OK
// result and frees it. The defaults of a mode are set each time it is shown.
#include <QDialog>
#include <QHash>
#include <QString>
#include <QVariant>
#include "platform/memtable/memtable.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TRadioGroup;

class TFormUD2 : public QDialog {
    Q_OBJECT
public:
    explicit TFormUD2(QWidget* parent = nullptr);
    ~TFormUD2() override;

    static constexpr int ZadaniDenik = 1;
    static constexpr int ZadaniHlavniKniha = 2;
    static constexpr int ZadaniPenezniDenik = 11;

    MemTable Par{QStringLiteral("PAR")};
    int typZadani = 0;

    // The per-user key of the last period a mode remembers: "HK" + year +
    // "OBD2" (journal, general ledger), "PD" + year + "OBD2" (cash journal).
    static QString KlicObdobi2(int typ, int rok);

    // ---- controls (one row of label and edits each; a row is hidden as a whole)
    QComboBox* ComboBoxZdroj = nullptr;
    QLabel *LabelZdroj = nullptr, *LabelDoklad = nullptr, *LabelObdobi = nullptr, *LabelDatum = nullptr,
           *LabelUcet = nullptr, *LabelFaktura = nullptr, *LabelStred = nullptr, *LabelAnal = nullptr,
           *LabelVykon = nullptr, *LabelZakazka = nullptr, *LabelText = nullptr, *LabelDatumInv = nullptr,
           *LabelJazyk = nullptr, *LabelKurz = nullptr;
    QLineEdit *DBEditDoklad1 = nullptr, *DBEditDoklad2 = nullptr, *DBEditObdobi1 = nullptr, *DBEditObdobi2 = nullptr,
              *DBEditDatum1 = nullptr, *DBEditDatum2 = nullptr, *DBEditUcet1 = nullptr, *DBEditUcet2 = nullptr,
              *DBEditFaktura1 = nullptr, *DBEditFaktura2 = nullptr, *DBEditStred1 = nullptr, *DBEditStred2 = nullptr,
              *DBEditAnal1 = nullptr, *DBEditAnal2 = nullptr, *DBEditVykon1 = nullptr, *DBEditVykon2 = nullptr,
              *DBEditZakazka1 = nullptr, *DBEditZakazka2 = nullptr, *DBEditText1 = nullptr, *DBEditDatumInv = nullptr,
              *DBEditDatumTisk = nullptr, *DBEditJazyk = nullptr, *DBEditKurz = nullptr;
    TRadioGroup* RadioGroupHK = nullptr;   // "Hlavní kniha": by firm, centres, orders, outputs
    QCheckBox *CheckBoxExcel = nullptr, *CheckBoxMesice = nullptr, *CheckBoxTisice = nullptr,
              *CheckBoxInventura = nullptr, *CheckBoxOznacene = nullptr, *CheckBoxKomplex = nullptr;
    QPushButton *btnOK = nullptr, *btnKonec = nullptr;

    // The edit bound to a field of Par (name without regard to case); null when none is.
    QLineEdit* editPole(const QString& pole) const;
    // The field an edit is bound to (upper case); empty when none.
    QString poleEditu(const QLineEdit* e) const;
    // The edits show the row's values.
    void ObnovEdity();

    // The defaults and visible inputs of the mode; run when the dialog shows.
    void FormShow();
    // Entering a field: the row is edited, the field sky blue, its value remembered.
    void DBEditEnter(const QString& pole);
    // Leaving a field: the typed text into the row, then the field's rules when
    // its value changed since it was entered (or was empty then).
    void DBEditExit(const QString& pole);
    void ComboBoxZdrojChange();
    void CheckBoxExcelClick();
    void CheckBoxMesiceClick();
    void CheckBoxInventuraClick();
    void CheckBoxKomplexClick();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavRadkyZadani(QWidget* panel, QVBoxLayout* mrizka);
    void postavTlacitkaZadani(QVBoxLayout* hlavni);
    QHash<QString, QWidget*> radky_;   // the rows of controls by their first field
    QList<QLineEdit*> edity_;
    QString value1_;
    bool value1Prazdna_ = true;

    void zapisEditDoPole(QLineEdit* e);
    void navaz(QLineEdit* e, const QString& pole);
    void ukazRadek(const QString& pole, bool ukazat);
    void zvyrazni(QLineEdit* e, bool aktivni);
    void pravidlaPole(const QString& pole);
    QString text(const QString& pole) const;
    void nastavZdroje(const QStringList& polozky);
};
