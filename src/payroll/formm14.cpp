/*
 * Edits one employee's absences of one period as a document of a header and lines, opened from a
 * list over M061. hlavicka_ and radky_ hold the document, and the grids and fields are drawn from
 * them. A typed cell goes through bunkaZmenena into the line, which is recalculated by the service
 * and drawn again, while plni_ keeps that drawing from counting as typing. bF2 marks a new entry
 * and bF9 a correction; with neither set the lines are just shown. Before writing, KontrolaPredZap
 * tests the document and PripravZapis copies it into the task that writes it.
 */
#include "payroll/formm14.h"
#include "payroll/cislamezd.h"
#include <algorithm>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "payroll/formm01.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/zakonnehodnoty.h"
#include "payroll/zamestnanecsluzba.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

namespace {

QString Tm14(const char* t) { return QString::fromUtf8(t); }

// No date becomes an empty text, which ctiDatum14 reads back as no date, so a cell can be shown
// and taken over again without changing its meaning.
QString datum14(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// A date as the user types it: "2.7.2019", "02.07.2019"; an empty text is no date.
bool ctiDatum14(const QString& t, QDate& d)
{
    const QString s = t.trimmed();
    // Reset first, so a caller that ignores the result, as TestZrusit does, gets an invalid date
    // for an unreadable text and not a leftover value.
    d = {};
    if (s.isEmpty()) return true;
    for (const char* f : {"d.M.yyyy", "dd.MM.yyyy", "d.M.yy"}) {
        d = QDate::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) return true;
    }
    return false;
}


// Column, caption, editable.
struct Sloupec14 {
    const char* nazev;
    const char* popis;
    bool upravitelny;
};
// The position here is the column number in both grids and the index into Sloupce(). The names are
// matched as text in textBunky14 and prevezmiBunku, so a new column needs a branch in both: the
// first would show the note for an unknown name, the second would drop the typed amount.
constexpr Sloupec14 kSloupce14[] = {
    {"DRUH", "Druh", true},           {"NEMOCOD", "Od", true},          {"NEMOCDO", "Do", true},
    {"SAZBA", "Sazba %", true},       {"KOEF", "Koef.", false},         {"DNUKAL", "Kal.dnů", false},
    {"DNUNEMOC", "Prac.dnů", true},   {"DNUVOL", "Volných", false},     {"HOD", "Hodin", true},
    {"REDZAKL", "Red.základ", false}, {"HODSAZBA", "Kč/hod", false},    {"KCNAHRDPN", "Náhrada Kč", true},
    {"ROZHODNUTI", "Rozhodnutí", true}, {"POZNAMKA", "Poznámka", true},
};

// The employee typed (number or surname) checked against the employees not
// gone before the payroll month, the picker offered when he is not among
// them; the chosen employee's number, or 0 when none was chosen.
int vyberPracovnika14(const QString& typed, bool podleJmena)
{
    const QString klic = podleJmena ? QStringLiteral("PRIJMENI") : QStringLiteral("CPRACOV");
    // The first day of the payroll month, passed to the query as DatumOd. A year not set falls
    // back to today's and a month not set to January, so year 2019 with month 0 gives 1.1.2019.
    const QDate od(TM001.Rok > 0 ? TM001.Rok : programtime::today().year(), TM001.Mes > 0 ? TM001.Mes : 1, 1);
    const TVybranaHodnota v = VyberHodnotu(typed, klic, QStringLiteral("M020"), DotazVyberuZamestnancu(podleJmena), true,
                                           {{QStringLiteral("DatumOd"), od}});
    return v.prijato ? v.radek.value(QStringLiteral("CPRACOV")).toInt() : 0;
}

// The kind of absence picked from the list of kinds for the typed `druh`;
// empty when the pick is cancelled.
QString vyberDruhu14(const QString& druh)
{
    const TVybranaHodnota v = VyberHodnotu(druh, QStringLiteral("DRUH"), QStringLiteral("MS04"), AbsenceSluzba::DotazDruhu(), true);
    return v.prijato ? v.radek.value(QStringLiteral("DRUH")).toString().trimmed() : QString();
}

// The payroll month as one number, year times 100 plus month: 2019 and 7 give 201907. Such numbers
// sort by time, which the list's filter relies on. ObdobiMzdy takes precedence when it is set.
int obdobiMzdy14() { return TM001.ObdobiMzdy > 0 ? TM001.ObdobiMzdy : TM001.Rok * 100 + TM001.Mes; }

}   // namespace

const QStringList& TFormM14::Sloupce()
{
    // Built on the first call and kept; being made from kSloupce14 in its order, Sloupce()[c] and
    // kSloupce14[c] speak of the same column.
    static const QStringList s = [] {
        QStringList v;
        for (const Sloupec14& x : kSloupce14) v << QLatin1String(x.nazev);
        return v;
    }();
    return s;
}

TFormM14::TFormM14(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM14"));
    Tabulka = "M061";
    opakujF2 = true;
    zahlaviTisku = Tm14("Absence - tiskové sestavy");
    postavStranku();
    postavObdobi();
}

