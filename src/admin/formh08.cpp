// The window "Záloha dat": its pages, the backup, the restore with its
// questions and safety backup, the list of backups and the settings.
#include "admin/formh08.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "platform/ui.h"
#include "platform/zip.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/paramrow.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

namespace {

// Runs the backup window over the zaloha service. Nacti loads the settings and keys first, because
// the file names, the folder of the restore page and the jobs are all derived from them. The pages
// then feed btnZalohaClick and btnObnovaClick, which build a job with ukol, hand it to the service
// and get progress back through zapisPrubeh. A restore first closes the program's open windows and
// makes a safety backup, and goes on only if both succeed. The flag pracuje_ keeps a second backup
// or restore from starting while the service works. OtevriZalohuDat shows the window modally or
// runs one backup at once.
QButtonGroup* dvePolozky(QWidget* rodic, QBoxLayout* l, const QString& titulek, const QString& jmeno)
{
    auto* box = new QGroupBox(titulek, rodic);
    box->setObjectName(jmeno);
    auto* bl = new QHBoxLayout(box);
    auto* g = new QButtonGroup(box);
    int i = 0;
    for (const QString& t : {QStringLiteral("Data zvolené firmy"), QStringLiteral("Společná data")}) {
        auto* b = new QRadioButton(t, box);
        // The ids follow the order of the texts, 0 for the firm and 1 for the common data; the
        // rest of the window tests checkedId() == 1, so the order must not change.
        g->addButton(b, i++);
        bl->addWidget(b);
    }
    g->button(0)->setChecked(true);
    l->addWidget(box);
    return g;
}

QPushButton* tlacitko(QWidget* rodic, const QString& text, const QString& jmeno)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(jmeno);
    // In a QDialog, Enter pressed in an edit would otherwise click an auto-default button and
    // could start a backup or a restore by accident.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the widgets only; the values come from Nacti, which has to run before the window is used.
// The tab order matters: propoj and zapisPrubeh take index 1 for the restore page.
TFormH08::TFormH08(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormH08"));
    setWindowTitle(QStringLiteral("Záloha dat"));
    setModal(true);
    resize(760, 560);
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Aktuální zvolená firma:"), this));
    EditFirma = new QLineEdit(this);
    EditRok = new QLineEdit(this);
    for (QLineEdit* e : {EditFirma, EditRok}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    EditRok->setMaximumWidth(60);
    horni->addWidget(EditFirma, 1);
    horni->addWidget(EditRok);
    btnKonec = tlacitko(this, QStringLiteral("Zavřít"), QStringLiteral("btnKonec"));
    horni->addWidget(btnKonec);
    hlavni->addLayout(horni);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    hlavni->addWidget(PageControl1, 1);
    PageControl1->addTab(strankaZalohy(), QStringLiteral("Zálohování dat"));
    PageControl1->addTab(strankaObnovy(), QStringLiteral("Obnova dat"));
    PageControl1->addTab(strankaNastaveni(), QStringLiteral("Nastavení"));
    // Comes last because it connects widgets that the three page builders create; before them the
    // pointers are still null and the signals would stay unconnected.
    propoj();
}

// The page is created without a parent and belongs to the tab widget once addTab takes it. The
// same holds for the other two pages.
QWidget* TFormH08::strankaZalohy()
{
    auto* s1 = new QWidget;
    auto* l1 = new QVBoxLayout(s1);
    auto* f1 = new QFormLayout;
    EditSouborZal1 = new QLineEdit(s1);
    EditSouborZal1->setObjectName(QStringLiteral("EditSouborZal1"));
    // The path is computed by obnovSouborZalohy and read back by btnZalohaClick as the target
    // file, so what the user sees here is what gets written.
    EditSouborZal1->setReadOnly(true);
    f1->addRow(QStringLiteral("Umístění souboru zálohy:"), EditSouborZal1);
    l1->addLayout(f1);
    RadioGroup1 = dvePolozky(s1, l1, QStringLiteral("Zálohovat"), QStringLiteral("RadioGroup1"));
    CheckBoxZip1 = new QCheckBox(QStringLiteral("Provést komprimaci zálohy"), s1);
    CheckBoxZip1->setObjectName(QStringLiteral("CheckBoxZip1"));
    l1->addWidget(CheckBoxZip1);
    btnZaloha = tlacitko(s1, QStringLiteral("Vytvořit zálohu dat"), QStringLiteral("btnZaloha"));
    l1->addWidget(btnZaloha);
    ProgressBar1 = new QProgressBar(s1);
    ProgressBar1->setVisible(false);
    l1->addWidget(ProgressBar1);
    Memo1 = new QPlainTextEdit(s1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    l1->addWidget(Memo1, 1);
    return s1;
}

QWidget* TFormH08::strankaObnovy()
{
    auto* s2 = new QWidget;
    auto* l2 = new QVBoxLayout(s2);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(QStringLiteral("Umístění souboru zálohy:"), s2));
    EditSouborZal2 = new QLineEdit(s2);
    EditSouborZal2->setObjectName(QStringLiteral("EditSouborZal2"));
    r2->addWidget(EditSouborZal2, 1);
    btnNajdiCestu = tlacitko(s2, QStringLiteral("Najít umístění zálohy"), QStringLiteral("btnNajdiCestu"));
    r2->addWidget(btnNajdiCestu);
    l2->addLayout(r2);
    RadioGroup2 = dvePolozky(s2, l2, QStringLiteral("Obnovit"), QStringLiteral("RadioGroup2"));
    CheckBoxZip2 = new QCheckBox(QStringLiteral("Provést dekomprimaci zálohy"), s2);
    CheckBoxZip2->setObjectName(QStringLiteral("CheckBoxZip2"));
    l2->addWidget(CheckBoxZip2);
    // The eight columns must keep the order of the values that NactiSeznamZaloh puts into each
    // row.
    DBGrid2 = new QTableWidget(0, 8, s2);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Č."), QStringLiteral("Firma"), QStringLiteral("Období"),
                                        QStringLiteral("Název"), QStringLiteral("Datum"), QStringLiteral("Uživatel"),
                                        QStringLiteral("Délka"), QStringLiteral("Soubor")});
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at a time, since btnObnovaClick uses the current row as the index into
    // seznam_. Sorting the grid by its headers would break that match.
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->setVisible(false);
    l2->addWidget(DBGrid2, 1);
    btnObnova = tlacitko(s2, QStringLiteral("Obnovit data ze zálohy"), QStringLiteral("btnObnova"));
    l2->addWidget(btnObnova);
    ProgressBar2 = new QProgressBar(s2);
    ProgressBar2->setVisible(false);
    l2->addWidget(ProgressBar2);
    Memo2 = new QPlainTextEdit(s2);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    l2->addWidget(Memo2);
    return s2;
}

