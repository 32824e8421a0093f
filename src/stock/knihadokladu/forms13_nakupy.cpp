// The page "Nákupy" of the book of stock documents: the purchase receipts
// whose invoice and delivery-note numbers F9 corrects, their comparison with
// the received invoices and the cash expenses, the number-series check and
// the print of the differences. The data work is in nakupy.cpp.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/provadecukonu.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/knihadokladu/nakupy.h"
#include "platform/programtime.h"

using namespace stock::knihadokladu;

namespace forms13_nakupy {

// The receipt list lets only the invoice and the delivery note be typed, and
// only while the correction runs; the comparison colours its differences.
class ModelNakupu : public MemTableModel {
public:
    ModelNakupu(MemTable* t, QObject* parent) : MemTableModel(t, parent) {}
    // Switched on by NakupyStartPorizeni for the receipts model and off again by
    // NakupyStartProhlizeni. While it is false no cell is editable, whatever the base model
    // allows.
    bool upravy = false;
    // Set by RadioGroupA41Click, true for the comparison view alone, whose table has the columns
    // the colouring reads.
    bool barvy = false;
    // A copy of StavNakupu::minRozdil. Whoever changes that one must write it to all three models
    // too, or the colours keep following the old limit.
    Currency minRozdil;
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        // The base flags are only ever narrowed: editing is taken away from a cell, never added,
        // so a column the base holds read-only stays so.
        Qt::ItemFlags f = MemTableModel::flags(i);
        const QString p = fieldName(i.column());
        if (!upravy || (p != QLatin1String("FAKTURA") && p != QLatin1String("DODLIST"))) f &= ~Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        // Only the text colour is decided here; other roles, and rows without a difference, go to
        // the base model.
        if (role == Qt::ForegroundRole && barvy) {
            const MemTable& t = *table();
            const int fC = t.fieldIndex(QStringLiteral("FAKTCELK")), fK = t.fieldIndex(QStringLiteral("KCPZ"));
            const QVariant c = t.shownValueAt(i.row(), fC), k = t.shownValueAt(i.row(), fK);
            // A null amount counts as zero, so a row with only one side filled differs by that
            // whole side.
            const Currency r = (c.isNull() ? Currency{} : c.value<Currency>()) - (k.isNull() ? Currency{} : k.value<Currency>());
            const Currency a = r < Currency{} ? -r : r;
            // Example: FAKTCELK 1000.00 and KCPZ 1000.50 differ by 0.50. With a limit of 1.00 the
            // row is magenta, with a limit of 0.10 it is red. A difference equal to the limit is
            // still magenta.
            if (a != Currency{}) return a <= minRozdil ? QColor(Qt::darkMagenta) : QColor(Qt::red);
        }
        return MemTableModel::data(i, role);
    }
};

// The order here is the order of the grid's columns. FAKTURA and DODLIST must stay in the list,
// since the correction puts the cursor on FAKTURA and lets just these two be typed.
const QStringList sloupcePrijemek{QStringLiteral("DOKLAD"), QStringLiteral("DP"), QStringLiteral("DATUM"),
                                  QStringLiteral("FAKTCELK"), QStringLiteral("FAKTURA"), QStringLiteral("DODLIST"),
                                  QStringLiteral("NAZEVDO"), QStringLiteral("OBDOBI")};
const QStringList sloupcePorovnani{QStringLiteral("ZNAK"), QStringLiteral("DOKLAD"), QStringLiteral("DP"),
                                   QStringLiteral("DATUM"), QStringLiteral("NAZEVDO"), QStringLiteral("FAKTURA"),
                                   QStringLiteral("DODLIST"), QStringLiteral("FAKTCELK"), QStringLiteral("VARSYM"),
                                   QStringLiteral("DATVYST"), QStringLiteral("DATDPH"), QStringLiteral("KCBD"),
                                   QStringLiteral("KCPZ"), QStringLiteral("ZDROJ"), QStringLiteral("OBJEDNAVKA")};

