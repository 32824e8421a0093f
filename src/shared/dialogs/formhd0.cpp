// The base of the print-input dialogs.
#include "shared/dialogs/formhd0.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/records/fields.h"
#include "shared/text/filtryklaves.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

namespace {

// Holds one row of entry fields, HD01, that the dialog's edits show and change, and carries it to
// and from a file per dialog. Text goes from an edit into the row when the edit loses focus or the
// dialog is accepted; ObnovEdity brings it back the other way. The event filter turns focus, key
// and double-click events of bound edits into the DBEdit1 handlers, so an edit takes part once
// NavazEdit has bound it. The picker vyber_ and the list of registered code lists are shared by
// all dialogs of the process. FormCreate must run before use, since it opens the table and appends
// the row.
VyberProZadani vyber_;

// The field of the saved entries file that names the dialog it belongs to.
const QString PoleDialogu = QStringLiteral("ZADANI_DIALOG");
// A saved entries file is a few kilobytes; anything far larger is no such file.
constexpr qint64 MaxVelikostZadani = 4 * 1024 * 1024;

// For String fields the last number is the longest text; the other types carry 0. Saved entries
// are matched by these names, so a renamed field no longer finds its value in an older file.
const MemFieldSpec PoleHD01[] = {
    {"Datum1", MemFieldType::Date, 0},      {"Datum2", MemFieldType::Date, 0},
    {"DatDPH1", MemFieldType::Date, 0},     {"DatDPH2", MemFieldType::Date, 0},
    {"DatSplat1", MemFieldType::Date, 0},   {"DatSplat2", MemFieldType::Date, 0},
    {"Obdobi1", MemFieldType::String, 6},   {"Obdobi2", MemFieldType::String, 6},
    {"NazevDO", MemFieldType::String, 40},  {"Doklad1", MemFieldType::String, 10},
    {"Doklad2", MemFieldType::String, 10},  {"Faktura1", MemFieldType::LargeInt, 0},
    {"Faktura2", MemFieldType::LargeInt, 0}, {"TYPDP", MemFieldType::String, 2},
    {"DP1", MemFieldType::String, 30},      {"DP2", MemFieldType::String, 2},
    {"Sklad1", MemFieldType::SmallInt, 0},  {"Sklad2", MemFieldType::SmallInt, 0},
    {"Cislo1", MemFieldType::String, 15},   {"Cislo2", MemFieldType::String, 15},
    {"Nazev", MemFieldType::String, 15},    {"Popis", MemFieldType::String, 40},
    {"Stred1", MemFieldType::String, 4},    {"Stred2", MemFieldType::String, 4},
    {"Anal1", MemFieldType::String, 4},     {"Anal2", MemFieldType::String, 4},
    {"Vykon1", MemFieldType::String, 4},    {"Vykon2", MemFieldType::String, 4},
    {"Zakazka1", MemFieldType::String, 10}, {"Zakazka2", MemFieldType::String, 10},
    {"Kniha1", MemFieldType::SmallInt, 0},  {"Kniha2", MemFieldType::SmallInt, 0},
    {"Stat1", MemFieldType::String, 100},   {"Stat2", MemFieldType::String, 100},
    {"Stat3", MemFieldType::String, 100},   {"Sklad3", MemFieldType::SmallInt, 0},
    {"InvCis1", MemFieldType::LargeInt, 0}, {"InvCis2", MemFieldType::LargeInt, 0},
    {"OdpMisto1", MemFieldType::Integer, 0}, {"OdpMisto2", MemFieldType::Integer, 0},
    {"Druh1", MemFieldType::String, 2},     {"Druh2", MemFieldType::String, 2},
    {"OdpSkup1", MemFieldType::String, 1},  {"OdpSkup2", MemFieldType::String, 1},
    {"Vztah1", MemFieldType::String, 100},  {"Vztah2", MemFieldType::String, 100},
    {"Termin1", MemFieldType::Date, 0},     {"Termin2", MemFieldType::Date, 0},
    {"TypU", MemFieldType::String, 20},
};

// The code lists the modules register for fields, by the start of the field's name.
struct CiselnikModulu {
    // Compared with the upper-cased field name, so it must be registered in upper case to match at
    // all.
    QString predpona, klic, tabulka;
    std::function<QString(const QString&)> dotaz;
    bool celyNazev = false;   // the field's whole name, not its start
};

// A static inside the function exists from its first call, so a registration made while other
// files' statics are being initialised already finds it.
std::vector<CiselnikModulu>& ciselnikyModulu()
{
    static std::vector<CiselnikModulu> r;
    return r;
}

// The first match in registration order wins, so a short prefix registered early hides a longer
// one that comes later. The pointer points into the vector and is good only until the next
// registration.
const CiselnikModulu* ciselnikModulu(const QString& n)
{
    for (const CiselnikModulu& m : ciselnikyModulu())
        if (m.celyNazev ? n == m.predpona : n.startsWith(m.predpona)) return &m;
    return nullptr;
}

// Code lists that check a field, by the field's upper-cased name.
struct Ciselnik { QString klic, tabulka, dotaz; };
// Registered lists are asked before the built-in ones, so a module can take over a name such as
// "STRED1". Without a registration, "STRED1" gives key STRED and list HC51. When nothing matches,
// `c` stays untouched and the result is false.
bool ciselnikPole(const QString& n, const QString& hodnota, Ciselnik& c)
{
    if (const CiselnikModulu* m = ciselnikModulu(n)) c = {m->klic, m->tabulka, m->dotaz ? m->dotaz(hodnota) : QString()};
    else if (n.startsWith(QLatin1String("STRED"))) c = {"STRED", "HC51", {}};
    else if (n.startsWith(QLatin1String("VZTAH"))) c = {"KOD", "HC041", {}};
    else if (n.startsWith(QLatin1String("TYPU"))) c = {"KOD", "HC044", {}};
    else if (n == QLatin1String("UZIVATEL")) c = {"UZIVATEL", "H011", "select CU,Uzivatel from H011"};
    else return false;
    return true;
}

// A null field shows as empty text. Date fields get a fixed day-first form such as 31.12.2024,
// independent of the system locale; other types use the field's own text.
QString textPole(const MemTable& t, const QString& pole)
{
    const MemField f = t.FieldByName(pole);
    if (f.isNull()) return {};
    if (f.type() == MemFieldType::Date) return f.AsDate().toString(QStringLiteral("dd.MM.yyyy"));
    return f.AsString();
}

} // namespace