QWidget* TFormH08::strankaNastaveni()
{
    auto* s3 = new QWidget;
    auto* l3 = new QVBoxLayout(s3);
    auto* g3 = new QGroupBox(QStringLiteral("Nastavení zálohování"), s3);
    auto* f3 = new QFormLayout(g3);
    EditSoub3 = new QLineEdit(g3);
    EditSoub3->setObjectName(QStringLiteral("EditSoub3"));
    EditSoub3->setToolTip(QStringLiteral("Zde bude umístěna vytvořená záloha dat, napr. F:\\ZALOHA  (bez koncového lomítka)"));
    EditWorkDir = new QLineEdit(g3);
    EditWorkDir->setObjectName(QStringLiteral("EditWorkDir"));
    EditWorkDir->setToolTip(QStringLiteral("Složka na disku PC ve kterém je spuštěn SQL server Firebird (např. win: d:\\zaloha\\   linux: /data/zaloha/ )"));
    EditShareDir = new QLineEdit(g3);
    EditShareDir->setObjectName(QStringLiteral("EditShareDir"));
    EditShareDir->setToolTip(QStringLiteral("Cesta k nasdílené pracovní složce na serveru z pohledu PC na kterém se provádí záloha dat (např. Q:\\zaloha)"));
    f3->addRow(QStringLiteral("Umístění souboru zálohy:"), EditSoub3);
    f3->addRow(QStringLiteral("Pracovní složka na serveru:"), EditWorkDir);
    f3->addRow(QStringLiteral("Cesta k pracovní složce:"), EditShareDir);
    auto* cis = new QGroupBox(QStringLiteral("Číslování kopií"), g3);
    cis->setObjectName(QStringLiteral("RadioGroupCis3"));
    auto* cl = new QVBoxLayout(cis);
    // Ids 0, 1 and 2 stand for the running order, the day of the week and the day of the month.
    // btnUlozParClick turns them into Cislovani, and naplnNastaveni goes back by casting the value
    // to an id.
    RadioGroupCis3 = new QButtonGroup(cis);
    int i = 0;
    for (const QString& t : {QStringLiteral("Běžné pořadí"), QStringLiteral("Den v týdnu"), QStringLiteral("Den v měsíci")}) {
        auto* b = new QRadioButton(t, cis);
        RadioGroupCis3->addButton(b, i++);
        cl->addWidget(b);
    }
    f3->addRow(cis);
    EditPocet3 = new QLineEdit(g3);
    EditPocet3->setObjectName(QStringLiteral("EditPocet3"));
    f3->addRow(QStringLiteral("Počet generací (pro běžné pořadí)"), EditPocet3);
    CheckBoxZip3 = new QCheckBox(QStringLiteral("Provádět komprimaci zálohy"), g3);
    CheckBoxLog3 = new QCheckBox(QStringLiteral("Zapisovat průběh zálohování do logu"), g3);
    CheckBox33 = new QCheckBox(QStringLiteral("Upozorňovat na vytváření zálohy dat"), g3);
    CheckBoxZip3->setObjectName(QStringLiteral("CheckBoxZip3"));
    CheckBoxLog3->setObjectName(QStringLiteral("CheckBoxLog3"));
    CheckBox33->setObjectName(QStringLiteral("CheckBox33"));
    for (QCheckBox* c : {CheckBoxZip3, CheckBoxLog3, CheckBox33}) f3->addRow(c);
    btnUlozPar = tlacitko(g3, QStringLiteral("Uložit nastavení"), QStringLiteral("btnUlozPar"));
    f3->addRow(btnUlozPar);
    l3->addWidget(g3);
    auto* h3 = new QGroupBox(QStringLiteral("Heslo pro zálohování a obnovu dat (uživatel SYSDBA)"), s3);
    auto* hf = new QFormLayout(h3);
    EditHeslo1 = new QLineEdit(h3);
    EditHeslo2 = new QLineEdit(h3);
    EditHeslo1->setObjectName(QStringLiteral("EditHeslo1"));
    EditHeslo2->setObjectName(QStringLiteral("EditHeslo2"));
    for (QLineEdit* e : {EditHeslo1, EditHeslo2}) e->setEchoMode(QLineEdit::Password);
    hf->addRow(QStringLiteral("Heslo pro přístup"), EditHeslo1);
    hf->addRow(QStringLiteral("Ověření hesla"), EditHeslo2);
    btnUlozHeslo = tlacitko(h3, QStringLiteral("Uložit heslo"), QStringLiteral("btnUlozHeslo"));
    hf->addRow(btnUlozHeslo);
    l3->addWidget(h3);
    l3->addStretch(1);
    return s3;
}

