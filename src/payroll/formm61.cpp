/*
 * Closes a payroll month, posts its wages to accounting, and carries the payroll data over to the
 * next year's database. The posting runs in steps: the calculation fills zauctovani_, and printing
 * and writing then work from that stored result, so their buttons wait for it. The monthly and
 * yearly steps are done by uzaverkamezd; the window collects the parameters from the global
 * records, shows the returned log, and rereads the payroll parameters afterwards. The date typed
 * in Edit2 reaches both posting and closing through datumZauct_, which is kept current by the
 * field's change signal.
 */
#include "payroll/formm61.h"
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "payroll/cislamezd.h"
#include "payroll/formm01.h"
#include "payroll/nahledzauctovani.h"
#include "payroll/obdobimezdokna.h"
#include "payroll/tm001.h"
#include "payroll/uzaverkamezd.h"
#include "payroll/zauctovanimezd.h"
#include "platform/memtable/memtable.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

namespace {

QString t61(const char* t) { return QString::fromUtf8(t); }

// The button is made without a parent; the layout it is added to gives it one and thereby its
// owner.
QPushButton* tlacitko(const char* jmeno, const char* text)
{
    auto* b = new QPushButton(t61(text));
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

QPlainTextEdit* memo(const char* jmeno)
{
    auto* m = new QPlainTextEdit;
    m->setObjectName(QLatin1String(jmeno));
    m->setReadOnly(true);
    return m;
}

// The business year's first and last day; the calendar year of the firm's
// year when the stock parameters leave them empty.
QDate prvniDenRoku()
{
    // With Datum0101 empty and the firm's year 2024 this gives 1 January 2024. A business year
    // that starts in another month comes from the stock parameters.
    return TS001.Datum0101.isValid() ? TS001.Datum0101 : QDate(TH002.Rok.str().toInt(), 1, 1);
}
QDate posledniDenRoku()
{
    return TS001.Datum3112.isValid() ? TS001.Datum3112 : QDate(TH002.Rok.str().toInt(), 12, 31);
}

} // namespace

TFormM61::TFormM61(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormM61"));
    setWindowTitle(t61("Uzávěrka mezd"));
    auto* hlavni = new QVBoxLayout(this);
    auto* hlava = new QGridLayout;
    hlavni->addLayout(hlava);
    hlava->addWidget(new QLabel(t61("Aktuální období:")), 0, 0);
    Label2 = new QLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    hlava->addWidget(Label2, 0, 1);
    hlava->addWidget(new QLabel(t61("Období zpracování:")), 1, 0);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    hlava->addWidget(Edit1, 1, 1);
    hlava->addWidget(new QLabel(t61("Datum zaúčtování:")), 2, 0);
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    hlava->addWidget(Edit2, 2, 1);
    btnKonec = tlacitko("btnKonec", "Konec (Esc)");
    hlava->addWidget(btnKonec, 0, 2);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    hlavni->addWidget(PageControl1);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, t61("Měsíční uzávěrka"));
    PageControl1->addTab(TabSheet2, t61("Roční uzávěrka"));

