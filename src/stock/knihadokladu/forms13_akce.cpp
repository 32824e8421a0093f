// The action menu of the stock document book: its items, which of them a
// document is offered, and the document commands. The data work is the
// service's (akce.h); every write runs through the book's ProvedUkon.
#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/knihadokladu/akce.h"
#include "stock/forms01.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/knihadokladu/tiskknihy.h"
#include "stock/tisk/odeslanidokladu.h"
#include "shared/context/cteni.h"
#include "shared/dialogs/formse4.h"
#include "stock/rozvoz/volbadopravce.h"
#include "stock/rozvoz/sluzbabaliku.h"
#include "stock/pokladna/uhrady.h"

namespace {

using namespace stock::knihadokladu;

// The items in their order; `null` marks a separator after the item. Items
// whose command is not here are shown disabled: the consumption of products,
// the corrective tax document, the inventory, the spirits declaration, the
// 307/2013 notice and the BENEFIT Plus and Tandem exports come with the work
// that brings them.
struct PolozkaMenu {
    // Object name of the action. postavAkce and MenuF8Popup look the item up by this text and pass
    // over one they don't find, so a name changed only here raises no error: the item just stops
    // reacting or keeps its state.
    const char* jmeno;
    const char* titulek;
    bool prikaz;   // the command is here
    // Puts a separator behind the item; in the table one follows mnuCF8_VL1 and one mnuCF8_16.
    bool oddelovac;
    const char* pozdeji = nullptr;   // what a command still to come says where it stands greyed
};
// Row order is menu order. A command becomes usable in two places: prikaz set to true here and a
// connection in postavAkce. With the first alone the item looks enabled but a click does nothing;
// with the second alone it stays grey.
constexpr PolozkaMenu kPolozky[] = {
    {"mnuCF8_1", "Změnit způsob dopravy", true, false},
    {"mnuCF8_2", "Spotřeba materiálu výrobků", false, false},
    {"mnuCF8_3", "Výdejky bez spotřeby materiálu", false, false},
    {"mnuCF8_4", "Nastavit jako nevyfakturovaný DL", true, false},
    {"mnuCF8_5", "Oprava úhrady hotově - kartou", true, false},
    {"mnu_CF8_Pozn", "Naplnit poznámku dokladu", true, false},
    {"mnu_CF8_OznPol", "Označit položky podle dokladu", true, false},
    {"mnuCF8_VL1", "Zobrazit výdejní listy", true, true},
    {"mnuCF8_12", "Poslat fakturu mailem", true, false},
    {"mnuCF8_6", "Přenos označených dokladů", true, false},
    {"mnuCF8_7", "Zápis faktur na FTP", true, false},
    {"mnuCF8_8", "Vytvořit opravný daňový doklad", false, false},
    {"mnuCF8_9", "Export dat pro GFK", true, false},
    {"mnu_CF8_10", "Poslat doklad partnerské firmě", true, false},
    {"mnuCF8_17", "Objednat dopravu u dodavatele", false, false,
     "Objednávka dopravy u dodavatele přibude s elektronickými objednávkami dodavatelům v dalším vydání."},
    {"mnuCF8_11", "Vytvořit prohlášení o lihovině", false, false,
     "Prohlášení o lihovině přibude s knihou cenových nabídek v dalším vydání."},
    {"mnuCF8_14", "Oznamovací povinnost - 307/2013", false, false,
     "Oznámení podle zákona 307/2013 Sb. přibude v dalším vydání."},
    {"mnuCF8_EET1", "Test odeslání dokladu do EET", true, false},
    {"mnuCF8_EET2", "Dodatečné odeslání dokladu do EET", true, false},
    {"mnuCF8_13", "Připojit doklady k inventuře", false, false},
    {"mnuCF8_15", "BENEFIT Plus - export dat", false, false, "Export dat pro BENEFIT Plus přibude v dalším vydání."},
    {"mnuCF8_16", "TANDEM PREMIUM - export dat", false, true, "Export dat pro TANDEM PREMIUM přibude v dalším vydání."},
    {"mnuCF8A21", "Zobrazit blokované převodky", true, false},
    {"mnuCF822", "Odblokovat převodku", true, false},
};

// Gate of the commands that write: asks FormH02 for the right F9 on S021 and shows the refusal
// itself, so a caller only has to return on false.
bool pravoOprav()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S021"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    return true;
}

} // namespace