void RegistrujCiselnikZadani(const QString& predpona, const QString& klic, const QString& tabulka,
                             std::function<QString(const QString& hodnota)> dotaz, bool celyNazev)
{
    auto& r = ciselnikyModulu();
    // Registering the same `predpona` again replaces the old entry and moves it to the end of the
    // order. `celyNazev` is not compared, so a whole-name entry and a prefix entry of the same
    // text cannot stand side by side.
    std::erase_if(r, [&](const CiselnikModulu& m) { return m.predpona == predpona; });
    r.push_back({predpona, klic, tabulka, std::move(dotaz), celyNazev});
}

void NastavVyberProZadani(VyberProZadani v)
{
    // Until a picker is installed here, DBEdit1Exit stores typed values without any code list
    // check.
    vyber_ = std::move(v);
}

// ---------------------------------------------------------------- radio group

TRadioGroup::TRadioGroup(const QString& titulek, QWidget* parent)
    : QGroupBox(titulek, parent), skupina_(new QButtonGroup(this)), rozvrh_(new QVBoxLayout(this))
{
}

void TRadioGroup::setItems(const QStringList& polozky)
{
    // buttons() returns a copy of the list, so buttons can be removed and deleted while it is
    // walked. The old choice goes with them and no new button is checked.
    for (QAbstractButton* b : skupina_->buttons()) {
        skupina_->removeButton(b);
        delete b;
    }
    polozky_ = polozky;
    for (int i = 0; i < polozky.size(); ++i) {
        auto* r = new QRadioButton(polozky[i], this);
        // The button's id is its position, which is what lets itemIndex and setItemIndex work
        // directly with ids.
        skupina_->addButton(r, i);
        rozvrh_->addWidget(r);
    }
}

int TRadioGroup::itemIndex() const
{
    return skupina_->checkedId();
}

