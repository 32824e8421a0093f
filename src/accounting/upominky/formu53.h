#pragma once
// "Kniha upomínek": the reminders of overdue issued invoices (U131), one
// reminder on the detail page with its invoices (U132), the acknowledgment of
// debt on its own page; a reminder typed or corrected, cancelled ("STORNO"),
// marked settled by hand or after the book found those whose invoices are
// paid. The window shows and edits; the data work is the service's
// (sluzbaupominek.h), each write one piece of work for the book's runner.
#include <QDialog>
#include <QHash>
#include <memory>
#include "accounting/upominky/sluzbaupominek.h"
#include "books/formh90.h"
#include "platform/memtable/memtable.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class MemTableModel;

// "Text emailu upomínky": the text of a mailing run's messages, offered for
// editing; "Pokračovat" takes it, "Konec" ends the run.
class TFormUDF : public QDialog {
    Q_OBJECT
public:
    explicit TFormUDF(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *btnPokracovat = nullptr, *btnKonec = nullptr;
};

void OtevriKnihuUpominek(const QString& aText = QStringLiteral("Kniha upomínek"), const QString& aKlic1 = {},
                         const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormU53 : public TFormH90 {
    Q_OBJECT
public:
    TFormU53(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU53() override;

    // ---- the reminder page: the header's edits by column (upper case)
    QHash<QString, QLineEdit*> pole;
    QComboBox* DBComboBox221 = nullptr;   // level "1", "2", "3"
    QComboBox* DBComboBox224 = nullptr;   // way of delivery
    QPlainTextEdit* MemoPoznamka = nullptr;
    QTableView* CRDBGridA21 = nullptr;    // the invoices of the reminder
    MemTable U132{QStringLiteral("U132")};
    MemTableModel* ModelU132 = nullptr;
    QLineEdit* EditFaktura = nullptr;     // an invoice number typed adds its line
    // ---- the page "Uznání dluhu"
    QWidget* TabUznani = nullptr;
    QPlainTextEdit *MemoUznani1 = nullptr, *MemoUznani2 = nullptr;
    QPushButton* btnVytvorUD = nullptr;
    // ---- the list
    QGroupBox* RadioGroup2Box = nullptr;  // "Podle úhrady"
    QButtonGroup* RadioGroup2 = nullptr;
    QAction* mnuF8_A11 = nullptr;         // "Nastavit upomínky jako vyřízené"
    QAction* mnuF8_A12 = nullptr;         // "Vyhledat vyřízené podle úhrad"

    // The reminder the pages show (as loaded or being typed).
    knihaupominek::Upominka upominka;

    // ---- the book
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& u, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    void NactiUpominku();
    void NastavPristupPoli();
    // The customer typed: found in the address book, the header takes its data.
    void NazevOpusten();
    // The own bank account typed: its number and bank code.
    void UcetOpusten();
    // The invoice typed under the lines: the customer's unpaid invoice becomes a line.
    void PridejFakturu();
    void ZrusRadek();
    void btnVytvorUDClick();
    void mnuF8_A11Click();
    void mnuF8_A12Click();
    void RadioGroup2Click(int id);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail();
    void postavUznani();
    void postavSeznam();
    QLineEdit* novePole(const char* sloupec);
    void ukaz();
    void ukazRadky();
    // The screen into `upominka`; false (the user was told) on a text that is no date or amount.
    bool prevezmi();
    void vychoziUznani();
    bool porizuje() const { return bF2 || bF9; }
    bool naUznani() const;
    qint64 aktualni() const;
    // One reminder's letter printed in `zpus`, or mailed to its customer as PDF
    // (the customer without an address listed so); false when printing failed.
    bool tiskniDopis(qint64 doklad, int zpus, bool mailem, const QString& sablona, QStringList& rozeslano);
    // The overview after its dialog ("TUPOMP01", or its detailed form ending
    // in 2) and the current reminder's acknowledgment of debt ("TUPOMUD1"),
    // printed here; a cancelled dialog prints nothing.
    void tiskniPrehled(int zpus);
    void tiskniUznani(int zpus);
    std::unique_ptr<MemTable> tisk_;
    qint64 zapsano_ = 0;
    bool nacitam_ = false;
};