// Builds the items from kPolozky first and connects them afterwards by object name, so the
// connections have to stay below the loop. Texts and visibility that depend on the current
// document are left to MenuF8Popup.
void TFormS13::postavAkce()
{
    if (!MenuF8) return;
    for (const PolozkaMenu& p : kPolozky) {
        QAction* a = MenuF8->addAction(QString::fromUtf8(p.titulek));
        a->setObjectName(QString::fromLatin1(p.jmeno));
        a->setEnabled(p.prikaz);
        if (!p.prikaz)
            a->setToolTip(p.pozdeji ? QString::fromUtf8(p.pozdeji) : QStringLiteral("Příkaz přibude v další verzi."));
        if (p.oddelovac) MenuF8->addSeparator();
    }
    // The commands still to come say so where they stand greyed.
    MenuF8->setToolTipsVisible(true);
    // Connects an item to a member function without parameters. The action is found because
    // QMenu::addAction makes the menu its parent; a name not in the table is skipped.
    const auto spoj = [this](const char* jmeno, void (TFormS13::*metoda)()) {
        if (QAction* a = MenuF8->findChild<QAction*>(QString::fromLatin1(jmeno)))
            connect(a, &QAction::triggered, this, [this, metoda] { (this->*metoda)(); });
    };
    spoj("mnuCF8_1", &TFormS13::mnuCF8_1Click);
    spoj("mnuCF8_4", &TFormS13::mnuCF8_4Click);
    spoj("mnuCF8_5", &TFormS13::mnuCF8_5Click);
    spoj("mnu_CF8_Pozn", &TFormS13::mnu_CF8_PoznClick);
    spoj("mnuCF8_6", &TFormS13::mnuCF8_6Click);
    spoj("mnuCF8_7", &TFormS13::mnuCF8_7Click);
    spoj("mnuCF8_12", &TFormS13::mnuCF8_12Click);
    spoj("mnuCF8_9", &TFormS13::mnuCF8_9Click);
    spoj("mnuCF8_VL1", &TFormS13::mnuCF8_VL1Click);
    spoj("mnu_CF8_OznPol", &TFormS13::mnu_CF8_OznPolClick);
    spoj("mnu_CF8_10", &TFormS13::mnu_CF8_10Click);
    spoj("mnuCF8A21", &TFormS13::mnuCF8A21Click);
    spoj("mnuCF822", &TFormS13::mnuCF822Click);
    // The two EET items share one method and differ only in its argument, which spoj can't pass,
    // so they are connected by hand.
    if (QAction* a = MenuF8->findChild<QAction*>(QStringLiteral("mnuCF8_EET1")))
        connect(a, &QAction::triggered, this, [this] { mnuCF8_EETClick(0); });
    if (QAction* a = MenuF8->findChild<QAction*>(QStringLiteral("mnuCF8_EET2")))
        connect(a, &QAction::triggered, this, [this] { mnuCF8_EETClick(1); });
    // Worked out afresh at each opening, because the current row may have changed since the last
    // one.
    connect(MenuF8, &QMenu::aboutToShow, this, [this] { MenuF8Popup(); });
}

// Collects what the list knows of the current row, lets StavNabidky decide from it what is
// offered, and then only transfers the answer to texts and visibility. Without a current document,
// or when the read fails, the default NabidkaAkci applies.
void TFormS13::MenuF8Popup()
{
    RadekDokladu r;
    if (pFIBDataSet1 && pFIBDataSet1->Active() && !pFIBDataSet1->IsEmpty()) {
        r.doklad = klic1v().toLongLong();
        // The column is looked up before it is read, since the list need not contain it. The flag
        // goes along with the value, so a missing column can be told from an empty one.
        r.maZpusDopr = pFIBDataSet1->fieldIndex(QStringLiteral("ZPUSDOPR")) >= 0;
        if (r.maZpusDopr) r.zpusDopr = pFIBDataSet1->FieldText(QStringLiteral("ZPUSDOPR")).trimmed();
    }
    NabidkaAkci n;
    if (DataModule1 && r.doklad > 0) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData);
            n = StavNabidky(tr, r, TH002.Kod, TS001.FaktDLDP);
        } catch (const std::exception&) {
            // A menu that could not read its document offers nothing that depends on it.
            n = NabidkaAkci{};
        }
    }
    const auto polozka = [this](const char* jmeno) { return MenuF8->findChild<QAction*>(QString::fromLatin1(jmeno)); };
    if (QAction* a = polozka("mnuCF8_1")) {
        // The action lives on between openings, so the general text must be put back when there is
        // no specific one; otherwise the wording for the previous document would remain.
        a->setText(n.textZmenyDopravy.isEmpty() ? QStringLiteral("Změnit způsob dopravy") : n.textZmenyDopravy);
        a->setVisible(n.zmenaDopravy);
    }
    if (QAction* a = polozka("mnuCF8_4")) {
        if (!n.textFakturace.isEmpty()) a->setText(n.textFakturace);
        a->setVisible(n.fakturace);
    }
    if (QAction* a = polozka("mnuCF8_8")) a->setVisible(n.opravnyDoklad);
    // The supplier's transport is ordered only where the installation uses it.
    if (QAction* a = polozka("mnuCF8_17")) a->setVisible(Volby.ObjednavkaDopravyDodavatele);
    if (QAction* a = polozka("mnuCF8_EET1")) a->setVisible(n.eet);
    if (QAction* a = polozka("mnuCF8_EET2")) a->setVisible(n.eet);
    // The inventory is offered once open inventories are kept.
    if (QAction* a = polozka("mnuCF8_13")) a->setVisible(false);
}

