/*
 * Builds the dialogs in which a user sets the range and form of the stock reports and exports, and
 * turns the widgets' contents into the selection structs that vyber() returns. Small builders in
 * namespace dialogysestav make the fields, radio groups and button row for the dialogs.
 * TVyberRadkuDialog adds the common filter fields and a code lookup run when a field loses focus;
 * TFormSDE and TFormSG2 add their own widgets to it and then call dokonci(), which has to come
 * after the last edit is made. The ids of the radio buttons are the shared language: handlers and
 * vyber() compare plain numbers, so reordering a list of captions changes what gets selected.
 */
#include "stock/knihadokladu/dialogysestav.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/knihadokladu/dialogysestav_p.h"

namespace dialogysestav {

// The object name is more than a label: CiselnikPole() chooses the lookup table by it, so renaming
// a field can cut it off from its lookup. The length limit also cuts text set by code. The field
// gets a parent here, but its place in a layout is left to the caller.
QLineEdit* pole(QWidget* rodic, const char* jmeno, int delka)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setMaxLength(delka);
    return e;
}

// The two buttons only end the dialog with accepted or rejected; printing and reading of the
// fields are up to whoever opened it. The buttons come back through the reference parameters, and
// the return value is the same button as bOk.
QPushButton* tlacitka(QDialog* d, QBoxLayout* l, const QString& ok, const QString& konec, QPushButton*& bOk,
                      QPushButton*& bKonec)
{
    auto* radek = new QHBoxLayout;
    bOk = new QPushButton(ok, d);
    bOk->setObjectName(QStringLiteral("btnTisk"));
    // As the default button it is also pressed by Enter in a line edit.
    bOk->setDefault(true);
    bKonec = new QPushButton(konec, d);
    bKonec->setObjectName(QStringLiteral("btnKonec"));
    radek->addStretch(1);
    radek->addWidget(bOk);
    radek->addWidget(bKonec);
    l->addLayout(radek);
    QObject::connect(bOk, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(bKonec, &QPushButton::clicked, d, &QDialog::reject);
    return bOk;
}

// Gives each caption its position as id, so that checkedId() is the zero-based place in the list:
// the third caption gets id 2.
QList<std::pair<int, QString>> cislovane(const QStringList& polozky)
{
    QList<std::pair<int, QString>> p;
    for (int i = 0; i < polozky.size(); ++i) p.append({i, polozky[i]});
    return p;
}

// Splits the top of the dialog into a form on the left (pole) and a column on the right (prava).
// Horni owns nothing: the layouts hang under `hlavni` and live on after the local Horni of a
// constructor is gone, which is why the base dialog may keep their pointers.
Horni::Horni(QWidget* okno, QVBoxLayout* hlavni) : okno(okno), pole(new QFormLayout), prava(new QVBoxLayout)
{
    auto* horni = new QHBoxLayout;
    hlavni->addLayout(horni);
    horni->addLayout(pole);
    horni->addLayout(prava);
}

// Puts one field, or a from-to pair, in a single form row. With a null `b` the row holds just `a`,
// without the word between them.
void Horni::dvojice(const QString& popis, QWidget* a, QWidget* b) const
{
    auto* r = new QHBoxLayout;
    r->addWidget(a);
    if (b) {
        r->addWidget(new QLabel(QStringLiteral("až"), okno));
        r->addWidget(b);
    }
    pole->addRow(popis, r);
}

// Creates both date fields and hands them back through the references. They start at the period
// held in TS001; a dialog with another default sets its own dates afterwards, as TFormSEB does.
void Horni::obdobi(const QString& popis, QDateEdit*& d1, QDateEdit*& d2) const
{
    d1 = new QDateEdit(TS001.Datum0101, okno);
    d2 = new QDateEdit(TS001.Datum3112, okno);
    d1->setObjectName(QStringLiteral("Datum1"));
    d2->setObjectName(QStringLiteral("Datum2"));
    for (QDateEdit* d : {d1, d2}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    dvojice(popis, d1, d2);
}

// Makes a titled box of radio buttons and returns the button group in `g`. The group is a child of
// the box, so it goes away with it. Object names join the group name and the id: item 2 of
// RadioGroup1 is "RadioGroup1_2".
QGroupBox* skupina(QWidget* okno, QVBoxLayout* kam, const QString& titulek, const char* jmeno,
                   const QList<std::pair<int, QString>>& polozky, QButtonGroup*& g)
{
    auto* box = new QGroupBox(titulek, okno);
    box->setObjectName(QString::fromLatin1(jmeno));
    auto* l = new QVBoxLayout(box);
    g = new QButtonGroup(box);
    for (const auto& [id, text] : polozky) {
        auto* rb = new QRadioButton(text, box);
        rb->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(jmeno)).arg(id));
        g->addButton(rb, id);
        l->addWidget(rb);
    }
    // The first item is preselected, so a group with items has a valid checkedId() from the start.
    // Checking by code does not emit idClicked, so handlers connected to the group do not run for
    // it. An empty list has no button to look up.
    if (!polozky.isEmpty()) g->button(polozky.first().first)->setChecked(true);
    kam->addWidget(box);
    return box;
}

QGroupBox* Horni::skupina(const QString& titulek, const char* jmeno, const QList<std::pair<int, QString>>& polozky,
                          QButtonGroup*& g) const
{
    // The namespace has to be spelled out: inside the class the plain name finds this method, not
    // the free function.
    return dialogysestav::skupina(okno, prava, titulek, jmeno, polozky, g);
}

} // namespace dialogysestav


