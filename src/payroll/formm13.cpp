/*
 * Runs the wage entry book, where a document is one employee's head and wage lines for an entry
 * month. hlavicka_ and polozky_ hold the document on screen; the edits and the grid are drawn from
 * them, and bunkaZmenena carries typing back into the lines. PorizeniSluzba does the reading,
 * reckoning and writing, while this class keeps the order: document, absences, calendar, then
 * display, since the totals read what the earlier steps set. bF2 marks a new entry and bF9 a
 * correction, and the editing handlers do nothing when both are off. plni_ mutes the grid's change
 * signal while code fills the cells.
 */
#include "payroll/formm13.h"
#include "payroll/svatky.h"
#include "payroll/zamestnanecsluzba.h"
#include "payroll/cislamezd.h"
#include <algorithm>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/formc01.h"
#include "books/provadecukonu.h"
#include "books/vyber.h"
#include "payroll/formm01.h"
#include "payroll/formm72.h"
#include "shared/dialogs/statusbar.h"
#include "payroll/tm001.h"
#include "payroll/vystupporizeni.h"
#include "shared/printing/soubory.h"
#include "platform/memtable/memtable.h"
#include "shared/text/dates.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

namespace {

QString Tm13(const char* t) { return QString::fromUtf8(t); }

// One column of the item grid: its field name, its heading, and whether the user may type in it.
struct Sloupec13 {
    const char* nazev;
    const char* popis;
    // Decides both whether a cell can be edited and whether Enter stops in the column.
    bool upravitelny;
};
// The position in this table is the grid's column number. Headings, Sloupce() and the texts in
// ukazRadek rely on the same order, so a column added or moved here must be moved there too.
constexpr Sloupec13 kSloupce13[] = {
    {"DRUHMZD", "Druh mzdy", true}, {"NAZEVDRUHMZD", "Název", false}, {"STREDB", "Středisko", true},
    {"ANALB", "Analytika", true},   {"VYKON", "Výkon", true},          {"ZAKAZKA", "Zakázka", true},
    {"DNYVP", "Dnů", true},         {"HODVP", "Hodin", true},          {"MNOZPR", "Množství", true},
    {"SAZBAMZD", "Sazba", true},    {"KCMZDY", "Kč", false},           {"KCVNITROPOD", "Vnitropodnik. Kč", true},
};

// A code checked in list `seznam` through the value picker: true with the
// found or chosen row's key in `kod`; a cancelled pick or an empty list false.
bool vyberKodu(QString& kod, const QString& klic, const QString& seznam, const QString& dotaz,
               const QVariantMap& parametry = {})
{
    // An accepted pick with a row gives that row's key, looked up under the upper-case field name;
    // without a row the picker's own value is used. kod changes only after acceptance, so a
    // cancelled pick leaves the caller's text as it was.
    const TVybranaHodnota v = VyberHodnotu(kod, klic, seznam, dotaz, true, parametry);
    if (!v.prijato) return false;
    kod = v.radek.isEmpty() ? v.hodnota : v.radek.value(klic.toUpper(), kod).toString().trimmed();
    return !kod.isEmpty();
}

}   // namespace

const QStringList& TFormM13::Sloupce()
{
    // Built once, at the first call, and shared afterwards; the index in the list equals the grid
    // column.
    static const QStringList s = [] {
        QStringList v;
        for (const Sloupec13& x : kSloupce13) v << QLatin1String(x.nazev);
        return v;
    }();
    return s;
}

TFormM13::TFormM13(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM13"));
    // The table name also serves as the key for the right to correct, asked in btnOpravitClick.
    Tabulka = "M140";
    opakujF2 = true;
    zahlaviTisku = Tm13("Pořízení mezd - tiskové sestavy");
    postavStranku();
    // The wage entry prints come with their dialogs: until then F6 has nothing to print.
    btnF6->setEnabled(false);
}

void TFormM13::postavStranku()
{
    auto* hlavni = new QVBoxLayout(TabList2);
    postavHlavu(hlavni);
    GridA13 = new QTableWidget(0, int(std::size(kSloupce13)), TabList2);
    GridA13->setObjectName(QStringLiteral("GridA13"));
    QStringList popisy;
    for (const Sloupec13& x : kSloupce13) popisy << Tm13(x.popis);
    GridA13->setHorizontalHeaderLabels(popisy);
    hlavni->addWidget(GridA13, 1);
    GridA13->installEventFilter(this);
    // The signal comes for changes made by code as well as by typing; bunkaZmenena tells them
    // apart by plni_.
    connect(GridA13, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });

    postavSouhrny(hlavni);
    // Must follow the head, the grid and the labels: it ends by calling ukazObdobiP and
    // povolEditaci, which use LabelObdobiP, the head's edits and GridA13 without testing for null.
    postavPostranniPanel();
    // the attendance program's tables belong to the installation that keeps the second rate set, for its administrator
    if (Volby.DruhaSadaSazeb && TH002.Kod == 0) postavDochazku();
}

