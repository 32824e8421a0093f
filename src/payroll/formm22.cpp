/*
 * Shows and edits the annual tax settlements of one chosen year as a list plus a scrolled detail
 * page generated from a table of rows. One settlement, edit_, backs the whole detail page: ukaz
 * copies it to the fields, opusteno takes a finished field back into it, has it recomputed and
 * calls ukaz again. The calculation has two paths. While browsing it builds the wage sheets and
 * stores settlements for all employees at once; during an entry or edit it fills edit_ for one
 * employee, and the book's save then writes it through PripravZapis. Deleting and printing work on
 * the marked employees found through f5key, with the current row supplying the year.
 */
#include "payroll/formm22.h"
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "payroll/cislamezd.h"
#include "payroll/mzdovelisty.h"
#include "payroll/podani/formularm5461.h"
#include "payroll/predanipodani.h"
#include "payroll/tiskmezd.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

namespace {

QString T22(const char* t) { return QString::fromUtf8(t); }
db::Database& firma22() { return DataModule1->pFIBDBData; }

// The detail page's rows: the column, its caption, whether it is an amount
// and whether the settlement computes it (never typed).
struct RadekDetailu {
    const char* sloupec;
    const char* popis;
    bool castka;
    bool vypocet;
};
// The order here is the order of rows on the page. A column name must be known either to
// SloupceCastek or to textPole, otherwise its field stays empty. The last flag makes the field
// read-only even during an edit: ZAKLAD1 to ZAKLAD3 are typed, while their total ZAKLAD is
// computed.
const RadekDetailu radkyDetailu[] = {
    {"CPRACOV", "Pracovník", false, false},   {"PRIJMENI", "Příjmení", false, false},
    {"JMENO", "Jméno", false, false},         {"RODCIS", "Rodné číslo", false, true},
    {"ULICE", "Adresa", false, true},         {"CP", "Číslo popisné", false, true},
    {"MESTO", "Obec", false, true},           {"PSC", "PSČ", false, true},
    {"ZDANOBD", "Zdaňovací období", false, true}, {"DATUM", "Datum zúčtování", false, true},
    {"STAV", "Stav", false, false},
    {"ZAKLAD1", "1. Z mezd", true, false},    {"ZAKLAD2", "Od jiných", true, false},
    {"ZAKLAD3", "Jiné příjmy", true, false},  {"ZAKLAD", "CELKEM", true, true},
    {"DARY", "2. § 15 odst. 1 Hodnota bezúplatného plnění", true, false},
    {"UROKY", "3. § 15 odst. 3 a 4 Úroky z úvěru (úvěrů)", true, false},
    {"PENZIJNI", "4. § 15 odst. 5 Příspěvky na penzijní připojištění, doplňkové PS", true, false},
    {"ZIVOTNI", "5. § 15 odst. 6 Pojistné na soukromé životní pojištění", true, false},
    {"ODBORY", "6. § 15 odst. 7 Členské příspěvky člena odborové organizace", true, false},
    {"ZKOUSKY", "7. § 15 odst. 8 Úhrady za zkoušky ověřující výsledky vzdělávání", true, false},
    {"NEZDCELK", "8. Nezdanitelné části celkem", true, true},
    {"SNIZZAKL", "9. Základ daně snížený o nezdanitelné části (zaokrouhlený na celá sta Kč dolů)", true, true},
    {"DAN", "10. Vypočtená daň", true, true},
    {"SLEVAEXEK", "11. Sleva na dani podle § 35 odst.4 zákona za zastavenou exekuci", true, false},
    {"SLEVAPOPL", "12. písm. a) základní sleva na poplatníka", true, false},
    {"SLEVAMANZ", "13. písm. b) na manželku (na manžela)", true, false},
    {"SLEVAINVC", "14. písm. c) základní sleva na invaliditu", true, false},
    {"SLEVAINVP", "15. písm. d) rozšířená sleva na invaliditu", true, false},
    {"SLEVAZTPP", "16. písm. e) na držitele průkazu ZTP/P", true, false},
    {"SLEVASTUD", "17. písm.  f) na studenta", true, false},
    {"SLEVASKOL", "18. písm. g) za umístění dítěte", true, false},
    {"SLEVACELK", "19. Slevy na dani podle §35 odst.4 a §35 ba zákona celkem", true, true},
    {"DANPOSL", "20. Daň po slevách na dani (částka musí být > 0)", true, true},
    {"ZALOHA1", "21. Sraženo zálohy - z mezd", true, false},
    {"ZALOHA2", "21. Sraženo zálohy - od jiných", true, false},
    {"ZALOHA", "21. Úhrn skutečně sražených záloh na daň (po slevách na dani)", true, true},
    {"PREPLATEK", "22. Přeplatek / Nedoplatek", true, true},
    {"DZNAROK", "23. Nárok celkem", true, false},
    {"DZSLEVA", "24. z toho sleva na dani", true, true},
    {"DZBONUS", "25. daňový bonus (ř. 23 - ř. 24)", true, true},
    {"ZUCTDANPO", "26. Daň po slevě (ř. 20 - ř. 24)", true, true},
    {"ZUCTROZDIL", "27. Rozdíl na dani po slevě (ř. 21 - ř. 26)", true, true},
    {"VYPLBONUS", "28. Vyplac. měs. daňové bonusy", true, false},
    {"ROZDBONUS", "29. Rozdíl na daň. bonusu (ř. 25 - ř. 28)", true, true},
    {"DOPLZUCT", "30. Doplatek ze zúčt. (kladná částka) / Nedoplatek ze zúčt. (záporná částka)", true, true},
    {"PREPNADANI", "31. a) - přeplatek na dani po slevě", true, true},
    {"DOPLBONUSU", "31. b) - doplatek na daňovém bonusu", true, true},
};

// Finds an amount by its column name, ignoring case, through the service's table of member
// pointers. The pointer returned leads into v itself, so writing through it changes that
// settlement, and it is valid just as long as v is. Null means that the column is no amount, which
// callers use to tell amounts from other fields.
Currency* clenCastky(RocniVyuctovaniDane::Vyuctovani& v, const QString& sloupec)
{
    for (const RocniVyuctovaniDane::SloupecCastky& s : RocniVyuctovaniDane::SloupceCastek())
        if (sloupec.compare(QLatin1String(s.sloupec), Qt::CaseInsensitive) == 0) return &(v.r.*s.clen);
    return nullptr;
}

// Gives the text a field shows for a column. opusteno compares the typed text with this same
// result, so a change in formatting here also changes what counts as an edit.
QString textPole(const RocniVyuctovaniDane::Vyuctovani& v, const QString& s)
{
    // clenCastky returns a writable pointer and needs a settlement that is not const, hence the
    // copy.
    RocniVyuctovaniDane::Vyuctovani kopie = v;
    if (Currency* c = clenCastky(kopie, s)) return TextCastkyMezd(*c, 0);
    // Numbers not above zero show as an empty field, so a new entry starts with a blank employee
    // number and not with 0.
    if (s == QLatin1String("CPRACOV")) return v.cPracov > 0 ? QString::number(v.cPracov) : QString();
    if (s == QLatin1String("ZDANOBD")) return v.r.zdanObd > 0 ? QString::number(v.r.zdanObd) : QString();
    if (s == QLatin1String("DATUM")) return v.datum.isValid() ? v.datum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    const QMap<QString, QString> t = {{"PRIJMENI", v.prijmeni}, {"JMENO", v.jmeno}, {"RODCIS", v.rodCis}, {"ULICE", v.ulice},
                                      {"CP", v.cp}, {"MESTO", v.mesto}, {"PSC", v.psc}, {"STAV", v.stav}};
    // A column missing from the map gives an empty text, not an error.
    return t.value(s).trimmed();
}

}   // namespace

