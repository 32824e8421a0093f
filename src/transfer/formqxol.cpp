/*
 * Drives a repeating data transfer from a small window with a log page and a settings page, and
 * guards that one copy runs per title. SpustProgramQx takes the lock, sets up the engine and
 * builds the window; the window then has its transfer object do one cycle per timer shot and arms
 * the next shot after the cycle ends. The transfer talks back through callbacks for log lines,
 * status panels, event handling and the question whether to stop. The enabled state of btnStop
 * doubles as the running flag, so code that changes that button also starts or ends the run.
 * Entering the settings page stops the run and drops the connections; leaving it requires valid
 * settings.
 */
#include "transfer/formqxol.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "transfer/podpisdavky.h"
#include "shared/text/tajemstvi.h"
#include "transfer/programqx.h"
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLockFile>
#include "platform/programtime.h"

namespace qxol {

// prenos_ is created before the body runs because postav and the log lines rely on the members
// being there. The callbacks capture this, so the transfer object must not call them after the
// window is gone.
TForm1::TForm1(const QString& iniFile, const QString& programDir, QWidget* parent)
    : QWidget(parent), iniFile_(iniFile), programDir_(programDir), prenos_(std::make_unique<TPrenosOnLine>(programDir))
{
    setObjectName(QStringLiteral("Form1"));
    postav();
    prenos_->log = [this](const QString& t) { PridejDoLogu(t); };
    prenos_->stav = [this](int panel, const QString& t) {
        if (panel >= 0 && panel < 3) StatusBar1[panel]->setText(t);
    };
    // The transfer asks this during a cycle. A STOP click disables btnStop, and from then on the
    // answer is true; the click can arrive in mid-cycle because the next callback lets the event
    // loop run.
    prenos_->zastavit = [this] { return !btnStop->isEnabled(); };
    prenos_->udalosti = [] { QCoreApplication::processEvents(); };
    povolStart(true);
    btnStop->setEnabled(false);
    btnUloz->setEnabled(false);
    StatusBar1[0]->setText(QStringLiteral("DB odpojena"));
    StatusBar1[2]->setText(QStringLiteral("Načtení parametrů"));
    PridejDoLogu(QStringLiteral("START programu"));
    if (QFile::exists(iniFile_)) {
        nactiAStartuj();
    } else {
        prenos_->nastaveni = TNastaveniQx::bezSouboru();
        prenos_->nastaveni.odvod();
        // Set before the page switch below: that switch calls zmenaStranky, which fills the edits
        // with the defaults and enables saving according to this flag. Without it a first run
        // would show defaults that count as unchanged.
        zmeneno_ = true;
        PageControl1->setCurrentWidget(TabNastaveni);
    }
}

// The timer goes first so that no new cycle can begin, and the remaining log text is written while
// Memo1 and prenos_ still exist, since NovyLog uses both.
TForm1::~TForm1()
{
    Timer1->stop();
    NovyLog();
    prenos_->OdpojVse();
}

// Builds all widgets first and connects the page signal near the end. Adding the first tab already
// changes the current page, and zmenaStranky would otherwise run before the edits and the timer
// exist.
void TForm1::postav()
{
    auto* hlavni = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    auto* radek = new QHBoxLayout(Panel1);
    btnStart = ui::Tlacitko(Panel1, radek, QStringLiteral("btnStart"), QStringLiteral("START"));
    btnStop = ui::Tlacitko(Panel1, radek, QStringLiteral("btnStop"), QStringLiteral("STOP"));
    btnUloz = ui::Tlacitko(Panel1, radek, QStringLiteral("btnUloz"), QStringLiteral("Uložit nastavení"));
    radek->addStretch();
    btnKonec = ui::Tlacitko(Panel1, radek, QStringLiteral("btnKonec"), QStringLiteral("Konec"));
    hlavni->addWidget(Panel1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabAktualizace = new QWidget(PageControl1);
    auto* akt = new QVBoxLayout(TabAktualizace);
    Memo1 = new QPlainTextEdit(TabAktualizace);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    akt->addWidget(Memo1);
    auto* stavovy = new QHBoxLayout;
    const int sirky[3] = {100, 200, 50};
    for (int i = 0; i < 3; ++i) {
        StatusBar1[i] = new QLabel(TabAktualizace);
        StatusBar1[i]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i));
        StatusBar1[i]->setMinimumWidth(sirky[i]);
        StatusBar1[i]->setFrameShape(QFrame::StyledPanel);
        stavovy->addWidget(StatusBar1[i], i == 2 ? 1 : 0);
    }
    akt->addLayout(stavovy);
    PageControl1->addTab(TabAktualizace, QStringLiteral("Aktualizace"));
    TabNastaveni = new QWidget(PageControl1);
    auto* nast = new QVBoxLayout(TabNastaveni);
    // Makes one settings edit whose every text change marks the settings as changed. setText emits
    // the same signal as typing, so nactiEdity raises plnimEdity_ while it fills the edits. The
    // key edits further down are made without this helper: typing there changes nothing until
    // btnKlic is pressed.
    const auto edit = [&](QFormLayout* f, const QString& jmeno, const QString& popis) {
        auto* e = new QLineEdit(TabNastaveni);
        e->setObjectName(jmeno);
        f->addRow(popis, e);
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (plnimEdity_) return;
            zmeneno_ = true;
            btnUloz->setEnabled(true);
        });
        return e;
    };
    // One connection group of four edits, handed back through the reference parameters. The object
    // names are the prefix plus 1 to 4, so "EditVy" gives EditVy1 to EditVy4. The fourth edit has
    // no label because it shares the caption of the third, and it hides its text.
    const auto skupina = [&](const QString& titulek, QLineEdit*& e1, QLineEdit*& e2, QLineEdit*& e3, QLineEdit*& e4,
                             const QString& p) {
        auto* g = new QGroupBox(titulek, TabNastaveni);
        auto* f = new QFormLayout(g);
        e1 = edit(f, p + QLatin1Char('1'), QStringLiteral("Datový server (IP adresa)"));
        e2 = edit(f, p + QLatin1Char('2'), QStringLiteral("Databáze - cesta+jméno"));
        e3 = edit(f, p + QLatin1Char('3'), QStringLiteral("Jméno uživatele / heslo"));
        e4 = edit(f, p + QLatin1Char('4'), QString());
        e4->setEchoMode(QLineEdit::Password);
        nast->addWidget(g);
    };
    skupina(QStringLiteral("Korvantis"), EditQX1, EditQX2, EditQX3, EditQX4, QStringLiteral("EditQX"));
    skupina(QStringLiteral("Přenos dat - výstup"), EditVy1, EditVy2, EditVy3, EditVy4, QStringLiteral("EditVy"));
    skupina(QStringLiteral("Přenos dat - příjem"), EditPr1, EditPr2, EditPr3, EditPr4, QStringLiteral("EditPr"));
    auto* g = new QGroupBox(QStringLiteral("Aktualizace dat"), TabNastaveni);
    auto* f = new QFormLayout(g);
    EditAkt1 = edit(f, QStringLiteral("EditAkt1"), QStringLiteral("Interval aktualizace [s]"));
    EditUzel = edit(f, QStringLiteral("EditUzel"), QStringLiteral("Číslo místního uzlu"));
    EditAkt3 = edit(f, QStringLiteral("EditAkt3"), QStringLiteral("START po spuštění prog."));
    f->addRow(QString(), new QLabel(QStringLiteral(" ( 1 = zapnuto, 0 = vypnuto )"), g));
    EditAkt4 = edit(f, QStringLiteral("EditAkt4"), QStringLiteral("Den+měsíc pro souběh roku (1501)"));
    nast->addWidget(g);
    // The sites' keys: typed once, never shown again; the list names the sites only.
    auto* gk = new QGroupBox(QStringLiteral("Klíče uzlů pro podpis dávek"), TabNastaveni);
    auto* fk = new QFormLayout(gk);
    EditKlicUzel = new QLineEdit(gk);
    EditKlicUzel->setObjectName(QStringLiteral("EditKlicUzel"));
    fk->addRow(QStringLiteral("Číslo uzlu"), EditKlicUzel);
    EditKlic = new QLineEdit(gk);
    EditKlic->setObjectName(QStringLiteral("EditKlic"));
    EditKlic->setEchoMode(QLineEdit::Password);
    auto* rk = new QHBoxLayout;
    rk->addWidget(EditKlic, 1);
    btnKlic = ui::Tlacitko(gk, rk, QStringLiteral("btnKlic"), QStringLiteral("Nastavit klíč"));
    btnKlic->setToolTip(QStringLiteral("Klíč uzlu (nejméně %1 znaků) - stejný na všech uzlech sítě; prázdný klíč uzel odebere")
                            .arg(kMinDelkaKlice));
    fk->addRow(QStringLiteral("Klíč"), rk);
    LabelKlice = new QLabel(gk);
    LabelKlice->setObjectName(QStringLiteral("LabelKlice"));
    fk->addRow(QStringLiteral("Uzly s klíčem"), LabelKlice);
    nast->addWidget(gk);
    nast->addStretch();
    PageControl1->addTab(TabNastaveni, QStringLiteral("Nastavení"));
    hlavni->addWidget(PageControl1);
    EditQX3->installEventFilter(this);
    EditQX4->installEventFilter(this);
    Timer1 = new QTimer(this);
    // Single shot, so a cycle longer than the interval cannot be followed by a queued second one;
    // Timer1Timer arms it again itself.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(btnStart, &QPushButton::clicked, this, &TForm1::btnStartClick);
    connect(btnStop, &QPushButton::clicked, this, &TForm1::btnStopClick);
    connect(btnUloz, &QPushButton::clicked, this, &TForm1::btnUlozClick);
    connect(btnKonec, &QPushButton::clicked, this, &TForm1::btnKonecClick);
    connect(btnKlic, &QPushButton::clicked, this, &TForm1::btnKlicClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::zmenaStranky);
    resize(640, 640);
}