void TFormM14::postavStranku()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    auto* hlav = new QGroupBox(Tm14("Pracovník"), TabList2);
    auto* fl = new QFormLayout(hlav);
    auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        e = new QLineEdit(hlav);
        e->setObjectName(QLatin1String(jmeno));
        fl->addRow(Tm14(popis), e);
    };
    edit(EditCPracov, "EditCPracov", "Pracovník");
    edit(EditPrijmeni, "EditPrijmeni", "Příjmení");
    edit(EditJmeno, "EditJmeno", "Jméno");
    edit(EditUvazek, "EditUvazek", "Úvazek");
    edit(EditPrumPP, "EditPrumPP", "Průměr / hod");
    edit(EditVymZakl, "EditVymZakl", "Vyměř. základ");
    edit(EditObdobi, "EditObdobi", "Období absence");
    edit(EditDatNast, "EditDatNast", "Datum nástupu");
    edit(EditStred, "EditStred", "Středisko");
    EditDatNast->setReadOnly(true);   // the employee's, as the personnel record has them
    EditStred->setReadOnly(true);
    EditJmeno->setReadOnly(true);
    EditObdobi->setReadOnly(true);
    hlavni->addWidget(hlav);
    // editingFinished comes on Enter and again when the field loses focus, so PracovnikZadan has
    // to cope with being called twice for one number.
    connect(EditCPracov, &QLineEdit::editingFinished, this, [this] { PracovnikZadan(EditCPracov); });
    EditCPracov->installEventFilter(this);
    connect(EditPrijmeni, &QLineEdit::editingFinished, this, [this] { PracovnikZadan(EditPrijmeni); });
    // The two header amounts the user may change. A text that cannot be read leaves hlavicka_ as
    // it was and returns the cursor to the field; outside an entry or correction nothing is taken
    // over.
    for (QLineEdit* e : {EditUvazek, EditVymZakl})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (!bF2 && !bF9) return;
            Currency c;
            if (!CtiCastkuMezd(e->text(), c)) {
                ui::ShowMessage(Tm14("Chybně zadaná hodnota !"));
                e->setFocus();
                return;
            }
            (e == EditUvazek ? hlavicka_.Uvazek : hlavicka_.VymZakl) = c;
        });

    GridA22 = new QTableWidget(0, int(std::size(kSloupce14)), TabList2);
    GridA22->setObjectName(QStringLiteral("GridA22"));
    QStringList popisy;
    for (const Sloupec14& x : kSloupce14) popisy << Tm14(x.popis);
    GridA22->setHorizontalHeaderLabels(popisy);
    GridA22->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::EditKeyPressed);
    hlavni->addWidget(GridA22, 1);
    LabelSoucty = new QLabel(TabList2);
    LabelSoucty->setObjectName(QStringLiteral("LabelSoucty"));
    hlavni->addWidget(LabelSoucty);
    GridA22->installEventFilter(this);
    // The signal also comes when the program sets a cell's text or flags, hence the test of plni_
    // at the start of bunkaZmenena.
    connect(GridA22, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });
    connect(GridA22, &QTableWidget::currentCellChanged, this, [this](int r, int, int r0, int) {
        // A move within the same line changes neither the calculation panel nor the line kept for
        // copying.
        if (r == r0) return;
        ukazVypocet();
        if (plni_) return;
        // the line left while editing, the line shown while browsing
        const int z = (bF2 || bF9) ? r0 : r;
        if (z >= 0 && z < int(radky_.size())) buffer_ = radky_[size_t(z)];
        ukazKalendar();
    });
    PopupSazba = new QMenu(GridA22);
    PopupSazba->setObjectName(QStringLiteral("PopupSazba"));
    mnuSazba1 = PopupSazba->addAction(Tm14("Sazba první tři dny     -  0 %  VZ"));
    mnuSazba1->setObjectName(QStringLiteral("mnuSazba1"));
    mnuSazba2 = PopupSazba->addAction(Tm14("Sazba 4.den - 14.den - 60 %  VZ"));
    mnuSazba2->setObjectName(QStringLiteral("mnuSazba2"));
    // Both rates go through nastavSazbu and not through the cell, so choosing one does not open
    // this menu again.
    connect(mnuSazba1, &QAction::triggered, this, [this] { nastavSazbu(0); });
    connect(mnuSazba2, &QAction::triggered, this, [this] { nastavSazbu(60); });

    LabelKalendar = new QLabel(TabList2);
    LabelKalendar->setObjectName(QStringLiteral("LabelKalendar"));
    hlavni->addWidget(LabelKalendar);

    auto* gv = new QGroupBox(Tm14("Výpočet"), TabList2);
    gv->setObjectName(QStringLiteral("GroupVypocet"));
    auto* vl = new QFormLayout(gv);
    auto cteni = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        e = new QLineEdit(gv);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        vl->addRow(Tm14(popis), e);
    };
    cteni(EditTextAbsence, "EditTextAbsence", "Druh absence");
    cteni(EditVypVymZakl, "EditVypVymZakl", "Vyměřovací základ");
    cteni(EditRedZakl, "EditRedZakl", "Redukovaný vym. základ");
    cteni(EditSazbaKoef, "EditSazbaKoef", "Sazba [%]  /  koeficient");
    cteni(EditDnuKal, "EditDnuKal", "Kalendářní dny");
    cteni(EditDnuVol, "EditDnuVol", "Volné dny");
    cteni(EditDnuNemoc, "EditDnuNemoc", "Pracovní dny");
    cteni(EditHod, "EditHod", "Pracovní hodiny");
    hlavni->addWidget(gv);

    auto* g23 = new QGroupBox(Tm14("Absence"), TabList2);
    auto* l23 = new QVBoxLayout(g23);
    GridA23 = new QTableWidget(0, int(std::size(kSloupce14)), g23);
    GridA23->setObjectName(QStringLiteral("GridA23"));
    // The earlier absences use the same captions because their cells are filled by the same column
    // index.
    GridA23->setHorizontalHeaderLabels(popisy);
    GridA23->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridA23->setSelectionBehavior(QAbstractItemView::SelectRows);
    l23->addWidget(GridA23);
    hlavni->addWidget(g23, 1);
}

