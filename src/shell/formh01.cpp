#include "shell/formh01.h"
#include "stock/ts001.h"
#include "shared/denik.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "shared/parametry.h"
#include "shared/datamodule1.h"
#include "shell/menuh01.h"
#include "shared/seznamoken.h"
#include "shared/th002.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

TFormH01* FormH01 = nullptr;

namespace {

const QString kKlic = QStringLiteral("\\Software\\Korvantis");
const QString kKlicLogin = QStringLiteral("\\Software\\Korvantis\\Login");

// Widths of the status panels 0..5; panel 6 (hints and progress texts) takes the rest.
constexpr int kSirkyPanelu[] = {120, 100, 260, 180, 100, 90, 50};

// Rights groups in the order of their numbers 1..8 (the hundreds of the item tags).
const char* const kSkupiny[] = {"SOUB", "CISL", "UCTO", "SKLA", "VYRO", "MZDY", "MAJE", "KANC"};

constexpr int kSirkaPanelu1 = 120;
constexpr int kVyskaTlacitka = 25;
constexpr int kRozestupTlacitek = 32;
constexpr int kPrvniTlacitko = 56;
constexpr int kVyskaPaneluKurzu = 88;
constexpr int kRadekKurzu = 20;   // a rate row, the title row and the date line

int cisloSkupiny(const QString& skupina)
{
    for (int i = 0; i < 8; ++i)
        if (skupina.compare(QLatin1String(kSkupiny[i]), Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

int cisloNastaveni(const QString& name, int def)
{
    bool ok = false;
    const int n = settings::read(kKlic, name).toString().trimmed().toInt(&ok);
    return ok ? n : def;
}

// The side panel: the rate box keeps to its bottom edge.
class BocniPanel : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> priZmene;
protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (priZmene) priZmene();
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
    auto* prazdna = new QLabel(QStringLiteral("Korvantis"), plocha_);
    prazdna->setObjectName(QStringLiteral("prazdnaPlocha"));
    prazdna->setAlignment(Qt::AlignCenter);
    prazdna->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                          "stop:0 #eef3f5, stop:1 #d9e3e8); color: #b4c3cb; "
                                          "font-size: 64px; font-weight: bold; }"));
    prazdna_ = prazdna;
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
    PanelInfo1->setStyleSheet(QStringLiteral("QLabel { background: rgb(119,255,119); color: black; "
                                             "font-size: 16px; border: 3px inset rgb(80,200,80); }"));
    PanelInfo1->hide();

    TimerMeny = new QTimer(this);
    TimerMeny->setObjectName(QStringLiteral("TimerMeny"));
    TimerMeny->setInterval(60000);
    connect(TimerMeny, &QTimer::timeout, this, &TFormH01::TimerMenyTimer);

    // 1.-3.
    started_ = false;
    otevri2 = false;
    konecQX = false;
    move(1, 1);
    setMinimumSize(980, 720);
    resize(1024, 768);
    ProgressBarH01->hide();
    // 4.
    NastavViditelnostMenu();
    // 5. Hints reach panel 6 through event(). 6.-7. The help file and the
    // Windows locale have no counterpart here: dates are written with explicit
    // formats ("d.M.yyyy") and decimal commas throughout the program.
    // 8.-9.
    TH002.DatumZapis = QDate::currentDate();
    TH002.DTimeZapis = QDateTime::currentDateTime();
    TH002.DatumTisku = QDateTime::currentDateTime();
    NastavLabelDatZap();
    // 10.
    PanelKurzy->hide();
    ValueListEditorMeny->setRowCount(0);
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

    // 1.-2. the firm open at the end and the placement
    settings::write(kKlicLogin, QStringLiteral("CisloFirmy"), QString::number(TH002.CisloFirmy));
    UlozUmisteni();
    // 3.
    if (statusPanels() == this) setStatusPanels(nullptr);
    if (hlavniOkno() == this) NastavHlavniOkno(nullptr);
    if (LogOtevren()) {
        try {
            UzavriLog();
        } catch (const std::exception&) {
            // The log cannot be written at the very end; nothing is left to tell.
        }
    }
    // 4.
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

void TFormH01::vytvorPanel1()
{
    auto* panel = new BocniPanel(this);
    Panel1 = panel;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(kSirkaPanelu1);
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(177, 243, 243));
    Panel1->setPalette(pal);

    GroupBoxDatumZapis = new QGroupBox(QStringLiteral("Datum pro zápis"), Panel1);
    GroupBoxDatumZapis->setObjectName(QStringLiteral("GroupBoxDatumZapis"));
    GroupBoxDatumZapis->setGeometry(2, 1, kSirkaPanelu1 - 4, 48);
    GroupBoxDatumZapis->setAlignment(Qt::AlignHCenter);
    auto* gl = new QVBoxLayout(GroupBoxDatumZapis);
    gl->setContentsMargins(2, 0, 2, 1);
    LabelDatumZapis = new QLabel(GroupBoxDatumZapis);
    LabelDatumZapis->setObjectName(QStringLiteral("LabelDatumZapis"));
    LabelDatumZapis->setAlignment(Qt::AlignCenter);
    QFont f;
    f.setFamilies({QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(17);
    f.setBold(true);
    LabelDatumZapis->setFont(f);
    gl->addWidget(LabelDatumZapis);

    skupinaTlacitek_ = new QButtonGroup(this);
    skupinaTlacitek_->setExclusive(true);
    for (int i = 1; i <= MaxOken; ++i) {
        auto* b = new QPushButton(QString::number(i), Panel1);
        b->setObjectName(QStringLiteral("Button%1").arg(i));
        b->setProperty("Tag", i);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setGeometry(4, kPrvniTlacitko + (i - 1) * kRozestupTlacitek, 112, kVyskaTlacitka);
        QFont bfont = b->font();
        bfont.setPixelSize(11);
        b->setFont(bfont);
        skupinaTlacitek_->addButton(b, i);
        buttons_ << b;
    }
    connect(skupinaTlacitek_, &QButtonGroup::idClicked, this, &TFormH01::Button1Click);

    PanelKurzy = new QFrame(Panel1);
    PanelKurzy->setObjectName(QStringLiteral("PanelKurzy"));
    PanelKurzy->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    PanelKurzy->setAutoFillBackground(true);
    QPalette kp = PanelKurzy->palette();
    kp.setColor(QPalette::Window, QColor(255, 251, 240));
    kp.setColor(QPalette::Base, QColor(255, 251, 240));
    PanelKurzy->setPalette(kp);
    auto* kl = new QVBoxLayout(PanelKurzy);
    kl->setContentsMargins(1, 1, 1, 1);
    kl->setSpacing(0);
    LabelDatumKurzu = new QLabel(PanelKurzy);
    LabelDatumKurzu->setObjectName(QStringLiteral("LabelDatumKurzu"));
    LabelDatumKurzu->setAlignment(Qt::AlignCenter);
    QFont bf = LabelDatumKurzu->font();
    bf.setBold(true);
    LabelDatumKurzu->setFont(bf);
    LabelDatumKurzu->setFixedHeight(kRadekKurzu);
    kl->addWidget(LabelDatumKurzu);
    ValueListEditorMeny = new QTableWidget(0, 2, PanelKurzy);
    ValueListEditorMeny->setObjectName(QStringLiteral("ValueListEditorMeny"));
    ValueListEditorMeny->setHorizontalHeaderLabels({QStringLiteral("Měna"), QStringLiteral("Kurz")});
    ValueListEditorMeny->setFrameShape(QFrame::NoFrame);
    ValueListEditorMeny->verticalHeader()->hide();
    ValueListEditorMeny->verticalHeader()->setMinimumSectionSize(kRadekKurzu);
    ValueListEditorMeny->verticalHeader()->setDefaultSectionSize(kRadekKurzu);
    ValueListEditorMeny->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ValueListEditorMeny->horizontalHeader()->setFixedHeight(kRadekKurzu);
    ValueListEditorMeny->setColumnWidth(0, 42);
    ValueListEditorMeny->setColumnWidth(1, 72);
    ValueListEditorMeny->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ValueListEditorMeny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditorMeny->setSelectionMode(QAbstractItemView::NoSelection);
    ValueListEditorMeny->setFocusPolicy(Qt::NoFocus);
    ValueListEditorMeny->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ValueListEditorMeny->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette tp = ValueListEditorMeny->palette();
    tp.setColor(QPalette::Text, Qt::red);
    ValueListEditorMeny->setPalette(tp);
    kl->addWidget(ValueListEditorMeny, 1);
    PanelKurzy->resize(kSirkaPanelu1, kVyskaPaneluKurzu);

    panel->priZmene = [this] {
        PanelKurzy->setGeometry(0, Panel1->height() - PanelKurzy->height(), kSirkaPanelu1, PanelKurzy->height());
    };
}

void TFormH01::vytvorMenu()
{
    for (const HlavniMenuH01& hm : TabulkaMenuH01()) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(hm.titulek));
        m->setObjectName(QString::fromLatin1(hm.nazev));
        m->menuAction()->setObjectName(QString::fromLatin1(hm.nazev));
        m->setSeparatorsCollapsible(true);
        if (hm.tag) m->setProperty("tag", hm.tag);
        if (hm.skryte) m->menuAction()->setVisible(false);
        menu_ << m;
        if (m->objectName() == QLatin1String("mnuOkno")) mnuOkno_ = m;
        const int skupina = cisloSkupiny(QString::fromLatin1(hm.skupina));
        for (const PolozkaMenuH01& p : hm.polozky) {
            if (p.separator) {
                QAction* s = m->addSeparator();
                if (qstrcmp(p.nazev, "-") != 0) s->setObjectName(QString::fromLatin1(p.nazev));
                continue;
            }
            QAction* a = m->addAction(QString::fromUtf8(p.titulek));
            a->setObjectName(QString::fromLatin1(p.nazev));
            if (p.kod && skupina) {
                a->setProperty("pravo", skupina * 100 + p.kod);
                a->setProperty("skupina", QString::fromLatin1(hm.skupina));
                a->setProperty("kod", p.kod);
            }
            if (p.skryta) a->setVisible(false);
            connect(a, &QAction::triggered, this, [this, a] {
                const auto it = prikazy_.constFind(a->objectName());
                if (it == prikazy_.constEnd() || !*it) return;
                try {
                    (*it)();
                } catch (const db::DbError& e) {
                    ui::ErrorBox(e.text());
                } catch (const std::exception& e) {
                    ui::ErrorBox(QString::fromUtf8(e.what()));
                }
            });
            // The item's own enabled state is the right; a group of its own,
            // enabled while the command exists, holds it disabled until then.
            // So the rights routine may set the enabled state directly, before
            // or after the window arrives.
            auto* g = new QActionGroup(a);
            g->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
            g->addAction(a);
            polozky_ << a;
        }
    }
    if (QMenu* s = hlavniMenu(QStringLiteral("mnuSoubor"))) s->setProperty("helpContext", 2);
    if (QAction* a = polozkaMenu(QStringLiteral("mnuCSklady"))) a->setProperty("helpContext", 242001);

    // The commands the shell itself carries. Every other item gets its command
    // from the module that brings its window (NastavPrikaz); until then it stays disabled.
    NastavPrikaz(QStringLiteral("mnuKonec"), [this] { close(); });
    NastavPrikaz(QStringLiteral("mnuZmenaUziv"), [] {
        if (FormH02) FormH02->ZmenaUziv(TH002.ZadaniHesla != 1);
    });
    for (QAction* a : std::as_const(polozky_)) nastavPovoleni(a);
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
    // 1.-2.
    started_ = true;
    if (QScreen* s = screen()) PPIObrazovky = qRound(s->logicalDotsPerInch());
    setPanelText(6, QString::number(PPIObrazovky));
    // 3.-5.
    if (!umisteno_) ObnovUmisteni();
    // 6.
    Panel1->hide();
    mnuOkno_->clear();
    // 7.-8.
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
    // 9. The reminder of tasks due comes with the address book's tasks.
    // 10.
    raise();
    activateWindow();
    // 11.-12.
    NastavPolozkyInstalace();
    if (QAction* s = polozkaMenu(QStringLiteral("mnuSepKonec"))) s->setVisible(false);
    if (QAction* a = polozkaMenu(QStringLiteral("mnuParamC"))) a->setVisible(false);
    // 13.
    TimerMeny->setInterval(1000);
    TimerMeny->start();
    // 14.
    if (QAction* a = polozkaMenu(QStringLiteral("mnuNastavTisk"))) a->setVisible(false);
}

// ================================================================ menu

QList<QAction*> TFormH01::polozkyMenu() const { return polozky_; }

QAction* TFormH01::polozkaMenu(const QString& nazev) const
{
    for (QAction* a : polozky_)
        if (a->objectName() == nazev) return a;
    // Named separators.
    for (QMenu* m : menu_)
        for (QAction* a : m->actions())
            if (a->objectName() == nazev) return a;
    return nullptr;
}

QAction* TFormH01::polozkaPodlePrava(int pravo) const
{
    for (QAction* a : polozky_)
        if (a->property("pravo").toInt() == pravo && pravo > 0) return a;
    return nullptr;
}

QAction* TFormH01::polozkaPodlePrava(const QString& skupina, int kod) const
{
    const int s = cisloSkupiny(skupina);
    if (s == 0 || kod <= 0 || kod > 99) return nullptr;
    return polozkaPodlePrava(s * 100 + kod);
}

QMenu* TFormH01::hlavniMenu(const QString& nazev) const
{
    for (QMenu* m : menu_)
        if (m->objectName() == nazev) return m;
    return nullptr;
}

bool TFormH01::NastavPravoPolozky(const QString& skupina, int kod, bool povoleno)
{
    QAction* a = polozkaPodlePrava(skupina, kod);
    if (!a) return false;
    NastavPravo(a, povoleno);
    return true;
}

void TFormH01::NastavPravo(QAction* polozka, bool povoleno)
{
    if (polozka) polozka->setEnabled(povoleno);
}

void TFormH01::NastavPrikaz(const QString& nazev, std::function<void()> prikaz)
{
    if (prikaz) prikazy_.insert(nazev, std::move(prikaz));
    else prikazy_.remove(nazev);
    if (QAction* a = polozkaMenu(nazev)) nastavPovoleni(a);
}

bool TFormH01::maPrikaz(const QString& nazev) const { return prikazy_.contains(nazev); }

void TFormH01::nastavPovoleni(QAction* a)
{
    if (QActionGroup* g = a->actionGroup()) g->setEnabled(prikazy_.contains(a->objectName()));
}

bool TFormH01::SpustPolozku(const QString& nazev)
{
    QAction* a = polozkaMenu(nazev);
    if (!a || !a->isEnabled() || a->isSeparator()) return false;
    a->trigger();
    return true;
}

void TFormH01::NastavViditelnostMenu()
{
    for (const char* n : {"mnuSklady", "mnuVyroba", "mnuMzdy", "mnuMajetek", "mnuKancelar"})
        if (QMenu* m = hlavniMenu(QString::fromLatin1(n))) m->menuAction()->setVisible(true);
    for (const char* n : {"mnuCSklady", "mnuCVyroba", "mnuCMzdy", "mnuCMajetek"})
        if (QAction* a = polozkaMenu(QString::fromLatin1(n))) a->setVisible(true);
    for (const char* n : {"mnuEvidence", "mnuStravovani"})
        if (QMenu* m = hlavniMenu(QString::fromLatin1(n))) m->menuAction()->setVisible(false);
    for (const char* n : {"mnuCReality", "mnuCStravovani"})
        if (QAction* a = polozkaMenu(QString::fromLatin1(n))) a->setVisible(false);
}

void TFormH01::NastavPolozkyInstalace()
{
    if (QAction* a = polozkaMenu(QStringLiteral("mnuDochazka"))) a->setVisible(Volby.ZobrazitDochazku);
    if (QAction* a = polozkaMenu(QStringLiteral("mnuProhlidky"))) a->setVisible(Volby.ZobrazitDochazku);
    if (QAction* a = polozkaMenu(QStringLiteral("mnuDovolene"))) a->setVisible(Volby.ZobrazitDovolene);
}

bool TFormH01::HorkaKlavesa(int identifikator)
{
    const char* polozka = PolozkaHorkeKlavesy(identifikator);
    if (!polozka) return false;
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    SpustPolozku(QString::fromLatin1(polozka));
    return true;
}

// ================================================================ keys and the wheel

bool TFormH01::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) break;
        // A key event the focused widget leaves travels up to its parents as the
        // same event; act on its first delivery only.
        const bool predava = e == posledniKlavesa_ && posledniPrijemce_ && w != posledniPrijemce_
                             && w->isAncestorOf(posledniPrijemce_);
        posledniKlavesa_ = e;
        posledniPrijemce_ = w;
        if (predava) break;
        auto* k = static_cast<QKeyEvent*>(e);
        if (e->type() == QEvent::KeyPress) {
            PosledniKlavesaStisknuta = k->key();
            if (w->window() != this) break;
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::ControlModifier) {
                QChar ch(10);
                FormKeyPress(ch);
            } else if (k->key() == Qt::Key_O && mods == Qt::ControlModifier) {
                QChar ch(15);
                if (FormKeyPress(ch)) return true;
            }
        } else {
            PosledniKlavesaPustena = k->key();
            CasPosledniAkce = QDateTime::currentDateTime();
            if (w->window() == this && !k->isAutoRepeat() && FormKeyUp(k->key(), k->modifiers())) return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && qobject_cast<QWidget*>(o))
            CasPosledniAkce = QDateTime::currentDateTime();
        break;
    case QEvent::Wheel:
        if (kolecko(o, e)) return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(o, e);
}

