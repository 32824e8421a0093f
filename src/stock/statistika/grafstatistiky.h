#pragma once
// The bar chart of a statistics summary: a series a year, a bar per summary
// row with its value above it, the titles, the legend and a flat or a
// shaded depth view, drawn by the widget and onto a landscape page.
#include <QWidget>
#include "stock/statistika/vystupystatistiky.h"

class QPainter;

class TGrafStatistiky : public QWidget {
    Q_OBJECT
public:
    explicit TGrafStatistiky(QWidget* parent = nullptr);
    void nastav(stock::statistika::PlanGrafu plan, bool prostorovy, bool legenda);
    void vymaz();
    int pocetSloupcu() const { return int(plan_.sloupce.size()); }
    const stock::statistika::PlanGrafu& plan() const { return plan_; }
    // Draws the chart into `plocha` of any painter (the widget, a page).
    void kresli(QPainter& p, const QRect& plocha) const;
    // The chart as a landscape A4 PDF page; empty when it cannot be made.
    QByteArray StrankaPdf() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    stock::statistika::PlanGrafu plan_;
    bool prostorovy_ = true, legenda_ = true;
};