// The buttons, the choices and the password edits to what they do.
void TFormH08::propoj()
{
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnZaloha, &QPushButton::clicked, this, [this] { btnZalohaClick(); });
    connect(btnObnova, &QPushButton::clicked, this, [this] { btnObnovaClick(); });
    connect(btnUlozPar, &QPushButton::clicked, this, [this] { btnUlozParClick(); });
    connect(btnUlozHeslo, &QPushButton::clicked, this, [this] { btnUlozHesloClick(); });
    // idClicked comes from the user's clicks, not from setChecked, which is why Nacti refreshes
    // the file and the folder itself after resetting the choices.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { obnovSouborZalohy(); });
    connect(CheckBoxZip1, &QCheckBox::toggled, this, [this] { obnovSouborZalohy(); });
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] {
        // The folder has to be set first, because the list is read from the text of that edit.
        obnovSlozkuObnovy();
        NactiSeznamZaloh();
    });
    // The list depends on this box, as its state is passed to the service together with the
    // folder; without a reload the rows would belong to the other setting.
    connect(CheckBoxZip2, &QCheckBox::toggled, this, [this] { NactiSeznamZaloh(); });
    connect(EditSouborZal2, &QLineEdit::editingFinished, this, [this] { NactiSeznamZaloh(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        // The list is read on entering the restore page, so backups made meanwhile on the first
        // page are looked for too.
        if (i == 1) NactiSeznamZaloh();
    });
    connect(btnNajdiCestu, &QPushButton::clicked, this, [this] {
        QFileDialog d(this, QStringLiteral("Najít umístění zálohy"), EditSouborZal2->text());
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
        EditSouborZal2->setText(d.selectedFiles().constFirst());
        // setText does not emit editingFinished, so the list needs this explicit reload after a
        // folder is picked.
        NactiSeznamZaloh();
    });
    auto hesla = [this] {
        // Both edits must hold the same non-empty text: "abc" and "ab" leave the button off, "abc"
        // twice turns it on. btnUlozHesloClick repeats the test for calls that do not come from
        // the button.
        btnUlozHeslo->setEnabled(!EditHeslo1->text().isEmpty() && EditHeslo1->text() == EditHeslo2->text());
    };
    connect(EditHeslo1, &QLineEdit::textChanged, this, hesla);
    connect(EditHeslo2, &QLineEdit::textChanged, this, hesla);
}

