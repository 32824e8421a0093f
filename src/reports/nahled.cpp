#include "reports/nahled.h"
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include "platform/ui.h"
#include "reports/generatorutils.h"
#include "reports/nahledpdf.h"
#include "reports/nastavenistrany.h"
#include "reports/rtfvystup.h"
#include "reports/sestvystup.h"
#include "reports/tiskdialog.h"
#include "reports/tpicture.h"
#include "shared/startup/formh02.h"
#include "shared/dialogs/formhdl.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/transfer/posta.h"
#include "shared/context/seznamoken.h"
#include "shared/printing/soubory.h"
#include "shared/text/systemove.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"

TVystupyNahledu& VystupyNahledu()
{
    static TVystupyNahledu v;
    return v;
}

const float TFormSestP::Meritka[11] = {0.32f, 0.40f, 0.50f, 0.64f, 0.75f, 0.83f, 1.0f, 1.2f, 1.5f, 2.0f, 3.0f};

// The page surface: paints and takes the mouse for the window.
class PlochaNahledu : public QWidget {
public:
    explicit PlochaNahledu(TFormSestP* okno, QWidget* parent) : QWidget(parent), okno_(okno)
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setMouseTracking(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        okno_->paintPage(p);
    }
    void mousePressEvent(QMouseEvent* e) override { okno_->mousePress(e); }
    void mouseMoveEvent(QMouseEvent* e) override { okno_->mouseMove(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { okno_->mouseRelease(e); }

private:
    TFormSestP* okno_;
};

namespace {

// zprava.wmf and page 2 give zprava2.wmf.
QString cisloPredPriponou(const QString& f, int n)
{
    const QFileInfo fi(f);
    const QString suffix = fi.suffix();
    const QString base = suffix.isEmpty() ? f : f.left(f.size() - suffix.size() - 1);
    return base + QString::number(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

bool shiftHeld() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

} // namespace

TFormSestP::TFormSestP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSestP"));
    setWindowTitle(QStringLiteral("Prohlížení sestavy před tiskem"));
    vytvorAkce();
    postavPlochu();
    // An output that no writer provides stays disabled.
    const TVystupyNahledu& w = VystupyNahledu();
    ActionExport[0]->setEnabled(bool(w.Text));
    ActionExport[2]->setEnabled(bool(w.Metafile));
    ActionExport[3]->setEnabled(bool(w.Metafile));
    ActionExport[4]->setEnabled(bool(w.Spl));
    ActionExport[5]->setEnabled(bool(w.Html));
    ActionExport[6]->setEnabled(bool(w.Html));
    ActionPrint->setEnabled(bool(w.Tisk));
    resize(900, 700);
    NahledOtevren = true;
    SetZoom(6);
}

// The preview's commands: closing, printing, the outputs, the pages and the zooms.
void TFormSestP::vytvorAkce()
{
    auto act = [this](const QString& text) {
        auto* a = new QAction(text, this);
        return a;
    };
    ActionKonec = act(QStringLiteral("Zavřít náhled"));
    ActionEdit = act(QStringLiteral("Oprava předlohy..."));
    ActionEdit->setToolTip(QStringLiteral("Návrat k opravě předlohy..."));
    ActionEdit->setEnabled(false);
    ActionPrint = act(QStringLiteral("Tisk náhledu..."));
    ActionUser = act(QString());
    ActionUser->setVisible(false);
    ActionWord = act(QStringLiteral("Převod do RTF"));
    ActionMail = act(QStringLiteral("Odeslat mail"));
    ActionPDF = act(QStringLiteral("Převod do PDF"));
    ActionSave = act(QStringLiteral("Uložit do PDF"));
    ActionPgFi = act(QStringLiteral("První stránka"));
    ActionPgUp = act(QStringLiteral("Předchozí stránka"));
    ActionPgDn = act(QStringLiteral("Následující stránka"));
    ActionPgLa = act(QStringLiteral("Poslední stránka"));
    ActionPage = act(QStringLiteral("Zobrazit stránku ..."));
    connect(ActionKonec, &QAction::triggered, this, &QDialog::accept);
    connect(ActionEdit, &QAction::triggered, this, &QDialog::reject);
    connect(ActionPrint, &QAction::triggered, this, &TFormSestP::Tisk);
    connect(ActionUser, &QAction::triggered, this, [this] {
        if (FCustomEvent && FVystup) FCustomEvent(this, FVystup->VybranaStrana());
    });
    connect(ActionWord, &QAction::triggered, this, &TFormSestP::Word);
    connect(ActionMail, &QAction::triggered, this, &TFormSestP::Mail);
    connect(ActionPDF, &QAction::triggered, this, [this] {
        shift1 = shiftHeld();
        QString f;
        WritePDF1(true, f);
    });
    connect(ActionSave, &QAction::triggered, this, [this] {
        shift1 = shiftHeld();
        SavePDF1();
    });
    connect(ActionPgFi, &QAction::triggered, this, &TFormSestP::PrvniStrana);
    connect(ActionPgUp, &QAction::triggered, this, &TFormSestP::PredchoziStrana);
    connect(ActionPgDn, &QAction::triggered, this, &TFormSestP::DalsiStrana);
    connect(ActionPgLa, &QAction::triggered, this, &TFormSestP::PosledniStrana);
    connect(ActionPage, &QAction::triggered, this, &TFormSestP::ZobrazStranu);
    for (int i = 0; i < 11; ++i) {
        ActionZoom[i] = act(QStringLiteral("%1 %").arg(qRound(Meritka[i] * 100)));
        ActionZoom[i]->setCheckable(true);
        ActionZoom[i]->setData(i);
        connect(ActionZoom[i], &QAction::triggered, this, [this, i] { SetZoom(i); });
    }
    const char* exporty[7] = {"Textový soubor...",           "Soubor ve formátu RTF...",   "Aktuální stránku jako EMF/WMF...",
                              "Všechny stránky jako EMF/WMF...", "Celou sestavu jako SPL...", "Aktuální stránku jako HTML...",
                              "Všechny stránky jako HTML..."};
    for (int i = 0; i < 7; ++i) {
        ActionExport[i] = act(QString::fromUtf8(exporty[i]));
        connect(ActionExport[i], &QAction::triggered, this, [this, i] { Export(i); });
    }
}

// The tool bars over the scrolled page, and the context menus.
void TFormSestP::postavPlochu()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    for (QAction* a : {ActionKonec, ActionEdit, ActionPrint, ActionUser, ActionWord, ActionMail, ActionPDF, ActionSave})
        bar->addAction(a);
    auto* pages = new QToolBar(this);
    for (QAction* a : {ActionPgFi, ActionPgUp, ActionPgDn, ActionPgLa}) pages->addAction(a);
    PanelStrana = new QLabel(this);
    PanelStrana->setToolTip(QStringLiteral("Aktuální stránka"));
    PanelCelkem = new QLabel(this);
    PanelCelkem->setToolTip(QStringLiteral("Celkem stran"));
    pages->addWidget(PanelStrana);
    pages->addWidget(PanelCelkem);
    pages->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pages, &QWidget::customContextMenuRequested, this, [this, pages](const QPoint& at) {
        QMenu m;
        m.addAction(ActionPage);
        m.addActions({ActionPgFi, ActionPgUp, ActionPgDn, ActionPgLa});
        m.exec(pages->mapToGlobal(at));
    });
    auto* zoom = new QToolBar(this);
    zoom->setToolTip(QStringLiteral("Zobrazení v měřítku [%]"));
    for (QAction* a : ActionZoom) zoom->addAction(a);
    auto* top = new QHBoxLayout;
    top->addWidget(bar);
    top->addWidget(pages);
    top->addWidget(zoom);
    top->addStretch();
    v->addLayout(top);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setBackgroundRole(QPalette::Dark);
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Preview = new PlochaNahledu(this, nullptr);
    ScrollBox->setWidget(Preview);
    ScrollBox->viewport()->installEventFilter(this);
    ScrollBox->horizontalScrollBar()->setSingleStep(8);
    ScrollBox->verticalScrollBar()->setSingleStep(8);
    v->addWidget(ScrollBox, 1);
    ProgressBar1 = new QProgressBar(ScrollBox);
    ProgressBar1->hide();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu m;
        m.addActions({ActionKonec, ActionEdit, ActionPrint});
        QMenu* ulozit = m.addMenu(QStringLiteral("Uložit do souboru"));
        for (QAction* a : ActionExport) ulozit->addAction(a);
        QMenu* strana = m.addMenu(QStringLiteral("Zobrazit stránku"));
        strana->addActions({ActionPage, ActionPgFi, ActionPgUp, ActionPgDn, ActionPgLa});
        m.exec(mapToGlobal(at));
    });
}