    auto* s1 = new QVBoxLayout(TabSheet1);
    auto* r1 = new QHBoxLayout;
    s1->addLayout(r1);
    btnMUcVypocet = tlacitko("btnMUcVypocet", "Zaúčtování mezd");
    btnMUcTisk = tlacitko("btnMUcTisk", "Tisk zaúčtování");
    btnMUcZapis = tlacitko("btnMUcZapis", "Zápis do účetnictví");
    btnMUcZapisDisk = tlacitko("btnMUcZapisDisk", "Export zaúčtování");
    btnMUzav = tlacitko("btnMUzav", "Uzávěrka");
    for (QPushButton* b : {btnMUcVypocet, btnMUcTisk, btnMUcZapis, btnMUcZapisDisk, btnMUzav}) r1->addWidget(b);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    s1->addWidget(ProgressBar1);
    DBGrid1 = new QTableWidget(0, 6);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({t61("Druh"), t61("MD"), t61("Dal"), t61("Částka"), t61("Pracovník"), t61("Poznámka")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    s1->addWidget(DBGrid1, 2);
    Memo1 = memo("Memo1");
    s1->addWidget(Memo1, 1);
    connect(btnMUzav, &QPushButton::clicked, this, [this] { btnMUzavClick(); });
    connect(btnMUcVypocet, &QPushButton::clicked, this, [this] { btnMUcVypocetClick(); });
    connect(btnMUcZapis, &QPushButton::clicked, this, [this] { btnMUcZapisClick(); });
    auto* tisky = new QMenu(btnMUcTisk);
    // One menu item for each posting report. Its index is passed on to TiskZauctovani, so the
    // array's order decides both the menu and the report printed.
    for (int i = 0; i < int(std::size(zauctovanimezd::kSestavyZauctovani)); ++i)
        tisky->addAction(t61(zauctovanimezd::kSestavyZauctovani[i].popis), this, [this, i] { TiskZauctovani(i, TiskNahled); });
    btnMUcTisk->setMenu(tisky);

    auto* s2 = new QVBoxLayout(TabSheet2);
    btnRPrevPS = tlacitko("btnRPrevPS", "Převod do násl. roku");
    s2->addWidget(btnRPrevPS);
    ProgressBar2 = new QProgressBar;
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->hide();
    s2->addWidget(ProgressBar2);
    Memo2 = memo("Memo2");
    s2->addWidget(Memo2);
    connect(btnRPrevPS, &QPushButton::clicked, this, [this] { btnRPrevPSClick(); });

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    hlavni->addWidget(StatusBar1);
    Panel1 = new QLabel;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumWidth(200);
    Panel2 = new QLabel;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    StatusBar1->addWidget(Panel1);
    StatusBar1->addWidget(Panel2, 1);
    // a text that is no date leaves the posting dated today
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The date is taken over with every change of the text, so a half-typed date means today
        // until it is complete. Panel1 shows the date that will really be used.
        const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
        datumZauct_ = d.isValid() ? d : programtime::today();
        Panel1->setText(t61("Datum zaúčtování: ") + datumZauct_.toString(QStringLiteral("dd.MM.yyyy")));
    });

    // Comes after the connection above on purpose: filling Edit2 fires textChanged, which gives
    // datumZauct_ its first value and Panel1 its text.
    ZobrazObdobi();
    // When TM001 says the year's months are closed, the yearly page comes first, since the
    // carry-over is what remains to be done.
    PageControl1->setCurrentWidget(TM001.Uzav12 != 0 ? TabSheet2 : TabSheet1);
    // the posting is for double-entry books; its prints and write follow a computation
    btnMUcVypocet->setEnabled(!TH002.JU);
    btnMUcTisk->setEnabled(false);
    btnMUcZapis->setEnabled(false);
    btnMUcZapisDisk->setEnabled(false);
    btnMUzav->setEnabled(true);
    nastavPrevod();
    resize(720, 480);
}

TFormM61::~TFormM61() = default;