TFormM22::TFormM22(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormM22"));
    Tabulka = "M051";
    auto* panel = new QWidget(TabList1);
    panel->setObjectName(QStringLiteral("PanelM22"));
    auto* pl = new QHBoxLayout(panel);
    pl->addWidget(new QLabel(T22("Rok zúčtování"), panel));
    RadioGroup2 = new QButtonGroup(this);
    // The button id is the distance from the payroll year, which rokVyuctovani subtracts again.
    // With TM001.Rok 2024 the buttons read 2024, 2023 and 2022 with ids 0, 1 and 2.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::number(TM001.Rok - i), panel);
        b->setObjectName(QStringLiteral("RokZuctovani%1").arg(i));
        RadioGroup2->addButton(b, i);
        rokyZuctovani << b;
        pl->addWidget(b);
    }
    // in December the year being closed, else the year before
    rokyZuctovani[TM001.Mes >= 12 ? 0 : 1]->setChecked(true);
    btnVypocet = new QPushButton(T22("Výpočet (F8)"), panel);
    btnVypocet->setObjectName(QStringLiteral("btnVypocet"));
    pl->addWidget(btnVypocet);
    pl->addStretch(1);
    // Index 0 puts the year choice above whatever the base class has already laid out on the list
    // page; a layout of another kind just gets the panel appended.
    if (auto* tl = qobject_cast<QVBoxLayout*>(TabList1->layout())) tl->insertWidget(0, panel);
    else if (TabList1->layout()) TabList1->layout()->addWidget(panel);
    // Must run before the connections below, because it creates btnVypocetPrac.
    postavDetail();
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this](int) { RadioGroup2Click(); });
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnVypocetPrac, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    // The list's year filter and sort order. rokVyuctovani reads the checked button, so the year
    // must be preselected by now. RadioGroup2Click builds the same two strings again when the year
    // changes.
    f5editW3 = QStringLiteral("(ZdanObd = %1)").arg(rokVyuctovani());
    Q1order = TM002.Trideni == 1 ? QStringLiteral("Prijmeni, Jmeno") : QStringLiteral("CPracov");
}