// Reads an amount as typed or as stored in a parameter: "1 234,50" becomes "1234.50" and is then
// parsed. Text that cannot be parsed gives zero, not an error.
Currency castka(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    return Currency::parse(t).value_or(Currency{});
}

} // namespace forms13_nakupy

// What the page keeps between commands. The models hold plain pointers to the tables in here, so
// the object must live as long as they do and must not be replaced under them.
struct TFormS13::StavNakupu {
    MemTable prijemky{QStringLiteral("S021")};
    MemTable porovnani{QStringLiteral("NAK1")};
    MemTable rady{QStringLiteral("RADY")};
    // Indexed by the number of the view, which is also the id of its radio button and the argument
    // of tabulkaNakupu. The three must stay in step.
    forms13_nakupy::ModelNakupu* model[3] = {};
    // The corrections of the running entry, one per document. Filled from the table's AfterPost
    // and handed over by NakupyPripravZapis.
    QList<OpravaPrijemky> VTNak1;
    // The column whose difference CheckBoxA43 filters by. KontrolaPrijemek returns its name, and
    // this value serves until the first comparison succeeds.
    QString fnKP = QStringLiteral("KCBD");
    Currency minRozdil;
    // True until the page is shown for the first time. Nothing is read from the database for the
    // page before that.
    bool poprve = true;
    // Tells that there is a comparison to filter; CheckBoxA43 stays disabled without it.
    bool porovnano = false;
    // The period the receipts were last asked for, as year and month in one number; zero when
    // CheckBoxA40 is off. Kept to avoid reading the same selection again.
    int obdobi = 0;
};

MemTable& TFormS13::tabulkaNakupu(int pohled) const
{
    // The method is const but gives out a table that can be changed, because the state sits behind
    // a pointer. Any number other than 1 and 2 means the receipts.
    return pohled == 1 ? nakupy_->porovnani : pohled == 2 ? nakupy_->rady : nakupy_->prijemky;
}

