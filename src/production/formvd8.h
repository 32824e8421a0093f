#pragma once
// The service record "Přehled servisních zakázek" of the job order book: the
// job, its customer and title shown, the date of the visit, its description
// and a note typed; "Zapsat záznam" confirms, "Zrušit zápis" cancels.
#include <QDate>
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormVD8 : public QDialog {
    Q_OBJECT
public:
    TFormVD8(qint64 zakazka, const QString& nazevDO, const QString& nazevZak, QWidget* parent = nullptr);

    QLineEdit *EditZakazka = nullptr, *EditNazevDO = nullptr, *EditNazevZak = nullptr;
    QLineEdit *EditDatum = nullptr, *EditPopis = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;
    QPushButton *btnZapsat = nullptr, *btnZrusit = nullptr;

    // The visit's date as typed; invalid when it is no date.
    QDate Datum() const;
    QString Popis() const;
    QString Poznamka() const;

    void accept() override;
};