TFormM22::~TFormM22() = default;

int TFormM22::rokVyuctovani() const
{
    // checkedId is -1 when no button is checked; the max turns that into 0, the payroll year
    // itself, instead of a year in the future.
    return TM001.Rok - std::max(0, RadioGroup2->checkedId());
}

// Makes one detail field and enters it in the four maps that the other methods use to find its
// column and kind. The field has no parent yet; the caller's layout gives it one.
QLineEdit* TFormM22::novePole(const QString& sloupec, bool castka, bool jenCteni)
{
    auto* e = new QLineEdit;
    e->setObjectName(QStringLiteral("DBEdit") + sloupec);
    e->setAlignment(castka ? Qt::AlignRight : Qt::AlignLeft);
    e->installEventFilter(this);
    // editingFinished comes on Enter and again when the focus leaves. The second call does no work
    // if the text already equals the settlement's value.
    connect(e, &QLineEdit::editingFinished, this, [this, e] { opusteno(e); });
    // Keys are stored as they stand in the row table, and pole() upper-cases what it looks up, so
    // names in the table have to be upper case.
    pole_.insert(sloupec, e);
    sloupce_.insert(e, sloupec);
    castky_.insert(e, castka);
    vypocitane_.insert(e, jenCteni);
    return e;
}

// Builds the detail page from the row table: the calculation button stays fixed on top and the
// fields scroll below it. Called once from the constructor, before any method that uses pole() or
// ScrollBox1.
void TFormM22::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* horni = new QHBoxLayout;
    btnVypocetPrac = new QPushButton(T22("Výpočet (F8)"), TabList2);
    btnVypocetPrac->setObjectName(QStringLiteral("btnVypocetPrac"));
    horni->addWidget(btnVypocetPrac);
    horni->addStretch(1);
    obal->addLayout(horni);
    ScrollBox1 = new QScrollArea(TabList2);
    ScrollBox1->setWidgetResizable(true);
    auto* obsah = new QWidget;
    auto* g = new QGridLayout(obsah);
    int r = 0;
    for (const RadekDetailu& d : radkyDetailu) {
        g->addWidget(new QLabel(T22(d.popis), obsah), r, 0);
        // The label above took row r, column 0; the field takes column 1 of the same row and only
        // then is r raised.
        g->addWidget(novePole(QLatin1String(d.sloupec), d.castka, d.vypocet), r++, 1);
    }
    // These notes continue on the row after the last field and span both columns.
    for (const char* t : {"Nárok na daňové zvýhodnění od roku 2021:", "- První dítě:   1267 Kč měsíčně",
                          "- Druhé dítě: 1860 Kč měsíčně", "- Třetí dítě:    2320 Kč měsíčně", "Zkontrolujte slevu na děti na řádku 23 !"})
        g->addWidget(new QLabel(T22(t), obsah), r++, 0, 1, 2);
    // The scroll area takes ownership of the content widget, and with it of the labels and fields.
    ScrollBox1->setWidget(obsah);
    obal->addWidget(ScrollBox1, 1);
}