// Reads the document's transport state, has the user pick a carrier and hands the change to
// ProvedUkon as one piece of work. Each refusal or cancelled dialog before that leaves without
// having written anything.
void TFormS13::mnuCF8_1Click()
{
    if (!pravoOprav()) return;
    const qint64 doklad = klic1v().toLongLong();
    if (doklad <= 0) return;
    const stock::baliky::StavRozvozu s =
        VCteniFirmy([&](db::Transaction& tr) { return stock::baliky::NactiStavRozvozu(tr, doklad); });
    if (!s.nalezen) return;
    // A filled ckod means the document already has a parcel label, so going on needs the user's
    // consent; the question names the present transport and the label.
    if (!s.ckod.isEmpty()
        && !ui::Question(QStringLiteral("Doklad již byl zařazen do přepravy !!\n") + s.zpusDopr + QStringLiteral(" - štítek ")
                         + s.ckod))
        return;
    TFormSE4 d(this);
    d.cisDok = doklad;
    stock::baliky::NaplnDopravce(d, s.zeme);
    stock::baliky::NastavInfoDopravy(d);
    if (SpustDialog(d) != QDialog::Accepted) return;
    QString novy = d.vybrano();
    // This text must match the dialog's entry letter for letter. It is turned into an empty
    // carrier, which is how ZmenDopravu is told to take the document out; the record of the change
    // then ends with "-> " and nothing after it.
    if (novy == QStringLiteral("Vyřadit z rozvozu")) novy.clear();
    TUkonKnihy u;
    u.zmena = QStringLiteral("Změna dopravy");
    u.klice = QString::number(doklad);
    u.seznam = QStringLiteral("Způsob dopravy: ") + s.zpusDopr + QStringLiteral(" -> ") + novy;
    u.rutina = QStringLiteral("TFormS13.mnuF8_1Click");
    u.zprava = QStringLiteral("Doklad se nepodařilo ") + (s.ceka ? QStringLiteral("vyřadit z") : QStringLiteral("zařadit do"))
               + QStringLiteral(" přepravy !");
    // The number and the carrier are captured by value, so the work doesn't depend on the dialog
    // or on the list's current row when ProvedUkon runs it.
    u.prace = [doklad, novy](TTransakceKnihy& t) { stock::baliky::ZmenDopravu(t.rok, doklad, novy); };
    if (!ProvedUkon(u)) return;
    btnObnovitClick(nullptr);
}

// Both dotazy and nevyfakturovany are handed to the piece of work and must live until ProvedUkon
// returns. The flag is meaningful only after a successful run; the message appears just when the
// note ends up not invoiced, otherwise the refreshed list is the only sign.
void TFormS13::mnuCF8_4Click()
{
    if (!pravoOprav()) return;
    const qint64 doklad = klic1v().toLongLong();
    if (doklad <= 0) return;
    TDotazyOknem dotazy;
    bool nevyfakturovany = false;
    if (!ProvedUkon(UkonFakturaceDL(doklad, TS001.FaktDLDP, dotazy, nevyfakturovany))) return;
    if (nevyfakturovany)
        ui::ShowMessage(QStringLiteral("Doklad ") + QString::number(doklad) + QStringLiteral(" byl označen jako nevyfakturovaný !"));
    btnObnovitClick(nullptr);
}

