// The personnel book's fields during an entry: Enter moves on, a field left
// runs its checks and fills what follows from it, the code lists' picks.
#include "payroll/formm11.h"
#include "payroll/formm11_p.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include "books/formc01.h"
#include "books/popisknihy.h"
#include "books/vyber.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/secrets.h"
#include "books/seznamknihy.h"
#include "payroll/evlrozeslani.h"
#include "payroll/formmd1.h"
#include "payroll/formmd2.h"
#include "payroll/tiskmezd.h"
#include "payroll/tiskymezdokna.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/startup/formh02.h"

// Steers an entry from field to field and decides, as a field is left, whether its value may
// stand. The event filter notes the field's text in value1_ on entry; on leaving, PoleOpusteno
// compares it with the present text, takes the column's rule from pravidlaPoli and calls it. A
// rule may fill other fields, move the focus or refuse the value by returning false. Lookups in
// code lists go through vyberKod and vyberZeSeznamuM11, which give back value1_ when a pick is
// cancelled. No check runs unless zadava_ is set and a record is being added (bF2) or corrected
// (bF9).
bool TFormM11::eventFilter(QObject* o, QEvent* e)
{
    QWidget* w = qobject_cast<QWidget*>(o);
    // The reverse lookup gives the column name of the widget; a widget that is not an entry field
    // gives an empty name and goes straight to the base filter.
    const QString sl = pole_.key(w);
    // A dialog or message that opens takes the window's focus and gives it
    // back: the field is neither left nor entered by that.
    const bool okno = (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
                      && static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason;
    // Without the okno test, closing a message or a picker would count as a new entry into the
    // field and overwrite value1_, the text that a cancelled pick still has to restore.
    if (!sl.isEmpty() && zadava_ && (bF2 || bF9) && !okno) {
        if (e->type() == QEvent::FocusIn) {
            value1_ = hodnotaText(sl);
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Ctrl+Enter is let through to the widget itself, without moving on and without
                // asking the base filter.
                if (k->modifiers() & Qt::ControlModifier) return false;
                // Moving the focus is what runs the field's rule: the field gets its FocusOut and
                // PoleOpusteno is called from there, not from here.
                focusNextChild();
                return true;
            }
            // A name typed into an empty field starts with a capital.
            static const QStringList velke = {QStringLiteral("JMENO"), QStringLiteral("PRIJMENI"), QStringLiteral("RODNEJMENO"),
                                              QStringLiteral("ULICE"), QStringLiteral("MESTO"), QStringLiteral("PROFESE")};
            auto* le = qobject_cast<QLineEdit*>(w);
            // Applies to the first character alone, as the text must still be empty; a digit or a
            // letter already in upper case goes the normal way.
            if (le && le->text().isEmpty() && velke.contains(sl) && !k->text().isEmpty() && k->text().at(0).isLower()) {
                le->insert(k->text().toUpper());
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // A choice list's own drop-down takes the focus without leaving the field.
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason && !rozbaluje_ && !QApplication::activePopupWidget())
                PoleOpusteno(sl);
        }
    }
    return TFormH90::eventFilter(o, e);
}