bool TFormH01::FormKeyUp(int key, Qt::KeyboardModifiers mods)
{
    mods &= ~Qt::KeypadModifier;
    if (key == Qt::Key_F5 && mods == Qt::ControlModifier) {
        // The calculator comes with the shared dialogs; the key is taken either way.
        return true;
    }
    if (mods == (Qt::ControlModifier | Qt::AltModifier) && QGuiApplication::mouseButtons() == Qt::NoButton
        && key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char* polozka = PolozkaCtrlAlt(char(key));
        if (!polozka) return false;
        SpustPolozku(QString::fromLatin1(polozka));   // a disabled item takes the key and does nothing
        return true;
    }
    if (key == Qt::Key_T && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // The phone-exchange window comes with the phone link; without a
        // phone-exchange host (TelU_host) nothing would open anyway.
        return true;
    }
    return false;
}

bool TFormH01::FormKeyPress(QChar& ch)
{
    if (ch.unicode() == 10) {
        // Ctrl+Enter reaches the character handler of the module window shown.
        for (int i = 0; i < plocha_->count(); ++i) {
            QWidget* w = plocha_->widget(i);
            if (w->isVisible())
                if (auto* m = dynamic_cast<OknoModulu*>(w)) m->FormKeyPress(ch);
        }
        return false;
    }
    if (ch.unicode() == 15) {
        // Ctrl+O opens the cash drawer; the drawer routine comes with the stock
        // services. The character is taken either way.
        return true;
    }
    return false;
}

