#pragma once
// The firm's bank accounts "Bankovní účty": the book of HC03 with the
// account's detail page (identity, bank, IBAN, currency, balances, ledger
// account, counters, overdraft and the electronic-banking settings). The
// account is edited in a working copy and written by the book's service
// (TSluzbaBankovnichUctu); the window only shows and edits.
#include <QHash>
#include "admin/sluzbah06.h"
#include "books/formh90.h"
#include "platform/memtable/memtable.h"

class QLineEdit;
class QLabel;

// Opens the bank accounts from the main menu ("Bankovní účty").
void OtevriBankovniUcty(const QString& aText = QStringLiteral("Bankovní účty"), const QString& aKlic1 = {},
                        const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormH06 : public TFormH90 {
    Q_OBJECT
public:
    TFormH06(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormH06() override;

    TSluzbaBankovnichUctu sluzba;
    MemTable ucet{QStringLiteral("HC03")};   // the account shown or edited

    // ---- components
    QHash<QString, QLineEdit*> pole;          // the account's edits by column (upper case)
    QLabel *NazevBanky = nullptr, *NazevMeny = nullptr;
    QLabel *KonStav = nullptr, *KonStavCM = nullptr;
    QLabel* LabelADRESO = nullptr;            // the order folder's label, relabelled by the format
    QPushButton *btnSlozkaVypisu = nullptr, *btnSlozkaPrikazu = nullptr;

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The checks when an edit is left (by its column).
    void KontrolaPole(const QString& nazevPole);
    // The order file's label by the export format.
    void NastavPopisPrikazu();
    // The "..." buttons: the statements folder, the order file or folder.
    void btnSlozkaVypisuClick();
    void btnSlozkaPrikazuClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail();
    QLineEdit* pridejPole(class QGridLayout* l, int radek, int sloupec, const char* nazevPole, const QString& popis,
                          int sirka = 0);
    void nactiAktualni();
    void zobraz();
    void zobrazStavy();
    void polePrevzato(const QString& nazevPole, const QString& text);
    QString text(const char* nazevPole) const;
    void nastavText(const char* nazevPole, const QString& hodnota);
    void vyberZCiselniku(const QString& nazevPole, const QString& klic, const QString& tabulka, bool vynutit);
    QString zvolSlozku(const QString& od);
    bool upravy() const { return bF2 || bF9; }
    bool zobrazuji_ = false;
};
