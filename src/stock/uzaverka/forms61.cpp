/*
 * Builds a modal window with a month page and a year page, gathers the user's choices and hands
 * them to the closing service, whose answers it shows in a grid, two logs and message boxes. On
 * the month page a calculation leaves its result in zauctovani_, which the views, print, journal
 * write and export then read; editing the month throws that result away. The checks leave a count
 * in kontrolyOK_, which the month closing consults before it asks its question. Reading goes
 * through the long-lived transaction cteni_, while the journal write, the month change, the
 * carry-overs and the archiving each open a transaction of their own. Both carry-overs share one
 * frame: zacniPrevod, then otevriDalsiRok, the service call and dokonciPrevod.
 */
#include "stock/uzaverka/forms61.h"
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVector>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "stock/forms01.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/sluzby/oceneni.h"
#include "platform/programtime.h"

namespace uz = stock::uzaverka;

namespace {

// The literals hold Czech letters as UTF-8, so texts shown to the user pass through here; object
// names are plain ASCII and use QLatin1String instead.
QString t61(const char* t) { return QString::fromUtf8(t); }

QPushButton* tlacitko(const char* jmeno, const char* text)
{
    // Created without a parent: the layout that receives the button gives it one and with it an
    // owner.
    auto* b = new QPushButton(t61(text));
    b->setObjectName(QLatin1String(jmeno));
    // Enter in the period or date field must not close the window
    b->setAutoDefault(false);
    return b;
}

QPlainTextEdit* memo(const char* jmeno)
{
    auto* m = new QPlainTextEdit;
    m->setObjectName(QLatin1String(jmeno));
    m->setReadOnly(true);
    return m;
}

QString castka(Currency kc)
{
    // The no-break space (U+00A0) that may separate thousands becomes an ordinary space, so the
    // cells hold plain text.
    return format::formatCurrency(QStringLiteral("#,##0.00"), kc).replace(QChar(0xa0), QLatin1Char(' '));
}

// A typed date ("30.6.2025" or "30.06.2025"); today when it is none.
QDate datumNeboDnes(const QString& text)
{
    // Edit2Change calls this on each keystroke, so a half-typed "30.6." or an impossible
    // "31.2.2025" counts as today until the text becomes a real date.
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? d : programtime::today();
}

// Zero stands for "no number" in the optional columns (invoice, order, accounting document) and
// leaves the cell blank.
QString cisloNeboNic(int64_t c) { return c ? QString::number(c) : QString(); }

} // namespace

// The order matters: both pages are built first, then the signals are connected, and last the
// fields are filled. Filling Edit1 and Edit2 already runs their change handlers, which touch the
// grid, the buttons and the status panels, so all of these must exist by then.
TFormS61::TFormS61(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormS61"));
    setWindowTitle(t61("Uzávěrka skladu"));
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
    Edit1->setMaxLength(2);
    hlava->addWidget(Edit1, 1, 1);
    hlava->addWidget(new QLabel(t61("Datum zaúčtování:")), 2, 0);
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(10);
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
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, t61("Měsíční uzávěrka"));
    PageControl1->addTab(TabSheet2, t61("Roční uzávěrka"));
    PageControl1->addTab(TabSheet3, t61("Nastavení"));

    // These two calls create the buttons, RadioGroup1, the grid and the progress bars that the
    // connections below use, so they must stay ahead of them.
    postavMesicni();
    postavRocni();

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    hlavni->addWidget(StatusBar1);
    Panel1 = new QLabel;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = new QLabel;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel3 = new QLabel;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // a long message in the status widens no window
    Panel3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusBar1->addWidget(Panel1);
    StatusBar1->addWidget(Panel2);
    StatusBar1->addWidget(Panel3, 1);

    connect(btnMUcVypocet, &QPushButton::clicked, this, [this] { btnMUcVypocetClick(); });
    connect(btnMUcZapis, &QPushButton::clicked, this, [this] { btnMUcZapisClick(); });
    connect(btnMUcZapisDisk, &QPushButton::clicked, this, [this] { btnMUcZapisDiskClick(); });
    connect(btnMKontrola, &QPushButton::clicked, this, [this] { btnMKontrolaClick(); });
    connect(btnMUzav, &QPushButton::clicked, this, [this] { btnMUzavClick(); });
    connect(btnMCenRoz, &QPushButton::clicked, this, [this] { btnMCenRozClick(); });
    connect(btnRKontrola, &QPushButton::clicked, this, [this] { btnRKontrolaClick(); });
    connect(btnRPrevPS, &QPushButton::clicked, this, [this] { btnRPrevPSClick(); });
    connect(btnRPrevDok, &QPushButton::clicked, this, [this] { btnRPrevDokClick(); });
    connect(btnRArchiv, &QPushButton::clicked, this, [this] { btnRArchivClick(); });
    // idClicked comes from a user's click only, not from setChecked. Code that switches the view
    // itself therefore calls RadioGroup1Click right after setChecked.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup1Click(i); });
    // One menu item for each entry of kSestavyZauctovani; the item's position is the report index
    // that TiskZauctovani receives. setMenu takes no ownership, so the button is made the menu's
    // parent.
    auto* tisky = new QMenu(btnMUcTisk);
    for (int i = 0; i < int(std::size(uz::kSestavyZauctovani)); ++i)
        tisky->addAction(t61(uz::kSestavyZauctovani[i].popis), this, [this, i] { TiskZauctovani(i, TiskNahled); });
    btnMUcTisk->setMenu(tisky);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });

    // Without the data module cteni_ stays null; btnMUcVypocetClick and zacatekRoku test for that
    // and return.
    if (DataModule1) cteni_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData);
    Label2->setText(QStringLiteral("%1 - %2").arg(TS001.Mes).arg(TH002.Rok.str()));
    Edit1->setText(QString::number(TS001.Mes));
    // Called directly as well, so the buttons, tooltips and panels are set whether or not setText
    // has changed the text. Running it twice gives the same state.
    Edit1Change();
    Edit2->setText(programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    Edit2Change();
    PageControl1->setCurrentWidget(TabSheet1);
    ProgressBar1->hide();
    ProgressBar2->hide();
    // the posting's print, write and export follow a calculation
    btnMKontrola->setEnabled(true);
    btnRKontrola->setEnabled(true);
    btnRArchiv->setEnabled(true);
    btnRPrevPS->setEnabled(true);
    btnRPrevDok->setEnabled(true);
    RadioGroup1->button(0)->setChecked(true);
    resize(820, 560);
}

