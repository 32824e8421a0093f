// The main window's construction and destruction, its status bar and caption,
// the start-up on the first activation, the docking of module windows, the
// books reopened at the start and the closing. The menu, the side panel, the
// keys and the placement have files of their own (formh01_*.cpp).
#include "shell/formh01.h"
#include "books/formh90.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"
#include "shared/startup/poobrazovce.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/parametry.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shell/menuh01.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <optional>
#include "platform/programtime.h"

TFormH01* FormH01 = nullptr;

namespace {


// Widths of the status panels 0..5; panel 6 (hints and progress texts) takes the rest.
constexpr int kSirkyPanelu[] = {120, 100, 260, 180, 100, 90, 50};

// The empty desk shown while no window is in front: the program's name, large
// and pale, over a light vertical gradient. Painted by hand rather than by a
// style sheet: the first style sheet of the program brings Qt's style-sheet
// machinery and its image plugins, a cost the first screen need not pay.
class PrazdnaPlocha : public QLabel {
public:
    explicit PrazdnaPlocha(QWidget* parent) : QLabel(QStringLiteral("Korvantis"), parent)
    {
        setObjectName(QStringLiteral("prazdnaPlocha"));
        setAlignment(Qt::AlignCenter);
        setAttribute(Qt::WA_OpaquePaintEvent);   // the gradient covers it all
        QFont f = font();
        f.setPixelSize(64);
        f.setBold(true);
        // The one word is in the face itself: not merged with other faces
        // for characters it lacks, whose list fontconfig would be asked for.
        f.setStyleStrategy(QFont::NoFontMerging);
        setFont(f);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, QColor(0xb4, 0xc3, 0xcb));
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        {
            QPainter p(this);
            QLinearGradient g(0, 0, 0, 1);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, QColor(0xee, 0xf3, 0xf5));
            g.setColorAt(1, QColor(0xd9, 0xe3, 0xe8));
            p.fillRect(rect(), g);
        }
        QLabel::paintEvent(e);
    }
};

} // namespace

// ================================================================ creation

TFormH01::TFormH01(QWidget* parent) : QMainWindow(parent)
{
    if (!FormH01) FormH01 = this;
    setObjectName(QStringLiteral("FormH01"));
    setWindowTitle(QStringLiteral("Korvantis"));

    // Central area: the side panel and the stack of docked module windows. The
    // first page of the stack is the empty desk shown while no window is in front.
    auto* stred = new QWidget(this);
    auto* lay = new QHBoxLayout(stred);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    vytvorPanel1();
    Panel1->setParent(stred);
    lay->addWidget(Panel1);
    plocha_ = new QStackedWidget(stred);
    plocha_->setObjectName(QStringLiteral("plocha"));
    prazdna_ = new PrazdnaPlocha(plocha_);
    plocha_->addWidget(prazdna_);
    lay->addWidget(plocha_, 1);
    setCentralWidget(stred);

    vytvorStatusBar();
    vytvorMenu();

    PanelInfo1 = new QLabel(this);
    PanelInfo1->setObjectName(QStringLiteral("PanelInfo1"));
    PanelInfo1->setText(QStringLiteral("Průběh otvírání knihy"));
    PanelInfo1->setAlignment(Qt::AlignCenter);
    PanelInfo1->setFixedSize(329, 49);
    // Its look comes with its first showing (UkazInfo1).
    PanelInfo1->hide();

    TimerMeny = new QTimer(this);
    TimerMeny->setObjectName(QStringLiteral("TimerMeny"));
    TimerMeny->setInterval(60000);
    connect(TimerMeny, &QTimer::timeout, this, &TFormH01::TimerMenyTimer);

    // Nothing has started yet and no second window is open; the window waits
    // small in the top left corner for its placement, the progress bar hidden.
    started_ = false;
    otevri2 = false;
    konecQX = false;
    move(1, 1);
    setMinimumSize(980, 720);
    resize(1024, 768);
    ProgressBarH01->hide();
    // The fixed visibility of the module menus.
    NastavViditelnostMenu();
    // Hints reach panel 6 through event(). The help file and the Windows
    // locale have no counterpart here: dates are written with explicit formats
    // ("dd.MM.yyyy") and decimal commas throughout the program.
    // Today is the date for entry and for printing, shown in the side panel.
    TH002.DatumZapis = programtime::today();
    TH002.DTimeZapis = programtime::now();
    TH002.DatumTisku = programtime::now();
    NastavLabelDatZap();
    // No module window is open before the start-up, so no side panel: hidden
    // from the start, the window's first paint does not draw what the
    // start-up hides at once. No rates are shown or loaded before the start-up.
    Panel1->hide();
    PanelKurzy->hide();
    TimerMeny->stop();

    // Key preview, the mouse wheel over module windows and the time of the last action.
    qApp->installEventFilter(this);
}

