#pragma once
// "Změna účtové osnovy 2016": pairs old account → new account typed into the
// grid (or proposed by the 2016 reclassification), the tables to change
// ticked, and the renumbering written as one piece of work through the
// caller's runner. Accounts are padded to six digits and named on leaving
// their cell; a new account already in the chart is drawn red.
#include <QDialog>
#include <functional>
#include <vector>
#include "accounting/zmenauctu.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

class TFormUDM : public QDialog {
    Q_OBJECT
public:
    // `provedUkon` runs the piece of work (the journal window's runner) and
    // tells whether it was committed; `otevrene` is the open period.
    TFormUDM(QWidget* parent, int rok, int32_t otevrene, std::function<bool(const TUkonKnihy&)> provedUkon);

    QTableWidget* CRDBGrid1 = nullptr;
    QCheckBox *CheckBoxDenik = nullptr, *CheckBoxOsnova = nullptr, *CheckBoxZasoby = nullptr, *CheckBoxVykazy = nullptr;
    QPushButton *btnNacti1 = nullptr, *btnZapis = nullptr, *btnKonec = nullptr;

    // The pairs of the grid (rows without an old account left out).
    std::vector<zmenauctu::Par> Pary() const;
    // Where the chart's backup was kept by the last write.
    QString souborZalohy;

    void btnNacti1Click();
    void btnZapisClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void naplnMrizku(const std::vector<zmenauctu::Par>& pary);
    void bunkaZmenena(int radek, int sloupec);
    void obarvi();
    void stavZapisu();
    void dalsiBunka();
    bool zapsatSmi();
    int32_t otevrene_ = 0;
    bool zmena2016_ = false;
    bool plni_ = false;
    bool posun_ = false;   // a move to the next cell is on its way
    std::function<bool(const TUkonKnihy&)> provedUkon_;
};