// A double click on the user or password edit of the first group fills in the program's own
// account. The event is still passed on to the edit, and the new text marks the settings as
// changed just as typing does.
bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (o == EditQX3) EditQX3->setText(UcetProgramu());
        if (o == EditQX4) EditQX4->setText(HesloUctuProgramu());
    }
    return QWidget::eventFilter(o, e);
}

// The year being processed is put between the time and the text, and left out when it is 0. With
// rokZpracovani 2024 the line reads "<time> - 2024 - <text>".
void TForm1::PridejDoLogu(const QString& text)
{
    const QString kdy = programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    const int rok = prenos_ ? prenos_->rokZpracovani : 0;
    Memo1->appendPlainText(rok == 0 ? kdy + QStringLiteral(" - ") + text
                                    : kdy + QStringLiteral(" - ") + QString::number(rok) + QStringLiteral(" - ") + text);
}

// Moves the log text into a file in the program's folder named by month, day and time, then
// empties the memo. The line added at the end means the memo is not empty afterwards, so the next
// call writes a file again even if nothing else was logged.
void TForm1::NovyLog()
{
    if (Memo1->document()->isEmpty()) return;
    const QString soubor = QDir(programDir_).filePath(programtime::now().toString(QStringLiteral("MMdd_hhmmss")) +
                                                      QStringLiteral(".log"));
    QFile f(soubor);
    if (f.open(QIODevice::WriteOnly)) f.write(Memo1->toPlainText().toUtf8() + "\n");
    Memo1->clear();
    PridejDoLogu(QStringLiteral("založení dalšího LOG souboru"));
}