// The monthly closing's page: the posting's and the closing's buttons, the views, the grid and the log.
void TFormS61::postavMesicni()
{
    auto* s1 = new QVBoxLayout(TabSheet1);
    auto* r1 = new QHBoxLayout;
    s1->addLayout(r1);
    btnMUcVypocet = tlacitko("btnMUcVypocet", "Zaúčtování zásob");
    btnMUcTisk = tlacitko("btnMUcTisk", "Tisk zaúčtování");
    btnMUcZapis = tlacitko("btnMUcZapis", "Zápis do účetnictví");
    btnMUcZapisDisk = tlacitko("btnMUcZapisDisk", "Export zaúčtování");
    for (QPushButton* b : {btnMUcVypocet, btnMUcTisk, btnMUcZapis, btnMUcZapisDisk}) r1->addWidget(b);
    auto* r2 = new QHBoxLayout;
    s1->addLayout(r2);
    btnMKontrola = tlacitko("btnMKontrola", "Kontrola dat");
    btnMUzav = tlacitko("btnMUzav", "Uzávěrka");
    btnMCenRoz = tlacitko("btnMCenRoz", "Cenové rozdíly");
    for (QPushButton* b : {btnMKontrola, btnMUzav, btnMCenRoz}) r2->addWidget(b);
    auto* prohlizeni = new QGroupBox(t61("Prohlížení"));
    prohlizeni->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rp = new QHBoxLayout(prohlizeni);
    RadioGroup1 = new QButtonGroup(this);
    const char* pohledy[] = {"Zaúčtování zásob", "Chybné doklady", "Účetní doklad", "Rekapitulace"};
    // The button's id is its position in pohledy, and RadioGroup1Click picks the view by that
    // number: 0 all posting rows, 1 rows with errors, 2 the accounting document, 3 the
    // recapitulation. Reordering the captions means reordering the branches there.
    for (int i = 0; i < 4; ++i) {
        auto* rb = new QRadioButton(t61(pohledy[i]));
        rb->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        RadioGroup1->addButton(rb, i);
        rp->addWidget(rb);
    }
    s1->addWidget(prohlizeni);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    s1->addWidget(ProgressBar1);
    // Starts without rows and columns, since each view brings its own set of columns.
    DBGrid1 = new QTableWidget(0, 0);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The grid takes two parts of the spare height and the log below it one.
    s1->addWidget(DBGrid1, 2);
    Memo1 = memo("Memo1");
    s1->addWidget(Memo1, 1);
}

// The yearly closing's page: the check, the carry-overs, the archiving and the log.
void TFormS61::postavRocni()
{
    auto* s2 = new QVBoxLayout(TabSheet2);
    auto* r3 = new QHBoxLayout;
    s2->addLayout(r3);
    btnRKontrola = tlacitko("btnRKontrola", "Kontrola dat");
    btnRPrevPS = tlacitko("btnRPrevPS", "Převod PS skladu");
    btnRPrevDok = tlacitko("btnRPrevDok", "Převod PS dokladů");
    btnRArchiv = tlacitko("btnRArchiv", "Archivace dokladů");
    for (QPushButton* b : {btnRKontrola, btnRPrevPS, btnRPrevDok, btnRArchiv}) r3->addWidget(b);
    ProgressBar2 = new QProgressBar;
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    s2->addWidget(ProgressBar2);
    Memo2 = memo("Memo2");
    s2->addWidget(Memo2);
}