// The document's head: the employee, the document, its period and date.
void TFormM13::postavHlavu(QVBoxLayout* hlavni)
{
    auto* hlav = new QGroupBox(Tm13("Pracovník"), TabList2);
    auto* fl = new QFormLayout(hlav);
    // The pointer is taken by reference, so the call creates the widget and sets the class member
    // in one step.
    auto edit = [&](QLineEdit*& e, const char* jmeno, const char* popis) {
        e = new QLineEdit(hlav);
        e->setObjectName(QLatin1String(jmeno));
        fl->addRow(Tm13(popis), e);
    };
    edit(EditCPracov, "EditCPracov", "Pracovník");
    edit(EditPrijmeni, "EditPrijmeni", "Příjmení");
    edit(EditJmeno, "EditJmeno", "Jméno");
    edit(EditDoklad, "EditDoklad", "Doklad");
    edit(EditObdobi, "EditObdobi", "Období");
    edit(EditDatum, "EditDatum", "Datum");
    EditDoklad->setReadOnly(true);
    // The surname is closed only at the start: povolEditaci opens it for a new entry, where it is
    // a second way to find the employee.
    EditPrijmeni->setReadOnly(true);
    EditJmeno->setReadOnly(true);
    EditObdobi->setReadOnly(true);
    hlavni->addWidget(hlav);
    // Both fields lead to the same method; the passed widget tells it whether a number or a
    // surname was typed.
    connect(EditCPracov, &QLineEdit::editingFinished, this, [this] { PracovnikZadan(EditCPracov); });
    connect(EditPrijmeni, &QLineEdit::editingFinished, this, [this] { PracovnikZadan(EditPrijmeni); });
    EditCPracov->installEventFilter(this);
    connect(EditDatum, &QLineEdit::editingFinished, this, [this] {
        if ((!bF2 && !bF9) || EditDatum->isReadOnly()) return;
        const QString text = EditDatum->text();
        // Leaving the field with the date untouched ends here, without parsing or a message.
        if (text == hlavicka_.Datum.toString(QStringLiteral("dd.MM.yyyy"))) return;
        // a date that is none: the message, the document's date as it was
        if (const QString chyba = PorizeniSluzba::CtiDatum(text, hlavicka_.Datum); !chyba.isEmpty()) ui::ShowMessage(chyba);
        // Written back in either case: a good date gets its full form, a bad one gives way to the
        // document's date.
        EditDatum->setText(hlavicka_.Datum.toString(QStringLiteral("dd.MM.yyyy")));
    });

    // the date confirmed with Enter: on to the items
    connect(EditDatum, &QLineEdit::returnPressed, this, [this] {
        if ((bF2 || bF9) && !EditDatum->isReadOnly()) GridA13->setFocus();
    });
}

// Under the items: the calendar, the employee's dates, the holiday and the
// rates, the month's absences.
void TFormM13::postavSouhrny(QVBoxLayout* hlavni)
{
    LabelKalendar = new QLabel(TabList2);
    LabelKalendar->setObjectName(QStringLiteral("LabelKalendar"));
    hlavni->addWidget(LabelKalendar);
    auto stitek = [&](QLabel*& l, const char* jmeno) {
        l = new QLabel(TabList2);
        l->setObjectName(QLatin1String(jmeno));
        hlavni->addWidget(l);
    };
    stitek(LabelNapocet, "LabelNapocet");
    stitek(LabelNastup, "LabelNastup");
    stitek(LabelVystup, "LabelVystup");
    stitek(LabelObdobiP, "LabelObdobiP");

    auto* skupiny = new QHBoxLayout;
    // Adds a titled box to the common row and returns its form layout, which the cteni calls then
    // fill.
    auto skupina = [&](const char* jmeno, const char* titulek) {
        auto* g = new QGroupBox(Tm13(titulek), TabList2);
        g->setObjectName(QLatin1String(jmeno));
        skupiny->addWidget(g);
        return new QFormLayout(g);
    };
    auto cteni = [&](QFormLayout* l, QLineEdit*& e, const char* jmeno, const char* popis) {
        // The layout was created on the group box, so its parent widget is the box and owns the
        // edit.
        e = new QLineEdit(l->parentWidget());
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        l->addRow(Tm13(popis), e);
    };
    QFormLayout* dov = skupina("GroupDovolena", "Dovolená");
    cteni(dov, EditDovNarokHod, "EditDovNarokHod", "Nárok");
    cteni(dov, EditDovZustMRHod, "EditDovZustMRHod", "Zůstatek MR");
    cteni(dov, EditDovCerpHod, "EditDovCerpHod", "Čerpáno");
    cteni(dov, EditDovCerpMesHod, "EditDovCerpMesHod", "V měsíci");
    cteni(dov, EditDovZustHod, "EditDovZustHod", "Zbývá");
    QFormLayout* taz = skupina("GroupSazby", "Tarif, sazby");
    cteni(taz, EditMesMzda, "EditMesMzda", "Měs.mzda");
    cteni(taz, EditHodSazba, "EditHodSazba", "Hod.sazba");
    cteni(taz, EditHodSazbPres, "EditHodSazbPres", "Sazba přesčas");
    cteni(taz, EditPriplatky, "EditPriplatky", "Sazba příplatky");
    cteni(taz, EditPrumPP, "EditPrumPP", "PP průměr/hod");
    hlavni->addLayout(skupiny);

    auto* abs = new QGroupBox(Tm13("Absence"), TabList2);
    abs->setObjectName(QStringLiteral("GroupAbsence"));
    auto* al = new QVBoxLayout(abs);
    // The seven columns match the seven texts nactiAbsence puts in each row, in the same order.
    GridAbsence = new QTableWidget(0, 7, abs);
    GridAbsence->setObjectName(QStringLiteral("GridAbsence"));
    GridAbsence->setHorizontalHeaderLabels({Tm13("Druh"), Tm13("Od"), Tm13("Do"), Tm13("Kal.dnů"), Tm13("Sazba"),
                                            Tm13("Hodin"), Tm13("Náhrada Kč")});
    GridAbsence->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridAbsence->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridAbsence->verticalHeader()->setVisible(false);
    al->addWidget(GridAbsence);
    hlavni->addWidget(abs);
}

void TFormM13::postavPostranniPanel()
{
    // the side panel: the list's period and the one employee's calculation
    {
        obdobiP = PridejFiltrSeznamu(RadioGroupObdobiP, "RadioGroupObdobiP", "Období", {"Měsíc", "Rok", "Všechno"});
        // Switching the choice toggles two buttons, the one released and the one pressed. Only the
        // pressed one is acted on, otherwise the list would be opened twice.
        connect(obdobiP, &QButtonGroup::idToggled, this, [this](int, bool zapnuto) {
            if (zapnuto) obdobiSeznamu();
        });
        btnVypocetMzdy = new QPushButton(Tm13("Výpočet mzdy"), Panel2);
        btnVypocetMzdy->setObjectName(QStringLiteral("btnVypocetMzdy"));
        connect(btnVypocetMzdy, &QPushButton::clicked, this, [this] { btnVypocetMzdyClick(); });
        if (auto* pl = qobject_cast<QBoxLayout*>(Panel2->layout())) pl->addWidget(btnVypocetMzdy);
    }
    ukazObdobiP();
    // The list begins with choice 0, the entry month, before any button is toggled by the user.
    f5editW2 = PorizeniSluzba::PodminkaObdobi(0, TM002.ObdobiP);
    // the settings window may move the entry period while the book is open
    if (FormM01)
        connect(FormM01, &TFormM01::ParametryZmeneny, this, [this] {
            // A document being entered keeps its period; StartProhlizeni redraws the period labels
            // when browsing resumes.
            if (bF2 || bF9) return;
            ukazObdobiP();
            obdobiSeznamu();
        });
    // Without this menu the two period actions are not created here, which is why later code tests
    // their pointers before use.
    if (MenuF8) {
        mnuF8A11 = MenuF8->addAction(Tm13("Uzávěrka období pořízení mezd"), this, [this] { PosunObdobi(1); });
        mnuF8A11->setObjectName(QStringLiteral("mnuF8A11"));
        mnuF8A12 = MenuF8->addAction(Tm13("Návrat do přechozího období"), this, [this] { PosunObdobi(-1); });
        mnuF8A12->setObjectName(QStringLiteral("mnuF8A12"));
        mnuF8A21 = MenuF8->addAction(Tm13("Výstup dat pořízených mezd"), this, [this] { mnuF8A21Click(); });
        mnuF8A21->setObjectName(QStringLiteral("mnuF8A21"));
    }
    povolEditaci(false);
}