TFormSG9::TFormSG9(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSG9"));
    setWindowTitle(QStringLiteral("Tisk likvidačního protokolu"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    v->addLayout(f);
    Edit1 = dialogysestav::pole(this, "Edit1", 20);
    Edit2 = dialogysestav::pole(this, "Edit2", 20);
    // The document's number and date are there to be seen; read-only stops typing, while setText()
    // from code still works.
    for (QLineEdit* e : {Edit1, Edit2}) e->setReadOnly(true);
    Edit3 = dialogysestav::pole(this, "Edit3", 40);
    Edit4 = dialogysestav::pole(this, "Edit4", 40);
    Edit5 = dialogysestav::pole(this, "Edit5", 40);
    Edit6 = dialogysestav::pole(this, "Edit6", 100);
    Edit7 = dialogysestav::pole(this, "Edit7", 100);
    Edit8 = dialogysestav::pole(this, "Edit8", 20);
    f->addRow(QStringLiteral("Doklad"), Edit1);
    f->addRow(QStringLiteral("Datum dokladu"), Edit2);
    f->addRow(QStringLiteral("Likvidační komise"), Edit3);
    f->addRow(QString(), Edit4);
    f->addRow(QString(), Edit5);
    f->addRow(QStringLiteral("Důvod likvidace"), Edit6);
    f->addRow(QStringLiteral("Způsob likvidace"), Edit7);
    f->addRow(QStringLiteral("Datum likvidace"), Edit8);
    dialogysestav::tlacitka(this, v, QStringLiteral("Tisk protokolu"), QStringLiteral("Konec (Esc)"), btnTisk, btnKonec);
}

// The order is a contract with the reader of the list: index 0 is the document, 1 its date, 2 to 4
// the committee, 5 the reason, 6 the method and 7 the date of disposal. Texts are passed as typed,
// untrimmed, and empty fields keep their place.
QStringList TFormSG9::texty() const
{
    QStringList t;
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}) t << e->text();
    return t;
}

// Builds the filters shared by the derived dialogs, but neither the export check box nor the
// buttons: these come from dokonci(), which the derived constructor calls once its own widgets
// exist.
TVyberRadkuDialog::TVyberRadkuDialog(QWidget* parent) : QDialog(parent)
{
    hlavni_ = new QVBoxLayout(this);
    const dialogysestav::Horni h(this, hlavni_);
    h.obdobi(QStringLiteral("Datum"), Datum1, Datum2);
    // DP1 is longer than DP2 because it can take several codes separated by commas, a form that
    // CiselnikPole() recognises and leaves without a lookup.
    DP1 = dialogysestav::pole(this, "DP1", 30);
    DP2 = dialogysestav::pole(this, "DP2", 2);
    TYPDP = dialogysestav::pole(this, "TYPDP", 2);
    Sklad1 = dialogysestav::pole(this, "Sklad1", 5);
    Sklad2 = dialogysestav::pole(this, "Sklad2", 5);
    Cislo1 = dialogysestav::pole(this, "Cislo1", 15);
    Cislo2 = dialogysestav::pole(this, "Cislo2", 15);
    Nazev = dialogysestav::pole(this, "Nazev", 15);
    NazevDO = dialogysestav::pole(this, "NazevDO", 40);
    Doklad1 = dialogysestav::pole(this, "Doklad1", 10);
    Doklad2 = dialogysestav::pole(this, "Doklad2", 10);
    Zakazka1 = dialogysestav::pole(this, "Zakazka1", 10);
    Zakazka2 = dialogysestav::pole(this, "Zakazka2", 10);
    Stred1 = dialogysestav::pole(this, "Stred1", 4);
    Stred2 = dialogysestav::pole(this, "Stred2", 4);
    SK1 = dialogysestav::pole(this, "SK1", 2);
    SK2 = dialogysestav::pole(this, "SK2", 2);
    h.dvojice(QStringLiteral("Druh pohybu"), DP1, DP2);
    h.dvojice(QStringLiteral("Typ Dp"), TYPDP);
    h.dvojice(QStringLiteral("Sklad"), Sklad1, Sklad2);
    h.dvojice(QStringLiteral("Číslo položky"), Cislo1, Cislo2);
    h.dvojice(QStringLiteral("Název položky"), Nazev);
    Zeme = dialogysestav::pole(this, "Zeme", 30);
    Zkratka = dialogysestav::pole(this, "Zkratka", 3);
    KodOZ1 = dialogysestav::pole(this, "KodOZ1", 5);
    KodOZ2 = dialogysestav::pole(this, "KodOZ2", 5);
    Objednavka = dialogysestav::pole(this, "Objednavka", 20);
    h.dvojice(QStringLiteral("Zakázka"), Zakazka1, Zakazka2);
    h.dvojice(QStringLiteral("Středisko"), Stred1, Stred2);
    h.dvojice(QStringLiteral("Země"), Zeme);
    h.dvojice(QStringLiteral("Účetní skupina"), SK1, SK2);
    h.dvojice(QStringLiteral("Název firmy"), NazevDO);
    h.dvojice(QStringLiteral("Zkratka firmy"), Zkratka);
    h.dvojice(QStringLiteral("Kód obch. zástupce"), KodOZ1, KodOZ2);
    h.dvojice(QStringLiteral("Doklad"), Doklad1, Doklad2);
    h.dvojice(QStringLiteral("Objednávka"), Objednavka);
    // Kept because `h` ends with this constructor, while the derived dialogs still add rows to the
    // form and groups to the right-hand column.
    prava_ = h.prava;
    pole_ = h.pole;
}

QGroupBox* TVyberRadkuDialog::skupina(const QString& titulek, const char* jmeno, const QStringList& polozky,
                                      QButtonGroup*& g)
{
    return dialogysestav::skupina(this, prava_, titulek, jmeno, dialogysestav::cislovane(polozky), g);
}