bool TFormH01::kolecko(QObject* o, QEvent* e)
{
    if (!KoleckoNaSipky || NahledOtevren) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) return false;
    auto* we = static_cast<QWheelEvent*>(e);
    const int dy = we->angleDelta().y();
    if (dy == 0) return false;
    // One arrow key per notch (120); finer wheels add up to a notch.
    if ((koleckoZbytek_ > 0) != (dy > 0)) koleckoZbytek_ = 0;
    koleckoZbytek_ += dy;
    QWidget* cil = QApplication::focusWidget();
    while (std::abs(koleckoZbytek_) >= 120) {
        const int key = koleckoZbytek_ > 0 ? Qt::Key_Up : Qt::Key_Down;
        koleckoZbytek_ -= koleckoZbytek_ > 0 ? 120 : -120;
        if (cil) {
            QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(cil, &k);
        } else {
            PosledniKlavesaStisknuta = key;
        }
    }
    return true;
}

// ================================================================ window list on the main window

QAbstractButton* TFormH01::tlacitko(int i) const
{
    return i >= 1 && i <= buttons_.size() ? buttons_[i - 1] : nullptr;
}

void TFormH01::ObnovMenuOken()
{
    // 1. The tick of "Zobrazit panel oken".
    QAction* y = nullptr;
    for (QAction* a : mnuOkno_->actions())
        if (a->objectName() == QLatin1String("mnuOknoY")) y = a;
    bool tick = y ? y->isChecked() : false;
    if (PocetOken == 0) tick = false;
    else if (!y && PocetOken == 1) tick = true;
    // 2.-3.
    mnuOkno_->clear();
    if (PocetOken > 0) {
        for (int i = 1; i <= PocetOken; ++i) {
            QAction* a = mnuOkno_->addAction(SeznamOken[i].Titulek);
            a->setObjectName(QStringLiteral("mnuOkno%1").arg(i, 2, 10, QLatin1Char('0')));
            connect(a, &QAction::triggered, this, [this, a] { PrepniOkno(a); });
            if (QAbstractButton* b = tlacitko(i)) {
                b->setText(SeznamOken[i].Titulek);
                b->setChecked(true);
            }
            if (SeznamOken[i].Poradi == 1) tick = SeznamOken[i].Nazev != QLatin1String("FormM11");
        }
        QAction* x = mnuOkno_->addSeparator();
        x->setObjectName(QStringLiteral("mnuOknoX"));
        QAction* panel = mnuOkno_->addAction(QStringLiteral("Zobrazit panel oken"));
        panel->setObjectName(QStringLiteral("mnuOknoY"));
        panel->setCheckable(true);
        panel->setChecked(tick);
        connect(panel, &QAction::triggered, this, [this](bool checked) { Panel1->setVisible(checked); });
        QAction* z = mnuOkno_->addAction(QStringLiteral("Zavřít všechna okna"));
        z->setObjectName(QStringLiteral("mnuOknoZ"));
        connect(z, &QAction::triggered, this, &TFormH01::ZavriOkna);
    }
    // 4.-5.
    for (int i = 1; i <= MaxOken; ++i) tlacitko(i)->setVisible(i <= PocetOken);
    AktBtn();
}

