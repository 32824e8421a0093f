#include "shell/formh01.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <exception>

TFormH01* FormH01 = nullptr;

namespace {
// Widths of the status panels 0..6 (row, line, information, user, version, -, progress).
constexpr int kPanelWidths[] = {90, 90, 360, 160, 90, 40, 240};
}

TFormH01::TFormH01(QWidget* parent) : QMainWindow(parent)
{
    if (!FormH01) FormH01 = this;
    setWindowTitle(QStringLiteral("Korvantis"));
    plocha_ = new QStackedWidget(this);
    setCentralWidget(plocha_);
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(this);
        l->setMinimumWidth(kPanelWidths[i]);
        l->setObjectName(QStringLiteral("panel%1").arg(i));
        statusBar()->addWidget(l, i == 2 ? 1 : 0);
        panels_ << l;
    }
    setStatusPanels(this);
    resize(1024, 700);
}

TFormH01::~TFormH01()
{
    if (statusPanels() == this) setStatusPanels(nullptr);
    if (LogOtevren()) {
        try {
            UzavriLog();
        } catch (const std::exception&) {
            // The log cannot be written at the very end; nothing is left to tell.
        }
    }
    if (FormH01 == this) FormH01 = nullptr;
}

void TFormH01::setPanelText(int panel, const QString& text)
{
    if (panel >= 0 && panel < panels_.size()) panels_[panel]->setText(text);
}

QString TFormH01::panelText(int panel) const
{
    return panel >= 0 && panel < panels_.size() ? panels_[panel]->text() : QString();
}

void TFormH01::NastavTitulek(const QString& appTitle) { setWindowTitle(appTitle); }

void TFormH01::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!started_) QTimer::singleShot(0, this, &TFormH01::H01Start);
}

void TFormH01::H01Start()
{
    if (started_) return;
    started_ = true;
    setPanelText(2, QStringLiteral("Otvírám databázi..."));
    try {
        if (FormH02) FormH02->H02_Init();
    } catch (const db::DbError& e) {
        ui::ErrorBox(e.text());
        UkonciAplikaci();
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        UkonciAplikaci();
    }
    if (FormH02 && FormH02->panel()) FormH02->panel()->hide();
}