// Enabling START goes through here so that an engine error keeps it disabled: after ZakazStart
// neither a STOP nor leaving the settings can bring the button back.
void TForm1::povolStart(bool povolit) { btnStart->setEnabled(povolit && chybaStroje_.isEmpty()); }

// Called after the constructor, which may already have armed the timer for an automatic start. The
// shot is delivered by the event loop, so stopping the timer here still comes before the first
// cycle.
void TForm1::ZakazStart(const QString& proc)
{
    chybaStroje_ = proc;
    Timer1->stop();
    btnStart->setEnabled(false);
    btnStop->setEnabled(false);
    btnStart->setToolTip(proc);
    StatusBar1[0]->setText(QStringLiteral("START není možný"));
    PridejDoLogu(proc);
}

void TForm1::nactiAStartuj()
{
    TNastaveniQx n;
    NactiNastaveniQx(iniFile_, n);
    // A key typed into the file in clear is sealed at once.
    if (n.kliceVeZnemi && n.platne()) {
        // The file is read again after the save so that the run works with what the file now
        // holds. When the save fails, the values read first stay in use and the reason is logged.
        QString chyba;
        if (UlozNastaveniQx(iniFile_, n, &chyba)) NactiNastaveniQx(iniFile_, n);
        else PridejDoLogu(QStringLiteral("Nastavení nelze uložit: ") + chyba);
    }
    prenos_->nastaveni = n;
    platne_ = n.platne();
    nacteno_ = true;
    for (const QString& c : n.chyby) PridejDoLogu(c);
    // With invalid settings the timer is not armed, and platne_ being false makes btnStartClick
    // refuse as well.
    if (!platne_) {
        PridejDoLogu(QStringLiteral("Chybné nastavení programu !"));
        return;
    }
    PridejDoLogu(n.AutoStart > 0 ? QStringLiteral("Autostart zapnut") : QStringLiteral("Autostart vypnut"));
    prenos_->OdpojMistniDB();
    if (n.AutoStart > 0) {
        btnStart->setEnabled(false);
        // STOP must be enabled before the timer fires, because Timer1Timer passes its state to Tik
        // and arms the next shot by it.
        btnStop->setEnabled(true);
        Timer1->start(300);
    }
}