// Refills all the fields from edit_ and sets which of them can be typed into. Any code that
// changes edit_ has to call it, or the page keeps showing old values.
void TFormM22::ukaz()
{
    // While this is set opusteno returns at once, so a field that loses focus during the refill is
    // not taken for one the user has changed.
    zobrazuji_ = true;
    const bool u = upravy();
    for (auto i = sloupce_.cbegin(); i != sloupce_.cend(); ++i) {
        i.key()->setText(textPole(edit_, i.value()));
        // A field is open only during an entry or edit and only if the settlement does not compute
        // it. With bF9 the employee number is locked too, so it can be typed just in a new entry.
        i.key()->setReadOnly(!u || vypocitane_.value(i.key()) || (bF9 && i.value() == QLatin1String("CPRACOV")));
    }
    btnVypocetPrac->setEnabled(u);
    zobrazuji_ = false;
}

// Loads the settlement of the list's current row into edit_ and shows it. With no usable row, no
// connection, or a failed read the page shows an empty settlement for the chosen year.
void TFormM22::nactiAktualni()
{
    // Cleared first so that nothing of the previously shown employee remains when the read below
    // finds no settlement.
    edit_ = {};
    edit_.r.zdanObd = rokVyuctovani();
    if (pFIBDataSet1 && pFIBDataSet1->Active() && !pFIBDataSet1->IsEmpty() && pFIBDataSet1->current() >= 0 && firma22().connected()) {
        // Both parts of the key come from the row, so the settlement loaded matches the list even
        // if the year buttons say something else.
        const int c = pFIBDataSet1->FieldValue(QStringLiteral("CPRACOV")).toInt();
        const int rok = pFIBDataSet1->FieldValue(QStringLiteral("ZDANOBD")).toInt();
        try {
            db::Transaction tr(firma22(), db::Transaction::ReadOnly);
            if (auto v = RocniVyuctovaniDane::Nacti(tr, rok, c)) edit_ = *v;
        } catch (const std::exception& e) {
            ui::ErrorBox(QString::fromUtf8(e.what()));
        }
    }
    ukaz();
}

void TFormM22::DetailSetFocus()
{
    // Reloading during an entry or edit would throw away what the user has typed, so it is done
    // only while browsing.
    if (!upravy()) nactiAktualni();
}

void TFormM22::StartProhlizeni()
{
    ScrollBox1->verticalScrollBar()->setValue(0);
    ukaz();
}

void TFormM22::StartPorizeni()
{
    ScrollBox1->verticalScrollBar()->setValue(0);
    // A new entry starts empty with the chosen year and today's date, and the focus goes to the
    // employee number because nothing can be saved without it. An edit starts from the stored
    // settlement, and there the first amount gets the focus since the number is locked.
    if (bF2) {
        edit_ = {};
        edit_.r.zdanObd = rokVyuctovani();
        edit_.datum = programtime::today();
        ukaz();
        pole(QStringLiteral("CPRACOV"))->setFocus();
    } else {
        nactiAktualni();
        ukaz();
        pole(QStringLiteral("ZAKLAD1"))->setFocus();
    }
}

bool TFormM22::eventFilter(QObject* o, QEvent* e)
{
    if (auto* edit = qobject_cast<QLineEdit*>(o); edit && sloupce_.contains(edit)) {
        // Read-only fields are not highlighted. The colour is removed below without that test,
        // because a field may have become read-only while it had the focus.
        if (e->type() == QEvent::FocusIn && !edit->isReadOnly()) edit->setStyleSheet(QStringLiteral("background: #87CEEB;"));
        if (e->type() == QEvent::FocusOut) edit->setStyleSheet(QString());
        // True means the key press was used up to move to another field, so the base class must
        // not see it as well.
        if (ui::EnterNaDalsiPole(this, o, e)) return true;
    }
    return TFormH90::eventFilter(o, e);
}