void TFormM13::ukazObdobiP()
{
    // For month 5 of 2024 the label ends in 5/2024, and the first two list choices read Měsíc - 5
    // and Rok - 2024.
    LabelObdobiP->setText(Tm13("Období pořízení %1/%2").arg(TM002.MesP).arg(TM002.RokP));
    if (obdobiP) {
        if (auto* b = obdobiP->button(0)) b->setText(Tm13("Měsíc - %1").arg(TM002.MesP));
        if (auto* b = obdobiP->button(1)) b->setText(Tm13("Rok - %1").arg(TM002.RokP));
    }
}

void TFormM13::obdobiSeznamu()
{
    // The condition is always renewed, but the list is reopened only if it was open already. A
    // closed one picks the condition up when it is opened.
    f5editW2 = PorizeniSluzba::PodminkaObdobi(obdobiP ? obdobiP->checkedId() : 0, TM002.ObdobiP);
    if (pFIBDataSet1->Active()) {
        OpenDS1();
        // The focus goes to the list only when its page is in front, so the detail page does not
        // lose it.
        if (DBGrid1->isVisible() && PageControl1->currentIndex() == 0) DBGrid1->setFocus();
    }
}

// The employee's absences begun in the entry month, their days into the totals.
void TFormM13::nactiAbsence()
{
    // Without an employee the vector stays empty, which clears the grid and makes the sick days
    // those of no absence, so a new entry does not keep the last document's rows.
    std::vector<TAbsenceMesice> a;
    if (hlavicka_.CPracov > 0) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        a = PorizeniSluzba::AbsenceMesice(tr, hlavicka_.CPracov, TM002.ObdobiP);
    }
    // spoctiNapocet takes these days off the fund, so this method has to run before ukazHlavicku.
    hlavicka_.DnyNemoc = PorizeniSluzba::DnyNemoci(a);
    GridAbsence->setRowCount(int(a.size()));
    for (int r = 0; r < int(a.size()); ++r) {
        const TAbsenceMesice& x = a[size_t(r)];
        const QString t[] = {x.Druh,
                             x.NemocOd.toString(QStringLiteral("dd.MM.yyyy")),
                             x.NemocDo.toString(QStringLiteral("dd.MM.yyyy")),
                             QString::number(x.DnuKal),
                             TextCastkyMezd(x.Sazba, 2),
                             TextCastkyMezd(x.Hod, 2),
                             TextCastkyMezd(x.KcNahrDPN, 2)};
        for (int c = 0; c < 7; ++c) GridAbsence->setItem(r, c, new QTableWidgetItem(t[c]));
    }
}

void TFormM13::ukazDovolenou()
{
    // Reckoned anew from the current lines on each call, so a changed line shows in the balance at
    // once.
    PorizeniSluzba::Dovolena(hlavicka_, polozky_);
    const bool je = hlavicka_.CPracov > 0;
    // Without an employee the fields are blank rather than zero.
    auto ukaz = [je](QLineEdit* e, const Currency& c) { e->setText(je ? TextCastkyMezd(c, 2) : QString()); };
    ukaz(EditDovNarokHod, hlavicka_.DovNarokHod);
    ukaz(EditDovZustMRHod, hlavicka_.DovZustMRHod);
    ukaz(EditDovCerpHod, hlavicka_.DovCerpHod);
    ukaz(EditDovCerpMesHod, hlavicka_.DovCerpMesHod);
    ukaz(EditDovZustHod, hlavicka_.DovZustHod);
    // a balance drawn below nothing is shown yellow
    const bool zaporny = je && (TM001.Rok <= 2020 ? hlavicka_.DovZust : hlavicka_.DovZustHod) < Currency();
    EditDovZustHod->setStyleSheet(zaporny ? QStringLiteral("background-color: yellow") : QString());
    EditDovZustHod->setProperty("zaporny", zaporny);
    ukaz(EditMesMzda, hlavicka_.MesMzda);
    ukaz(EditHodSazba, hlavicka_.HodSazba);
    ukaz(EditHodSazbPres, hlavicka_.HodSazbPres);
    ukaz(EditPriplatky, hlavicka_.Priplatky);
    ukaz(EditPrumPP, hlavicka_.PrumPP);
}

// The firm's calendar of the entry month, its holidays counted apart; without
// it the month as the public holidays of its year make it.
void TFormM13::nastavKalendar()
{
    // These values stand unless the firm's calendar replaces them below, so either early return
    // leaves the head filled.
    PorizeniSluzba::Kalendar(hlavicka_);
    if (!FormM01 || hlavicka_.Obdobi <= 0) return;
    // The period is year times 100 plus month, so 202405 gives month 5. With 2 as the second
    // argument the results are read from TM002; spoctiNapocet passes 1 and reads TM001.
    FormM01->NaplnDnyM001(hlavicka_.Obdobi % 100, 2);
    if (FormM01->ChybiMesicKalendare != 0) return;
    hlavicka_.Dnu = TM002.Dnu;
    hlavicka_.PracDnu = TM002.PracDnu;
    hlavicka_.Volnych = TM002.Volnych;
    hlavicka_.Svatku = TM002.Svatku;
}