void TFormM14::postavObdobi()
{
    auto* g = new QGroupBox(Tm14("Období"), Panel2);
    g->setObjectName(QStringLiteral("RadioGroupObdobiP"));
    auto* l = new QVBoxLayout(g);
    const int obd = obdobiMzdy14();
    // 201907 is split into 7 and 2019 by the remainder and the quotient of 100.
    rbObdobiMes = new QRadioButton(Tm14("Měs - %1/%2").arg(obd % 100).arg(obd / 100), g);
    rbObdobiRok = new QRadioButton(Tm14("Rok - %1").arg(obd / 100), g);
    rbObdobiVse = new QRadioButton(Tm14("Všechno"), g);
    for (QRadioButton* b : {rbObdobiMes, rbObdobiRok, rbObdobiVse}) {
        l->addWidget(b);
        // One change of the period toggles two buttons, the one going off and the one going on.
        // Acting on the second alone reopens the list once.
        connect(b, &QRadioButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) obdobiSeznamu();
        });
    }
    // Checked after the handlers are connected, so this also sets the first filter. Without the
    // connection in place f5editW2 would not be set here.
    rbObdobiMes->setChecked(true);
    if (auto* p = qobject_cast<QBoxLayout*>(Panel2->layout())) p->addWidget(g);
}

void TFormM14::obdobiSeznamu()
{
    // The month and year filters are lower bounds, so later periods are listed too. For 201907 the
    // month gives Obdobi >= 201907 and the year (201907 / 100) * 100 + 1 = 201901. The period is
    // read anew at each change, not taken from the captions.
    const int obd = obdobiMzdy14();
    if (rbObdobiMes->isChecked()) f5editW2 = QStringLiteral("(Obdobi >= %1)").arg(obd);
    else if (rbObdobiRok->isChecked()) f5editW2 = QStringLiteral("(Obdobi >= %1)").arg((obd / 100) * 100 + 1);
    else f5editW2.clear();
    // A list not opened yet just gets the filter; an open one is read again with it.
    if (pFIBDataSet1->Active()) {
        OpenDS1();
        if (DBGrid1->isVisible()) DBGrid1->setFocus();
    }
}

