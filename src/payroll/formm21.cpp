/*
 * Computes the notices and record sheets of employees for ČSSZ and the health insurers, lets their
 * lines be edited and stores them as one document. The checked radio button gives the kind, and
 * druh(), radky() and the visible grid all follow from it. A new document goes through prevezmi,
 * which fills the header doklad from the fields, one of the three computations, which fills the
 * memory table of its kind, and poVypoctu. A stored one is loaded by nactiAktualni. spocitano_
 * marks that lines were computed, after which the kind can no longer be changed. The write takes a
 * copy of the lines, so the tables on the screen are not altered by it.
 */
#include "payroll/formm21.h"
#include <functional>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "payroll/formm11.h"
#include "payroll/mzdovelisty.h"
#include "payroll/podani/jmhz.h"
#include "payroll/podani/eldp.h"
#include "payroll/podani/hoz.h"
#include "payroll/podani/onz.h"
#include "payroll/podani/portal.h"
#include "payroll/predanipodani.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/text/dates.h"
#include "shared/text/systemove.h"

namespace {

QString T21(const char* t) { return QString::fromUtf8(t); }
db::Database& firma21() { return DataModule1->pFIBDBData; }

// A computation of the lines in a read-only transaction of the firm; a
// failure is logged and told: false.
bool vypocitej(const std::function<void(db::Transaction&)>& vypocet)
{
    // Each of the three computations runs through here and returns at once on false, without
    // poVypoctu, so a failed run does not mark the document as computed.
    try {
        db::Transaction tr(firma21(), db::Transaction::ReadOnly);
        tr.start();
        vypocet(tr);
        return true;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
}
QString datum21(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// Fields added to the memory tables beside those defined by the database table of the same name.
// NAZEVAKCE is among the columns that GridONZ shows when it has no layout of its own.
const MemFieldSpec kNavicM026[] = {{"NAZEVAKCE", MemFieldType::String, 50}, {"POCPRILOH", MemFieldType::Integer, 0}};
const MemFieldSpec kNavicM059[] = {{"JMENPRAC", MemFieldType::String, 40}, {"NAZEVZDRAVPOJ", MemFieldType::String, 40}};

// The setting (user 0) that marks a firm employing as a foreign employer,
// without a Czech company number: "A".
constexpr char kZahranicniZamestnavatel[] = "ONZ_ZAHRANICNI";

// A date typed: empty gives none, a partly typed one is completed from today.
bool ctiDatum21(const QLineEdit* e, QDate& d)
{
    const QString t = e->text().trimmed();
    d = t.isEmpty() ? QDate() : CtiZadaneDatum(DoplnDatum(t));
    // An empty field leaves no date and also returns false, so prevezmi refuses a range with
    // either end missing.
    return !t.isEmpty() && d.isValid();
}

// The employees marked in the personnel book, when it is open and has marks.
QList<int> oznaceniVPersonalistice()
{
    // The keys come as one quoted text: "'7','31'" gives 7 and 31, and a part that is no number is
    // left out. The marks are read anew at each call, since they can change in the other window
    // while this one is open.
    QList<int> r;
    if (const TFormM11* k = OtevreneOkno<TFormM11>(); k && k->JsouKlice())
        for (const QString& x : k->seznamKlicu(QLatin1Char('\'')).split(QLatin1Char(','))) {
            bool ok = false;
            const int c = x.trimmed().remove(QLatin1Char('\'')).toInt(&ok);
            if (ok) r << c;
        }
    return r;
}

}   // namespace

TFormM21::TFormM21(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM21"));
    Tabulka = "M027";
    M024 = std::make_unique<MemTable>(QStringLiteral("M024"));
    M026 = std::make_unique<MemTable>(QStringLiteral("M026"));
    M059 = std::make_unique<MemTable>(QStringLiteral("M059"));
    // Without a connection the tables are opened without the definitions read from the database.
    if (firma21().connected()) {
        db::Transaction tr(firma21(), db::Transaction::ReadOnly);
        tr.start();
        DefinujPodleTabulky(tr, *M024, QStringLiteral("M024"));
        DefinujPodleTabulky(tr, *M026, QStringLiteral("M026"), kNavicM026);
        DefinujPodleTabulky(tr, *M059, QStringLiteral("M059"), kNavicM059);
    }
    // The definition has to be complete before Open, and the tables open before postavDetail,
    // which puts the models and the column layouts over them.
    for (MemTable* t : {M024.get(), M026.get(), M059.get()}) {
        t->Open();
        NastavFormatyPoli(*t);
    }
    postavDetail();
}

// Defined here, where MemTable is a complete type, as the smart pointers need it to delete their
// tables.
TFormM21::~TFormM21() = default;

// Builds the header fields and three grids in one layout, of which one is visible at a time. Each
// grid has its own model over its own memory table, so the lines of the kinds do not mix.
void TFormM21::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    auto edit = [&](const char* jmeno, int radek, int sloupec, bool jenCist = false) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(jenCist);
        // Fields that cannot be typed into are left out of the Tab order but can still be clicked
        // and copied from.
        if (jenCist) e->setFocusPolicy(Qt::ClickFocus);
        g->addWidget(e, radek, sloupec);
        return e;
    };
    auto* formular = new QWidget(TabList2);
    auto* fl = new QHBoxLayout(formular);
    fl->addWidget(new QLabel(T21("Formulář"), formular));
    RadioGroupA21 = new QButtonGroup(this);
    RadioELDP = new QRadioButton(QStringLiteral("ELDP"), formular);
    RadioONZ = new QRadioButton(QStringLiteral("ONZ"), formular);
    RadioHOZ = new QRadioButton(QStringLiteral("ZP - HOZ"), formular);
    for (QRadioButton* b : {RadioELDP, RadioONZ, RadioHOZ}) fl->addWidget(b);
    RadioGroupA21->addButton(RadioELDP, 0);
    RadioGroupA21->addButton(RadioONZ, 1);
    RadioGroupA21->addButton(RadioHOZ, 2);
    // The first state has to agree with the grids: GridELDP stays visible while the two others are
    // hidden below.
    RadioELDP->setChecked(true);
    g->addWidget(formular, 0, 0, 1, 4);
    LabelRozsah = new QLabel(T21("Datum od-do"), TabList2);
    g->addWidget(LabelRozsah, 1, 0);
    EditOd = edit("DBEditOd", 1, 1);
    EditDo = edit("DBEditDo", 1, 2);
    LabelOSSZ = new QLabel(TabList2);
    LabelOSSZ->setObjectName(QStringLiteral("LabelOSSZ"));
    g->addWidget(LabelOSSZ, 0, 4);
    btnVypocet = new QPushButton(T21("Výpočet"), TabList2);
    btnVypocet->setObjectName(QStringLiteral("btnVypocet"));
    g->addWidget(btnVypocet, 1, 3);
    g->addWidget(new QLabel(T21("Pracovník"), TabList2), 2, 0);
    EditCPracov = edit("DBEditCPracov", 2, 1);
    EditJmenoPrac = edit("DBEditJmenoPrac", 2, 2, true);
    CheckBoxOzn = new QCheckBox(T21("Označení pracovníci"), TabList2);
    CheckBoxOzn->setObjectName(QStringLiteral("CheckBoxOzn"));
    g->addWidget(CheckBoxOzn, 2, 3);
    g->addWidget(new QLabel(T21("Doklad"), TabList2), 3, 0);
    EditDoklad = edit("DBEditDoklad", 3, 1, true);
    g->addWidget(new QLabel(T21("Datum zápisu"), TabList2), 3, 2);
    EditDatZapis = edit("DBEditDatZapis", 3, 3, true);
    ComboBoxAkce = new QComboBox(TabList2);
    ComboBoxAkce->setObjectName(QStringLiteral("ComboBoxAkce"));
    ComboBoxAkce->addItems(onz::PolozkyAkci());
    ComboBoxAkce->setMaxVisibleItems(10);
    g->addWidget(ComboBoxAkce, 4, 0, 1, 2);
    CheckBoxDoh = new QCheckBox(T21("Dohody"), TabList2);
    CheckBoxDoh->setObjectName(QStringLiteral("CheckBoxDoh"));
    g->addWidget(CheckBoxDoh, 4, 2);
    CheckBoxPrijem = new QCheckBox(T21("Nástup - příjem > 10.000"), TabList2);
    CheckBoxPrijem->setObjectName(QStringLiteral("CheckBoxPrijem"));
    CheckBoxPrijem->setToolTip(T21("Dohody s příjmem měsíce, který zakládá účast na pojištění podle zákona toho měsíce"));
    g->addWidget(CheckBoxPrijem, 4, 3);
    GridELDP = new QTableView(TabList2);
    GridELDP->setObjectName(QStringLiteral("GridELDP"));
    ModelM024 = new MemTableModel(M024.get(), GridELDP);
    // setModel comes before the connection to selectionModel() further down, because Qt gives a
    // view a new selection model with each new model.
    GridELDP->setModel(ModelM024);
    // An empty result means that no columns were laid out, and the fixed list below is used
    // instead. The two other grids do the same.
    if (RozvrhniMrizku(GridELDP, ModelM024, *M024, QStringLiteral("M027"), QStringLiteral("M024"), QStringLiteral("B")).isEmpty())
        ModelM024->setColumns({QStringLiteral("CPRACOV"), QStringLiteral("SUR"), QStringLiteral("FIR"), QStringLiteral("BNO"),
                               QStringLiteral("TYP"), QStringLiteral("CODA"), QStringLiteral("FROA"), QStringLiteral("TOA"),
                               QStringLiteral("DINA"), QStringLiteral("DEXA"), QStringLiteral("INCA")});
    GridELDP->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(GridELDP, 1);
    GridONZ = new QTableView(TabList2);
    GridONZ->setObjectName(QStringLiteral("GridONZ"));
    ModelM026 = new MemTableModel(M026.get(), GridONZ);
    GridONZ->setModel(ModelM026);
    if (RozvrhniMrizku(GridONZ, ModelM026, *M026, QStringLiteral("M027"), QStringLiteral("M026"), QStringLiteral("B")).isEmpty())
        ModelM026->setColumns({QStringLiteral("RADEK"), QStringLiteral("CPRACOV"), QStringLiteral("ACT"), QStringLiteral("NAZEVAKCE"),
                               QStringLiteral("SUR"), QStringLiteral("FIR"), QStringLiteral("BNO")});
    GridONZ->horizontalHeader()->setStretchLastSection(true);
    GridONZ->hide();
    obal->addWidget(GridONZ, 1);
    GridHOZ = new QTableView(TabList2);
    GridHOZ->setObjectName(QStringLiteral("GridHOZ"));
    ModelM059 = new MemTableModel(M059.get(), GridHOZ);
    GridHOZ->setModel(ModelM059);
    if (RozvrhniMrizku(GridHOZ, ModelM059, *M059, QStringLiteral("M027"), QStringLiteral("M059"), QStringLiteral("B")).isEmpty())
        ModelM059->setColumns({QStringLiteral("CPRACOV"), QStringLiteral("KOD"), QStringLiteral("DATZMENY"), QStringLiteral("ZDRAVPOJ"),
                               QStringLiteral("PRIJMENI"), QStringLiteral("JMENO"), QStringLiteral("RODCIS")});
    GridHOZ->horizontalHeader()->setStretchLastSection(true);
    GridHOZ->hide();
    obal->addWidget(GridHOZ, 1);
    // the current line of a grid is the current record of its lines (the print of one employee takes it)
    for (const auto& [mrizka, tabulka] : {std::pair{GridELDP, M024.get()}, std::pair{GridONZ, M026.get()}, std::pair{GridHOZ, M059.get()}})
        connect(mrizka->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [t = tabulka](const QModelIndex& i) {
            // Rows count from 0 and records from 1, so row 4 is record 5. The comparison leaves
            // the table alone when it already stands there, so a move that came from the table is
            // not sent back to it.
            if (i.isValid() && i.row() + 1 != t->RecNo()) t->setRecNo(i.row() + 1);
        });
    // idClicked comes from a user's click and not from setChecked. Code that checks a button
    // itself must therefore call RadioGroupA21Click as well, as nactiAktualni and StartPorizeni
    // do.
    connect(RadioGroupA21, &QButtonGroup::idClicked, this, [this](int) { RadioGroupA21Click(); });
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(EditCPracov, &QLineEdit::editingFinished, this, [this] { pracovnikOpusten(); });
    // clicked is used because nastavPristup may uncheck this very box; with toggled it would be
    // called again from within itself.
    connect(CheckBoxOzn, &QCheckBox::clicked, this, [this] { nastavPristup(); });
    // toggled also answers to unchecking from code, so CheckBoxPrijem is cleared in each case and
    // cannot stay checked without CheckBoxDoh.
    connect(CheckBoxDoh, &QCheckBox::toggled, this, [this](bool zap) {
        if (!zap) CheckBoxPrijem->setChecked(false);
        nastavPristup();
    });
}

