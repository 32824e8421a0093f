#pragma once
// A page of a QTabWidget that paints the pane's flat interior itself.
//
// A tab widget paints its whole pane (fill and frame lines) under its pages,
// clipped around whatever the page's opaque children cover; with a list that
// fills the page, that clipped paint of a large window costs as much as the
// list's own first paint. A page that is opaque itself leaves the tab widget
// only the frame strips to paint. It fills with the colour the tab widget's
// style gives the pane's interior, read once from a small drawing of that
// pane, so the window looks exactly as before. A style whose pane has no flat
// opaque interior leaves the page transparent, as any QWidget page.
#include <QColor>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QWidget>

class StranaZalozky : public QWidget {
public:
    explicit StranaZalozky(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Reads the pane colour of the tab widget that shows the page (none before
    // the page is placed in one) and switches the opaque paint on or off.
    void zjistiBarvu();
    // The flat interior colour of the pane the style draws with `volba` (an
    // invalid colour when it is not flat), kept for the next page that asks.
    static QColor barvaPlochy(QStyle* styl, QStyleOptionTabWidgetFrame volba, const QWidget* zalozky);
    QColor barva_;
    bool zjisteno_ = false;
};

// A tab widget for opaque pages (StranaZalozky). A repaint of the tab widget
// itself then covers only the tab row and the pane's frame strips around the
// page. Qt draws the pane once clipped to that several-piece region, and the
// style's frame drawing under such a clip costs as much as a whole list's
// paint; drawn once for each piece, clipped to that simple rectangle, it costs
// a twentieth and gives the same pixels.
class ZalozkyStran : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