TFormSestP::~TFormSestP() { zavri(); }

bool TFormSestP::eventFilter(QObject* o, QEvent* e)
{
    if (o == ScrollBox->viewport() && e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        wheel(w->angleDelta().y(), w->modifiers() & Qt::ControlModifier);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFormSestP::zavri()
{
    if (uzavreno) return;
    uzavreno = true;
    if (PdfNahledu.PdfPriZavreni && FVystup) {
        QString f;
        WritePDF1(false, f);
    }
    NahledOtevren = false;
    FBackground = nullptr;
    FPrintDialog.reset();
}

void TFormSestP::done(int r)
{
    zavri();
    QDialog::done(r);
}

void TFormSestP::SetBackground(const TPicture* ABackground, const QRect& ARect, bool APrint)
{
    FBackground = ABackground;
    FBackgroundRect = ARect;
    FPrintBackground = APrint;
}

void TFormSestP::DoDisablePrint() { ActionPrint->setEnabled(false); }

void TFormSestP::DoSetCustomControl(bool AVisible, const QString& AHint)
{
    ActionUser->setVisible(AVisible);
    ActionUser->setToolTip(AHint);
    if (ActionUser->text().isEmpty()) ActionUser->setText(AHint);
}

void TFormSestP::SetVystup(TSestVystup* AVystup)
{
    FVystup = AVystup;
    if (!FVystup) return;
    FVystup->setVybranaStrana(std::max(0, FVystup->StartPg() - 1));
    FVystup->NastavRozsah(FVystup->StartPg(), FVystup->EndPg(), FVystup->PrintCopies(), FVystup->ExportLanguage(),
                          FVystup->Popis());
    if (FVystup->IsSpl()) {
        for (int i : {0, 1, 4, 5, 6}) ActionExport[i]->setEnabled(false);
        setWindowTitle(QStringLiteral("%1 - [%2]").arg(windowTitle(), FVystup->Popis()));
    }
    Preview->update();
    obnovStranky();
}

void TFormSestP::SetZoom(int AZoomIndex)
{
    AZoomIndex = std::clamp(AZoomIndex, 0, 10);
    FZoomIndex = AZoomIndex;
    FMeritkoPr = Meritka[AZoomIndex];
    const double f = FMeritkoPr;
    Preview->resize(int(std::lround(VratSirkuPapiru() * f)), int(std::lround(VratVyskuPapiru() * f)));
    FOblastTisku = QRect(QPoint(int(std::lround(NastaveniStrany.OkrajLevy * f)), int(std::lround(NastaveniStrany.OkrajHorni * f))),
                         QPoint(int(std::lround((VratSirkuTisku() + NastaveniStrany.OkrajLevy) * f)),
                                int(std::lround((VratVyskuTisku() + NastaveniStrany.OkrajHorni) * f))));
    ScrollBox->verticalScrollBar()->setValue(0);
    umistiPlochu();
    for (int i = 0; i < 11; ++i) ActionZoom[i]->setChecked(ActionZoom[i]->data().toInt() == AZoomIndex);
    Preview->update();
}

void TFormSestP::umistiPlochu()
{
    // Centred in each direction where the page is smaller than the visible area, else at 0.
    ScrollBox->setAlignment(Qt::AlignCenter);
}

void TFormSestP::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    umistiPlochu();
}

void TFormSestP::SetPreviewFromEdit(bool AEdit)
{
    ActionEdit->setEnabled(AEdit);
    if (AEdit) ActionKonec->setToolTip(QStringLiteral("Ukončit opravu předlohy"));
}

int TFormSestP::PreviewWidth() const { return Preview->width(); }
int TFormSestP::PreviewHeight() const { return Preview->height(); }

void TFormSestP::paintPage(QPainter& p)
{
    p.fillRect(Preview->rect(), Qt::white);
    if (FBackground && !FPrintBackground && !FBackground->isEmpty()) {
        const double f = FMeritkoPr;
        const QRect& b = FBackgroundRect;
        const QRect r(QPoint(int(std::lround(b.left() * f)), int(std::lround(b.top() * f))),
                      QPoint(int(std::lround((b.left() + b.width()) * f)), int(std::lround((b.top() + b.height()) * f))));
        if (FBackground->JeMetafile)
            p.drawPicture(r.topLeft(), FBackground->Metafile);
        else
            p.drawImage(r, FBackground->Bitmap);
    }
    if (FVystup) FVystup->VykresliVystup(p, FOblastTisku);
}

// ---------------------------------------------------------------- pages

void TFormSestP::obnovStranky()
{
    if (!FVystup) return;
    const int sel = FVystup->VybranaStrana();
    const int first = FVystup->StartPg() - 1;
    const int last = std::min(FVystup->EndPg(), FVystup->PocetStran()) - 1;
    ActionPgUp->setEnabled(sel > first);
    ActionPgFi->setEnabled(sel > first);
    ActionPgDn->setEnabled(sel < last);
    ActionPgLa->setEnabled(sel < last);
    PanelStrana->setText(QString::number(sel + 1));
    PanelCelkem->setText(QString::number(FVystup->PocetStran()));
}

void TFormSestP::vyberStranu(int index)
{
    if (!FVystup) return;
    FVystup->setVybranaStrana(index);
    Preview->update();
    obnovStranky();
}

void TFormSestP::PrvniStrana()
{
    if (FVystup && FVystup->VybranaStrana() > FVystup->StartPg() - 1) vyberStranu(FVystup->StartPg() - 1);
}

void TFormSestP::PredchoziStrana()
{
    if (FVystup && FVystup->VybranaStrana() > FVystup->StartPg() - 1) vyberStranu(FVystup->VybranaStrana() - 1);
}

void TFormSestP::DalsiStrana()
{
    if (!FVystup) return;
    const int last = std::min(FVystup->EndPg(), FVystup->PocetStran()) - 1;
    if (FVystup->VybranaStrana() < last) vyberStranu(FVystup->VybranaStrana() + 1);
}

void TFormSestP::PosledniStrana()
{
    if (!FVystup) return;
    const int last = std::min(FVystup->EndPg(), FVystup->PocetStran()) - 1;
    if (FVystup->VybranaStrana() < last) vyberStranu(last);
}

void TFormSestP::ZobrazStranu()
{
    if (!FVystup) return;
    const QString navrh = QString::number(FVystup->StartPg());
    QInputDialog d(this);
    d.setWindowTitle(QStringLiteral("Výběr stránky"));
    d.setLabelText(QStringLiteral("Stránka číslo:"));
    d.setTextValue(navrh);
    const QString text = SpustDialog(d) == QDialog::Accepted ? d.textValue() : navrh;
    bool ok = false;
    int n = text.trimmed().toInt(&ok);
    if (!ok) n = navrh.toInt();
    n = std::clamp(n - 1, 0, std::max(0, FVystup->PocetStran() - 1));
    if (n != FVystup->VybranaStrana()) vyberStranu(n);
}

// ---------------------------------------------------------------- keys and mouse

void TFormSestP::spust(QAction* a)
{
    if (a->isEnabled() && a->isVisible()) a->trigger();
}

void TFormSestP::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Escape: spust(ActionEdit->isEnabled() ? ActionEdit : ActionKonec); break;
    case Qt::Key_PageUp: spust(ctrl ? ActionPgFi : ActionPgUp); break;
    case Qt::Key_PageDown: spust(ctrl ? ActionPgLa : ActionPgDn); break;
    case Qt::Key_Left: ScrollBox->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Right: ScrollBox->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_Up: ScrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: ScrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_E:
        if (ctrl) spust(ActionEdit);
        break;
    case Qt::Key_P:
    case Qt::Key_T:
        if (ctrl) spust(ActionPrint);
        break;
    case Qt::Key_F6: spust(ActionPrint); break;
    case Qt::Key_F2: spust(ActionSave); break;
    case Qt::Key_F4: spust(ActionPDF); break;
    case Qt::Key_F5: spust(ActionWord); break;
    case Qt::Key_F8: spust(ActionMail); break;
    default: QDialog::keyPressEvent(e); return;
    }
    e->accept();
}

