// The general ledger's selection dialog: its controls, the defaults shown and
// the completion of the account edits when they are left.
#include "accounting/formudu.h"
#include "accounting/hlavnikniha.h"
#include "accounting/formu01.h"
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "shared/dialogs/formhd0.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

// Builds the controls and, alongside them, the one-row table HD01 that mirrors the range edits.
// Nothing here may depend on the mode, because the caller sets typZadani only after construction;
// showEvent does that part.
TFormUDU::TFormUDU(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUDU"));
    setWindowTitle(QStringLiteral("Tisk hlavní knihy"));
    auto* hlavni = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    hlavni->addLayout(mrizka);
    int r = 0;
    // each edit keeps its value in the field of its own name, as long as the edit takes
    const auto radek = [&](const QString& popis, QLineEdit*& a, const char* poleA, QLineEdit*& b, const char* poleB,
                           int delka) {
        mrizka->addWidget(new QLabel(popis, this), r, 0);
        int sloupec = 1;
        // The edits arrive as references to the member pointers, so each new edit is stored
        // straight into its DBEdit member. The same length limits the typed text and sizes the
        // HD01 field.
        for (auto [e, pole] : {std::pair{&a, poleA}, std::pair{&b, poleB}}) {
            *e = new QLineEdit(this);
            (*e)->setObjectName(QStringLiteral("DBEdit") + QLatin1String(pole));
            (*e)->setMaxLength(delka);
            mrizka->addWidget(*e, r, sloupec++);
            HD01.addField(QLatin1String(pole), MemFieldType::String, delka);
            // vazby_ is the single list that done and btnNactiClick walk, so a row added through
            // radek is saved and loaded without further code. DBEditKurz is made outside radek and
            // is therefore not kept.
            vazby_.emplace_back(*e, QLatin1String(pole));
        }
        ++r;
    };
    radek(QStringLiteral("Období od - do"), DBEditObdobi1, "Obdobi1", DBEditObdobi2, "Obdobi2", 6);
    radek(QStringLiteral("Datum od - do"), DBEditDatum1, "Datum1", DBEditDatum2, "Datum2", 10);
    radek(QStringLiteral("Účet od-do"), DBEditUcet1, "Ucet1", DBEditUcet2, "Ucet2", 100);
    radek(QStringLiteral("Středisko od-do"), DBEditStred1, "Stred1", DBEditStred2, "Stred2", 4);
    radek(QStringLiteral("Analytika od-do"), DBEditAnal1, "Anal1", DBEditAnal2, "Anal2", 4);
    radek(QStringLiteral("Výkon od-do"), DBEditVykon1, "Vykon1", DBEditVykon2, "Vykon2", 4);
    radek(QStringLiteral("Zakázka od-do"), DBEditZakazka1, "Zakazka1", DBEditZakazka2, "Zakazka2", 10);
    // Only the first account edit may hold a comma list, hence the 100 characters above; the upper
    // bound is a single account of six digits.
    DBEditUcet2->setMaxLength(6);
    for (QLineEdit* e : {DBEditUcet1, DBEditUcet2}) e->installEventFilter(this);
    HD01.Open();
    // One blank row is posted so that the later First and Edit calls have a row to work on.
    HD01.Append();
    HD01.Post();

    RadioGroup1 = new TRadioGroup(QString(), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItems({QStringLiteral("Za podnik"), QStringLiteral("Podle středisek"), QStringLiteral("Podle zakázek"),
                           QStringLiteral("Podle výkonů")});
    RadioGroup1->setItemIndex(0);
    hlavni->addWidget(RadioGroup1);
    const auto zaskrt = [&](QCheckBox*& c, const QString& text, const char* jmeno) {
        c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(jmeno));
        hlavni->addWidget(c);
    };
    zaskrt(CheckBox2, QStringLiteral("Rozbor po měsících"), "CheckBox2");
    zaskrt(CheckBox3, QStringLiteral("Rozbor v tisících Kč"), "CheckBox3");
    zaskrt(CheckBox4, QStringLiteral("Inventura účtů"), "CheckBox4");
    zaskrt(CheckBox1, QStringLiteral("Uložit do Excelu"), "CheckBox1");
    zaskrt(CheckBox6, QStringLiteral("Komplexní rozbor"), "CheckBox6");
    {
        auto* k = new QHBoxLayout;
        LabelKurz = new QLabel(QStringLiteral("Kurz EUR"), this);
        DBEditKurz = new QLineEdit(this);
        DBEditKurz->setObjectName(QStringLiteral("DBEditKurz"));
        k->addWidget(LabelKurz);
        k->addWidget(DBEditKurz);
        hlavni->addLayout(k);
    }
    // the comprehensive analysis is a workbook of its own
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool ano) {
        // The mode is read when the box is toggled, not now, when typZadani is still 0.
        CheckBox6->setEnabled(ano && typZadani == ZadaniRozbory);
        if (!ano) CheckBox6->setChecked(false);
    });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { komplexZmenen(); });
    zaskrt(CheckBox7, QStringLiteral("Porovnat minulé roky"), "CheckBox7");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 5);
    SpinEdit1->setValue(1);
    hlavni->addWidget(SpinEdit1);
    zaskrt(CheckBox8, QStringLiteral("Porovnat stejné období"), "CheckBox8");
    const auto minuleRoky = [this] {
        SpinEdit1->setEnabled(CheckBox7->isChecked());
        CheckBox8->setEnabled(CheckBox7->isChecked());
    };
    connect(CheckBox7, &QCheckBox::toggled, this, minuleRoky);
    // CheckBox7 starts unchecked and has sent no signal yet, so the dependent controls are
    // disabled by this direct call.
    minuleRoky();

    auto* spodni = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("Pokračovat ..."), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnNacti = new QPushButton(QStringLiteral("Načti zadání"), this);
    btnNacti->setObjectName(QStringLiteral("btnNacti"));
    btnKonec = new QPushButton(QStringLiteral("Konec ( Esc )"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnOK, btnNacti, btnKonec}) {
        // Enter in an edit must not press a button and close the dialog in the middle of typing.
        b->setAutoDefault(false);
        spodni->addWidget(b);
    }
    hlavni->addLayout(spodni);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNacti, &QPushButton::clicked, this, &TFormUDU::btnNactiClick);
}