void TFormH01::AktBtn()
{
    for (int i = 1; i <= MaxOken; ++i) {
        QAbstractButton* b = tlacitko(i);
        QPalette p = b->palette();
        QFont f = b->font();
        if (i <= PocetOken && SeznamOken[i].Poradi == 1) {
            p.setColor(QPalette::ButtonText, Qt::red);
            f.setBold(b->text().size() < 19);
            if (otevri2) b->setChecked(true);
        } else {
            p.setColor(QPalette::ButtonText, palette().color(QPalette::WindowText));
            f.setBold(false);
        }
        b->setPalette(p);
        b->setFont(f);
    }
}

void TFormH01::PrepniOkno(QAction* polozka)
{
    const QList<QAction*> a = mnuOkno_->actions();
    for (int i = 0; i < PocetOken && i < a.size(); ++i)
        if (a[i] == polozka) {
            AktivujOkno(i + 1);
            return;
        }
}

void TFormH01::Button1Click(int tag) { AktivujOkno(tag); }

void TFormH01::UkazPanel1()
{
    if (Panel1->isHidden()) {
        for (QAbstractButton* b : std::as_const(buttons_)) b->hide();
        Panel1->show();
    }
}

void TFormH01::PanelOken(QAction* polozka)
{
    if (polozka) polozka->trigger();   // the tick turns over and the panel follows it
}

