#pragma once
// "Návrh nové předlohy": the data items a new template shows, in their print
// order, its layout (a table of columns, or a label and value per line) and
// its options. "&Navrhnout" lets the caller write the template
// (VytvorSestavu); "&Ručně" ends with 7 for an empty template; "&Formát
// papíru" opens the designer's paper settings.
#include <QDialog>
#include <functional>
#include "reports/navrh/novasestava.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QToolButton;

class TDlgNovaSestava : public QDialog {
public:
    // The result of "&Ručně".
    static constexpr int Rucne = 7;

    explicit TDlgNovaSestava(QWidget* parent = nullptr);

    // The items offered, in the report's order.
    void NaplnPolozky(const QStringList& nazvy);
    // The choices as the generator takes them.
    VolbyNoveSestavy Volby() const;
    // No item chosen: the user is told and the dialog stays.
    void accept() override;

    // "&Formát papíru": the owning designer's paper settings.
    std::function<void()> OnFormatPapiru;

    QListWidget *SrcList, *DstList;
    QPushButton *IncludeBtn, *IncAllBtn, *ExcludeBtn, *ExAllBtn;
    QToolButton *SBSloupec, *SBRadek;
    QCheckBox *CBPopisyPolozek, *CBPopisyTextem, *CBSledovatPodle;
    QPushButton *BitBtn1, *OKBtn, *RucneBtn, *HelpBtn;

private:
    // Moves the selected (or all) items from one list to the end of the other, in list order.
    void presun(QListWidget* z, QListWidget* kam, bool vse);
    void obnovTlacitka();
};