bool TFormSestP::wheel(int delta, bool ctrl)
{
    const int steps = delta / 120;
    if (steps == 0) return true;
    if (ctrl || FPane) {
        const int z = std::clamp(FZoomIndex + steps, 0, 10);
        if (z != FZoomIndex) SetZoom(z);
        return true;
    }
    QScrollBar* sb = ScrollBox->verticalScrollBar();
    if (!FVystup) return true;
    const int last = std::min(FVystup->EndPg(), FVystup->PocetStran()) - 1;
    if (steps < 0 && sb->value() >= sb->maximum()) {
        if (FVystup->VybranaStrana() < last) {
            vyberStranu(FVystup->VybranaStrana() + 1);
            sb->setValue(0);
        }
    } else if (steps > 0 && sb->value() <= 0) {
        if (FVystup->VybranaStrana() > FVystup->StartPg() - 1) {
            vyberStranu(FVystup->VybranaStrana() - 1);
            sb->setValue(sb->maximum());
        }
    } else {
        sb->setValue(sb->value() - steps * 16);
    }
    return true;
}

void TFormSestP::mousePress(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton && e->buttons() == Qt::MiddleButton) {
        FPane = true;
        FPanePos = e->globalPosition().toPoint();
        Preview->setCursor(Qt::ClosedHandCursor);
        Preview->grabMouse();
    }
}

