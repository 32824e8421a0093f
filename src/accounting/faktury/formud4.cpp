/*
 * Lets the user set the range, sort order and options of an invoice list and hands them over as a
 * pohledavky::Zadani. A typed value lives in two places: in its edit, which zadani() reads, and in
 * the single record of UD41, which gives the key filter its field types and serves the pickers.
 * The map edity_ ties the two together by upper-case field name. The check boxes keep each other
 * consistent through handlers on toggled, so a box changed by one handler runs its own handler in
 * turn. Construction order matters: record, widgets, defaults, then handlers.
 */
#include "accounting/faktury/formud4.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include "books/vyber.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/text/filtryklaves.h"
#include "platform/programtime.h"

namespace {

// Worn by a lookup edit while it has the focus; DBEdit11Exit takes it off again by setting an
// empty style sheet.
const QString BarvaVyhledani = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // light blue

// One field of the input record. A null nazev marks an unused slot, and delka is non-zero only for
// string fields.
struct PoleUD41 {
    const char* nazev;
    MemFieldType typ;
    int delka;
};
// The names must match those given to the edits in postavPoleRozsahu, because eventFilter,
// zapisEdit and nastavPole look the field up by the edit's name. The field type also decides how
// zapisEdit converts the text and which filter typed characters go through.
constexpr std::array<PoleUD41, 21> PoleVstupu{{
    {"Kniha1", MemFieldType::Integer, 0},    {"Kniha2", MemFieldType::Integer, 0},
    {"Faktura1", MemFieldType::String, 10},  {"Faktura2", MemFieldType::String, 10},
    {"DatVyst1", MemFieldType::Date, 0},     {"DatVyst2", MemFieldType::Date, 0},
    {"DatDPH1", MemFieldType::Date, 0},      {"DatDPH2", MemFieldType::Date, 0},
    {"DatSplat1", MemFieldType::Date, 0},    {"DatSplat2", MemFieldType::Date, 0},
    {"DatUhrad", MemFieldType::Date, 0},     {"NazevDO", MemFieldType::String, 40},
    {"KodOZ1", MemFieldType::SmallInt, 0},   {"KodOZ2", MemFieldType::SmallInt, 0},
    {"DnyPoSplat", MemFieldType::SmallInt, 0}, {"ZnakV1", MemFieldType::String, 3},
    {"Ucet1", MemFieldType::String, 6},      {"Ucet2", MemFieldType::String, 6},
    {nullptr, MemFieldType::String, 0},      {nullptr, MemFieldType::String, 0},
    {nullptr, MemFieldType::String, 0},
}};

// Pads day and month to two digits: 5 March 2024 becomes "05.03.2024".
QString textData(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

// Builds the window in dependent steps: the account edits, LabelUcet and the check boxes must
// exist before the defaults touch them, and the handlers are bound last so that the defaults set
// none of them off.
TFormUD4::TFormUD4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUD4"));
    setWindowTitle(QStringLiteral("Zadání rozsahu tisku"));
    // DBEdit11Exit opens the picker only through this member. The picker works on the record of
    // the table it is given and reports its outcome through stav.
    vyberCis = [](MemTable& t, const QString& pole, const QString& klic, const QString& seznam, const QString& dotaz,
                  uint8_t& stav) { VyberZCiselniku(t, pole, klic, seznam, dotaz, false, stav); };

    // The unused slots at the end of the table are skipped, and the fields are all added before
    // the table is opened.
    for (const PoleUD41& p : PoleVstupu)
        if (p.nazev) UD41.addField(QLatin1String(p.nazev), p.typ, p.delka);
    UD41.Open();
    // Creates the one record that every later Edit and Post works on.
    UD41.Append();
    UD41.Post();

    auto* hlavni = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    hlavni->addLayout(mrizka);
    postavPoleRozsahu(mrizka);

    auto* volby = new QHBoxLayout;
    hlavni->addLayout(volby);
    RadioGroup1 = new TRadioGroup(QStringLiteral("Třídit podle"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItems({QStringLiteral("Faktur"), QStringLiteral("Názvů firem"), QStringLiteral("Data vystavení"),
                           QStringLiteral("Data splatnosti"), QStringLiteral("Částky")});
    RadioGroup1->setItemIndex(0);
    volby->addWidget(RadioGroup1);
    auto* boxy = new QGridLayout;
    volby->addLayout(boxy);
    postavVolbyRozsahu(boxy);
    CheckBox23->setObjectName(QStringLiteral("CheckBox23"));

    // Defaults, set before the handlers are bound.
    CheckBox0->setChecked(true);
    // Ticked for anything but "N", so an empty setting counts as a VAT payer here.
    CheckBox91->setChecked(TH002.PlatceDPH.str() != QLatin1String("N"));
    CheckBox24->setVisible(false);
    // CheckBox25 and CheckBox26 start disabled because the boxes that release them, CheckBox3 and
    // CheckBox5, start unticked.
    CheckBox25->setEnabled(false);
    CheckBox26->setEnabled(false);
    // The posting accounts belong to double-entry bookkeeping.
    for (const char* p : {"UCET1", "UCET2"}) edity_.value(QLatin1String(p))->setEnabled(!TH002.JU);
    LabelUcet->setEnabled(!TH002.JU);

    postavTlacitkaRozsahu(hlavni);
    // Needed once by hand, since the defaults above were set with no handler bound to do it.
    viditelnost();
}

// The range's edits, a row each: a label, from and to.
void TFormUD4::postavPoleRozsahu(QGridLayout* mrizka)
{
    int radek = 0;
    // Creates an edit, puts it under this window's event filter and files it in edity_ under its
    // upper-case name: "Kniha1" gets the object name DBEditKniha1 and the key KNIHA1. An edit
    // missing from edity_ would be passed over by eventFilter.
    auto edit = [this](const char* pole) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(pole));
        e->installEventFilter(this);
        edity_.insert(QString::fromLatin1(pole).toUpper(), e);
        return e;
    };
    auto rada = [&](const QString& popis, const char* p1, const char* p2, QLabel** label = nullptr) {
        auto* l = new QLabel(popis, this);
        if (label) *label = l;
        mrizka->addWidget(l, radek, 0);
        mrizka->addWidget(edit(p1), radek, 1);
        if (p2) mrizka->addWidget(edit(p2), radek, 2);
        ++radek;
    };
    rada(QStringLiteral("Kniha"), "Kniha1", "Kniha2");
    rada(QStringLiteral("Číslo faktury"), "Faktura1", "Faktura2");
    rada(QStringLiteral("Datum vystavení"), "DatVyst1", "DatVyst2");
    rada(QStringLiteral("Datum DPH"), "DatDPH1", "DatDPH2");
    rada(QStringLiteral("Datum splatnosti"), "DatSplat1", "DatSplat2");
    rada(QStringLiteral("Stav úhrad ke dni"), "DatUhrad", nullptr);
    rada(QStringLiteral("Název dodavatele"), "NazevDO", nullptr, &LabelNazevDO);
    LabelNazevDO->setObjectName(QStringLiteral("LabelNazevDO"));
    rada(QStringLiteral("Kód obch.zástupce"), "KodOZ1", "KodOZ2");
    rada(QStringLiteral("Dny po splatnosti"), "DnyPoSplat", nullptr);
    // The note shares the row just made, and rada has already moved radek on: the days overdue sit
    // in row 8, radek is 9 by now, so the note goes to row 8 in the third column.
    mrizka->addWidget(new QLabel(QStringLiteral("( Neuhr. po splatnosti )"), this), radek - 1, 2);
    CheckBox23 = new QCheckBox(QStringLiteral("Vynechat znak"), this);
    mrizka->addWidget(CheckBox23, radek, 0);
    mrizka->addWidget(edit("ZnakV1"), radek, 1);
    ++radek;
    rada(QStringLiteral("Účet (zaúčtování fa)"), "Ucet1", "Ucet2", &LabelUcet);
}

// The check boxes of the options, eleven to a column.
void TFormUD4::postavVolbyRozsahu(QGridLayout* boxy)
{
    int b = 0;
    // The position follows from the order of the calls. CheckBox11 has b = 10 and closes the first
    // column at row 10; CheckBox12 has b = 11 and opens the second at row 0. Inserting a box
    // shifts all those after it.
    auto box = [&](QCheckBox*& cb, const char* jmeno, const QString& text) {
        cb = new QCheckBox(text, this);
        cb->setObjectName(QLatin1String(jmeno));
        boxy->addWidget(cb, b % 11, b / 11);
        ++b;
    };
    box(CheckBox1, "CheckBox1", QStringLiteral("Neuhrazené po splatnosti"));
    box(CheckBox2, "CheckBox2", QStringLiteral("Jen částečné zaplacené"));
    box(CheckBox3, "CheckBox3", QStringLiteral("Jen přeplacené"));
    box(CheckBox0, "CheckBox0", QStringLiteral("Zohlednit příkaz k úhradě"));
    box(CheckBox4, "CheckBox4", QStringLiteral("Jen označené faktury"));
    box(CheckBox5, "CheckBox5", QStringLiteral("Jen neuhrazené"));
    box(CheckBox6, "CheckBox6", QStringLiteral("Jen součty za firmu"));
    box(CheckBox7, "CheckBox7", QStringLiteral("Rozbor podle splatnosti"));
    box(CheckBox21, "CheckBox21", QStringLiteral("Saldokonto do CSV souboru"));
    box(CheckBox91, "CheckBox91", QStringLiteral("Zohlednit DPH"));
    box(CheckBox11, "CheckBox11", QStringLiteral("Kontrola zaúčtování"));
    box(CheckBox12, "CheckBox12", QStringLiteral("Faktury s odloženým odpočtem"));
    box(CheckBox22, "CheckBox22", QStringLiteral("Uložit do Excelu"));
    box(CheckBox24, "CheckBox24", QStringLiteral("Ukázat kurzové rozdíly"));
    box(CheckBox25, "CheckBox25", QStringLiteral("Bez jiných pohledávek"));
    box(CheckBox26, "CheckBox26", QStringLiteral("Vynechat přeplacené"));
    box(CheckBoxTextFa, "CheckBoxTextFa", QStringLiteral("Tisk textu faktury"));
    box(CheckBox27, "CheckBox27", QStringLiteral("Tisk s rozpisem úhrad"));
    box(CheckBox8, "CheckBox8", QStringLiteral("Přehled fakturace po měsících"));
}

// The two buttons and the handlers of the check boxes.
void TFormUD4::postavTlacitkaRozsahu(QVBoxLayout* hlavni)
{
    auto* tlacitka = new QHBoxLayout;
    hlavni->addLayout(tlacitka);
    btnTisk = new QPushButton(QStringLiteral("Tisk podle zadání"), this);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // In a QDialog Enter presses an auto-default button; with this off on both, Enter in an edit
    // does not end the window with a print.
    btnTisk->setAutoDefault(false);
    btnKonec->setAutoDefault(false);
    tlacitka->addStretch();
    tlacitka->addWidget(btnTisk);
    tlacitka->addWidget(btnKonec);
    connect(btnTisk, &QPushButton::clicked, this, [this] {
        // The edit being left keeps what was typed into it.
        if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) zapisEdit(e, edity_.key(e));
        done(VysledekTisk);
    });
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(VysledekKonec); });

    // Bound to toggled, which fires on a change made by code as well as by the user, but not when
    // the state stays the same. That lets one handler set off another and also brings the chain to
    // an end.
    const auto spoj = [this](QCheckBox* cb, void (TFormUD4::*h)()) {
        connect(cb, &QCheckBox::toggled, this, [this, h] { (this->*h)(); });
    };
    spoj(CheckBox0, &TFormUD4::CheckBox0Click);
    spoj(CheckBox1, &TFormUD4::CheckBox1Click);
    spoj(CheckBox2, &TFormUD4::CheckBox2Click);
    spoj(CheckBox3, &TFormUD4::CheckBox3Click);
    spoj(CheckBox5, &TFormUD4::CheckBox5Click);
    spoj(CheckBox6, &TFormUD4::CheckBox6Click);
    spoj(CheckBox7, &TFormUD4::CheckBox7Click);
    // Shares the handler of CheckBox7, which looks at CheckBox7 and not at the sender: changing
    // the VAT option while the ageing is ticked applies the ageing's settings again.
    spoj(CheckBox91, &TFormUD4::CheckBox7Click);
    spoj(CheckBox11, &TFormUD4::CheckBox11Click);
    spoj(CheckBox12, &TFormUD4::CheckBox12Click);
    spoj(CheckBox21, &TFormUD4::CheckBox21Click);
    spoj(CheckBox22, &TFormUD4::CheckBox22Click);
    spoj(CheckBox24, &TFormUD4::CheckBox22Click);
    spoj(CheckBox27, &TFormUD4::CheckBox27Click);
}

