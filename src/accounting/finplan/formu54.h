#pragma once
// The financial plan window "Finanční plán", docked in the main window from
// "Účetnictví → Finanční plán": the plans with their planned payments and
// cash sales on the page "Zadání plánu" (a new plan, a correction, the fills
// of the payments and of the sales, all written together by "Zapsat" or
// dropped by "Zrušit zápis"), and on the page "Finanční plán - denní" the
// forecast of the chosen period day by day, its protocol, the open payables
// and receivables of the day, and its print. The work is financniplan.h.
#include <QHash>
#include <memory>
#include <vector>
#include "accounting/finplan/financniplan.h"
#include "shared/context/seznamoken.h"
#include "shared/printing/tisk.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class MemTable;

class TFormU54 : public OknoModulu {
    Q_OBJECT
public:
    explicit TFormU54(QWidget* parent = nullptr);
    ~TFormU54() override;

    QLabel* LabelPlan = nullptr;            // "Finanční plán:" number and name
    QTabWidget* PageControl1 = nullptr;
    QPushButton *btnNovy = nullptr, *btnOprava = nullptr, *btnZapsat = nullptr, *btnZrusit = nullptr;
    QPushButton *btnPlanPlateb = nullptr, *btnPlanTrzeb = nullptr;
    QPushButton *btnVypocet = nullptr, *btnTisk = nullptr, *btnExport = nullptr, *btnZavrit = nullptr;
    QTableWidget* GridU121 = nullptr;       // the plans
    QTableWidget* GridU122 = nullptr;       // the plan's payments
    QTableWidget* GridU123 = nullptr;       // the plan's cash sales
    QTableWidget* GridPlan = nullptr;       // the daily plan
    QTabWidget* PageControl2 = nullptr;     // "Protokol", "Závazky", "Pohledávky", "Splátky"
    QPlainTextEdit* MemoProtokol = nullptr;
    QTableWidget* GridH021 = nullptr;
    QTableWidget* GridH023 = nullptr;
    QTableWidget* GridSplatky = nullptr;

    // The edits by field name: the plan's (CISLOPLANU … POKLADNY) and the
    // inputs' (DATUM1, DATUM2, TRZBY1 … TRZBY7, DATUMT1, DATUMT2, MENA,
    // VMZDYDEN, VMZDYKC, … VZALOHYPLKC).
    QHash<QString, QLineEdit*> pole;
    bool bF2 = false, bF9 = false;

    const std::vector<finplan::DenPlanu>& plan() const { return dny_; }
    bool vypocteno() const { return vypocteno_; }

    void btnNovyClick();
    void btnOpravaClick();
    void btnZapsatClick();
    void btnZrusitClick();
    void btnPlanPlatebClick();
    void btnPlanTrzebClick();
    void btnVypocetClick();
    void btnTiskClick();
    void FormActivate(QObject* sender) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvorZadani();
    void vytvorDenni();
    QWidget* skupinaPlateb();
    QWidget* skupinaTrzeb();
    QLineEdit* edit(const QString& nazev, int sirka = 90);
    void NastavZapis();
    void NastavProhlizeni();
    void ZapisProtokol(const QString& text);
    void nactiPlany(int vybrat);
    void ukazPlan();
    void ukazPlatby();
    void ukazTrzby();
    void ukazDenni();
    void ukazOtevrene();
    finplan::Plan planZEditu() const;
    QDate datum(const QString& nazev) const;
    int aktualniPlan() const;
    bool PripravDataTisk(const QString& sablona, TiskovaUloha& u);
    // The payments and sales as the grids hold them now (typed or corrected
    // in the entry); false, with the row at fault shown, when one is no
    // payment or sale. A row left empty is dropped.
    bool prectiMrizky();
    bool klavesaMrizky(QTableWidget* g, int klavesa, Qt::KeyboardModifiers m);

    std::vector<finplan::Plan> plany_;
    std::vector<finplan::Platba> platby_;
    std::vector<finplan::Trzba> trzby_;
    std::vector<finplan::DenPlanu> dny_;
    bool vypocteno_ = false;
    int cisloPlanu_ = 0;                          // the plan shown
    std::unique_ptr<MemTable> tisk_;
    TPoleTisku tisky_{};
    int pocetTisku_ = 0;
};

// "Účetnictví → Finanční plán".
void RegistrujFinancniPlan();
