/*
 * Builds the attendance window of payroll: a list of imported attendance rows, a second tab where
 * the wage basis made from them is corrected by centre, and the check and statistics reports. Data
 * flows from a CSV file into the attendance rows, from these into the basis, and from the basis
 * into radky_, the in-memory rows which the grid shows and the save copies. Database work is left
 * to DochazkaSluzba: reads run in short read-only transactions, writes as jobs handed to
 * ProvedUkon or filled in for the base window. Three flags steer the tab: hlavickaOtevrena_ holds
 * back loading until its first display, plni_ marks cell changes made by the code itself, and
 * vyberPrac_ is set while the worker list replaces the grid. The centre in stred_ and anal_
 * decides what NactiPodklady reads, so callers set it first and reload afterwards.
 */
#include "payroll/formm15.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "payroll/cislamezd.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/text/systemove.h"

namespace {

// Literals with Czech letters go through here because QLatin1String would read their UTF-8 bytes
// as separate characters.
QString Tm15(const char* t) { return QString::fromUtf8(t); }

// The wage period as one number, year times 100 plus month: year 2024 and month 3 give 202403. A
// period set in TM001.ObdobiMzdy wins over the year and month; zero or less counts as not set.
// Callers take it apart again with / 100 and % 100.
int obdobiMzdy15() { return TM001.ObdobiMzdy > 0 ? TM001.ObdobiMzdy : TM001.Rok * 100 + TM001.Mes; }

// The columns the clerk may change; the rates only while their change is allowed.
bool upravitelny15(const QString& s, bool sazby)
{
    // STRED and ANAL are text, the others amounts, and bunkaZmenena relies on that split: a new
    // text column added here needs its own branch there, or its text would be parsed as an amount.
    static const QStringList pole{QStringLiteral("STRED"),      QStringLiteral("ANAL"),       QStringLiteral("NEMOCDNY"),
                                  QStringLiteral("NEMOCKOR"),   QStringLiteral("OSOBNI11PR"), QStringLiteral("OSOBNI11KC"),
                                  QStringLiteral("OSOBNI12PR"), QStringLiteral("OSOBNI12KC"), QStringLiteral("OSOBNI13PR"),
                                  QStringLiteral("OSOBNI13KC"), QStringLiteral("ODMENY")};
    return pole.contains(s) || (sazby && (s == QLatin1String("HODSAZBA") || s == QLatin1String("HODSAZBA1")));
}

// The grid's layout when the system database holds none.
struct Sloupec15 {
    const char* nazev;
    const char* popis;
};
// The names must be ones that textBunky15 or the record's operator[] knows, in capitals, since
// they are compared by exact text. The order here is the order on screen, and it also decides
// where Enter moves during a correction.
constexpr Sloupec15 kSloupce15[] = {
    {"JMENPRAC", "Pracovník"},  {"CPRACOV", "Číslo"},        {"CISOSOBY", "Os.číslo"},    {"STRED", "Stř."},
    {"ANAL", "Anal."},          {"TRIDA", "Třída"},          {"ODPRAC_HOD", "Odprac.hod"}, {"HODSAZBA", "Sazba"},
    {"HODSAZBA2", "Sazba os."}, {"HODSAZBA1", "Sazba celk."}, {"HODPRUMER", "Průměr"},     {"ODPRACKC", "Odprac.Kč"},
    {"OSOBNI11PR", "Os.1 %"},   {"OSOBNI11KC", "Os.1 Kč"},   {"OSOBNI12PR", "Os.2 %"},    {"OSOBNI12KC", "Os.2 Kč"},
    {"OSOBNI13PR", "Os.3 %"},   {"OSOBNI13KC", "Os.3 Kč"},   {"OSOBNI1", "Osobní"},       {"NEMOCDNY", "Nem.dnů"},
    {"NEMOCKOR", "Nem.kor."},   {"ODMENY", "Odměny"},        {"KOREKCE", "Korekce"},      {"CELKEMKC", "Celkem Kč"},
    {"ROZDIL", "Rozdíl"},       {"MINMESHOD", "Min.měs.hod"}, {"MINMESKC", "Min.měs.Kč"},  {"MINMESPRUM", "Min.měs.prům."},
    {"MINMESCELK", "Min.měs.celk."},
};

// Text and whole-number fields are picked by name first; whatever is left is taken as an amount
// through operator[] and formatted by TextCastkyMezd. A new field that is not an amount therefore
// needs its own line above the last return.
QString textBunky15(const TRadekPodkladu& r, const QString& s)
{
    if (s == QLatin1String("JMENPRAC")) return r.JmenPrac();
    if (s == QLatin1String("CPRACOV")) return QString::number(r.CPracov);
    if (s == QLatin1String("CISOSOBY")) return QString::number(r.CisOsoby);
    if (s == QLatin1String("STRED")) return r.Stred;
    if (s == QLatin1String("ANAL")) return r.Anal;
    if (s == QLatin1String("TRIDA")) return r.Trida;
    if (s == QLatin1String("RADEK")) return QString::number(r.Radek);
    return TextCastkyMezd(r[s], 2);
}

}   // namespace

// ------------------------------------------------------------------ dialogs

