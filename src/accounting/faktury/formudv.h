#pragma once
// "Export dat pro Track & Trace": the sale documents and the payments of two
// date ranges listed, then written into the receiver's two files.
#include <QDialog>
#include <QList>
#include "accounting/faktury/trackfv.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class TFormUDV : public QDialog {
public:
    explicit TFormUDV(QWidget* parent = nullptr);

    QLineEdit* Datum1;
    QLineEdit* Datum2;
    QLineEdit* DatUhr1;
    QLineEdit* DatUhr2;
    QPushButton* btnVyberFaktury;
    QPushButton* btnExportFaktur;
    QPushButton* btnVyberUhrady;
    QPushButton* btnExportUhrad;
    QTabWidget* Stranky;
    QTableWidget* GridFaktury;
    QTableWidget* GridUhrady;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void btnVyberFakturyClick();
    void btnVyberUhradyClick();
    void btnExportFakturClick();
    void btnExportUhradClick();
    bool vyber(bool uhrady);
    void export_(bool uhrady);
    QList<fv::RadekTT> faktury_;
    QList<fv::RadekTT> uhrady_;
};