// The table is built once, at the first call, and maps a column to a member function. A column
// that is not listed yields a null pointer from value(), which PoleOpusteno takes as "no rule". A
// column listed twice would keep the rule inserted last.
const QHash<QString, TFormM11::PravidloPole>& TFormM11::pravidlaPoli()
{
    static const QHash<QString, PravidloPole> tabulka = [] {
        QHash<QString, PravidloPole> t;
        const auto pridej = [&t](std::initializer_list<const char*> sloupce, PravidloPole p) {
            for (const char* s : sloupce) t.insert(QLatin1String(s), p);
        };
        // the choice lists whose code is checked when it changed
        pridej({"POHLAVI", "STAV", "VZDELANI", "VEDOUCI", "ZSD", "STUDENTD", "INVALIDITA", "DUCHSPOR", "DANX",
                "VYMZZP", "ODBORY", "DANPROH"},
               &TFormM11::pravidloKodu);
        pridej({"CPRACOV"}, &TFormM11::pravidloCisla);
        pridej({"MESTO"}, &TFormM11::pravidloMesta);
        pridej({"PSC"}, &TFormM11::pravidloPsc);
        pridej({"PRIJMENI"}, &TFormM11::pravidloPrijmeni);
        pridej({"JMENO"}, &TFormM11::pravidloJmena);
        pridej({"DATNAST"}, &TFormM11::pravidloNastupu);
        pridej({"DOBAURC"}, &TFormM11::pravidloDobyUrcite);
        pridej({"TYPVYPL"}, &TFormM11::pravidloTypuVyplaty);
        pridej({"CPRACOVX", "CPRACOVXX"}, &TFormM11::pravidloSpolecneDane);
        pridej({"STAT"}, &TFormM11::pravidloStatu);
        pridej({"BACISLO"}, &TFormM11::pravidloUctu);
        pridej({"BASMER"}, &TFormM11::pravidloBanky);
        pridej({"VARSYM"}, &TFormM11::pravidloVarSymbolu);
        pridej({"KONSYM"}, &TFormM11::pravidloKonstSymbolu);
        pridej({"DUCHODOD"}, &TFormM11::pravidloDuchodu);
        pridej({"RODCIS"}, &TFormM11::pravidloRodnehoCisla);
        pridej({"TRIDA", "SK"}, &TFormM11::pravidloTridy);
        pridej({"STRED", "ANAL", "VYKON", "ZAKAZKA"}, &TFormM11::pravidloStrediska);
        pridej({"DRPRACPOM"}, &TFormM11::pravidloDruhuPomeru);
        pridej({"DUVODVYP"}, &TFormM11::pravidloDuvoduVystupu);
        pridej({"TRIDAISP"}, &TFormM11::pravidloTridyIsp);
        pridej({"ZDRAVPOJ"}, &TFormM11::pravidloZdravotniPojistovny);
        return t;
    }();
    return tabulka;
}

// Answers true when the field may be left. On a refusal the method ends before value1_ is cleared
// and before the derived displays are refreshed, so ukazOdvozene shows only values that passed
// their rule.
bool TFormM11::PoleOpusteno(const QString& sl)
{
    if (!zadava_ || (!bF2 && !bF9)) return true;
    const QString t = hodnotaText(sl).trimmed();
    // An empty value1_ counts as changed, so a field that was empty on entry is checked even if
    // nothing was typed. Otherwise the trimmed texts decide: "12" on entry and "12 " on leaving is
    // no change, "12" and "13" is one.
    const Opusteni o{sl, t, value1_.isEmpty() || value1_.trimmed() != t};
    if (const PravidloPole p = pravidlaPoli().value(sl); p && !(this->*p)(o)) return false;
    // The next field's FocusIn fills value1_ again; until then the empty text makes a further
    // check treat its value as changed.
    value1_.clear();
    ukazOdvozene();
    return true;
}

// The false is constant, so a rule can return this call directly as its refusal. The message comes
// first because it is modal; the focus is set once it has been closed.
bool TFormM11::zpetNaPole(const QString& sl, const QString& zprava)
{
    ui::ErrorBox(zprava);
    if (QWidget* w = pole_.value(sl)) w->setFocus();
    return false;
}

// A code left as it was is not checked again, so an older record can be walked through without
// each list dropping down. An empty field still counts as changed, see PoleOpusteno.
bool TFormM11::pravidloKodu(const Opusteni& o) { return !o.zmeneno || kontrolaKodu(o.sl); }

// Checks a new record alone; a correction's number naturally belongs to its own employee.
// DrzitelCisla returns the holder's description, and an empty text means that the number is free.
bool TFormM11::pravidloCisla(const Opusteni& o)
{
    if (!o.zmeneno || !bF2) return true;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const QString drzitel = ZamestnanecSluzba::DrzitelCisla(tr, o.t.toInt());
    if (drzitel.isEmpty()) return true;
    // The taken number is replaced by the next free one before the message appears, so the user
    // comes back to a usable proposal. btnZapsatClick repeats the test, as the number is not
    // reserved by this.
    nastavText(o.sl, QString::number(ZamestnanecSluzba::DalsiCislo(tr)));
    value1_.clear();
    return zpetNaPole(o.sl, Tm11("POZOR !!! Číslo pracovníka je již přiřazeno:\n") + drzitel + Tm11(" - NELZE"));
}

// A town found in the list overwrites the postcode with the one from the same row. The opposite
// rule, pravidloPsc, fills the town only when it is empty, so a postcode shared by several places
// does not replace the town already entered.
bool TFormM11::pravidloMesta(const Opusteni& o)
{
    QVariantMap r;
    if (o.zmeneno && !o.t.isEmpty() && vyberKod(o.sl, QStringLiteral("MISTO"), QStringLiteral("HS06N"), QLatin1Char('#') + o.t, false, r))
        nastavText(QStringLiteral("PSC"), r.value(QStringLiteral("PSC")).toString());
    return true;
}