TFormMDE::TFormMDE(const QString& jmeno, const QStringList& strediska, int vybrane, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMDE"));
    setWindowTitle(Tm15("Převod pracovníka na jiné středisko"));
    auto* l = new QVBoxLayout(this);
    Edit1 = new QLineEdit(jmeno, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    l->addWidget(Edit1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(strediska);
    // The range check lets the caller pass -1 for no preselected centre.
    if (vybrane >= 0 && vybrane < strediska.size()) ListBox1->setCurrentRow(vybrane);
    l->addWidget(ListBox1);
    auto* t = new QHBoxLayout;
    btnProvest = new QPushButton(Tm15("Provést převod"), this);
    btnProvest->setObjectName(QStringLiteral("btnProvest"));
    btnKonec = new QPushButton(Tm15("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    t->addWidget(btnProvest);
    t->addWidget(btnKonec);
    l->addLayout(t);
    connect(btnProvest, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

TFormMD4::TFormMD4(int obdobi, const QString& stred1, const QString& stred2, const QStringList& varianty, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMD4"));
    setWindowTitle(Tm15("Přehled HM"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // The pointer is taken by reference, so each call fills the dialog's own member, which the
    // report methods read after the dialog closes.
    auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis, const QString& text) {
        e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(jmeno));
        f->addRow(Tm15(popis), e);
    };
    edit(Obdobi1, "Obdobi1", "Období od", QString::number(obdobi));
    edit(Obdobi2, "Obdobi2", "Období do", QString::number(obdobi));
    edit(Stred1, "Stred1", "Středisko od", stred1);
    edit(Stred2, "Stred2", "Středisko do", stred2);
    l->addLayout(f);
    auto* g = new QGroupBox(Tm15("Varianta"), this);
    auto* gl = new QVBoxLayout(g);
    for (const QString& v : varianty) {
        // Buttons with the same parent exclude one another in Qt, so at most one variant is
        // checked at a time.
        auto* b = new QRadioButton(v, g);
        gl->addWidget(b);
        Varianty.push_back(b);
    }
    // With one button checked from the start, varianta() has a real choice to return even if the
    // user touches nothing. An empty list is allowed and simply leaves no button.
    if (!Varianty.empty()) Varianty.front()->setChecked(true);
    l->addWidget(g);
    auto* t = new QHBoxLayout;
    auto* ok = new QPushButton(Tm15("Tisk"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* konec = new QPushButton(Tm15("Konec (Esc)"), this);
    t->addWidget(ok);
    t->addWidget(konec);
    l->addLayout(t);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
}

// The index follows the order of the list given to the constructor, so reordering that list
// changes which data and which report name the callers choose. Without buttons the result is 0.
int TFormMD4::varianta() const
{
    for (size_t i = 0; i < Varianty.size(); ++i)
        if (Varianty[i]->isChecked()) return int(i);
    return 0;
}

// ------------------------------------------------------------------ the window

TFormM15::TFormM15(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM15"));
    Tabulka = "M121";
    zahlaviTisku = Tm15("Docházka - tiskové sestavy");
    // The period panel comes first and the basis tab second; povolOpravu must follow both, because
    // it asks naPodkladech, which compares against TabSheet1.
    postavObdobi();
    postavPodklady();
    // attendance rows come from the attendance program's file, never typed
    btnNova->setEnabled(false);
    povolOpravu();
}

void TFormM15::btnNovaClick(QObject*)
{
    // attendance rows come from the attendance program's file, never typed
}

void TFormM15::postavObdobi()
{
    auto* g = new QGroupBox(Tm15("Období"), Panel2);
    g->setObjectName(QStringLiteral("RadioGroupObdobiP"));
    auto* l = new QVBoxLayout(g);
    // The labels are written once, here. For 202403 the first button reads 3/2024; the year button
    // takes its year from TH002.Rok instead.
    const int obd = obdobiMzdy15();
    rbObdobiMes = new QRadioButton(Tm15("Měs - %1/%2").arg(obd % 100).arg(obd / 100), g);
    rbObdobiRok = new QRadioButton(Tm15("Rok - %1").arg(TH002.Rok.str().trimmed()), g);
    rbObdobiVse = new QRadioButton(Tm15("Všechno"), g);
    // A change of choice toggles two buttons, one off and one on. Reacting only to the one
    // switched on makes the list refresh once per click.
    for (QRadioButton* b : {rbObdobiMes, rbObdobiRok, rbObdobiVse}) {
        l->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) obdobiSeznamu();
        });
    }
    // Checked only after the signals are connected, so that this very call runs obdobiSeznamu and
    // gives f5editW2 its first value.
    rbObdobiMes->setChecked(true);
    btnNacistData = new QPushButton(Tm15("Načíst data"), Panel2);
    btnNacistData->setObjectName(QStringLiteral("btnNacistData"));
    btnVytvoritPodklady = new QPushButton(Tm15("Vytvořit podklady mezd"), Panel2);
    btnVytvoritPodklady->setObjectName(QStringLiteral("btnVytvoritPodklady"));
    if (auto* p = qobject_cast<QBoxLayout*>(Panel2->layout())) {
        p->addWidget(g);
        p->addWidget(btnNacistData);
        p->addWidget(btnVytvoritPodklady);
    }
    // Runs the whole chain: import, creation of the basis, then the check report. A cancelled or
    // failed import ends it at once. A refused or failed basis skips only the report, and the
    // focus still returns to the grid of the current tab. The report is started without its
    // dialog, with 0 for order and kind, so its name stays TMZDOCH4 with no digit added.
    connect(btnNacistData, &QPushButton::clicked, this, [this] {
        if (!NactiDataDochazky()) return;
        if (VytvorPodklady()) TiskKontrolyDochazky1(TiskNahled, QStringLiteral("TMZDOCH4"), 0, 0, obdobiMzdy15());
        if (naPodkladech()) CRDBGridA31->setFocus();
        else DBGrid1->setFocus();
    });
    connect(btnVytvoritPodklady, &QPushButton::clicked, this, [this] { VytvorPodklady(); });
}

// Turns the chosen button into a condition on Obdobi. For 202403 the month gives (Obdobi =
// 202403); for year 2024 the year gives (Obdobi >= 202401), which has no upper bound and so admits
// later years too. The last choice clears the condition.
void TFormM15::obdobiSeznamu()
{
    const int obd = obdobiMzdy15();
    if (rbObdobiMes->isChecked()) f5editW2 = QStringLiteral("(Obdobi = %1)").arg(obd);
    else if (rbObdobiRok->isChecked()) f5editW2 = QStringLiteral("(Obdobi >= %1)").arg(TH002.Rok.str().trimmed().toInt() * 100 + 1);
    else f5editW2.clear();
    // A closed data set is not opened from here; the new condition is just kept in f5editW2.
    if (pFIBDataSet1->Active()) {
        OpenDS1();
        if (DBGrid1->isVisible()) DBGrid1->setFocus();
    }
}

// Builds the basis tab without reading any data; that waits for prvniZobrazeni. The signals are
// connected at the end, when every widget their handlers touch exists.
void TFormM15::postavPodklady()
{
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, Tm15("Podklady mezd"));
    auto* l = new QVBoxLayout(TabSheet1);
    auto* h = new QHBoxLayout;
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(30);
    // Label and field go into the row at the moment of the call, so the order of the calls below
    // is the order on screen.
    auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        h->addWidget(new QLabel(Tm15(popis), TabSheet1));
        e = new QLineEdit(TabSheet1);
        e->setObjectName(QLatin1String(jmeno));
        h->addWidget(e);
    };
    h->addWidget(new QLabel(Tm15("Středisko"), TabSheet1));
    h->addWidget(ComboBox1, 1);
    LabelNazevStred = new QLabel(TabSheet1);
    LabelNazevStred->setObjectName(QStringLiteral("LabelNazevStred"));
    h->addWidget(LabelNazevStred);
    edit(DBEdit1, "DBEdit1", "Období");
    DBEdit1->setReadOnly(true);
    edit(DBEdit3, "DBEdit3", "Archiv");
    edit(DBEdit2, "DBEdit2", "Pracovník");
    CheckBox1 = new QCheckBox(Tm15("Prohlížet archiv"), TabSheet1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBoxSazba = new QCheckBox(Tm15("Povolit změnu sazby"), TabSheet1);
    CheckBoxSazba->setObjectName(QStringLiteral("CheckBoxSazba"));
    h->addWidget(CheckBox1);
    h->addWidget(CheckBoxSazba);
    l->addLayout(h);

    CRDBGridA31 = new QTableWidget(0, 0, TabSheet1);
    CRDBGridA31->setObjectName(QStringLiteral("CRDBGridA31"));
    // Typing is off until StartPorizeni opens it, and StartProhlizeni closes it again. The flags
    // set in ukazRadek are the second gate, deciding cell by cell.
    CRDBGridA31->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGridA31->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA31->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets eventFilter give Enter its own meaning in this grid; GridPrac below gets the
    // same filter for choosing a worker.
    CRDBGridA31->installEventFilter(this);
    l->addWidget(CRDBGridA31, 1);
    LabelSoucty = new QLabel(TabSheet1);
    LabelSoucty->setObjectName(QStringLiteral("LabelSoucty"));
    l->addWidget(LabelSoucty);
    // Shares the tab with CRDBGridA31. VyberPracovnika and PrevezmiPracovnika swap the two, so
    // that one is hidden while the other is shown.
    GridPrac = new QTableWidget(0, 4, TabSheet1);
    GridPrac->setObjectName(QStringLiteral("GridPrac"));
    GridPrac->setHorizontalHeaderLabels({Tm15("Příjmení"), Tm15("Jméno"), Tm15("Číslo"), Tm15("Středisko")});
    GridPrac->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPrac->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPrac->installEventFilter(this);
    GridPrac->hide();
    l->addWidget(GridPrac, 1);

    PopupMenuA31 = new QMenu(CRDBGridA31);
    PopupMenuA31->setObjectName(QStringLiteral("PopupMenuA31"));
    mnuA31_1 = PopupMenuA31->addAction(Tm15("Převod pracovníka na jiné středisko"));
    mnuA31_1->setObjectName(QStringLiteral("mnuA31_1"));
    connect(mnuA31_1, &QAction::triggered, this, [this] { PrevodStrediska(); });
    connect(CRDBGridA31, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        mnuA31_1->setEnabled(!vyberPrac_ && !bF9);
        PopupMenuA31->popup(CRDBGridA31->viewport()->mapToGlobal(p));
    });
    // cellChanged also fires when the code sets a cell's text or look, not just when the user
    // types. The handler tells the cases apart by plni_, so code that writes into the grid must
    // set that flag around the write.
    connect(CRDBGridA31, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });

    // The first switch to this tab loads its data. The button is refreshed on every switch,
    // because a correction is offered on this tab only.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == TabSheet1) prvniZobrazeni();
        povolOpravu();
    });
    // activated comes only from a choice made by the user, so vyberStrediskoVCombo can set the
    // index without starting another load.
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        QString s, a;
        if (!DochazkaSluzba::RozdelStredisko(ComboBox1->currentText(), s, a)) return;
        stred_ = s;
        anal_ = a;
        NactiPodklady();
        CRDBGridA31->setFocus();
    });
    // During a correction Enter here only moves the focus, because a reload would replace radky_
    // together with the values typed so far.
    connect(DBEdit3, &QLineEdit::returnPressed, this, [this] {
        if (!bF9) NactiPodklady();
        CRDBGridA31->setFocus();
    });
    // The reload reads the new state of the box through obdobiPodkladu, so the period changes with
    // the tick. Bold red marks the archive period as the one on display.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool ano) {
        NactiPodklady();
        QFont f = DBEdit3->font();
        f.setBold(ano);
        DBEdit3->setFont(f);
        DBEdit3->setStyleSheet(ano ? QStringLiteral("color: red") : QString());
    });
    // After the first call NastavSloupce only redraws, and the redraw gives the rate columns their
    // new editable flags.
    connect(CheckBoxSazba, &QCheckBox::toggled, this, [this](bool) {
        NastavSloupce();
        CRDBGridA31->setFocus();
    });
    // editingFinished can come on Enter and again when the field loses focus. VyberPracovnika sets
    // vyberPrac_ before it moves the focus, so the second signal does not start another search.
    connect(DBEdit2, &QLineEdit::editingFinished, this, [this] {
        if (!DBEdit2->text().trimmed().isEmpty() && !bF9 && !vyberPrac_) VyberPracovnika();
    });
}