TFormUD4::~TFormUD4() = default;

// Accepts any letter case, since the keys of edity_ are upper case; an unknown name gives nullptr.
QLineEdit* TFormUD4::editPole(const QString& pole) const { return edity_.value(pole.toUpper()); }

// Compares upper-case names, so callers pass the key from edity_ and not the field's own spelling.
bool TFormUD4::vyhledavaci(const QString& pole)
{
    return pole == QLatin1String("NAZEVDO") || pole.startsWith(QLatin1String("KODOZ")) || pole.startsWith(QLatin1String("UCET"));
}

void TFormUD4::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (QLineEdit* k = editPole(QStringLiteral("Kniha1"))) k->setFocus();
}

// Blanks alone count as empty, and so does a name that has no edit.
bool TFormUD4::prazdne(const QString& pole) const
{
    const QLineEdit* e = editPole(pole);
    return !e || e->text().trimmed().isEmpty();
}

// Sets the edit and the record together, because setText alone does not reach UD41. If the record
// refuses the value, the change is cancelled there while the edit goes on showing it.
void TFormUD4::nastavPole(const QString& pole, const QVariant& v)
{
    if (QLineEdit* e = editPole(pole)) e->setText(v.typeId() == QMetaType::QDate ? textData(v.toDate()) : v.toString());
    try {
        UD41.Edit();
        UD41.FieldByName(pole).setValue(v);
        UD41.Post();
    } catch (const std::exception&) {
        UD41.Cancel();
    }
}