bool TFormM11::pravidloPsc(const Opusteni& o)
{
    QVariantMap r;
    if (o.zmeneno && !o.t.isEmpty() && vyberKod(o.sl, QStringLiteral("PSC"), QStringLiteral("HS06P"), QLatin1Char('#') + o.t, false, r)
        && hodnotaText(QStringLiteral("MESTO")).trimmed().isEmpty())
        nastavText(QStringLiteral("MESTO"), r.value(QStringLiteral("MISTO")).toString());
    return true;
}

// Runs whether or not the surname changed. The birth name is taken over just while it is empty, so
// a differing one that was typed stays; a later change of surname does not touch it either.
bool TFormM11::pravidloPrijmeni(const Opusteni& o)
{
    if (hodnotaText(QStringLiteral("RODNEJMENO")).trimmed().isEmpty()) nastavText(QStringLiteral("RODNEJMENO"), o.t);
    return !o.t.isEmpty() || zpetNaPole(o.sl, Tm11("Příjmení pracovníka musí být uvedeno !"));
}

bool TFormM11::pravidloJmena(const Opusteni& o)
{
    return !o.t.isEmpty() || zpetNaPole(o.sl, Tm11("Jméno pracovníka musí být uvedeno !"));
}

// A changed start date sets the end of the trial period anew, over whatever stood there. Both
// "01.03.2024" and "1.3.2024" are understood. A text that is no date passes here without a message
// and is refused by prevezmi at the write.
bool TFormM11::pravidloNastupu(const Opusteni& o)
{
    if (!o.zmeneno) return true;
    const QDate d = datumM11(o.t);
    if (d.isValid()) nastavText(QStringLiteral("DATZKUSDO"), KonecZkusebniDoby(d).toString(QStringLiteral("dd.MM.yyyy")));
    return true;
}

// The code is checked first, because the next steps depend on it. "N" has no end date, so
// DATPREDUK is emptied and skipped; another code leads to DATPREDUK. The jump is made even when
// the value did not change.
bool TFormM11::pravidloDobyUrcite(const Opusteni& o)
{
    if (!pravidloKodu(o)) return false;
    const bool neurcita = hodnotaText(o.sl) == QLatin1String("N");
    if (neurcita) nastavText(QStringLiteral("DATPREDUK"), QString());
    if (QWidget* w = pole_.value(neurcita ? QStringLiteral("UVAZEK") : QStringLiteral("DATPREDUK"))) w->setFocus();
    return true;
}

// With "0" the payment fields are skipped and the focus goes to SPOL; another type continues at
// the account number.
bool TFormM11::pravidloTypuVyplaty(const Opusteni& o)
{
    if (!pravidloKodu(o)) return false;
    if (QWidget* w = pole_.value(hodnotaText(o.sl) != QLatin1String("0") ? QStringLiteral("BACISLO") : QStringLiteral("SPOL")))
        w->setFocus();
    return true;
}

// The related employees whose income is taxed together with this one: each
// must exist and be confirmed.
bool TFormM11::pravidloSpolecneDane(const Opusteni& o)
{
    // Empty, zero and non-numeric texts all convert to 0 or less and mean that no one is assigned.
    if (!o.zmeneno || o.t.toInt() <= 0) return true;
    const QString kolikaty = o.sl == QLatin1String("CPRACOVX") ? Tm11("První") : Tm11("Druhý");
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const QString drzitel = ZamestnanecSluzba::DrzitelCisla(tr, o.t.toInt());
    if (drzitel.isEmpty()) return zpetNaPole(o.sl, kolikaty + Tm11(" přiřazený pracovník pro daň NEEXISTUJE !\nZNOVU "));
    if (ui::Question(kolikaty + Tm11(" přiřazený pracovník pro daň:\n") + drzitel + Tm11(" - souhlasí ?"))) return true;
    // A declined person is removed from the field, so an unconfirmed number cannot stay behind
    // when the user moves on.
    nastavText(o.sl, QString());
    value1_.clear();
    if (QWidget* w = pole_.value(o.sl)) w->setFocus();
    return false;
}