void TFormM22::keyPressEvent(QKeyEvent* e)
{
    // Only plain F8 on the page with index 1 is handled here; with a modifier, or on another page,
    // the key goes on to the base class.
    if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::NoModifier && PageControl1->currentIndex() == 1) {
        btnVypocetClick();
        return;
    }
    TFormH90::keyPressEvent(e);
}

// A changed field goes into the settlement, which is recomputed; what is no
// amount is refused by name and the field shows the settlement's value again.
void TFormM22::opusteno(QLineEdit* e)
{
    // Nothing is taken over while ukaz is refilling, while browsing, or from a read-only field.
    if (zobrazuji_ || !upravy() || e->isReadOnly()) return;
    const QString s = sloupce_.value(e);
    const QString novy = e->text().trimmed();
    // Compared as text with what ukaz would show, so just passing through a field starts neither a
    // recalculation nor an employee lookup.
    if (novy == textPole(edit_, s)) return;
    // A change of number or surname is a change of employee, so it goes through the lookup and is
    // not stored as typed.
    if (s == QLatin1String("CPRACOV") || s == QLatin1String("PRIJMENI")) {
        prevezmiPracovnika(s == QLatin1String("CPRACOV"));
        return;
    }
    // c points into edit_ itself; the assignment after the parse therefore changes the settlement
    // that Prepocti then works on.
    if (Currency* c = clenCastky(edit_, s)) {
        Currency x;
        if (!CtiCastkuMezd(novy, x)) {
            ui::ShowMessage(T22("Chybně zadaná částka „") + novy + T22("“ !"));
            ukaz();
            return;
        }
        *c = x;
        try {
            // The recalculation itself reads from the database, but it changes edit_ only, so a
            // read-only transaction is enough.
            db::Transaction tr(firma22(), db::Transaction::ReadOnly);
            RocniVyuctovaniDane::Prepocti(tr, edit_);
        } catch (const std::exception& ex) {
            ui::ErrorBox(QString::fromUtf8(ex.what()));
        }
    } else if (s == QLatin1String("STAV")) {
        // The state is one upper-case letter: an empty field becomes "A", and "storno" would
        // become "S".
        edit_.stav = novy.isEmpty() ? QStringLiteral("A") : novy.left(1).toUpper();
    }
    ukaz();
}

// The employee typed (number or surname) checked against the active employees and taken over.
void TFormM22::prevezmiPracovnika(bool cislem)
{
    // Only the field that was changed is looked up; the other one still shows the previous
    // employee.
    const QString t = (cislem ? pole(QStringLiteral("CPRACOV")) : pole(QStringLiteral("PRIJMENI")))->text().trimmed();
    if (t.isEmpty()) return;
    // The query is narrowed by number only when a number was typed. For a surname it gets 0, and
    // the typed text does the selecting.
    const TVybranaHodnota v = VyberHodnotu(t, cislem ? QStringLiteral("CPRACOV") : QStringLiteral("PRIJMENI"), QStringLiteral("M020"),
                                           RocniVyuctovaniDane::DotazPracovniku(cislem ? t.toInt() : 0), false);
    // Nothing in edit_ has changed yet, so ukaz puts the previous employee back in the fields.
    if (!v.prijato) {
        ukaz();
        return;
    }
    // The number is taken from the chosen row and not from the typed text. Only the number and
    // personal data are replaced; amounts already entered stay in edit_.
    edit_.cPracov = v.radek.value(QStringLiteral("CPRACOV")).toInt();
    auto txt = [&v](const char* k) { return v.radek.value(QLatin1String(k)).toString().trimmed(); };
    edit_.prijmeni = txt("PRIJMENI");
    edit_.jmeno = txt("JMENO");
    edit_.rodCis = txt("RODCIS");
    edit_.ulice = txt("ULICE");
    edit_.cp = txt("CP");
    edit_.mesto = txt("MESTO");
    edit_.psc = txt("PSC");
    ukaz();
    pole(QStringLiteral("ZAKLAD1"))->setFocus();
}

