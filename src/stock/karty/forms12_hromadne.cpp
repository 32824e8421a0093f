// The action-menu commands of the stock-card book on many cards at once:
// "Aktualizace údajů", hiding and showing cards, the cards a check marks
// (serial numbers, a supplier's items, pending movements, negative balances,
// price differences) and the synchronisation of the cards with their items.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "stock/ceniky/formsdi.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formse8.h"
#include "stock/karty/formsgj.h"
#include "stock/karty/hromadne.h"
#include "stock/karty/sluzbas12.h"
#include "stock/polozky/forms11_sek.h"
#include "stock/sluzby/ceny.h"

// Ties the menu entries to the commands on the cards. The changing commands take the marks in
// f5key, or in SkryjKarty the current card too, then ask, describe the work in a TUkonKnihy and
// let ProvedUkon run it. After a success they call UlozKlice and reload the list. The searching
// commands read card keys in a read-only transaction and hand them to OznacKlice as the new marks.
// A search that fails returns before that call, so the marks and the view stay as they were.
void TFormS12::postavHromadnePrikazy(QMenu* menu)
{
    // The action is moved into the connected lambda, because the triggered signal comes long after
    // this method and its locals are gone. With the form as context object, the connection ends
    // together with the form.
    const auto prikaz = [&](const char* jmeno, const char* text, std::function<void()> akce) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(jmeno));
        connect(a, &QAction::triggered, this, [akce = std::move(akce)] { akce(); });
        return a;
    };
    prikaz("mnuF8A31", "Aktualizace údajů", [this] { mnuF8A31Click(); });
    prikaz("mnuF8A3", "Tvorba cen", [this] { TvorbaCenKaret(); });
    // The key C of the list does the same under the tyre trade; the list's own search takes letters.
    prikaz("mnuInfoCen", "Informace o cenách položky", [this] {
        // Without an open list or a current row there is no CISLO to read, so the command ends
        // without a message.
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        TDotazyOknem dotazy;
        stock::UkazInfoCeny(pFIBDataSet1->FieldText(QStringLiteral("CISLO")), dotazy);
        SetFocus1();
    });
    prikaz("mnuF8A11", "Skrýt skladovou kartu", [this] { SkryjKarty(true); });
    prikaz("mnuF8A12", "Odkrýt skladovou kartu", [this] { SkryjKarty(false); });
    prikaz("mnuF8A1B", "Vybrat skladové karty podle dodavatele", [this] { mnuF8A1BClick(); });
    prikaz("mnuF8A6", "Diagnostika výrobních čísel", [this] { mnuF8A6Click(); });
    // The numbers 1 to 3 go unchanged through OznacKartyKontroly to stock::KartyKontroly, so both
    // sides must keep the same numbering.
    prikaz("mnuF8A21", "Označit karty s výdejem do mínusu", [this] { OznacKartyKontroly(1); });
    prikaz("mnuF8A22", "Označit karty se záporným stavem", [this] { OznacKartyKontroly(2); });
    prikaz("mnuF8A23", "Označit karty s cenovým rozdílem", [this] { OznacKartyKontroly(3); });
    prikaz("mnuF8A5", "Synchronizace údajů s položkama", [this] { mnuF8A5Click(); });
}

// Marks take precedence over the current card. With three marks popis becomes "označené skladové
// karty (3)", with none it names the current card by its key. The text is made to stand inside a
// question. An empty result means there is no card to work on, and popis is then left untouched.
QStringList TFormS12::kartyPrikazu(QString& popis) const
{
    if (!f5key.isEmpty()) {
        popis = QStringLiteral("označené skladové karty (") + QString::number(f5key.size()) + QLatin1Char(')');
        return f5key;
    }
    int sklad = 0;
    QString cislo;
    if (!aktualniKarta(sklad, cislo)) return {};
    const QString klic = stock::KlicKarty(sklad, cislo);
    popis = QStringLiteral("skladovou kartu ") + klic;
    return {klic};
}