// Saving and loading must both use this list. CheckBox6 is left out, so the comprehensive analysis
// is chosen anew each time.
std::vector<QWidget*> TFormUDU::ovladace() const
{
    return {RadioGroup1, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox7, SpinEdit1, CheckBox8};
}

// Both buttons end up here, since accept and reject call done. The edits are copied into HD01
// before it is saved; a cancelled dialog leaves the kept entries as they were.
void TFormUDU::done(int r)
{
    if (r == QDialog::Accepted) {
        HD01.First();
        HD01.Edit();
        for (const auto& [e, pole] : vazby_) HD01.FieldByName(pole).setAsString(e->text().trimmed());
        HD01.Post();
        // a disk that refuses the file is told, and the print goes on
        UlozZadani(objectName(), HD01, ovladace());
    }
    QDialog::done(r);
}

void TFormUDU::btnNactiClick()
{
    bool nacteno = false;
    // Both a failed read and a missing earlier entry leave the edits unchanged.
    if (!NactiZadani(objectName(), HD01, ovladace(), &nacteno) || !nacteno) return;
    HD01.First();
    for (const auto& [e, pole] : vazby_) e->setText(HD01.FieldByName(pole).AsString().trimmed());
    // what this mode does not offer stays off
    if (!CheckBox1->isEnabled()) CheckBox1->setChecked(false);
    // Both modes save under the same object name, so entries accepted in mode 4 can be loaded in
    // mode 3, where these two boxes are hidden and could not be cleared by hand.
    if (typZadani != ZadaniRozbory) {
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(false);
    }
}

// Examples: "311" becomes "311000", "0" becomes "000000" and so an empty text, "311,321" is
// returned as typed. Text longer than six characters is not shortened.
QString TFormUDU::DoplnenyUcet(const QString& text)
{
    QString u = text.trimmed();
    if (u.isEmpty() || u.contains(QLatin1Char(','))) return u;
    if (u.size() < 6) u = u.leftJustified(6, QLatin1Char('0'));
    return u == QLatin1String("000000") ? QString() : u;
}