// The items' days and hours against the fund of the payroll month, a start or
// leaving inside it taking its days away.
void TFormM13::spoctiNapocet()
{
    // Called before the employee is tested, so that an empty head also blanks the holiday and rate
    // fields.
    ukazDovolenou();
    if (hlavicka_.CPracov <= 0) {
        LabelNapocet->clear();
        LabelNastup->clear();
        LabelVystup->clear();
        return;
    }
    Currency dny, hodiny, kc;
    for (const TPolozkaMzdy& p : polozky_) {
        bool ok = false;
        const int n = p.Nap.trimmed().toInt(&ok);
        // A text that is no number counts as 0 and so enters all three totals.
        const int nap = ok ? n : 0;
        // The three limits differ. A value of 2 counts in days, hours and crowns, 5 in days and
        // crowns, 14 in none of them, and 15 in crowns only.
        if (nap < 14) dny = dny + p.DnyVP;
        if (nap < 3) hodiny = hodiny + p.HodVP;
        if (nap != 14) kc = kc + p.KcMzdy;
    }
    int dnuMes = TM001.DnuMes, pracMes = TM001.PracDnuMes;
    if (FormM01 && TM001.Mes > 0) {
        // Refreshes the days of the payroll month, which is not necessarily the entry month; the
        // two values are therefore read from TM001 again after the call.
        FormM01->NaplnDnyM001(TM001.Mes, 1);
        dnuMes = TM001.DnuMes;
        pracMes = TM001.PracDnuMes;
    }
    const TFondMesice f = PorizeniSluzba::Fond(TM001.ObdobiMzdy, dnuMes, pracMes, hlavicka_.DatNast, hlavicka_.DatUkon,
                                               [](const QDate& d) { return SvatkyMezd::PracovniDen(d); });
    // The employee's Uvazek times the working days left in the fund: 8 with 21 days makes 168
    // hours.
    const Currency hodFond = hlavicka_.Uvazek * Currency::fromInt(f.PracDnu);
    // the days left of the fund after the items and the absences begun in the month
    const Currency zbyva = Currency::fromInt(f.Dnu - hlavicka_.DnyNemoc) - dny;
    QString text = Tm13("Dny %1   Hodiny %2   Kč %3   Fond dní %4   Fond hodin %5")
                       .arg(TextCastkyMezd(dny, 2), TextCastkyMezd(hodiny, 2), TextCastkyMezd(kc, 2))
                       .arg(f.Dnu)
                       .arg(TextCastkyMezd(hodFond, 2))
                   + Tm13("   Dny nemoci %1   Zbývá dnů %2").arg(hlavicka_.DnyNemoc).arg(TextCastkyMezd(zbyva, 2));
    // Shown only when the two differ, entered hours minus fund: 160 against 168 reads -8.
    if (hodFond != hodiny) text += Tm13("  Rozdíl = ") + TextCastkyMezd(hodiny - hodFond, 2);
    LabelNapocet->setText(text);
    LabelNastup->setText(f.Nastup);
    LabelVystup->setText(f.Ukonceni);
}

