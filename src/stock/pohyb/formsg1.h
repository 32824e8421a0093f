#pragma once
// "Import přijatých faktur z webové služby": the invoices a supplier's file
// gave, their heads above and the lines of the chosen one below; "Zapiš
// příjemku" or "Zapiš fakturu" takes the chosen invoice into the receipt.
#include <QDialog>
#include <QList>
#include "stock/pohyb/fakturadodavatele.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TFormSG1 : public QDialog {
    Q_OBJECT

public:
    TFormSG1(const QList<stock::pohyb::NactenaFaktura>& faktury, const QString& dodavatel, const QDate& datum,
             QWidget* parent = nullptr);

    QLabel* LabelDodavatel = nullptr;
    QTableWidget* GridHlavy = nullptr;    // the invoices
    QTableWidget* GridRadky = nullptr;    // the lines of the current one
    QPushButton* btnPrijemka = nullptr;
    QPushButton* btnFaktura = nullptr;
    QPushButton* btnNacist = nullptr;     // the supplier's web service: not offered yet
    QPushButton* btnStorno = nullptr;

    // The invoice the heads' grid stands on.
    int Vybrana() const;

private:
    QList<stock::pohyb::NactenaFaktura> faktury_;
    void ukazRadky(int faktura);
};