void TForm1::btnStartClick()
{
    if (!chybaStroje_.isEmpty()) return;
    if (!platne_) {
        ui::ShowMessage(QStringLiteral("Chybné nastavení programu !"));
        return;
    }
    prenos_->ObnovHP04();
    btnStart->setEnabled(false);
    btnStop->setEnabled(true);
    Timer1->start(300);
}

// Ends the run, also from inside a cycle when the click comes through the event callback.
// Timer1Timer then finds btnStop disabled and does not arm the timer again.
void TForm1::btnStopClick()
{
    // Tested before the timer is stopped, since afterwards isActive would be false and a run
    // waiting between two cycles would keep its local connection.
    if (Timer1->isActive() || vTiku_) prenos_->OdpojMistniDB();
    Timer1->stop();
    povolStart(true);
    btnStop->setEnabled(false);
}

// Closes at once unless a cycle is running. During a cycle, with START disabled and the log page
// shown, it only sets konec_; btnStop stays enabled, so the cycle is not told to stop, and
// Timer1Timer closes the window when the cycle is over.
void TForm1::btnKonecClick()
{
    if (btnStart->isEnabled() || PageControl1->currentWidget() == TabNastaveni || !vTiku_) {
        close();
        return;
    }
    StatusBar1[2]->setText(QStringLiteral("Moment - aplikace se za chvíli ukončí"));
    konec_ = true;
}

// One cycle and the decision about the next. The interval counts from the end of a cycle, not from
// its start.
void TForm1::Timer1Timer()
{
    Timer1->stop();
    vTiku_ = true;
    try {
        prenos_->Tik(btnStop->isEnabled());
    } catch (const std::exception& e) {
        PridejDoLogu(QString::fromUtf8(e.what()));
    }
    vTiku_ = false;
    // Clicks still waiting are handled here, so a STOP among them takes effect before btnStop is
    // tested for the next shot.
    QCoreApplication::processEvents();
    if (Memo1->document()->blockCount() > 1000) NovyLog();
    int interval = prenos_->nastaveni.Interval * 1000;
    // While the local database is unavailable the pause is at least a minute: an Interval of 10
    // gives 60000 ms instead of 10000, an Interval of 300 stays at 300000.
    if (prenos_->mistniNedostupna()) interval = std::max(interval, 60000);
    if (btnStop->isEnabled()) Timer1->start(interval);
    // The panel colour alternates with each cycle, a visible sign that the program is alive.
    barvaTepu_ = !barvaTepu_;
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, barvaTepu_ ? palette().color(QPalette::Highlight).lighter(170) : palette().color(QPalette::Window));
    Panel1->setPalette(p);
    if (konec_) close();
}