void TFormS13::postavNakupy()
{
    // Created first, since tabulkaNakupu and the handlers connected in napojNakupy all reach
    // through it.
    nakupy_ = std::make_shared<StavNakupu>();
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* v = new QVBoxLayout(TabSheet2);
    auto* horni = new QHBoxLayout;
    v->addLayout(horni);

    auto* zobrazit = new QGroupBox(QStringLiteral("Zobrazit"), TabSheet2);
    zobrazit->setObjectName(QStringLiteral("RadioGroupA41"));
    auto* zl = new QVBoxLayout(zobrazit);
    RadioGroupA41 = new QButtonGroup(zobrazit);
    const char* pohledy[] = {"Oprava faktur, dod.listů", "Kontrola příjemky-faktury", "Kontrola číselných řad"};
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(pohledy[i]), zobrazit);
        rb->setObjectName(QStringLiteral("RadioGroupA41_%1").arg(i));
        // The explicit id is what idClicked delivers and what RadioGroupA41Click takes as the
        // view.
        RadioGroupA41->addButton(rb, i);
        zl->addWidget(rb);
    }
    RadioGroupA41->button(0)->setChecked(true);
    horni->addWidget(zobrazit);

    auto* vyber = new QGridLayout;
    horni->addLayout(vyber);
    // Puts a label in column c and its field in c + 1, so each field takes two columns and the
    // calls below use 0, 2 and 4. Two calls with neighbouring column numbers would overlap.
    auto pridej = [&](int r, int c, const QString& text, QWidget* w, const char* jmeno) {
        w->setObjectName(QString::fromLatin1(jmeno));
        auto* l = new QLabel(text, TabSheet2);
        l->setBuddy(w);
        vyber->addWidget(l, r, c);
        vyber->addWidget(w, r, c + 1);
    };
    EditA4Obdobi = new QLineEdit(TabSheet2);
    EditA4Obdobi->setInputMask(QStringLiteral("000000"));
    DateA4Datum1 = new QDateEdit(TabSheet2);
    DateA4Datum2 = new QDateEdit(TabSheet2);
    for (QDateEdit* d : {DateA4Datum1, DateA4Datum2}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    EditA4Knihy = new QLineEdit(TabSheet2);
    EditA4Knihy->setMaxLength(20);
    EditA4SU = new QLineEdit(TabSheet2);
    EditA4SU->setMaxLength(40);
    EditA4MinRozdil = new QLineEdit(TabSheet2);
    ComboBoxA4Porovnani = new QComboBox(TabSheet2);
    // The position in this list is what the comparison receives and what is stored under
    // SKONPRIZPU. Inserting or reordering items would change the meaning of the stored choice.
    ComboBoxA4Porovnani->addItems({QStringLiteral("Faktura - Faktura"), QStringLiteral("Faktura - Var.symbol"),
                                   QStringLiteral("Dod.list - Faktura"), QStringLiteral("Dod.list - Var.symbol")});
    pridej(0, 0, QStringLiteral("Období"), EditA4Obdobi, "EditA4Obdobi");
    pridej(0, 2, QStringLiteral("Od"), DateA4Datum1, "DateA4Datum1");
    pridej(0, 4, QStringLiteral("Do"), DateA4Datum2, "DateA4Datum2");
    pridej(1, 0, QStringLiteral("Knihy faktur"), EditA4Knihy, "EditA4Knihy");
    pridej(1, 2, QStringLiteral("Účty pořízení"), EditA4SU, "EditA4SU");
    pridej(1, 4, QStringLiteral("Min. rozdíl"), EditA4MinRozdil, "EditA4MinRozdil");
    pridej(2, 0, QStringLiteral("Porovnání"), ComboBoxA4Porovnani, "ComboBoxA4Porovnani");

    auto* volby = new QVBoxLayout;
    horni->addLayout(volby);
    CheckBoxA40 = new QCheckBox(QStringLiteral("Příjemky jen v zadaném období"), TabSheet2);
    CheckBoxA40->setObjectName(QStringLiteral("CheckBoxA40"));
    CheckBoxA41 = new QCheckBox(QStringLiteral("Vynechat pořizovací náklady"), TabSheet2);
    CheckBoxA41->setObjectName(QStringLiteral("CheckBoxA41"));
    CheckBoxA42 = new QCheckBox(QStringLiteral("Vynechat fakturační položky"), TabSheet2);
    CheckBoxA42->setObjectName(QStringLiteral("CheckBoxA42"));
    CheckBoxA43 = new QCheckBox(QStringLiteral("Zobrazit rozdíly"), TabSheet2);
    CheckBoxA43->setObjectName(QStringLiteral("CheckBoxA43"));
    for (QCheckBox* c : {CheckBoxA40, CheckBoxA41, CheckBoxA42, CheckBoxA43}) volby->addWidget(c);

    auto* tlacitka = new QVBoxLayout;
    horni->addLayout(tlacitka);
    btnKontrolaPrijemek = new QPushButton(QStringLiteral("Kontrola příjemek"), TabSheet2);
    btnKontrolaPrijemek->setObjectName(QStringLiteral("btnKontrolaPrijemek"));
    btnKontrolaCisRad = new QPushButton(QStringLiteral("Kontrola čís.řad"), TabSheet2);
    btnKontrolaCisRad->setObjectName(QStringLiteral("btnKontrolaCisRad"));
    btnTiskRoz = new QPushButton(QStringLiteral("Tisk rozdílů"), TabSheet2);
    btnTiskRoz->setObjectName(QStringLiteral("btnTiskRoz"));
    for (QPushButton* b : {btnKontrolaPrijemek, btnKontrolaCisRad, btnTiskRoz}) tlacitka->addWidget(b);
    horni->addStretch(1);

    DBGridA41 = new QTableView(TabSheet2);
    DBGridA41->setObjectName(QStringLiteral("DBGridA41"));
    DBGridA41->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridA41->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is read-only by default; NakupyStartPorizeni opens it for typing and
    // NakupyStartProhlizeni closes it again.
    DBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy Qt builds the context menu from the grid's actions, whichever view is
    // shown. That is why mnuNakA1Click tests the view itself.
    DBGridA41->setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* a1 = new QAction(QStringLiteral("Příjem celkem za fakturu"), DBGridA41);
    a1->setObjectName(QStringLiteral("mnuNakA1"));
    DBGridA41->addAction(a1);
    connect(a1, &QAction::triggered, this, [this] { mnuNakA1Click(); });
    v->addWidget(DBGridA41, 1);

    // Each model is tied to its own table for good. Changing the view exchanges the model in the
    // grid and leaves the tables alone.
    for (int i = 0; i < 3; ++i) nakupy_->model[i] = new forms13_nakupy::ModelNakupu(&tabulkaNakupu(i), this);
    DefinujPorovnani(nakupy_->porovnani);

    napojNakupy();
    PageControl1->addTab(TabSheet2, QStringLiteral("Nákupy"));
}

