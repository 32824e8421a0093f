#pragma once
// "Výpis z dat registru ARES": the extract of one firm from the business
// register (or, for Polish and Slovak firms where the workstation has it on,
// from the Polish register), filled when the window shows; "Převzít adresu,
// DIČ" hands the extract back to the caller.
#include <QDialog>
#include <QHash>
#include "addresses/registr.h"
#include "addresses/vypisregistru.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormH33 : public QDialog {
    Q_OBJECT
public:
    explicit TFormH33(QWidget* parent = nullptr);

    // Set by the caller before showing.
    QString icoBasic, nazZeme, kodZeme;
    registr::VypisRegistru DatAres;

    QPushButton *btnPrevzit = nullptr, *btnKonec = nullptr;
    QHash<QString, QLineEdit*> pole;   // by the extract's field name
    QCheckBox *CheckDIC = nullptr, *CheckInsolv = nullptr, *CheckUpadci = nullptr, *CheckOR = nullptr,
              *CheckZU = nullptr;
    QPlainTextEdit* MemoPoznamka = nullptr;

    // Fills the extract from the register the firm's country calls for.
    void Nacti();
    void AresBasic(const QString& ico1, const QString& naz1);
    void NajdiBIR(const QString& ico1);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void zobraz();
    bool nacteno_ = false;
};