// Gives 0 for a list that is not open, is empty or has no current record; the callers take 0 as no
// document.
qint64 TFormM21::aktualni() const
{
    if (!pFIBDataSet1 || !pFIBDataSet1->Active() || pFIBDataSet1->IsEmpty() || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
}

bool TFormM21::jeELDP() const { return RadioELDP->isChecked(); }

// Reads the kind from the buttons, not from doklad, because a new document has its kind only there
// until the write. What is neither ELDP nor HOZ is ONZ.
QString TFormM21::druh() const
{
    if (jeELDP()) return dokladycssz::kDruhELDP;
    return RadioHOZ->isChecked() ? dokladycssz::kDruhHOZ : dokladycssz::kDruhONZ;
}

// Must choose in the same way as druh(): PripravZapis combines the two, and a difference would
// store lines of one kind under another.
MemTable& TFormM21::radky() const
{
    if (jeELDP()) return *M024;
    return RadioHOZ->isChecked() ? *M059 : *M026;
}

// Fits the page to the checked kind. The range is filled again from doklad, so dates or periods
// typed and not yet taken over by prevezmi are replaced, and the chosen action goes back to the
// first item.
void TFormM21::RadioGroupA21Click()
{
    const bool e = jeELDP(), h = RadioHOZ->isChecked();
    GridELDP->setVisible(e);
    GridONZ->setVisible(!e && !h);
    GridHOZ->setVisible(h);
    CheckBoxDoh->setVisible(!e && !h);
    CheckBoxPrijem->setVisible(!e && !h);
    // Unchecking this box also unchecks CheckBoxPrijem through the toggled handler, so neither
    // condition remains set while hidden.
    if (e || h) CheckBoxDoh->setChecked(false);
    ComboBoxAkce->setVisible(!e);
    LabelOSSZ->setVisible(e);
    LabelRozsah->setText(e ? T21("Období od-do") : T21("Datum od-do"));
    // The former value is put back at the end instead of false, so a call made during a painting
    // does not end it early.
    const bool bylo = zobrazuji_;
    zobrazuji_ = true;
    ComboBoxAkce->clear();
    ComboBoxAkce->addItems(h ? hoz::PolozkyKodu() : onz::PolozkyAkci());
    ComboBoxAkce->setMaxVisibleItems(10);
    ukazRozsah();
    zobrazuji_ = bylo;
    nastavPristup();
}

// The range of the kind shown: the record sheets' periods, the notices' dates.
void TFormM21::ukazRozsah()
{
    // doklad carries both ranges side by side, and only the one that belongs to the kind is shown.
    // A period of 0 and a missing date appear as an empty field.
    if (jeELDP()) {
        EditOd->setText(doklad.obdobi1 > 0 ? QString::number(doklad.obdobi1) : QString());
        EditDo->setText(doklad.obdobi2 > 0 ? QString::number(doklad.obdobi2) : QString());
    } else {
        EditOd->setText(datum21(doklad.datum1));
        EditDo->setText(datum21(doklad.datum2));
    }
}

// Empties the header and all three tables first, so lines of the previous document cannot remain
// under the new one, even when there is no current document or no connection.
void TFormM21::nactiAktualni()
{
    doklad = {};
    M024->EmptyTable();
    M026->EmptyTable();
    M059->EmptyTable();
    LabelOSSZ->clear();
    const qint64 c = aktualni();
    if (c <= 0 || !firma21().connected()) return;
    db::Transaction tr(firma21(), db::Transaction::ReadOnly);
    tr.start();
    // The kind is known only after the header is read, so the first reading goes to M026. If the
    // document turns out to be another kind, M026 is emptied and the lines are read again into the
    // right table; a HOZ document thus ends in M059 alone.
    if (dokladycssz::Nacti(tr, c, doklad, *M026) && doklad.druh != dokladycssz::kDruhONZ) {
        M026->EmptyTable();
        MemTable& t = doklad.druh == dokladycssz::kDruhELDP ? *M024 : *M059;
        dokladycssz::Nacti(tr, c, doklad, t);
        if (&t == M024.get() && !M024->IsEmpty())
            LabelOSSZ->setText(eldp::NazevUradu(tr, M024->FieldByName(QStringLiteral("DEP")).AsString()));
    }
    QRadioButton* b = doklad.druh == dokladycssz::kDruhHOZ ? RadioHOZ : doklad.druh == dokladycssz::kDruhELDP ? RadioELDP : RadioONZ;
    // setChecked does not send idClicked, so the page is switched by the explicit call that
    // follows.
    b->setChecked(true);
    RadioGroupA21Click();
}

// Shows the header and sets the three tables to their first record. The lines need no painting
// here, since the models read them from the tables. zobrazuji_ keeps pracovnikOpusten quiet
// meanwhile.
void TFormM21::ukaz()
{
    zobrazuji_ = true;
    ukazRozsah();
    EditDoklad->setText(doklad.doklad > 0 ? QString::number(doklad.doklad) : QString());
    EditDatZapis->setText(doklad.datZapis.isValid() ? doklad.datZapis.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString());
    M024->First();
    M026->First();
    M059->First();
    zobrazuji_ = false;
    nastavPristup();
}

// Derives all access from bF2, upravy() and spocitano_. A new document opens the header and the
// computation; a correction opens only the lines in the grids. It has to be called after each
// change of these flags, of the employee or of the marks.
void TFormM21::nastavPristup()
{
    const bool u = upravy();
    // Once lines were computed they belong to one kind and one table, so the kind is locked until
    // the next start.
    const bool novy = bF2 && !spocitano_;
    for (QRadioButton* r : {RadioELDP, RadioONZ, RadioHOZ}) r->setEnabled(novy);
    // the record sheets are computed once: their ledger is that of the computation
    btnVypocet->setEnabled(bF2 && !(jeELDP() && spocitano_));
    for (QLineEdit* e : {EditOd, EditDo, EditCPracov}) e->setReadOnly(!bF2);
    // The box makes sense only with marks in the personnel book. It has to be settled before the
    // action is judged below, because a checked box is one of the conditions that allow an action.
    CheckBoxOzn->setEnabled(bF2 && !oznaceniVPersonalistice().isEmpty());
    if (!CheckBoxOzn->isEnabled()) CheckBoxOzn->setChecked(false);
    // an action other than the period's two passes needs its employees
    const bool akce = bF2 && (RadioHOZ->isChecked() || EditCPracov->text().trimmed().toInt() > 0 || CheckBoxOzn->isChecked());
    ComboBoxAkce->setEnabled(akce);
    // When the choice is not allowed, the first item is put back, so the computation cannot take
    // an action left over from before.
    if (!akce) ComboBoxAkce->setCurrentIndex(0);
    // The model and the grid's edit triggers are switched together: the one refuses the change,
    // the other keeps the editor from opening.
    ModelM059->setReadOnly(!u);
    GridHOZ->setEditTriggers(u ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                               : QAbstractItemView::NoEditTriggers);
    CheckBoxDoh->setEnabled(bF2);
    CheckBoxPrijem->setEnabled(bF2 && CheckBoxDoh->isChecked());
    ModelM026->setReadOnly(!u);
    GridONZ->setEditTriggers(u ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                               : QAbstractItemView::NoEditTriggers);
    ModelM024->setReadOnly(!u);
    GridELDP->setEditTriggers(u ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
}

// Looks up the employee when the field is left and shows his name. An empty field or 0 means no
// single employee and just clears the name.
void TFormM21::pracovnikOpusten()
{
    if (!bF2 || zobrazuji_) return;
    const QString t = EditCPracov->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        EditJmenoPrac->clear();
    } else {
        const TVybranaHodnota v = VyberHodnotu(t, QStringLiteral("CPRACOV"), QStringLiteral("M020"),
                                               dokladycssz::DotazPracovniku(), false);
        if (v.prijato) {
            // The number is taken from the selected row and not from the typed text, so the number
            // and the name belong to the same record.
            EditCPracov->setText(v.radek.value(QStringLiteral("CPRACOV")).toString());
            EditJmenoPrac->setText(v.radek.value(QStringLiteral("PRIJMENI")).toString().trimmed() + QLatin1Char(' ') +
                                   v.radek.value(QStringLiteral("JMENO")).toString().trimmed());
        } else {
            EditJmenoPrac->clear();
        }
    }
    // The number decides whether an action may be chosen, so the access is worked out again after
    // each change of it.
    nastavPristup();
}

// Takes the typed range over into doklad. A text that cannot be read leaves doklad as it was; a
// range refused by the later checks is already stored in it. An empty chyba is the sign of
// acceptance.
bool TFormM21::prevezmi(QString& chyba)
{
    if (jeELDP()) {
        bool ok1 = false, ok2 = false;
        // A period is the year times 100 plus the month, so dividing by 100 gives the year: 202311
        // and 202402 give 2023 and 2024, and such a range is refused below.
        const int o1 = EditOd->text().trimmed().toInt(&ok1), o2 = EditDo->text().trimmed().toInt(&ok2);
        if (!ok1 || !ok2) {
            chyba = T21("Chybně zadané období !");
            return false;
        }
        doklad.obdobi1 = o1;
        doklad.obdobi2 = o2;
        // Odmitnuti judges the document, so both ends have to be stored in it beforehand.
        chyba = dokladycssz::Odmitnuti(doklad);
        // a record sheet is that of one calendar year
        if (chyba.isEmpty() && o1 / 100 != o2 / 100) chyba = T21("Období od-do musí ležet v jednom roce !");
        return chyba.isEmpty();
    }
    QDate od, po;
    if (!ctiDatum21(EditOd, od) || !ctiDatum21(EditDo, po)) {
        chyba = T21("Chybně zadané datum od-do !");
        return false;
    }
    doklad.datum1 = od;
    doklad.datum2 = po;
    chyba = dokladycssz::Odmitnuti(doklad);
    return chyba.isEmpty();
}

// Nothing is computed until the range is accepted. The end of the range then decides whether a
// separate ELDP or ONZ is still allowed; HOZ has no such test. Any message stops the work before a
// table is touched.
void TFormM21::btnVypocetClick()
{
    if (!bF2) return;
    QString chyba;
    if (!prevezmi(chyba)) return ui::ShowMessage(chyba);
    // the months the unified monthly report carries have no separate sheets or notices
    if (jeELDP()) chyba = jmhz::ProcNeniSamostatneELDP(doklad.obdobi2);
    else if (!RadioHOZ->isChecked()) chyba = jmhz::ProcNeniSamostatneONZ(doklad.datum2);
    if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
    if (jeELDP()) vypocetELDP();
    else if (RadioHOZ->isChecked()) vypocetHOZ();
    else vypocetONZ();
}

// First has the ledger of the periods built and then reads the sheets from it.
void TFormM21::vypocetELDP()
{
    eldp::Zadani z;
    z.obdobi1 = doklad.obdobi1;
    z.obdobi2 = doklad.obdobi2;
    // An empty or unreadable number gives 0, that is no single employee.
    z.cpracov = EditCPracov->text().trimmed().toInt();
    z.oznaceni = CheckBoxOzn->isChecked();
    if (z.oznaceni) z.oznaceniPracovnici = oznaceniVPersonalistice();
    // The same workstation number goes to the building of the ledger and to the computation, so
    // the sheets are read from the ledger just built and not from that of another station.
    const int cu = TH002.LanCisloPC;
    // this workstation's ledger of the periods, from which the sheets are read
    const TVysledekUkonu listy = MzdoveListy::PostavListy(firma21(), z.obdobi1, z.obdobi2, z.cpracov, cu, MzdoveListy::SazbyParametru());
    // A failure here comes before M024 is emptied, so the lines and the state of the document stay
    // as they were.
    if (!listy) return ui::ShowMessage(listy.zprava);
    eldp::Zamestnavatel f;
    f.dep = TM001.DEP;
    f.nazev = TM001.NAM;
    f.ico = TH002.ICO.str();
    f.vs = TM001.VS1;
    f.obec = TM001.CIT;
    f.ulice = TM001.STR;
    f.cislo = TM001.NUM;
    f.psc = TM001.PNU;
    M024->EmptyTable();
    eldp::VysledekVypoctu v;
    if (!vypocitej([&](db::Transaction& tr) {
            v = eldp::Vypocet(tr, z, f, cu, programtime::today(), *M024);
            // The name of the office is read in the same transaction. For a stored document
            // nactiAktualni takes the office from the lines instead of from the current settings.
            LabelOSSZ->setText(eldp::NazevUradu(tr, TM001.DEP));
        }))
        return;
    poVypoctu(v.pridano, v.odmitnuto);
    GridELDP->setFocus();
}

// The common end of the three computations. spocitano_ has to be set before ukaz, because that
// ends in nastavPristup, which locks the kind and, for ELDP, the button of the computation. The
// two messages are independent and can both appear.
void TFormM21::poVypoctu(int pridano, int odmitnuto)
{
    spocitano_ = true;
    ukaz();
    if (pridano == 0) ui::ShowMessage(T21("Nebyl vybrán žádný pracovník podle zadání !"));
    if (odmitnuto > 0) ui::ShowMessage(T21("Některé řádky hlášení nebyly přijaty (%1) !").arg(odmitnuto));
}

void TFormM21::vypocetHOZ()
{
    hoz::Zadani z;
    z.datum1 = doklad.datum1;
    z.datum2 = doklad.datum2;
    // The code is the first character of the item's text; P is used when no item is selected.
    z.kod = ComboBoxAkce->currentText().isEmpty() ? QLatin1Char('P') : ComboBoxAkce->currentText().at(0);
    z.cpracov = EditCPracov->text().trimmed().toInt();
    z.oznaceni = CheckBoxOzn->isChecked();
    if (z.oznaceni) z.oznaceniPracovnici = oznaceniVPersonalistice();
    // The date of the change is the day of the document's entry, without its time.
    z.datumZmeny = doklad.datZapis.date();
    hoz::VysledekVypoctu v;
    if (!vypocitej([&](db::Transaction& tr) {
            v = hoz::Vypocet(tr, z, *M059);
        }))
        return;
    poVypoctu(v.pridano, v.odmitnuto);
    GridHOZ->setFocus();
}

void TFormM21::vypocetONZ()
{
    // This kind can be computed repeatedly in one new document, because nastavPristup leaves the
    // button enabled, so lines may already be here. Yes empties them; No leaves them in the table
    // for the computation that follows.
    if (!M026->IsEmpty()) {
        if (ui::Question(T21("Přepsat hlášení ?"))) M026->EmptyTable();
    }
    onz::Zadani z;
    z.datum1 = doklad.datum1;
    z.datum2 = doklad.datum2;
    z.cpracov = EditCPracov->text().trimmed().toInt();
    z.oznaceni = CheckBoxOzn->isChecked();
    if (z.oznaceni) z.oznaceniPracovnici = oznaceniVPersonalistice();
    // As with HOZ the first character of the item is the code, here with a dash when nothing is
    // selected.
    z.akce = ComboBoxAkce->currentText().isEmpty() ? QLatin1Char('-') : ComboBoxAkce->currentText().at(0);
    z.dohody = CheckBoxDoh->isChecked();
    z.nastupPrijem = CheckBoxPrijem->isChecked();
    // The month of the income is that of the beginning of the range: from 15.03.2024 it is 2024 *
    // 100 + 3 = 202403, whatever the end is.
    z.obdobiPrijmu = z.datum1.year() * 100 + z.datum1.month();
    onz::Zamestnavatel f;
    f.dep = TM001.DEP;
    f.vs = TM001.VS1;
    f.cni = TM001.CNI;
    f.nazev = TM001.NAM;
    f.ulice = TM001.STR;
    f.cislo = TM001.NUM;
    f.psc = TM001.PNU;
    f.obec = TM001.CIT;
    f.ico = TH002.ICO.str();
    // The setting is compared without surrounding spaces and in upper case, so "a" counts as well;
    // another value or an empty one means no foreign employer.
    f.zahranicni = VratParam(VlastnikInstalace, QLatin1String(kZahranicniZamestnavatel)).trimmed().toUpper() == QLatin1String("A");
    onz::VysledekVypoctu v;
    if (!vypocitej([&](db::Transaction& tr) {
            v = onz::Vypocet(tr, z, f, programtime::today(), *M026);
        }))
        return;
    poVypoctu(v.pridano, v.odmitnuto);
    // Only a warning with the list of the employees concerned; the computed lines stay and can be
    // completed in the grid.
    if (!v.bezZdravotniPojistovny.isEmpty())
        ui::ShowMessage(T21("POZOR ! U některých pracovníků není zadán kód ZP !\r(") +
                        v.bezZdravotniPojistovny.join(QLatin1Char(',')) + QLatin1Char(')'));
    GridONZ->setFocus();
}

// During editing the reload is left out, since it would empty the tables with the computed or
// corrected lines.
void TFormM21::DetailSetFocus()
{
    if (PageControl1->currentIndex() == 1 && !upravy()) {
        nactiAktualni();
        ukaz();
    }
}

// Ends the state of the computation and, on the detail page, reads the stored document again. ukaz
// runs on either page, because the access has to be closed in both cases.
void TFormM21::StartProhlizeni()
{
    spocitano_ = false;
    if (PageControl1->currentIndex() == 1) nactiAktualni();
    ukaz();
}

void TFormM21::StartPorizeni()
{
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    spocitano_ = false;
    if (bF2) {
        // The month is kept within 1 to 12, so a setting of 0 gives January and 13 gives December.
        doklad = dokladycssz::NovyDoklad(TM001.Rok, std::clamp(TM001.Mes, 1, 12), programtime::now());
        {
            db::Transaction tr(firma21(), db::Transaction::ReadOnly);
            tr.start();
            // The number only precedes the write; the one finally used comes back from the service
            // in PripravZapis.
            doklad.doklad = dokladycssz::DalsiCislo(tr, TM001.Rok);
        }
        M024->EmptyTable();
        M026->EmptyTable();
        M059->EmptyTable();
        LabelOSSZ->clear();
        RadioELDP->setChecked(true);
        // Must come after doklad is filled, because it shows the range from it, and after the
        // button is checked, because it follows the kind. It also fills the actions anew, so their
        // first item is chosen after it.
        RadioGroupA21Click();
        ComboBoxAkce->setCurrentIndex(0);
        CheckBoxOzn->setChecked(false);
        CheckBoxDoh->setChecked(false);
        EditCPracov->clear();
        EditJmenoPrac->clear();
    } else {
        nactiAktualni();
    }
    // Called after the fields were cleared, so that the access is worked out from an empty
    // employee and unchecked boxes.
    ukaz();
    if (bF2) EditOd->setFocus();
    else if (jeELDP()) GridELDP->setFocus();
    else if (RadioHOZ->isChecked()) GridHOZ->setFocus();
    else GridONZ->setFocus();
}

// The checks go from the cheapest to the question, so the user is asked only about a document that
// has lines and an accepted range. The range is read just for a new document; in a correction its
// fields are read-only.
void TFormM21::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    QString chyba;
    if (bF2 && !prevezmi(chyba)) {
        ui::ShowMessage(chyba);
        chybaZap = true;
        return;
    }
    if (radky().IsEmpty()) {
        ui::ShowMessage(T21("Nebyl proveden výpočet - nejsou data pro zápis !"));
        chybaZap = true;
        return;
    }
    if (!ui::Question(T21("Opravdu zapsat ?"))) chybaZap = true;
}