// Check boxes are stacked in the right-hand column in the order of the calls, so the order of
// calls in a constructor is the order on the screen.
QCheckBox* TVyberRadkuDialog::volba(const QString& text, const char* jmeno, bool zaskrtnuta)
{
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->setChecked(zaskrtnuta);
    // As wide as its text: a click beside it is no click on it.
    prava_->addWidget(c, 0, Qt::AlignLeft);
    return c;
}

// Maps a field's name to the table, key column and starting search of its lookup. An empty
// `tabulka` means no lookup, which is the answer for a blank value, for a value with a comma and
// for names not listed here. Names are compared in upper case, so "Sklad1" and "Sklad2" both match
// the SKLAD prefix. TYPDP does not begin with DP and so gets no lookup.
TVyberRadkuDialog::Ciselnik TVyberRadkuDialog::CiselnikPole(const QString& pole, const QString& hodnota)
{
    const QString p = pole.toUpper();
    const QString h = hodnota.trimmed();
    // A list of codes or a partner's pattern is no value of the list.
    if (h.isEmpty() || h.contains(QLatin1Char(','))) return {};
    if (p.startsWith(QLatin1String("DP"))) return {QStringLiteral("SC02"), QStringLiteral("DP"), QString()};
    if (p == QLatin1String("NAZEVDO")) {
        if (h.contains(QLatin1Char('*'))) return {};
        // The picker's search: "+" the company number as typed, else a longer
        // text anywhere in the name, one or two letters at its beginning.
        const QString v = h.toUpper();
        // For example "alfa" becomes "#ALFA", "al" becomes "$AL", and "+123" is passed on
        // unchanged.
        const QString dotaz = v.startsWith(QLatin1Char('+')) ? v : (v.size() > 2 ? QStringLiteral("#") : QStringLiteral("$")) + v;
        return {QStringLiteral("H031"), QStringLiteral("NAZEV"), dotaz};
    }
    if (p.startsWith(QLatin1String("SKLAD"))) return {QStringLiteral("SC04"), QStringLiteral("SKLAD"), QString()};
    if (p == QLatin1String("NAZEV")) return {QStringLiteral("SC05"), QStringLiteral("NAZEV"), QString()};
    if (p.startsWith(QLatin1String("ZAKAZKA"))) return {QStringLiteral("V021"), QStringLiteral("ZAKAZKA"), QString()};
    if (p.startsWith(QLatin1String("STRED"))) return {QStringLiteral("HC51"), QStringLiteral("STRED"), QString()};
    if (p == QLatin1String("SK1") || p == QLatin1String("SK2")) return {QStringLiteral("SC01"), QStringLiteral("SK"), QString()};
    // The three fields have a table each, told apart by the last digit of the name: "Stat2" leads
    // to SC092.
    if (p == QLatin1String("STAT1") || p == QLatin1String("STAT2") || p == QLatin1String("STAT3"))
        return {QStringLiteral("SC09") + p.back(), QStringLiteral("KOD"), QString()};
    return {};
}

// Takes the edits that exist at this moment, so a field created later would have neither the
// highlight nor the lookup. The line edit inside a QDateEdit is found by the search too and is
// left out, because it belongs to the date field.
void TVyberRadkuDialog::hlidejEdity()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !qobject_cast<QDateEdit*>(e->parentWidget())) e->installEventFilter(this);
}

// Watches the focus of the line edits: the entered one is coloured and its text remembered in
// value1_, the left one goes to DBEdit1Exit(). One remembered value is enough, since Qt reports
// the loss of focus before the gain by the next field. The event is passed on, so the edit still
// handles its own focus.
bool TVyberRadkuDialog::eventFilter(QObject* o, QEvent* e)
{
    if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        if (e->type() == QEvent::FocusIn) {
            edit->setStyleSheet(QStringLiteral("background-color: #A6CAF0"));
            value1_ = edit->text();
        } else if (e->type() == QEvent::FocusOut) {
            DBEdit1Exit(edit);
        }
    }
    return QDialog::eventFilter(o, e);
}

// Checks a field against its code list when the user leaves it. Nothing is looked up when the
// dialog is not visible, for instance while closing, or when a filled field was left as it was:
// "12" kept as "12" asks nothing, "12" changed to "13" does. A field that stays blank passes this
// test, but CiselnikPole() then finds no table for it.
void TVyberRadkuDialog::DBEdit1Exit(QLineEdit* e)
{
    e->setStyleSheet(QString());
    // The old text is copied and cleared before the lookup: should the lookup move the focus, the
    // event filter would write value1_ again.
    const QString byla = value1_;
    value1_.clear();
    if (!isVisible() || (e->text() == byla && !byla.trimmed().isEmpty())) return;
    const Ciselnik c = CiselnikPole(e->objectName(), e->text());
    if (c.tabulka.isEmpty()) return;
    const TVybranaHodnota v = VyberHodnotu(e->text(), c.klic, c.tabulka, c.dotaz, false);
    // The typed text is replaced just by an accepted, non-empty choice, cut to the field's length;
    // otherwise it stays as the user left it.
    if (v.prijato && !v.hodnota.isEmpty()) e->setText(v.hodnota.left(e->maxLength()));
}

// The closing step of a derived constructor. It starts watching the edits made so far, then adds
// the export check box and the buttons below everything else. Until it runs there is no
// CheckBox21, which nastavExport() allows for.
void TVyberRadkuDialog::dokonci()
{
    hlidejEdity();
    CheckBox21 = volba(QStringLiteral("Export do CSV souboru"), "CheckBox21", false);
    prava_->addStretch(1);
    dialogysestav::tlacitka(this, hlavni_, QStringLiteral("Tisk podle zadání"), QStringLiteral("Konec"), btnTisk, btnKonec);
}