TFormH01::~TFormH01()
{
    qApp->removeEventFilter(this);
    TimerMeny->stop();
    // Module windows go first, while the menu and the buttons they update are still here.
    for (int i = PocetOken; i >= 1; --i) delete SeznamOken[i].Okno.data();

    // The firm open at the end, offered at the next login, and the placement.
    const QString firma = QString::number(TH002.CisloFirmy);
    const bool jinaFirma = !settings::contains(kKlicPrihlaseni, QStringLiteral("CisloFirmy"))
                           || settings::read(kKlicPrihlaseni, QStringLiteral("CisloFirmy")).toString() != firma;
    if (jinaFirma) settings::write(kKlicPrihlaseni, QStringLiteral("CisloFirmy"), firma);
    // The firm database open at the end: the next start attaches it while the user logs in.
    const QString databaze = TH002.DataDBName;
    const bool jinaDatabaze = !databaze.isEmpty() && TH002.ServerName.str().trimmed().isEmpty()
                              && settings::read(kKlicPrihlaseni, QStringLiteral("DataDBName")).toString() != databaze;
    if (jinaDatabaze) settings::write(kKlicPrihlaseni, QStringLiteral("DataDBName"), databaze);
    UlozUmisteni();
    if (jinaFirma || jinaDatabaze) settings::sync();
    // The lower layers stop reaching this window; the log is closed.
    if (statusPanels() == this) setStatusPanels(nullptr);
    if (hlavniOkno() == this) NastavHlavniOkno(nullptr);
    if (LogOtevren()) {
        try {
            UzavriLog();
        } catch (const std::exception&) {
            // The log cannot be written at the very end; nothing is left to tell.
        }
    }
    // The work folder's temporary texts and month-old PDF and ZIP files go.
    uklidPracovniSlozku();
    if (FormH01 == this) FormH01 = nullptr;
}

void TFormH01::vytvorStatusBar()
{
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(sb);
        l->setObjectName(QStringLiteral("panel%1").arg(i));
        l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        l->setContentsMargins(3, 0, 3, 0);
        if (i < 6) l->setFixedWidth(kSirkyPanelu[i]);
        else l->setMinimumWidth(kSirkyPanelu[i]);
        sb->addWidget(l, i == 6 ? 1 : 0);
        panels_ << l;
    }
    // Laid over panel 2 while a long task runs.
    ProgressBarH01 = new QProgressBar(sb);
    ProgressBarH01->setObjectName(QStringLiteral("ProgressBarH01"));
    ProgressBarH01->setTextVisible(false);
    ProgressBarH01->hide();
    setStatusPanels(this);
    NastavHlavniOkno(this);
}

// ================================================================ status bar and caption

void TFormH01::setPanelText(int panel, const QString& text)
{
    if (panel >= 0 && panel < panels_.size()) panels_[panel]->setText(text);
}

QString TFormH01::panelText(int panel) const
{
    return panel >= 0 && panel < panels_.size() ? panels_[panel]->text() : QString();
}

void TFormH01::progressChanged(bool visible, int maximum, int position, bool marquee)
{
    Q_UNUSED(marquee);   // a moving bar is the normal bar stepped by the shared form's timer
    if (!visible) {
        ProgressBarH01->hide();
        return;
    }
    const QLabel* p2 = panels_[2];
    ProgressBarH01->setGeometry(p2->x(), 0, p2->width(), statusBar()->height());
    ProgressBarH01->setRange(0, std::max(1, maximum));
    ProgressBarH01->setValue(std::clamp(position, 0, std::max(1, maximum)));
    ProgressBarH01->show();
    ProgressBarH01->raise();
}