// Closes the entry month with 1 or goes back with -1. The change is confirmed by the user and
// written first; the screen follows only after the write has succeeded.
void TFormM13::PosunObdobi(int oKolik)
{
    if (bF2 || bF9) return;
    const int mes = TM002.MesP;
    // The move stays inside one year. This is also what lets the period be changed by plain
    // subtraction in the question: 202405 gives 202404, while 202401 is refused before it could
    // give 202400.
    if (oKolik > 0 && mes >= 12) {
        ui::ShowMessage(Tm13("Již je nastaveno poslední období (12) roku !"));
        return;
    }
    if (oKolik < 0 && mes <= 1) {
        ui::ShowMessage(Tm13("Je nastaveno první období (1) roku !"));
        return;
    }
    const QString otazka = oKolik > 0 ? Tm13("Opravdu uzavřít období ") + QString::number(TM002.ObdobiP) + Tm13(" ?")
                                      : Tm13("Opravdu provést návrat do období ") + QString::number(TM002.ObdobiP - 1)
                                            + Tm13(" ?");
    if (!ui::Question(otazka)) return;
    TUkonKnihy u;
    u.zmena = oKolik > 0 ? Tm13("Uzávěrka období pořízení mezd") : Tm13("Návrat do předchozího období pořízení mezd");
    u.klice = QString::number(TM002.ObdobiP);
    u.rutina = oKolik > 0 ? QStringLiteral("TFormM13.mnuF8A11Click") : QStringLiteral("TFormM13.mnuF8A12Click");
    u.zprava = oKolik > 0 ? Tm13("Při uzávěrce pořízení mezd došlo k chybě !")
                          : Tm13("Při návratu do předchozího období pořízení mezd došlo k chybě !");
    const int cu = TH002.LanCisloPC, nove = mes + oKolik;
    // Both numbers are captured by value, so the work uses what was confirmed and not what TM002
    // holds when it runs.
    u.prace = [cu, nove](TTransakceKnihy& t) { PorizeniSluzba::ZmenObdobi(t, cu, nove); };
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    // An unfinished operation leaves the period, labels and list on screen untouched.
    if (const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M002")); !v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // The labels and the list condition are built from TM002, so the parameters are read again
    // before them.
    if (FormM01) FormM01->NactiParametry();
    ukazObdobiP();
    obdobiSeznamu();   // the list follows the new entry month
}

void TFormM13::povolEditaci(bool ano)
{
    // In a correction the employee stays locked, as the document belongs to him; the date and the
    // lines open in both modes.
    EditCPracov->setReadOnly(!ano || bF9);
    EditPrijmeni->setReadOnly(!ano || bF9);
    EditDatum->setReadOnly(!ano);
    GridA13->setEditTriggers(ano ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                       | QAbstractItemView::EditKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
}

void TFormM13::ukazHlavicku()
{
    // Zero in a number means not set yet and is shown as an empty field.
    EditCPracov->setText(hlavicka_.CPracov > 0 ? QString::number(hlavicka_.CPracov) : QString());
    EditPrijmeni->setText(hlavicka_.Prijmeni);
    EditJmeno->setText(hlavicka_.Jmeno);
    EditObdobi->setText(hlavicka_.Obdobi > 0 ? QString::number(hlavicka_.Obdobi) : QString());
    EditDoklad->setText(hlavicka_.Doklad > 0 ? QString::number(hlavicka_.Doklad) : QString());
    EditDatum->setText(hlavicka_.Datum.toString(QStringLiteral("dd.MM.yyyy")));
    LabelKalendar->setText(Tm13("Prac.dnů %1   Svátky %2   Volných %3   Celkem %4")
                               .arg(hlavicka_.PracDnu)
                               .arg(hlavicka_.Svatku)
                               .arg(hlavicka_.Volnych)
                               .arg(hlavicka_.Dnu));
    // Last, because the totals need the sick days and the calendar step done by the callers
    // beforehand.
    spoctiNapocet();
}

void TFormM13::ukazRadek(int r)
{
    // The former state is put back at the end, so a call from ukazRadky does not unmute the signal
    // before its remaining rows are drawn.
    const bool plni = plni_;
    plni_ = true;
    const TPolozkaMzdy& p = polozky_[r];
    // The order is that of kSloupce13. The rate has four decimals, the other numbers two.
    const QString texty[] = {p.DruhMzd,
                             p.NazevDruhMzd,
                             p.StredB,
                             p.AnalB,
                             p.Vykon,
                             p.Zakazka,
                             TextCastkyMezd(p.DnyVP, 2),
                             TextCastkyMezd(p.HodVP, 2),
                             TextCastkyMezd(p.MnozPR, 2),
                             TextCastkyMezd(p.SazbaMzd, 4),
                             TextCastkyMezd(p.KcMzdy, 2),
                             TextCastkyMezd(p.KcVnitropod, 2)};
    // The flags hold the mode at the time of drawing, so rows drawn while browsing take no typing
    // until they are drawn again in an entry.
    const bool edit = bF2 || bF9;
    for (int c = 0; c < int(std::size(kSloupce13)); ++c) {
        auto* it = GridA13->item(r, c);
        if (!it) {
            it = new QTableWidgetItem;
            GridA13->setItem(r, c, it);
        }
        it->setText(texty[c]);
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (edit && kSloupce13[c].upravitelny) f |= Qt::ItemIsEditable;
        it->setFlags(f);
    }
    plni_ = plni;
}

void TFormM13::ukazRadky()
{
    // Setting the row count, creating the cells and writing their texts must not pass for typing,
    // so the signal is muted throughout.
    plni_ = true;
    GridA13->setRowCount(int(polozky_.size()));
    for (int r = 0; r < int(polozky_.size()); ++r) ukazRadek(r);
    plni_ = false;
}

void TFormM13::pridejPrazdnyRadek()
{
    // a new line is charged to the employee's own centre and analytic
    TPolozkaMzdy p;
    p.StredB = hlavicka_.StredA.trimmed();
    p.AnalB = hlavicka_.AnalA.trimmed();
    // Grid row r is always the item at index r, so the vector and the row count have to grow
    // together.
    polozky_.push_back(p);
    GridA13->setRowCount(int(polozky_.size()));
    ukazRadek(int(polozky_.size()) - 1);
}

// Takes one typed cell into its line: the value is checked by the kind of column, the amount and
// totals are reckoned, and the row is drawn again from the line. The redraw also removes a
// rejected text, since the line then still holds the old value. The first message found is the one
// shown.
void TFormM13::bunkaZmenena(int r, int c)
{
    if (plni_ || (!bF2 && !bF9) || r < 0 || r >= int(polozky_.size())) return;
    TPolozkaMzdy& p = polozky_[r];
    // The whole line is kept, because a change of wage type or days can alter other fields as
    // well.
    const TPolozkaMzdy puvodni = p;
    const QString s = Sloupce()[c];
    const QString t = GridA13->item(r, c) ? GridA13->item(r, c)->text() : QString();
    QString chyba;
    if (s == QLatin1String("DRUHMZD")) {
        // checked in the wage types through the picker: a code not found opens the list
        QString kod = t.trimmed();
        // Either an unknown code or a cancelled pick makes this false; the line then keeps its
        // former wage type.
        if (!kod.isEmpty() && vyberKodu(kod, QStringLiteral("DRUHMZD"), QStringLiteral("MC04"), QString())) {
            p.DruhMzd = kod;
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            // The wage type's data must be in the line before the rate and the default days are
            // set from it and the head.
            if (PorizeniSluzba::DruhMzdy(tr, p)) {
                PorizeniSluzba::NastavSazbu(p, hlavicka_);
                PorizeniSluzba::VychoziDny(p, hlavicka_);
            }
        } else if (!kod.isEmpty()) {
            chyba = Tm13("Neznámý druh mzdy !");
        } else {
            p.DruhMzd.clear();
        }
    } else if (s == QLatin1String("STREDB")) {
        QString kod = t.trimmed();
        // With the centre switched off in the settings the code is taken as typed. A cancelled
        // pick keeps the former centre.
        if (kod.isEmpty() || TM002.Stred <= 0 || vyberKodu(kod, QStringLiteral("STRED"), QStringLiteral("HC51"), QString()))
            p.StredB = kod;
    } else if (s == QLatin1String("ANALB")) {
        // the centre's analytics, the centre bound into the picker's query
        p.AnalB = t.trimmed();
        // The analytic is stored before the check, so unlike the centre it stays as typed when the
        // pick is cancelled.
        if (!p.AnalB.isEmpty() && TM002.Anal > 0) {
            bool nalezena = false;
            {
                // The block ends the transaction before the picker can open and wait for the user.
                db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
                nalezena = PorizeniSluzba::AnalytikaStrediska(tr, p.StredB, p.AnalB);
            }
            if (!nalezena) {
                QString kod = p.AnalB;
                if (vyberKodu(kod, QStringLiteral("ANAL"), QStringLiteral("HC52"), PorizeniSluzba::DotazAnalytik(),
                              {{QStringLiteral("STRED"), p.StredB.trimmed()}}))
                    p.AnalB = kod;
            }
        }
    } else if (s == QLatin1String("VYKON")) {
        p.Vykon = t.trimmed();
        // Checked only for lines whose KontrVyk is 1 and when the setting asks for it; otherwise
        // the typed text stands.
        if (!p.Vykon.isEmpty() && TM002.Vykon > 0 && p.KontrVyk.trimmed() == QLatin1String("1")) {
            int stav = 0;
            {
                db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
                stav = PorizeniSluzba::VykonStrediska(tr, p.StredB, p.Vykon);
            }
            QString kod = p.Vykon;
            // State 2 offers the list HC53, state 1 the list HC54 narrowed to the line's centre,
            // both only with centres set to 1. Other states, and a cancelled pick, leave the typed
            // code.
            if (stav == 2 && TM002.Stred == 1 && vyberKodu(kod, QStringLiteral("VYKON"), QStringLiteral("HC53"), QString()))
                p.Vykon = kod;
            else if (stav == 1 && TM002.Stred == 1
                     && vyberKodu(kod, QStringLiteral("VYKON"), QStringLiteral("HC54"), PorizeniSluzba::DotazVykonu(p.StredB),
                                  {{QStringLiteral("STRED"), p.StredB.trimmed()}}))
                p.Vykon = kod;
        }
    } else if (s == QLatin1String("ZAKAZKA")) {
        QString kod = t.trimmed();
        // Only the setting 1 checks the order against its list; with other values the code is free
        // text.
        if (kod.isEmpty() || TM002.Zakazka != 1 || vyberKodu(kod, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString()))
            p.Zakazka = kod;
    } else {
        Currency v;
        // An unreadable number leaves the line's value alone, and the redraw brings it back to the
        // cell.
        if (!CtiCastkuMezd(t, v)) chyba = Tm13("Chybně zadaná hodnota !");
        else if (s == QLatin1String("DNYVP")) {
            p.DnyVP = v;
            // Days reset the hours too, so hours that differ have to be typed after the days.
            PorizeniSluzba::HodinyZeDnu(p, hlavicka_);
        } else if (s == QLatin1String("HODVP")) p.HodVP = v;
        else if (s == QLatin1String("MNOZPR")) p.MnozPR = v;
        else if (s == QLatin1String("SAZBAMZD")) p.SazbaMzd = v;
        else if (s == QLatin1String("KCVNITROPOD")) p.KcVnitropod = v;
    }
    // The amount comes before the total, which is summed over all lines. A line without a wage
    // type gets no amount check.
    if (chyba.isEmpty() && !p.DruhMzd.isEmpty()) chyba = PorizeniSluzba::Castka(p, hlavicka_);
    if (chyba.isEmpty()) chyba = PorizeniSluzba::KontrolaSouctu(polozky_);
    // an amount or a total beyond the range: the line stays as it was
    if (chyba == PorizeniSluzba::textVelkaCastkaPolozky || chyba == PorizeniSluzba::textVelkySoucetMezd) p = puvodni;
    // The warnings come after the line may have been put back, and do not undo it: the value stays
    // and the user is only told.
    if (chyba.isEmpty() && !p.DruhMzd.isEmpty()) chyba = PorizeniSluzba::Varovani(p, s);
    if (chyba.isEmpty()) chyba = PorizeniSluzba::VarovaniDovolene(hlavicka_, polozky_, r, s, TM001.Rok);
    ukazRadek(r);
    spoctiNapocet();
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        GridA13->setCurrentCell(r, c);
    }
}

void TFormM13::nactiDoklad(qint64 doklad)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    PorizeniSluzba::NactiDoklad(tr, doklad, hlavicka_, polozky_);
    // The order matters: the document gives the employee and period, the absences need the
    // employee, the calendar needs the period, and ukazHlavicku reckons the totals from all of
    // them.
    PorizeniSluzba::DovolenaPoNacteni(hlavicka_, polozky_);
    nactiAbsence();
    nastavKalendar();
    ukazHlavicku();
    ukazRadky();
}