// Builds the write from copies of the header and the lines. dokoncit is set only from within the
// work, by reference, so the caller's variable must live until the work has run.
void TFormM21::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    MemTable& zdroj = radky();
    // A line still being edited is posted first, so that its last values get into the copy.
    if (zdroj.state() != MemTable::State::Browse) zdroj.Post();
    auto zapsano = std::make_shared<qint64>(0);
    dokladycssz::Doklad d = doklad;
    // The kind is put into the copy of the header only; doklad itself stays unchanged.
    d.druh = druh();
    auto kopie = std::make_shared<MemTable>(dokladycssz::TabulkaRadku(d.druh));
    // The copy takes over the same fields, those added to the database columns included, and must
    // have them before Open.
    KopirujFieldDefs(*kopie, zdroj);
    kopie->Open();
    for (zdroj.First(); !zdroj.Eof(); zdroj.Next()) PridejVetu(zdroj, *kopie), kopie->Post();
    zdroj.First();
    // The last adjustment of the record sheets is made on the copy, so the lines in the grid stay
    // as the user sees them.
    if (d.druh == dokladycssz::kDruhELDP) eldp::UpravPredZapisem(*kopie);
    // From here on the name means the copied table and hides the method radky().
    auto radky = kopie;
    TUkonKnihy zapis = dokladycssz::UkonZapisu(std::make_shared<const dokladycssz::Doklad>(d), radky, bF2, TM001.Rok, zapsano);
    // u is replaced whole on the next lines, so the caller's three values are moved to the new
    // work first.
    zapis.zmena = u.zmena;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    u = zapis;
    auto prace = u.prace;
    // The number is known only after the service's work has run. If that throws, the key and
    // dokoncit keep their former values.
    u.prace = [this, prace, zapsano, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = QString::number(*zapsano);
        dokoncit = true;
    };
}