// Switches the list to the newly chosen year. Filter and order must be set before OpenDS1 for the
// reopened list to use them, and the keys are set after it because the current row may be another
// one.
void TFormM22::RadioGroup2Click()
{
    f5editW3 = QStringLiteral("(ZdanObd = %1)").arg(rokVyuctovani());
    Q1order = TM002.Trideni == 1 ? QStringLiteral("Prijmeni, Jmeno") : QStringLiteral("CPracov");
    if (pFIBDataSet1 && pFIBDataSet1->Active()) {
        OpenDS1();
        NastKlice();
    }
    if (DBGrid1->isVisible()) DBGrid1->setFocus();
}

// Shared by both buttons and F8. During an entry or edit the result goes to the open form; while
// browsing, all employees are computed and written at once.
void TFormM22::btnVypocetClick()
{
    if (upravy()) {
        vypocetPracovnika();
        return;
    }
    vypocetVsech(rokVyuctovani());
}

// Settlements computed before are overwritten only when the user says so.
bool TFormM22::potvrdPrepsani(int rok, int cPracov)
{
    db::Transaction tr(firma22(), db::Transaction::ReadOnly);
    // The question is asked only if something is stored already. vypocetVsech passes 0 as the
    // employee to mean all of them. A database error is not caught here, so callers keep this call
    // inside their try block.
    return RocniVyuctovaniDane::PocetUlozenych(tr, rok, cPracov) == 0 ||
           ui::QuestionDefaultNo(T22("POZOR ! Výpočet již byl jednou proveden !\rDojde k přepsání stávajících dat !\r"
                                     "Opravdu pokračovat ve výpočtu ?"));
}