// Reads the common filters; the derived dialogs call this first and then add the kind of report
// and their own options. Nothing is reported as wrong here: an empty or unreadable number simply
// becomes 0.
stock::sestavyknihy::VyberPrehledu TVyberRadkuDialog::vyber() const
{
    using namespace stock::sestavyknihy;
    // The result is 64-bit because a ten-character field can hold 9999999999, which is beyond 32
    // bits. The store and representative fields take five characters, at most 99999, so narrowing
    // those to int loses nothing.
    auto cislo = [](const QLineEdit* e) { return e->text().trimmed().toLongLong(); };   // not a number: 0
    VyberPrehledu v;
    // The check boxes are tested for null because they are made outside this class's constructor:
    // CheckBoxFP1 by the derived dialogs, CheckBox21 by dokonci().
    v.csv = CheckBox21 && CheckBox21->isChecked();
    v.bezFakturacnich = CheckBoxFP1 && CheckBoxFP1->isChecked();
    v.datum1 = Datum1->date();
    v.datum2 = Datum2->date();
    v.dp1 = DP1->text().trimmed();
    v.dp2 = DP2->text().trimmed();
    v.typDp = TYPDP->text().trimmed().toUpper();
    v.sklad1 = int(cislo(Sklad1));
    v.sklad2 = int(cislo(Sklad2));
    v.cislo1 = Cislo1->text().trimmed();
    v.cislo2 = Cislo2->text().trimmed();
    v.nazev = Nazev->text().trimmed();
    v.zakazka1 = cislo(Zakazka1);
    v.zakazka2 = cislo(Zakazka2);
    v.stred1 = Stred1->text().trimmed();
    v.stred2 = Stred2->text().trimmed();
    v.sk1 = SK1->text().trimmed();
    v.sk2 = SK2->text().trimmed();
    v.nazevDO = NazevDO->text().trimmed();
    v.zeme = Zeme->text().trimmed();
    v.zkratka = Zkratka->text().trimmed().toUpper();
    v.kodOz1 = int(cislo(KodOZ1));
    v.kodOz2 = int(cislo(KodOZ2));
    v.objednavka = Objednavka->text().trimmed();
    v.doklad1 = cislo(Doklad1);
    v.doklad2 = cislo(Doklad2);
    v.vztahAVarSymbol = Volby.VztahAVarSymbol;
    return v;
}

// The order of construction matters: RadioGroup1Click() works with both variant groups, the check
// boxes and the rate field, so all of them must exist before it is called at the end.
TFormSDE::TFormSDE(QWidget* parent) : TVyberRadkuDialog(parent)
{
    setObjectName(QStringLiteral("FormSDE"));
    setWindowTitle(QStringLiteral("Přehled skladových dokladů"));
    Stat1 = dialogysestav::pole(this, "Stat1", 50);
    Stat2 = dialogysestav::pole(this, "Stat2", 50);
    Stat3 = dialogysestav::pole(this, "Stat3", 50);
    pole_->addRow(QStringLiteral("Stat. skupina 1"), Stat1);
    pole_->addRow(QStringLiteral("Stat. skupina 2"), Stat2);
    pole_->addRow(QStringLiteral("Stat. skupina 3"), Stat3);
    RadioGroup2Box = new QGroupBox(this);   // filled by the variant below, shown under "Tisknout"
    RadioGroup2Box->setObjectName(QStringLiteral("RadioGroup2"));
    // The layout installs itself on the box; RadioGroup1Click() later reaches it through layout()
    // to add the variant's buttons.
    new QVBoxLayout(RadioGroup2Box);
    RadioGroup2 = new QButtonGroup(RadioGroup2Box);
    dialogysestav::skupina(this, prava_, QStringLiteral("Tisknout"), "RadioGroup1",
                           dialogysestav::cislovane({QStringLiteral("Přehled dokladů"), QStringLiteral("Součty podle DP"),
                                                     QStringLiteral("Přehled nákupů"), QStringLiteral("Spotřeba na zakázky"),
                                                     QStringLiteral("Spotřeba na střediska"), QStringLiteral("Pohyb obalů"),
                                                     QStringLiteral("Spotřební daň"), QStringLiteral("Přehled pohybu v MJ"),
                                                     QStringLiteral("Podle intrastat skupin"),
                                                     QStringLiteral("Přehled převodek")}),
                           RadioGroup1);
    // The variant's two groups side by side: the dialog keeps to a small screen.
    auto* volbyVarianty = new QHBoxLayout;
    prava_->addLayout(volbyVarianty);
    volbyVarianty->addWidget(RadioGroup2Box, 0, Qt::AlignTop);
    RadioGroup3Box = new QGroupBox(QStringLiteral("Vyhodnotit"), this);
    RadioGroup3Box->setObjectName(QStringLiteral("RadioGroup3"));
    new QVBoxLayout(RadioGroup3Box);
    RadioGroup3 = new QButtonGroup(RadioGroup3Box);
    volbyVarianty->addWidget(RadioGroup3Box, 0, Qt::AlignTop);
    CheckBoxFP1 = volba(QStringLiteral("Vynechat fakturační položky"), "CheckBoxFP1", true);
    CheckBoxVyvoz = volba(QStringLiteral("Jen celkem za období"), "CheckBoxVyvoz", false);
    CheckBox11 = volba(QStringLiteral("Vybrat označené skl.karty"), "CheckBox11", false);
    CheckBox11->setEnabled(false);
    CheckBox11->setToolTip(QStringLiteral("Povolí se, když je otevřena kniha skladových karet s označenými kartami."));
    CheckBoxDleZeme = volba(QStringLiteral("Podle země"), "CheckBoxDleZeme", false);
    CheckBoxPneuDod = volba(QStringLiteral("Pneu podle dodavatelů"), "CheckBoxPneuDod", false);
    KurzCS = dialogysestav::pole(this, "KurzCS", 12);
    LabelKurzCS = new QLabel(QStringLiteral("Kurz celní správy"), this);
    LabelKurzCS->setObjectName(QStringLiteral("LabelKurzCS"));
    pole_->addRow(LabelKurzCS, KurzCS);
    // idClicked comes from clicks, not from setChecked(), so code that selects a button itself
    // must also call the handler. The groups outlive their buttons, so these connections stay
    // valid when a variant replaces the items.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, &TFormSDE::RadioGroup1Click);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, &TFormSDE::RadioGroup2Click);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { nastavExport(); });
    connect(CheckBoxDleZeme, &QCheckBox::toggled, this, [this] { nastavExport(); });
    connect(CheckBoxPneuDod, &QCheckBox::toggled, this, [this] { nastavExport(); });
    connect(RadioGroup3, &QButtonGroup::idClicked, this, &TFormSDE::RadioGroup3Click);
    // Sets the dialog up for variant 0. The nastavExport() inside it returns at once, as
    // CheckBox21 is not there yet, so it is called again after dokonci().
    RadioGroup1Click(0);
    dokonci();
    nastavExport();
}