void TFormM14::povolEditaci(bool ano)
{
    // A correction belongs to the employee it was opened for, so his number and surname stay
    // locked under bF9 even when editing is allowed. bF9 must therefore be set before this is
    // called.
    EditCPracov->setReadOnly(!ano || bF9);
    EditPrijmeni->setReadOnly(!ano || bF9);
    EditUvazek->setReadOnly(!ano);
    EditVymZakl->setReadOnly(!ano);
    EditPrumPP->setReadOnly(true);
    GridA22->setEditTriggers(ano ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                       | QAbstractItemView::EditKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
    // Single cells are picked while editing, because F4 and Enter work on the current column;
    // browsing marks whole lines.
    GridA22->setSelectionBehavior(ano ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void TFormM14::ukazHlavicku()
{
    // Number 0 means no employee yet, and the fields that belong to him stay empty instead of
    // showing a zero or a date.
    EditCPracov->setText(hlavicka_.CPracov > 0 ? QString::number(hlavicka_.CPracov) : QString());
    EditPrijmeni->setText(hlavicka_.Prijmeni);
    EditJmeno->setText(hlavicka_.Jmeno);
    EditUvazek->setText(TextCastkyMezd(hlavicka_.Uvazek, 2));
    EditPrumPP->setText(TextCastkyMezd(hlavicka_.PrumPP, 2));
    EditVymZakl->setText(TextCastkyMezd(hlavicka_.VymZakl, 2));
    EditObdobi->setText(hlavicka_.Obdobi > 0 ? QString::number(hlavicka_.Obdobi) : QString());
    EditDatNast->setText(hlavicka_.CPracov > 0 ? datum14(hlavicka_.DatNast) : QString());
    EditStred->setText(hlavicka_.CPracov > 0 ? hlavicka_.Stred : QString());
    ukazKalendar();
}

void TFormM14::ukazKalendar()
{
    // the month of the current line's first day, else the entry's period
    QDate prvni;
    const int r = GridA22->currentRow();
    if (r >= 0 && r < int(radky_.size()) && radky_[r].a.NemocOd.isValid()) prvni = radky_[r].a.NemocOd;
    else {
        // A period such as 201907 becomes 1.7.2019. A period without a valid month makes the date
        // invalid, and the label is cleared below.
        const int obd = hlavicka_.Obdobi > 0 ? hlavicka_.Obdobi : obdobiMzdy14();
        prvni = QDate(obd / 100, obd % 100, 1);
    }
    if (!prvni.isValid()) return LabelKalendar->clear();
    // the counts of the payroll calendar, holidays included
    if (FormM01) FormM01->NaplnDnyM001(prvni.month(), 2);
    LabelKalendar->setText(Tm14("Kalendář %1/%2   Prac.dnů %3   So + Ne %4   Svátky %5   Celkem %6")
                               .arg(prvni.month())
                               .arg(prvni.year())
                               .arg(TM002.PracDnu)
                               .arg(TM002.Volnych)
                               .arg(TM002.Svatku)
                               .arg(TM002.Dnu));
}

static void nastavBunku14(QTableWidget* g, int r, int c, const QString& text, bool upravitelna)
{
    // The item is created the first time and reused after that. Its flags are set again at each
    // drawing because the same cell is editable in an entry and locked in browsing.
    auto* it = g->item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        g->setItem(r, c, it);
    }
    it->setText(text);
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (upravitelna) f |= Qt::ItemIsEditable;
    it->setFlags(f);
}

// The display text is also what prevezmiZBufferu copies from line to line, so the text of an
// editable column has to be one that prevezmiBunku can read back. The name left over at the end is
// POZNAMKA.
static QString textBunky14(const TRadekAbsence& x, const QString& s)
{
    const AbsenceM061& a = x.a;
    if (s == QLatin1String("DRUH")) return a.Druh;
    if (s == QLatin1String("NEMOCOD")) return datum14(a.NemocOd);
    if (s == QLatin1String("NEMOCDO")) return datum14(a.NemocDo);
    if (s == QLatin1String("SAZBA")) return TextCastkyMezd(a.Sazba, 2);
    if (s == QLatin1String("KOEF")) return TextCastkyMezd(a.Koef, 2);
    if (s == QLatin1String("DNUKAL")) return TextCastkyMezd(a.DnuKal, 0);
    if (s == QLatin1String("DNUNEMOC")) return TextCastkyMezd(a.DnuNemoc, 0);
    if (s == QLatin1String("DNUVOL")) return TextCastkyMezd(a.DnuVol, 0);
    if (s == QLatin1String("HOD")) return TextCastkyMezd(a.Hod, 2);
    if (s == QLatin1String("REDZAKL")) return TextCastkyMezd(a.RedZakl, 2);
    if (s == QLatin1String("HODSAZBA")) return TextCastkyMezd(a.HodSazba, 2);
    if (s == QLatin1String("KCNAHRDPN")) return TextCastkyMezd(a.KcNahrDPN, 2);
    if (s == QLatin1String("ROZHODNUTI")) return x.Rozhodnuti;
    return x.Poznamka;
}

void TFormM14::ukazRadek(int r)
{
    // The former value is put back instead of false, because ukazRadky calls this in a loop with
    // the flag already set. Clearing it here would make the rest of that filling look like typing.
    const bool plni = plni_;
    plni_ = true;
    const bool edit = bF2 || bF9;
    for (int c = 0; c < int(std::size(kSloupce14)); ++c)
        nastavBunku14(GridA22, r, c, textBunky14(radky_[r], Sloupce()[c]), edit && kSloupce14[c].upravitelny);
    plni_ = plni;
    if (r == GridA22->currentRow()) ukazVypocet();
    // The totals are summed over the whole document, not adjusted by the difference, so they hold
    // after any change of the line just drawn.
    const AbsenceM061 s = AbsenceSluzba::Soucty(radky_);
    LabelSoucty->setText(Tm14("Celkem   Kal.dnů %1   Volných %2   Prac.dnů %3   Hodin %4   Náhrada Kč %5")
                             .arg(TextCastkyMezd(s.DnuKal, 0), TextCastkyMezd(s.DnuVol, 0), TextCastkyMezd(s.DnuNemoc, 0),
                                  TextCastkyMezd(s.Hod, 2), TextCastkyMezd(s.KcNahrDPN, 2)));
}

void TFormM14::ukazVypocet()
{
    const int r = GridA22->currentRow();
    const bool je = r >= 0 && r < int(radky_.size());
    // Without a current line an empty record stands in, and ukaz then writes empty texts so that
    // its zero values are not shown as results.
    const TRadekAbsence x = je ? radky_[size_t(r)] : TRadekAbsence{};
    auto ukaz = [je](QLineEdit* e, const QString& t) { e->setText(je ? t : QString()); };
    ukaz(EditTextAbsence, x.TextAbsence);
    ukaz(EditVypVymZakl, TextCastkyMezd(x.a.VymZakl, 2));
    ukaz(EditRedZakl, TextCastkyMezd(x.a.RedZakl, 2));
    ukaz(EditSazbaKoef, TextCastkyMezd(x.a.Sazba, 2) + QStringLiteral("  /  ") + TextCastkyMezd(x.a.Koef, 2));
    ukaz(EditDnuKal, TextCastkyMezd(x.a.DnuKal, 0));
    ukaz(EditDnuVol, TextCastkyMezd(x.a.DnuVol, 0));
    ukaz(EditDnuNemoc, TextCastkyMezd(x.a.DnuNemoc, 0));
    ukaz(EditHod, TextCastkyMezd(x.a.Hod, 2));
}

void TFormM14::prevezmiZBufferu()
{
    const int r = GridA22->currentRow(), c = GridA22->currentColumn();
    // There must be a remembered line and a current cell inside the document. The row is tested
    // against radky_, since that is what gets indexed below.
    if (!buffer_ || r < 0 || r >= int(radky_.size()) || c < 0 || c >= int(std::size(kSloupce14))) return;
    // the derived columns are the line's own
    if (!kSloupce14[c].upravitelny) return;
    const QString s = Sloupce()[c];
    const QString hodnota = textBunky14(*buffer_, s);
    // An empty source value copies nothing, so F4 cannot wipe a filled cell.
    if (hodnota.isEmpty()) return;
    // a filled value is overwritten only when the user agrees
    if (const QString nyni = textBunky14(radky_[size_t(r)], s); AbsenceSluzba::JeVyplneno(radky_[size_t(r)], s)
        && !ui::Question(Tm14("Přepsat hodnotu \"") + nyni + Tm14("\" ?")))
        return;
    // typed into the cell: the column's checks and the line's values follow as for typing
    if (auto* it = GridA22->item(r, c)) it->setText(hodnota);
}

void TFormM14::ukazRadky()
{
    plni_ = true;
    // With no lines ukazRadek does not run and would leave the previous document's totals
    // standing.
    LabelSoucty->clear();
    // Shrinking the grid can move the current cell. plni_ is already set, so that move does not
    // replace the line kept in buffer_.
    GridA22->setRowCount(int(radky_.size()));
    for (int r = 0; r < int(radky_.size()); ++r) ukazRadek(r);
    plni_ = false;
}

void TFormM14::pridejPrazdnyRadek()
{
    // The record is added before the grid row, because ukazRadek and the handlers index radky_ by
    // the grid's row number.
    radky_.emplace_back();
    GridA22->setRowCount(int(radky_.size()));
    ukazRadek(int(radky_.size()) - 1);
}

// Takes the cell's text into the line and returns the message of an error, or an empty text when
// it was accepted. A date or amount that cannot be read leaves the stored value alone, so the
// caller can draw the line again and bring the old value back. An unknown kind is different: the
// kind is cleared.
QString TFormM14::prevezmiBunku(int r, int c)
{
    TRadekAbsence& x = radky_[r];
    const QString s = Sloupce()[c];
    const QString t = GridA22->item(r, c) ? GridA22->item(r, c)->text() : QString();
    if (s == QLatin1String("NEMOCOD") || s == QLatin1String("NEMOCDO")) {
        QDate d;
        // An empty cell passes as no date and clears the stored one; the error is for text that is
        // present but unreadable.
        if (!ctiDatum14(t, d)) return Tm14("Chybně zadané datum !");
        (s == QLatin1String("NEMOCOD") ? x.a.NemocOd : x.a.NemocDo) = d;
        return {};
    }
    if (s == QLatin1String("DRUH")) {
        // Kinds are looked up trimmed and in capitals, so " n1 " is searched for as "N1". An
        // emptied cell is accepted without a lookup.
        x.a.Druh = t.trimmed().toUpper();
        if (x.a.Druh.isEmpty()) return {};
        bool nalezen = false;
        {
            // The block ends this transaction before the picker may open, so none is held while
            // the user is choosing. The picked kind is looked up in a new one, which also supplies
            // its text and coefficient.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            nalezen = AbsenceSluzba::DruhAbsence(tr, x.a.Druh, x.TextAbsence, x.a.Koef);
        }
        if (!nalezen) {
            // a kind not known opens the list of kinds
            const QString druh = vyberDruhu14(x.a.Druh);
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            if (druh.isEmpty() || !AbsenceSluzba::DruhAbsence(tr, druh, x.TextAbsence, x.a.Koef)) {
                x.a.Druh.clear();
                return Tm14("Neznámý druh absence !");
            }
            x.a.Druh = druh;
        }
        return {};
    }
    if (s == QLatin1String("ROZHODNUTI")) {
        x.Rozhodnuti = t;
        return {};
    }
    if (s == QLatin1String("POZNAMKA")) {
        x.Poznamka = t;
        return {};
    }
    Currency v;
    if (!CtiCastkuMezd(t, v)) return Tm14("Chybně zadaná hodnota !");
    if (s == QLatin1String("SAZBA")) x.a.Sazba = v;
    else if (s == QLatin1String("DNUNEMOC")) x.a.DnuNemoc = v;
    else if (s == QLatin1String("HOD")) x.a.Hod = v;
    else if (s == QLatin1String("KCNAHRDPN")) x.a.KcNahrDPN = v;
    return {};
}

void TFormM14::bunkaZmenena(int r, int c)
{
    // Drawing by the program, browsing and a row without a record are turned away here, before
    // prevezmiBunku indexes the line.
    if (plni_ || (!bF2 && !bF9) || r < 0 || r >= int(radky_.size())) return;
    const QString s = Sloupce()[c];
    if (const QString chyba = prevezmiBunku(r, c); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        // Puts the stored value back over the rejected text; the cursor then returns to the cell
        // so it can be typed again.
        ukazRadek(r);
        GridA22->setCurrentCell(r, c);
        return;
    }
    TRadekAbsence& x = radky_[r];
    QStringList varovani;
    if (s == QLatin1String("NEMOCOD") || s == QLatin1String("NEMOCDO")) {
        const bool maRadek = r > 0;
        varovani = AbsenceSluzba::VarovaniDatumu(x, s == QLatin1String("NEMOCOD") ? x.a.NemocOd : x.a.NemocDo, maRadek,
                                                 hlavicka_.Obdobi, obdobiMzdy14(), TM001.Rok, zakazAkt_);
        // the first line's first day decides the period of the entry
        if (r == 0 && s == QLatin1String("NEMOCOD") && x.a.NemocOd.isValid()) {
            // Otisk is taken for an employee and a period together, so moving the entry to another
            // period means reading it again before the write uses the header.
            if (hlavicka_.Obdobi != x.obdobi()) {
                hlavicka_.Obdobi = x.obdobi();
                db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
                hlavicka_.Otisk = AbsenceSluzba::Otisk(tr, hlavicka_.CPracov, hlavicka_.Obdobi);
            }
            EditObdobi->setText(QString::number(hlavicka_.Obdobi));
            ukazKalendar();
        }
    }
    if (s == QLatin1String("DRUH") || s == QLatin1String("NEMOCOD") || s == QLatin1String("NEMOCDO"))
        if (const QString d = AbsenceSluzba::VarovaniDelky(x); !d.isEmpty() && s == QLatin1String("DRUH")) varovani << d;
    // Typed hours lead straight to the replacement amount. The full recalculation is left out for
    // them and for a typed amount, so that it does not run over what the user has just entered;
    // the decision and the note do not enter it.
    if (s == QLatin1String("HOD")) AbsenceSluzba::NahradaZHodin(x);
    if (s != QLatin1String("HOD") && s != QLatin1String("KCNAHRDPN") && s != QLatin1String("ROZHODNUTI")
        && s != QLatin1String("POZNAMKA"))
        prepocti(x, s == QLatin1String("DNUNEMOC"));
    // The line is drawn with its new values before the warnings, so the user reads them with the
    // result already in the grid.
    ukazRadek(r);
    for (const QString& v : varovani) ui::ShowMessage(v);
    // a rate of none, 0 or 60 per cent offers the two rates of a sickness
    if (s == QLatin1String("SAZBA") && (x.a.Sazba == Currency() || x.a.Sazba == Currency::fromInt(60))) {
        // The cell's rectangle is in the viewport's coordinates and has to be mapped to the
        // screen. popup() returns at once, so this handler is finished before a rate is chosen and
        // nastavSazbu runs on its own.
        const QRect bunka = GridA22->visualItemRect(GridA22->item(r, c));
        PopupSazba->popup(GridA22->viewport()->mapToGlobal(bunka.bottomRight()));
    }
}

void TFormM14::prepocti(TRadekAbsence& x, bool dnyZadane)
{
    // The statutory values are filled into a copy, so TM001, which the rest of the program shares,
    // is not changed by a recalculation. They are those of the payroll month, also for an absence
    // dated elsewhere.
    TM001Rec h = TM001;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        NaplnZakonneHodnoty(tr, obdobiMzdy14(), h);
    } catch (const std::exception&) {
        // A failed read does not stop the entry; the calculation goes on with the statutory values
        // cleared instead of partly filled.
        VynulujZakonneHodnoty(h);
    }
    // dnyZadane says the user has typed the working days. The calculation is still run for the
    // other figures, but it would put its own count in their place, so the typed number is kept
    // aside and returned afterwards.
    if (dnyZadane) {
        // the weekdays typed by the user give the hours; the dates keep their counts
        const Currency dny = x.a.DnuNemoc;
        AbsenceSluzba::Prepocet(x, hlavicka_, obdobiMzdy14(), h);
        x.a.DnuNemoc = dny;
        // Hours follow the typed days just for kinds the service counts as a replacement: 7.5
        // hours a day and 3 days give 22.5. For other kinds the hours stay as Prepocet left them.
        if (AbsenceSluzba::JeNahrada(x.a.Druh)) x.a.Hod = mzdy::Zaokrouhli(hlavicka_.Uvazek * dny, 2);
    } else {
        AbsenceSluzba::Prepocet(x, hlavicka_, obdobiMzdy14(), h);
    }
}

void TFormM14::nastavSazbu(int procent)
{
    // Needs a running entry or correction and a chosen employee, because the recalculation takes
    // the daily hours and the assessment base from his header.
    if ((!bF2 && !bF9) || hlavicka_.CPracov <= 0) return;
    if (radky_.empty()) pridejPrazdnyRadek();
    // With no current cell the row is -1 and the first line is taken. The clamp needs at least one
    // line, which is why an empty one is added above.
    const int r = std::clamp(GridA22->currentRow(), 0, int(radky_.size()) - 1);
    TRadekAbsence& x = radky_[r];
    x.a.Sazba = Currency::fromInt(procent);
    prepocti(x, false);
    // Drawing runs under plni_, so the new rate does not come back as a typed one; otherwise a
    // rate of 0 or 60 would bring the menu up again.
    ukazRadek(r);
}

void TFormM14::nactiPracovnika(int cpracov, int obdobi)
{
    // Header, lines and Otisk are read in this one transaction, so what is shown and what the
    // write later receives come from the same reading.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const THlavickaAbsence h = AbsenceSluzba::Pracovnik(tr, cpracov, obdobi);
    std::vector<TRadekAbsence> drivejsi;
    radky_ = h.CPracov > 0 ? AbsenceSluzba::Nacti(tr, cpracov, obdobi, &drivejsi) : std::vector<TRadekAbsence>{};
    hlavicka_ = h;
    // An unknown employee leaves the number 0, no lines and the requested period, which keeps the
    // header usable for the calendar and a new entry.
    if (hlavicka_.CPracov == 0) hlavicka_.Obdobi = obdobi;
    else hlavicka_.Otisk = AbsenceSluzba::Otisk(tr, cpracov, obdobi);
    ukazHlavicku();
    ukazRadky();
    // drivejsi was filled by Nacti beside the period's own lines. It goes to the lower grid for
    // reading and is not part of the document, so it is not written.
    GridA23->setRowCount(int(drivejsi.size()));
    for (int r = 0; r < int(drivejsi.size()); ++r)
        for (int c = 0; c < int(std::size(kSloupce14)); ++c)
            nastavBunku14(GridA23, r, c, textBunky14(drivejsi[r], Sloupce()[c]), false);
}

void TFormM14::PracovnikZadan(QLineEdit* zdroj)
{
    if (!zdroj) zdroj = EditCPracov;
    // The employee can be chosen in a new entry, and just once: the fields are locked after the
    // choice, so a later loss of focus ends here.
    if (!bF2 || zdroj->isReadOnly()) return;
    const QString t = zdroj->text().trimmed();
    if (t.isEmpty()) return;
    // The same number or surname left again must not reload the lines, as that would discard what
    // has been typed into them.
    if (hlavicka_.CPracov > 0
        && (zdroj == EditCPracov ? QString::number(hlavicka_.CPracov) == t : hlavicka_.Prijmeni == t))
        return;
    int c = 0;
    // An error in the picker leaves c at 0, so it ends like a cancelled choice and the field gets
    // its former text back.
    try {
        c = vyberPracovnika14(t, zdroj == EditPrijmeni);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    if (c <= 0) {
        // nobody chosen: the field as it was, the entry waits for an employee
        zdroj->setText(zdroj == EditCPracov ? (hlavicka_.CPracov > 0 ? QString::number(hlavicka_.CPracov) : QString())
                                            : hlavicka_.Prijmeni);
        zdroj->setFocus();
        return;
    }
    nactiPracovnika(c, obdobiMzdy14());
    // The employee already has lines in the payroll month. They are either corrected, which turns
    // this new entry into a correction, or left alone while absences of a following period are
    // entered.
    if (!radky_.empty()) {
        if (ui::Question(Tm14("Opravit nebo doplnit absence za aktuální období ?\r(NE umožní zadat absence pro následující období)"))) {
            // the employee's lines of the period are corrected, not entered twice
            bF2 = false;
            // Both flags are switched before povolEditaci and PripravZapis read them; the write
            // would otherwise be told that these lines are new.
            bF9 = true;
            PageControl1->setTabText(1, Tm14("Oprava"));
        } else {
            // the period's lines stay as they are and join the earlier ones
            zakazAkt_ = true;
            // Rows are appended behind the earlier ones: with 2 earlier lines and 3 of the period,
            // the new rows are 2 to 4 counted from 0. radky_ is emptied after the copying, so
            // these lines are not written again with the entry.
            const int n = GridA23->rowCount();
            GridA23->setRowCount(n + int(radky_.size()));
            for (int r = 0; r < int(radky_.size()); ++r)
                for (int k = 0; k < int(std::size(kSloupce14)); ++k)
                    nastavBunku14(GridA23, n + r, k, textBunky14(radky_[r], Sloupce()[k]), false);
            radky_.clear();
        }
    }
    povolEditaci(true);
    // povolEditaci(true) opens both fields in a new entry, so the lock has to follow it.
    EditCPracov->setReadOnly(true);
    EditPrijmeni->setReadOnly(true);
    ukazRadky();
    // A blank line gives the cursor a cell to stand in; setCurrentCell below needs row 0 to exist.
    if (radky_.empty()) pridejPrazdnyRadek();
    GridA22->setFocus();
    GridA22->setCurrentCell(0, 0);
}

bool TFormM14::eventFilter(QObject* o, QEvent* e)
{
    // Esc in the employee number leaves an entry that holds no absence yet
    if (o == EditCPracov && e->type() == QEvent::KeyPress && (bF2 || bF9)
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // An entry with no lines yet counts as blank too, since all_of is true for an empty range.
        // Once a kind or a date is filled, Esc is left to the base.
        const bool prazdne = std::all_of(radky_.begin(), radky_.end(), [](const TRadekAbsence& x) {
            return x.a.Druh.isEmpty() && !x.a.NemocOd.isValid() && !x.a.NemocDo.isValid();
        });
        if (prazdne) {
            btnZrusitClick();
            return true;
        }
    }
    if (o == GridA22 && e->type() == QEvent::KeyPress && (bF2 || bF9) && hlavicka_.CPracov > 0) {
        auto* k = static_cast<QKeyEvent*>(e);
        // This also holds for a grid without lines, where the current row and the row count less
        // one are both -1, so Down adds the first line.
        if (k->key() == Qt::Key_Down && GridA22->currentRow() == GridA22->rowCount() - 1) {
            const int c = std::max(0, GridA22->currentColumn());
            pridejPrazdnyRadek();
            GridA22->setCurrentCell(GridA22->rowCount() - 1, c);
            return true;
        }
        // Enter goes to the next column that takes typing, past the last one
        // to the next line, and past the last line to a new one
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Without a current cell the column is -1, and the first step forward lands on column
            // 0.
            int r = std::max(0, GridA22->currentRow()), c = GridA22->currentColumn();
            auto bere = [this](int sl) { return !GridA22->isColumnHidden(sl) && kSloupce14[sl].upravitelny; };
            // From the rate (3) this passes the coefficient and the calendar days and stops at the
            // working days (6). From the note (13) it reaches 14, the number of columns, and the
            // search starts again on the next line. The bound is tested before bere, which would
            // otherwise read past kSloupce14.
            do ++c; while (c < GridA22->columnCount() && !bere(c));
            if (c >= GridA22->columnCount()) {
                c = 0;
                while (c < GridA22->columnCount() && !bere(c)) ++c;
                // The row is advanced first; when it passes the last one, the line added here gets
                // exactly that number.
                if (++r >= GridA22->rowCount()) pridejPrazdnyRadek();
            }
            GridA22->setCurrentCell(r, c);
            return true;
        }
        if (!(k->modifiers() & Qt::ShiftModifier) && k->key() == Qt::Key_Insert) {
            // the line above the current one is copied from
            const int r = GridA22->currentRow();
            // Insert just chooses the source; F4 does the copying. The first line has none above
            // it, so the buffer stays as it was, and the key is swallowed in either case.
            if (r > 0 && r <= int(radky_.size())) buffer_ = radky_[size_t(r - 1)];
            return true;
        }
        if (!(k->modifiers() & Qt::ShiftModifier) && k->key() == Qt::Key_F4) {
            prevezmiZBufferu();
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

void TFormM14::DetailSetFocus()
{
    // Loading the list's row during an entry or correction would replace the lines being edited.
    if (bF2 || bF9) return;
    const int c = pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt();
    const int o = pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt();
    if (c > 0) nactiPracovnika(c, o);
}

void TFormM14::StartProhlizeni()
{
    povolEditaci(false);
}

void TFormM14::StartPorizeni()
{
    // after a new entry is written the next one starts at once (the base
    // clears the flag when it sets itself up)
    opakujF2 = true;
    // The answer given for the previous employee must not carry over: the flag ties the next write
    // to a following period.
    zakazAkt_ = false;
    buffer_.reset();   // nothing to copy from before a line of this entry
    // A new entry begins without an employee and in the payroll month; his lines are read once
    // PracovnikZadan has him.
    if (bF2) {
        hlavicka_ = THlavickaAbsence{};
        hlavicka_.Obdobi = obdobiMzdy14();
        radky_.clear();
        GridA23->setRowCount(0);
        ukazHlavicku();
        ukazRadky();
        povolEditaci(true);
        EditCPracov->setFocus();
    } else if (bF9) {
        // A correction opens the period of the list's row, which may differ from the payroll
        // month.
        nactiPracovnika(pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt(),
                        pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt());
        povolEditaci(true);
        ukazRadky();
        GridA22->setFocus();
    }
}

void TFormM14::btnOpravitClick(QObject* sender)
{
    const int o = pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt();
    // Asked before the base method, so a period the service refuses leaves the form browsing.
    if (const QString r = AbsenceSluzba::KontrolaOpravy(o, obdobiMzdy14()); !r.isEmpty()) {
        ui::ShowMessage(r);
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormM14::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    // Leaving the cell closes its editor, and the text goes through bunkaZmenena into radky_
    // before the tests below read it.
    GridA22->setFocus();   // a cell still being typed is committed
    if (hlavicka_.CPracov <= 0) {
        ui::ShowMessage(Tm14("Není zadán pracovník !"));
        EditCPracov->setFocus();
        chybaZap = true;
        return;
    }
    if (radky_.empty()) {
        ui::ShowMessage(Tm14("Nejsou zadány žádné absence !"));
        chybaZap = true;
        return;
    }
    // zakazAkt_ means the payroll month's lines were left as they are, so this entry has to belong
    // to a following period. Testing the first line is enough because its first day sets the
    // period of the whole entry.
    if (zakazAkt_)
        if (const QString r = AbsenceSluzba::KontrolaNasledujiciho(radky_.front(), obdobiMzdy14()); !r.isEmpty()) {
            ui::ShowMessage(r);
            GridA22->setFocus();
            GridA22->setCurrentCell(0, sloupec(QStringLiteral("NEMOCOD")));
            chybaZap = true;
            return;
        }
    // The service names the faulty line and column; the column's name is turned into its grid
    // position so the cursor ends on the cell to be corrected.
    if (const TChybaAbsence c = AbsenceSluzba::Kontrola(radky_, hlavicka_.Obdobi); !c.ok()) {
        ui::ShowMessage(c.zprava);
        GridA22->setFocus();
        GridA22->setCurrentCell(c.radek, sloupec(c.sloupec));
        chybaZap = true;
    }
}

void TFormM14::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.zmena = bF2 ? Tm14("Zápis absence") : Tm14("Oprava absence");
    u.klice = QString::number(hlavicka_.CPracov);
    u.rutina = QStringLiteral("TFormM14.ZapisData");
    u.zprava = Tm14("Při zápisu došlo k chybě !");
    // The task gets its own copies of the header, the lines and the kind of write. It does not
    // reach back into the form, so clearing or refilling the form does not change what is written.
    const THlavickaAbsence h = hlavicka_;
    const std::vector<TRadekAbsence> radky = radky_;
    const bool novy = bF2;
    const int cu = TH002.CU;
    u.prace = [h, radky, novy, cu](TTransakceKnihy& t) { AbsenceSluzba::Zapis(t, h, radky, novy, cu); };
    klic1 = QString::number(h.CPracov);
    klic2 = QString::number(h.Obdobi);
}

void TFormM14::TestZrusit(bool& zrusit)
{
    // The absence itself is deleted here; the base deletes nothing more.
    zrusit = false;
    const int c = pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt();
    const int o = pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt();
    QDate od, doDne;
    // The results are ignored on purpose of the row alone: an empty or unreadable date goes to
    // Zrus as an invalid one.
    ctiDatum14(pFIBDataSet1->FieldText(QStringLiteral("NEMOCOD")), od);
    ctiDatum14(pFIBDataSet1->FieldText(QStringLiteral("NEMOCDO")), doDne);
    if (c <= 0) return;
    // The period is tested before the user is asked, so he does not confirm a deletion that would
    // be refused. The question has No as its default.
    if (const QString r = AbsenceSluzba::KontrolaZruseni(o, obdobiMzdy14()); !r.isEmpty()) {
        ui::ShowMessage(r);
        return;
    }
    if (!ui::QuestionDefaultNo(Tm14("Opravdu zrušit absenci ?"))) return;
    TUkonKnihy u;
    u.zmena = Tm14("Zrušení absence");
    u.klice = QString::number(c);
    u.rutina = QStringLiteral("TFormM14.TestZrusit");
    u.zprava = Tm14("Zrušení absence se nepovedlo !");
    const int obdobiMzdy = obdobiMzdy14(), cu = TH002.CU;
    u.prace = [c, od, doDne, o, obdobiMzdy, cu](TTransakceKnihy& t) {
        AbsenceSluzba::Zrus(t, c, od, doDne, o, obdobiMzdy, cu);
    };
    // The list is read again just after a successful deletion, so the deleted row disappears;
    // after a failure it stays as it was.
    if (ProvedUkon(u)) {
        OpenDS1();
        StartProhlizeni();
        ui::ShowMessage(Tm14("Požadovaná absence byla zrušena !"));
    }
}

void RegistrujAbsence()
{
    // This stores a description; the window itself is made by the function in otevri when the book
    // is opened, with the keys handed over then.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM14"),
        .tabulka = QStringLiteral("M061"),
        .prikaz = QStringLiteral("mnuAbsence"),
        .titulek = QStringLiteral("Absence"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM14>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