// Prepares the window for the current firm and year from TH002. The order counts: the program
// folder gives klic_, the older key is carried over under it, and only then are the settings read.
// klicDat_ identifies the firm's data set and must be ready before the file names are computed.
bool TFormH08::Nacti()
{
    slozkaProgramu_ = SlozkaProgramuZaloh();
    klic_ = zaloha::KlicZalohy(QDir::toNativeSeparators(slozkaProgramu_));
    klicDat_ = zaloha::KlicDat(TH002.CisloFirmy, TH002.CU, TH002.Rok.str());
    // Has to precede NactiNastaveni, otherwise the settings carried over from the older key would
    // not be seen in this opening. FormH02 may be null, and then the step is skipped.
    if (FormH02) FormH02->PrevedBackupKlic(klic_);
    nastaveni_ = zaloha::NactiNastaveni(klic_, slozkaProgramu_);
    EditFirma->setText(TH002.Nazev.str().trimmed());
    EditRok->setText(TH002.Rok.str().trimmed());
    naplnNastaveni();
    PageControl1->setCurrentIndex(0);
    RadioGroup1->button(0)->setChecked(true);
    RadioGroup2->button(0)->setChecked(true);
    CheckBoxZip1->setChecked(nastaveni_.zip);
    CheckBoxZip2->setChecked(nastaveni_.zip);
    Memo1->clear();
    Memo2->clear();
    btnUlozHeslo->setEnabled(false);
    QString pripomenout;
    try {
        pripomenout = VratParam(TH002.LanCisloPC, QStringLiteral("ZALOHADAT1"));
    } catch (const std::exception& e) {
        // A parameter that cannot be read is no reason to keep the window shut: the error is
        // logged, the text stays empty and the reminder box ends up unchecked.
        ZapisLog(QString::fromUtf8(e.what()));
    }
    CheckBox33->setChecked(pripomenout == QLatin1String("A"));
    obnovSouborZalohy();
    obnovSlozkuObnovy();
    btnZaloha->setFocus();
    return true;
}