void TFormS13::mnuCF8_5Click()
{
    if (!pravoOprav()) return;
    const qint64 doklad = klic1v().toLongLong();
    if (doklad <= 0) return;
    TDotazyOknem dotazy;
    const NastaveniUhrady n{TS002.ProdDp.trimmed(), TS002.ProdDpPKar.trimmed(), TS002.PPForUhrKa.trimmed()};
    if (!ProvedUkon(UkonOpravyUhrady(doklad, n, TH002.Kod, dotazy))) return;
    // Refreshed before the message, so the list behind it already shows the new payment.
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Byla provedena změna typu úhrady !"));
}

void TFormS13::mnu_CF8_PoznClick()
{
    if (!pravoOprav()) return;
    const QList<qint64> oznacene = CislaDokladu(f5key);
    const qint64 doklad = klic1v().toLongLong();
    // Marks take precedence over the current document. With no marks the list holds the current
    // number, which is 0 on an empty book and is stopped by the test below; marks that yield no
    // number give an empty list and stop there too.
    const QList<qint64> doklady = !f5key.isEmpty() ? oznacene : QList<qint64>{doklad};
    if (doklady.isEmpty() || doklady.first() <= 0) return;
    QInputDialog d(this);
    d.setWindowTitle(QStringLiteral("Nastavení poznámky ")
                     + (!f5key.isEmpty() ? QStringLiteral("označených dokladů (") + QString::number(oznacene.size())
                                                 + QStringLiteral(")")
                                         : QStringLiteral("dokladu č. ") + QString::number(doklad)));
    d.setLabelText(QStringLiteral("Zadejte poznámku:"));
    QString poznamka;
    try {
        db::Transaction tr(DataModule1->pFIBDBData);
        // The note offered is the current document's even when marks decide what is written. With
        // three documents marked and the cursor on a fourth, the dialog opens with the fourth's
        // note, and confirming it unchanged writes that note to all three.
        poznamka = PoznamkaDokladu(tr, doklad);
    } catch (const std::exception&) {
        // The dialog then starts empty; the write reports its own failure.
    }
    d.setTextValue(poznamka);
    d.setInputMode(QInputDialog::TextInput);
    if (SpustDialog(d) != QDialog::Accepted) return;
    if (!ProvedUkon(UkonPoznamky(doklady, d.textValue()))) return;
    btnObnovitClick(nullptr);
}

// Works on marks alone: unlike the note or the FTP command it doesn't fall back to the current
// document, but says that nothing is marked.
void TFormS13::mnuCF8_6Click()
{
    if (!pravoOprav()) return;
    const QList<qint64> doklady = CislaDokladu(f5key);
    if (doklady.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné doklady !"));
        return;
    }
    if (!ProvedUkon(UkonPrenosu(doklady))) return;
    ui::ShowMessage(QStringLiteral("Označené doklady (") + QString::number(doklady.size())
                    + QStringLiteral(") byly přeneseny (označeny pro přenos)."));
}

void TFormS13::mnuCF8_7Click()
{
    if (!FormS01) return;
    const QList<qint64> oznacene = CislaDokladu(f5key);
    const qint64 doklad = klic1v().toLongLong();
    const QList<qint64> doklady = !f5key.isEmpty() ? oznacene : QList<qint64>{doklad};
    if (doklady.isEmpty() || doklady.first() <= 0) return;
    if (!ui::Question(QStringLiteral("Zapsat vybrané (") + QString::number(doklady.size()) + QStringLiteral(") faktury na FTP ?")))
        return;
    QStringList seznam;
    for (const qint64 d : doklady) seznam << QString::number(d);
    TDotazyOknem dotazy;
    QLabel info(QStringLiteral("Zápis faktur na FTP ..."), this);
    info.setObjectName(QStringLiteral("InfoFTP"));
    info.setStyleSheet(QStringLiteral("background:#87CEEB;color:red;padding:8px;"));
    info.adjustSize();
    // Centred across the window and 50 pixels below its middle: a window 1000 by 600 with a label
    // 200 wide gives x = 400 and y = 350.
    info.move((width() - info.width()) / 2, height() / 2 + 50);
    info.show();
    info.raise();
    // The upload below runs in this same call and keeps the event loop waiting, so the label has
    // to be painted now or it would not appear until the work is over.
    QCoreApplication::processEvents();
    const stock::VysledekNahrani v = stock::FakturyNaFTP(FormS01->Ramec(), seznam.join(QLatin1Char('\n')), dotazy);
    info.hide();
    // Counts what was really uploaded, which can be fewer than the user confirmed; when nothing
    // was, no success is announced.
    if (!v.nahrane.isEmpty())
        ui::ShowMessage(QStringLiteral("Faktury (") + QString::number(v.nahrane.size()) + QStringLiteral(") byly zapsány na FTP !"));
}