// The lookup runs on each leaving, changed or not, and covers an empty field too. Its result is
// not needed, since vyberKod has already put the key, or after a cancelled pick the earlier value,
// into the field.
bool TFormM11::pravidloStatu(const Opusteni& o)
{
    QVariantMap r;
    vyberKod(o.sl, QStringLiteral("KODZEME"), QStringLiteral("HS09"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS09")), true, r);
    return true;
}

// The account is judged together with the payment type, hence it is checked even when it did not
// change itself: the type may have. An empty answer from KontrolaPlatby means that there is
// nothing to object to.
bool TFormM11::pravidloUctu(const Opusteni& o)
{
    QVariantMap m{{QStringLiteral("TYPVYPL"), hodnotaText(QStringLiteral("TYPVYPL"))}, {QStringLiteral("BACISLO"), o.t}};
    const QString p = KontrolaPlatby(m);
    return p.isEmpty() || zpetNaPole(o.sl, p);
}

// The bank is looked up only for payment type "1"; with another type the field keeps whatever it
// holds.
bool TFormM11::pravidloBanky(const Opusteni& o)
{
    QVariantMap r;
    if (hodnotaText(QStringLiteral("TYPVYPL")) == QLatin1String("1"))
        vyberKod(o.sl, QStringLiteral("KOD"), QStringLiteral("HS01"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS01")), true, r);
    return true;
}

bool TFormM11::pravidloVarSymbolu(const Opusteni& o)
{
    if (hodnotaText(QStringLiteral("TYPVYPL")) != QLatin1String("1") || !o.t.isEmpty()) return true;
    return zpetNaPole(o.sl, Tm11("Typ výplaty na účet - VARSymbol musí být vyplněn !"));
}

bool TFormM11::pravidloKonstSymbolu(const Opusteni& o)
{
    QVariantMap r;
    if (hodnotaText(QStringLiteral("TYPVYPL")) == QLatin1String("1"))
        vyberKod(o.sl, QStringLiteral("KSYM"), QStringLiteral("HS02"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS02")), true, r);
    return true;
}

// The comparison is one of texts: an empty DUCHOD sorts before "0" and needs no date, as does "0"
// itself, while "1" sorts after it and makes the date obligatory.
bool TFormM11::pravidloDuchodu(const Opusteni& o)
{
    if (hodnotaText(QStringLiteral("DUCHOD")) > QLatin1String("0") && o.t.isEmpty())
        return zpetNaPole(o.sl, Tm11("Důchodce - DATUM OD musí být vyplněn !"));
    return true;
}

// Fills the birth date and sex from the number, then reports its error. A number with an error
// does not fail the rule: it returns true and the number stays, since the final decision is asked
// for in btnZapsatClick. An empty number does fail and sends the user to the birth date instead.
bool TFormM11::pravidloRodnehoCisla(const Opusteni& o)
{
    const TRodneCislo r = RozborRodnehoCisla(o.t);
    if (r.prazdne) {
        ui::WarningBox(Tm11("Rodné číslo by mělo být uvedeno.\nVyplňte alespoň datum narození !"));
        if (QWidget* w = pole_.value(QStringLiteral("DATNAR"))) w->setFocus();
        return false;
    }
    // Values that could be read are taken over even when the number has an error; a part that
    // could not be read leaves its field untouched.
    if (r.datNar.isValid()) nastavText(QStringLiteral("DATNAR"), r.datNar.toString(QStringLiteral("dd.MM.yyyy")));
    if (!r.pohlavi.isEmpty()) nastavText(QStringLiteral("POHLAVI"), r.pohlavi);
    if (!r.chyba.isEmpty()) {
        ui::ErrorBox(r.chyba, Tm11("Kontrola rodného čísla"));
        if (QWidget* w = pole_.value(o.sl)) w->setFocus();
    }
    // The person number is offered for a new record alone and only from a faultless birth number,
    // as a faulty one could match somebody else. A person already entered in CISOSOBY raises no
    // question.
    if (bF2 && TM001.KnihaCisOsob > 0 && r.chyba.isEmpty()) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const int osoba = ZamestnanecSluzba::OsobaRodnehoCisla(tr, o.t);
        if (osoba > 0 && osoba != hodnotaText(QStringLiteral("CISOSOBY")).toInt()
            && ui::Question(Tm11("Zadaný pracovník již měl zadán pracovní poměr,\nchcete převzít původní číslo osoby ")
                            + QString::number(osoba) + Tm11(" ?")))
            nastavText(QStringLiteral("CISOSOBY"), QString::number(osoba));
    }
    return true;
}

// A list that has rows is a list to pick from: the work groups, the cost
// centres, analytics, performances and job orders.
bool TFormM11::pravidloTridy(const Opusteni& o)
{
    QVariantMap r;
    if (ZamestnanecSluzba::SeznamMaRadky(QStringLiteral("MC13"))
        && vyberKod(o.sl, QStringLiteral("SKUPINA"), QStringLiteral("MC13"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC13")), true, r)) {
        nastavText(QStringLiteral("TRIDA"), r.value(QStringLiteral("TRIDA")).toString());
        nastavText(QStringLiteral("SK"), r.value(QStringLiteral("SKUPINA")).toString());
        LabelTrida->setText(r.value(QStringLiteral("TEXT")).toString());
    }
    return true;
}

// One table serves four fields, and the loop acts on the row whose column matches. It is built at
// each call because it holds this window's labels. When the list has no rows the typed value is
// left as it is, without a lookup.
bool TFormM11::pravidloStrediska(const Opusteni& o)
{
    struct Stredisko { const char* pole; const char* seznam; const char* klic; QLabel* popis; };
    // The spelling "Vykon" or "Zakazka" does no harm when the value is read back, since
    // vyberZeSeznamuM11 turns both the field names and the key into upper case.
    for (const Stredisko& x : {Stredisko{"STRED", "HC51", "STRED", LabelStred}, Stredisko{"ANAL", "HC52", "ANAL", LabelAnal},
                               Stredisko{"VYKON", "HC53", "Vykon", LabelVykon}, Stredisko{"ZAKAZKA", "V021", "Zakazka", LabelZakazka}}) {
        QVariantMap r;
        if (o.sl != QLatin1String(x.pole) || !ZamestnanecSluzba::SeznamMaRadky(QLatin1String(x.seznam))) continue;
        if (vyberKod(o.sl, QLatin1String(x.klic), QLatin1String(x.seznam), QString(), true, r))
            x.popis->setText(r.value(QStringLiteral("NAZEV")).toString());
    }
    return true;
}

bool TFormM11::pravidloDruhuPomeru(const Opusteni& o)
{
    QVariantMap r;
    if (vyberKod(o.sl, QStringLiteral("PPVDR"), QStringLiteral("MC06"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC06")), true, r)) {
        LabelDrPracPom->setText(r.value(QStringLiteral("PPVDRT")).toString());
        // The field is read again instead of using o.t, which still holds the text from before the
        // pick.
        predvolDruhCinnosti(hodnotaText(o.sl).trimmed());
    }
    return true;
}

bool TFormM11::pravidloDuvoduVystupu(const Opusteni& o)
{
    QVariantMap r;
    if (vyberKod(o.sl, QStringLiteral("CISLO"), QStringLiteral("MC09"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC09")), true, r))
        LabelDuvodVyp->setText(r.value(QStringLiteral("TEXT")).toString());
    return true;
}

bool TFormM11::pravidloTridyIsp(const Opusteni& o)
{
    QVariantMap r;
    if (vyberKod(o.sl, QStringLiteral("CISLO"), QStringLiteral("MC12"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC12")), true, r))
        LabelTridaIsp->setText(r.value(QStringLiteral("TEXT")).toString());
    // The focus goes to the end of the trial period whether or not a row was chosen.
    if (QWidget* w = pole_.value(QStringLiteral("DATZKUSDO"))) w->setFocus();
    return true;
}

bool TFormM11::pravidloZdravotniPojistovny(const Opusteni& o)
{
    QVariantMap r;
    if (vyberKod(o.sl, QStringLiteral("ZDRAVPOJ"), QStringLiteral("MC03"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC03")), true, r))
        LabelZdravPoj->setText(r.value(QStringLiteral("NAZEV")).toString());
    return true;
}

// Moves on after an item was picked from a choice list. The target comes from dalsi_, except for
// two columns where the code decides, as in their rules. An unknown target finds no widget and
// falls back to the next field in tab order. Taking the focus away from the list also triggers its
// leaving rule through the event filter.
void TFormM11::volbaVybrana(const QString& sl)
{
    if (!zadava_ || (!bF2 && !bF9)) return;
    const QString kod = hodnotaText(sl);
    QString kam = dalsi_.value(sl);
    if (sl == QLatin1String("DOBAURC")) {
        if (kod == QLatin1String("N")) nastavText(QStringLiteral("DATPREDUK"), QString());
        else kam = QStringLiteral("DATPREDUK");
    } else if (sl == QLatin1String("TYPVYPL")) {
        kam = kod == QLatin1String("0") ? QStringLiteral("SPOL") : QStringLiteral("BACISLO");
    }
    ukazOdvozene();
    if (QWidget* w = pole_.value(kam)) w->setFocus();
    else focusNextChild();
}

bool TFormM11::kontrolaKodu(const QString& sl)
{
    auto* c = qobject_cast<QComboBox*>(pole_.value(sl));
    // Passes when the field is no choice list, when an item is selected, or when the list has no
    // items: with nothing to choose from, a refusal would hold the user here for good.
    if (!c || c->currentIndex() >= 0 || c->count() == 0) return true;
    // Nothing is written until the user picks an item.
    rozbaluje_ = true;
    c->setFocus();
    c->showPopup();
    rozbaluje_ = false;
    // The first row is highlighted in the drop-down's view only; the box itself keeps index -1, so
    // the code still counts as not chosen.
    if (QAbstractItemView* v = c->view()) v->setCurrentIndex(c->model()->index(0, 0));
    return false;
}

// Wraps the value in a memory table of one field and one row, the form that VyberZCiselniku works
// on, so grid cells can be checked as well as form fields. On false, hodnota is unchanged except
// after a cancelled pick with vcetnePrazdne, when it becomes puvodni.
bool vyberZeSeznamuM11(QString& hodnota, const QString& puvodni, const QString& klic, const QString& seznam,
                       const QString& dotaz, bool vcetnePrazdne, QVariantMap& radek)
{
    radek.clear();
    const QString pole = QStringLiteral("HODNOTA");
    MemTable t(QStringLiteral("M020"));
    t.addField(pole, MemFieldType::String, 100);
    t.Open();
    t.Append();
    t.FieldByName(pole).setAsString(hodnota.trimmed());
    // The 9 lies outside the results handled below; if the picker leaves it as it is, the call
    // ends as "nothing chosen".
    uint8_t stav = 9;
    try {
        VyberZCiselniku(t, pole, klic, seznam, dotaz, vcetnePrazdne, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    // The row stands in the picker form's own data set, so it is copied out at once, with trimmed
    // texts and upper-case names; callers read "NAZEV" whatever the list's own spelling.
    MemTable& c = FormC01().pFIBDataSetC;
    if (stav < 2 && c.isActive() && !c.IsEmpty()) {
        for (const QString& n : c.fieldNames()) radek.insert(n.toUpper(), c.FieldByName(n).AsString().trimmed());
        hodnota = radek.value(klic.toUpper()).toString();
        return true;
    }
    if (stav == 2 && vcetnePrazdne) hodnota = puvodni;
    return false;
}

// A false does not mean that the field is unchanged: a cancelled pick can write the value from
// entry back into it. Callers use the row only after true.
bool TFormM11::vyberKod(const QString& sl, const QString& klic, const QString& seznam, const QString& dotaz,
                        bool vcetnePrazdne, QVariantMap& radek)
{
    QString h = hodnotaText(sl);
    // The second argument is bound to value1_ itself, not to a copy, so value1_ must not change
    // while the picker is open.
    const bool vybrano = vyberZeSeznamuM11(h, value1_, klic, seznam, dotaz, vcetnePrazdne, radek);
    if (h != hodnotaText(sl)) nastavText(sl, h);
    return vybrano;
}

// Codes are compared as texts, which orders three-digit codes correctly. "111" turns A or T back
// into "1" but keeps another kind; "601" sets A, "708" sets T, and "701" changes nothing.
void TFormM11::predvolDruhCinnosti(const QString& kod)
{
    const QString druh = hodnotaText(QStringLiteral("DRUHVD"));
    if (kod < QLatin1String("600")) {
        if (druh == QLatin1String("A") || druh == QLatin1String("T")) nastavText(QStringLiteral("DRUHVD"), QStringLiteral("1"));
    } else if (kod <= QLatin1String("699")) {
        nastavText(QStringLiteral("DRUHVD"), QStringLiteral("A"));
    } else if (kod == QLatin1String("708")) {
        nastavText(QStringLiteral("DRUHVD"), QStringLiteral("T"));
    }
}