bool TFormM15::naPodkladech() const
{
    return PageControl1->currentWidget() == TabSheet1;
}

// With the archive ticked the period is what stands in DBEdit3; text that is not a number gives 0.
// Saving does not use this method but always takes the current wage period.
int TFormM15::obdobiPodkladu() const
{
    return CheckBox1->isChecked() ? DBEdit3->text().trimmed().toInt() : obdobiMzdy15();
}

// strediska_ keeps the full list, which NactiPodklady uses for names and PrevodStrediska for
// targets; only the combo box is narrowed. If the read fails, the error is shown and both stay
// empty.
void TFormM15::NaplnStrediska()
{
    strediska_.clear();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        strediska_ = DochazkaSluzba::Strediska(tr);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    ComboBox1->clear();
    const QString doch = TM002.StrediskaDoch;
    // An empty StrediskaDoch admits every centre. Otherwise the centre must occur as text within
    // it and its Anal must sort after 0001: with 29 in the list, 29 with 0002 is offered, 29 with
    // 0001 is not. Anal is compared as text, so the leading zeros matter.
    for (const TStredisko& s : strediska_)
        if (doch.isEmpty() || (doch.contains(s.Stred) && s.Anal > QLatin1String("0001"))) ComboBox1->addItem(s.text());
}

