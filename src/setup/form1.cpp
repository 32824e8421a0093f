/*
 * Builds the setup window as a stack of four pages and turns clicks into calls of the functions in
 * namespace instalace, which do the real work. The constructor first creates all widgets, then
 * connects them, then loads the help texts, and each step relies on the one before it. A job
 * copies the fields into a plain parameter struct, runs in the window's own thread, and reports
 * back through a callback that repaints the window. When the job returns, its collected messages
 * are shown one after another. The server job also passes its password and server name on to the
 * fields of the program job.
 */
#include "setup/form1.h"
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/rtf.h"
#include "platform/ui.h"
#include "shared/text/tajemstvi.h"

namespace {

// The captions hold Czech letters as UTF-8 bytes, so they must go through fromUtf8; the plain
// ASCII object names elsewhere can use QLatin1String.
QString txt1(const char* t) { return QString::fromUtf8(t); }

QCheckBox* volbaForm1(QWidget* rodic, const char* jmeno, const char* text, bool zaskrtnuto)
{
    // The state is set before propoj connects anything, so the starting value never fires a
    // toggled handler.
    auto* c = new QCheckBox(txt1(text), rodic);
    c->setObjectName(QLatin1String(jmeno));
    c->setChecked(zaskrtnuto);
    return c;
}

// These values are used as indexes into PageControl1, so their order must match the order in which
// postav calls the page builders. Swapping two builders without swapping the names here would open
// the wrong page.
enum Stranka { Uvod, InstalaceFB, InstalaceQX, Informace };

} // namespace

TForm1::TForm1(const QString& slozkaInstalace, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(txt1("Korvantis - instalace programu"));
    // Set before nactiNapovedu, which looks for its texts under this folder. The same folder later
    // goes to the jobs as the place of the archive and the fonts.
    slozka_ = slozkaInstalace.isEmpty() ? QCoreApplication::applicationDirPath() : slozkaInstalace;
    postav();
    nactiNapovedu();
}

void TForm1::postav()
{
    auto* lay = new QVBoxLayout(this);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    lay->addWidget(PageControl1, 1);
    // Each builder appends one page, giving index 0 to the main page, 1 to the server job, 2 to
    // the program job and 3 to the information. The first page added is also the one shown at
    // start.
    postavUvod();
    postavServer();
    postavProgram();
    postavInformace();

    auto* stav = new QHBoxLayout;
    StatusPanel0 = new QLabel(this);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(200);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    stav->addWidget(StatusPanel0);
    stav->addWidget(StatusPanel1, 1);
    lay->addLayout(stav);
    // Must follow all four builders: connect needs the buttons, edits and check boxes to exist,
    // and their pointers are null until then.
    propoj();
    resize(640, 520);
}