void TForm1::nactiEdity()
{
    plnimEdity_ = true;
    const TNastaveniQx& n = prenos_->nastaveni;
    EditQX1->setText(n.VanqIPaddr);
    EditQX2->setText(n.VanqDBname);
    EditQX3->setText(n.VanqDBuser);
    EditQX4->setText(n.VanqDBpass);
    EditVy1->setText(n.VystIPaddr);
    EditVy2->setText(n.VystDBname);
    EditVy3->setText(n.VystDBuser);
    EditVy4->setText(n.VystDBpass);
    EditPr1->setText(n.PrijIPaddr);
    EditPr2->setText(n.PrijDBname);
    EditPr3->setText(n.PrijDBuser);
    EditPr4->setText(n.PrijDBpass);
    EditAkt1->setText(QString::number(n.Interval));
    EditUzel->setText(QString::number(n.MistniUzel));
    EditAkt3->setText(n.AutoStart > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    EditAkt4->setText(QString::number(n.SoubehRoku));
    // klice_ is a working copy. btnKlicClick changes it alone, and the keys reach the file and the
    // transfer through ulozNastaveni; filling the edits again discards unsaved key changes.
    klice_ = n.KlicUzlu;
    ukazKlice();
    plnimEdity_ = false;
}

// Writes the edits to the file and then takes the settings back from it, so validity is judged on
// what was really stored. A failed write returns false and leaves the current settings, platne_
// and the changed flag as they were.
bool TForm1::ulozNastaveni()
{
    // Starts from a copy of the current settings so that values without an edit on the page
    // survive the save. Passwords are not trimmed, unlike the other texts, because a space may
    // belong to them.
    TNastaveniQx n = prenos_->nastaveni;
    n.VanqIPaddr = EditQX1->text().trimmed();
    n.VanqDBname = EditQX2->text().trimmed();
    n.VanqDBuser = EditQX3->text().trimmed();
    n.VanqDBpass = EditQX4->text();
    n.VystIPaddr = EditVy1->text().trimmed();
    n.VystDBname = EditVy2->text().trimmed();
    n.VystDBuser = EditVy3->text().trimmed();
    n.VystDBpass = EditVy4->text();
    n.PrijIPaddr = EditPr1->text().trimmed();
    n.PrijDBname = EditPr2->text().trimmed();
    n.PrijDBuser = EditPr3->text().trimmed();
    n.PrijDBpass = EditPr4->text();
    // Text that is not a whole number falls back to the default: an empty interval gives 60, while
    // a typed 0 stays 0.
    const auto cislo = [](QLineEdit* e, int def) {
        bool ok = false;
        const int v = e->text().trimmed().toInt(&ok);
        return ok ? v : def;
    };
    n.Interval = cislo(EditAkt1, 60);
    n.MistniUzel = cislo(EditUzel, 1);
    n.AutoStart = cislo(EditAkt3, 1);
    n.SoubehRoku = cislo(EditAkt4, 1501);
    n.KlicUzlu = klice_;
    QString chyba;
    if (!UlozNastaveniQx(iniFile_, n, &chyba)) {
        PridejDoLogu(QStringLiteral("Nastavení nelze uložit: ") + chyba);
        return false;
    }
    zmeneno_ = false;
    btnUloz->setEnabled(false);
    TNastaveniQx nove;
    NactiNastaveniQx(iniFile_, nove);
    prenos_->nastaveni = nove;
    platne_ = nove.platne();
    for (const QString& c : nove.chyby) PridejDoLogu(c);
    // Reached on the first valid save when there was no file at the start. It only logs the
    // automatic start setting; the run itself waits for START.
    if (!nacteno_ && platne_) {
        nacteno_ = true;
        PridejDoLogu(nove.AutoStart > 0 ? QStringLiteral("Autostart zapnut") : QStringLiteral("Autostart vypnut"));
    }
    nacteno_ = true;
    return true;
}

void TForm1::btnUlozClick() { ulozNastaveni(); }

void TForm1::ukazKlice()
{
    QStringList uzly;
    for (auto i = klice_.cbegin(); i != klice_.cend(); ++i) uzly << QString::number(i.key());
    LabelKlice->setText(uzly.isEmpty() ? QStringLiteral("žádný") : uzly.join(QStringLiteral(", ")));
}

// Sets, replaces or removes the key of one site. An empty key removes the site, a key shorter than
// kMinDelkaKlice is refused, and an empty or non-numeric site number fails the range check. The
// change is kept in klice_ until the settings are saved.
void TForm1::btnKlicClick()
{
    bool ok = false;
    const int uzel = EditKlicUzel->text().trimmed().toInt(&ok);
    if (!ok || uzel < 1 || uzel > 214) {
        ui::ShowMessage(QStringLiteral("Číslo uzlu musí být 1 až 214 !"));
        return;
    }
    const QString klic = EditKlic->text();
    if (!klic.isEmpty() && klic.size() < kMinDelkaKlice) {
        ui::ShowMessage(QStringLiteral("Klíč uzlu musí mít nejméně %1 znaků !").arg(kMinDelkaKlice));
        return;
    }
    if (klic.isEmpty()) klice_.remove(uzel);
    else klice_.insert(uzel, klic);
    EditKlic->clear();
    ukazKlice();
    zmeneno_ = true;
    btnUloz->setEnabled(true);
}

// Runs on every page change. Returning to the log page enables START but does not resume the run
// that entering the settings has stopped.
void TForm1::zmenaStranky(int index)
{
    if (menimStranku_) return;
    QWidget* nova = PageControl1->widget(index);
    if (nova == TabNastaveni) {
        // Has to come before the buttons are set below, because btnStopClick enables START again.
        btnStopClick();
        prenos_->OdpojVse();
        const bool zmeneno = zmeneno_;
        nactiEdity();
        zmeneno_ = zmeneno;
        btnStart->setEnabled(false);
        btnStop->setEnabled(false);
        btnUloz->setEnabled(zmeneno_);
        predchoziStranka_ = index;
        return;
    }
    // leaving the settings
    if (zmeneno_ || !platne_) {
        // Answering no is accepted as long as the settings in use are valid; the run then goes on
        // with those. Invalid ones send the user back to the settings page.
        if (ui::Question(QStringLiteral("Uložit nastavení ?"))) ulozNastaveni();
        if (!platne_) {
            ui::ShowMessage(QStringLiteral("Chybné nastavení programu !"));
            // setCurrentWidget calls this method again at once. Without the flag the settings
            // branch would refill the edits and overwrite what the user has just typed.
            menimStranku_ = true;
            PageControl1->setCurrentWidget(TabNastaveni);
            menimStranku_ = false;
            return;
        }
    }
    povolStart(true);
    btnStop->setEnabled(false);
    predchoziStranka_ = index;
}

} // namespace qxol