// Compares the part of each entry before the first double space with the key, for example 29-0002.
// A key that is not found shows the first entry; stred_ and anal_ are not changed here.
void TFormM15::vyberStrediskoVCombo()
{
    const QString k = stred_.trimmed() + QLatin1Char('-') + anal_.trimmed();
    int i = -1;
    for (int j = 0; j < ComboBox1->count(); ++j)
        if (ComboBox1->itemText(j).section(QStringLiteral("  "), 0, 0) == k) i = j;
    ComboBox1->setCurrentIndex(i < 0 ? 0 : i);
}

// Runs its body once, on the first display of the tab; later displays keep the rows already
// loaded.
void TFormM15::prvniZobrazeni()
{
    if (hlavickaOtevrena_) return;
    // Must be set before NactiPodklady is called below, which returns at once while the flag is
    // off.
    hlavickaOtevrena_ = true;
    NaplnStrediska();
    const int obd = obdobiMzdy15();
    DBEdit1->setText(QString::number(obd));
    // The clamp keeps the date valid even for a month outside 1 to 12. Going through a date makes
    // the step back cross the year correctly: 202401 gives 202312, where subtracting 1 from the
    // number would give 202400.
    const QDate prvni(obd / 100, std::clamp(obd % 100, 1, 12), 1);
    DBEdit3->setText(prvni.addMonths(-1).toString(QStringLiteral("yyyyMM")));
    // the centre the user worked with last
    QString s, a;
    // NactiPodklady writes this parameter after each load. A missing value, or one that
    // RozdelStredisko cannot split, falls back to the first entry of the combo box.
    const QString posledni = VratParam(TH002.CU, QStringLiteral("MZDDOCHVYP")).trimmed();
    if (!posledni.isEmpty() && DochazkaSluzba::RozdelStredisko(posledni, s, a)) {
        stred_ = s;
        anal_ = a;
    } else if (ComboBox1->count() > 0 && DochazkaSluzba::RozdelStredisko(ComboBox1->itemText(0), s, a)) {
        stred_ = s;
        anal_ = a;
    }
    vyberStrediskoVCombo();
    NactiPodklady();
    // The load above ran while sloupce_ was still empty, so it could draw no cells. This call
    // creates the columns and draws the loaded rows again.
    NastavSloupce();
    CRDBGridA31->setFocus();
}

// The columns are set up on the first call only; each later call just redraws the rows. sloupce_
// is the map from grid column to field name on which the other methods depend.
void TFormM15::NastavSloupce()
{
    if (sloupce_.isEmpty()) {
        TSloupce s;
        try {
            ColumnsInit(s, QStringLiteral("M121"), QStringLiteral("M123"), QStringLiteral("A"), 2, QStringLiteral("JMENPRAC"));
        } catch (const std::exception&) {
            // Drops a partly filled layout, so that a failure leads to the complete built-in one
            // below.
            s.clear();
        }
        QStringList popisy;
        for (const auto& x : s) {
            // Capitals are needed because the field names are compared with capital literals
            // throughout.
            sloupce_ << x.field.toUpper();
            popisy << x.title;
        }
        if (sloupce_.isEmpty())
            for (const Sloupec15& x : kSloupce15) {
                sloupce_ << QLatin1String(x.nazev);
                popisy << Tm15(x.popis);
            }
        // The previous value is kept and put back, rather than reset to false, so that the method
        // can run inside another fill without ending its protection.
        const bool p = plni_;
        plni_ = true;
        CRDBGridA31->setColumnCount(sloupce_.size());
        CRDBGridA31->setHorizontalHeaderLabels(popisy);
        // Runs over the layout that was read, not over sloupce_; the built-in layout carries no
        // widths and keeps the grid's defaults.
        for (int c = 0; c < int(s.size()); ++c)
            if (s[c].width > 0) CRDBGridA31->setColumnWidth(c, s[c].width);
        plni_ = p;
    }
    ukazRadky();
}