// The page's rules: its buttons, the views, the period filter of the receipts
// as the selection is left, the least difference shown.
void TFormS13::napojNakupy()
{
    // idClicked comes from the user's click and not from setChecked, so RadioGroupA41Click can
    // check the button itself without being called again.
    connect(RadioGroupA41, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupA41Click(id); });
    connect(btnKontrolaPrijemek, &QPushButton::clicked, this, [this] { btnKontrolaPrijemekClick(); });
    connect(btnKontrolaCisRad, &QPushButton::clicked, this, [this] { btnKontrolaCisRadClick(); });
    connect(btnTiskRoz, &QPushButton::clicked, this, [this] { btnTiskRozClick(); });
    connect(CheckBoxA43, &QCheckBox::clicked, this, [this] { CheckBoxA43Click(); });
    // The period filter of the receipts follows the selection as it is left.
    auto obnovPrijemky = [this] {
        // Before the first showing there is nothing to refresh, and during a correction a reload
        // would take the rows away from under the entry.
        if (nakupy_->poprve || opravaNakupu_) return;
        const int obdobi = CheckBoxA40->isChecked() ? EditA4Obdobi->text().toInt() : 0;
        // editingFinished comes on Enter and again on leaving the field, so an unchanged period
        // must not cause another read.
        if (obdobi == nakupy_->obdobi) return;
        nakupy_->obdobi = obdobi;
        try {
            NactiPrijemky(DataModule1->pFIBDBData, obdobi, nakupy_->prijemky);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    };
    connect(EditA4Obdobi, &QLineEdit::editingFinished, this, obnovPrijemky);
    connect(CheckBoxA40, &QCheckBox::clicked, this, obnovPrijemky);
    connect(EditA4MinRozdil, &QLineEdit::editingFinished, this, [this] {
        nakupy_->minRozdil = forms13_nakupy::castka(EditA4MinRozdil->text());
        // The models keep their own copies of the limit. The filter holds a copy as well, which is
        // why it is set again below while it is on.
        for (forms13_nakupy::ModelNakupu* m : nakupy_->model) m->minRozdil = nakupy_->minRozdil;
        if (CheckBoxA43->isChecked()) CheckBoxA43Click();
        // The colours depend on the limit but no data has changed, so the repaint has to be asked
        // for.
        DBGridA41->viewport()->update();
    });
    connect(EditA4SU, &QLineEdit::editingFinished, this, [this] {
        if (pohledNakupu_ == 1 && CheckBoxA43->isChecked()) CheckBoxA43Click();
    });
    // The page is recognised by its widget and not by its index, so other tabs can be added or
    // moved.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabSheet2) TabSheet2Show();
    });
}