// Shows nastaveni_ on the settings page. It runs after loading and again after saving, so the
// edits then display the values really in force.
void TFormH08::naplnNastaveni()
{
    EditSoub3->setText(nastaveni_.slozkaZalohy);
    EditWorkDir->setText(nastaveni_.pracovniSlozka);
    EditShareDir->setText(nastaveni_.sdilenaSlozka);
    // The cast relies on the values of Cislovani being equal to the button ids 0 to 2; for another
    // value button() returns null and the call would crash.
    RadioGroupCis3->button(int(nastaveni_.cislovani))->setChecked(true);
    EditPocet3->setText(QString::number(nastaveni_.pocetGeneraci));
    CheckBoxZip3->setChecked(nastaveni_.zip);
    CheckBoxLog3->setChecked(nastaveni_.zapisLog);
}

// Works out the target file from the settings, the data set, the compression box, the current
// generation and today's date. It must run after a change to any of the first four; the key "sys"
// stands for the common data, klicDat_ for the firm's.
void TFormH08::obnovSouborZalohy()
{
    const bool spolecna = RadioGroup1->checkedId() == 1;
    const QString k = spolecna ? QStringLiteral("sys") : klicDat_;
    EditSouborZal1->setText(zaloha::SouborZalohy(nastaveni_, k, CheckBoxZip1->isChecked(), zaloha::Generace(klic_, k),
                                                 programtime::today()));
}

void TFormH08::obnovSlozkuObnovy()
{
    const bool spolecna = RadioGroup2->checkedId() == 1;
    // The service is asked for a full backup file name and path() cuts it down to the folder:
    // D:/zaloha/a.dat gives D:/zaloha. The generation 1 and the missing compression only serve to
    // form that name.
    EditSouborZal2->setText(QFileInfo(zaloha::SouborZalohy(nastaveni_, spolecna ? QStringLiteral("sys") : klicDat_, false, 1,
                                                           programtime::today()))
                                .path());
}