void TFormH01::ZavriOkna()
{
    QVector<QPointer<QWidget>> kopie;
    for (int i = 1; i <= PocetOken; ++i) kopie << SeznamOken[i].Okno;
    for (const QPointer<QWidget>& w : std::as_const(kopie)) {
        delete w.data();
        QCoreApplication::processEvents();
    }
    NastavTitulek(QString());
}

void TFormH01::NastavPanel1()
{
    if (TH002.Tablet != 1) return;
    QAbstractButton* predchozi = nullptr;
    for (QAbstractButton* b : std::as_const(buttons_)) {
        const int top = predchozi ? predchozi->y() + predchozi->height() + 4 : b->y();
        b->setGeometry(b->x(), top, b->width(), 45);
        predchozi = b;
    }
}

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

// ================================================================ side panel and message panel

void TFormH01::NastavLabelDatZap()
{
    LabelDatumZapis->setText(TH002.DatumZapis.toString(QStringLiteral("dd.MM.yyyy")));
    QPalette p = LabelDatumZapis->palette();
    p.setColor(QPalette::WindowText, TH002.DatumZapis == QDate::currentDate() ? Qt::blue : Qt::red);
    LabelDatumZapis->setPalette(p);
}

void TFormH01::UkazKurzy(const QDate& datum, const QList<QPair<QString, QString>>& kurzy)
{
    ValueListEditorMeny->setRowCount(0);
    for (const auto& k : kurzy) {
        const int r = ValueListEditorMeny->rowCount();
        ValueListEditorMeny->insertRow(r);
        auto* mena = new QTableWidgetItem(k.first);
        auto* kurz = new QTableWidgetItem(k.second);
        kurz->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ValueListEditorMeny->setItem(r, 0, mena);
        ValueListEditorMeny->setItem(r, 1, kurz);
    }
    LabelDatumKurzu->setText(datum.toString(QStringLiteral("d.M.yyyy")));
    // 20 pixels a row and 23 for the title row and the frame, with the date line above them.
    PanelKurzy->resize(kSirkaPanelu1, kRadekKurzu * int(kurzy.size()) + 23 + kRadekKurzu);
    PanelKurzy->move(0, Panel1->height() - PanelKurzy->height());
    PanelKurzy->show();
}

