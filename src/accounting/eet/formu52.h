#pragma once
// "Kniha EET": the book of registration attempts U161, read-only, with the
// detail of one attempt (its amounts, codes and the service's words), the
// page of the queue U162 and its resend, and the tax administration's EET
// pages. The work (the queue, the resend) is the registration service's.
#include <QHash>
#include "books/formh90.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class MemTableModel;

void OtevriKnihuEET(const QString& aText = QStringLiteral("Kniha EET"), const QString& aKlic1 = {},
                    const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormU52 : public TFormH90 {
    Q_OBJECT
public:
    TFormU52(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU52() override;

    // ---- components
    QHash<QString, QLineEdit*> pole;   // the detail's fields by column (upper case)
    QLabel* LabelRezim = nullptr;      // the mode as text
    QPlainTextEdit* MemoPKP = nullptr;
    QPlainTextEdit* MemoVarovani = nullptr;
    QWidget* TabSheet1 = nullptr;      // "Neodeslané tržby"
    QTableView* GridFronta = nullptr;
    QCheckBox* CheckBox1 = nullptr;    // "Pouze nezpracované tržby"
    QPushButton* btnOdeslat = nullptr;
    QPushButton* btnPortal = nullptr;
    QPushButton* btnEtrzby = nullptr;
    QAction* mnuBezneNastaveni = nullptr;
    QAction* mnuTestNastaveni = nullptr;
    MemTable Fronta{QStringLiteral("U162")};

    // ---- the book's operations: nothing is entered or edited here
    void DetailSetFocus() override {}
    void StartProhlizeni() override {}
    void StartPorizeni() override {}
    void ZapisData(bool& dokoncit) override { dokoncit = false; }
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The mode text and the PKP cut into lines of 40 characters.
    static QString RadkyPKP(const QString& pkp);
    void pFIBDataSet1AfterScroll();
    void TabSheet1Show();
    void CheckBox1Click();
    void btnOdeslatClick();
    void btnPortalClick();
    void btnEtrzbyClick();

private:
    void postavDetail();
    void postavFrontu();
    bool frontaOtevrena_ = false;
public:
    int PocetTisku = -1;   // the rows of the last overview printed (-1: none printed)
private:
    MemTableModel* modelFronty_ = nullptr;
};