// Shows the period from TM001 and sets the posting date back to today. It is also called after a
// monthly closing, so a date typed for the closed month does not carry on to the next one.
void TFormM61::ZobrazObdobi()
{
    Label2->setText(QString::number(TM001.Mes) + QStringLiteral(" - ") + QString::number(TM001.Rok));
    Edit1->setText(QString::number(TM001.Mes));
    Edit2->setText(programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
}

// Panel2 keeps just the latest message, while Memo1 collects them all.
void TFormM61::ZobrazStav(const QString& text)
{
    Panel2->setText(text);
    Memo1->appendPlainText(text);
}

void TFormM61::nastavPrevod()
{
    // The carry-over needs an archived year and a finished December closing. FormH02 may not
    // exist, hence the test before the call. The result depends on TM001, so this has to run again
    // after the parameters are reread.
    btnRPrevPS->setEnabled(FormH02 && FormH02->ArchivniRok(TM001.Rok) && TM001.Uzav12 == 1);
}

void TFormM61::nactiParametry()
{
    // Without FormM01 nothing is reread and TM001 and TM002 stay as they are in memory.
    if (!FormM01) return;
    FormM01->NactiM001(true);
    FormM01->NactiM002(true);
}

// Runs the monthly closing for the period in TM001, not for the month typed in Edit1, which serves
// the posting calculation only.
void TFormM61::btnMUzavClick()
{
    if (!ui::Question(t61("Opravdu chcete provést měsíční uzávěrku ?"))) return;
    uzaverkamezd::ParametryMesicni p;
    // Year times 100 plus month, so March 2024 is 202403.
    p.obdobi = TM001.Rok * 100 + TM001.Mes;
    // The last period follows from the business year's end, so a year ending in another month than
    // December is closed in its own last month.
    p.posledniObdobi = uzaverkamezd::ObdobiData(posledniDenRoku());
    p.podvojne = !TH002.JU;
    p.uctoinstal = TM001.uctoinstal.trimmed();
    p.datumZauctovani = datumZauct_;
    p.cu = TH002.CU;
    p.pracoviste = TH002.LanCisloPC;
    p.zpusVn = TM002.ZpusVn;
    p.parametry = &TM001;
    QStringList log;
    uzaverkamezd::NoveObdobi n;
    // The closing gets this transaction to work in; no commit or rollback is called on it here.
    db::Transaction rok(DataModule1->pFIBDBData);
    const TVysledekUkonu v = uzaverkamezd::ProvedMesicniUzaverku(rok, p, log, &n);
    // The log is shown before the result is tested, so the user sees how far a failed closing got.
    for (const QString& r : log) ZobrazStav(r);
    // Reread after success and failure alike, so that TM001 and the period shown agree with what
    // the database now holds.
    nactiParametry();
    ZobrazObdobi();
    if (!v) {
        // The message uses p.obdobi, the period that was asked for, because TM001 has been reread
        // by now.
        ui::ShowMessage(v.zprava.isEmpty() ? t61("Chyba při výpočtu zaúčtování mezd za ") + QString::number(p.obdobi)
                                           : v.zprava);
        return;
    }
    // the wage-calculation windows move to the new period once this returns
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = dynamic_cast<ObdobiMezdOkna*>(w)) QTimer::singleShot(0, w, [f] { f->NastavObdobi(); });
    // Needs the reread TM001.Uzav12, and must come before the message and the choice of page
    // below, which both ask whether the carry-over button is enabled.
    nastavPrevod();
    QString zprava = t61("Byla provedena měsíční uzávěrka mezd !\r");
    // After the year's last month the next thing to process is a year: with n.rok 2024 the text
    // names 2025. Otherwise n already holds the new month and its year.
    if (n.uzav12 == 1) {
        zprava += t61("Následuje zpracování roku ") + QString::number(n.rok + 1);
        if (btnRPrevPS->isEnabled()) zprava += QStringLiteral("\r") + t61("Proveďte převod dat mezd do následujícího roku !");
    } else {
        zprava += t61("Následuje zpracování období ") + QString::number(n.mes) + QStringLiteral(" - ") + QString::number(n.rok);
    }
    ui::ShowMessage(zprava);
    // The window stays open on the yearly page when the carry-over can follow at once, and closes
    // otherwise.
    if (btnRPrevPS->isEnabled()) PageControl1->setCurrentWidget(TabSheet2);
    else accept();
}