void TFormH01::UkazInfo1(int zp, const QString& text)
{
    if (zp == 1 || zp == 3) {
        PanelInfo1->move(width() / 2 - PanelInfo1->width() / 2, height() / 2 - PanelInfo1->height() / 2);
        PanelInfo1->setText(zp == 1 ? QStringLiteral("Otvírám knihu: ") + text : text);
        PanelInfo1->show();
        PanelInfo1->raise();
    } else if (zp == 2) {
        PanelInfo1->lower();
        PanelInfo1->hide();
    }
    QCoreApplication::processEvents();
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
    const bool zahajena = !tr.active();
    if (zahajena) tr.start();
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
        if (zahajena) tr.rollbackQuietly();
        throw;
    }
    if (zahajena) tr.rollbackQuietly();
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

// ================================================================ placement

QRect TFormH01::OpravUmisteni(QRect r, const QRect& plocha)
{
    if (r.left() > plocha.width() - 800) r.moveLeft(1);
    if (r.top() > plocha.height() - 600) r.moveTop(1);
    if (r.width() > plocha.width()) r.setWidth(plocha.width());
    if (r.height() > plocha.height()) r.setHeight(plocha.height());
    if (r.left() < plocha.left()) r.moveLeft(1);
    return r;
}

void TFormH01::ObnovUmisteni()
{
    umisteno_ = true;
    move(1, 1);
    QRect r(cisloNastaveni(QStringLiteral("QX_Left"), 1), cisloNastaveni(QStringLiteral("QX_Top"), 1),
            cisloNastaveni(QStringLiteral("QX_Width"), 1024), cisloNastaveni(QStringLiteral("QX_Height"), 768));
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) r = OpravUmisteni(r, s->virtualGeometry());
    move(r.topLeft());
    resize(r.size());
    kalkX = cisloNastaveni(QStringLiteral("QX_KalkLeft"), -1);
    kalkY = cisloNastaveni(QStringLiteral("QX_KalkTop"), 0);
    const bool normalni = settings::read(kKlic, QStringLiteral("QX_WindowState")).toString() == QLatin1String("N");
    Qt::WindowStates st = windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
    if (!normalni) st |= Qt::WindowMaximized;
    setWindowState(st);
}