// Computes the whole year in a fixed order: confirm, build the wage sheets, read the settlements,
// write them. The user can refuse, or a step can fail, before any settlement is overwritten.
void TFormM22::vypocetVsech(int rok)
{
    std::vector<RocniVyuctovaniDane::Vyuctovani> radky;
    try {
        if (!potvrdPrepsani(rok, 0)) return;
        // Periods are year times 100 plus month, so 2024 gives 202401 to 202412. The 0 stands for
        // all employees.
        const TVysledekUkonu l = MzdoveListy::PostavListy(firma22(), rok * 100 + 1, rok * 100 + 12, 0, TH002.LanCisloPC,
                                                          MzdoveListy::SazbyParametru());
        if (!l) {
            ui::ShowMessage(l.zprava);
            return;
        }
        // Opened only after the wage sheets have been built, and closed with the try block, so it
        // is no longer open when ProvedUkon writes.
        db::Transaction tr(firma22(), db::Transaction::ReadOnly);
        radky = RocniVyuctovaniDane::ZLedgeru(tr, TH002.LanCisloPC, rok, 0, programtime::today());
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    // a year without wages leaves the stored settlements as they are
    if (!radky.empty()) {
        // If the write does not succeed the method ends here, without reopening the list or
        // announcing success.
        if (!ProvedUkon(RocniVyuctovaniDane::UkonZapisu(rok, 0, std::move(radky)))) return;
        OpenDS1();
    }
    ui::ShowMessage(T22("Výpočet byl proveden !"));
}

// Computes one employee into edit_ only. The settlement is not stored here; it reaches the
// database when the user saves the form, so leaving the edit without saving keeps the stored one.
void TFormM22::vypocetPracovnika()
{
    if (edit_.cPracov <= 0) {
        ui::ShowMessage(T22("Nejdříve zadejte pracovníka !"));
        return;
    }
    // Asks about amounts on the form; potvrdPrepsani below asks separately about a settlement
    // already stored, so the user may see two questions.
    if (edit_.r.zaklad > Currency() && !ui::Question(T22("Opravdu přepsat již zadané údaje ?"))) return;
    // The year belongs to the settlement being edited, which need not be the one on the year
    // buttons.
    const int rok = edit_.r.zdanObd;
    try {
        if (!potvrdPrepsani(rok, edit_.cPracov)) return;
        const TVysledekUkonu l = MzdoveListy::PostavListy(firma22(), rok * 100 + 1, rok * 100 + 12, edit_.cPracov, TH002.LanCisloPC,
                                                          MzdoveListy::SazbyParametru());
        if (!l) {
            ui::ShowMessage(l.zprava);
            return;
        }
        db::Transaction tr(firma22(), db::Transaction::ReadOnly);
        const auto radky = RocniVyuctovaniDane::ZLedgeru(tr, TH002.LanCisloPC, rok, edit_.cPracov, programtime::today());
        // An employee with no result for the year keeps what is on the form.
        if (!radky.empty()) {
            // The whole settlement is replaced by the computed one, so the state the user set is
            // carried over by hand.
            const QString stav = edit_.stav;
            edit_ = radky.front();
            edit_.stav = stav;
        }
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    ukaz();
    ui::ShowMessage(T22("Výpočet byl proveden !"));
}

void TFormM22::KontrolaPredZap()
{
    chybaZap = false;
    // Saving from the keyboard may leave the cursor in a field whose change has not been taken
    // over yet. It is processed here as if it had been left, and before the employee check,
    // because it may be the employee number itself.
    if (QLineEdit* e = qobject_cast<QLineEdit*>(focusWidget()); e && sloupce_.contains(e)) opusteno(e);
    if (edit_.cPracov <= 0) {
        ui::ShowMessage(T22("Nejdříve zadejte pracovníka !"));
        chybaZap = true;
    }
}

// Replaces the base's write with the service's, which stores the one settlement in edit_. dokoncit
// turns true only inside the work, once the write has run.
void TFormM22::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    TUkonKnihy zapis = RocniVyuctovaniDane::UkonZapisu(edit_.r.zdanObd, edit_.cPracov, {edit_});
    // The change description prepared by the caller wins; the service's own is used only when the
    // caller gave none.
    zapis.zmena = u.zmena.isEmpty() ? zapis.zmena : u.zmena;
    u = zapis;
    // The key follows the employee actually written, which in a new entry is known only now.
    klic1 = QString::number(edit_.cPracov);
    // The original work is copied out before u.prace is replaced, so the new function can call it
    // without calling itself.
    auto prace = u.prace;
    // dokoncit is held by reference, so the operation has to run while the caller's variable still
    // exists. If prace throws, the flag stays false.
    u.prace = [prace, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        dokoncit = true;
    };
}

void TFormM22::TestZrusit(bool& zrusit)
{
    // the settlements are deleted here, the base deletes nothing further
    zrusit = false;
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty() || pFIBDataSet1->current() < 0) return;
    // The current row's year applies to all marked employees too.
    const int rok = pFIBDataSet1->FieldValue(QStringLiteral("ZDANOBD")).toInt();
    std::vector<int> pracovnici;
    QString otazka = T22("Opravdu vymazat roční vyúčtování daně\r");
    try {
        pracovnici = TiskMezd::CislaPracovniku(f5key);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // With nothing marked, the current row's employee is deleted. The question names the number in
    // this case and the count in the other, so the user sees which of the two will happen.
    if (pracovnici.empty()) {
        pracovnici.push_back(pFIBDataSet1->FieldValue(QStringLiteral("CPRACOV")).toInt());
        otazka += T22("pro pracovníka číslo %1 ?").arg(pracovnici.front());
    } else {
        otazka += T22("pro označené (%1) pracovníky ?").arg(pracovnici.size());
    }
    if (!ui::QuestionDefaultNo(otazka)) return;
    // The list is moved away here, so the question, which needs its first item or size, has to be
    // built earlier.
    if (!ProvedUkon(RocniVyuctovaniDane::UkonVymazu(rok, std::move(pracovnici)))) return;
    OpenDS1();
    ui::ShowMessage(T22("Roční vyúčtování bylo vymazáno !"));
}

void TFormM22::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // True tells the base that the print was dealt with here; a report name matching none of the
    // branches leaves it false and the base goes on.
    konecTisk = false;
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty() || pFIBDataSet1->current() < 0) return;
    const int rok = pFIBDataSet1->FieldValue(QStringLiteral("ZDANOBD")).toInt();
    const int cPracov = pFIBDataSet1->FieldValue(QStringLiteral("CPRACOV")).toInt();
    const QString n = rname.trimmed().toUpper();
    // Only the beginning of the name is compared, so a longer name such as TMZVYRD11 falls in this
    // branch too. The report actually used is chosen by the row's year: TMZVYRD11 for 2021,
    // TMZVYRD1 otherwise.
    if (n.startsWith(QLatin1String("TMZVYRD1"))) {
        konecTisk = true;
        tiskVyuctovani(zpus, rok == 2021 ? QStringLiteral("TMZVYRD11") : QStringLiteral("TMZVYRD1"), rok);
    } else if (n.startsWith(QLatin1String("TMZVYRD2"))) {
        konecTisk = true;
        // Only the form output is limited to the current employee; the other two branches print
        // the marked ones.
        VystupM5461(cPracov, rok);
    } else if (n.startsWith(QLatin1String("TMZVYRD4"))) {
        konecTisk = true;
        tiskVyuctovani(zpus, QStringLiteral("TMZVYRD4"), rok);
    }
}