// Decides whether the CSV export can be ticked. Outside variant 8 it is free. In variant 8 it
// needs sorting 1 with neither "by country" nor "tyres by supplier" ticked: sorting 0 disables the
// box and clears it, and going back to sorting 1 enables it without restoring the tick.
void TFormSDE::nastavExport()
{
    if (!CheckBox21) return;
    // The Intrastat file needs each row's country and partner's VAT number:
    // only the grouping by them carries both.
    const bool intrastat = RadioGroup1->checkedId() == 8;
    const bool zemeDic = RadioGroup2->checkedId() == 1 && !CheckBoxDleZeme->isChecked() && !CheckBoxPneuDod->isChecked();
    CheckBox21->setEnabled(!intrastat || zemeDic);
    if (intrastat && !zemeDic) CheckBox21->setChecked(false);
    CheckBox21->setToolTip(intrastat && !zemeDic
                               ? QStringLiteral("Export do CSV souboru podle intrastat skupin je jen pro třídění podle země, DIČ a skupin.")
                               : QString());
}

// Follows the choice of what to evaluate. In variant 8, item 0 sets the type NA and items 1 and 2
// set PR. CheckBoxVyvoz is then available just for item 1, the sales, and is cleared for the
// others so that vyber() does not read an old tick. In other variants the type is left alone and
// the box stays enabled.
void TFormSDE::RadioGroup3Click(int e)
{
    const int v = RadioGroup1->checkedId();
    // The purchases are the receipts; the sales and the differences the issues.
    if (v == 8) TYPDP->setText(e == 0 ? QStringLiteral("NA") : QStringLiteral("PR"));
    const bool vyvoz = e == 1 || v != 8;
    CheckBoxVyvoz->setEnabled(vyvoz);
    if (!vyvoz) CheckBoxVyvoz->setChecked(false);
}

// Returns the message for a wrong customs rate, or an empty string when all is well. An empty rate
// is allowed, and outside variant 8 the hidden field is not judged. The limits 0 and 100000 are
// themselves accepted. Ask this before vyber(), which passes over an unreadable rate in silence.
QString TFormSDE::chyba() const
{
    if (RadioGroup1->checkedId() != 8) return {};
    const QString t = KurzCS->text().trimmed();
    if (t.isEmpty()) return {};
    QString z = t;
    // Spaces go and a comma becomes a point, so "1 234,5" is parsed as "1234.5"; the message still
    // quotes what the user typed. vyber() repeats the same conversion, and the two have to stay
    // alike.
    z.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    const auto k = Currency::parse(z);
    if (!k || *k < Currency() || *k > Currency::fromInt(100000)) return QStringLiteral("Chybně zadaný kurz celní správy: ") + t + QStringLiteral(" !");
    return {};
}