// Copies the edit's text into the record, converted by field type: empty text clears the field, a
// date is read as day.month.year such as 5.3.2024, and the rest goes in as a string for the field
// to convert. An exception leaves the record as it was before.
void TFormUD4::zapisEdit(QLineEdit* e, const QString& pole)
{
    if (!e || pole.isEmpty()) return;
    const QString t = e->text().trimmed();
    try {
        UD41.Edit();
        const MemField f = UD41.FieldByName(pole);
        if (t.isEmpty()) f.Clear();
        else if (f.type() == MemFieldType::Date) f.setAsDate(QDate::fromString(t, QStringLiteral("d.M.yyyy")));
        else f.setAsString(t);
        UD41.Post();
    } catch (const std::exception&) {
        // What cannot be read stays in the edit; the list's statement refuses it with a message.
        UD41.Cancel();
    }
}

// Watches the edits listed in edity_; events of other objects go straight to the base class. Focus
// events are acted on and then passed on, so the edit still handles them itself.
bool TFormUD4::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    const QString pole = edit ? edity_.key(edit) : QString();
    if (pole.isEmpty()) return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        DBEdit11Enter(pole);
        break;
    case QEvent::FocusOut:
        // Stored before DBEdit11Exit, because the picker it may open works on the record and not
        // on the edit.
        zapisEdit(edit, pole);
        // Hiding the window also takes the focus away from an edit; the test keeps a picker from
        // opening then.
        if (isVisible()) DBEdit11Exit(pole);
        break;
    case QEvent::KeyPress: {
        // The filter may change the typed character: first by the field's type, then the excluded
        // mark has its letters turned to upper case.
        const KlavesaEditu v = ZpracujKlavesu(edit, static_cast<QKeyEvent*>(e), [&](QChar& c) {
            FiltrujPodleTypu(edit, UD41.FieldByName(pole).type(), c);
            if (pole == QLatin1String("ZNAKV1") && c.isLetter()) c = c.toUpper();
        });
        if (v == KlavesaEditu::Dalsi) focusNextChild();
        // A key already dealt with is swallowed here, otherwise the edit would process it a second
        // time.
        if (v != KlavesaEditu::Nezpracovana) return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

void TFormUD4::DBEdit11Enter(const QString& pole)
{
    if (!vyhledavaci(pole)) return;
    if (QLineEdit* e = editPole(pole)) e->setStyleSheet(BarvaVyhledani);
}

// Runs the code list lookup for the edit being left. The field pole must be a key of edity_, as
// the edit is used without a test. An empty edit opens no picker, while a filled one opens it on
// each leave, changed or not.
void TFormUD4::DBEdit11Exit(const QString& pole)
{
    if (!vyhledavaci(pole)) return;
    QLineEdit* e = editPole(pole);
    // Any value other than 1 means nothing was chosen; it also stays in place when an exception
    // comes before the picker has reported.
    uint8_t stav = 9;
    try {
        if (pole == QLatin1String("NAZEVDO")) {
            QString t = e->text().trimmed().toUpper();
            if (!t.isEmpty()) {
                // The upper-case name goes into both the edit and the record before the picker
                // starts, so "novak" remains as NOVAK even if nothing is chosen.
                nastavPole(pole, t);
                // The picker's search: "$" a short code, "#" the beginning of a name, "+" as typed.
                const QString dotaz = t.startsWith(QLatin1Char('+')) ? t : (t.size() <= 2 ? QStringLiteral("$") : QStringLiteral("#")) + t;
                vyberCis(UD41, QStringLiteral("NazevDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"), dotaz, stav);
            }
        } else if (!e->text().trimmed().isEmpty()) {
            const bool oz = pole.startsWith(QLatin1String("KODOZ"));
            // Passes the field's own name in place of the upper-case key held in pole.
            vyberCis(UD41, UD41.FieldByName(pole).name(), oz ? QStringLiteral("KOD") : QStringLiteral("UCET"),
                     oz ? QStringLiteral("SC08") : QStringLiteral("HC01"), QString(), stav);
        }
    } catch (const std::exception& ex) {
        ZapisLog(QString::fromUtf8(ex.what()));
    }
    // A value the picker chose shows in the edit.
    if (stav == 1) {
        const MemField f = UD41.FieldByName(pole);
        e->setText(f.isNull() ? QString() : f.AsString());
    }
    e->setStyleSheet(QString());
}

// ---------------------------------------------------------------- check boxes

void TFormUD4::CheckBox0Click()
{
    if (!CheckBox0->isChecked()) return;
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
}

// Overdue invoices are a part of the unpaid ones, so unticking this box unticks CheckBox1 too.
// CheckBox26 can be used only while this one is ticked, and is cleared as well as disabled so that
// no stale tick returns later.
void TFormUD4::CheckBox5Click()
{
    if (CheckBox5->isChecked()) {
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(false);
        povol(CheckBox26, true);
    } else {
        CheckBox1->setChecked(false);
        CheckBox26->setEnabled(false);
        CheckBox26->setChecked(false);
    }
}

void TFormUD4::CheckBox1Click()
{
    if (!CheckBox1->isChecked()) return;
    // Runs CheckBox5Click at once if the box was not ticked yet, which clears CheckBox2 and
    // CheckBox3 and releases CheckBox26.
    CheckBox5->setChecked(true);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
}

void TFormUD4::CheckBox2Click()
{
    if (!CheckBox2->isChecked()) return;
    // The handler of CheckBox5 then also clears and disables CheckBox26.
    CheckBox5->setChecked(false);
    CheckBox1->setChecked(false);
    CheckBox3->setChecked(false);
    CheckBox0->setChecked(false);
}

// Overpaid invoices rule out the unpaid, overdue and partly paid choices. CheckBox25 belongs to
// this choice and is released and cleared together with it.
void TFormUD4::CheckBox3Click()
{
    if (CheckBox3->isChecked()) {
        CheckBox5->setChecked(false);
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        CheckBox0->setChecked(false);
        povol(CheckBox25, true);
    } else {
        CheckBox25->setEnabled(false);
        CheckBox25->setChecked(false);
    }
}

void TFormUD4::CheckBox6Click()
{
    if (CheckBox6->isChecked()) CheckBox0->setChecked(false);
    viditelnost();
}

// The ageing needs the unpaid invoices ordered by due date, so it forces those settings when
// ticked. Unticking does not restore the earlier ones; only the visibility is worked out again.
void TFormUD4::CheckBox7Click()
{
    if (CheckBox7->isChecked()) {
        CheckBox0->setChecked(false);
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(false);
        CheckBox6->setChecked(false);
        // Comes after CheckBox2 and CheckBox3 are cleared; ticking it leaves CheckBox1 alone, so
        // only the plain unpaid choice remains.
        CheckBox5->setChecked(true);
        // Index 3 is "Data splatnosti", counted from 0 in the order given to setItems; reordering
        // the items would change the meaning of this number.
        RadioGroup1->setItemIndex(3);
        // The ageing is counted to a day: today unless one is given.
        if (prazdne(QStringLiteral("DatUhrad"))) nastavPole(QStringLiteral("DatUhrad"), programtime::today());
    }
    viditelnost();
}

void TFormUD4::CheckBox11Click()
{
    if (CheckBox11->isChecked() && prazdne(QStringLiteral("DatVyst1"))) {
        nastavPole(QStringLiteral("DatVyst1"), QDate(TU001.Rok, 1, 1));
        nastavPole(QStringLiteral("DatVyst2"), QDate(TU001.Rok, 12, 31));
    }
    viditelnost();
}

// What ticking does depends on zav: either the VAT dates are filled from the current period and
// the payment choices cleared, or the unpaid choice is ticked.
void TFormUD4::CheckBox12Click()
{
    if (!CheckBox12->isChecked()) return;
    if (zav) {
        if (prazdne(QStringLiteral("DatDPH1"))) {
            // Obdobi holds year and month as one number: 202402 gives 1 February 2024, and a month
            // later less a day gives 29 February as the end. A month out of range makes the date
            // invalid and leaves both edits alone.
            const QDate prvni(TU001.Obdobi / 100, TU001.Obdobi % 100, 1);
            if (prvni.isValid()) {
                nastavPole(QStringLiteral("DatDPH1"), prvni);
                nastavPole(QStringLiteral("DatDPH2"), prvni.addMonths(1).addDays(-1));
            }
        }
        CheckBox0->setChecked(false);
        CheckBox5->setChecked(false);
        CheckBox1->setChecked(false);
    } else {
        CheckBox5->setChecked(true);
    }
}

// The CSV output stands alone: the boxes it excludes are cleared and locked while it is ticked.
// Since CheckBox22 does the same to this box, the user cannot tick both outputs.
void TFormUD4::CheckBox21Click()
{
    const bool saldo = CheckBox21->isChecked();
    for (QCheckBox* cb : {CheckBox6, CheckBox7, CheckBox11, CheckBox12, CheckBox22}) {
        if (saldo) cb->setChecked(false);
        povol(cb, !saldo);
    }
}

void TFormUD4::CheckBox22Click()
{
    const bool excel = CheckBox22->isChecked();
    for (QCheckBox* cb : {CheckBox6, CheckBox7, CheckBox11, CheckBox12, CheckBox21}) {
        if (excel) cb->setChecked(false);
        // Goes through povol, so the release does not enable a box that Pozdeji has put aside.
        povol(cb, !excel);
    }
}

void TFormUD4::CheckBox27Click()
{
    if (CheckBox27->isChecked()) CheckBox0->setChecked(false);
}

// Puts a box aside for good: it is unticked, disabled and remembered. It enters the list before
// setChecked, because unticking may run handlers that call povol.
void TFormUD4::Pozdeji(QCheckBox* cb)
{
    if (!pozdeji_.contains(cb)) pozdeji_ << cb;
    cb->setChecked(false);
    cb->setEnabled(false);
}

// Disabling always takes effect; enabling is refused for a box in pozdeji_. Handlers must enable
// boxes through here, not by setEnabled.
void TFormUD4::povol(QCheckBox* cb, bool ano) { cb->setEnabled(ano && !pozdeji_.contains(cb)); }

// Hiding leaves the tick in place, so zadani() has to test CheckBox21 for being hidden as well.
void TFormUD4::viditelnost()
{
    CheckBox21->setVisible(!CheckBox6->isChecked() && !CheckBox7->isChecked());
    CheckBoxTextFa->setVisible(!CheckBox6->isChecked() && !CheckBox7->isChecked() && !CheckBox11->isChecked());
}

// Takes the texts from the edits and not from UD41, so input the record could not convert still
// reaches the list as typed, only trimmed.
pohledavky::Zadani TFormUD4::zadani() const
{
    pohledavky::Zadani z;
    auto t = [this](const char* pole) {
        const QLineEdit* e = editPole(QLatin1String(pole));
        return e ? e->text().trimmed() : QString();
    };
    z.kniha1 = t("Kniha1");
    z.kniha2 = t("Kniha2");
    z.faktura1 = t("Faktura1");
    z.faktura2 = t("Faktura2");
    z.datVyst1 = t("DatVyst1");
    z.datVyst2 = t("DatVyst2");
    z.datDPH1 = t("DatDPH1");
    z.datDPH2 = t("DatDPH2");
    z.datSplat1 = t("DatSplat1");
    z.datSplat2 = t("DatSplat2");
    z.datUhrad = t("DatUhrad");
    z.nazevDO = t("NazevDO");
    z.kodOZ1 = t("KodOZ1");
    z.kodOZ2 = t("KodOZ2");
    z.dnyPoSplat = t("DnyPoSplat");
    z.znakV1 = t("ZnakV1");
    z.ucet1 = t("Ucet1");
    z.ucet2 = t("Ucet2");
    // The index follows the order of the radio items, from 0 for invoices to 4 for amounts.
    z.trideni = RadioGroup1->itemIndex();
    // Boxes that are hidden or disabled count as not ticked.
    auto ano = [](const QCheckBox* cb) { return cb->isChecked() && cb->isEnabled(); };
    z.ndJakoUhrady = ano(CheckBox0);
    z.poSplatnosti = ano(CheckBox1);
    z.castecne = ano(CheckBox2);
    z.preplacene = ano(CheckBox3);
    z.jenOznacene = ano(CheckBox4);
    z.neuhrazene = ano(CheckBox5);
    z.soucty = ano(CheckBox6);
    z.rozbor = ano(CheckBox7);
    // isHidden() tells only whether the box itself was hidden. isVisible() would be false for
    // every box once the window has closed, and the option would be lost.
    z.saldoCSV = ano(CheckBox21) && !CheckBox21->isHidden();
    z.zohlednitDPH = ano(CheckBox91);
    z.kontrola = ano(CheckBox11);
    z.excel = ano(CheckBox22);
    z.vynechatZnak = ano(CheckBox23);
    z.bezJinych = ano(CheckBox25);
    z.vynechatPreplacene = ano(CheckBox26);
    z.rozpisUhrad = ano(CheckBox27);
    z.mesicne = ano(CheckBox8);
    return z;
}
