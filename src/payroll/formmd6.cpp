/*
 * Extends the range dialog TFormHD0 with the filters of an employee list and gathers the entries
 * into one SeznamPracovniku::Zadani. Most entries live in the record HD01, to which the edits are
 * bound, while the radio groups and check boxes are read directly. The chosen kind of list drives
 * the rest: RadioGroup1Click relabels and rebinds the date edits, refills RadioGroup3 and ends in
 * RadioGroup3Click, which settles the e-mail box. zadani() reads the result, and chybneDatum()
 * looks at the typed text of the date edits, which the record alone cannot vouch for.
 */
#include "payroll/formmd6.h"
#include <algorithm>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

}   // namespace

TFormMD6::TFormMD6(int oznacenych, bool trideniJmen, const SeznamPracovniku::Kontext& kontext, QWidget* parent)
    : TFormHD0(parent), kontext_(kontext)
{
    setObjectName(QStringLiteral("FormMD6"));
    setWindowTitle(Tx("Tisk seznamu pracovníků"));
    // These fields have to be in HD01 before PridejRozsah ties edits to them by name.
    HD01->addField(QStringLiteral("CPracov1"), MemFieldType::String, 9);
    HD01->addField(QStringLiteral("CPracov2"), MemFieldType::String, 9);
    HD01->addField(QStringLiteral("DruhPP1"), MemFieldType::String, 3);
    HD01->addField(QStringLiteral("DruhPP2"), MemFieldType::String, 3);
    HD01->addField(QStringLiteral("Stat"), MemFieldType::String, 3);
    HD01->addField(QStringLiteral("TridaISP"), MemFieldType::String, 60);
    Label1->setText(Tx("Datum nástupu"));
    // the ranges on the left, the choices beside them: the dialog stays lower than a small screen
    auto* g = static_cast<QGridLayout*>(Panel1->layout());
    // removeWidget only takes the group out of the layout; the widget lives on and is placed again
    // further down.
    g->removeWidget(RadioGroup1);
    g->removeWidget(RadioGroup2);
    int radek = 1;
    CPracov1 = PridejRozsah(radek, Tx("Číslo pracovníka"), QStringLiteral("CPracov1"), &CPracov2, QStringLiteral("CPracov2"));
    Stred1 = PridejRozsah(radek, Tx("Středisko"), QStringLiteral("Stred1"), &Stred2, QStringLiteral("Stred2"));
    Anal1 = PridejRozsah(radek, Tx("Analytika střediska"), QStringLiteral("Anal1"), &Anal2, QStringLiteral("Anal2"));
    DruhPP1 = PridejRozsah(radek, Tx("Druh pracovního poměru"), QStringLiteral("DruhPP1"), &DruhPP2, QStringLiteral("DruhPP2"));
    // PridejRozsah moves radek on, so the row is noted first. Column 0 of that row then yields the
    // label whose text changes with the kind of list.
    const int radekData = radek;
    DatSplat1 = PridejRozsah(radek, Tx("Datum ukončení"), QStringLiteral("DatSplat1"), &DatSplat2, QStringLiteral("DatSplat2"));
    LabelDatSplat = qobject_cast<QLabel*>(g->itemAtPosition(radekData, 0)->widget());
    Stat = PridejRozsah(radek, Tx("Bydliště - kód země (CZ)"), QStringLiteral("Stat"));
    TridaISP = PridejRozsah(radek, Tx("Druh zařazení (seznam)"), QStringLiteral("TridaISP"));
    TridaISP->setToolTip(Tx(" (1-dělníci, 2-THP  )"));

    RadioGroup1->setTitle(Tx("Druh seznamu"));
    RadioGroup1->setItems(SeznamPracovniku::NazvyDruhu());
    RadioGroup2->setTitle(Tx("Třídění"));
    RadioGroup2->setItems({Tx("Čísel pracovníků"), Tx("Jmen pracovníků")});
    RadioGroup3 = new TRadioGroup(Tx("Rozlišení seznamu"), Panel1);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup4 = new TRadioGroup(Tx("Dohody"), Panel1);
    RadioGroup4->setObjectName(QStringLiteral("RadioGroup4"));
    RadioGroup4->setItems({Tx("Všichni pracovníci"), Tx("Bez dohod"), Tx("Jen dohody")});
    g->addWidget(RadioGroup1, 0, 3, 14, 1, Qt::AlignTop);
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(RadioGroup3);
    vpravo->addWidget(RadioGroup2);
    vpravo->addWidget(RadioGroup4);
    vpravo->addStretch(1);
    g->addLayout(vpravo, 0, 4, 14, 1);
    // The boxes carry on from the row where the ranges ended, each across the three columns left
    // of the radio groups.
    auto box = [&](QCheckBox*& b, const char* jmeno, const char* text) {
        b = new QCheckBox(Tx(text), Panel1);
        b->setObjectName(QLatin1String(jmeno));
        g->addWidget(b, radek++, 0, 1, 3);
    };
    box(CheckBoxBezVystupu, "CheckBoxBezVystupu", "Jen pracovníci bez výstupu");
    box(CheckBoxUrcita, "CheckBoxUrcita", "Jen PP na dobu určitou");
    box(CheckBoxNeurcita, "CheckBoxNeurcita", "Jen PP na dobu neurčitou");
    box(CheckBoxOznaceni, "CheckBoxOznaceni", "Jen označení pracovníci");
    box(CheckBoxEmail, "CheckBoxEmail", "Tisknout email adresu");
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    FormCreate();

    // the ranges that are to be chosen afresh each time
    HD01->Edit();
    // Fields not named here, such as Stred1 or Stat, keep what they hold after FormCreate.
    for (const char* p : {"CPracov1", "CPracov2", "Datum1", "Datum2", "DatSplat1", "DatSplat2"})
        HD01->FieldByName(QLatin1String(p)).Clear();
    HD01->Post();
    ObnovEdity();
    RadioGroup2->setItemIndex(trideniJmen ? 1 : 0);
    RadioGroup4->setItemIndex(1);
    CheckBoxBezVystupu->setChecked(true);
    // With no marked rows this filter could only give an empty list, so it is switched off;
    // otherwise it starts ticked.
    CheckBoxOznaceni->setEnabled(oznacenych > 0);
    CheckBoxOznaceni->setChecked(oznacenych > 0);
    RadioGroup4->setVisible(true);
    napojSkupinu(RadioGroup1, &TFormMD6::RadioGroup1Click);
    RadioGroup1->setItemIndex(0);
    // The handlers hang on clicked, which Qt does not emit when a button is checked from code, so
    // the first adaptation is called by hand.
    RadioGroup1Click();
}