// Redraws one row from radky_, which is the source of truth; the cells are only its picture. The
// row must exist in both the grid and radky_. Items are made once and reused, so every look a cell
// may have had must be set again or cleared here.
void TFormM15::ukazRadek(int r)
{
    const bool p = plni_;
    plni_ = true;
    const bool sazby = CheckBoxSazba->isChecked();
    for (int c = 0; c < sloupce_.size(); ++c) {
        auto* it = CRDBGridA31->item(r, c);
        if (!it) {
            it = new QTableWidgetItem;
            CRDBGridA31->setItem(r, c, it);
        }
        const QString& s = sloupce_[c];
        it->setText(textBunky15(radky_[r], s));
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // Both conditions are needed: correction mode, and a column the clerk may change. Since
        // the flags are computed only here, a change of mode or of the rate box must be followed
        // by a redraw.
        if (bF9 && upravitelny15(s, sazby)) f |= Qt::ItemIsEditable;
        it->setFlags(f);
        // OSOBNI11PR, OSOBNI12PR and OSOBNI13PR get green and their KC partners pink. The total
        // OSOBNI1 has neither ending and falls through to the plain look.
        if (s.startsWith(QLatin1String("OSOBNI1")) && s.endsWith(QLatin1String("PR"))) it->setBackground(QColor(0xD5, 0xFE, 0xCD));
        else if (s.startsWith(QLatin1String("OSOBNI1")) && s.endsWith(QLatin1String("KC"))) it->setBackground(QColor(0xFF, 0xCE, 0xE7));
        else if (s == QLatin1String("HODPRUMER") && radky_[r]["HODPRUMER"] != radky_[r]["HODSAZBA1"]) {
            // Marks a row whose HODPRUMER differs from HODSAZBA1.
            it->setBackground(Qt::red);
            it->setForeground(Qt::white);
        } else {
            // Empty brushes restore the default look, which matters when a correction has made the
            // two values equal and the cell was red before.
            it->setBackground(QBrush());
            it->setForeground(QBrush());
        }
        if (s != QLatin1String("JMENPRAC") && s != QLatin1String("STRED") && s != QLatin1String("ANAL")
            && s != QLatin1String("TRIDA"))
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    plni_ = p;
    // Totals are refreshed here only for a row redrawn on its own. Within ukazRadky the flag is
    // already set, so they are counted once at the end instead of once per row.
    if (!p) ukazSoucty();
}

// Sums the records, not the cell texts, so the totals are right even for fields that the layout
// does not show and are not affected by how cells are formatted.
void TFormM15::ukazSoucty()
{
    struct Soucet {
        const char* pole;
        const char* popis;
    };
    static const Soucet soucty[] = {{"ODPRACKC", "Odprac.Kč"}, {"OSOBNI1", "Osobní"},    {"CELKEMKC", "Celkem Kč"},
                                    {"ODMENY", "Odměny"},      {"NEMOCKOR", "Nem.kor."}, {"ROZDIL", "Rozdíl"}};
    QStringList t;
    for (const Soucet& x : soucty) {
        Currency c;
        for (const TRadekPodkladu& r : radky_) c += r[QLatin1String(x.pole)];
        t << Tm15(x.popis) + QStringLiteral(" ") + TextCastkyMezd(c, 2);
    }
    LabelSoucty->setText(t.join(QStringLiteral("    ")));
}

void TFormM15::ukazRadky()
{
    const bool p = plni_;
    plni_ = true;
    CRDBGridA31->setRowCount(int(radky_.size()));
    for (int r = 0; r < int(radky_.size()); ++r) ukazRadek(r);
    plni_ = p;
    ukazSoucty();
}

// Reads the rows for the current period and centre and redraws the grid. A positive cpracov first
// switches stred_ and anal_ to the centre found for that worker in the period; if none is found,
// the centre already set stays. Values in radky_ that were not saved are lost.
void TFormM15::NactiPodklady(int cpracov)
{
    if (!hlavickaOtevrena_) return;
    radky_.clear();
    stavy_.clear();
    const int p = obdobiPodkladu();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (cpracov > 0) {
            QString s, a;
            if (DochazkaSluzba::StrediskoPracovnika(tr, p, cpracov, s, a)) {
                stred_ = s.trimmed();
                anal_ = a.trimmed();
            }
        }
        radky_ = DochazkaSluzba::NactiPodklady(tr, p, stred_, anal_);
        // One state per row, in the same order, read in the same transaction as the rows, so that
        // stavy_[r] describes radky_[r]. PrevodStrediska uses it to guard the row it changes.
        for (const TRadekPodkladu& r : radky_)
            stavy_.push_back(PrectiStavRadku(tr, QStringLiteral("M123"), {QStringLiteral("ID")}, {QVariant(r.ID)},
                                             QString::number(r.CPracov)));
        // the centre's name from the centre list
        LabelNazevStred->clear();
        for (const TStredisko& x : strediska_)
            if (x.Stred == stred_ && x.Anal == anal_) LabelNazevStred->setText(x.Nazev);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    // Also runs after an error, so that the grid does not go on showing rows which radky_ no
    // longer holds.
    ukazRadky();
    // The max turns a negative column number into 0, so the first row becomes current even if the
    // layout lacks this column.
    if (!radky_.empty()) CRDBGridA31->setCurrentCell(0, std::max(0, sloupec(QStringLiteral("OSOBNI11KC"))));
    // Remembered per user for prvniZobrazeni. An empty centre is not written, which keeps the last
    // useful value.
    if (!stred_.isEmpty()) ZapisParam(TH002.CU, QStringLiteral("MZDDOCHVYP"), stred_ + QLatin1Char('-') + anal_);
}

// Takes a typed value from the cell into radky_; nothing reaches the database until the save.
// Changes made by the code, changes outside a correction and indexes out of range are ignored.
void TFormM15::bunkaZmenena(int r, int c)
{
    if (plni_ || !bF9 || r < 0 || r >= int(radky_.size()) || c < 0 || c >= sloupce_.size()) return;
    TRadekPodkladu& x = radky_[r];
    const QString s = sloupce_[c];
    const QString t = CRDBGridA31->item(r, c) ? CRDBGridA31->item(r, c)->text().trimmed() : QString();
    if (s == QLatin1String("STRED")) x.Stred = t;
    else if (s == QLatin1String("ANAL")) x.Anal = t;
    else {
        Currency v;
        if (!CtiCastkuMezd(t, v)) {
            ui::ShowMessage(Tm15("Chybně zadaná hodnota !"));
            // The record has not been touched yet, so redrawing the row puts the old value back
            // into the cell.
            ukazRadek(r);
            return;
        }
        // Stored before the recalculation, which gets the record with the new value in it and the
        // name of the field that changed. The whole row is then redrawn so that derived fields
        // show too, and only after that does any message appear.
        x[s] = v;
        const QString zprava = DochazkaSluzba::PrepocetPole(x, s, CheckBoxSazba->isChecked());
        ukazRadek(r);
        if (!zprava.isEmpty()) ui::ShowMessage(zprava);
        return;
    }
    ukazRadek(r);
}

// While bF2 or bF9 is set the button is left as it is.
void TFormM15::povolOpravu()
{
    // an attendance row is not corrected by hand: only the wage basis is
    if (!bF2 && !bF9) btnOpravit->setEnabled(naPodkladech() && !vyberPrac_);
}

void TFormM15::DetailSetFocus()
{
    // Of the two grids in the tab, the one now shown gets the focus; on the list tab nothing
    // happens.
    if (naPodkladech()) (vyberPrac_ ? GridPrac : CRDBGridA31)->setFocus();
}

// Brings the tab back to browsing and undoes what StartPorizeni set; a control locked there needs
// its counterpart here.
void TFormM15::StartProhlizeni()
{
    btnNova->setEnabled(false);
    CRDBGridA31->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA31->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBEdit2->setEnabled(true);
    // the basis is made anew only by the administrator
    btnVytvoritPodklady->setEnabled(TH002.CU == 0);
    CheckBox1->setEnabled(true);
    CheckBoxSazba->setChecked(false);
    CheckBoxSazba->setEnabled(false);
    mnuA31_1->setEnabled(true);
    // Reading the rows again drops typed values that were not saved and renews stavy_ along with
    // them.
    if (naPodkladech()) NactiPodklady();
    povolOpravu();
}

// Opens the grid for typing. On the list tab it does nothing, as those rows are not corrected by
// hand.
void TFormM15::StartPorizeni()
{
    if (!naPodkladech()) return;
    CRDBGridA31->setSelectionBehavior(QAbstractItemView::SelectItems);
    CRDBGridA31->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::EditKeyPressed);
    btnVytvoritPodklady->setEnabled(false);
    // Ticking this box reloads the rows, which would throw away the correction in progress.
    CheckBox1->setEnabled(false);
    // Each correction starts with the rates locked. The box can be ticked only for centre 29 or by
    // user number 18.
    CheckBoxSazba->setChecked(false);
    CheckBoxSazba->setEnabled(stred_.trimmed() == QLatin1String("29") || TH002.CU == 18);
    DBEdit2->setEnabled(false);
    mnuA31_1->setEnabled(false);
    // The editable flags depend on bF9, so the rows must be drawn again before any cell accepts
    // typing.
    ukazRadky();
    CRDBGridA31->setFocus();
    if (!radky_.empty()) CRDBGridA31->setCurrentCell(0, std::max(0, sloupec(QStringLiteral("OSOBNI11KC"))));
}