// The program block: the title, one copy per title, the window.
TProgramQx SpustProgramQx(const QString& programFile, const QString& slozkaZamku)
{
    TProgramQx p;
    const QString ini = SouborNastaveniQx(programFile);
    const QString titulek = TitulekQx(ini);
    // One lock file per title (and user): another copy with the same title
    // holds it while it runs; one ended badly leaves a lock that is stale.
    const QString slozka = slozkaZamku.isEmpty() ? QDir::tempPath() : slozkaZamku;
    // The hash turns a title with any characters into a valid file name; 16 hex digits of it are
    // used.
    const QByteArray otisk = QCryptographicHash::hash(titulek.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    p.zamek = std::make_unique<QLockFile>(QDir(slozka).filePath(QStringLiteral("QxOnLine-%1.lock").arg(QString::fromLatin1(otisk))));
    // Zero turns off expiry by age, which would otherwise let a second copy take over the lock of
    // one that has been running for long. A lock left by a process that no longer exists is still
    // recognised by its process id.
    p.zamek->setStaleLockTime(0);
    if (!p.zamek->tryLock(0)) {
        p.zamek.reset();
        ui::ShowMessage(QStringLiteral("Program QxOnLine je již spuštěn !"));
        return p;
    }
    // The engine is set up before the window may start its first cycle.
    const QString programDir = QFileInfo(programFile).absolutePath();
    TNastaveniQx n;
    // Without readable settings the engine is set up with the defaults. The window reads the file
    // again on its own, so this copy serves the engine setup only.
    if (!NactiNastaveniQx(ini, n)) n = TNastaveniQx::bezSouboru();
    const QString chybaStroje = NastavStrojQx(programDir, n);
    p.okno = std::make_unique<qxol::TForm1>(ini, programDir);
    p.okno->setWindowTitle(titulek);
    if (!chybaStroje.isEmpty()) p.okno->ZakazStart(chybaStroje);
    return p;
}