void TFormS12::TvorbaCenKaret()
{
    bool zapsano = false;
    {
        // The inner block destroys the price dialog before the list is reloaded, so the two never
        // overlap. The result has to be carried out of the block in zapsano.
        TFormSDU d(f5key, this);
        zapsano = SpustDialog(d) == QDialog::Accepted;
    }
    if (zapsano) btnObnovitClick(nullptr);
    SetFocus1();
}

void TFormS12::mnuF8A31Click()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S011"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    // The dialog is told whether marks exist. Its answers are read into locals once it is
    // accepted, and nothing is written before the checks below have passed.
    TFormSGJ d(!f5key.isEmpty(), this);
    if (SpustDialog(d) != QDialog::Accepted) return SetFocus1();
    const std::vector<stock::HodnotaKarty> hodnoty = d.hodnoty();
    const bool vsechny = d.vsechny();
    if (vsechny && !ui::QuestionDefaultNo(QStringLiteral("POZOR ! Vybrána aktualizace všech skladových karet !\n"
                                                         "Opravdu změnit vybrané údaje na všech skladových kartách ?")))
        return SetFocus1();
    if (hodnoty.empty()) return SetFocus1();
    // Marks are required only when the update isn't for all cards. Unlike SkryjKarty, this command
    // doesn't fall back to the current card.
    if (!vsechny && f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné položky !"));
        return SetFocus1();
    }
    // A copy of the marks, so that the count in the description and the work itself use one and
    // the same list whatever happens to f5key meanwhile.
    const QStringList klice = f5key;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS12.mnuF8A31Click");
    u.tabulkaChyby = QStringLiteral("S011");
    u.zprava = QStringLiteral("Chyba při aktualizaci údajů skladových karet !");
    u.zmena = QStringLiteral("aktualizace údajů skladových karet");
    QStringList seznam;
    // One line for each chosen column, as "column = value", joined below into the list that goes
    // with the description of the change.
    for (const stock::HodnotaKarty& h : hodnoty) seznam << h.sloupec + QStringLiteral(" = ") + h.text.trimmed();
    u.popis = vsechny ? QStringLiteral("Všechny skladové karty") : QStringLiteral("Označené karty (") + QString::number(klice.size()) + QLatin1Char(')');
    u.seznam = seznam.join(QLatin1Char('\n'));
    // The lambda holds references to hodnoty, klice and vsechny, so it must run while this method
    // is still active, as it does inside ProvedUkon.
    u.prace = [&](TTransakceKnihy& t) { stock::AktualizujKarty(t.rok, hodnoty, klice, vsechny); };
    if (!ProvedUkon(u)) return SetFocus1();
    UlozKlice();
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Aktualizace údajů byla úspěšně provedena !"));
    SetFocus1();
}