void TFormM15::btnOpravitClick(QObject* sender)
{
    if (!naPodkladech()) return;
    // PripravZapis writes under the current wage period, so corrected archive rows would be saved
    // into the wrong month.
    if (naPodkladech() && CheckBox1->isChecked()) {
        ui::ShowMessage(Tm15("Prohlížení archivu, nelze provést opravu !"));
        return;
    }
    if (naPodkladech() && vyberPrac_) return;
    TFormH90::btnOpravitClick(sender);
}

// The value committed by the focus change passes through cellChanged and bunkaZmenena into radky_,
// from which PripravZapis takes its copy.
void TFormM15::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    // a cell still being typed is taken as its editor loses the focus
    CRDBGridA31->setFocus();
}

// Fills in the save job for the base window. On the list tab the job does nothing; on the basis
// tab it writes all the rows of the centre, not just the changed ones.
void TFormM15::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    if (!naPodkladech()) {
        // the list's rows are written by the import alone
        u.prace = [](TTransakceKnihy&) {};
        return;
    }
    const int obdobi = obdobiMzdy15();
    // Period, centre and rows are copied and captured by value, so the job does not depend on what
    // the window holds when it runs.
    const QString stred = stred_, anal = anal_;
    const std::vector<TRadekPodkladu> radky = radky_;
    u.zmena = Tm15("oprava podkladů mezd");
    u.popis = stred + QLatin1Char('-') + anal;
    u.klice = QString::number(obdobi);
    u.rutina = QStringLiteral("TFormM15.ZapisData");
    u.tabulkaChyby = QStringLiteral("M121");
    u.zprava = Tm15("Při zápisu dat docházky došlo k chybě !");
    u.prace = [obdobi, stred, anal, radky](TTransakceKnihy& t) { DochazkaSluzba::ZapisPodklady(t, obdobi, stred, anal, radky); };
}