void TFormSestP::mouseMove(QMouseEvent* e)
{
    if (!FPane) return;
    const QPoint now = e->globalPosition().toPoint();
    const QPoint d = FPanePos - now;
    ScrollBox->horizontalScrollBar()->setValue(ScrollBox->horizontalScrollBar()->value() + d.x());
    ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->value() + d.y());
    FPanePos = now;
}

void TFormSestP::mouseRelease(QMouseEvent*)
{
    if (!FPane) return;
    FPane = false;
    Preview->releaseMouse();
    Preview->unsetCursor();
}

// ---------------------------------------------------------------- print

void TFormSestP::Tisk()
{
    if (!FVystup) return;
    if (currentPrinterIndex() < 0) {
        ui::WarningBox(QStringLiteral("V systému není nainstalovaná žádná tiskárna."), QStringLiteral("Varování"));
        return;
    }
    if (!FPrintDialog) {
        FPrintDialog = std::make_unique<TPrintDialogTyp>();
        FPrintDialog->ShowGroupReport = false;
        FPrintDialog->BtnPreviewEnabled = false;
        FPrintDialog->ShowBackground = FBackground != nullptr;
        FPrintDialog->PrintBackground = FPrintBackground;
        FPrintDialog->ShowActualPage = true;
        FPrintDialog->ShowPrintToFile = true;
    }
    KontrolaTiskarny(-1);
    NastavOrientaciTiskarny(NastaveniStrany.Orientace);
    TPrintDialogTyp& d = *FPrintDialog;
    d.PrinterIndex = currentPrinterIndex();
    d.StartPage = FVystup->StartPg();
    d.EndPage = std::min(FVystup->EndPg(), FVystup->PocetStran());
    d.PrintBackground = FPrintBackground;
    d.PrintCopies = FVystup->PrintCopies();
    if (d.Execute(this) != pdsPrint) return;
    if (!VystupyNahledu().Tisk) {
        // Waits for the printer output of the report engine's output module.
        ZapisLog(QStringLiteral("Tisk náhledu: výstup na tiskárnu není k dispozici"));
        return;
    }
    int od = d.StartPage, doStr = d.EndPage;
    if (d.PrintActualPage) od = doStr = FVystup->VybranaStrana() + 1;
    FPrintBackground = d.PrintBackground;
    FVystup->SetBackground(FBackground, FBackgroundRect, FPrintBackground);
    if (FBeforePrint) FBeforePrint();
    const bool generic = VyberTiskarnuNaPort(d.PrinterIndex, d.PrintToFile ? QStringLiteral("FILE:") : QString());
    KontrolaTiskarny(-1);
    VystupyNahledu().Tisk(*FVystup, od, doStr, d.PrintCopies, QStringLiteral("Tisková sestava"), generic);
    if (FAfterPrint) FAfterPrint();
    Vytisteno = true;
    accept();
}

