#include "shared/startup/formh02.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/skripty.h"
#include "shared/startup/tichystart.h"
#include "shared/context/hlavniokno.h"
#include "shared/text/sluzby.h"
#include <algorithm>
#include <QThread>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

TFormH02* FormH02 = nullptr;

namespace {
bool g_konec = false;
}

void UkonciAplikaci()
{
    g_konec = true;
    QCoreApplication::exit(0);
}

bool AplikaceKonci() { return g_konec; }
void ZrusPozadavekKonce() { g_konec = false; }

TFormH02::TFormH02(const QString& programDir_, const QString& parametr_, QObject* parent)
    : QObject(parent), programDir(programDir_), parametr(parametr_)
{
    if (!programDir.endsWith(QLatin1Char('/'))) programDir += QLatin1Char('/');
    if (!FormH02) FormH02 = this;
    pripravDotazy();
    // The date for entry follows midnight from now to the end of the program;
    // the logout timer runs while the logged-in user has a logout time.
    TimerDB = new QTimer(this);
    TimerDB->setObjectName(QStringLiteral("TimerDB"));
    TimerDB->setInterval(60000);
    connect(TimerDB, &QTimer::timeout, this, &TFormH02::TimerDBTimer);
    casPoslednihoTiku = ted().time();
    TimerDB->start();
    TimerLogout = new QTimer(this);
    TimerLogout->setObjectName(QStringLiteral("TimerLogout"));
    TimerLogout->setInterval(1000);
    connect(TimerLogout, &QTimer::timeout, this, &TFormH02::TimerLogoutTimer);
    posledniVstup_ = ted();
    // Every database error leaves its four lines in the log. Only errors of the
    // UI thread: the log belongs to it.
    db::setErrorObserver([](const db::DbError& e) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) ZapisChybuDB(e, e.sql());
    });
    // The visible face: the start-up panel. Created only where widgets can be.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        panel_ = new QWidget(nullptr, Qt::Dialog);
        panel_->setWindowTitle(QStringLiteral("U01"));
        auto* lay = new QVBoxLayout(panel_);
        caption_ = new QLabel(panel_);
        MemoH02 = new QPlainTextEdit(panel_);
        MemoH02->setReadOnly(true);
        ProgressBarH02 = new QProgressBar(panel_);
        lay->addWidget(caption_);
        lay->addWidget(MemoH02);
        lay->addWidget(ProgressBarH02);
        panel_->resize(520, 360);
    }
}

TFormH02::~TFormH02()
{
    QryS3.reset();
    QryD3.reset();
    TransS3.reset();
    TransD3.reset();
    delete panel_;
    if (FormH02 == this) {
        db::setErrorObserver(nullptr);
        FormH02 = nullptr;
    }
}

void TFormH02::pripravDotazy()
{
    QryS3.reset();
    QryD3.reset();
    TransS3.reset();
    TransD3.reset();
    if (!DataModule1) return;
    TransS3 = std::make_unique<db::Transaction>(DataModule1->pFIBDBSys);
    QryS3 = std::make_unique<db::Query>(*TransS3);
    TransD3 = std::make_unique<db::Transaction>(DataModule1->pFIBDBData);
    QryD3 = std::make_unique<db::Query>(*TransD3);
}

namespace {
bool g_tichyStart = false;
bool g_rutinniKrok = false;
} // namespace

bool TichyStart() { return g_tichyStart; }
void NastavTichyStart(bool tichy) { g_tichyStart = tichy; }

void ZapisRutinniKrok(TFormH02& f, const QString& text)
{
    g_rutinniKrok = true;
    f.ZapisKrok(text);
    g_rutinniKrok = false;
}

void PrekresliStart(TFormH02& f)
{
    if (g_tichyStart && (!f.panel() || f.panel()->isHidden())) return;
    Prekresli();
}

void TFormH02::ZapisKrok(const QString& text)
{
    // A step of long work within a routine start: its panel shows from here
    // on, centred a little above the middle of the main window.
    if (g_tichyStart && !g_rutinniKrok && panel_ && panel_->isHidden()) {
        if (hlavniOkno() && hlavniOkno()->okno()) {
            const QRect mw = hlavniOkno()->okno()->frameGeometry();
            const QSize sz = panel_->size();
            const int x = mw.x() + (mw.width() - sz.width()) / 2;
            const int y = mw.y() + (mw.height() - sz.height()) / 2 - (mw.height() - sz.height()) / 3;
            panel_->move(x, std::max(0, y));
        }
        panel_->show();
        Prekresli();
    }
    if (MemoH02) {
        MemoH02->appendPlainText(text);
        if (!g_tichyStart || MemoH02->isVisible()) MemoH02->repaint();
    }
    if (ProgressBarH02) ProgressBarH02->setValue(ProgressBarH02->value() + 1);
}

QWidget* TFormH02::panel() const { return panel_; }

// The application's own title (the task bar's text), apart from the main
// window's caption. Kept as a property of the application object.
void NastavTitulekAplikace(const QString& titulek)
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->setProperty("titulekAplikace", titulek);
}

QString TitulekAplikace()
{
    return QCoreApplication::instance() ? QCoreApplication::instance()->property("titulekAplikace").toString() : QString();
}