void TFormMD6::napojSkupinu(TRadioGroup* g, void (TFormMD6::*klik)())
{
    // Only the buttons present at this moment are connected. That is why RadioGroup3 is passed in
    // again after it gets new items.
    for (QRadioButton* r : g->findChildren<QRadioButton*>())
        connect(r, &QRadioButton::clicked, this, [this, klik] { (this->*klik)(); });
}

void TFormMD6::RadioGroup1Click()
{
    const int druh = RadioGroup1->itemIndex();
    const SeznamPracovniku::DruhyData d = SeznamPracovniku::DatumDruhu(druh);
    LabelDatSplat->setText(d.popisek);
    DatSplat2->setVisible(d.konec);
    // One edit serves two fields: a year in Obdobi1 for the kinds that ask for it, otherwise the
    // date in DatSplat1. Switching kinds therefore does not mix the two values.
    NavazEdit(DatSplat1, d.rokVeku ? QStringLiteral("Obdobi1") : QStringLiteral("DatSplat1"));
    if (d.rokVeku) {
        // in the last two months the birthdays ahead are next year's
        HD01->Edit();
        // Month 11 of 2024 proposes 2025, month 10 still 2024. The year is set anew each time such
        // a kind is chosen, over whatever was there.
        HD01->FieldByName(QStringLiteral("Obdobi1")).setAsString(QString::number(kontext_.mes > 10 ? kontext_.rok + 1 : kontext_.rok));
        HD01->Post();
    }
    const MemField datSplat1 = HD01->FieldByName(QStringLiteral("DatSplat1"));
    if (d.stavKeDni && datSplat1.isNull() && kontext_.datumZapis.isValid()) {
        HD01->Edit();
        datSplat1.setAsDate(kontext_.datumZapis);
        HD01->Post();
        // Set only when the date was filled in here. A date already in the field is neither
        // replaced nor marked as proposed.
        stavZDatumuZapisu_ = true;
    } else if (!d.stavKeDni && stavZDatumuZapisu_) {
        // the day proposed for the name list is no end of employment of the other lists
        if (!datSplat1.isNull() && datSplat1.AsDate() == kontext_.datumZapis) {
            HD01->Edit();
            datSplat1.Clear();
            HD01->Post();
        }
        // The mark is dropped even if the date was kept. A date that differs from the proposal
        // counts as the user's own and survives later changes of kind.
        stavZDatumuZapisu_ = false;
    }
    ObnovEdity();
    const QStringList rozliseni = SeznamPracovniku::Rozliseni(druh, kontext_.prispevkova);
    RadioGroup3->setItems(rozliseni);
    napojSkupinu(RadioGroup3, &TFormMD6::RadioGroup3Click);
    // In this one case the grouping is fixed at the third item and locked. Otherwise the first
    // item is preset, and the group is open only if it offers more than one.
    const bool prispevkova = kontext_.prispevkova && druh == SeznamPracovniku::PlatovaInventura;
    RadioGroup3->setItemIndex(prispevkova ? 2 : 0);
    RadioGroup3->setEnabled(!prispevkova && rozliseni.size() > 1);
    RadioGroup3->setVisible(!rozliseni.isEmpty());
    const bool stav = druh == SeznamPracovniku::Jmenny || druh == SeznamPracovniku::OdpracovanaDoba;
    // zadani() reads this box without asking whether it is enabled, so the forced tick counts
    // although the user cannot change it.
    if (stav) CheckBoxBezVystupu->setChecked(true);
    CheckBoxBezVystupu->setEnabled(!stav);
    // Setting the index from code raises no click, yet the e-mail box depends on both groups, so
    // its rule is applied directly.
    RadioGroup3Click();
}