// Finds the employee of a new entry and then either opens a fresh document or, if his month has
// one already, turns the entry into its correction.
void TFormM13::PracovnikZadan(QLineEdit* zdroj)
{
    if (!zdroj) zdroj = EditCPracov;
    // Once the employee is accepted both fields are locked, so a later signal from them ends here.
    if (!bF2 || zdroj->isReadOnly()) return;
    const QString t = zdroj->text().trimmed();
    if (t.isEmpty()) return;
    const bool podleJmena = zdroj == EditPrijmeni;
    // checked in the employees through the picker: a number or surname not found opens the list
    QString kod = t;
    // only the employees not gone before the entry month
    const int obd = hlavicka_.Obdobi;
    // The period 202405 gives 1 May 2024; with no period set it is 1 January of the current year.
    const QDate od(obd > 0 ? obd / 100 : programtime::today().year(), obd > 0 ? obd % 100 : 1, 1);
    if (!vyberKodu(kod, podleJmena ? QStringLiteral("PRIJMENI") : QStringLiteral("CPRACOV"), QStringLiteral("M020"),
                   DotazVyberuZamestnancu(podleJmena), {{QStringLiteral("DatumOd"), od}})) {
        zdroj->setFocus();
        return;
    }
    if (podleJmena) {
        // the picked row gives the employee's number
        MemTable& c = FormC01().pFIBDataSetC;
        // An empty result fails the conversion to a number below and ends in the message that the
        // employee does not exist.
        kod = c.isActive() && !c.IsEmpty() && c.hasField(QStringLiteral("CPRACOV"))
                  ? QString::number(c.FieldByName(QStringLiteral("CPRACOV")).AsInteger())
                  : QString();
    }
    bool ok = false;
    const int c = kod.toInt(&ok);
    // Filled apart from hlavicka_, so an unknown employee leaves the shown head as it was.
    THlavickaPorizeni h;
    h.Obdobi = hlavicka_.Obdobi;
    qint64 doklad = 0;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (!ok || !PorizeniSluzba::Pracovnik(tr, c, h)) {
            ui::ShowMessage(Tm13("Pracovník č. ") + t + Tm13(" neexistuje !"));
            EditCPracov->setFocus();
            return;
        }
        // Zero means that the employee has no document in this period.
        doklad = PorizeniSluzba::DokladPracovnika(tr, c, h.Obdobi);
    }
    EditCPracov->setReadOnly(true);
    EditPrijmeni->setReadOnly(true);
    if (doklad != 0) {
        // the employee's month is entered already: this entry corrects that document
        nactiDoklad(doklad);
        // PripravZapis and btnZapsatClick read these flags, so after the switch the write goes out
        // as a correction and not as a second document.
        bF2 = false;
        bF9 = true;
        PageControl1->setTabText(1, Tm13("Oprava"));
        ukazRadky();
        GridA13->setFocus();
        GridA13->setCurrentCell(0, 0);
        return;
    }
    h.Doklad = hlavicka_.Doklad;   // the number shown for the new document
    h.Datum = hlavicka_.Datum;
    hlavicka_ = h;
    PorizeniSluzba::DovolenaPoNacteni(hlavicka_, polozky_);
    nactiAbsence();
    nastavKalendar();
    ukazHlavicku();
    // The grid gets its first line only now, when the employee whose centre and analytic it takes
    // over is known.
    if (polozky_.empty()) pridejPrazdnyRadek();
    GridA13->setCurrentCell(0, 0);
    // the workstation that dates its documents goes to the date first
    if (TM002.Datum == 1) EditDatum->setFocus();
    else GridA13->setFocus();
}