void TRadioGroup::setItemIndex(int i)
{
    // An index with no button, such as -1, or 5 in a group of three, clears the choice instead of
    // being ignored.
    if (QAbstractButton* b = skupina_->button(i)) {
        b->setChecked(true);
    } else if (QAbstractButton* c = skupina_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one step.
        skupina_->setExclusive(false);
        c->setChecked(false);
        skupina_->setExclusive(true);
    }
}

// ---------------------------------------------------------------- the dialog

TFormHD0::TFormHD0(QWidget* parent) : QDialog(parent), HD01(std::make_unique<MemTable>(QStringLiteral("HD01")))
{
    // The object name also names the saved entries file and is stored in it as the owner. A
    // descendant needs its own name, or it shares the file FormHD0.dat.
    setObjectName(QStringLiteral("FormHD0"));
    setWindowTitle(QStringLiteral("Zadání pro tisk"));
    auto* l = new QVBoxLayout(this);
    Panel1 = new QFrame(this);
    auto* g = new QGridLayout(Panel1);
    Label1 = new QLabel(QStringLiteral("Datum"), Panel1);
    DBEdit1 = new QLineEdit(Panel1);
    DBEdit2 = new QLineEdit(Panel1);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    g->addWidget(Label1, 0, 0);
    g->addWidget(DBEdit1, 0, 1);
    g->addWidget(DBEdit2, 0, 2);
    RadioGroup1 = new TRadioGroup(QStringLiteral("Tisknout"), Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup2 = new TRadioGroup(QStringLiteral("Třídit podle"), Panel1);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    g->addWidget(RadioGroup1, 1, 0, 1, 3);
    g->addWidget(RadioGroup2, 2, 0, 1, 3);
    l->addWidget(Panel1, 1);
    Panel2 = new QFrame(this);
    auto* p2 = new QHBoxLayout(Panel2);
    btnTisk = new QPushButton(QStringLiteral("Tisk podle zadání"), Panel2);
    btnKonec = new QPushButton(QStringLiteral("Konec"), Panel2);
    btnNacti = new QPushButton(QStringLiteral("Načti zadání"), Panel2);
    for (QPushButton* b : {btnTisk, btnNacti, btnKonec}) {
        // In a QDialog, Enter presses an auto-default button. Here Enter moves to the next field,
        // so none of the buttons may take it.
        b->setAutoDefault(false);
        p2->addWidget(b);
    }
    l->addWidget(Panel2);
    connect(btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNacti, &QPushButton::clicked, this, [this] { btnNactiClick(); });

    HD01->addFields(PoleHD01);
    NavazEdit(DBEdit1, QStringLiteral("Datum1"));
    NavazEdit(DBEdit2, QStringLiteral("Datum2"));
}

TFormHD0::~TFormHD0() = default;

QLineEdit* TFormHD0::PridejRozsah(int& radek, const QString& popisek, const QString& poleA, QLineEdit** b,
                                  const QString& poleB)
{
    auto* g = qobject_cast<QGridLayout*>(Panel1->layout());
    // `radek` is captured by reference and raised only after both edits are placed, so they share
    // one row. Rows 0 to 2 of the grid belong to the base's own widgets; the first free row is 3.
    auto edit = [&](const QString& pole, int sloupec) {
        auto* e = new QLineEdit(Panel1);
        e->setObjectName(pole);
        g->addWidget(e, radek, sloupec);
        NavazEdit(e, pole);
        return e;
    };
    g->addWidget(new QLabel(popisek, Panel1), radek, 0);
    QLineEdit* a = edit(poleA, 1);
    if (b) *b = edit(poleB, 2);
    ++radek;
    return a;
}

// Reads the record, not the edit: text still being typed is seen here only after the edit is left
// or the dialog accepted.
QString TFormHD0::TextZadani(const char* pole) const
{
    const MemField f = HD01->FieldByName(QLatin1String(pole));
    return f.isNull() ? QString() : f.AsString().trimmed();
}

QDate TFormHD0::DatumZadani(const char* pole) const
{
    const MemField f = HD01->FieldByName(QLatin1String(pole));
    return f.isNull() ? QDate() : f.AsDate();
}

void TFormHD0::NavazEdit(QLineEdit* edit, const QString& pole)
{
    // Binding an edit a second time changes its field but does not install the filter again. The
    // bindings keep plain pointers, so a bound edit must live as long as the dialog uses them.
    for (Vazba& v : vazby_)
        if (v.edit == edit) {
            v.pole = pole;
            return;
        }
    vazby_.push_back({edit, pole});
    edit->installEventFilter(this);
}

QString TFormHD0::poleEditu(QLineEdit* e) const
{
    for (const Vazba& v : vazby_)
        if (v.edit == e) return v.pole;
    return {};
}

// Overwrites whatever the edits show, including typed text not yet stored, so pending text has to
// be stored first if it is to survive.
void TFormHD0::ObnovEdity()
{
    if (!HD01->isActive()) return;
    for (const Vazba& v : vazby_)
        if (HD01->hasField(v.pole)) v.edit->setText(textPole(*HD01, v.pole));
}

void TFormHD0::FormCreate()
{
    cteniParam = false;
    HD01->Close();
    HD01->Open();
    NastavFormatyPoli(*HD01);
    HD01->Append();
    bool ok = false;
    int rok = TH002.Rok.trimmed().toInt(&ok);
    // A year of "2024" gives 1.1.2024 to 31.12.2024; an empty, non-numeric, zero or negative year
    // falls back to the program's current year.
    if (!ok || rok < 1) rok = programtime::today().year();
    HD01->FieldByName(QStringLiteral("Datum1")).setAsString(QStringLiteral("1.1.") + QString::number(rok));
    HD01->FieldByName(QStringLiteral("Datum2")).setAsString(QStringLiteral("31.12.") + QString::number(rok));
    HD01->Post();
    for (TRadioGroup* r : {RadioGroup1, RadioGroup2}) {
        // A group without items is hidden and keeps index -1; one with items starts on its first.
        // Items filled in after this call would stay hidden.
        r->setVisible(!r->items().isEmpty());
        if (!r->items().isEmpty()) r->setItemIndex(0);
    }
    // The caller's rows are dropped here, so DataSet1 and DataSet2 have to be set after
    // FormCreate.
    DataSet1 = nullptr;
    DataSet2 = nullptr;
    ObnovEdity();
}

// Runs on every showing, so the focus returns to the first edit each time the dialog is opened
// again.
void TFormHD0::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormHD0::FormShow()
{
    DBEdit1->setFocus();
}

// Changes `key` in place: the filter for the field's type may alter it, and a null character means
// nothing is to be inserted. Text fields have no filter.
void TFormHD0::DBEdit1KeyPress(QLineEdit* edit, QChar& key)
{
    const QString pole = poleEditu(edit);
    if (pole.isEmpty() || !HD01->hasField(pole)) return;
    if (key == QLatin1Char('\n')) key = QLatin1Char('\r');
    switch (HD01->FieldByName(pole).type()) {
    case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt:
        FiltrujCele(key);
        break;
    case MemFieldType::Float: case MemFieldType::Currency:
        FiltrujDesetinne(key);
        break;
    case MemFieldType::Date: case MemFieldType::DateTime:
        FiltrujDatum(edit, key);
        break;
    default:
        break;
    }
    // Enter (a date completed first, and kept only when it is one) moves on.
    if (key == QLatin1Char('\r')) {
        // The key is used up before the focus moves. Moving it sends FocusOut to this edit, which
        // stores and checks the value through DBEdit1Exit.
        key = QChar();
        focusNextChild();
    }
}

void TFormHD0::DBEdit1Enter(QLineEdit* edit)
{
    edit->setStyleSheet(QStringLiteral("background-color: #A6CAF0"));
    const QString pole = poleEditu(edit);
    // Remembers the value on entry so that leaving the edit unchanged does not start the code list
    // check. The flag tells a remembered null from no remembered value.
    value1Vzat = !pole.isEmpty() && HD01->hasField(pole);
    value1 = value1Vzat ? HD01->FieldByName(pole).AsVariant() : QVariant();
}

void TFormHD0::zapisEditDoPole(QLineEdit* e)
{
    const QString pole = poleEditu(e);
    if (pole.isEmpty() || !HD01->hasField(pole) || !HD01->isActive()) return;
    // Blank text makes the field null, not an empty value. The field is changed between Edit and
    // Post so that a refused text can be undone with Cancel.
    HD01->Edit();
    try {
        const MemField f = HD01->FieldByName(pole);
        if (e->text().trimmed().isEmpty()) f.Clear();
        else f.setAsString(e->text().trimmed());
        HD01->Post();
    } catch (const MemTableError&) {
        // A text that is no value of the field leaves the field as it was.
        HD01->Cancel();
    }
}

void TFormHD0::DBEdit1Exit(QLineEdit* edit)
{
    // The text must reach the record first, because the comparison with value1 and the picker both
    // work on the record.
    zapisEditDoPole(edit);
    const QString pole = poleEditu(edit);
    if (!pole.isEmpty() && HD01->hasField(pole)) {
        const QVariant v = HD01->FieldByName(pole).AsVariant();
        Ciselnik c;
        // Changing Stred1 from "100" to "200" looks up "STRED1", finds list HC51 and calls the
        // picker. An unchanged value, a missing picker or a field without a code list skips this.
        if ((!value1Vzat || v != value1) && vyber_.vyber && ciselnikPole(pole.toUpper(), textPole(*HD01, pole), c)) {
            uint8_t stav = 9;
            HD01->Edit();
            try {
                // The record is already in edit state, so the picker can write its choice straight
                // into the field.
                vyber_.vyber(*HD01, pole, c.klic, c.tabulka, c.dotaz, false, stav);
                // A user name brings its CU value along, taken from the picker's current row, but
                // only with a status of 0 or 1 and if the record has that field.
                if (pole.toUpper() == QLatin1String("UZIVATEL") && stav < 2 && HD01->hasField(QStringLiteral("CU"))
                    && vyber_.hodnotaVybrane)
                    HD01->FieldByName(QStringLiteral("CU")).setValue(vyber_.hodnotaVybrane(QStringLiteral("CU")));
                HD01->Post();
            } catch (const std::exception& e) {
                HD01->Cancel();
                ZapisLog(QString::fromUtf8(e.what()));
            }
            ObnovEdity();
        }
    }
    edit->setStyleSheet(QString());
    // With the remembered value gone, an exit without a preceding entry counts as a change and is
    // checked.
    value1 = QVariant();
    value1Vzat = false;
}

void TFormHD0::DBEdit1DblClick(QLineEdit* edit)
{
    const QString pole = poleEditu(edit);
    if (pole.isEmpty() || !HD01->hasField(pole)) return;
    // Tries one row source and reports whether it supplied a value. An inactive table, a missing
    // column, a null or a value the field refuses gives false, so the next source gets its turn.
    auto zkus = [&](const MemTable* ds) {
        if (!ds || !ds->isActive()) return false;
        QString n = pole.toUpper();
        // Drops the last character whatever it is, once only: "DATUM1" becomes "DATUM", but "TYPU"
        // would become "TYP".
        if (!ds->hasField(n)) n.chop(1);   // "DATUM1" takes the caller's "DATUM"
        if (n.isEmpty() || !ds->hasField(n)) return false;
        const MemField f = ds->FieldByName(n);
        if (f.isNull()) return false;
        HD01->Edit();
        try {
            HD01->FieldByName(pole).setValue(f.AsVariant());
            HD01->Post();
        } catch (const MemTableError&) {
            HD01->Cancel();
            return false;
        }
        // No code list check happens here. value1 still holds the value from entry, so the check
        // follows when the edit is left.
        ObnovEdity();
        return true;
    };
    if (!zkus(DataSet1)) zkus(DataSet2);
}

std::vector<QWidget*> TFormHD0::ovladaceNaPanelu() const
{
    std::vector<QWidget*> r;
    // Only named direct children of Panel1 are found; a control inside a nested frame is neither
    // saved nor loaded. Edits are left out because their values travel in HD01.
    for (QWidget* w : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName().isEmpty()) continue;
        if (qobject_cast<TRadioGroup*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QSpinBox*>(w)) r.push_back(w);
    }
    return r;
}