// Defined here because the header only forward-declares MemTable and db::Transaction, and the
// unique_ptr members need the full types to delete them.
TFormS61::~TFormS61() = default;

// Drops the calculated posting together with the rows that show it, so the grid can't display a
// result that is gone. The buttons are left to the caller.
void TFormS61::zavriTabulky()
{
    zauctovani_.reset();
    DBGrid1->setRowCount(0);
    DBGrid1->setColumnCount(0);
}

// Runs on each change of the month, typed or set by code. A posting belongs to the month it was
// calculated for, so the old one is discarded and its print, write and export are locked until the
// next calculation.
void TFormS61::Edit1Change()
{
    zavriTabulky();
    btnMUcTisk->setEnabled(false);
    btnMUcZapis->setEnabled(false);
    btnMUcZapisDisk->setEnabled(false);
    bool cislo = false;
    // Text that isn't a number, an empty field and a negative such as "-1" all end as 0, which
    // disables the calculation. The upper limit is tested only in btnMUcVypocetClick.
    mesic_ = Edit1->text().trimmed().toInt(&cislo);
    if (!cislo || mesic_ < 0) mesic_ = 0;
    // the posting is for double-entry books only
    btnMUcVypocet->setEnabled(!TH002.JU && mesic_ > 0);
    btnMUcVypocet->setToolTip(TH002.JU ? uz::TextJenPodvojne() : QString());
    // the months close one after another: only the stock's current month
    const bool aktualni = mesic_ == TS001.Mes;
    btnMUzav->setEnabled(aktualni);
    // The reason why the closing is locked; empty for the current month. It serves as the button's
    // tooltip and as the status text, unless the double-entry notice takes the status text's
    // place.
    const QString proc = aktualni ? QString()
                                  : t61("Uzávěrku lze provést jen za aktuální měsíc skladu (%1. měsíc %2), "
                                        "měsíce se uzavírají postupně.")
                                        .arg(TS001.Mes)
                                        .arg(TH002.Rok.str().trimmed());
    btnMUzav->setToolTip(proc);
    Panel1->setText(t61("Období: %1 - %2").arg(mesic_).arg(TH002.Rok.str()));
    Panel3->setText(TH002.JU ? uz::TextJenPodvojne() : proc);
    // -1 means "not checked yet", 0 "no check failed", and a higher number counts the failed
    // checks. Going back to -1 makes btnMUzavClick run the checks again.
    kontrolyOK_ = -1;
}

// A new date does not discard the posting. The write and the export pass on datum_ as it stands
// when their button is clicked, and Panel2 shows the date really in force, including the fall-back
// to today.
void TFormS61::Edit2Change()
{
    datum_ = datumNeboDnes(Edit2->text());
    Panel2->setText(t61("Datum zaúčtování: ") + datum_.toString(QStringLiteral("dd.MM.yyyy")));
}

void TFormS61::PridejZpravu(const QString& text)
{
    Memo1->appendPlainText(text);
    Panel3->setText(text);
    // The calculation reports from inside a blocking call, when the event loop can't redraw the
    // log; painting at once makes the progress visible.
    Memo1->repaint();
}

// Continues the last log line instead of starting a new one, so a heading logged by PridejZpravu
// and its later "OK" share one line. appendPlainText would begin a new paragraph, hence the whole
// text is put together again and set.
void TFormS61::DoplnZpravu(const QString& text)
{
    QStringList radky = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (radky.isEmpty()) radky << QString();
    radky.last() += text;
    Memo1->setPlainText(radky.join(QLatin1Char('\n')));
}