bool TFormM13::eventFilter(QObject* o, QEvent* e)
{
    // Esc in the employee number leaves an entry that holds no item yet
    if (o == EditCPracov && e->type() == QEvent::KeyPress && (bF2 || bF9)
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // All four values must be empty in every line, and no lines at all count as empty too. A
        // line with only its preset centre does not stop Esc.
        const bool prazdne = std::all_of(polozky_.begin(), polozky_.end(), [](const TPolozkaMzdy& p) {
            return p.DruhMzd.isEmpty() && p.KcMzdy == Currency() && p.DnyVP == Currency() && p.HodVP == Currency();
        });
        if (prazdne) {
            btnZrusitClick();
            return true;
        }
    }
    // Lines can be added only when the employee is known.
    if (o == GridA13 && e->type() == QEvent::KeyPress && (bF2 || bF9) && hlavicka_.CPracov > 0) {
        auto* k = static_cast<QKeyEvent*>(e);
        // In a grid without rows the current row is -1 and so is the count less one, so Down
        // creates the first line as well.
        if (k->key() == Qt::Key_Down && GridA13->currentRow() == GridA13->rowCount() - 1) {
            pridejPrazdnyRadek();
            GridA13->setCurrentCell(GridA13->rowCount() - 1, 0);
            return true;
        }
        // Enter goes to the next column that takes typing, past the last one
        // to the next line, and past the last line to a new one
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            int r = std::max(0, GridA13->currentRow()), c = GridA13->currentColumn();
            // A column hidden by the settings is passed over like one that takes no typing.
            auto bere = [this](int sl) { return !GridA13->isColumnHidden(sl) && kSloupce13[sl].upravitelny; };
            // From column 0 the step skips the name in column 1 and stops at 2, or at 6 when
            // columns 2 to 5 are hidden.
            do ++c; while (c < GridA13->columnCount() && !bere(c));
            if (c >= GridA13->columnCount()) {
                c = 0;
                while (c < GridA13->columnCount() && !bere(c)) ++c;
                // The new line raises the row count by one, which makes r a valid row again.
                if (++r >= GridA13->rowCount()) pridejPrazdnyRadek();
            }
            GridA13->setCurrentCell(r, c);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

void TFormM13::DetailSetFocus()
{
    // During an entry the page already shows the document being edited; reading it again would
    // overwrite the typed lines.
    if (bF2 || bF9) return;
    const qint64 d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
    if (d > 0) nactiDoklad(d);
}

void TFormM13::StartProhlizeni()
{
    povolEditaci(false);
    ukazObdobiP();
    if (mnuF8A11) mnuF8A11->setEnabled(true);
    if (mnuF8A12) mnuF8A12->setEnabled(true);
}

// Prepares the page for a new entry or a correction. The columns are set for both; after that a
// new entry starts from an empty head and a correction from the document of the current list row.
void TFormM13::StartPorizeni()
{
    opakujF2 = true;
    // the entry period moves only between entries
    if (mnuF8A11) mnuF8A11->setEnabled(false);
    if (mnuF8A12) mnuF8A12->setEnabled(false);
    // the line columns the workstation's entry settings ask for
    GridA13->setColumnHidden(sloupec(QStringLiteral("STREDB")), TM002.Stred <= 0);
    GridA13->setColumnHidden(sloupec(QStringLiteral("ANALB")), TM002.Anal <= 0);
    GridA13->setColumnHidden(sloupec(QStringLiteral("VYKON")), TM002.Vykon <= 0);
    GridA13->setColumnHidden(sloupec(QStringLiteral("ZAKAZKA")), TM002.Zakazka <= 0);
    GridA13->setColumnHidden(sloupec(QStringLiteral("KCVNITROPOD")), TM002.ZpusVn <= 0);
    if (bF2) {
        hlavicka_ = THlavickaPorizeni{};
        // Set before nastavKalendar, which takes its month from the head.
        hlavicka_.Obdobi = TM002.ObdobiP;
        {
            // the number it would get now; the write reserves its own
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            hlavicka_.Doklad = PorizeniSluzba::NahledCisla(tr);
        }
        nastavKalendar();
        polozky_.clear();
        // The head has no employee yet, so this only empties the absence grid and the sick days.
        nactiAbsence();
        ukazHlavicku();
        ukazRadky();
        povolEditaci(true);
        EditCPracov->setFocus();
    } else if (bF9) {
        nactiDoklad(pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong());
        povolEditaci(true);
        // Drawn again with the correction on, so that the cells of the editable columns accept
        // typing.
        ukazRadky();
        GridA13->setFocus();
    }
}

void TFormM13::btnVypocetMzdyClick()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("M030"), QStringLiteral("F2"))) {
        ui::ShowMessage(Tm13("Nemáte oprávnění pro výpočet mezd !"));
        return;
    }
    // The service compares the entry period with the payroll period; a text in return is the
    // reason for refusing.
    if (const QString r = PorizeniSluzba::KontrolaObdobiVypoctu(TM002.ObdobiP, TM002.MesP, TM001.ObdobiMzdy, TM001.Mes);
        !r.isEmpty()) {
        ui::ShowMessage(r);
        return;
    }
    // The employee is the one in the current list row, not the one in hlavicka_.
    SpoctiMzdu(pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt());
}