QString SouborZadani(const QString& dialog)
{
    QString d = FormH02 ? FormH02->workDir : QString();
    // The program folder and the work folder name are joined as plain text, with no separator
    // added. Without either folder the process's current folder is used.
    if (d.isEmpty() && FormH02) d = FormH02->programDir + TH002.WrkDirName;
    if (d.isEmpty()) d = QDir::currentPath();
    return QDir(d).filePath(dialog + QStringLiteral(".dat"));
}

bool UlozZadani(const QString& dialog, const MemTable& zaznam, const std::vector<QWidget*>& ovladace)
{
    // Works on a separate table with extra columns for the owner and the controls, so the dialog's
    // record keeps its own structure.
    MemTable t(QStringLiteral("HD01"));
    for (int i = 0; i < zaznam.fieldCount(); ++i) {
        const MemFieldDef& d = zaznam.fieldDef(i);
        t.addField(d.name, d.type, d.size);
    }
    t.addField(PoleDialogu, MemFieldType::String, 100);
    for (QWidget* w : ovladace) {
        // A control named like an existing field shares that field, and its value, written later,
        // replaces the record's. Control names therefore have to differ from field names and from
        // each other.
        if (t.hasField(w->objectName())) continue;
        if (qobject_cast<QCheckBox*>(w)) t.addField(w->objectName(), MemFieldType::String, 1);
        else t.addField(w->objectName(), MemFieldType::Integer);
    }
    t.Open();
    t.Append();
    KopirujVetu(t, zaznam);
    t.FieldByName(PoleDialogu).setAsString(dialog);
    for (QWidget* w : ovladace) {
        const MemField f = t.FieldByName(w->objectName());
        if (auto* r = qobject_cast<TRadioGroup*>(w)) f.setAsInteger(r->itemIndex());
        else if (auto* c = qobject_cast<QCheckBox*>(w)) f.setAsString(c->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
        else if (auto* s = qobject_cast<QSpinBox*>(w)) f.setAsInteger(s->value());
    }
    t.Post();
    // Written beside the file and then given its name: a failing disk leaves the last file whole.
    const QString cil = SouborZadani(dialog);
    const QString tmp = safefile::siblingTempName(cil);
    QString chyba;
    {
        // The inner block closes the file before it is renamed, since Windows may refuse to
        // replace or move an open one. The flush makes a full disk show up here, while the old
        // file is still in place.
        QFile f(tmp);
        const QByteArray data = t.saveData();
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(data) != data.size() || !f.flush())
            chyba = f.errorString();
    }
    // A failed replacement may leave no error text; the "?" keeps `chyba` non-empty so that the
    // failure is not taken for success.
    if (chyba.isEmpty() && !safefile::publishReplace(tmp, cil, &chyba) && chyba.isEmpty()) chyba = QStringLiteral("?");
    if (!chyba.isEmpty()) {
        QFile::remove(tmp);
        ZapisLog(QStringLiteral("Zadání pro tisk nelze uložit do ") + cil + QStringLiteral(": ") + chyba);
        ui::ShowMessage(QStringLiteral("Zadání pro tisk nelze uložit do souboru ") + cil + QStringLiteral(" !"));
        return false;
    }
    return true;
}

