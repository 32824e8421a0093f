#pragma once
// The accounting code lists "Číselníky - účetnictví": the code-list base
// window with a button per list, the first one the chart of accounts, then
// the statement rows of the balance sheet and of the profit and loss (of the
// statement type of the firm's kind of organisation), the posting kinds, the
// mapping of the accounting periods, the account names of the analyses in a
// foreign language (filled from the chart), the lists of single-entry books
// (the posting kinds of the cash journal and its columns), the standard texts
// of cash documents, the texts by which a bank statement's lines are given
// their posting kinds, and the standing payments.
//
// Opened from the main menu ("Číselníky → Účetnictví").
#include <QHash>
#include "accounting/vzorosnovy.h"
#include "books/formhc0.h"

class QPushButton;

// The statement types of a kind of organisation (TH002.TypOrg): "3" 21 and
// 22, "2" 11 and 12, any other 1 and 2.
struct TypyVykazu {
    int rozvaha = 1, vysledovka = 2;
};
TypyVykazu TypyVykazuOrganizace(const QString& typOrg);

class TFormUC1 : public TFormHC0 {
    Q_OBJECT
public:
    explicit TFormUC1(QWidget* parent);

    // The list buttons by object name ("btn12" … "btn33").
    QHash<QString, QPushButton*> tlacitka;
    QPushButton *btn22 = nullptr, *btn23 = nullptr, *btn31 = nullptr, *btn32 = nullptr;
    // "Naplnit podle osnovy" of the foreign names: the language asked for, the
    // list filled afresh from the chart.
    void NaplnPodleOsnovy();
    // "Naplnit údaje pro výkazy" of the chart: every account takes the
    // statement rows of its synthetic account in the template chart, after
    // the user confirmed, and the list is saved.
    QAction* mnuVykazy = nullptr;
    void NaplnUdajeProVykazy();
    // The template chart of the firm's year and type (double-entry firms).
    vzorosnovy::Osnova HCX1;
    void NactiSysHC01();

    // The statement layouts print as "TCISUC10" + their type in two digits.
    void tPrintButton1Click() override;
    // A firm keeping single-entry books is shown its posting kinds, never the chart.
    void FormActivate(QObject* sender) override;
    void NastavDetail(const QString& tab) override;
    // A new account of an archive year is copied into the next year's chart.
    void DatCisBeforePost(MemTable& radek, bool novy) override;
};