bool TFormUDU::UcetBezKontroly(const QString& ucet, bool prvni)
{
    // "500000" passes as a first bound and "599999" as a last one, as they mark the edges of a
    // group and need not be real accounts. "500000" as a last bound is looked up.
    return ucet.isEmpty() || ucet.contains(QLatin1Char(',')) || (prvni && ucet.endsWith(QLatin1String("000"))) ||
           (!prvni && ucet.endsWith(QLatin1String("999")));
}

void TFormUDU::UcetOpusten(QLineEdit* e)
{
    const QString ucet = DoplnenyUcet(e->text());
    e->setText(ucet);
    // The comparison uses the completed text against what stood there on entry. "311" left
    // untouched becomes "311000", which differs, so it goes on to the checks below.
    if (!prazdnyPriVstupu_ && ucet == priVstupu_) return;
    const bool prvni = e == DBEditUcet1;
    bool ok = false;
    // toInt has to run before ok is read, and the order of the operands ensures that. Text that is
    // not a positive number is left in the edit without a look-up.
    if (UcetBezKontroly(ucet, prvni) || ucet.toInt(&ok) <= 0 || !ok) return;
    const QString pole = prvni ? QStringLiteral("Ucet1") : QStringLiteral("Ucet2");
    HD01.First();
    HD01.Edit();
    HD01.FieldByName(pole).setAsString(ucet);
    uint8_t stav = 0;
    VyberZCiselniku(HD01, pole, QStringLiteral("UCET"), QStringLiteral("HC01"), QString(), false, stav);
    // The picker may return with the row still being edited or already posted; Post is called only
    // in the first case.
    if (HD01.state() != MemTable::State::Browse) HD01.Post();
    e->setText(HD01.FieldByName(pole).AsString().trimmed());
}

bool TFormUDU::eventFilter(QObject* o, QEvent* e)
{
    // The filter is installed on the two account edits alone, so the cast is enough to recognise
    // them. The value on entry is remembered here because UcetOpusten needs it to tell whether
    // anything changed.
    if (auto* ed = qobject_cast<QLineEdit*>(o)) {
        if (e->type() == QEvent::FocusIn) {
            priVstupu_ = ed->text().trimmed();
            prazdnyPriVstupu_ = priVstupu_.isEmpty();
        } else if (e->type() == QEvent::FocusOut) {
            // An edit can lose focus while the dialog is hidden; the account is then only
            // completed, so that no picker opens.
            if (isVisible()) UcetOpusten(ed);
            else ed->setText(DoplnenyUcet(ed->text()));
        }
    }
    // The event is passed on in every case; swallowing focus events would break the edit's own
    // cursor and selection handling.
    return QDialog::eventFilter(o, e);
}

