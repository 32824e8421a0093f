#pragma once
// The sent-mail book "E-mail - odeslaná pošta": the log of the mails the
// program sent (K031) with the page "Detail" showing one mail, its sender,
// date, recipient, subject, attachments and text. "Moje maily" shows the
// user's own mails, "Všechny" (with the right to it) every user's; a double
// click on an attachment opens a read-only copy of it or says where it was
// saved; F2 writes a new mail, F9 ("Odeslat znovu") sends the current one
// again. The book never changes the log. The data work is TSluzbaOdeslanePosty.
#include <memory>
#include "admin/sluzbak12.h"
#include "books/formh90.h"

class QLineEdit;
class QListWidget;
class QRadioButton;
class QTextBrowser;

// Opens the book from the main menu ("Kancelář → E-mail").
void OtevriKnihuOdeslanePosty(const QString& aText = QStringLiteral("E-mail - odeslaná pošta"), const QString& aKlic1 = {},
                              const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormK12 : public TFormH90 {
    Q_OBJECT
public:
    TFormK12(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormK12() override;

    TSluzbaOdeslanePosty sluzba;
    QStringList SeznamPriloh;
    std::unique_ptr<MemTable> tisk_;   // the row of the last print

    QLineEdit *editOd = nullptr, *editDatum = nullptr, *editKomu = nullptr, *editPredmet = nullptr;
    QListWidget* ListPrilohy = nullptr;
    QTextBrowser* MemoText = nullptr;
    QRadioButton *rbVsechny = nullptr, *rbMoje = nullptr;

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    // "TKMAIL01" and "TKMAIL02" print the current mail with its attachment
    // names as one more parameter line; other reports print nothing.
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;

    // "Podle původu": every user's mails (with the right to them) or the user's own.
    void ZmenaPuvodu(bool vsechny);
    // A double click on attachment `i` (0-based).
    void OtevriPrilohu(int i);

private:
    qint64 aktualniId() const;
    void nactiPrilohy();
    void zobrazMail();
};