// Rebuilds the lower part of the dialog for report variant `v`, the position in RadioGroup1. The
// same numbers are used in the switch of vyber() and in the other handlers, so a new variant has
// to be added in all of them. It serves both a click and a direct call, hence the check of the
// button first.
void TFormSDE::RadioGroup1Click(int v)
{
    if (RadioGroup1->checkedId() != v) RadioGroup1->button(v)->setChecked(true);
    // Cleared so that a type preset by the last variant does not filter the new one; the variants
    // with a type of their own set it again below.
    TYPDP->clear();
    // buttons() returns a copy of the list, so removing and deleting inside the loop is sound.
    // Deleting a button also takes it out of the box's layout.
    for (QAbstractButton* b : RadioGroup2->buttons()) {
        RadioGroup2->removeButton(b);
        delete b;
    }
    QStringList polozky;
    QString titulek = QStringLiteral("Třídit podle");
    switch (v) {
    case 1:
        titulek = QStringLiteral("Součty podle");
        polozky = {QStringLiteral("Druhu pohybu"), QStringLiteral("Účet.skupin a Dp")};
        break;
    case 2:
        // The positions are read elsewhere: item 6, the purchase of services, is what
        // RadioGroup2Click() tests in this variant.
        polozky = {QStringLiteral("Dokladů"), QStringLiteral("Datumu"), QStringLiteral("Faktur"), QStringLiteral("Dodacích listů"),
                   QStringLiteral("Dodavatelů"), QStringLiteral("Dodavatelů - jen součty"), QStringLiteral("Nákup služeb")};
        TYPDP->setText(QStringLiteral("NA"));
        break;
    case 3:
        polozky = {QStringLiteral("Dokladů"), QStringLiteral("Datumu"), QStringLiteral("Čísel položek"), QStringLiteral("Názvů položek"),
                   QStringLiteral("Středisek"), QStringLiteral("Objednávek")};
        TYPDP->setText(QStringLiteral("SP"));
        break;
    case 4:
        polozky = {QStringLiteral("Dokladů"), QStringLiteral("Datumu"), QStringLiteral("Čísel položek"), QStringLiteral("Názvů položek"),
                   QStringLiteral("Zakázek")};
        TYPDP->setText(QStringLiteral("SP"));
        break;
    case 5: polozky = {QStringLiteral("Přehled pohybu obalů"), QStringLiteral("Saldo položek"), QStringLiteral("Saldo firem")}; break;
    case 6:
        // Items 4 to 6, the three kinds of loss, are recognised by these positions in
        // RadioGroup2Click().
        polozky = {QStringLiteral("Podle sortimentu"), QStringLiteral("Podle dokladů"), QStringLiteral("Podle balení"),
                   QStringLiteral("Přehled obalů"), QStringLiteral("Stáčecí ztráty"), QStringLiteral("Dopravní ztráty"),
                   QStringLiteral("Manipul. ztráty")};
        break;
    case 7: polozky = {QStringLiteral("Čísel položek"), QStringLiteral("Názvů položek")}; break;
    case 8:
        polozky = {QStringLiteral("Intrastat skupin"), QStringLiteral("Země, DIČ, skupin"), QStringLiteral("Odpadových skupin"),
                   QStringLiteral("Stat. skupiny 1")};
        break;
    case 9:
        polozky = {QStringLiteral("Dokladů"), QStringLiteral("Datumu"), QStringLiteral("Obch.zástupců"), QStringLiteral("Skladů - výdej"),
                   QStringLiteral("Skladů - příjem")};
        TYPDP->setText(QStringLiteral("PV"));
        break;
    default: break;
    }
    RadioGroup2Box->setTitle(titulek);
    for (int i = 0; i < polozky.size(); ++i) {
        auto* rb = new QRadioButton(polozky[i], RadioGroup2Box);
        rb->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
        RadioGroup2->addButton(rb, i);
        RadioGroup2Box->layout()->addWidget(rb);
        RadioGroup2Box->layout()->setAlignment(rb, Qt::AlignLeft);
    }
    // Variant 0 has no sorting: the box is hidden and checkedId() of the empty group is -1, which
    // vyber() turns into 0.
    RadioGroup2Box->setVisible(!polozky.isEmpty());
    if (!polozky.isEmpty()) RadioGroup2->button(0)->setChecked(true);
    for (QAbstractButton* b : RadioGroup3->buttons()) {
        RadioGroup3->removeButton(b);
        delete b;
    }
    QStringList vyhodnotit;
    if (v == 3 || v == 4) vyhodnotit = {QStringLiteral("Ceny pořízení"), QStringLiteral("Prodejní ceny")};
    else if (v == 5) vyhodnotit = {QStringLiteral("Jen součty"), QStringLiteral("Podrobně")};
    else if (v == 8) vyhodnotit = {QStringLiteral("Nákup"), QStringLiteral("Prodej"), QStringLiteral("Přehled rozdílů")};
    for (int i = 0; i < vyhodnotit.size(); ++i) {
        auto* rb = new QRadioButton(vyhodnotit[i], RadioGroup3Box);
        rb->setObjectName(QStringLiteral("RadioGroup3_%1").arg(i));
        RadioGroup3->addButton(rb, i);
        RadioGroup3Box->layout()->addWidget(rb);
        RadioGroup3Box->layout()->setAlignment(rb, Qt::AlignLeft);
    }
    RadioGroup3Box->setVisible(!vyhodnotit.isEmpty());
    // One check box serves several variants under different captions, and vyber() stores it
    // accordingly: jenCelkem for 7, vyvoz for 8, souctyPolozek for 3 and 4.
    const bool vyvoz = v == 3 || v == 4 || v == 7 || v == 8;
    CheckBoxVyvoz->setText(v == 7   ? QStringLiteral("Jen celkem za období")
                           : v == 8 ? QStringLiteral("Prodej do zahraničí")
                                    : QStringLiteral("Jen součty položek"));
    CheckBoxVyvoz->setVisible(vyvoz);
    // A hidden option is also unticked, here and below, so that a choice the user can no longer
    // see does not linger.
    if (!vyvoz) CheckBoxVyvoz->setChecked(false);
    CheckBoxDleZeme->setVisible(v == 8);
    CheckBoxPneuDod->setVisible(v == 8 && Volby.IntrastatPneu);
    if (v != 8) CheckBoxDleZeme->setChecked(false);
    if (v != 8 || !Volby.IntrastatPneu) CheckBoxPneuDod->setChecked(false);
    LabelKurzCS->setVisible(v == 8);
    KurzCS->setVisible(v == 8);
    // The new items have their places at once: a click finds them before the next paint.
    if (layout()) layout()->activate();
    if (!vyhodnotit.isEmpty()) {
        RadioGroup3->button(0)->setChecked(true);
        // Called by hand because setChecked() does not emit idClicked. In variant 8 this is what
        // presets the type NA and disables CheckBoxVyvoz for the purchases.
        RadioGroup3Click(0);
    } else {
        // Variant 8 may have left the box disabled, and with no group to evaluate
        // RadioGroup3Click() does not run to enable it again.
        CheckBoxVyvoz->setEnabled(true);
    }
    nastavExport();
}

// Presets other filters to fit the chosen sorting. These are suggestions: the user can still
// change the fields, and vyber() reads what they hold at the end. Variant 6 with item 5, for
// example, writes NA into TYPDP.
void TFormSDE::RadioGroup2Click(int s)
{
    // The purchase of services is of the invoice-only lines.
    if (RadioGroup1->checkedId() == 2 && s == 6) CheckBoxFP1->setChecked(false);
    // The losses are of their own movement kinds.
    if (RadioGroup1->checkedId() == 6) {
        if (s == 4) TYPDP->setText(QStringLiteral("VY"));
        else if (s == 5) TYPDP->setText(QStringLiteral("NA"));
        else if (s == 6) TYPDP->setText(QStringLiteral("SP"));
    }
}