void TFormS61::btnMUcVypocetClick()
{
    // Month 13 is accepted next to the twelve calendar months; 0 and 14 are refused.
    if (mesic_ < 1 || mesic_ > 13) {
        ui::ShowMessage(t61("Chybně zadané období zpracování: měsíc musí být 1 až 13 !"));
        Edit1->setFocus();
        return;
    }
    if (!cteni_) return;
    uz::ZadaniZauctovani z;
    z.rok = TS001.Rok;
    z.mesic = mesic_;
    z.datum = datum_;
    z.cu = TH002.CU;
    z.zpusStred = TS001.ZpusUctStred;
    z.zpusAnal = TS001.ZpusUctAnal;
    z.zpusVykon = TS001.ZpusUctVykon;
    z.zpusZakazka = TS001.ZpusUctZak;
    z.zpusCisUcDok = TS001.ZpusCisUcDok;
    // The service calls this while it works. Capturing this is sound because the calculation runs
    // inside this method and the window outlives it.
    z.zprava = [this](const QString& t) { PridejZpravu(t); };
    // The old result goes before the new calculation starts, so a failed run leaves no posting of
    // an earlier input behind.
    zavriTabulky();
    DBGrid1->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        zauctovani_ = std::make_unique<uz::VysledekZauctovani>(uz::VypocetZauctovani(*cteni_, z));
    } catch (const std::exception& e) {
        // Override cursors are stacked, so each way out must restore exactly once; here that
        // happens before the message box, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        DBGrid1->setEnabled(true);
        // The period is shown as year and month in one number: 2025 and 6 give 2025 * 100 + 6 =
        // 202506.
        ui::ShowMessage(t61("Chyba při výpočtu zaúčtování zásob za %1\r%2")
                            .arg(z.rok * 100 + z.mesic)
                            .arg(QString::fromUtf8(e.what())));
        return;
    }
    QApplication::restoreOverrideCursor();
    DBGrid1->setEnabled(true);
    const uz::VysledekZauctovani& v = *zauctovani_;
    // With an empty code list the result is thrown away at once, so later clicks on the views,
    // print or write find nothing to work with.
    if (v.prazdnyCiselnik) {
        zauctovani_.reset();
        ui::ShowMessage(t61("Číselník pro zaúčtování pohybu zásob (SC03) je prázdný !"));
        return;
    }
    if (v.zadnyDoklad) ui::ShowMessage(t61("Nebyl nalezen žádný doklad k zaúčtování zásob !"));
    // Rows in error or without a posting rule open the error view, otherwise the finished document
    // is shown. RadioGroup1Click must be called by hand, as setChecked doesn't trigger it.
    const int pohled = (v.chyba || v.chybiPredpis) ? 1 : 2;
    RadioGroup1->button(pohled)->setChecked(true);
    RadioGroup1Click(pohled);
    // An empty document enables nothing. One with errors may be printed but neither written nor
    // exported; those two handlers also ask lzeZapsat() before they act.
    if (!v.doklad.empty()) {
        btnMUcTisk->setEnabled(true);
        btnMUcZapis->setEnabled(!v.chyba);
        btnMUcZapisDisk->setEnabled(!v.chyba);
    }
}

// Fills the grid from zauctovani_ for the chosen view. The rows are first gathered as text, then
// the grid is sized once and filled; without a result, or with an index outside 0 to 3, it stays
// empty.
void TFormS61::RadioGroup1Click(int index)
{
    DBGrid1->setRowCount(0);
    if (!zauctovani_ || index < 0 || index > 3) {
        DBGrid1->setFocus();
        return;
    }
    const uz::VysledekZauctovani& v = *zauctovani_;
    std::vector<QStringList> radky;
    QStringList hlavicka;
    // Both views share the columns; view 1 merely skips the rows whose chybovy() is false.
    if (index == 0 || index == 1) {
        hlavicka = {t61("Doklad"), t61("DP"), t61("SK"), t61("Účetní doklad"), t61("Účet MD"), t61("Účet DAL"), t61("Částka"),
                    t61("Faktura"), t61("Středisko"), t61("Analytika"), t61("Výkon"), t61("Zakázka")};
        for (const uz::RadekZauctovani& r : v.radky) {
            if (index == 1 && !r.chybovy()) continue;
            radky.push_back({QString::number(r.doklad), r.dp, r.sk, cisloNeboNic(r.dokladUc), r.ucetM, r.ucetD, castka(r.kc),
                             cisloNeboNic(r.faktura), r.stred, r.anal, r.vykon, cisloNeboNic(r.zakazka)});
        }
    } else if (index == 2) {
        // The values below must follow the order of these headings, since cells are placed by
        // position alone.
        hlavicka = {t61("DP"), t61("Doklad"), t61("Účet MD"), t61("Účet DAL"), t61("Částka"), t61("Faktura"), t61("Středisko"),
                    t61("Analytika"), t61("Výkon"), t61("Zakázka")};
        for (const uz::RadekDokladu& r : v.doklad)
            radky.push_back({r.dp, QString::number(r.doklad), r.ucetM, r.ucetD, castka(r.kc), cisloNeboNic(r.faktura), r.stred,
                             r.anal, r.vykon, cisloNeboNic(r.zakazka)});
    } else {
        // The range test above leaves only index 3 for this branch.
        hlavicka = {t61("Účet"), t61("Má dáti Kč"), t61("Dal Kč")};
        for (const uz::RadekRekapitulace& r : v.rekapitulace) radky.push_back({r.ucet, castka(r.kcMD), castka(r.kcDal)});
    }
    DBGrid1->setColumnCount(int(hlavicka.size()));
    DBGrid1->setHorizontalHeaderLabels(hlavicka);
    DBGrid1->setRowCount(int(radky.size()));
    // setItem hands each new item over to the grid, which deletes it when the rows are cleared.
    for (int r = 0; r < int(radky.size()); ++r)
        for (int c = 0; c < radky[size_t(r)].size(); ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(radky[size_t(r)][c]));
    DBGrid1->setFocus();
}

