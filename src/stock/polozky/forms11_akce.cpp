// The items book's commands on many items: stock cards made in a warehouse,
// the bulk update of item columns, marking by supplier or by stock cards, and
// the item state window of the current item.
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include "books/seznamknihy.h"
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/forms11_sek.h"
#include "stock/polozky/formsd1.h"
#include "stock/polozky/formsdr.h"
#include "stock/polozky/sluzbapolozek.h"
#include "stock/polozky/sluzbapolozek_hromadne.h"

// Each entry runs its method through a lambda with `this` as the connection's context, so Qt drops
// the connections when the window is destroyed. The maintenance commands are added last and so
// stand below these three.
void TFormS11::postavAkce(QMenu* menu)
{
    QAction* karty = menu->addAction(QStringLiteral("S&kladové karty"));
    karty->setObjectName(QStringLiteral("mnuF8A1"));
    connect(karty, &QAction::triggered, this, [this] { TvorbaKaret(); });
    QAction* aktualizace = menu->addAction(QStringLiteral("Aktualizace údajů"));
    aktualizace->setObjectName(QStringLiteral("mnuF8A4"));
    connect(aktualizace, &QAction::triggered, this, [this] { AktualizaceUdaju(); });
    QAction* dodavatel = menu->addAction(QStringLiteral("Výběr položek podle dodavatele"));
    dodavatel->setObjectName(QStringLiteral("mnuVyberDod"));
    connect(dodavatel, &QAction::triggered, this, [this] { VyberPodleDodavatele(); });
    postavUdrzbu(menu);
}

// ============================================================================ marking

void OznacPolozkyKaret(const QStringList& karty)
{
    // The window has to be open first, because the marks live in its own `f5key`. If no open
    // window is found afterwards, nothing is marked.
    OtevriPolozky();
    if (auto* k = OtevreneOkno<TFormS11>()) k->OznacPodleKaret(karty);
}

// Replaces the earlier marks instead of adding to them. Only the item part of a key counts:
// "1++A100" and "2++A100" both put "A100" into `f5key`, so a number can stand there twice until
// `SeradZnacky` takes the list over.
void TFormS11::OznacPodleKaret(const QStringList& karty)
{
    f5key.clear();
    for (const QString& k : karty) {
        // A key without "++" is taken whole as an item number. "1++" leaves an empty number, which
        // the test below drops.
        const int i = k.indexOf(QStringLiteral("++"));
        const QString cislo = i < 0 ? k : k.mid(i + 2);
        if (!cislo.isEmpty()) f5key << cislo;
    }
    SeradZnacky(f5key);
    // With no marks the list keeps its present view; switching to the marked items would show an
    // empty one.
    if (!f5key.isEmpty()) RadioGroup1Click(1);
    DBGrid1->viewport()->update();
}

// The items found take the place of the earlier marks. Any dialog result other than 1 returns
// before `f5key` is touched, so a cancel keeps the old marks.
void TFormS11::VyberPodleDodavatele()
{
    TFormSEK d(false, this);
    if (SpustDialog(d) != 1) {
        SetFocus1();
        return;
    }
    QStringList cisla;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        cisla = stock::PolozkyDodavatele(tr, d.CisDod());
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    f5key = cisla;
    SeradZnacky(f5key);
    DBGrid1->viewport()->update();
    if (f5key.isEmpty()) {
        // View 1 shows the marked items, so its rows depend on `f5key`. With no marks left it
        // gives way to view 0, and with new marks it is chosen again so that the rows match them.
        // In the other views the repaint above is enough.
        if (zobrazit() == 1) RadioGroup1Click(0);
        ui::ShowMessage(QStringLiteral("Nebyly nalezeny žádné položky podle zadání !"));
    } else {
        if (zobrazit() == 1) RadioGroup1Click(1);
        ui::ShowMessage(QStringLiteral("Podle zadání byly označeny položky (") + QString::number(f5key.size())
                        + QStringLiteral(") !"));
    }
    SetFocus1();
}