QPushButton* TForm1::tlacitko(QWidget* rodic, QLayout* l, const char* jmeno, const char* text)
{
    // The parent is given explicitly because some button rows, such as `tf`, join their page's
    // layout only after they are filled. The widget thus belongs to its page from the start and is
    // deleted with it.
    auto* b = new QPushButton(txt1(text), rodic);
    b->setObjectName(QLatin1String(jmeno));
    // In a QDialog push buttons are auto-default, so Enter in an edit could press one of them.
    // Switching this off leaves Enter to the event filter.
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

QLineEdit* TForm1::pole(QWidget* rodic, const char* jmeno, const QString& text, bool heslo)
{
    auto* e = new QLineEdit(text, rodic);
    e->setObjectName(QLatin1String(jmeno));
    // A general cap on typing only. The jobs apply their own, tighter limits later, for example 32
    // characters for a password.
    e->setMaxLength(4000);
    if (heslo) e->setEchoMode(QLineEdit::Password);
    // Sends the edit's events through eventFilter first, so an edit created without this helper
    // would miss the handling of Enter.
    e->installEventFilter(this);
    return e;
}

// The main page: the jobs to choose.
void TForm1::postavUvod()
{
    auto* uvod = new QWidget(PageControl1);
    auto* lu = new QVBoxLayout(uvod);
    RichEdit1 = new QTextEdit(uvod);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setPlainText(txt1("Vítejte v instalačním programu Korvantis."));
    lu->addWidget(RichEdit1, 1);
    btnInstalaceFB = tlacitko(uvod, lu, "btnInstalaceFB", "Instalovat SQL server Firebird");
    btnInstalaceQX = tlacitko(uvod, lu, "btnInstalaceQX", "Instalovat aplikaci Korvantis");
    btnInstQxOL = tlacitko(uvod, lu, "btnInstQxOL", "Instalovat program QxOnLine");
    btnUkazInfo = tlacitko(uvod, lu, "btnUkazInfo", "Zobrazit informace o instalaci");
    btnKonec = tlacitko(uvod, lu, "btnKonec", "Ukončit instalační program");
    PageControl1->addWidget(uvod);
}

// The server job: a wizard of three pages.
void TForm1::postavServer()
{
    auto* fb = new QWidget(PageControl1);
    auto* lf = new QVBoxLayout(fb);
    PageControl21 = new QStackedWidget(fb);
    PageControl21->setObjectName(QStringLiteral("PageControl21"));
    lf->addWidget(PageControl21, 1);
    {
        auto* p1 = new QGroupBox(txt1("Parametry instalace SQL serveru Firebird"), PageControl21);
        auto* g = new QGridLayout(p1);
        // Both password fields start with the same default, so the comparison in InstalujServer
        // passes when the user leaves them alone.
        const QString heslo = VychoziHesloSYSDBA();
        EditInstFBsysHeslo = pole(p1, "EditInstFBsysHeslo", heslo, true);
        EditInstFBsysHeslo2 = pole(p1, "EditInstFBsysHeslo2", heslo, true);
        EditInstFBserverName = pole(p1, "EditInstFBserverName", QStringLiteral("localhost"));
        CheckBox1 = volbaForm1(p1, "CheckBox1", "Zobrazovat znaky", false);
        g->addWidget(new QLabel(txt1("Heslo superuživatele"), p1), 0, 0);
        g->addWidget(EditInstFBsysHeslo, 0, 1);
        g->addWidget(new QLabel(txt1("Ověření hesla"), p1), 1, 0);
        g->addWidget(EditInstFBsysHeslo2, 1, 1);
        g->addWidget(CheckBox1, 2, 1);
        g->addWidget(new QLabel(txt1("Název serveru (IP)"), p1), 3, 0);
        g->addWidget(EditInstFBserverName, 3, 1);
        auto* volby = new QGroupBox(txt1("Volby instalace"), p1);
        auto* lv = new QVBoxLayout(volby);
        CheckBoxInstalFB = volbaForm1(volby, "CheckBoxInstalFB", "Ověřit spojení se SQL serverem Firebird", true);
        CheckBoxChangeSUpasw = volbaForm1(volby, "CheckBoxChangeSUpasw", "Změnit heslo superuživatele (SYSDBA)", false);
        CheckBoxAddMerval = volbaForm1(volby, "CheckBoxAddMerval", "Přidat uživatele MERVAL", true);
        CheckBoxAddPrenos = volbaForm1(volby, "CheckBoxAddPrenos", "Přidat uživatele PRENOS (pro přenos dat)", false);
        for (QCheckBox* c : {CheckBoxInstalFB, CheckBoxChangeSUpasw, CheckBoxAddMerval, CheckBoxAddPrenos}) lv->addWidget(c);
        g->addWidget(volby, 4, 0, 1, 2);
        // The order of the addWidget calls is the order of the wizard: parameters, folders,
        // progress. The handlers treat the last page, whatever its index, as the one on which the
        // job runs.
        PageControl21->addWidget(p1);

        auto* p2 = new QGroupBox(txt1("Vytvoření datových složek"), PageControl21);
        auto* g2 = new QGridLayout(p2);
        EditInstFBdata = pole(p2, "EditInstFBdata", QDir::homePath() + QStringLiteral("/korvan"));
        EditInstFBpocet = pole(p2, "EditInstFBpocet", QStringLiteral("1"));
        g2->addWidget(new QLabel(txt1("Datová složka"), p2), 0, 0);
        g2->addWidget(EditInstFBdata, 0, 1);
        g2->addWidget(new QLabel(txt1("Počet podsložek"), p2), 1, 0);
        g2->addWidget(EditInstFBpocet, 1, 1);
        g2->addWidget(new QLabel(txt1("( počet povolených firem - D01, D02, ... )"), p2), 2, 1);
        auto* sl = new QGroupBox(txt1("Vytváření datových složek"), p2);
        auto* ls = new QVBoxLayout(sl);
        CheckBoxData = volbaForm1(sl, "CheckBoxData", "Vytvořit základní datovou složku", true);
        CheckBoxDxx = volbaForm1(sl, "CheckBoxDxx", "Vytvořit požadovaný počet podsložek", false);
        ls->addWidget(CheckBoxData);
        ls->addWidget(CheckBoxDxx);
        g2->addWidget(sl, 3, 0, 1, 2);
        PageControl21->addWidget(p2);

        auto* p3 = new QGroupBox(txt1("Průběh instalace"), PageControl21);
        auto* l3 = new QVBoxLayout(p3);
        Memo1 = new QPlainTextEdit(p3);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setReadOnly(true);
        l3->addWidget(Memo1);
        PageControl21->addWidget(p3);
    }
    auto* tf = new QHBoxLayout;
    btnInstFBkonec = tlacitko(fb, tf, "btnInstFBkonec", "Ukončit");
    tf->addStretch(1);
    btnInstFB_Prev = tlacitko(fb, tf, "btnInstFB_Prev", "< Zpět");
    btnInstFB_Next = tlacitko(fb, tf, "btnInstFB_Next", "Další >");
    lf->addLayout(tf);
    PageControl1->addWidget(fb);
}

// The program job.
void TForm1::postavProgram()
{
    auto* qx = new QWidget(PageControl1);
    auto* lq = new QVBoxLayout(qx);
    auto* gq = new QGridLayout;
    EditInstQXcil = pole(qx, "EditInstQXcil", QDir::homePath() + QStringLiteral("/Korvan"));
    EditInstQXsysHeslo = pole(qx, "EditInstQXsysHeslo", VychoziHesloSYSDBA(), true);
    EditInstQXserverName = pole(qx, "EditInstQXserverName", QStringLiteral("localhost"));
    EditInstQXdbPathName = pole(qx, "EditInstQXdbPathName", QDir::homePath() + QStringLiteral("/korvan"));
    EditInstQXcisloPC = pole(qx, "EditInstQXcisloPC", QStringLiteral("1"));
    const std::pair<const char*, QLineEdit*> radky[] = {{"Cílová složka", EditInstQXcil},
                                                         {"Heslo superuživatele", EditInstQXsysHeslo},
                                                         {"Název serveru (IP)", EditInstQXserverName},
                                                         {"Umístění databáze", EditInstQXdbPathName},
                                                         {"Číslo počítače (v síti)", EditInstQXcisloPC}};
    // One row counter serves the whole grid: the five edits take rows 0 to 4 and the check boxes
    // go on with 5, 6 and 7, so a new entry in `radky` moves the rest down by itself.
    int r = 0;
    for (const auto& [popis, e] : radky) {
        gq->addWidget(new QLabel(txt1(popis), qx), r, 0);
        gq->addWidget(e, r++, 1);
    }
    CheckBox2 = volbaForm1(qx, "CheckBox2", "Zobrazovat znaky", false);
    CheckBoxQXlinkDesktop = volbaForm1(qx, "CheckBoxQXlinkDesktop", "Vytvořit zástupce na plochu", true);
    CheckBoxQXlinkStart = volbaForm1(qx, "CheckBoxQXlinkStart", "Vytvořit zástupce do nabídky Start", false);
    gq->addWidget(CheckBox2, r++, 1);
    gq->addWidget(CheckBoxQXlinkDesktop, r++, 1);
    gq->addWidget(CheckBoxQXlinkStart, r++, 1);
    lq->addLayout(gq);
    ProgressBar1 = new QProgressBar(qx);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    // Stays hidden until InstalujAplikaci shows it for the length of the job.
    ProgressBar1->hide();
    lq->addWidget(ProgressBar1);
    LabelInstQX1 = new QLabel(qx);
    LabelInstQX1->setObjectName(QStringLiteral("LabelInstQX1"));
    lq->addWidget(LabelInstQX1);
    lq->addStretch(1);
    auto* tq = new QHBoxLayout;
    btnInstQXuloz = tlacitko(qx, tq, "btnInstQXuloz", "Ulož");
    btnInstQXnacti = tlacitko(qx, tq, "btnInstQXnacti", "Načti");
    tq->addStretch(1);
    btnInstQXinstal = tlacitko(qx, tq, "btnInstQXinstal", "Nainstalovat");
    btnInstQXkonec = tlacitko(qx, tq, "btnInstQXkonec", "Ukončit");
    lq->addLayout(tq);
    PageControl1->addWidget(qx);
}

void TForm1::postavInformace()
{
    auto* info = new QWidget(PageControl1);
    auto* li = new QVBoxLayout(info);
    RichEdit21 = new QTextEdit(info);
    RichEdit21->setObjectName(QStringLiteral("RichEdit21"));
    RichEdit21->setReadOnly(true);
    li->addWidget(RichEdit21, 1);
    btnINfoKonec = tlacitko(info, li, "btnINfoKonec", "Ukončit");
    PageControl1->addWidget(info);
}

// The buttons and the edits to what they do.
void TForm1::propoj()
{
    connect(btnInstalaceFB, &QPushButton::clicked, this, [this] {
        // The wizard restarts at its first page on each entry. Next must be enabled again, because
        // a previous run has left it disabled.
        PageControl21->setCurrentIndex(0);
        btnInstFB_Next->setEnabled(true);
        stranka(InstalaceFB, txt1("Instalace SQL Firebird"));
    });
    connect(btnInstalaceQX, &QPushButton::clicked, this, [this] { stranka(InstalaceQX, txt1("Instalace Korvantis")); });
    connect(btnInstQxOL, &QPushButton::clicked, this, [this] { InstalujFonty(); });
    connect(btnUkazInfo, &QPushButton::clicked, this, [this] { stranka(Informace, txt1("Informace o instalaci")); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { reject(); });
    // These buttons only lead back to the main page and clear the status texts; the dialog itself
    // is left through btnKonec.
    for (QPushButton* b : {btnInstFBkonec, btnInstQXkonec, btnINfoKonec})
        connect(b, &QPushButton::clicked, this, [this] { stranka(Uvod, QString()); });
    connect(btnInstFB_Prev, &QPushButton::clicked, this, [this] {
        // Going back from the first wizard page leaves the wizard. From a later page it steps back
        // by one and enables Next again, which is also how a second run becomes possible after the
        // job has disabled it.
        if (PageControl21->currentIndex() == 0) stranka(Uvod, QString());
        else {
            PageControl21->setCurrentIndex(PageControl21->currentIndex() - 1);
            btnInstFB_Next->setEnabled(true);
        }
    });
    connect(btnInstFB_Next, &QPushButton::clicked, this, [this] {
        const int i = PageControl21->currentIndex();
        if (i >= PageControl21->count() - 1) return;
        PageControl21->setCurrentIndex(i + 1);
        // With three pages, a click on page 0 just moves to page 1. A click on page 1 moves to
        // page 2, the last, and asks whether to start. After a refusal the progress page stays
        // open with nothing run, and a further Next returns early, so the question comes again
        // only after a step back.
        if (i + 1 == PageControl21->count() - 1 && ui::Question(txt1("Spustit instalaci dle zadání"))) InstalujServer();
    });
    // textEdited reports typing but not setText. A password that differs from the default, letter
    // case aside, ticks the change box; typing the default again does not untick it, so the user's
    // own choice is kept.
    connect(EditInstFBsysHeslo, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.toUpper() != VychoziHesloSYSDBA().toUpper()) CheckBoxChangeSUpasw->setChecked(true);
    });
    connect(EditInstFBpocet, &QLineEdit::textEdited, this, [this](const QString& t) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        // Follows the typed count in both directions: "3" ticks the box, while "1", an empty field
        // or "abc" unticks it. A count of one needs no extra subfolders, since the base step
        // already makes d01.
        CheckBoxDxx->setChecked(ok && n > 1);
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool ano) {
        for (QLineEdit* e : {EditInstFBsysHeslo, EditInstFBsysHeslo2})
            e->setEchoMode(ano ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(CheckBox2, &QCheckBox::toggled, this,
            [this](bool ano) { EditInstQXsysHeslo->setEchoMode(ano ? QLineEdit::Normal : QLineEdit::Password); });
    connect(btnInstQXinstal, &QPushButton::clicked, this, [this] { InstalujAplikaci(); });
    connect(btnInstQXuloz, &QPushButton::clicked, this, [this] { btnInstQXulozClick(); });
    connect(btnInstQXnacti, &QPushButton::clicked, this, [this] { btnInstQXnactiClick(); });
}

void TForm1::nactiNapovedu()
{
    const auto nacti = [this](QTextEdit* kam, const QString& jmeno) {
        const QString soubor = QDir(slozka_).absoluteFilePath(QStringLiteral("docs/") + jmeno);
        QFile f(soubor);
        // A missing file costs only a message with the full path and the system's reason. The
        // return value decides whether the second text is tried.
        if (!f.open(QIODevice::ReadOnly)) {
            ui::ShowMessage(txt1("Nelze načíst text nápovědy:\r") + soubor + QLatin1Char('\r') + f.errorString());
            return false;
        }
        // The texts are written in RTF: shown as their text, not as their markup.
        kam->setPlainText(rtf::text(f.read(1024 * 1024)));
        return true;
    };
    // Without the welcome text the built-in one stays and the information text is not read.
    if (nacti(RichEdit1, QStringLiteral("uvod_CS.rtf"))) nacti(RichEdit21, QStringLiteral("uvodFB_CS.rtf"));
}

void TForm1::stranka(int i, const QString& panel0)
{
    // The single way to change the main page. It also sets the left status text and wipes the
    // right one, so a message from one job does not linger over another.
    PageControl1->setCurrentIndex(i);
    StatusPanel0->setText(panel0);
    StatusPanel1->clear();
}

void TForm1::InstalujServer()
{
    // The job runs in this thread and lets events through from its callback, so Next is disabled
    // first, and the processEvents below paints the emptied progress page before the blocking work
    // begins.
    btnInstFB_Next->setEnabled(false);
    Memo1->clear();
    QApplication::processEvents();
    instalace::ParametryServeru p;
    p.server = EditInstFBserverName->text().trimmed();
    // The password is taken exactly as typed, blanks included, whereas the server name is trimmed.
    p.heslo = EditInstFBsysHeslo->text();
    p.spojeni = CheckBoxInstalFB->isChecked();
    p.zmenitHeslo = CheckBoxChangeSUpasw->isChecked();
    p.merval = CheckBoxAddMerval->isChecked();
    p.prenos = CheckBoxAddPrenos->isChecked();
    p.data = CheckBoxData->isChecked();
    p.podslozky = CheckBoxDxx->isChecked();
    p.slozkaDat = EditInstFBdata->text();
    p.pocet = EditInstFBpocet->text();
    // Compared here because the job receives just one password and cannot know about the second
    // field. Nothing has been sent to the server yet, and Next is enabled again by stepping back.
    if (p.heslo != EditInstFBsysHeslo2->text()) {
        ui::ShowMessage(txt1("Heslo a jeho ověření se liší !"));
        return;
    }
    const instalace::Vysledek v = instalace::InstalujServer(p, [this](const QStringList& radky) {
        // The callback hands over the whole list each time, not just the new line, because the job
        // also extends its last line with the result. The text is therefore replaced rather than
        // appended.
        Memo1->setPlainText(radky.join(QLatin1Char('\n')));
        QApplication::processEvents();
    });
    // `provedeno` says that the input checks passed and the work began, not that it succeeded;
    // errors arrive in `zpravy`. The program page takes over the server name, and the password
    // only when this job was asked to change it.
    if (v.provedeno) {
        if (p.zmenitHeslo) EditInstQXsysHeslo->setText(p.heslo);
        EditInstQXserverName->setText(p.server);
    }
    for (const QString& z : v.zpravy) ui::ShowMessage(z);
}

instalace::ParametryAplikace TForm1::parametryAplikace() const
{
    instalace::ParametryAplikace p;
    // The single place that reads the program page, shared by installing, saving and loading.
    // Texts are trimmed except the password.
    p.cil = EditInstQXcil->text().trimmed();
    p.heslo = EditInstQXsysHeslo->text();
    p.server = EditInstQXserverName->text().trimmed();
    p.dbPath = EditInstQXdbPathName->text().trimmed();
    p.cisloPC = EditInstQXcisloPC->text().trimmed();
    p.plocha = CheckBoxQXlinkDesktop->isChecked();
    p.nabidka = CheckBoxQXlinkStart->isChecked();
    p.slozkaInstalace = slozka_;
    // Empty folders are passed on as they are; the job replaces them with the user's standard
    // locations.
    p.slozkaPlochy = slozkaPlochy;
    p.slozkaNabidky = slozkaNabidky;
    p.slozkaFontu = slozkaFontu;
    return p;
}

void TForm1::InstalujAplikaci()
{
    TDotazyOknem dotazy;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The bar is handed to the job, which connects it to the unpacking, while the callback reports
    // the named steps in two labels. Events are processed after each step, as otherwise the labels
    // would not repaint before the job returns.
    const instalace::Vysledek v = instalace::InstalujAplikaci(parametryAplikace(), dotazy, ProgressBar1, [this](const QString& k) {
        LabelInstQX1->setText(k);
        StatusPanel1->setText(k);
        QApplication::processEvents();
    });
    ProgressBar1->hide();
    LabelInstQX1->clear();
    for (const QString& z : v.zpravy) ui::ShowMessage(z);
}

void TForm1::InstalujFonty()
{
    const QString z = instalace::InstalujFonty(slozka_, slozkaFontu);
    // An empty result means that no font was copied, for instance because they are already there,
    // and then the user sees nothing.
    if (!z.isEmpty()) ui::ShowMessage(z);
}

void TForm1::btnInstQXulozClick()
{
    const QString soubor = ui::ChooseFile(txt1("Uložení parametrů instalace Korvantis"), slozka_,
                                          txt1("Textové soubory (*.txt)"), true);
    // An empty name ends the action with no message and no change.
    if (soubor.isEmpty()) return;
    if (!instalace::UlozParametry(soubor, parametryAplikace())) {
        ui::ShowMessage(txt1("Nelze zapsat soubor ") + soubor + QStringLiteral(" !"));
        return;
    }
    StatusPanel1->setText(txt1("Uloženy parametry instalace Korvantis"));
}

void TForm1::btnInstQXnactiClick()
{
    const QString soubor = ui::ChooseFile(txt1("Načtení parametrů instalace Korvantis"), slozka_,
                                          txt1("Textové soubory (*.txt)"));
    if (soubor.isEmpty()) return;
    // Starts from the current fields, so the password stays as typed when the file has none. The
    // four other values are replaced, and one that is absent from the file empties its field. The
    // check boxes are left alone.
    instalace::ParametryAplikace p = parametryAplikace();
    if (!instalace::NactiParametry(soubor, p)) {
        ui::ShowMessage(txt1("Nelze načíst soubor ") + soubor + QStringLiteral(" !"));
        return;
    }
    EditInstQXcil->setText(p.cil);
    EditInstQXserverName->setText(p.server);
    EditInstQXdbPathName->setText(p.dbPath);
    EditInstQXcisloPC->setText(p.cisloPC);
    EditInstQXsysHeslo->setText(p.heslo);
    StatusPanel1->setText(txt1("Načteny parametry instalace Korvantis"));
}

bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    // Returning true stops the event here, so the edit never sees it; everything else goes on to
    // QDialog.
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}