bool NactiZadani(const QString& dialog, MemTable& zaznam, const std::vector<QWidget*>& ovladace, bool* nacteno)
{
    // Tells the two successful outcomes apart: a missing file returns true with this left false,
    // and it turns true only after all values are in place.
    if (nacteno) *nacteno = false;
    const QString cesta = SouborZadani(dialog);
    if (!QFileInfo::exists(cesta)) return true;
    auto chyba = [&](const QString& proc) {
        ZapisLog(QStringLiteral("Zadání pro tisk ") + cesta + QStringLiteral(": ") + proc);
        ui::ShowMessage(QStringLiteral("Uložené zadání ") + cesta + QStringLiteral(" nelze načíst !\r") + proc);
        return false;
    };
    QFile f(cesta);
    // Checked before reading, so that a huge file is not pulled into memory.
    if (f.size() > MaxVelikostZadani) return chyba(QStringLiteral("Soubor je příliš velký."));
    if (!f.open(QIODevice::ReadOnly)) return chyba(f.errorString());
    MemTable t(QStringLiteral("HD01"));
    if (!t.loadData(f.readAll()) || t.RecordCount() < 1) return chyba(QStringLiteral("Soubor je poškozený."));
    if (!t.hasField(PoleDialogu) || t.FieldByName(PoleDialogu).AsString() != dialog)
        return chyba(QStringLiteral("Soubor patří jinému zadání."));
    t.First();
    // Every value is taken, or none: the record returns to its values when one fails.
    zaznam.Edit();
    try {
        for (int i = 0; i < zaznam.fieldCount(); ++i) {
            const QString n = zaznam.fieldDef(i).name;
            // Matched by name: a field the file lacks keeps its present value, and columns unknown
            // to the record are ignored. A file saved with a different set of fields can thus
            // still load.
            if (t.hasField(n)) zaznam.field(i).setValue(t.FieldByName(n).AsVariant());
        }
        for (QWidget* w : ovladace) {
            if (!t.hasField(w->objectName())) continue;
            const MemField v = t.FieldByName(w->objectName());
            // The values are read just to provoke a conversion error now, while Cancel can still
            // undo the record. Widgets have no such undo, so they are set in a second pass after
            // Post.
            if (qobject_cast<QCheckBox*>(w)) (void)v.AsString();
            else (void)v.AsInteger();
        }
    } catch (const MemTableError& e) {
        zaznam.Cancel();
        return chyba(QString::fromUtf8(e.what()));
    }
    zaznam.Post();
    for (QWidget* w : ovladace) {
        if (!t.hasField(w->objectName())) continue;
        const MemField v = t.FieldByName(w->objectName());
        // A saved index beyond the present items, such as 4 in a group of three, leaves none
        // chosen. A check box is set by "A" alone, and a spin edit limits the value to its range.
        if (auto* r = qobject_cast<TRadioGroup*>(w)) r->setItemIndex(v.AsInteger());
        else if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(v.AsString() == QLatin1String("A"));
        else if (auto* s = qobject_cast<QSpinBox*>(w)) s->setValue(v.AsInteger());
    }
    if (nacteno) *nacteno = true;
    return true;
}