void TFormH08::zapisPrubeh(const QString& text)
{
    // The open page decides the memo, so a backup reports on the first page and a restore on the
    // second.
    QPlainTextEdit* m = PageControl1->currentIndex() == 1 ? Memo2 : Memo1;
    m->appendPlainText(programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(" - ") + text);
    // The service calls back on this thread, so the new line is painted only if events are
    // processed here. User input is held back, so that a click cannot start something else in the
    // middle of a backup; Qt delivers it later.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Builds the part of a job that a backup, a safety backup and a restore share: server, database,
// descriptions, user and password. The caller must still fill in soubor and zip.
zaloha::Ukol TFormH08::ukol(bool spolecna) const
{
    zaloha::Ukol u;
    u.server = TH002.ServerName.str().trimmed();
    u.databaze = spolecna ? TH002.Sys_DBName : TH002.DataDBName;
    u.popisDat = spolecna ? QStringLiteral("společná data")
                          : TH002.Nazev.str().trimmed() + QStringLiteral(" - ") + TH002.Rok.str().trimmed();
    u.firma = spolecna ? QStringLiteral("Společná data") : TH002.Nazev.str().trimmed();
    u.obdobi = spolecna ? QStringLiteral("----") : TH002.Rok.str().trimmed();
    u.uzivatel = TH002.Uzivatel.str().trimmed();
    u.heslo = zaloha::NactiHeslo(klic_);
    // The password saved for this installation has priority; the one held in TH002 is used only
    // when none is saved.
    if (u.heslo.isEmpty()) u.heslo = TH002.SysPasword.str().trimmed();
    return u;
}

bool TFormH08::btnZalohaClick()
{
    // Guards against a second start while the first is running. Nothing is reported, the call just
    // returns false.
    if (pracuje_) return false;
    pracuje_ = true;
    btnZaloha->setEnabled(false);
    const bool spolecna = RadioGroup1->checkedId() == 1;
    zaloha::Ukol u = ukol(spolecna);
    u.soubor = EditSouborZal1->text();
    u.zip = CheckBoxZip1->isChecked();
    // DataModule2 is shared, so it gets the bar only for the duration of the call and only when
    // the window is visible. The pointer is set back to null afterwards, as the dialog and its bar
    // are destroyed when OtevriZalohuDat returns.
    DataModule2->ProgressBarZip1 = isVisible() ? ProgressBar1 : nullptr;
    ProgressBar1->setVisible(u.zip && isVisible());
    const zaloha::Vysledek v = zaloha::Zalohuj(nastaveni_, u, [this](const QString& t) { zapisPrubeh(t); });
    DataModule2->ProgressBarZip1 = nullptr;
    ProgressBar1->setVisible(false);
    // Only a successful backup in the running order moves the generation on; after a failure the
    // next attempt uses the same one. The day-based numberings take their place from the date and
    // need no counter.
    if (v && nastaveni_.cislovani == zaloha::Cislovani::Poradi) {
        zaloha::DalsiGenerace(klic_, spolecna ? QStringLiteral("sys") : klicDat_, nastaveni_.pocetGeneraci);
        // The generation is part of the file name, so without this the edit would still offer the
        // file just written and the next backup would go there again.
        obnovSouborZalohy();
    }
    btnZaloha->setEnabled(true);
    pracuje_ = false;
    // A failure is always reported. Success is announced only in the normal window, as the backup
    // before the program's end should not wait for a confirmation.
    if (!v) ui::ShowMessage(v.zprava);
    else if (!provedZalohu) ui::ShowMessage(QStringLiteral("Byla vytvořena záloha dat !"));
    return v.hotovo;
}

// Closes the windows registered in SeznamOken before a restore and returns false at the first one
// that refuses. Windows closed before that one stay closed.
bool TFormH08::zavriOkna()
{
    // A window with an entry in progress keeps it: the restore waits for the user.
    QVector<QPointer<QWidget>> okna;
    // SeznamOken is indexed from 1. The pointers are copied out first, so the loop does not depend
    // on the list while windows are closing, and a QPointer turns null when its window is
    // destroyed by an earlier step.
    for (int i = 1; i <= PocetOken; ++i) okna << SeznamOken[i].Okno;
    for (const QPointer<QWidget>& w : std::as_const(okna)) {
        if (!w) continue;
        // Taken before close(), since the window may be gone afterwards and the message still
        // needs its name.
        const QString nazev = NazevOkna(w.data());
        // A refusal counts only if the window still exists; one that was destroyed during close()
        // is treated as closed.
        if (!w->close() && w) {
            ui::ShowMessage(QStringLiteral("Okno ") + nazev + QStringLiteral(" nelze zavřít: obnova dat přerušena !"));
            return false;
        }
        // close() may merely hide the window, so it is deleted here to let go of what it holds. If
        // it has already deleted itself, data() is null and delete does nothing.
        delete w.data();
        QCoreApplication::processEvents();
    }
    if (hlavniOkno()) hlavniOkno()->NastavTitulek(QString());
    return true;
}

// Runs the restore of the selected row: the questions, closing the windows, the safety backup and
// the restore itself. All questions come before zavriOkna, so a "no" leaves the user's windows as
// they were.
bool TFormH08::btnObnovaClick()
{
    if (pracuje_) return false;
    const int radek = DBGrid2->currentRow();
    // The current row is -1 when nothing is selected; the upper bound keeps the index inside
    // seznam_.
    if (radek < 0 || radek >= int(seznam_.size())) {
        ui::ShowMessage(QStringLiteral("Není vybrána záloha k obnově !"));
        return false;
    }
    const zaloha::Polozka& p = seznam_[size_t(radek)];
    const bool spolecna = RadioGroup2->checkedId() == 1;
    // The firm's name is compared only for firm data, because common data belongs to no single
    // firm. A different name needs an explicit yes, as the question defaults to no.
    if (!spolecna && p.firma != TH002.Nazev.str().trimmed()
        && !ui::QuestionDefaultNo(QStringLiteral("POZOR !! Nesouhlasí název firmy !!\rPokračovat v obnově dat ?")))
        return false;
    ui::ShowMessage(QStringLiteral("K databázi nesmí být připojen žádný uživatel !!"));
    if (!ui::Question(QStringLiteral("Opravdu chcete obnovit data ?"))) return false;
    if (!zavriOkna()) return false;
    pracuje_ = true;
    btnObnova->setEnabled(false);
    const auto prubeh = [this](const QString& t) { zapisPrubeh(t); };
    zapisPrubeh(QStringLiteral("Vytvářím bezpečnostní kopii aktuálních dat ..."));
    zaloha::Ukol pojistka = ukol(spolecna);
    // The safety backup goes to a file name of its own from SouborPojistky and does not touch the
    // generation counter. It is compressed whatever the check boxes say, and "BK " marks its
    // description.
    pojistka.soubor = zaloha::SouborPojistky(nastaveni_, spolecna ? QStringLiteral("sys") : klicDat_, programtime::today());
    pojistka.zip = true;
    pojistka.popisDat = QStringLiteral("BK ") + pojistka.popisDat;
    zaloha::Vysledek v = zaloha::Zalohuj(nastaveni_, pojistka, prubeh);
    // The current data may be overwritten only once their copy exists; if the safety backup fails,
    // Obnov is not called at all.
    if (v) {
        zaloha::Ukol u = ukol(spolecna);
        QString slozka = EditSouborZal2->text();
        while (slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\'))) slozka.chop(1);
        // Trailing separators are removed above, so the path gets exactly one: "D:/zaloha//" and
        // "a.dat" give "D:/zaloha/a.dat". The name comes from nazev of the selected row.
        u.soubor = slozka + QLatin1Char('/') + p.nazev;
        u.zip = CheckBoxZip2->isChecked();
        v = zaloha::Obnov(nastaveni_, u, prubeh);
        // In the running order a restore moves the restored data set's
        // generation on, as a backup does.
        if (v && nastaveni_.cislovani == zaloha::Cislovani::Poradi) {
            zaloha::DalsiGenerace(klic_, spolecna ? QStringLiteral("sys") : klicDat_, nastaveni_.pocetGeneraci);
            obnovSouborZalohy();
        }
    } else {
        // The service's own reason is kept after the sentence that tells the user the restore did
        // not take place.
        v.zprava = QStringLiteral("Bezpečnostní kopii aktuálních dat se nepodařilo vytvořit, obnova dat neproběhla !\r") + v.zprava;
    }
    btnObnova->setEnabled(true);
    pracuje_ = false;
    ui::ShowMessage(v ? QStringLiteral("Byla provedena obnova dat !") : v.zprava);
    return v.hotovo;
}

// Reads the backups of the chosen folder into seznam_ and rebuilds the grid from it, row r showing
// seznam_[r]. The restore button is off during the reading and comes back only for a list with at
// least one row.
void TFormH08::NactiSeznamZaloh()
{
    btnObnova->setEnabled(false);
    const zaloha::SeznamZalohSlozky z = zaloha::SeznamZaloh(EditSouborZal2->text(), CheckBoxZip2->isChecked());
    seznam_ = z.polozky;
    DBGrid2->setRowCount(int(seznam_.size()));
    for (int r = 0; r < int(seznam_.size()); ++r) {
        const zaloha::Polozka& p = seznam_[size_t(r)];
        const QStringList hodnoty = {QString::number(p.id), p.firma, p.obdobi, p.nazev, p.datum, p.jmeno,
                                     QString::number(p.delka), p.soubor};
        // The grid owns its items: setItem deletes the one it replaces, and a smaller row count
        // removes the surplus, so nothing has to be freed here.
        for (int c = 0; c < hodnoty.size(); ++c) DBGrid2->setItem(r, c, new QTableWidgetItem(hodnoty.at(c)));
    }
    if (!seznam_.empty()) DBGrid2->setCurrentCell(0, 0);
    btnObnova->setEnabled(!seznam_.empty());
    // Shown last, when the grid and the button already match the new list. An error does not rule
    // out rows that were read.
    if (!z.chyba.isEmpty()) ui::ShowMessage(z.chyba);
}

bool TFormH08::btnUlozParClick()
{
    // The changes are collected in a copy, so a rejected folder leaves nastaveni_ and the stored
    // settings untouched.
    zaloha::Nastaveni n = nastaveni_;
    n.slozkaZalohy = EditSoub3->text().trimmed();
    // Removes closing slashes but keeps at least one character: "F:\ZALOHA\" becomes "F:\ZALOHA",
    // while "/" stays the root folder.
    while (n.slozkaZalohy.size() > 1 && (n.slozkaZalohy.endsWith(QLatin1Char('/')) || n.slozkaZalohy.endsWith(QLatin1Char('\\'))))
        n.slozkaZalohy.chop(1);
    n.pracovniSlozka = EditWorkDir->text().trimmed();
    n.sdilenaSlozka = EditShareDir->text().trimmed();
    const QString chyba = zaloha::ChybaSlozky(n.slozkaZalohy);
    if (!chyba.isEmpty()) {
        EditSoub3->setFocus();
        ui::ShowMessage(chyba);
        return false;
    }
    const int typ = RadioGroupCis3->checkedId();
    // With no button checked the id is -1, which falls to the running order like 0.
    n.cislovani = typ == 1 ? zaloha::Cislovani::DenVTydnu : typ == 2 ? zaloha::Cislovani::DenVMesici : zaloha::Cislovani::Poradi;
    bool ok = false;
    n.pocetGeneraci = EditPocet3->text().trimmed().toInt(&ok);
    // Text that is not a whole number of at least 1 becomes 3: "", "abc" and "0" all end so, while
    // "5" stays.
    if (!ok || n.pocetGeneraci < 1) n.pocetGeneraci = 3;
    n.zip = CheckBoxZip3->isChecked();
    n.zapisLog = CheckBoxLog3->isChecked();
    zaloha::UlozNastaveni(klic_, n);
    nastaveni_ = n;
    // Writes the adjusted values back, so the user sees the shortened folder or the replaced
    // count. The file on the backup page is then recomputed from the new settings.
    naplnNastaveni();
    obnovSouborZalohy();
    try {
        // The reminder is stored as a parameter of this computer, apart from the backup settings.
        // A failure here is only logged and the method still returns true, since the settings
        // themselves were already handed over for saving.
        ZapisParam(TH002.LanCisloPC, QStringLiteral("ZALOHADAT1"), CheckBox33->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    return true;
}

void TFormH08::btnUlozHesloClick()
{
    if (EditHeslo1->text().isEmpty() || EditHeslo1->text() != EditHeslo2->text()) return;
    zaloha::UlozHeslo(klic_, EditHeslo1->text());
    // The running session takes the new password over too, so it does not have to wait for the
    // next start.
    TH002.SysPasword = EditHeslo1->text().left(20);
    // Clearing the edits fires textChanged, which turns the save button off again.
    EditHeslo1->clear();
    EditHeslo2->clear();
}

// The dialog lives on the stack and is gone on return, so each opening starts with freshly read
// settings. provedZalohu has to be set before the backup, which uses it to leave out the success
// message.
void OtevriZalohuDat(bool automaticky)
{
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    TFormH08 d(hlavni);
    d.provedZalohu = automaticky;
    if (!d.Nacti()) return;
    if (automaticky) {
        // the backup before the end runs at once; the window shows its progress and closes
        d.show();
        // The window must already be visible here, because btnZalohaClick shows the progress bar
        // only in a visible window. Its result is not used: the window closes after a failed
        // backup as well, once the message has been confirmed.
        d.btnZalohaClick();
        d.accept();
        return;
    }
    SpustDialog(d);
}

void RegistrujZalohuDat()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormH08"), QStringLiteral("mnuZalohaDat"), QStringLiteral("Záloha dat"),
                          [] { OtevriZalohuDat(false); });
}

QString SlozkaProgramuZaloh()
{
    // Without FormH02, or while its programDir is empty, the program's own folder is used. Nacti
    // derives the settings key from this result, so a different folder means a different set of
    // settings.
    return FormH02 && !FormH02->programDir.isEmpty() ? FormH02->programDir : programFolder();
}