// ============================================================================ stock cards from items

namespace {

// Copies one list row into the record a card is made from. The values are given by position, so
// their order must follow the fields of `KartaPolozky`; two texts swapped here would still
// compile. A column the list lacks gives an empty text.
stock::KartaPolozky s11aRadek(TSeznamKnihy& ds, int r)
{
    const auto t = [&](const char* p) {
        const int f = ds.fieldIndex(QLatin1String(p));
        return f < 0 ? QString() : ds.text(r, f);
    };
    // A price that is empty or cannot be parsed becomes zero, so one bad price does not stop the
    // run.
    const auto c = [&](const char* p) { return Currency::parse(t(p)).value_or(Currency()); };
    return {t("CISLO"), t("NAZEV"), t("POPIS"), t("MJ"), t("SK"), c("CENA"), c("PCENA"), c("PCENAD")};
}

}   // namespace

// The dialog's result chooses the items: 21 the current one, 22 the marked ones, a higher one the
// rows of the list. They are copied to memory first and written afterwards as one book operation.
void TFormS11::TvorbaKaret()
{
    if (bF2 || bF9) {
        ui::ShowMessage(QStringLiteral("Musíte dokončit zápis (opravu) položky !"));
        return;
    }
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    const QString cislo = radek ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")) : QString();
    QList<int> sklady;
    // The warehouses of the current item's group are handed to the dialog. If reading them fails,
    // the error is logged and the dialog opens with an empty list of them.
    if (radek) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            sklady = stock::SkladySkupiny(tr, pFIBDataSet1->FieldText(QStringLiteral("SK")));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    TFormSD1 d(cislo, !f5key.isEmpty(), sklady, this);
    const int v = SpustDialog(d);
    const int sklad = d.Sklad();
    if (v <= 20 || sklad <= 0) {
        SetFocus1();
        return;
    }
    // The items of the run, read from the list before the write.
    std::vector<stock::KartaPolozky> polozky;
    if (v == 21) {
        if (radek) polozky.push_back(s11aRadek(*pFIBDataSet1, pFIBDataSet1->current()));
    } else {
        const int zobrazeni = zobrazit();
        const QString pozice = cislo;
        // For the marked items the list itself is switched to them, so the loop below needs no
        // test of marks. The view is put back after the reading.
        if (v == 22 && zobrazeni != 1) RadioGroup1Click(1);
        // The loop is bounded by `RecordCount`, so the rows are fetched to the end before it
        // starts.
        pFIBDataSet1->FetchAll();
        for (int r = 0; r < pFIBDataSet1->RecordCount(); ++r) polozky.push_back(s11aRadek(*pFIBDataSet1, r));
        if (v == 22 && zobrazeni != 1) RadioGroup1Click(zobrazeni);
        // The row is found again by item number, since fetching and switching the view may have
        // changed the row index.
        if (!pozice.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("CISLO"), {pozice});
    }
    pocetSK = 0;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Tvorba skladových karet");
    u.popis = QStringLiteral("Sklad ") + QString::number(sklad);
    u.klice = v == 21 ? cislo : v == 22 ? QStringLiteral("označené položky") : QStringLiteral("všechny položky");
    u.rutina = QStringLiteral("TFormS11.mnuF8A1Click");
    u.zprava = QStringLiteral("Zápis skladových karet se nepodařil !");
    int pocet = 0;
    u.prace = [&](TTransakceKnihy& t) {
        // The count starts again with each run of the work, so a repeated run would not add to the
        // earlier one.
        pocet = 0;
        // Only the items for which `VytvorKartu` returns true are counted: 10 items with 3 refused
        // report 7 cards.
        for (const auto& p : polozky)
            if (stock::VytvorKartu(t.rok, p, sklad)) ++pocet;
    };
    if (ProvedUkon(u)) {
        // `pocetSK` takes the count only after a successful write; otherwise it keeps the 0 set
        // before the operation.
        pocetSK = pocet;
        ui::ShowMessage(QStringLiteral("Bylo vytvořeno ") + QString::number(pocetSK) + QStringLiteral(" skladových karet !"));
        OtevriVariantu();
    }
    SetFocus1();
}

