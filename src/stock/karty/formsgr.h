#pragma once
// "Grafy skladové karty": the card's quantities received and issued by month
// as bars and its balance at each month's end as a line, drawn by the window.
#include <QDialog>
#include <QWidget>
#include <vector>
#include "stock/karty/grafkarty.h"

// The chart itself: a bar pair per month and the balance line over them.
class TGrafKarty : public QWidget {
    Q_OBJECT
public:
    TGrafKarty(const QString& titulek, std::vector<stock::MesicKarty> mesice, QWidget* parent = nullptr);
    const std::vector<stock::MesicKarty>& mesice() const { return mesice_; }
    QString titulek() const { return titulek_; }
    // The labels under the bars ("01/2026").
    QStringList obdobi() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString titulek_;
    std::vector<stock::MesicKarty> mesice_;
};

class TFormSGR : public QDialog {
    Q_OBJECT
public:
    TFormSGR(const QString& titulek, const std::vector<stock::MesicKarty>& mesice, QWidget* parent = nullptr);
    TGrafKarty* Graf = nullptr;
};