// Hiding and unhiding share one path and differ in texts and in the flag passed to
// stock::SkryjKarty. Only hiding looks at the balances first, since a card with stock needs a
// second consent.
void TFormS12::SkryjKarty(bool skryt)
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S011"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    QString popis;
    // popis is filled by this call and completes the question below, for example "Opravdu skrýt
    // označené skladové karty (3) ?".
    const QStringList prace = kartyPrikazu(popis);
    if (prace.isEmpty()) return;
    if (!ui::Question((skryt ? QStringLiteral("Opravdu skrýt ") : QStringLiteral("Opravdu odkrýt ")) + popis + QStringLiteral(" ?")))
        return SetFocus1();
    QStringList klice = prace;
    if (skryt) {
        // The cards that still hold stock are asked about once, all together.
        QStringList sZustatkem;
        try {
            // The transaction lives only inside the try block, so it isn't held open while the
            // user thinks about the question that follows.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            sZustatkem = stock::KartySeZustatkem(tr, prace);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(QStringLiteral("Chyba během skrytí skladových karet !\n") + QString::fromUtf8(e.what()));
            return SetFocus1();
        }
        if (!sZustatkem.isEmpty()) {
            const QString otazka = (sZustatkem.size() == 1
                                        ? QStringLiteral("Skladová karta ") + sZustatkem.first() + QStringLiteral(" má nenulový zůstatek !")
                                        : QStringLiteral("Skladové karty ") + sZustatkem.join(QStringLiteral(", "))
                                              + QStringLiteral(" mají nenulový zůstatek !"))
                                   + QStringLiteral("\nOpravdu skrýt skladovou kartu(y) ?");
            // A "no" takes out just the cards with stock and the others are still hidden: of five
            // cards with two holding stock, three go on. The removal compares texts, so
            // KartySeZustatkem must return keys in the same form as those it was given.
            if (!ui::QuestionDefaultNo(otazka))
                for (const QString& k : sZustatkem) klice.removeAll(k);
        }
    }
    // The list can be empty here only when every card held stock and the user refused to hide
    // them.
    if (klice.isEmpty()) return SetFocus1();
    TUkonKnihy u;
    u.rutina = skryt ? QStringLiteral("TFormS12.mnuF8A11Click") : QStringLiteral("TFormS12.mnuF8A12Click");
    u.tabulkaChyby = QStringLiteral("S011");
    u.zprava = skryt ? QStringLiteral("Chyba během skrytí skladových karet !") : QStringLiteral("Chyba během odkrytí skladových karet !");
    u.zmena = skryt ? QStringLiteral("skrytí skladových karet") : QStringLiteral("odkrytí skladových karet");
    u.popis = QStringLiteral("Počet = ") + QString::number(klice.size());
    u.seznam = klice.join(QLatin1Char('\n'));
    u.prace = [&](TTransakceKnihy& t) { stock::SkryjKarty(t.rok, klice, skryt); };
    if (!ProvedUkon(u)) return SetFocus1();
    UlozKlice();
    btnObnovitClick(nullptr);
    ui::ShowMessage(skryt ? QStringLiteral("Skladové karty byly skryty !") : QStringLiteral("Skladové karty byly odkryty !"));
    SetFocus1();
}

// Common end of the searches by stock::KartyKontroly. The view goes to choice 0 before the marks
// are set and to choice 1 only after something was found, so an empty result leaves the view at 0.
// prepnout false suppresses the second switch.
void TFormS12::oznacNalezene(const QStringList& klice, bool prepnout)
{
    if (zobrazit() != 0) RadioGroup1Click(0);
    // Called for an empty list as well, before the test below, so a search without a result is
    // passed on too and not just reported.
    OznacKlice(klice);
    if (klice.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné skladové karty podle zadání !"));
        return SetFocus1();
    }
    if (prepnout) RadioGroup1Click(1);
    ui::ShowMessage(QStringLiteral("Byly označeny skladové karty (") + QString::number(klice.size()) + QStringLiteral(") podle zadání !"));
    SetFocus1();
}

void TFormS12::OznacKartyKontroly(int volba)
{
    QStringList klice;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        klice = stock::KartyKontroly(tr, volba);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    oznacNalezene(klice, true);
}

// Follows the same steps as oznacNalezene but has its own texts, because here an empty result is
// the good one: no card's balance differs from its serial numbers.
void TFormS12::mnuF8A6Click()
{
    QStringList klice;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        klice = stock::KartyRozdiluEvidencnichCisel(tr);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (zobrazit() != 0) RadioGroup1Click(0);
    OznacKlice(klice);
    if (klice.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Evidence výrobních čísel je bez chyb !"));
        return SetFocus1();
    }
    RadioGroup1Click(1);
    ui::ShowMessage(QStringLiteral("Byly nalezeny položky s rozdílem zůstatku a stavu výrobních čísel (")
                    + QString::number(klice.size()) + QStringLiteral(") !"));
    SetFocus1();
}