void TFormH01::NastavTitulek(const QString& text)
{
    const QString firma = TH002.Nazev.str().trimmed();
    const bool firmaOtevrena = !firma.isEmpty() || (DataModule1 && DataModule1->pFIBDBData.connected());
    if (!firmaOtevrena) {
        setWindowTitle(text.isEmpty() ? QStringLiteral("Korvantis") : text);
        return;
    }
    QString t = QStringLiteral("Korvantis - ") + firma + QStringLiteral(" - Rok: ") + TH002.Rok.str().trimmed();
    if (FormH02 && DataModule1 && DataModule1->pFIBDBSys.connected() && FormH02->ArchivniRok(TS001.Rok))
        t += QStringLiteral(" - ARCHIV !!!");
    if (!text.isEmpty()) t += QStringLiteral(" - ") + text;
    setWindowTitle(t);
}

bool TFormH01::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        // The long part of a hint (after "|") goes to panel 6.
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        const int p = tip.indexOf(QLatin1Char('|'));
        setPanelText(6, p >= 0 ? tip.mid(p + 1) : tip);
        return true;
    }
    return QMainWindow::event(e);
}

// ================================================================ start-up

void TFormH01::showEvent(QShowEvent* e)
{
    // The placement is applied before the window first appears.
    if (!umisteno_ && !started_) ObnovUmisteni();
    QMainWindow::showEvent(e);
    if (!started_) QTimer::singleShot(0, this, &TFormH01::H01Start);
}

void TFormH01::H01Start()
{
    if (started_) return;
    // Runs once; panel 6 shows the screen's dots per inch.
    started_ = true;
    if (QScreen* s = screen()) PPIObrazovky = qRound(s->logicalDotsPerInch());
    setPanelText(6, QString::number(PPIObrazovky));
    // The placement, unless it was restored before the window appeared.
    if (!umisteno_) ObnovUmisteni();
    // No module window is open yet: no side panel, an empty window menu.
    Panel1->hide();
    mnuOkno_->clear();
    // The shared form's start-up opens the databases and logs the user in;
    // an error there ends the program.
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
    if (AplikaceKonci()) return;
    // The reminder of tasks due, once the main window is drawn.
    PoPrvniObrazovce(this, [] {
        if (FormH02 && !AplikaceKonci()) FormH02->KontrolaUkolu();
    });
    // The main window comes to the front.
    raise();
    activateWindow();
    // The items the installation options choose; the separator before the end
    // item and the parameter settings item are not shown.
    NastavPolozkyInstalace();
    if (QAction* s = polozkaMenu(QStringLiteral("mnuSepKonec"))) s->setVisible(false);
    if (QAction* a = polozkaMenu(QStringLiteral("mnuParamC"))) a->setVisible(false);
    // The rate timer first fires a second after the start-up.
    TimerMeny->setInterval(1000);
    TimerMeny->start();
    // The print settings item is not shown.
    if (QAction* a = polozkaMenu(QStringLiteral("mnuNastavTisk"))) a->setVisible(false);
    emit startDokoncen();
}

// ================================================================ docking

void TFormH01::zadokuj(QWidget* okno)
{
    if (okno && plocha_->indexOf(okno) < 0) plocha_->addWidget(okno);
}

void TFormH01::ukazOkno(QWidget* okno)
{
    if (!okno) return;
    zadokuj(okno);
    plocha_->setCurrentWidget(okno);
}

void TFormH01::skryjOkno(QWidget* okno)
{
    if (okno && plocha_->currentWidget() == okno) plocha_->setCurrentWidget(prazdna_);
}

// ================================================================ books left open

int TFormH01::PoradiKnihy(const QString& text)
{
    bool ok = false;
    const int n = text.mid(1, 3).trimmed().toInt(&ok);
    return ok ? n : 1;
}

void TFormH01::OtevriKnihy()
{
    if (!FormH02 || !FormH02->QryS3 || !DataModule1 || !DataModule1->pFIBDBSys.connected()) return;
    QVector<KnihaKOtevreni> knihy;
    db::Transaction& tr = *FormH02->TransS3;
    db::Query& q = *FormH02->QryS3;
    {
        // The shared system transaction ends here only when this routine started it.
        std::optional<db::TransactionGuard> cteni;
        if (!tr.active()) cteni.emplace(tr);
        try {
            q.setSql(QStringLiteral("SELECT KOD,TEXT FROM H006"
                                    " WHERE (CU = :CU) and (SUBSTRING(KOD FROM 5 FOR 5) = 'AOPEN') and (TEXT STARTING 'A')"));
            q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
            q.ExecQuery();
            while (!q.Eof()) {
                KnihaKOtevreni k;
                k.POR = PoradiKnihy(q.FieldByName(QStringLiteral("TEXT")).AsString());
                k.KOD = q.FieldByName(QStringLiteral("KOD")).AsString().left(4);
                knihy << k;
                q.Next();
            }
            q.Close();
        } catch (...) {
            q.Close();
            throw;
        }
    }
    OtevriKnihy(knihy);
}