// Runs each time the dialog is shown and relies on typZadani being set by then. It resets the
// periods, dates, grouping and the Excel box; the other ranges are not cleared.
void TFormUDU::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const bool rozbory = typZadani == ZadaniRozbory;
    setWindowTitle(rozbory ? QStringLiteral("Rozbory hospodaření") : QStringLiteral("Hlavní kniha obratová"));
    DBEditObdobi1->setText(QString::number(VratObdobiUc(TS001.Datum0101)));
    bool ok = false;
    // The key is built from the year, for example HK2024OBD2, and TiskHKnihaObr writes it after an
    // accepted dialog. A missing or non-positive value falls back to TU001.Obdobi.
    const int posledni = VratParam(TH002.CU, QStringLiteral("HK") + QString::number(TU001.Rok) + QStringLiteral("OBD2")).toInt(&ok);
    DBEditObdobi2->setText(QString::number(ok && posledni > 0 ? posledni : TU001.Obdobi));
    DBEditDatum1->clear();
    DBEditDatum2->clear();
    RadioGroup1->setItemIndex(0);
    CheckBox1->setChecked(false);
    CheckBox2->setVisible(rozbory);
    CheckBox3->setVisible(rozbory);
    CheckBox4->setVisible(typZadani == ZadaniObratova || rozbory);
    CheckBox4->setText(rozbory ? QStringLiteral("Náklady a výnosy") : QStringLiteral("Měsíční obraty"));
    // The profit analyses write their simple workbook, or the comprehensive
    // one of five sheets.
    CheckBox1->setEnabled(true);
    CheckBox1->setToolTip(QString());
    CheckBox6->setVisible(rozbory);
    CheckBox6->setChecked(false);
    CheckBox6->setEnabled(false);
    // Called directly because unchecking a box that is already unchecked sends no signal, and the
    // rate edit would stay visible on the first showing.
    komplexZmenen();
    if (rozbory) {
        // The costs and revenues of the whole chart.
        DBEditUcet1->setText(QStringLiteral("500000"));
        DBEditUcet2->setText(QStringLiteral("699999"));
        CheckBox4->setChecked(false);
        CheckBox7->setChecked(false);
    }
    ZaradKliceDoPoradi(DBEditStred1, DBEditStred2, DBEditAnal1, DBEditAnal2, DBEditVykon1, DBEditVykon2, DBEditZakazka1,
                       DBEditZakazka2);
    DBEditObdobi1->setFocus();
}

// Copies the edits as text; checking them is left to ParametryHKObr. The excel option is not set
// here, the caller fills it in from its own check box.
VolbyHKObr VolbyZDialogu(const TFormUDU& d)
{
    VolbyHKObr v;
    v.typ = d.RadioGroup1->itemIndex();
    v.obdobi1 = d.DBEditObdobi1->text();
    v.obdobi2 = d.DBEditObdobi2->text();
    v.datum1 = d.DBEditDatum1->text();
    v.datum2 = d.DBEditDatum2->text();
    // Completed again because a bound may have been put into the edit without the user leaving it,
    // for instance by "Načti zadání".
    v.ucet1 = TFormUDU::DoplnenyUcet(d.DBEditUcet1->text());
    v.ucet2 = TFormUDU::DoplnenyUcet(d.DBEditUcet2->text());
    v.stred1 = d.DBEditStred1->text();
    v.stred2 = d.DBEditStred2->text();
    v.anal1 = d.DBEditAnal1->text();
    v.anal2 = d.DBEditAnal2->text();
    v.vykon1 = d.DBEditVykon1->text();
    v.vykon2 = d.DBEditVykon2->text();
    v.zakazka1 = d.DBEditZakazka1->text();
    v.zakazka2 = d.DBEditZakazka2->text();
    // The spin box holds at least 1 even when disabled, so the check box decides: unticked means 0
    // earlier years.
    v.pocetRoku = d.CheckBox7->isChecked() ? d.SpinEdit1->value() : 0;
    v.stejne = d.CheckBox8->isChecked();
    return v;
}

void TFormUDU::komplexZmenen()
{
    const bool ano = CheckBox6->isChecked();
    // The comprehensive analysis is made for the whole firm only, so grouping 0 is forced and
    // locked while the box is ticked.
    if (ano) RadioGroup1->setItemIndex(0);
    RadioGroup1->setEnabled(!ano);
    LabelKurz->setVisible(ano);
    DBEditKurz->setVisible(ano);
    if (!ano || !FormU01) return;
    // the rate of the first day of the last period
    bool ok = false;
    const int obdobi = DBEditObdobi2->text().trimmed().toInt(&ok);
    // A period of 202403 gives 1 March 2024. Unreadable text or an impossible month gives an
    // invalid date, and the first day of the accounting year is used instead.
    QDate den = ok ? QDate(obdobi / 100, obdobi % 100, 1) : QDate();
    if (!den.isValid()) den = TS001.Datum0101;
    Currency kurz;
    FormU01->NactiKurz(den, QStringLiteral("EUR"), kurz);
    // A zero rate is shown as an empty edit, so that it does not look like a real rate.
    DBEditKurz->setText(kurz == Currency() ? QString() : kurz.toString(4));
}