QString TFormHD0::souborZadani() const
{
    return SouborZadani(objectName());
}

bool TFormHD0::ZapisHD01()
{
    // F6 and F8 accept the dialog without the focus leaving the edit, so its text may not be
    // stored yet. This stores the edits without the code list check.
    for (const Vazba& v : vazby_) zapisEditDoPole(v.edit);
    return UlozZadani(objectName(), *HD01, ovladaceNaPanelu());
}

bool TFormHD0::NactiHD01()
{
    // Setting the controls during loading emits their signals; this flag is true for that time.
    cteniParam = true;
    bool nacteno = false;
    const bool ok = NactiZadani(objectName(), *HD01, ovladaceNaPanelu(), &nacteno);
    // After a missing or refused file the edits are left alone, so text typed but not yet stored
    // is not lost.
    if (nacteno) ObnovEdity();
    cteniParam = false;
    return ok;
}

void TFormHD0::btnNactiClick()
{
    NactiHD01();
}

void TFormHD0::done(int r)
{
    // Runs before the dialog closes, so the caller finds the final values in HD01. The result is
    // not used: a failed save shows its message and the dialog is still accepted.
    if (r == QDialog::Accepted) ZapisHD01();
    QDialog::done(r);
}

void TFormHD0::keyPressEvent(QKeyEvent* e)
{
    // Both keys do the same as the print button. Other keys keep QDialog's handling, such as Esc
    // for cancel.
    if (e->key() == Qt::Key_F6 || e->key() == Qt::Key_F8) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFormHD0::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (edit && !poleEditu(edit).isEmpty()) {
        switch (e->type()) {
        case QEvent::FocusIn:
            DBEdit1Enter(edit);
            break;
        case QEvent::FocusOut:
            // Closing the dialog also takes the focus away. The visibility test keeps that from
            // starting the check, and perhaps the picker, on a dialog already hidden.
            if (isVisible()) DBEdit1Exit(edit);
            break;
        case QEvent::MouseButtonDblClick:
            DBEdit1DblClick(edit);
            // Ends the event here, so the edit does not also select the word under the mouse.
            return true;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Arrows and function keys carry no text and go straight to the edit.
            if (k->text().size() != 1) break;
            // Ctrl with a letter is the edit's own command (Ctrl+A selects all), not a character typed.
            if (k->modifiers() & Qt::ControlModifier) break;
            QChar c = k->text().at(0);
            const QChar puvodni = c;
            DBEdit1KeyPress(edit, c);
            // Both the typed and the filtered character are passed on, because the filter may have
            // replaced or dropped it. When the call reports the key as handled, the edit must not
            // see it again.
            if (VlozFiltrovanyZnak(edit, puvodni, c)) return true;
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(o, e);
}
