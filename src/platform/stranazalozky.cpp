#include "platform/stranazalozky.h"
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

StranaZalozky::StranaZalozky(QWidget* parent) : QWidget(parent) {}

void StranaZalozky::zjistiBarvu()
{
    // The page sits in the tab widget's stacked widget.
    QTabWidget* zalozky = nullptr;
    for (QWidget* w = parentWidget(); w && !zalozky; w = w->parentWidget())
        zalozky = qobject_cast<QTabWidget*>(w);
    if (!zalozky) return;
    zjisteno_ = true;
    if (zalozky->documentMode()) {
        // A tab widget in document mode paints no pane under its pages.
        barva_ = QColor();
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        return;
    }
    QStyleOptionTabWidgetFrame volba;
    volba.initFrom(zalozky);
    volba.shape = zalozky->tabBar() ? zalozky->tabBar()->shape() : QTabBar::RoundedNorth;
    barva_ = barvaPlochy(zalozky->style(), volba, zalozky);
    setAttribute(Qt::WA_OpaquePaintEvent, barva_.isValid());
}

QColor StranaZalozky::barvaPlochy(QStyle* styl, QStyleOptionTabWidgetFrame volba, const QWidget* zalozky)
{
    // Every page of every book asks, several times as it is made and shown;
    // the answer depends only on what the drawing is given.
    struct Zapamatovana {
        const QStyle* styl;
        const QMetaObject* druh;   // a style made anew at the same place is another
        qint64 paleta;
        QStyle::State stav;
        Qt::LayoutDirection smer;
        QTabBar::Shape tvar;
        QColor barva;
    };
    static std::vector<Zapamatovana> pamet;
    for (const Zapamatovana& z : pamet)
        if (z.styl == styl && z.druh == styl->metaObject() && z.paleta == volba.palette.cacheKey()
            && z.stav == volba.state && z.smer == volba.direction && z.tvar == volba.shape)
            return z.barva;
    // A pane large enough that its centre is well inside any frame lines.
    constexpr int strana = 48;
    QImage obraz(strana, strana, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    volba.rect = obraz.rect();
    {
        QPainter p(&obraz);
        styl->drawPrimitive(QStyle::PE_FrameTabWidget, &volba, &p, zalozky);
    }
    const QColor stred = obraz.pixelColor(strana / 2, strana / 2);
    // Flat only when the neighbourhood of the centre is one colour.
    bool plocha = stred.alpha() == 255;
    for (int d = -8; plocha && d <= 8; d += 4)
        plocha = obraz.pixelColor(strana / 2 + d, strana / 2 - d) == stred;
    // A few styles and palettes in a run: the oldest goes when there are more.
    if (pamet.size() >= 16) pamet.erase(pamet.begin());
    pamet.push_back({styl, styl->metaObject(), volba.palette.cacheKey(), volba.state, volba.direction, volba.shape,
                     plocha ? stred : QColor()});
    return pamet.back().barva;
}

bool StranaZalozky::event(QEvent* event)
{
    // The tab widget adopts the page after it was made: read the colour when
    // the page is first polished and again whenever it is shown (the tab
    // widget may have changed its mode meanwhile; the drawing is 48 x 48).
    const auto t = event->type();
    if ((t == QEvent::Polish && !zjisteno_) || t == QEvent::ParentChange || t == QEvent::Show) zjistiBarvu();
    return QWidget::event(event);
}

void StranaZalozky::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) zjistiBarvu();
    QWidget::changeEvent(event);
}

void StranaZalozky::paintEvent(QPaintEvent* event)
{
    if (!barva_.isValid()) return;
    QPainter p(this);
    p.fillRect(event->rect(), barva_);
}

void ZalozkyStran::paintEvent(QPaintEvent* event)
{
    if (documentMode()) {
        QTabWidget::paintEvent(event);
        return;
    }
    QStyleOptionTabWidgetFrame volba;
    initStyleOption(&volba);
    volba.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &volba, this);
    QPainter p(this);
    for (const QRect& kus : event->region()) {
        p.setClipRect(kus);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &volba, &p, this);
    }
}
