#pragma once
// "Vratné obaly": the movements of the returnable packaging by partner and
// item (S051), all of them or those of the purchases or of the sales
// ("Nákup-prodej"); the balance of the current item or partner printed;
// "Vytvořit saldo" (for who has the right) rebuilds the movements from the
// stock documents. Nothing is typed here: the book only lists.
#include "books/formh90.h"
#include <memory>

class MemTable;
class QButtonGroup;
class QGroupBox;
class QPushButton;

class TFormS44 : public TFormH90 {
    Q_OBJECT
public:
    TFormS44(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormS44() override;

    QGroupBox* RadioGroupNPBox = nullptr;
    QButtonGroup* RadioGroupNP = nullptr;
    QPushButton* btnVytvorSaldo = nullptr;

    void DetailSetFocus() override {}
    void StartProhlizeni() override;
    void StartPorizeni() override {}
    // the movements come from the stock documents, never typed
    void btnNovaClick(QObject*) override {}
    void btnOpravitClick(QObject*) override {}
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    void RadioGroupNPClick(int volba);
    void btnVytvorSaldoClick();

private:
    std::unique_ptr<MemTable> tisk_;   // the rows of the balance print
};

// Registers the book's descriptor on "Sklady → Vratné obaly".
void RegistrujKnihuObalu();