// Completes the common selection with the report kind and the options of its variant. Options of
// other variants are masked by the kind here, besides being unticked in RadioGroup1Click().
stock::sestavyknihy::VyberPrehledu TFormSDE::vyber() const
{
    using namespace stock::sestavyknihy;
    VyberPrehledu v = TVyberRadkuDialog::vyber();
    // checkedId() is -1 when the group is empty, as in variant 0; the sorting is then 0.
    const int s = qMax(0, RadioGroup2->checkedId());
    switch (RadioGroup1->checkedId()) {
    case 1: v.druh = DruhPrehledu::SouctyDp; break;
    case 2: v.druh = DruhPrehledu::Nakupy; break;
    case 3: v.druh = DruhPrehledu::SpotrebaZakazky; break;
    case 4: v.druh = DruhPrehledu::SpotrebaStredisek; break;
    case 5: v.druh = DruhPrehledu::Obaly; break;
    case 6: v.druh = DruhPrehledu::SpotrebniDan; break;
    case 7: v.druh = DruhPrehledu::PohybMj; break;
    case 8: v.druh = DruhPrehledu::Intrastat; break;
    case 9: v.druh = DruhPrehledu::Prevodky; break;
    default: v.druh = DruhPrehledu::Doklady; break;
    }
    v.podleSk = v.druh == DruhPrehledu::SouctyDp && s == 1;
    // The sorting is the bare position and has a meaning only together with `druh`: 2 means
    // invoices for the purchases but item numbers for the consumption on orders.
    v.trideni = s;
    v.jenCelkem = v.druh == DruhPrehledu::PohybMj && CheckBoxVyvoz->isChecked();
    const bool spotreba = v.druh == DruhPrehledu::SpotrebaZakazky || v.druh == DruhPrehledu::SpotrebaStredisek;
    v.souctyPolozek = spotreba && CheckBoxVyvoz->isChecked();
    v.prodejniCeny = spotreba && RadioGroup3->checkedId() == 1;
    v.vyhodnoceni = qMax(0, RadioGroup3->checkedId());
    v.stat[0] = Stat1->text().trimmed();
    v.stat[1] = Stat2->text().trimmed();
    v.stat[2] = Stat3->text().trimmed();
    v.sazbaSdl = TS001.SazbaSDL;
    v.sazbaSdv = TS001.SazbaSDV;
    // These fields are filled just for this kind; for the others they stay as the struct was
    // created.
    if (v.druh == DruhPrehledu::Intrastat) {
        v.vyvoz = CheckBoxVyvoz->isChecked();
        v.dleZeme = CheckBoxDleZeme->isChecked();
        v.pneuIntrastat = Volby.IntrastatPneu;
        v.pneuDod = v.pneuIntrastat && CheckBoxPneuDod->isChecked();
        v.kurzCSText = KurzCS->text().trimmed();
        QString z = v.kurzCSText;
        z.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
        // A text that does not parse leaves kurzCS untouched; chyba() is what tells the user about
        // it.
        if (const auto k = Currency::parse(z)) v.kurzCS = *k;
    }
    return v;
}

// Uses the common filters with three fixed groups, so unlike TFormSDE it rebuilds nothing.
// CheckBoxFP1 is created here but read by the base vyber().
TFormSG2::TFormSG2(QWidget* parent) : TVyberRadkuDialog(parent)
{
    setObjectName(QStringLiteral("FormSG2"));
    setWindowTitle(QStringLiteral("Přehled pohybu položek"));
    skupina(QStringLiteral("Tisknout"), "RadioGroup1",
            {QStringLiteral("Nákupní ceny"), QStringLiteral("Prodejní ceny"), QStringLiteral("Nákup i prodej")}, RadioGroup1);
    skupina(QStringLiteral("Třídit podle"), "RadioGroup2", {QStringLiteral("Čísel položek"), QStringLiteral("Názvu a popisu")},
            RadioGroup2);
    skupina(QStringLiteral("Sčítat podle"), "RadioGroup3",
            {QStringLiteral("Druh pohybu"), QStringLiteral("Typ pohybu"), QStringLiteral("Vynechat součty")}, RadioGroup3);
    // Another price kind is another template: the kind typed for the last one does not carry over.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { TYPDP->clear(); });
    CheckBoxSum = volba(QStringLiteral("Jen součty"), "CheckBoxSum", false);
    CheckBoxPrev = volba(QStringLiteral("Vynechat převodky"), "CheckBoxPrev", true);
    CheckBoxFP1 = volba(QStringLiteral("Vynechat fakturační položky"), "CheckBoxFP1", true);
    dokonci();
}

stock::sestavyknihy::VyberPrehledu TFormSG2::vyber() const
{
    using namespace stock::sestavyknihy;
    VyberPrehledu v = TVyberRadkuDialog::vyber();
    v.druh = DruhPrehledu::PohybPolozek;
    // The position is passed on directly: 0 purchase prices, 1 selling prices, 2 both.
    v.ceny = RadioGroup1->checkedId();
    v.podleNazvu = RadioGroup2->checkedId() == 1;
    v.podleTypu = RadioGroup3->checkedId() == 1;
    v.jenSoucty = CheckBoxSum->isChecked();
    v.bezPrevodek = CheckBoxPrev->isChecked();
    return v;
}