void TFormS13::TabSheet2Show()
{
    StavNakupu& s = *nakupy_;
    if (!s.poprve) return;
    // Cleared before the reading starts, so a failure is reported once and not again at every
    // return to the page.
    s.poprve = false;
    // The period is year * 100 + month: March 2024 gives 2024 * 100 + 3 = 202403. The calendar is
    // used only when TS001 has no period.
    const int obdobi = TS001.Obdobi > 0 ? TS001.Obdobi : programtime::today().year() * 100 + programtime::today().month();
    EditA4Obdobi->setText(QString::number(obdobi));
    const QDate d1(obdobi / 100, obdobi % 100, 1);
    DateA4Datum1->setDate(d1);
    // The month is taken apart again: 202403 gives 1 March 2024, and one month on and one day back
    // gives 31 March. This also fits February and the turn of the year.
    DateA4Datum2->setDate(d1.addMonths(1).addDays(-1));
    try {
        EditA4Knihy->setText(VratParam(VlastnikInstalace, QStringLiteral("SKONPRIKNI")));
        EditA4SU->setText(VratParam(VlastnikInstalace, QStringLiteral("SKONPRISU1")));
        bool ok = false;
        const int zpu = VratParam(VlastnikInstalace, QStringLiteral("SKONPRIZPU")).toInt(&ok);
        // A stored value that is not a number, or lies outside 0 to 3, falls back to the first
        // comparison.
        ComboBoxA4Porovnani->setCurrentIndex(ok && zpu >= 0 && zpu < 4 ? zpu : 0);
        s.minRozdil = forms13_nakupy::castka(VratParam(VlastnikInstalace, QStringLiteral("SKONPRIMIN")));
        CheckBoxA41->setChecked(VratParam(VlastnikInstalace, QStringLiteral("SKONPRIBPN")) == QLatin1String("A"));
        CheckBoxA42->setChecked(VratParam(VlastnikInstalace, QStringLiteral("SKONPRIBFP")) == QLatin1String("A"));
    } catch (const std::exception& e) {
        // If the parameters cannot be read, the fields not yet reached keep what they had and the
        // page opens all the same.
        ZapisLog(QString::fromUtf8(e.what()));
    }
    EditA4MinRozdil->setText(format::formatCurrency(QStringLiteral("0.00"), s.minRozdil));
    for (forms13_nakupy::ModelNakupu* m : s.model) m->minRozdil = s.minRozdil;
    // setChecked does not send clicked, so the period filter does not run from here. The period is
    // noted and the receipts are read explicitly below.
    CheckBoxA40->setChecked(true);
    s.obdobi = obdobi;
    try {
        NactiPrijemky(DataModule1->pFIBDBData, obdobi, s.prijemky);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    RadioGroupA41Click(0);
}

void TFormS13::RadioGroupA41Click(int pohled)
{
    pohledNakupu_ = pohled;
    // Needed for the calls made from code, such as after a comparison, where no button was
    // clicked.
    if (QAbstractButton* b = RadioGroupA41->button(pohled)) b->setChecked(true);
    forms13_nakupy::ModelNakupu* m = nakupy_->model[pohled];
    m->barvy = pohled == 1;
    m->setColumns(pohled == 0 ? forms13_nakupy::sloupcePrijemek : pohled == 1 ? forms13_nakupy::sloupcePorovnani : QStringList{});
    DBGridA41->setModel(m);
    if (pohled == 0) ObarviTitulky(*m, QStringLiteral("DOKLAD"));
    // Read from porovnano at this moment, so a comparison must set that flag before it switches
    // the view.
    CheckBoxA43->setEnabled(pohled == 1 && nakupy_->porovnano);
    btnTiskRoz->setVisible(pohled == 1);
    // F9 corrects receipts only, and it must not be started again while an entry is running.
    btnOpravit->setEnabled(pohled == 0 && !bF2 && !bF9);
}

void TFormS13::btnKontrolaPrijemekClick()
{
    StavNakupu& s = *nakupy_;
    VyberNakupu v;
    v.datum1 = DateA4Datum1->date();
    v.datum2 = DateA4Datum2->date();
    v.knihy = EditA4Knihy->text();
    v.su = EditA4SU->text();
    v.porovnani = ComboBoxA4Porovnani->currentIndex();
    v.bezPorizNak = CheckBoxA41->isChecked();
    v.bezFaktPol = CheckBoxA42->isChecked();
    // The limit is taken from the field once more and given to the models, so that the colours
    // match the value saved below.
    s.minRozdil = forms13_nakupy::castka(EditA4MinRozdil->text());
    for (forms13_nakupy::ModelNakupu* m : s.model) m->minRozdil = s.minRozdil;
    bool spatnyVyber = false;
    try {
        // The result is the name of the column the differences are to be judged by;
        // CheckBoxA43Click uses it later.
        s.fnKP = KontrolaPrijemek(DataModule1->pFIBDBData, v, s.porovnani);
        s.porovnano = true;
    } catch (const TChybaKnihy& e) {
        // A wrong list of books or accounts: nothing was read.
        ui::ShowMessage(e.zprava);
        // A rejected selection ends the method before the view changes, and its books and accounts
        // are not stored as the next defaults.
        spatnyVyber = true;
    } catch (const std::exception& e) {
        // What was collected before the failure is shown all the same.
        ZapisLog(QStringLiteral("TFormS13.btnKontrolaPrijemekClick: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        // Marked as compared in spite of the failure, so that the rows collected so far can be
        // filtered.
        s.porovnano = true;
    }
    if (spatnyVyber) return;
    // An earlier filter would hide rows of the new result. Unchecking the box below does not run
    // its handler, so the filter is removed here by hand.
    s.porovnani.clearFilter();
    s.porovnani.First();
    UkazPoziciDetailu(s.porovnani.IsEmpty() ? 0 : 1, s.porovnani.RecordCount());
    CheckBoxA43->setChecked(false);
    RadioGroupA41Click(1);
    // The selection is remembered under the keys that TabSheet2Show reads at the first showing.
    // The stored limit is plain text with two decimals, such as "1.50", which castka reads back.
    ZapisParam(VlastnikInstalace, QStringLiteral("SKONPRIKNI"), v.knihy.trimmed());
    ZapisParam(VlastnikInstalace, QStringLiteral("SKONPRISU1"), v.su.trimmed());
    ZapisParam(VlastnikInstalace, QStringLiteral("SKONPRIZPU"), QString::number(v.porovnani));
    ZapisParam(VlastnikInstalace, QStringLiteral("SKONPRIMIN"), s.minRozdil.toString(2));
    ZapisParam(VlastnikInstalace, QStringLiteral("SKONPRIBPN"), v.bezPorizNak ? QStringLiteral("A") : QStringLiteral("N"));
    ZapisParam(VlastnikInstalace, QStringLiteral("SKONPRIBFP"), v.bezFaktPol ? QStringLiteral("A") : QStringLiteral("N"));
    DBGridA41->setFocus();
    btnTiskRoz->setEnabled(true);
}

void TFormS13::CheckBoxA43Click()
{
    StavNakupu& s = *nakupy_;
    if (!CheckBoxA43->isChecked()) {
        s.porovnani.clearFilter();
    } else {
        // The column and the limit are copied into the filter, because it stays in the table after
        // this method ends. A later change of either takes effect only when the filter is set
        // again.
        const QString sloupec = s.fnKP;
        const Currency min = s.minRozdil;
        // The comparison is strict: with a limit of 1.00 a row whose RozdilRadku is 1.00 is hidden
        // and one of 1.01 is shown.
        s.porovnani.setFilter([sloupec, min](const MemTable& t) { return RozdilRadku(t, sloupec) > min; });
    }
    s.porovnani.First();
    // The position is shown as 0 of 0 when the filter leaves nothing, otherwise as the first row.
    UkazPoziciDetailu(s.porovnani.IsEmpty() ? 0 : 1, s.porovnani.RecordCount());
}

void TFormS13::mnuNakA1Click()
{
    if (pohledNakupu_ != 1) return;
    MemTable& t = nakupy_->porovnani;
    const QModelIndex i = DBGridA41->currentIndex();
    // Grid rows count from zero and records from one, so row 4 is record 5. Without this the sum
    // would be taken for the table's own current record, not for the row the user stands on.
    if (i.isValid()) t.setRecNo(i.row() + 1);
    if (t.IsEmpty()) return;
    const qint64 faktura = t.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    // The sum works on this same table and may move its position, so the record number is kept and
    // put back afterwards.
    const int radek = t.RecNo();
    const Currency soucet = SoucetPrijemekFaktury(t, faktura);
    t.setRecNo(radek);
    ui::ShowMessage(ZpravaSouctuFaktury(faktura, soucet));
}

void TFormS13::btnKontrolaCisRadClick()
{
    try {
        KontrolaCiselnychRad(DataModule1->pFIBDBData, nakupy_->rady);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS13.btnKontrolaCisRadClick: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // The view is switched after a failure too, so the user sees whatever the table holds after
    // the message.
    RadioGroupA41Click(2);
}

void TFormS13::btnTiskRozClick()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F6"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro tisk !"));
        return;
    }
    // TS002 is shared, so an address or subject left in it from before is cleared ahead of the
    // print dialog.
    TS002.MailAdr.clear();
    TS002.Predmet.clear();
    TPoleTisku pole{};
    int pocet = 0;
    try {
        TiskInit(QStringLiteral("NAK1"), pole, pocet, MaxTiskIndex);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(pole, pocet);
    d->setWindowTitle(QStringLiteral("Kontroly nákupu"));
    // The first report of the list is preselected.
    d->csestavy = 0;
    const int zpus = SpustDialog(*d);
    // Printing needs a report inside the list and a dialog result above 20; a plain rejection,
    // which is 0, prints nothing. With an empty list the index test fails by itself, so pole is
    // not read. The result is also passed on to SpustSestavu.
    if (d->csestavy >= 0 && d->csestavy < pocet && zpus > 20)
        TiskRozdilu(zpus, pole[size_t(d->csestavy)].NAZEV.str(), d->SpinEditKopie->value(), d->SpinEditOd->value(),
                    d->SpinEditDo->value());
    DBGridA41->setFocus();
}

void TFormS13::TiskRozdilu(int zpus, const QString& rname, int kopie, int od, int po)
{
    // setChecked does not run the handler, so the filter is set by the call that follows. The
    // print therefore holds only rows above the limit, and the filter stays on afterwards.
    CheckBoxA43->setChecked(true);
    CheckBoxA43Click();
    MemTable& t = nakupy_->porovnani;
    TiskovaUloha uloha;
    uloha.nazev = rname;
    // The parameters are passed by position, with no names, so their order belongs to the report.
    uloha.parametry = {rname, TH002.Nazev.str(), QStringLiteral("Rozdíly příjemky - zaúčtované pořízení zásob"),
                       format::dateToStr(DateA4Datum1->date()), format::dateToStr(DateA4Datum2->date())};
    // The job points to the live table and has no copy of it; the table must stay as it is until
    // SpustSestavu returns.
    uloha.radky = &t;
    uloha.kopie = kopie;
    uloha.odStranky = od;
    uloha.doStranky = po;
    uloha.tiskarna = AktualniTiskarna();
    try {
        SpustSestavu(uloha, zpus);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS13.btnTiskRozClick: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    t.First();
}

bool TFormS13::NakupyOpravit()
{
    // False means that F9 does not concern this page and btnOpravitClick goes on with the
    // document. True means the command was dealt with here.
    if (!TabSheet2 || PageControl1->currentWidget() != TabSheet2) return false;
    if (nakupy_->poprve) TabSheet2Show();
    // Corrections left from an earlier entry must not be written with this one.
    nakupy_->VTNak1.clear();
    // The receipts must be in the grid before the base starts the entry, because the correction
    // edits their model.
    RadioGroupA41Click(0);
    TFormH90::btnOpravitClick();
    return true;
}

bool TFormS13::NakupyStartPorizeni()
{
    // The entry is taken over only on this page and only with bF9 already set; otherwise the
    // caller gets false.
    if (!TabSheet2 || PageControl1->currentWidget() != TabSheet2 || !bF9) return false;
    // From here on NakupyPripravZapis and NakupyStartProhlizeni accept the entry as theirs, and
    // the period filter stops reloading.
    opravaNakupu_ = true;
    // Changing the view, or a comparison that ends by changing it, would put another model into
    // the grid in the middle of the entry.
    for (QAbstractButton* b : RadioGroupA41->buttons()) b->setEnabled(false);
    btnKontrolaPrijemek->setEnabled(false);
    forms13_nakupy::ModelNakupu* m = nakupy_->model[0];
    m->upravy = true;
    MemTable& t = nakupy_->prijemky;
    // Each posted row of the entry is a correction; a document keeps the
    // numbers of its first post.
    t.AfterPost = [this](MemTable& r) {
        const qint64 doklad = r.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
        // Example: document 120 posted with invoice 5 and later with invoice 7 leaves one entry,
        // with 7. The delivery note is replaced in the same way, so the list holds the numbers
        // last posted.
        for (OpravaPrijemky& o : nakupy_->VTNak1)
            if (o.doklad == doklad) {
                o.faktura = r.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
                o.dodList = r.FieldByName(QStringLiteral("DODLIST")).AsString();
                return;
            }
        nakupy_->VTNak1.append({doklad, r.FieldByName(QStringLiteral("FAKTURA")).AsInt64(),
                                r.FieldByName(QStringLiteral("DODLIST")).AsString()});
    };
    // Selecting by cells suits typing into the two editable columns; selection by rows returns
    // when the entry ends.
    DBGridA41->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGridA41->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const int sloupec = m->columnOf(QStringLiteral("FAKTURA"));
    const QModelIndex i = DBGridA41->currentIndex();
    // The cursor goes to the invoice number in the row the user stood on, or in the first row when
    // none was current.
    DBGridA41->setCurrentIndex(m->index(i.isValid() ? i.row() : 0, sloupec));
    DBGridA41->setFocus();
    return true;
}

bool TFormS13::NakupyPripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    // False leaves the write to the caller: no purchase correction is running.
    if (!opravaNakupu_) return false;
    // The order matters: the open cell is finished first, then the row is posted, and that post
    // adds the row to VTNak1. Copying the list any earlier would lose the last number typed.
    UkonciUpravuBunky();
    MemTable& t = nakupy_->prijemky;
    if (t.state() != MemTable::State::Browse) t.Post();
    // A copy goes into the work, so it does not depend on VTNak1, which NakupyStartProhlizeni
    // clears.
    const QList<OpravaPrijemky> opravy = nakupy_->VTNak1;
    u.klice = QStringLiteral("Faktury");
    u.tabulkaChyby = QStringLiteral("S021");
    u.kliceChyby = [] { return QStringLiteral("Faktury"); };
    u.rutina = QStringLiteral("TFormS13.ZapisData");
    u.zprava = QStringLiteral("Během zápisu oprav faktur a dodacích listů došlo k chybě !");
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    // The write is only prepared here; it happens when the caller runs this function with its
    // transaction.
    u.prace = [opravy](TTransakceKnihy& tk) { ZapisOpravyPrijemek(tk, opravy); };
    dokoncit = false;
    return true;
}

bool TFormS13::NakupyStartProhlizeni()
{
    if (!opravaNakupu_) return false;
    opravaNakupu_ = false;
    MemTable& t = nakupy_->prijemky;
    // Taken off before the row is cancelled and the table read again, so nothing more is recorded
    // as a correction.
    t.AfterPost = nullptr;
    // An edit still open is thrown away first, so the reload starts from a table at rest.
    if (t.state() != MemTable::State::Browse) t.Cancel();
    nakupy_->model[0]->upravy = false;
    // What the database holds now: the written numbers, or the old ones after a cancel.
    try {
        NactiPrijemky(DataModule1->pFIBDBData, nakupy_->obdobi, t);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    nakupy_->VTNak1.clear();
    DBGridA41->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridA41->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (QAbstractButton* b : RadioGroupA41->buttons()) b->setEnabled(true);
    btnKontrolaPrijemek->setEnabled(true);
    // Besides showing the receipts again, this works out afresh from bF2 and bF9 whether the F9
    // button is enabled.
    RadioGroupA41Click(0);
    DBGridA41->setFocus();
    return true;
}