void TFormH01::OtevriKnihy(QVector<KnihaKOtevreni> Knihy1)
{
    std::stable_sort(Knihy1.begin(), Knihy1.end(), [](const KnihaKOtevreni& a, const KnihaKOtevreni& b) {
        return a.POR != b.POR ? a.POR < b.POR : a.KOD < b.KOD;
    });
    for (const KnihaKOtevreni& k : std::as_const(Knihy1))
        if (const char* polozka = PolozkaKnihy(k.KOD)) SpustPolozku(QString::fromLatin1(polozka));
}

// ================================================================ the work folder at the end

void TFormH01::uklidPracovniSlozku()
{
    const QString dir = DataModule1 ? DataModule1->workDir : QString();
    if (dir.isEmpty()) return;
    QDir d(dir);
    if (!d.exists()) return;
    for (const QFileInfo& f : d.entryInfoList({QStringLiteral("$*.txt")}, QDir::Files | QDir::Hidden))
        QFile::remove(f.absoluteFilePath());
    const QDateTime mez(programtime::today().addMonths(-1), QTime(0, 0));
    for (const QString& maska : {QStringLiteral("*.pdf"), QStringLiteral("*.zip")})
        for (const QFileInfo& f : d.entryInfoList({maska}, QDir::Files | QDir::Hidden))
            if (f.lastModified() < mez) QFile::remove(f.absoluteFilePath());   // a file in use is passed over
}

// ================================================================ closing

bool TFormH01::FormCloseQuery()
{
    konecQX = false;
    // A document being typed in a book or window is not thrown away unasked.
    // (OknoModulu has no meta-object of its own: findChildren would take every widget for one.)
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* okno = dynamic_cast<OknoModulu*>(w); okno && !okno->PustitPriKonciProgramu()) return false;
    const QAction* zaloha = polozkaMenu(QStringLiteral("mnuZalohaDat"));
    if (DataModule1 && DataModule1->pFIBDBData.connected() && DataModule1->pFIBDBSys.connected() && zaloha
        && zaloha->isEnabled()) {
        QString zalohovat;
        try {
            zalohovat = VratParam(TH002.LanCisloPC, QStringLiteral("ZALOHADAT1"));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (zalohovat == QLatin1String("A")
            && ui::Question(QStringLiteral("Před ukončením programu je vhodné vytvořit zálohu dat !\r"
                                           "Chcete nyní provést zálohování dat ?"),
                            QStringLiteral("Upozornění"))) {
            if (zalohaPredKoncem) zalohaPredKoncem();
            konecQX = true;
        }
    }
    if (!konecQX) konecQX = ui::Question(QStringLiteral("Opravdu ukončit program ?"));
    if (konecQX)
        ZapisDenikQry(nullptr, QStringLiteral("VANQ"), QString(), QStringLiteral("Ukončení aplikace"),
                      TH002.Uzivatel.str(), QString());
    return konecQX;
}

void TFormH01::closeEvent(QCloseEvent* e)
{
    if (konecZeSystemu_ || FormCloseQuery()) {
        if (!konecZeSystemu_ && FormH02 && FormH02->kontrolaEETPriKonci) FormH02->kontrolaEETPriKonci();
        e->accept();
    } else {
        e->ignore();
    }
}

void TFormH01::UkonciZeSystemu(const QString& duvod)
{
    if (konecZeSystemu_) return;
    konecZeSystemu_ = true;
    if (LogOtevren()) ZapisLog(CasLogu() + QStringLiteral(" Ukončení aplikace: ") + duvod);
    if (DataModule1 && DataModule1->pFIBDBData.connected()) {
        try {
            ZapisDenikQry(nullptr, QStringLiteral("VANQ"), QString(), QStringLiteral("Ukončení aplikace"),
                          TH002.Uzivatel.str(), duvod);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    // Every event loop ends, a modal dialog's included; the program block then
    // closes the windows, the log and the databases as at every end.
    UkonciAplikaci();
}