// Derives straight from QDialog, so its fields have neither the highlight nor the code lookup of
// TVyberRadkuDialog.
TFormSEW::TFormSEW(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEW"));
    setWindowTitle(QStringLiteral("Přehled oprav dokladů"));
    auto* v = new QVBoxLayout(this);
    const dialogysestav::Horni h(this, v);
    h.obdobi(QStringLiteral("Datum vystavení"), Datum1, Datum2);
    // The correction dates are plain text fields because they may stay empty, which a QDateEdit
    // does not offer.
    DatSplat1 = dialogysestav::pole(this, "DatSplat1", 10);
    DatSplat2 = dialogysestav::pole(this, "DatSplat2", 10);
    DP1 = dialogysestav::pole(this, "DP1", 2);
    DP2 = dialogysestav::pole(this, "DP2", 2);
    NazevDO = dialogysestav::pole(this, "NazevDO", 40);
    Uzivatel = dialogysestav::pole(this, "Uzivatel", 30);
    h.dvojice(QStringLiteral("Datum opravy"), DatSplat1, DatSplat2);
    h.dvojice(QStringLiteral("Druh pohybu"), DP1, DP2);
    h.dvojice(QStringLiteral("Název firmy"), NazevDO);
    h.dvojice(QStringLiteral("Jméno - opravil"), Uzivatel);
    h.skupina(QStringLiteral("Tisknout"), "RadioGroup1",
              dialogysestav::cislovane({QStringLiteral("Základní přehled"), QStringLiteral("Včetně faktury a IČ"),
                                        QStringLiteral("Z provozního deníku")}),
              RadioGroup1);
    h.skupina(QStringLiteral("Třídit podle"), "RadioGroup2",
              dialogysestav::cislovane({QStringLiteral("Dokladů"), QStringLiteral("Názvů firem")}), RadioGroup2);
    h.prava->addStretch(1);
    dialogysestav::tlacitka(this, v, QStringLiteral("Tisk podle zadání"), QStringLiteral("Konec"), btnTisk, btnKonec);
}

// Returns the selection and writes to `chyba` just when something is wrong, so the caller passes
// an empty string and must test it before using the result, which is returned in either case.
stock::sestavyknihy::VyberOprav TFormSEW::vyber(QString& chyba) const
{
    stock::sestavyknihy::VyberOprav v;
    v.datum1 = Datum1->date();
    v.datum2 = Datum2->date();
    const QString t1 = DatSplat1->text().trimmed(), t2 = DatSplat2->text().trimmed();
    // Both correction dates empty means no such filter. Once one is filled in, both are required:
    // the empty one parses to an invalid date and gives the error.
    if (!t1.isEmpty() || !t2.isEmpty()) {
        v.opravy1 = QDate::fromString(t1, QStringLiteral("d.M.yyyy"));
        v.opravy2 = QDate::fromString(t2, QStringLiteral("d.M.yyyy"));
        if (!v.opravy1.isValid() || !v.opravy2.isValid()) chyba = QStringLiteral("Chybné zadání datumu !");
    }
    v.dp1 = DP1->text().trimmed();
    v.dp2 = DP2->text().trimmed();
    v.nazevDO = NazevDO->text().trimmed();
    v.uzivatel = Uzivatel->text().trimmed();
    v.druh = RadioGroup1->checkedId();
    v.podleFirmy = RadioGroup2->checkedId() == 1;
    return v;
}

// The period and the stores start from VychoziVyber() for the given day, which replaces the dates
// that obdobi() has just put in.
TFormSEB::TFormSEB(const QDate& dnes, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEB"));
    setWindowTitle(QStringLiteral("Export dat pro agenturu GFK"));
    auto* v = new QVBoxLayout(this);
    const dialogysestav::Horni h(this, v);
    h.obdobi(QStringLiteral("Období"), Datum1, Datum2);
    const stock::gfk::VyberGfK vychozi = stock::gfk::VychoziVyber(dnes);
    Datum1->setDate(vychozi.datum1);
    Datum2->setDate(vychozi.datum2);
    Sklad1 = dialogysestav::pole(this, "Sklad1", 5);
    Sklad2 = dialogysestav::pole(this, "Sklad2", 5);
    Sklad1->setText(QString::number(vychozi.sklad1));
    Sklad2->setText(QString::number(vychozi.sklad2));
    h.dvojice(QStringLiteral("Sklad"), Sklad1, Sklad2);
    h.skupina(QStringLiteral("Tisknout"), "RadioGroup1",
            {{0, QStringLiteral("Prodej úhrnem")}, {1, QStringLiteral("Prodej detailně")}}, RadioGroup1);
    RadioGroup1->button(0)->setChecked(true);
    h.prava->addStretch(1);
    dialogysestav::tlacitka(this, v, QStringLiteral("Odeslat data"), QStringLiteral("Konec"), btnTisk, btnKonec);
}

// Stricter than the report dialogs: an empty or non-numeric store is an error here, not 0. The
// result is returned even then, so `chyba`, passed in empty, has to be tested first.
stock::gfk::VyberGfK TFormSEB::vyber(QString& chyba) const
{
    stock::gfk::VyberGfK v;
    v.datum1 = Datum1->date();
    v.datum2 = Datum2->date();
    bool ok1 = false, ok2 = false;
    v.sklad1 = Sklad1->text().trimmed().toInt(&ok1);
    v.sklad2 = Sklad2->text().trimmed().toInt(&ok2);
    // The stores must satisfy 0 <= sklad1 <= sklad2: 5 to 5 passes as a single store, 5 to 3 does
    // not.
    if (!ok1 || !ok2 || v.sklad1 < 0 || v.sklad2 < v.sklad1) chyba = QStringLiteral("Chybně zadaný rozsah skladů !");
    // Equal dates pass as a one-day period. When both ranges are wrong, this message replaces the
    // one about the stores.
    if (v.datum2 < v.datum1) chyba = QStringLiteral("Chybné zadání datumu !");
    v.detail = RadioGroup1->checkedId() == 1;
    return v;
}