// Asks, picks the file, reads it and imports it, in that order; returns true only when the rows
// have been written. Every refusal, cancellation or error returns false, which stops the chain
// started by the import button.
bool TFormM15::NactiDataDochazky()
{
    const int obdobi = obdobiMzdy15();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The question comes only when the period already has rows, and its default answer is no,
        // since the import overwrites them.
        if (DochazkaSluzba::PocetDochazky(tr, obdobi) > 0
            && !ui::QuestionDefaultNo(Tm15("V aktuálním období již byla docházka načtena !\rDocházka za %1 bude přepsána ! Pokračovat ?")
                                          .arg(obdobi)))
            return false;
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    QFileDialog d(this);
    d.setObjectName(QStringLiteral("OpenDialog1"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("CSV"));
    d.setNameFilters({Tm15("CSV soubory (*.csv)"), Tm15("Všechny soubory (*)")});
    const QString slozka = VratSlozkuDokumentu();
    if (QDir(slozka).exists()) d.setDirectory(slozka);
    if (SpustDialog(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    const QString cesta = QDir::toNativeSeparators(d.selectedFiles().constFirst());
    TSouborDochazky soubor;
    // The file is parsed before any write job starts, so an unreadable one costs nothing in the
    // database. A non-empty return value is the error message itself.
    if (const QString chyba = DochazkaSluzba::CtiSoubor(cesta, soubor); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return false;
    }
    int pocet = 0;
    const bool druhaSada = Volby.DruhaSadaSazeb;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM15.NactiDataDochazky");
    u.tabulkaChyby = QStringLiteral("M121");
    u.kliceChyby = [cesta] { return cesta; };
    u.zprava = Tm15("Při importu dat docházky došlo k chybě !");
    // soubor and pocet are captured by reference: both live until the end of this method, and
    // pocet carries the number of imported rows out of the job for the message below.
    u.prace = [&soubor, obdobi, druhaSada, &pocet](TTransakceKnihy& t) {
        pocet = DochazkaSluzba::Importuj(t, soubor, obdobi, druhaSada);
    };
    if (!ProvedUkon(u)) return false;
    OpenDS1();
    ui::ShowMessage(Tm15("Byla zapsána docházka pracovníků (%1) !").arg(pocet));
    return true;
}

// Makes the basis of the current wage period from its attendance rows. The result tells the import
// button whether to go on to the check report; a refused question counts as not done.
bool TFormM15::VytvorPodklady()
{
    const int obdobi = obdobiMzdy15();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (DochazkaSluzba::PocetPodkladu(tr, obdobi) > 0
            && !ui::QuestionDefaultNo(Tm15("V aktuálním období již byly podklady vytvořeny !\rPodklady za %1 budou přepsány ! Pokračovat ?")
                                          .arg(obdobi)))
            return false;
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM15.btnVytvoritPodkladyClick");
    u.tabulkaChyby = QStringLiteral("M121");
    u.kliceChyby = [obdobi] { return QString::number(obdobi); };
    u.zprava = Tm15("Při vytváření podkladů mezd z docházky došlo k chybě !");
    u.prace = [obdobi](TTransakceKnihy& t) { DochazkaSluzba::VytvorPodklady(t, obdobi); };
    if (!ProvedUkon(u)) return false;
    ui::ShowMessage(Tm15("Podklady mezd za období %1 byly vytvořeny !").arg(obdobi));
    // Has no effect until the tab has been displayed once. With the archive ticked it reloads the
    // archive period, not the one just made.
    NactiPodklady();
    return true;
}

// Moves the worker in the current row to another centre. It is refused during a correction,
// because the reload afterwards would discard values not yet saved.
void TFormM15::PrevodStrediska()
{
    if (bF9) {
        ui::ShowMessage(Tm15("V režimu opravy podkladů mezd nelze provést\rpřevod pracovníka na jiné středisko !\r"
                             "Nejprve zapište změny a pak proveďte převod !"));
        return;
    }
    const int r = CRDBGridA31->currentRow();
    if (vyberPrac_ || r < 0 || r >= int(radky_.size())) return;
    QStringList polozky;
    // Offers the whole centre list, not the narrowed one in the combo box, so a worker can also be
    // moved to a centre the combo box does not show.
    for (const TStredisko& s : strediska_) polozky << s.text();
    int vybrane = -1;
    for (int i = 0; i < polozky.size(); ++i)
        if (polozky[i] == ComboBox1->currentText()) vybrane = i;
    TFormMDE d(radky_[r].JmenPrac(), polozky, vybrane, this);
    if (SpustDialog(d) == QDialog::Accepted && d.ListBox1->currentItem()) {
        QString stred, anal;
        if (DochazkaSluzba::RozdelStredisko(d.ListBox1->currentItem()->text(), stred, anal)) {
            const TRadekPodkladu x = radky_[r];
            TUkonKnihy u;
            u.zmena = Tm15("převod na jiné středisko");
            u.popis = stred + QLatin1Char('-') + anal;
            u.klice = QString::number(x.CPracov);
            u.rutina = QStringLiteral("TFormM15.mnuA31_1Click");
            u.tabulkaChyby = QStringLiteral("M121");
            u.kliceChyby = [c = x.CPracov] { return QString::number(c); };
            u.zprava = Tm15("Při převodu pracovníka na jiné středisko došlo k chybě !");
            // the row as the grid read it: a change made elsewhere since refuses the transfer
            if (r < int(stavy_.size())) u.hlidaneRadky = {stavy_[r]};
            // Kept on its own because the reload after the job replaces radky_; the id is then
            // used to find the worker again, whose row number may differ in the new centre.
            const qint64 id = x.ID;
            u.prace = [id, stred, anal](TTransakceKnihy& t) { DochazkaSluzba::PrevedNaStredisko(t, id, stred, anal); };
            if (ProvedUkon(u)) {
                // The window follows the worker to the target centre: first the centre, then the
                // rows, then the current row, and last the combo box.
                stred_ = stred;
                anal_ = anal;
                NactiPodklady();
                for (int i = 0; i < int(radky_.size()); ++i)
                    if (radky_[i].ID == id) CRDBGridA31->setCurrentCell(i, 0);
                vyberStrediskoVCombo();
            }
        }
    }
    CRDBGridA31->setFocus();
}

// Searches by the text in DBEdit2 and shows the hits in place of the basis grid. The date is the
// first day of the wage month, 1 March 2024 for 202403. On an error the basis grid stays.
void TFormM15::VyberPracovnika()
{
    nalezeni_.clear();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const int obd = obdobiMzdy15();
        nalezeni_ = DochazkaSluzba::HledejPracovniky(tr, DBEdit2->text(), QDate(obd / 100, std::clamp(obd % 100, 1, 12), 1),
                                                     TM002.StrediskaDoch);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    vyberPrac_ = true;
    GridPrac->setRowCount(int(nalezeni_.size()));
    for (int r = 0; r < int(nalezeni_.size()); ++r) {
        const auto& p = nalezeni_[r];
        const QStringList t{p.Prijmeni, p.Jmeno, QString::number(p.CPracov), p.Stred + QLatin1Char('-') + p.Anal};
        for (int c = 0; c < t.size(); ++c) GridPrac->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    // With no hits an empty list is still shown; Enter in it leads back to the basis without
    // changing the centre.
    if (!nalezeni_.empty()) GridPrac->setCurrentCell(0, 0);
    CRDBGridA31->hide();
    GridPrac->show();
    btnOpravit->setEnabled(false);
    GridPrac->setFocus();
}

// Ends the choice and shows the basis again. With a row chosen it loads that worker's centre and
// makes the worker's row current.
void TFormM15::PrevezmiPracovnika()
{
    const int r = GridPrac->currentRow();
    vyberPrac_ = false;
    GridPrac->hide();
    CRDBGridA31->show();
    btnOpravit->setEnabled(true);
    if (r >= 0 && r < int(nalezeni_.size())) {
        const auto& p = nalezeni_[r];
        // The centre from the search is the starting value; NactiPodklady replaces it if it finds
        // another one for this worker in the displayed period.
        stred_ = p.Stred;
        anal_ = p.Anal;
        NactiPodklady(p.CPracov);
        for (int i = 0; i < int(radky_.size()); ++i)
            if (radky_[i].CPracov == p.CPracov) CRDBGridA31->setCurrentCell(i, 0);
        vyberStrediskoVCombo();
    }
    CRDBGridA31->setFocus();
}

// Returning true keeps the key from the table; everything not handled here goes on to the base
// window's filter.
bool TFormM15::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == GridPrac && enter) {
            PrevezmiPracovnika();
            return true;
        }
        if (o == CRDBGridA31 && enter && bF9) {
            // to the next column the clerk may change; past the last to the next row's evaluation
            const int r = CRDBGridA31->currentRow();
            const bool sazby = CheckBoxSazba->isChecked();
            // Looks for the next editable column to the right. In the built-in layout Enter on
            // OSOBNI13KC skips the total OSOBNI1 and stops at NEMOCDNY; on ODMENY, the last
            // editable one, it goes to OSOBNI11KC of the next row.
            for (int c = CRDBGridA31->currentColumn() + 1; c < sloupce_.size(); ++c)
                if (upravitelny15(sloupce_[c], sazby)) {
                    CRDBGridA31->setCurrentCell(r, c);
                    return true;
                }
            if (r + 1 < CRDBGridA31->rowCount())
                CRDBGridA31->setCurrentCell(r + 1, std::max(0, sloupec(QStringLiteral("OSOBNI11KC"))));
            // On the last row the key is taken as well, and the current cell stays where it is.
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

// ------------------------------------------------------------------ reports

void TFormM15::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    if (rname.left(8) == QLatin1String("TMZDOCH3")) {
        konecTisk = true;
        TiskStatistikyPodkladu(zpus, rname);
    } else if (rname.left(8) == QLatin1String("TMZDOCH4")) {
        konecTisk = true;
        TiskKontrolyDochazky(zpus, rname);
    }
}

namespace {

// The reports get these five values by position, right after the report name and before the
// period, so the order must not change.
QStringList firma15()
{
    return {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.Misto.str().trimmed(),
            TH002.PSC.str().trimmed(), TH002.ICO.str().trimmed()};
}

}   // namespace

void TFormM15::TiskStatistikyPodkladu(int zpus, const QString& rname)
{
    TFormMD4 d(obdobiMzdy15(), QString(), QString(),
               {Tm15("Přehled hrubých mezd"), Tm15("Sumář za střediska"), Tm15("Statistika mezd")}, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int v = d.varianta();
    const int obdobi = d.Obdobi1->text().trimmed().toInt();
    // Made at the first report and kept by the window, because the print job receives only a plain
    // pointer to it. Both report methods fill this same table.
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        DochazkaSluzba::NactiStatistiku(tr, v, obdobi, d.Stred1->text(), d.Stred2->text(), TM002.StrediskaDoch, *DatTisk);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    // The variant picks the report form as well as the data: for TMZDOCH3, variant 0 keeps the
    // name and variant 2 gives TMZDOCH32.
    uloha.nazev = v > 0 ? rname.trimmed() + QString::number(v) : rname.trimmed();
    uloha.parametry = QStringList{uloha.nazev} + firma15() + QStringList{QString::number(obdobi)};
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Asks for variant and period and hands the variant on as both order and kind; the import button
// skips this dialog and calls TiskKontrolyDochazky1 itself.
void TFormM15::TiskKontrolyDochazky(int zpus, const QString& rname)
{
    TFormMD4 d(obdobiMzdy15(), QStringLiteral("20"), QStringLiteral("99"),
               {Tm15("Nenalezeno osobní č."), Tm15("Různý FPD a úvazek")}, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int v = d.varianta();
    TiskKontrolyDochazky1(zpus, rname, v, v, d.Obdobi1->text().trimmed().toInt());
}

void TFormM15::TiskKontrolyDochazky1(int zpus, const QString& rname, int poradi, int druh, int obdobi)
{
    if (!DatTisk) DatTisk = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // Kind comes before order here, the reverse of this method's own parameters. Both are int,
        // so the compiler would not notice a swap.
        DochazkaSluzba::NactiKontrolu(tr, druh, poradi, obdobi, *DatTisk);
    } catch (const std::exception& e) {
        // After a failed read no report is started, so a partly filled table is not printed.
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = druh > 0 ? rname.trimmed() + QString::number(druh) : rname.trimmed();
    uloha.parametry = QStringList{uloha.nazev} + firma15() + QStringList{QString::number(obdobi)};
    uloha.radky = DatTisk.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Ties the menu command mnuDochazka to this window and its table M121. The opener captures
// nothing, so it can be kept and called at any later time.
void RegistrujDochazku()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM15"),
        .tabulka = QStringLiteral("M121"),
        .prikaz = QStringLiteral("mnuDochazka"),
        .titulek = QStringLiteral("Docházka"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM15>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
