/*
 * Paints a chart plan as bars with Qt's painter. nastav and vymaz replace the stored plan and ask
 * for a repaint, and kresli works out the geometry anew each time from the rectangle it is given.
 * The widget's paint event and StrankaPdf share kresli, so the screen and the page show the same
 * chart.
 */
#include "stock/statistika/grafstatistiky.h"
#include <QBuffer>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include "platform/format.h"

TGrafStatistiky::TGrafStatistiky(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Graf1"));
    setMinimumSize(300, 200);
    setAutoFillBackground(true);
}

void TGrafStatistiky::nastav(stock::statistika::PlanGrafu plan, bool prostorovy, bool legenda)
{
    plan_ = std::move(plan);
    prostorovy_ = prostorovy;
    legenda_ = legenda;
    update();
}

void TGrafStatistiky::vymaz()
{
    plan_ = {};
    update();
}

void TGrafStatistiky::kresli(QPainter& p, const QRect& plocha) const
{
    p.fillRect(plocha, Qt::white);
    QFont f = p.font();
    f.setPointSize(12);
    p.setFont(f);
    const int radek = p.fontMetrics().height();
    p.drawText(QRect(plocha.left(), plocha.top(), plocha.width(), radek), Qt::AlignCenter, plan_.titulek);
    // The legend names the years, so it takes its sixth of the width just when there is more than
    // one series.
    const int legendaSirka = legenda_ && plan_.pocetRad > 1 ? plocha.width() / 6 : 0;
    const QRect osa(plocha.left() + radek * 2 + 40, plocha.top() + radek * 2, plocha.width() - radek * 2 - 60 - legendaSirka,
                    plocha.height() - radek * 5);
    if (osa.width() <= 0 || osa.height() <= 0) return;
    p.drawText(QRect(osa.left(), osa.bottom() + radek * 2, osa.width(), radek), Qt::AlignCenter, plan_.popisX);
    p.save();
    p.translate(plocha.left() + radek, osa.center().y());
    p.rotate(-90);
    p.drawText(QRect(-osa.height() / 2, -radek, osa.height(), radek), Qt::AlignCenter, plan_.popisY);
    p.restore();
    p.drawLine(osa.bottomLeft(), osa.bottomRight());
    p.drawLine(osa.bottomLeft(), osa.topLeft());
    if (plan_.sloupce.empty()) return;
    // Both bounds start at 0, which keeps the zero line inside the chart and lets the bars grow
    // from it.
    double nejvyse = 0, nejnize = 0;
    for (const auto& s : plan_.sloupce) {
        nejvyse = std::max(nejvyse, s.hodnota);
        nejnize = std::min(nejnize, s.hodnota);
    }
    // Equal bounds mean that all values are 0; a range of 1 then avoids dividing by zero.
    const double rozsah = nejvyse - nejnize > 0 ? nejvyse - nejnize : 1;
    const int n = int(plan_.sloupce.size());
    const double sirka = double(osa.width()) / n;
    // With values 30 and -10 on an axis 200 high, the range is 40 and zero lies 50 above the
    // bottom; the bar of 30 reaches the full 200 and that of -10 goes from zero down to the
    // bottom.
    const int nula = osa.bottom() - int((0 - nejnize) / rozsah * osa.height());
    f.setPointSize(8);
    p.setFont(f);
    for (int i = 0; i < n; ++i) {
        const auto& s = plan_.sloupce[size_t(i)];
        const int x = osa.left() + int(i * sirka + sirka * 0.15);
        const int w = std::max(1, int(sirka * 0.7));
        const int y = osa.bottom() - int((s.hodnota - nejnize) / rozsah * osa.height());
        QRect bar(x, std::min(y, nula), w, std::abs(nula - y));
        p.fillRect(bar, s.barva);
        if (prostorovy_) {
            // the depth: a darker side and top behind the bar
            const int d = std::max(2, w / 5);
            QPolygon bok({bar.topRight(), bar.topRight() + QPoint(d, -d), bar.bottomRight() + QPoint(d, -d), bar.bottomRight()});
            p.setBrush(s.barva.darker(140));
            p.drawPolygon(bok);
            p.setBrush(Qt::NoBrush);
        }
        p.drawRect(bar);
        p.drawText(QRect(x - int(sirka * 0.15), bar.top() - radek, int(sirka), radek), Qt::AlignCenter,
                   format::formatFloat(QStringLiteral("#,##0.##"), s.hodnota));
        p.save();
        p.translate(x + w / 2, osa.bottom() + 4);
        // Beyond 20 bars the labels are turned, as side by side they would run into each other.
        if (n > 20) p.rotate(90);
        p.drawText(QRect(-int(sirka) / 2, 0, int(sirka), radek), Qt::AlignHCenter | Qt::AlignTop, s.popis);
        p.restore();
    }
    if (legendaSirka > 0) {
        for (int r = 0; r < plan_.pocetRad; ++r)
            p.drawText(QRect(osa.right() + 20, osa.top() + r * radek, legendaSirka, radek), Qt::AlignLeft,
                       QString::number(plan_.rok1 + r));
    }
}

QByteArray TGrafStatistiky::StrankaPdf() const
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    QPdfWriter w(&buf);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageOrientation(QPageLayout::Landscape);
    // kresli uses fixed pixel margins and offsets, so the page needs a screen-like resolution; at
    // a much finer one they would shrink to almost nothing.
    w.setResolution(96);
    w.setTitle(plan_.titulek);
    QPainter p;
    if (!p.begin(&w)) return {};
    kresli(p, QRect(0, 0, w.width(), w.height()));
    // Ending the painter completes the PDF in the buffer; before that, b is not a whole document.
    p.end();
    return b;
}

void TGrafStatistiky::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    kresli(p, rect());
}
