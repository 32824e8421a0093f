#pragma once
// The main window: menu, status bar with numbered panels, the central area
// where module windows are docked. Its first activation runs the start-up.
#include <QMainWindow>
#include <QVector>
#include "shared/statusbar.h"

class QLabel;
class QStackedWidget;

class TFormH01 : public QMainWindow, public StatusPanels {
    Q_OBJECT
public:
    explicit TFormH01(QWidget* parent = nullptr);
    ~TFormH01() override;

    // StatusPanels
    void setPanelText(int panel, const QString& text) override;
    QString panelText(int panel) const override;

    void NastavTitulek(const QString& appTitle);
    QStackedWidget* plocha() const { return plocha_; }
    // Runs the start-up once; later activations do nothing.
    void H01Start();
    bool startProbehl() const { return started_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QVector<QLabel*> panels_;
    QStackedWidget* plocha_ = nullptr;
    bool started_ = false;
};

extern TFormH01* FormH01;