void TFormM22::tiskVyuctovani(int zpus, const QString& sestava, int rok)
{
    // the rows stay with the book while the preview shows them
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    MemTable* radky = datTisk_.get();
    try {
        db::Transaction tr(firma22(), db::Transaction::ReadOnly);
        RocniVyuctovaniDane::NactiTisk(tr, rok, TiskMezd::CislaPracovniku(f5key), TM002.Trideni == 1, *radky);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    // The parameters are positional: report name, the firm's name and address data, the tax
    // number, the year, and last the form version. The order must match what the report expects.
    TiskovaUloha uloha;
    uloha.nazev = sestava;
    uloha.parametry = QStringList{sestava, TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.Misto.str().trimmed(),
                                  TH002.PSC.str().trimmed(), TH002.DIC.str().trimmed(), QString::number(rok),
                                  RocniVyuctovaniDane::VerzeFormulare(rok)};
    // Only a pointer is handed over; datTisk_ owns the rows and must outlive the job.
    uloha.radky = radky;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormM22::VystupM5461(int cPracov, int rok)
{
    try {
        QList<QVariantMap> radky;
        {
            // The inner block ends the transaction before any files are written and a viewer is
            // started, so the database is not held meanwhile.
            db::Transaction tr(firma22(), db::Transaction::ReadOnly);
            radky = RocniVyuctovaniDane::RadkyFormulare(tr, rok, cPracov);
        }
        const QString slozka = PredaniPodani::PripravSlozkuFormularu();
        const QString data = QDir(slozka).filePath(QStringLiteral("M5461.XFD"));
        // Written before the form is looked for, so the data are on disk even when the form turns
        // out to be missing.
        PredaniPodani::ZapisSoubor(data, podani::XfdfM5461(radky, rok));
        const QString formular = podani::FormularM5461(rok);
        const QString vzor = QDir(slozka).filePath(formular);
        if (!QFileInfo::exists(vzor)) {
            // the data name a form no reader could open: said so, the data kept
            ui::ShowMessage(T22("Formulář %1 není ve složce formulářů %2 !\rData ročního zúčtování jsou zapsána v souboru %3.\r"
                                "Vložte do složky formulář a výstup opakujte.")
                                .arg(formular, QDir::toNativeSeparators(slozka), QDir::toNativeSeparators(data)));
            return;
        }
        // One settlement gets a filled form of its own, for employee 12 the file
        // M5461_12_vyplneno.pdf. With any other number of rows the data file is opened instead.
        if (radky.size() == 1) {
            const QString vyplneny = QDir(slozka).filePath(QStringLiteral("M5461_%1_vyplneno.pdf").arg(radky.front().value(QStringLiteral("CPracov")).toInt()));
            PredaniPodani::VyplnFormular(vzor, podani::PoleM5461(radky.front(), rok), vyplneny);
            PredaniPodani::OtevriVProhlizeci(vyplneny);
        } else {
            PredaniPodani::OtevriVProhlizeci(data);
        }
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
}

void RegistrujRocniVyuctovani()
{
    // The table named here must be the one the constructor puts in Tabulka. The function below
    // only opens the window with the text and keys it is given.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormM22"),
        .tabulka = QStringLiteral("M051"),
        .prikaz = QStringLiteral("mnuRVyucDane"),
        .titulek = T22("Roční vyúčt. daně"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormM22>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
