/*
 * Draws the monthly receipts and issues of a card as paired bars and the balance as a line over
 * them, in a widget held by a small dialog. The widget keeps its own copy of the months and works
 * out the whole layout from its current size at every paint, so resizing needs no further code.
 * One scale serves the three series, and it includes zero.
 */
#include "stock/karty/formsgr.h"
#include <QDialogButtonBox>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include "platform/format.h"

TGrafKarty::TGrafKarty(const QString& titulek, std::vector<stock::MesicKarty> mesice, QWidget* parent)
    : QWidget(parent), titulek_(titulek), mesice_(std::move(mesice))
{
    setObjectName(QStringLiteral("GrafKarty"));
    setMinimumSize(480, 280);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// The month is padded to two digits: month 3 of 2024 gives "03/2024". The order is that of
// mesice_, so paintEvent can use the same index for both.
QStringList TGrafKarty::obdobi() const
{
    QStringList r;
    for (const stock::MesicKarty& m : mesice_) r << QStringLiteral("%1/%2").arg(m.mesic, 2, 10, QLatin1Char('0')).arg(m.rok);
    return r;
}

void TGrafKarty::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = p.fontMetrics();
    const int okraj = 10, vyskaTextu = fm.height();
    p.drawText(QRect(0, okraj / 2, width(), vyskaTextu), Qt::AlignHCenter, titulek_);
    // The legend under the title.
    const QColor barvaPrijmu(70, 130, 180), barvaVydeje(205, 92, 92), barvaZustatku(34, 139, 34);
    int x = okraj;
    const int yLegendy = okraj + vyskaTextu + 2;
    for (const auto& [barva, text] : {std::pair{barvaPrijmu, QStringLiteral("Příjem")}, std::pair{barvaVydeje, QStringLiteral("Výdej")},
                                      std::pair{barvaZustatku, QStringLiteral("Zůstatek")}}) {
        p.fillRect(x, yLegendy + 3, 12, vyskaTextu - 6, barva);
        x += 16;
        p.drawText(x, yLegendy + fm.ascent(), text);
        x += fm.horizontalAdvance(text) + 14;
    }
    // Both limits start at 0, so min <= 0 <= max holds and the zero line falls inside the plot
    // even when the values are all positive or all negative.
    double min = 0, max = 0;
    for (const stock::MesicKarty& m : mesice_)
        for (double h : {m.prijem.toDouble(), m.vydej.toDouble(), m.zustatek.toDouble()}) {
            min = std::min(min, h);
            max = std::max(max, h);
        }
    // With no months or only zeros the range becomes 0 to 1, which keeps y from dividing by zero.
    if (max <= min) max = min + 1;
    const QString znMax = format::formatFloat(QStringLiteral("#,##0.##"), max), znMin = format::formatFloat(QStringLiteral("#,##0.##"), min);
    // The left margin fits the wider of the two scale labels, so large amounts narrow the plot
    // instead of being cut off.
    const int levy = okraj + std::max(fm.horizontalAdvance(znMax), fm.horizontalAdvance(znMin)) + 6;
    const QRect plocha(levy, yLegendy + vyskaTextu + okraj, width() - levy - okraj, height() - (yLegendy + vyskaTextu + okraj) - vyskaTextu - 2 * okraj);
    // In a very small window, or without months, only the title and legend are drawn. The empty
    // case must end here, as the slot width below divides by the number of months.
    if (plocha.width() < 10 || plocha.height() < 10 || mesice_.empty()) return;
    // Screen coordinates grow downwards, so the value is subtracted from the bottom. With min -50,
    // max 150 and a height of 200, zero lies 50 pixels above the bottom edge.
    const auto y = [&](double h) { return plocha.bottom() - (h - min) / (max - min) * plocha.height(); };
    p.setPen(Qt::gray);
    p.drawLine(plocha.bottomLeft(), plocha.bottomRight());
    p.drawLine(plocha.topLeft(), plocha.bottomLeft());
    p.drawLine(QPointF(plocha.left(), y(0)), QPointF(plocha.right(), y(0)));
    p.setPen(Qt::black);
    p.drawText(QRect(okraj, plocha.top() - vyskaTextu / 2, levy - okraj - 4, vyskaTextu), Qt::AlignRight, znMax);
    p.drawText(QRect(okraj, plocha.bottom() - vyskaTextu / 2, levy - okraj - 4, vyskaTextu), Qt::AlignRight, znMin);
    const double sirka = double(plocha.width()) / double(mesice_.size());
    const QStringList popisy = obdobi();
    QPainterPath cara;
    for (size_t i = 0; i < mesice_.size(); ++i) {
        const stock::MesicKarty& m = mesice_[i];
        // Each month has a slot of equal width. In a slot of 100 pixels the receipt bar covers 12
        // to 47 and the issue bar 47 to 82, leaving a gap before the next month.
        const double x0 = plocha.left() + sirka * double(i), sloupec = sirka * 0.35;
        const auto sloupecH = [&](double od, double h, const QColor& barva) {
            // Bars start at the zero line. For a negative value y(h) lies below y(0), so the
            // smaller coordinate is the top and the height is taken as an absolute value.
            p.fillRect(QRectF(od, std::min(y(h), y(0)), sloupec, std::abs(y(h) - y(0))), barva);
        };
        sloupecH(x0 + sirka * 0.12, m.prijem.toDouble(), barvaPrijmu);
        sloupecH(x0 + sirka * 0.12 + sloupec, m.vydej.toDouble(), barvaVydeje);
        const QPointF bod(x0 + sirka / 2, y(m.zustatek.toDouble()));
        if (i == 0) cara.moveTo(bod);
        else cara.lineTo(bod);
        p.drawText(QRectF(x0, plocha.bottom() + 2, sirka, vyskaTextu), Qt::AlignHCenter, popisy[int(i)]);
    }
    p.setPen(QPen(barvaZustatku, 2));
    // Drawn after the loop so that the balance line lies over the bars of all months.
    p.drawPath(cara);
}

TFormSGR::TFormSGR(const QString& titulek, const std::vector<stock::MesicKarty>& mesice, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSGR"));
    setWindowTitle(QStringLiteral("Grafy skladové karty"));
    Graf = new TGrafKarty(titulek, mesice, this);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Graf, 1);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box emits rejected and the dialog ends as with
    // Esc.
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(b);
    resize(800, 480);
}
