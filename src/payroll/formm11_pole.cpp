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

bool TFormM11::eventFilter(QObject* o, QEvent* e)
{
    QWidget* w = qobject_cast<QWidget*>(o);
    const QString sl = pole_.key(w);
    // A dialog or message that opens takes the window's focus and gives it
    // back: the field is neither left nor entered by that.
    const bool okno = (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
                      && static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason;
    if (!sl.isEmpty() && zadava_ && (bF2 || bF9) && !okno) {
        if (e->type() == QEvent::FocusIn) {
            value1_ = hodnotaText(sl);
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (k->modifiers() & Qt::ControlModifier) return false;
                focusNextChild();
                return true;
            }
            // A name typed into an empty field starts with a capital.
            static const QStringList velke = {QStringLiteral("JMENO"), QStringLiteral("PRIJMENI"), QStringLiteral("RODNEJMENO"),
                                              QStringLiteral("ULICE"), QStringLiteral("MESTO"), QStringLiteral("PROFESE")};
            auto* le = qobject_cast<QLineEdit*>(w);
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

bool TFormM11::PoleOpusteno(const QString& sl)
{
    if (!zadava_ || (!bF2 && !bF9)) return true;
    const QString t = hodnotaText(sl).trimmed();
    const bool zmeneno = value1_.isEmpty() || value1_.trimmed() != t;
    const auto zpet = [this, &sl](const QString& zprava) {
        ui::ErrorBox(zprava);
        if (QWidget* w = pole_.value(sl)) w->setFocus();
        return false;
    };
    if (sl == QLatin1String("CPRACOV") && zmeneno && bF2) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const QString drzitel = ZamestnanecSluzba::DrzitelCisla(tr, t.toInt());
        if (!drzitel.isEmpty()) {
            nastavText(sl, QString::number(ZamestnanecSluzba::DalsiCislo(tr)));
            value1_.clear();
            return zpet(Tm11("POZOR !!! Číslo pracovníka je již přiřazeno:\n") + drzitel + Tm11(" - NELZE"));
        }
    }
    if (sl == QLatin1String("MESTO") && zmeneno && !t.isEmpty()) {
        QVariantMap r;
        if (vyberKod(sl, QStringLiteral("MISTO"), QStringLiteral("HS06N"), QLatin1Char('#') + t, false, r))
            nastavText(QStringLiteral("PSC"), r.value(QStringLiteral("PSC")).toString());
    }
    if (sl == QLatin1String("PSC") && zmeneno && !t.isEmpty()) {
        QVariantMap r;
        if (vyberKod(sl, QStringLiteral("PSC"), QStringLiteral("HS06P"), QLatin1Char('#') + t, false, r)
            && hodnotaText(QStringLiteral("MESTO")).trimmed().isEmpty())
            nastavText(QStringLiteral("MESTO"), r.value(QStringLiteral("MISTO")).toString());
    }
    if (sl == QLatin1String("PRIJMENI")) {
        if (hodnotaText(QStringLiteral("RODNEJMENO")).trimmed().isEmpty()) nastavText(QStringLiteral("RODNEJMENO"), t);
        if (t.isEmpty()) return zpet(Tm11("Příjmení pracovníka musí být uvedeno !"));
    }
    if (sl == QLatin1String("JMENO") && t.isEmpty()) return zpet(Tm11("Jméno pracovníka musí být uvedeno !"));
    const auto kontrola = [this, &sl, zmeneno](std::initializer_list<const char*> sloupce) {
        for (const char* x : sloupce)
            if (sl == QLatin1String(x) && zmeneno && !kontrolaKodu(sl)) return false;
        return true;
    };
    if (!kontrola({"POHLAVI", "STAV"})) return false;
    if (sl == QLatin1String("DATNAST") && zmeneno) {
        const QDate d = datumM11(t);
        if (d.isValid()) nastavText(QStringLiteral("DATZKUSDO"), KonecZkusebniDoby(d).toString(QStringLiteral("dd.MM.yyyy")));
    }
    if (!kontrola({"DOBAURC", "VZDELANI", "VEDOUCI", "TYPVYPL"})) return false;
    if (sl == QLatin1String("TYPVYPL")) {
        if (QWidget* w = pole_.value(hodnotaText(sl) != QLatin1String("0") ? QStringLiteral("BACISLO") : QStringLiteral("SPOL")))
            w->setFocus();
    }
    if (!kontrola({"ZSD", "STUDENTD", "INVALIDITA", "DUCHSPOR", "DANX", "VYMZZP"})) return false;
    // The related employees whose income is taxed together with this one: each must exist and be confirmed.
    for (const char* x : {"CPRACOVX", "CPRACOVXX"}) {
        if (sl != QLatin1String(x) || !zmeneno || t.toInt() <= 0) continue;
        const bool prvni = sl == QLatin1String("CPRACOVX");
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const QString drzitel = ZamestnanecSluzba::DrzitelCisla(tr, t.toInt());
        if (drzitel.isEmpty())
            return zpet((prvni ? Tm11("První") : Tm11("Druhý")) + Tm11(" přiřazený pracovník pro daň NEEXISTUJE !\nZNOVU "));
        if (!ui::Question((prvni ? Tm11("První") : Tm11("Druhý")) + Tm11(" přiřazený pracovník pro daň:\n") + drzitel + Tm11(" - souhlasí ?"))) {
            nastavText(sl, QString());
            value1_.clear();
            if (QWidget* w = pole_.value(sl)) w->setFocus();
            return false;
        }
    }
    QVariantMap r;
    if (sl == QLatin1String("STAT"))
        vyberKod(sl, QStringLiteral("KODZEME"), QStringLiteral("HS09"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS09")), true, r);
    const bool naUcet = hodnotaText(QStringLiteral("TYPVYPL")) == QLatin1String("1");
    if (sl == QLatin1String("BACISLO")) {
        QVariantMap m{{QStringLiteral("TYPVYPL"), hodnotaText(QStringLiteral("TYPVYPL"))}, {QStringLiteral("BACISLO"), t}};
        if (const QString p = KontrolaPlatby(m); !p.isEmpty()) return zpet(p);
    }
    if (sl == QLatin1String("BASMER") && naUcet)
        vyberKod(sl, QStringLiteral("KOD"), QStringLiteral("HS01"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS01")), true, r);
    if (sl == QLatin1String("VARSYM") && naUcet && t.isEmpty())
        return zpet(Tm11("Typ výplaty na účet - VARSymbol musí být vyplněn !"));
    if (sl == QLatin1String("KONSYM") && naUcet)
        vyberKod(sl, QStringLiteral("KSYM"), QStringLiteral("HS02"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("HS02")), true, r);
    if (!kontrola({"ODBORY", "DANPROH"})) return false;
    if (sl == QLatin1String("DUCHODOD") && hodnotaText(QStringLiteral("DUCHOD")) > QLatin1String("0") && t.isEmpty())
        return zpet(Tm11("Důchodce - DATUM OD musí být vyplněn !"));
    if (sl == QLatin1String("RODCIS")) {
        const TRodneCislo r = RozborRodnehoCisla(t);
        if (r.prazdne) {
            ui::WarningBox(Tm11("Rodné číslo by mělo být uvedeno.\nVyplňte alespoň datum narození !"));
            if (QWidget* w = pole_.value(QStringLiteral("DATNAR"))) w->setFocus();
            return false;
        }
        if (r.datNar.isValid()) nastavText(QStringLiteral("DATNAR"), r.datNar.toString(QStringLiteral("dd.MM.yyyy")));
        if (!r.pohlavi.isEmpty()) nastavText(QStringLiteral("POHLAVI"), r.pohlavi);
        if (!r.chyba.isEmpty()) {
            ui::ErrorBox(r.chyba, Tm11("Kontrola rodného čísla"));
            if (QWidget* w = pole_.value(sl)) w->setFocus();
        }
        if (bF2 && TM001.KnihaCisOsob > 0 && r.chyba.isEmpty()) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            const int osoba = ZamestnanecSluzba::OsobaRodnehoCisla(tr, t);
            if (osoba > 0 && osoba != hodnotaText(QStringLiteral("CISOSOBY")).toInt()
                && ui::Question(Tm11("Zadaný pracovník již měl zadán pracovní poměr,\nchcete převzít původní číslo osoby ")
                                + QString::number(osoba) + Tm11(" ?")))
                nastavText(QStringLiteral("CISOSOBY"), QString::number(osoba));
        }
    }
    // A list that has rows is a list to pick from: the work groups, the cost
    // centres, analytics, performances and job orders.
    const auto maRadky = [](const char* tabulka) { return ZamestnanecSluzba::SeznamMaRadky(QLatin1String(tabulka)); };
    if ((sl == QLatin1String("TRIDA") || sl == QLatin1String("SK")) && maRadky("MC13")
        && vyberKod(sl, QStringLiteral("SKUPINA"), QStringLiteral("MC13"),ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC13")), true, r)) {
        nastavText(QStringLiteral("TRIDA"), r.value(QStringLiteral("TRIDA")).toString());
        nastavText(QStringLiteral("SK"), r.value(QStringLiteral("SKUPINA")).toString());
        LabelTrida->setText(r.value(QStringLiteral("TEXT")).toString());
    }
    struct Stredisko { const char* pole; const char* seznam; const char* klic; QLabel* popis; };
    for (const Stredisko& x : {Stredisko{"STRED", "HC51", "STRED", LabelStred}, Stredisko{"ANAL", "HC52", "ANAL", LabelAnal},
                               Stredisko{"VYKON", "HC53", "Vykon", LabelVykon}, Stredisko{"ZAKAZKA", "V021", "Zakazka", LabelZakazka}}) {
        if (sl != QLatin1String(x.pole) || !maRadky(x.seznam)) continue;
        if (vyberKod(sl, QLatin1String(x.klic), QLatin1String(x.seznam), QString(), true, r))
            x.popis->setText(r.value(QStringLiteral("NAZEV")).toString());
    }
    if (sl == QLatin1String("DRPRACPOM")
        && vyberKod(sl, QStringLiteral("PPVDR"), QStringLiteral("MC06"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC06")), true, r)) {
        LabelDrPracPom->setText(r.value(QStringLiteral("PPVDRT")).toString());
        predvolDruhCinnosti(hodnotaText(sl).trimmed());
    }
    if (sl == QLatin1String("DUVODVYP")
        && vyberKod(sl, QStringLiteral("CISLO"), QStringLiteral("MC09"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC09")), true, r))
        LabelDuvodVyp->setText(r.value(QStringLiteral("TEXT")).toString());
    if (sl == QLatin1String("TRIDAISP")) {
        if (vyberKod(sl, QStringLiteral("CISLO"), QStringLiteral("MC12"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC12")), true, r))
            LabelTridaIsp->setText(r.value(QStringLiteral("TEXT")).toString());
        if (QWidget* w = pole_.value(QStringLiteral("DATZKUSDO"))) w->setFocus();
    }
    if (sl == QLatin1String("DOBAURC")) {
        const bool neurcita = hodnotaText(sl) == QLatin1String("N");
        if (neurcita) nastavText(QStringLiteral("DATPREDUK"), QString());
        if (QWidget* w = pole_.value(neurcita ? QStringLiteral("UVAZEK") : QStringLiteral("DATPREDUK"))) w->setFocus();
    }
    if (sl == QLatin1String("ZDRAVPOJ")
        && vyberKod(sl, QStringLiteral("ZDRAVPOJ"), QStringLiteral("MC03"), ZamestnanecSluzba::DotazSeznamu(QStringLiteral("MC03")), true, r))
        LabelZdravPoj->setText(r.value(QStringLiteral("NAZEV")).toString());
    value1_.clear();
    ukazOdvozene();
    return true;
}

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
    if (!c || c->currentIndex() >= 0 || c->count() == 0) return true;
    // Nothing is written until the user picks an item.
    rozbaluje_ = true;
    c->setFocus();
    c->showPopup();
    rozbaluje_ = false;
    if (QAbstractItemView* v = c->view()) v->setCurrentIndex(c->model()->index(0, 0));
    return false;
}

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
    uint8_t stav = 9;
    try {
        VyberZCiselniku(t, pole, klic, seznam, dotaz, vcetnePrazdne, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
    MemTable& c = FormC01().pFIBDataSetC;
    if (stav < 2 && c.isActive() && !c.IsEmpty()) {
        for (const QString& n : c.fieldNames()) radek.insert(n.toUpper(), c.FieldByName(n).AsString().trimmed());
        hodnota = radek.value(klic.toUpper()).toString();
        return true;
    }
    if (stav == 2 && vcetnePrazdne) hodnota = puvodni;
    return false;
}

bool TFormM11::vyberKod(const QString& sl, const QString& klic, const QString& seznam, const QString& dotaz,
                        bool vcetnePrazdne, QVariantMap& radek)
{
    QString h = hodnotaText(sl);
    const bool vybrano = vyberZeSeznamuM11(h, value1_, klic, seznam, dotaz, vcetnePrazdne, radek);
    if (h != hodnotaText(sl)) nastavText(sl, h);
    return vybrano;
}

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