void TFormS13::mnuCF8_12Click()
{
    if (!FormS01) return;
    const qint64 doklad = klic1v().toLongLong();
    QList<qint64> doklady = CislaDokladu(f5key);
    if (doklady.isEmpty()) {
        if (doklad <= 0) return;
        // Only the fallback to the current document is tested for type PR here; marked documents
        // are passed to PosliMailFaktury as they are.
        if (stock::tiskknihy::NactiDruhDokladu(doklad).typ != QLatin1String("PR")) {
            ui::ShowMessage(QStringLiteral("Doklad musí být prodejní doklad !"));
            return;
        }
        doklady << doklad;
    }
    QStringList seznam;
    for (const qint64 d : doklady) seznam << QString::number(d);
    TDotazyOknem dotazy;
    stock::PosliMailFaktury(FormS01->Ramec(), 1, true, seznam, dotazy);
}

// Replaces the user's marks with the keys of the blocked receipts and switches the list to them.
// Finding none clears the marks and returns to the other view, while a failed read leaves both
// marks and view as they were.
void TFormS13::mnuCF8A21Click()
{
    if (!DataModule1) return;
    QStringList klice;
    try {
        db::Transaction tr(DataModule1->pFIBDBData);
        klice = BlokovanePrevodky(tr);
    } catch (const std::exception& e) {
        HlasChybu(Tabulka, {}, QStringLiteral("TFormS13.mnuCF8A21Click"),
                  QStringLiteral("Nebyly nalezeny žádné blokované převodky !"), QString::fromUtf8(e.what()));
        return;
    }
    SeradZnacky(klice);
    f5key = klice;
    if (klice.isEmpty()) {
        RadioGroup1Click(0);
        ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné blokované převodky !"));
        return;
    }
    RadioGroup1Click(1);
}

// Checks the document's kind in a transaction of its own that ends before the question is asked,
// so none is held open while the user decides.
void TFormS13::mnuCF822Click()
{
    if (!pravoOprav()) return;
    const qint64 doklad = klic1v().toLongLong();
    if (doklad <= 0) return;
    bool prevod = false;
    try {
        db::Transaction tr(DataModule1->pFIBDBData);
        prevod = JePrevodPrijem(tr, doklad);
    } catch (const std::exception& e) {
        HlasChybu(Tabulka, QString::number(doklad), QStringLiteral("TFormS13.mnuCF822Click"),
                  QStringLiteral("Během odblokování převodky došlo k chybě !"), QString::fromUtf8(e.what()));
        return;
    }
    if (!prevod) {
        ui::ShowMessage(QStringLiteral("Nejedná se o doklad Převod-příjem !"));
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu provést odblokování převodky\r - příjemky č. ") + QString::number(doklad)
                      + QStringLiteral(" ?")))
        return;
    if (!ProvedUkon(UkonOdblokovani(doklad))) return;
    // The receipt may still be marked from mnuCF8A21Click. Its mark is dropped before the refresh,
    // so that the list of blocked receipts no longer counts it.
    f5key.removeAll(QString::number(doklad));
    ui::ShowMessage(QStringLiteral("Převodka č. ") + QString::number(doklad) + QStringLiteral(" byla odblokována !"));
    btnObnovitClick(nullptr);
}

// KontrolaEET answers with the reason for refusing, and an empty text means the document may be
// sent. Its transaction is closed before ZapisDokEET starts; zpus is passed on unchanged, and an
// empty result message shows nothing.
void TFormS13::mnuCF8_EETClick(int zpus)
{
    const qint64 doklad = klic1v().toLongLong();
    if (doklad <= 0 || !DataModule1) return;
    QString duvod;
    try {
        db::Transaction tr(DataModule1->pFIBDBData);
        duvod = KontrolaEET(tr, doklad, TU002.EET_DatumOd);
    } catch (const std::exception& e) {
        HlasChybu(Tabulka, QString::number(doklad), QStringLiteral("TFormS13.mnuCF8_EETClick"),
                  QStringLiteral("Při odeslání dokladu do EET došlo k chybě !"), QString::fromUtf8(e.what()));
        return;
    }
    if (!duvod.isEmpty()) {
        ui::ShowMessage(duvod);
        return;
    }
    const TVysledekUkonu v = stock::ZapisDokEET(zpus, doklad);
    if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
}