// index is a position in kSestavyZauctovani, not a view number, so report 2 and view 1 are no
// contradiction: choosing that report also brings the rows with errors to the grid.
void TFormS61::TiskZauctovani(int index, int zpus)
{
    if (!zauctovani_) return;
    if (index == 2) {
        RadioGroup1->button(1)->setChecked(true);
        RadioGroup1Click(1);
    }
    // The print table is created at the first print and reused afterwards. As a member it outlives
    // this call.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    TiskovaUloha uloha;
    // False means there is nothing to print, and the method ends without a message. On success
    // uloha describes the job and only the printer remains to be added.
    if (!uz::PripravTiskZauctovani(*zauctovani_, index, TH002.Nazev.str().trimmed(), *tisk_, uloha)) return;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormS61::btnMUcZapisClick()
{
    // Tested again here because the method is public and can be called without the button, whose
    // enabled state covers only v.chyba.
    if (!zauctovani_ || !zauctovani_->lzeZapsat()) return;
    if (!ui::Question(t61("Opravdu chcete zapsat zaúčtování do účetního deníku ?"))) return;
    PridejZpravu(t61("Zápis zaúčtování do účetního deníku..."));
    DBGrid1->setEnabled(false);
    // The write has a transaction of its own, limited to this method, and leaves the reading
    // transaction cteni_ alone.
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = uz::ZapisDoUcta(provadec, *zauctovani_, datum_, TH002.CU);
    DBGrid1->setEnabled(true);
    // The result converts to false when the operation failed; zprava then holds the text for the
    // user, and the success lines below are skipped.
    if (!v) {
        ui::ShowMessage(v.zprava);
        return;
    }
    PridejZpravu(t61("Zaúčtování zapsáno do účetního deníku !"));
    ui::ShowMessage(t61("Zaúčtování zapsáno do účetního deníku !"));
}

void TFormS61::btnMUcZapisDiskClick()
{
    if (!zauctovani_ || !zauctovani_->lzeZapsat()) return;
    if (!ui::Question(t61("Máte připojené medium pro přenos dat ?"))) return;
    QStringList radky;
    QString chyba;
    // The lines are built before a file is chosen, so a posting that can't be exported stops with
    // its reason and no file is touched.
    if (!uz::RadkyExportu(*zauctovani_, datum_, radky, chyba)) {
        ui::ShowMessage(chyba + t61("\rExport zaúčtování nebyl proveden."));
        return;
    }
    const QString slozka = uz::SlozkaExportu();
    const QString navrh = QDir(slozka).filePath(QStringLiteral("SD%1.txt").arg(zauctovani_->obdobi));
    const QString soubor = ui::ChooseFile(t61("Export zaúčtování"), navrh, t61("Textové soubory (*.txt)"), true);
    if (soubor.isEmpty()) return;
    // An empty answer means the file was written; any other text is the error to show.
    const QString vysledek = uz::ZapisExportu(soubor, radky);
    if (!vysledek.isEmpty()) {
        ui::ShowMessage(vysledek);
        return;
    }
    // Stored only after a successful write, so a cancelled or failed export doesn't change the
    // remembered folder.
    uz::UlozSlozkuExportu(QFileInfo(soubor).absolutePath());
    PridejZpravu(t61("Zaúčtování exportováno do souboru %1").arg(QDir::toNativeSeparators(soubor)));
}

// ---- the month checks, the close and the price differences

void TFormS61::KontrolaMesice()
{
    // Leaves the "not checked" state of -1 and starts the count at 0; each failed check below adds
    // one, so two failures among the results end as 2.
    kontrolyOK_ = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<uz::VysledekKontroly> vysledky;
    try {
        // Checks the stock's current month from TS001, not the month typed in Edit1, which may be
        // a different one chosen for the posting.
        vysledky = uz::KontrolaMesice(*cteni_, TS001.Rok, TS001.Mes);
    } catch (const std::exception& e) {
        PridejZpravu(t61("*** Konec kontrol ***"));
        QApplication::restoreOverrideCursor();
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    // The results arrive together after all checks have run. Each heading gets a log line,
    // completed by "OK" or by the findings, and each failure also opens a message box.
    for (const uz::VysledekKontroly& k : vysledky) {
        PridejZpravu(k.nadpis);
        if (k.ok) {
            DoplnZpravu(QStringLiteral("OK"));
            continue;
        }
        DoplnZpravu(k.text);
        ui::ShowMessage(k.zprava);
        ++kontrolyOK_;
    }
    PridejZpravu(t61("*** Konec kontrol ***"));
}

// Checks anew on each click, whereas the closing reuses an earlier run as long as kontrolyOK_ is
// not -1.
void TFormS61::btnMKontrolaClick() { KontrolaMesice(); }

// Closes the current month in fixed steps: the end-of-year test, the offer to skip empty months,
// the checks, the price differences, the user's consent and then the closing itself.
void TFormS61::btnMUzavClick()
{
    // The remainder by 100 takes the month out of a year-and-month number, so 202512 gives 12. A
    // stock month of 13 is then past the last one, and only the yearly closing is left.
    const int prvni = VratObdobi(TS001.Datum0101) % 100, posledni = VratObdobi(TS001.Datum3112) % 100;
    if (TS001.Mes > posledni) {
        ui::ShowMessage(t61("Měsíční uzávěrky (%1-%2) jsou již provedeny\rProveďte roční uzávěrku !!").arg(prvni).arg(posledni));
        return;
    }
    // When this returns true the click ends here; closing the month then takes another click.
    if (zacatekRoku()) return;
    // Checks run only if none have since the month field last changed. Failures bring a warning
    // but don't block the closing.
    if (kontrolyOK_ == -1) KontrolaMesice();
    if (kontrolyOK_ > 0) ui::ShowMessage(t61("POZOR !!! Při kontrole byly nalezeny chyby !!!"));
    // Booked without a question when the setting in TS001 asks for it, unless this window has done
    // so already.
    if (!bylyZauctCenRoz_ && TS001.CenRozZp1 > 0) ZauctovaniCenRoz(false);
    // The question names mesic_ while the closing takes TS001.Mes; the button is enabled only when
    // the two are equal.
    if (!ui::Question(t61("Opravdu chcete uzavřít %1. měsíc ?").arg(mesic_))) return;
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = uz::UzavriMesic(provadec, TS001.Mes);
    // Reloaded after success and failure alike, and ahead of the labels, which read the month from
    // TS001.
    if (FormS01) FormS01->NactiS001(true);
    if (v) {
        Label2->setText(QStringLiteral("%1 - %2").arg(TS001.Mes).arg(TH002.Rok.str()));
        // A changed number runs Edit1Change, which drops the posting of the closed month and
        // resets the checks, so the next month gets checks of its own.
        Edit1->setText(QString::number(TS001.Mes));
        ui::ShowMessage(t61("Byla provedena měsíční uzávěrka !"));
    } else {
        ui::ShowMessage(v.zprava);
    }
    // the open document book names the stock month in its caption
    if (auto* s13 = OtevreneOkno<TFormS13>()) QMetaObject::invokeMethod(s13, "NastavTitulekMesice", Qt::QueuedConnection);
}

// A firm whose documents start later in the year than its stock month (a
// firm that started mid-year) may start the stock month there instead of
// closing the empty months one by one. True when the month was moved.
bool TFormS61::zacatekRoku()
{
    // Only months 1 to 11 have a later month in the same year to move to.
    if (!cteni_ || TS001.Mes < 1 || TS001.Mes > 11) return false;
    int prvni = 0;
    try {
        prvni = uz::PrvniMesicDokladu(*cteni_, TS001.Datum0101, TS001.Datum3112);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // Nothing to skip when the documents begin in the current month or earlier. With month 1 and
    // first documents in month 4, the question speaks of months 1 to 3 as empty and the new start
    // is 1 April.
    if (prvni <= TS001.Mes) return false;
    if (!ui::Question(t61("Skladové doklady začínají %1. měsícem, měsíce %2 až %3 nemají žádný doklad.\r"
                          "Začít skladový rok %1. měsícem ?")
                          .arg(prvni)
                          .arg(TS001.Mes)
                          .arg(prvni - 1)))
        return false;
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = uz::ZacniMesicem(provadec, TS001.Mes, prvni, QDate(TS001.Datum0101.year(), prvni, 1));
    if (FormS01) FormS01->NactiS001(true);
    Label2->setText(QStringLiteral("%1 - %2").arg(TS001.Mes).arg(TH002.Rok.str()));
    Edit1->setText(QString::number(TS001.Mes));
    // On success the month comes from the reloaded TS001, on failure the service's own message is
    // shown.
    ui::ShowMessage(v ? t61("Aktuální měsíc skladu je %1.").arg(TS001.Mes) : v.zprava);
    // Called by name, so NastavTitulekMesice must be known to Qt's meta-object system. Queued, it
    // runs once control is back in an event loop, not in the middle of this method.
    if (auto* s13 = OtevreneOkno<TFormS13>()) QMetaObject::invokeMethod(s13, "NastavTitulekMesice", Qt::QueuedConnection);
    // Returned once the user has agreed, even if ZacniMesicem failed, so btnMUzavClick goes no
    // further in either case.
    return true;
}

void TFormS61::btnMCenRozClick() { ZauctovaniCenRoz(true); }

void TFormS61::ZauctovaniCenRoz(bool interaktivne)
{
    int obdobi = TS001.Rok * 100 + TS001.Mes;
    // Month 13 is carried into January of the next year: 202513 + 88 = 202601. Months 1 to 12 stay
    // as they are.
    if (obdobi % 100 > 12) obdobi += 100 - 12;
    QDate den = uz::PosledniDenObdobi(obdobi);
    // The booking day is never in the future: for a period ending on 30 June, a run on 20 June
    // books to 20 June.
    if (programtime::today() < den) den = programtime::today();
    // Only the button asks; the month closing passes false and goes straight on. Declining leaves
    // bylyZauctCenRoz_ as it was.
    if (interaktivne && !ui::Question(t61("Zaúčtování cenových rozdílů ke dni %1").arg(den.toString(QStringLiteral("dd.MM.yyyy")))))
        return;
    Panel3->setText(t61("Zaúčtování cenových rozdílů ke dni %1").arg(den.toString(QStringLiteral("dd.MM.yyyy"))));
    TDotazyOknem dotazy;
    stock::OceneniSkladu().ZauctujCenRoz(den, 0, QString(), interaktivne, ProgressBar1, Memo1, dotazy);
    // Set after a booking by the button as well, so a following month closing doesn't repeat it.
    bylyZauctCenRoz_ = true;
}

// ---- the year's page

void TFormS61::btnRKontrolaClick()
{
    Memo2->clear();
    std::vector<uz::VysledekKontroly> vysledky;
    try {
        vysledky = uz::KontrolaRoku(*cteni_);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    bool chyby = false;
    // Unlike the month checks, findings go only to the log and one message sums them up. A blank
    // line separates the first two results from what follows.
    for (size_t i = 0; i < vysledky.size(); ++i) {
        Memo2->appendPlainText(vysledky[i].nadpis);
        Memo2->appendPlainText(vysledky[i].text);
        if (i < 2) Memo2->appendPlainText(QString());
        chyby = chyby || !vysledky[i].ok;
    }
    ui::ShowMessage(chyby ? t61("POZOR ! Při kontrole byly nalezeny chyby !") : t61("Při kontrole NEBYLY nalezeny žádné chyby"));
}

bool TFormS61::zacniPrevod()
{
    if (!FormH02 || !FormH02->ArchivniRok(TS001.Rok)) {
        ui::ShowMessage(t61("Převod počátečního stavu skladu musíte provádět z archivu !"));
        return false;
    }
    ui::ShowMessage(t61("V průběhu přenosu počátečního stavu skladu se nesmí na jiných\r"
                        "počítačích v síti vytvářet ani opravovat skladové doklady !"));
    if (!ui::Question(t61("Opravdu provést převod počátečního stavu skladu ?"))) return false;
    // The other module windows show the year being left.
    QVector<QPointer<QWidget>> okna;
    // The list counts from 1 and includes PocetOken. Windows are collected first and closed
    // afterwards, because closing may change the list while it is being walked.
    for (int i = 1; i <= PocetOken; ++i)
        if (SeznamOken[i].Okno && SeznamOken[i].Okno != this) okna << SeznamOken[i].Okno;
    // QPointer turns null when its window is destroyed, be it by its own close or along with
    // another window, so nothing is deleted twice.
    for (const QPointer<QWidget>& w : std::as_const(okna)) {
        if (!w) continue;
        w->close();
        delete w.data();
        // Lets pending events of the closed window run before the next one is handled; QPointer
        // notices any window that disappears meanwhile.
        QCoreApplication::processEvents();
    }
    return true;
}

bool TFormS61::otevriDalsiRok(int novyRok)
{
    Memo2->appendPlainText(t61("Otvírám databázi roku %1").arg(novyRok));
    QString chyba;
    try {
        // A connection left open by an earlier attempt is reused. An exception only fills chyba,
        // and the test below decides by the state of the connection.
        if (!DataModule1->DBDalsiRok.connected()) DataModule1->OtevriDalsiRok();
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    // a connection that names this year's own database is never written as the next year
    if (!DataModule1->DBDalsiRok.connected() ||
        DataModule1->DBDalsiRok.databaseName() == DataModule1->pFIBDBData.databaseName()) {
        if (!chyba.isEmpty()) Memo2->appendPlainText(chyba);
        ui::ShowMessage(t61("Během otvírání databáze roku %1 došlo k chybě !").arg(novyRok));
        return false;
    }
    return true;
}

// Shared end of both carry-overs: the service's log is shown in either case, then a failure keeps
// the window open in the old year, while success switches the program to the new year and closes
// the window.
void TFormS61::dokonciPrevod(const TVysledekUkonu& v, const QStringList& log, int novyRok)
{
    for (const QString& r : log) Memo2->appendPlainText(r);
    ProgressBar2->hide();
    if (!v) {
        if (!v.chyba.isEmpty()) Memo2->appendPlainText(v.chyba);
        // nothing of the next year was written: the program stays in the finished year
        ui::ShowMessage(v.zprava);
        return;
    }
    if (FormH02) FormH02->OtevriRokFirmy(novyRok);
    // Reads the year from TH002 after the switch, so the message names the year the program now
    // works in.
    ui::ShowMessage(t61("Byl převeden počáteční stav skladu\rData přepnuty na rok %1").arg(TH002.Rok.str().trimmed()));
    accept();
}

void TFormS61::btnRPrevPSClick()
{
    Memo2->clear();
    if (!zacniPrevod()) return;
    const int rok = TS001.Rok, novyRok = rok + 1;
    // Must succeed before the operation is set up, since TransDalsiRok below belongs to the next
    // year's database.
    if (!otevriDalsiRok(novyRok)) return;
    Memo2->appendPlainText(t61("Aktualizuji data v databázi roku %1").arg(novyRok));
    // A range of 0 to 0 makes the bar a busy indicator without a percentage; dokonciPrevod hides
    // it again.
    ProgressBar2->setRange(0, 0);
    ProgressBar2->show();
    QStringList log;
    db::Transaction zapis(DataModule1->pFIBDBData);
    // The operation gets two transactions, one for the current year's database and one for the
    // next year's.
    TProvadecUkonu provadec(zapis, &DataModule1->TransDalsiRok);
    const TVysledekUkonu v = uz::PrevodPocatecnihoStavu(provadec, rok, log);
    dokonciPrevod(v, log, novyRok);
}

void TFormS61::btnRPrevDokClick()
{
    Memo2->clear();
    if (!zacniPrevod()) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("PrenosPSDokladu"));
    d.setWindowTitle(t61("Přenos PS dokladů"));
    d.setLabelText(t61("Zadej měsíc (* celý rok):"));
    // December is offered; "*" stands for the whole year.
    d.setTextValue(QStringLiteral("12"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int rok = TS001.Rok, novyRok = rok + 1;
    QDate od, po;
    // Turns the answer into the date range od to po. An answer it refuses ends the method before
    // the next year's database is opened.
    if (!uz::RozsahPrevoduDokladu(d.textValue(), rok, TS001.Datum0101, TS001.Datum3112, od, po)) return;
    if (!otevriDalsiRok(novyRok)) return;
    Memo2->appendPlainText(t61("Aktualizuji data v databázi roku %1").arg(novyRok));
    ProgressBar2->setRange(0, 0);
    ProgressBar2->show();
    QStringList log;
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis, &DataModule1->TransDalsiRok);
    const TVysledekUkonu v = uz::PrevodDokladu(provadec, rok, od, po, log);
    dokonciPrevod(v, log, novyRok);
}

void TFormS61::btnRArchivClick()
{
    Memo2->clear();
    Memo2->appendPlainText(t61("Archivace skladových dokladů"));
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ArchivaceDo"));
    d.setWindowTitle(t61("Archivace skladových doklad"));
    d.setLabelText(t61("Zadejte do kterého datumu chcete provést archivaci ?"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString odpoved = d.textValue().trimmed();
    // Commas count as dots, so "31,12,2024" is read as 31.12.2024. The answer as typed is kept for
    // the error message.
    QString text = odpoved;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // An empty or unreadable answer becomes today, and the year test below treats it like a typed
    // date.
    const QDate den = datumNeboDnes(text);
    // The date must lie in a year before the open one: with 2025 open, 31.12.2024 passes and
    // 1.1.2025 is refused.
    if (den.year() >= TH002.Rok.str().toInt()) {
        ui::ShowMessage(t61("Archivat je možné pouze doklady z minulých let !  (zadáno: %1)").arg(odpoved));
        return;
    }
    QStringList log;
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = uz::Archivace(provadec, den, log);
    // The log is shown before the result is tested, so a failed run shows its steps too.
    for (const QString& r : log) Memo2->appendPlainText(r);
    if (!v) {
        ui::ShowMessage(v.zprava);
        return;
    }
    ui::ShowMessage(t61("Archivace skladových dokladů byla úspěšně provedena !"));
}

namespace {

// The window lives for one modal run and goes with it.
void otevriUzaverku()
{
    ui::ShowMessage(t61("Před provedením uzávěrky je vhodné provést zálohu dat !"));
    // A fresh window each time: no posting is calculated, the checks count as not run and the
    // reading transaction is new.
    TFormS61 f(QApplication::activeWindow());
    SpustDialog(f);
}

} // namespace

// Only registers the opener under the window's name and its menu item; the window itself is
// created when otevriUzaverku is called.
void RegistrujUzaverkuSkladu()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormS61"), QStringLiteral("mnuMesUzavSkl"), t61("Uzávěrka skladu"),
                          otevriUzaverku);
}