void TFormH01::UlozUmisteni()
{
    // A maximized or minimized window stores its normal placement, so that it
    // comes back there when the user restores it.
    const bool normalni = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    QRect g(pos(), size());
    if (!normalni && normalGeometry().isValid()) g = normalGeometry();
    settings::write(kKlic, QStringLiteral("QX_Left"), QString::number(g.left()));
    settings::write(kKlic, QStringLiteral("QX_Top"), QString::number(g.top()));
    settings::write(kKlic, QStringLiteral("QX_Width"), QString::number(g.width()));
    settings::write(kKlic, QStringLiteral("QX_Height"), QString::number(g.height()));
    settings::write(kKlic, QStringLiteral("QX_WindowState"), normalni ? QStringLiteral("N") : QStringLiteral("A"));
    settings::write(kKlic, QStringLiteral("QX_KalkLeft"), QString::number(kalkX));
    settings::write(kKlic, QStringLiteral("QX_KalkTop"), QString::number(kalkY));
    settings::sync();
    if (TH002.Kod == 0)
        ZapisLog(QStringLiteral("Uložena pozice okna: %1, %2, %3, %4").arg(g.left()).arg(g.top()).arg(g.width()).arg(g.height()));
}

void TFormH01::uklidPracovniSlozku()
{
    const QString dir = DataModule1 ? DataModule1->workDir : QString();
    if (dir.isEmpty()) return;
    QDir d(dir);
    if (!d.exists()) return;
    for (const QFileInfo& f : d.entryInfoList({QStringLiteral("$*.txt")}, QDir::Files | QDir::Hidden))
        QFile::remove(f.absoluteFilePath());
    const QDateTime mez(QDate::currentDate().addMonths(-1), QTime(0, 0));
    for (const QString& maska : {QStringLiteral("*.pdf"), QStringLiteral("*.zip")})
        for (const QFileInfo& f : d.entryInfoList({maska}, QDir::Files | QDir::Hidden))
            if (f.lastModified() < mez) QFile::remove(f.absoluteFilePath());   // a file in use is passed over
}