// Deletes the document here as its own piece of work, so zrusit stays false on each path and the
// caller has nothing left to delete. The list is opened again only after a successful deletion.
void TFormM21::TestZrusit(bool& zrusit)
{
    zrusit = false;
    const qint64 c = aktualni();
    if (c <= 0) return;
    if (!ui::QuestionDefaultNo(T21("Opravdu smazat doklad ") + QString::number(c) + QStringLiteral(" ?"))) return;
    if (!ProvedUkon(dokladycssz::UkonVymazu(c))) return;
    OpenDS1();
    ui::ShowMessage(T21("Doklad ") + QString::number(c) + T21(" byl zrušen !"));
}

// The print dialog offers the filing file of the current document's kind.
void TFormM21::NastavCisloSest(int& c)
{
    // The first entry is the choice when there is no document or no entry fits.
    c = 0;
    if (aktualni() <= 0) return;
    const QString d = pFIBDataSet1->FieldValue(QStringLiteral("DRUH")).toString().trimmed();
    const QLatin1String predpona(d == dokladycssz::kDruhELDP ? "TMZELDP" : d == dokladycssz::kDruhONZ ? "TMZONZ" : "TMZHOZ");
    // Both bounds are tested, so a count larger than the array does no harm. The first entry whose
    // name begins with the prefix wins; for an ELDP document that is the first one starting with
    // TMZELDP.
    for (int i = 0; i < f6pocet && i < int(f6param.size()); ++i)
        if (f6param[size_t(i)].NAZEV.str().trimmed().toUpper().startsWith(predpona)) {
            c = i;
            return;
        }
}

// Only enters the descriptor; the window is made when the otevri callback is run.
void RegistrujPodaniCSSZ()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM21"),
        .tabulka = QStringLiteral("M027"),
        .prikaz = QStringLiteral("mnuCSSZ"),
        .titulek = T21("ČSSZ - ZP"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM21>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
