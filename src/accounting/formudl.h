#pragma once
// "Korekce aktiv a pasiv rozvahy": the balance sheet's totals in thousands and,
// for the assets and the liabilities line each, the row that takes a
// correction and the amount added to it. The caller fills the edits, shows it
// modally and reads them after "Provést korekci" (accepted); "Konec" cancels.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TFormUDL : public QDialog {
    Q_OBJECT
public:
    explicit TFormUDL(QWidget* parent = nullptr);

    QLineEdit *DBEditAktivaT = nullptr, *DBEditPasivaT = nullptr;              // read only
    QLineEdit *DBEditAktivaRadek = nullptr, *DBEditPasivaRadek = nullptr;
    QLineEdit *DBEditAktivaKorekce = nullptr, *DBEditPasivaKorekce = nullptr;
    QPushButton *btnKorekce = nullptr, *btnKonec = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