void TFormM61::btnRPrevPSClick()
{
    if (TM001.Uzav12 == 0) {
        ui::ShowMessage(t61("Dosud nebyly provedeny všechny měsíční uzávěrky !"));
        return;
    }
    if (!ui::QuestionDefaultNo(t61("Opravdu chcete provést převod\rdat mezd do dalšího roku ?"))) return;
    Memo2->clear();
    // The next year is that of the day after the business year's end: 31.12.2024 gives 2025, and a
    // year ending 31.3.2025 gives 2025 as well.
    const int rokN = posledniDenRoku().addDays(1).year();
    // The next year's database is the one connected when the firm was opened;
    // none is made here (a new year is the firm's to open), and a connection
    // that names this year's own database is never written as the next year.
    const db::Database& dalsiDb = DataModule1->DBDalsiRok;
    if (!dalsiDb.connected() || dalsiDb.databaseName() == DataModule1->pFIBDBData.databaseName()) {
        ui::ShowMessage(t61("Databáze roku %1 není k dispozici !\rPřevod dat mezd nebyl proveden.").arg(rokN));
        return;
    }
    uzaverkamezd::ParametryPrevodu p;
    p.rok = TM001.Rok;
    p.datum0101 = prvniDenRoku();
    p.datum3112 = posledniDenRoku();
    // The window is disabled for the whole run because events are processed during it; a second
    // click must not start another carry-over.
    setEnabled(false);
    // One step for each table carried over. The callback below adds 1 on each call and ignores its
    // own arguments.
    ProgressBar2->setRange(0, uzaverkamezd::TabulkyPrevodu().size());
    ProgressBar2->setValue(0);
    ProgressBar2->show();
    QStringList log;
    TDotazyOknem dotazy;
    db::Transaction rok(DataModule1->pFIBDBData);
    // Reads and writes go through two transactions, one on this year's database and one on the
    // next year's. Questions that come up on the way are put to the user through dotazy.
    const TVysledekUkonu v = uzaverkamezd::ProvedRocniPrevod(rok, DataModule1->TransDalsiRok, p, dotazy, log,
                                                            [this](const QString&, int) {
                                                                ProgressBar2->setValue(ProgressBar2->value() + 1);
                                                                // Lets the progress bar repaint during the long run;
                                                                // user input is left out and waits.
                                                                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                                            });
    for (const QString& r : log) Memo2->appendPlainText(r);
    ProgressBar2->hide();
    setEnabled(true);
    // Rereads the parameters whatever the outcome was, as after the monthly closing.
    nactiParametry();
    // Success is announced only if the work finished, brought no message of its own and logged
    // something. In any other case the service's message is shown, if there is one.
    if (v.hotovo() && v.zprava.isEmpty() && !log.isEmpty()) {
        ui::ShowMessage(t61("Převod dat mezd do dalšího roku byl proveden !"));
        return;
    }
    if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
}

namespace {

// The window lives for one modal run and goes with it.
void otevriUzaverku()
{
    TFormM61 f(QApplication::activeWindow());
    SpustDialog(f);
}

} // namespace