// ================================================================ closing

bool TFormH01::FormCloseQuery()
{
    konecQX = false;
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
    if (FormCloseQuery()) e->accept();
    else e->ignore();
}

// ================================================================ menu timer

bool TFormH01::PracovniDen(const QDate& den, const QSet<QDate>& svatky)
{
    return den.dayOfWeek() <= 5 && !svatky.contains(den);
}

bool TFormH01::MaNacistKurzy(const QDateTime& ted, const QDateTime& dtimeKurzu, const QDate& datumKurzu,
                             bool pracovniDen)
{
    // Not loaded since the start-up: load on the first tick, whatever the day.
    if (!dtimeKurzu.isValid()) return true;
    const QTime publikace(14, 30);
    // The last loading to the minute, against today's publication. Comparing
    // the time of day alone would let a loading after 14:30 yesterday block
    // today's rates in a program left running overnight.
    const QDateTime posledni(dtimeKurzu.date(), QTime(dtimeKurzu.time().hour(), dtimeKurzu.time().minute()));
    return ted.date() > datumKurzu && ted.time() > publikace && posledni < QDateTime(ted.date(), publikace)
           && pracovniDen;
}

void TFormH01::nactiKurzy()
{
    // The day's rates of the central bank are loaded by the accounting services
    // (TFormU01.NactiKurzyCNB), which fill the rate box through UkazKurzy and
    // set DatumKurzu and DTimeKurzu. They come with the accounting subsystem;
    // until then there is nothing to load.
}

void TFormH01::TimerMenyTimer()
{
    // 1.
    TimerMeny->stop();
    bool chyba = false;
    try {
        // 3.-4. The payroll code list of public holidays is read through the
        // accounting services' code-list cache, which comes with them; until
        // then only Saturdays and Sundays are days off.
        const QSet<QDate> svatky;
        const bool pracovni = PracovniDen(QDate::currentDate(), svatky);
        // 2., 5.
        if (MaNacistKurzy(QDateTime::currentDateTime(), TH002.DTimeKurzu, TH002.DatumKurzu, pracovni)) nactiKurzy();
    } catch (const std::exception& e) {
        // 6.
        chyba = true;
        errText = QString::fromUtf8(e.what());
        if (const auto* d = dynamic_cast<const db::DbError*>(&e)) errText = d->text();
        msgText = QStringLiteral("Nepodařilo se načíst stav kurzů z ČNB !");
        if (DataModule1)
            DataModule1->ZapisDenik1(QStringLiteral("HS04"), QString(), QStringLiteral("TFormH01.TimerMenyTimer"),
                                     msgText, errText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
    }
    // 7. After a failed loading the timer stays stopped until the next start.
    TimerMeny->setInterval(60000);
    if (!chyba) TimerMeny->start();
}