// ============================================================================ the bulk update

void TFormS11::AktualizaceUdaju()
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    TFormSDR d(!f5key.isEmpty(), this);
    // Runs from the dialog when the update is asked for. It returns true when the update is done
    // or no column was chosen, and false after a refusal or a failed write.
    d.naAktualizovat = [this](TFormSDR& dlg) {
        const QList<stock::HodnotaSloupce> hodnoty = dlg.Hodnoty();
        if (hodnoty.isEmpty()) return true;
        const bool vsechny = dlg.Vsechny();
        if (!vsechny && f5key.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Nejsou označeny žádné položky !"));
            return false;
        }
        // A value its column cannot hold is refused before anything is written.
        QString chyba;
        // Starts as false so that an exception ends in the same refusal as a failed check, with
        // `chyba` filled in the handler.
        bool platne = false;
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            platne = stock::KontrolaHodnot(tr, hodnoty, [&dlg](const QString& s) { return dlg.Popisek(s); }, chyba);
        } catch (const std::exception& e) {
            chyba = QStringLiteral("Chyba při aktualizaci údajů položek !");
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (!platne) {
            ui::ShowMessage(chyba);
            return false;
        }
        // The marks reach the statement through this connection's own marks
        // table, never through a table other users share.
        QString podminka;
        // An empty `podminka` stands for all items. A failure to store the marks must therefore
        // return here: going on without the condition would update the whole catalogue instead of
        // the marked items.
        if (!vsechny) {
            try {
                ZnackyDoDatabaze();
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
                ui::ShowMessage(QStringLiteral("Chyba při aktualizaci údajů položek !"));
                return false;
            }
            podminka = podminkaOznacenych({QStringLiteral("S010.CISLO")});
        }
        // One line per changed column for the operation's record, for example "MJ = ks".
        QStringList zmeny;
        for (const auto& h : hodnoty) zmeny << h.sloupec + QStringLiteral(" = ") + h.text;
        TUkonKnihy u;
        u.zmena = QStringLiteral("Aktualizace údajů");
        u.popis = vsechny ? QStringLiteral("Všechny položky") : QStringLiteral("Označené položky");
        u.klice = vsechny ? QStringLiteral("všechny položky")
                          : QStringLiteral("označené položky (") + QString::number(f5key.size()) + QLatin1Char(')');
        u.seznam = zmeny.join(QLatin1Char('\n'));
        u.rutina = QStringLiteral("TFormS11.mnuF8A4Click");
        u.zprava = QStringLiteral("Chyba při aktualizaci údajů položek !");
        const QStringList oznacene = f5key;
        u.prace = [&](TTransakceKnihy& t) {
            stock::AktualizujPolozky(t.rok, hodnoty, podminka, Volby.ObchodPneu);
            for (const QString& c : oznacene) stock::ZapisHP21(t.rok, c, QStringLiteral("aktualizace údajů"));
        };
        if (!ProvedUkon(u)) return false;
        // The item number is kept before `OpenDS1` reads the list again, and all rows are fetched
        // before the search so that an item far down can be found too.
        const QString pozice = pFIBDataSet1->current() >= 0 ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")) : QString();
        OpenDS1();
        if (!pozice.isEmpty()) {
            pFIBDataSet1->FetchAll();
            pFIBDataSet1->Locate(QStringLiteral("CISLO"), {pozice});
        }
        ui::ShowMessage(QStringLiteral("Aktualizace údajů byla úspěšně provedena !"));
        return true;
    };
    SpustDialog(d);
    SetFocus1();
}

// ============================================================================ the item state

void TFormS11::StavPolozky()
{
    // Without the stock-card window or a current row the command does nothing.
    if (!FormS01 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    FormS01->StavPolozky(pFIBDataSet1->FieldText(QStringLiteral("CISLO")), Currency());
    SetFocus1();
}