void TFormM61::btnMUcVypocetClick()
{
    // The month typed beside "Období zpracování:" in the payroll year; a text
    // that is no number posts January, a month outside the year is refused.
    bool cislo = false;
    int mes = Edit1->text().trimmed().toInt(&cislo);
    if (!cislo) mes = 1;
    if (mes < 1 || mes > 12) {
        ui::ShowMessage(t61("Chybně zadané období zpracování: měsíc musí být 1 až 12 !"));
        Edit1->setFocus();
        return;
    }
    // With 2024 as the payroll year and 3 typed, the period is 202403. The year itself cannot be
    // typed here.
    zauctovanimezd::ZadaniZauctovani z = ZadaniZauctovaniMezd(TM001.Rok * 100 + mes, datumZauct_);
    z.stav = [this](const QString& t) { ZobrazStav(t); };
    // The result is kept in the window because printing and writing use it later. It replaces the
    // previous one even if this calculation fails, so an older month cannot be printed or written
    // by mistake.
    zauctovani_ = std::make_unique<zauctovanimezd::VysledekZauctovani>(
        zauctovanimezd::ZauctovaniMezd(DataModule1->pFIBDBData, z));
    const zauctovanimezd::VysledekZauctovani& v = *zauctovani_;
    // Emptied before the result is tested, so rows of an earlier calculation do not stay next to
    // an error message.
    DBGrid1->setRowCount(0);
    if (!v.spocitano) {
        btnMUcTisk->setEnabled(false);
        btnMUcZapis->setEnabled(false);
        ui::ShowMessage(v.zprava.isEmpty() ? t61("Chyba při výpočtu zaúčtování mezd za ") + QString::number(z.obdobi) : v.zprava);
        return;
    }
    DBGrid1->setRowCount(int(v.radky.size()));
    for (int r = 0; r < int(v.radky.size()); ++r) {
        const zauctovanimezd::RadekZauctovani& l = v.radky[size_t(r)];
        // The order must follow the table's header labels, as cells are placed by position;
        // l.faktura goes to the column headed "Pracovník".
        const QStringList bunky{l.dp, l.ucetM, l.ucetD, TextCastkyMezd(l.kc, 2), QString::number(l.faktura), l.poznamka};
        for (int c = 0; c < bunky.size(); ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(bunky[c]));
    }
    // Errors in the posting do not stop the display. They are listed, and whether the posting may
    // be written is decided by lzeZapsat below.
    for (const zauctovanimezd::ChybaZauctovani& c : v.chyby) ZobrazStav(c.text);
    ZobrazStav(t61("Zaúčtování mezd za %1: %2 řádků").arg(z.obdobi).arg(v.radky.size()));
    btnMUcTisk->setEnabled(true);
    // A calculated posting can be printed even with errors in it, but it can be written only when
    // lzeZapsat allows it.
    btnMUcZapis->setEnabled(v.lzeZapsat());
}

void TFormM61::btnMUcZapisClick()
{
    // Tested again here, independent of the button's state, because the write below dereferences
    // the stored result.
    if (!zauctovani_ || !zauctovani_->lzeZapsat()) return;
    if (!ui::Question(t61("Opravdu chcete zapsat zaúčtování do účetního deníku ?"))) return;
    ZobrazStav(t61("Zápis zaúčtování mezd do účetního deníku..."));
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    // Writes the stored result as it was calculated, without calculating again; changes made to
    // the wages since then are not in it. The day of writing is passed as today, apart from the
    // posting date.
    const TVysledekUkonu v = zauctovanimezd::ZapisDoUcta(provadec, *zauctovani_, programtime::today());
    if (!v) {
        ui::ShowMessage(v.zprava);
        return;
    }
    ZobrazStav(t61("Zaúčtování mezd za %1 zapsáno do účetnictví.").arg(zauctovani_->obdobi));
    ui::ShowMessage(t61("Zaúčtování mezd bylo zapsáno do účetnictví."));
}

void TFormM61::TiskZauctovani(int index, int zpus)
{
    if (!zauctovani_ || !zauctovani_->spocitano) return;
    // The table belongs to the window, not to this call, so the rows still exist while a preview
    // shows them. Later prints use the same table again.
    if (!tiskZauctovani_) tiskZauctovani_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    TiskovaUloha uloha;
    // Fills both the rows and the job for the chosen report. When it returns false, nothing is
    // printed.
    if (!zauctovanimezd::PripravTiskZauctovani(*zauctovani_, index, TH002.Nazev.str().trimmed(), TH002.ICO.str().trimmed(),
                                                *tiskZauctovani_, uloha))
        return;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void RegistrujUzaverkuMezd()
{
    // Registered as a window without keys, because it works on the current payroll period and not
    // on a selected record.
    RegistrujOknoBezKlicu(QStringLiteral("TFormM61"), QStringLiteral("mnuUzavMzdy"), t61("Uzávěrka mezd"),
                          otevriUzaverku);
}