void TFormM13::SpoctiMzdu(int cPracov)
{
    switch (VypocetMzdyPracovnika(cPracov, this)) {
    case TVysledekVypoctu::Zapsano: UkazPrubeh(Tm13("Mzda zapsána !")); break;
    case TVysledekVypoctu::Nedokonceno: ui::ShowMessage(Tm13("Zápis vypočtené mzdy nebyl dokončen !")); break;
    // Other results pass without a message here.
    default: break;
    }
}

void TFormM13::btnZapsatClick(QObject* sender)
{
    // The mode, the count and the employee are taken before the base method runs, because it can
    // end the entry or begin the next one, and StartPorizeni then clears the head.
    const bool oprava = bF9;
    const int pred = PocetVet1;
    const int c = hlavicka_.CPracov;
    TFormH90::btnZapsatClick(sender);
    // a new entry counts once written, a correction ends
    const bool zapsano = oprava ? !bF9 : PocetVet1 > pred;
    // The calculation is offered only when the month just entered is also the payroll month.
    if (!zapsano || c <= 0 || TM002.ObdobiP != TM001.ObdobiMzdy) return;
    if (ui::Question(Tm13("Provést výpočet mzdy ?"))) SpoctiMzdu(c);
}

void TFormM13::btnOpravitClick(QObject* sender)
{
    // the right first: without it the period is no matter
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(Tm13("Nemáte oprávnění pro opravy !"));
        return;
    }
    // The period is that of the list row, since the document itself is not loaded until the base
    // method starts the correction.
    const int o = pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt();
    if (const QString r = PorizeniSluzba::KontrolaOpravy(o, TM002.ObdobiP); !r.isEmpty()) {
        ui::ShowMessage(r);
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormM13::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    GridA13->setFocus();   // a cell still being typed is committed
    if (hlavicka_.CPracov <= 0) {
        ui::ShowMessage(Tm13("Není zadán pracovník !"));
        EditCPracov->setFocus();
        // The method returns nothing, so each refusal is reported through this flag, together with
        // a message and, where it helps, the focus.
        chybaZap = true;
        return;
    }
    // an empty last line is no item
    while (!polozky_.empty() && polozky_.back().DruhMzd.isEmpty() && polozky_.back().KcMzdy == Currency()
           && polozky_.back().DnyVP == Currency() && polozky_.back().HodVP == Currency())
        polozky_.pop_back();
    // The rows are drawn again so that the grid matches the shortened vector before a row is
    // selected by its index.
    ukazRadky();
    if (polozky_.empty()) {
        ui::ShowMessage(Tm13("Nejsou zadány žádné mzdy !"));
        chybaZap = true;
        return;
    }
    QString zprava;
    // The result is the index of the faulty line, or a negative number when the lines pass; 0 is
    // therefore a fault in the first line.
    if (const int r = PorizeniSluzba::Kontrola(polozky_, zprava); r >= 0) {
        ui::ShowMessage(zprava);
        GridA13->setCurrentCell(r, 0);
        chybaZap = true;
    }
}

// Describes the write without doing it: texts for the record and for failure, and the work to be
// run in the transaction it is given.
void TFormM13::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.zmena = bF2 ? Tm13("Zápis pořízení mezd") : Tm13("Oprava pořízení mezd");
    u.klice = QString::number(hlavicka_.CPracov);
    u.rutina = QStringLiteral("TFormM13.ZapisData");
    u.zprava = Tm13("Při zápisu došlo k chybě !");
    const THlavickaPorizeni h = hlavicka_;
    const std::vector<TPolozkaMzdy> polozky = polozky_;
    const bool novy = bF2;
    const int cu = TH002.CU;
    // The head, the lines and the mode are captured as copies, so the work does not read the
    // form's members when it runs.
    u.prace = [h, polozky, novy, cu](TTransakceKnihy& t) { PorizeniSluzba::Zapis(t, h, polozky, novy, cu); };
    // The document number and period identify the written row by its two keys.
    klic1 = QString::number(h.Doklad);
    klic2 = QString::number(h.Obdobi);
}

void TFormM13::PripravDataTisk(int, const QString&, bool& konecTisk)
{
    konecTisk = false;
}

void RegistrujPorizeniMezd()
{
    // Connects the menu command and the table M140 with this form, so the book can be opened by
    // its description.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM13"),
        .tabulka = QStringLiteral("M140"),
        .prikaz = QStringLiteral("mnuPorizeniMezd"),
        .titulek = Tm13("Pořízení mezd"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM13>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}

void TFormM13::mnuF8A21Click()
{
    const int obdobi = TM002.ObdobiP;
    QByteArray obsah;
    int pocet = 0;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The content is made whole before a file is chosen, and pocet comes back through the
        // reference. An empty month therefore ends with a message and no file dialog.
        obsah = VystupPorizeni::Obsah(t, obdobi, pocet);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (pocet == 0) {
        ui::ShowMessage(Tm13("V aktuálním období ") + QString::number(obdobi) + Tm13(" nejsou žádné mzdy pořízeny !"));
        return;
    }
    const QString soubor = ui::ChooseFile(Tm13("Výstup dat pořízených mezd"), VratPracovniSlozku() + VystupPorizeni::NazevSouboru(obdobi),
                                          Tm13("Soubory TXT (*.txt)"), true);
    // An empty name means the choice was cancelled; nothing has been written by then.
    if (soubor.trimmed().isEmpty()) return;
    QString chyba;
    // The transaction has ended with its block above, so writing the file holds nothing open in
    // the database.
    if (!VystupPorizeni::Zapis(obsah, soubor, chyba)) {
        ui::ErrorBox(Tm13("Soubor ") + soubor + Tm13(" nelze zapsat: ") + chyba);
        return;
    }
    ui::ShowMessage(Tm13("Soubor dat pořízení mezd byl uložen do\r") + soubor + QStringLiteral(" !"));
}