// ---------------------------------------------------------------- exports

void TFormSestP::Export(int kind)
{
    if (!FVystup) return;
    struct Druh {
        const char* filtr;
    } static const druhy[7] = {
        {"Textový soubor (*.txt);;Všechny soubory (*.*)"},      {"Soubor RTF (*.rtf);;Všechny soubory (*.*)"},
        {"Windows meta file (*.wmf);;Enhanced meta file (*.emf)"}, {"Windows meta file (*.wmf);;Enhanced meta file (*.emf)"},
        {"Spool meta file (*.spl)"},                              {"Soubor HTML (*.html);;Všechny soubory (*.*)"},
        {"Soubor HTML (*.html);;Všechny soubory (*.*)"}};
    static const char* pripony[7] = {".txt", ".rtf", ".wmf", ".wmf", ".spl", ".html", ".html"};
    QString f = ui::ChooseFile(QStringLiteral("Výběr souboru"), QString(), QString::fromUtf8(druhy[kind].filtr), true);
    if (f.isEmpty()) return;
    if (QFileInfo(f).suffix().isEmpty()) f += QLatin1String(pripony[kind]);
    const QFileInfo fi(f);
    f = fi.path() + QLatin1Char('/') + MalaAZ(fi.fileName());
    const TVystupyNahledu& w = VystupyNahledu();
    const int vybrana = FVystup->VybranaStrana();
    try {
        switch (kind) {
        case 0: w.Text(*FVystup, f); break;
        case 1: WriteRtf(*FVystup, f); break;
        case 2: w.Metafile(*FVystup, vybrana, f); break;
        case 3:
            for (int i = 0; i < FVystup->PocetStran(); ++i) w.Metafile(*FVystup, i, cisloPredPriponou(f, i + 1));
            break;
        case 4: w.Spl(*FVystup, f); break;
        case 5: w.Html(*FVystup, vybrana, f, QFileInfo(f).path(), QFileInfo(f).completeBaseName()); break;
        case 6:
            for (int i = 0; i < FVystup->PocetStran(); ++i) {
                const QString p = cisloPredPriponou(f, i + 1);
                w.Html(*FVystup, i, p, QFileInfo(p).path(), QFileInfo(p).fileName());
            }
            break;
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ErrorBox(QStringLiteral("Výstupní soubor se nepodařilo uložit."), QStringLiteral("Chyba"));
    }
    if (kind == 3 || kind == 4 || kind == 6) vyberStranu(vybrana);
}

void TFormSestP::Word()
{
    if (!FVystup) return;
    const QString f = VratDocasnySoubor(QStringLiteral("text"), QStringLiteral("rtf"), 1);
    if (f.isEmpty()) return;
    try {
        WriteRtf(*FVystup, f);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ErrorBox(QStringLiteral("Výstupní soubor se nepodařilo uložit."), QStringLiteral("Chyba"));
        return;
    }
    SpustWord(f);
}

// ---------------------------------------------------------------- PDF

bool TFormSestP::WritePDF1(bool aShowDoc, QString& fname)
{
    if (!FVystup) return false;
    ProgressBar1->setGeometry((ScrollBox->width() - 300) / 2, 0, 300, 20);
    ProgressBar1->show();
    auto prubeh = [this](int v, int max) {
        ProgressBar1->setMaximum(std::max(1, max));
        ProgressBar1->setValue(v);
    };
    const bool ok = ::WritePDF1(*FVystup, aShowDoc, fname, shift1, prubeh);
    ProgressBar1->hide();
    return ok;
}

namespace {

// The folder the save dialog offers must be there: a remembered folder that is
// gone gives way to the documents folder, made when the user has none yet.
void nabidniExistujiciSlozku(QLineEdit* slozka)
{
    if (QFileInfo(slozka->text()).isDir()) return;
    QString dokumenty;
    try {
        dokumenty = VratSlozkuDokumentu();
    } catch (const std::exception&) {
        return;
    }
    if (QFileInfo(dokumenty).isDir() || QDir().mkpath(dokumenty)) slozka->setText(dokumenty);
}

} // namespace

void TFormSestP::SavePDF1()
{
    if (!FVystup) return;
    // Without a subject the file is named after the report; the PDF is then
    // drawn into a temporary file of the work folder that goes after the copy.
    const bool bezPredmetu = NazevZPredmetu(TS002.Predmet).isEmpty();
    QString jmeno = bezPredmetu ? QString() : VychoziNazevPdf(TS002.Predmet, true);
    QString nabidka = bezPredmetu ? NazevZPredmetu(FVystup->Popis()) : QFileInfo(jmeno).completeBaseName();
    if (nabidka.isEmpty()) nabidka = QStringLiteral("sestava");
    const bool sifrovat = PdfNahledu.SifrovatPdf;
    const QString heslo = PdfNahledu.HesloPdf;
    {
        TFormHDL d(this);
        d.Edit1->setText(nabidka);
        nabidniExistujiciSlozku(d.Edit2);
        d.Edit3->setText(PdfNahledu.HesloPdf);
        d.CheckBox1->setChecked(PdfNahledu.SifrovatPdf);
        if (SpustDialog(d) == QDialog::Accepted) {
            PdfNahledu.SifrovatPdf = d.CheckBox1->isChecked();
            PdfNahledu.HesloPdf = d.Edit3->text();
            const QString cil = d.Cil();
            if (bezPredmetu) jmeno = VychoziNazevPdf(QString(), true);
            struct UklidDocasneho {
                const QString& jmeno;
                const QString& cil;
                bool docasny;
                ~UklidDocasneho()
                {
                    if (docasny && !jmeno.isEmpty()
                        && QFileInfo(cil).absoluteFilePath() != QFileInfo(jmeno).absoluteFilePath())
                        QFile::remove(jmeno);
                }
            } uklid{jmeno, cil, bezPredmetu};
            try {
                if (jmeno.isEmpty()) throw std::runtime_error("dočasný soubor nelze založit");
                if (!WritePDF1(false, jmeno)) throw std::runtime_error("PDF se nepodařilo vytvořit");
                QFile in(jmeno);
                if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error(in.errorString().toStdString());
                const QByteArray data = in.readAll();
                in.close();
                if (QFileInfo(cil).absoluteFilePath() != QFileInfo(jmeno).absoluteFilePath()) {
                    // The target appears whole or not at all.
                    QSaveFile out(cil);
                    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
                        throw std::runtime_error(out.errorString().toStdString());
                }
                if (bezPredmetu) PdfNahledu.PosledniPdf = cil;
                ZapisParam(TH002.LanCisloPC, QStringLiteral("SAVETOPDF1"), cil);
            } catch (const std::exception& e) {
                ZapisLog(QStringLiteral("Uložení do PDF: ") + QString::fromUtf8(e.what()));
                ui::ErrorBox(QStringLiteral("Chyba při ukládání sestavy do PDF souboru: \r") + cil);
            }
        }
    }
    PdfNahledu.SifrovatPdf = sifrovat;
    PdfNahledu.HesloPdf = heslo;
}

void TFormSestP::Mail()
{
    if (!FVystup) return;
    // The attachment is drawn for this mail alone: it goes once the message
    // window is closed (sent or not), unless it is a file that was there before.
    const QString jmeno = NazevZPredmetu(TS002.Predmet).isEmpty() ? QString() : VychoziNazevPdf(TS002.Predmet, false);
    const bool predtim = !jmeno.isEmpty() && QFileInfo::exists(jmeno);
    const QString priloha = PrilohaMailu(*FVystup);
    QString text = FormH02 ? FormH02->VratUdajUzivatele(TH002.CU, 4) : QString();
    if (text.isEmpty()) text = QString(TH002.Uzivatel).trimmed();
    NovyMail(TS002.MailAdr, TS002.Predmet, priloha.isEmpty() ? QString() : QLatin1Char('"') + priloha + QLatin1Char('"'),
             text);
    if (!priloha.isEmpty() && !(predtim && QFileInfo(priloha).absoluteFilePath() == QFileInfo(jmeno).absoluteFilePath()))
        QFile::remove(priloha);
}