void TFormMD6::RadioGroup3Click()
{
    const bool email = RadioGroup1->itemIndex() == SeznamPracovniku::Seznam && RadioGroup3->itemIndex() <= 1;
    CheckBoxEmail->setEnabled(email);
    // The tick is removed, not just greyed, so it does not come back by itself when the plain list
    // is chosen again.
    if (!email) CheckBoxEmail->setChecked(false);
}

SeznamPracovniku::Zadani TFormMD6::zadani() const
{
    SeznamPracovniku::Zadani z;
    z.druh = RadioGroup1->itemIndex();
    // A group without a selection reports a negative index, which is taken as the first choice, 0.
    z.rozliseni = std::max(0, RadioGroup3->itemIndex());
    z.podleJmena = RadioGroup2->itemIndex() == 1;
    z.cPracov1 = TextZadani("CPracov1");
    z.cPracov2 = TextZadani("CPracov2");
    z.stred1 = TextZadani("Stred1");
    z.stred2 = TextZadani("Stred2");
    z.anal1 = TextZadani("Anal1");
    z.anal2 = TextZadani("Anal2");
    z.druhPP1 = TextZadani("DruhPP1");
    z.druhPP2 = TextZadani("DruhPP2");
    z.datum1 = DatumZadani("Datum1");
    z.datum2 = DatumZadani("Datum2");
    z.datSplat1 = DatumZadani("DatSplat1");
    // isHidden tells whether the edit itself was hidden for this kind of list. isVisible would
    // also be false once the dialog has closed, and the end date would be lost. A date left in the
    // record by another kind is not passed on.
    z.datSplat2 = !DatSplat2->isHidden() ? DatumZadani("DatSplat2") : QDate();
    z.obdobi1 = TextZadani("Obdobi1");
    z.stat = TextZadani("Stat");
    z.tridaISP = TextZadani("TridaISP");
    z.dohody = std::max(0, RadioGroup4->itemIndex());
    z.bezVystupu = CheckBoxBezVystupu->isChecked();
    z.dobaUrcita = CheckBoxUrcita->isChecked();
    z.dobaNeurcita = CheckBoxNeurcita->isChecked();
    z.email = CheckBoxEmail->isEnabled() && CheckBoxEmail->isChecked();
    z.jenOznaceni = CheckBoxOznaceni->isEnabled() && CheckBoxOznaceni->isChecked();
    return z;
}

QString TFormMD6::chybneDatum() const
{
    // a typed text that is no date is left out of the record: it must not widen the list silently
    const struct { QLineEdit* e; const char* pole; } data[] = {
        {DBEdit1, "Datum1"}, {DBEdit2, "Datum2"}, {DatSplat1, "DatSplat1"}, {DatSplat2, "DatSplat2"}};
    const bool rokVeku = SeznamPracovniku::DatumDruhu(RadioGroup1->itemIndex()).rokVeku;
    for (const auto& d : data) {
        // For these kinds the edit holds a year such as 2025, which must not be judged as a date.
        if (rokVeku && d.e == DatSplat1) continue;
        if (d.e->isHidden() || d.e->text().trimmed().isEmpty()) continue;
        // read as the record reads it: a field left as it was (or with its default) is no answer
        MemTable zkouska(QStringLiteral("Datum"));
        zkouska.addField(QStringLiteral("D"), MemFieldType::Date);
        zkouska.Open();
        zkouska.Append();
        // Text can fail in two ways, by an exception from the conversion or by an invalid date,
        // and both count as wrong.
        bool ok = true;
        try {
            zkouska.FieldByName(QStringLiteral("D")).setAsString(d.e->text().trimmed());
            ok = zkouska.FieldByName(QStringLiteral("D")).AsDate().isValid();
        } catch (const MemTableError&) {
            ok = false;
        }
        // The first wrong field in the order of the table above ends the check, so the user gets
        // one message at a time.
        if (!ok) return Tx("Chybně zadané datum: ") + d.e->text().trimmed() + QStringLiteral(" !");
    }
    return {};
}