void TFormS12::mnuF8A1BClick()
{
    TFormSEK d(true, this);
    // QDialog::Accepted has the value 1, so this is the same test as in the other commands.
    if (SpustDialog(d) != 1) return SetFocus1();
    std::vector<int> sklady;
    // The warehouse list is parsed before the database is touched. A text that isn't made of
    // warehouse numbers ends the command with the existing marks kept.
    if (!stock::CtiSeznamSkladu(d.SeznamSkl(), sklady)) {
        ui::ShowMessage(QStringLiteral("Seznam skladů \"") + d.SeznamSkl() + QStringLiteral("\" musí obsahovat jen čísla skladů !"));
        return SetFocus1();
    }
    // A missing edit, a blank text and a text that isn't a date all give an invalid QDate, so
    // KartyDodavatele receives that same value for each of the three.
    const auto datum = [](QLineEdit* e) {
        return e && !e->text().trimmed().isEmpty() ? format::strToDate(e->text().trimmed()).value_or(QDate()) : QDate();
    };
    QStringList klice;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The dialog object is still alive after it was closed, which is why its edits can be read
        // here.
        klice = stock::KartyDodavatele(tr, d.CisDod(), sklady, datum(d.EditDatum1), datum(d.EditDatum2));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The choice of "Zobrazit" stays as it was.
    OznacKlice(klice);
    if (klice.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné skladové karty podle zadání !"));
        return SetFocus1();
    }
    ui::ShowMessage(QStringLiteral("Byly označeny skladové karty (") + QString::number(klice.size()) + QStringLiteral(") podle zadání !"));
    SetFocus1();
}

// One dialog serves two commands on the same columns and cards: synchronizovat() chooses between
// writing the values through ProvedUkon and merely marking the cards that differ from their items.
void TFormS12::mnuF8A5Click()
{
    TFormSE8 d(!f5key.isEmpty(), this);
    if (SpustDialog(d) != QDialog::Accepted) return SetFocus1();
    const QStringList sloupce = d.sloupce();
    const bool vsechny = d.vsechny();
    const QStringList oznacene = f5key;
    if (d.synchronizovat()) {
        TUkonKnihy u;
        u.rutina = QStringLiteral("TFormS12.mnuF8A5Click");
        u.tabulkaChyby = QStringLiteral("S011");
        u.zprava = QStringLiteral("Při synchronizaci skladových karet došlo k chybě !");
        u.zmena = QStringLiteral("synchronizace skladových karet s položkami");
        u.popis = vsechny ? QStringLiteral("Všechny karty") : QStringLiteral("Označené karty (") + QString::number(oznacene.size()) + QLatin1Char(')');
        u.seznam = sloupce.join(QLatin1Char(','));
        // The same columns, marks and choice of all cards go to RozdilyKaretAPolozek below, so a
        // comparison can be run first with the choices later used for writing. The captures are
        // references and need the call within this method.
        u.prace = [&](TTransakceKnihy& t) { stock::SynchronizujKarty(t.rok, sloupce, oznacene, vsechny); };
        if (!ProvedUkon(u)) return SetFocus1();
        UlozKlice();
        btnObnovitClick(nullptr);
        ui::ShowMessage(QStringLiteral("Byla provedena synchronizace vybraných\núdajů skladových karet s položkama !"));
        return SetFocus1();
    }
    QStringList klice;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        klice = stock::RozdilyKaretAPolozek(tr, sloupce, oznacene, vsechny);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // The detail of the failure goes to the log, while the user gets only the general
        // sentence.
        ui::ShowMessage(QStringLiteral("Při synchronizaci skladových karet došlo k chybě !"));
        return SetFocus1();
    }
    // The order matters as in oznacNalezene: view 0, then the marks, then view 1 only if
    // differences were found.
    if (zobrazit() != 0) RadioGroup1Click(0);
    OznacKlice(klice);
    if (klice.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné rozdíly !"));
        return SetFocus1();
    }
    RadioGroup1Click(1);
    ui::ShowMessage(QStringLiteral("Byly nalezeny rozdíly (") + QString::number(klice.size()) + QStringLiteral(") !"));
    SetFocus1();
}
