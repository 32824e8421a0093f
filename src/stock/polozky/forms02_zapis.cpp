// "Zapsat" of the item entry dialog: the checks in their order, then the item,
// its variants, its stock card and its copy in the next year written as one.
#include <QPushButton>
#include <exception>
#include "books/dotazyoknem.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/denik.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/framesf1.h"
#include "stock/polozky/sluzbaeditoru.h"
#include "stock/polozky/sluzbapolozek.h"
#include "stock/polozky/sluzbapolozek_p.h"

// Works from the cheapest check to the dearest: the rules on the row in memory, then the questions
// to the database, then the write in zapis. A refused check returns with the dialog still open, so
// the user can correct the entry. Otherwise the dialog closes with 1 after a write, 92 after a
// failure, or 93 when the number exists and no card was made.
void TFormS02::btnZapsatClick()
{
    if (!btnZapsat->isEnabled()) return;
    FrameSF1->PrevezmiPole();
    MemTable& p = FrameSF1->Polozka();
    if (const QString odmitnuti = stock::KontrolaPolozky(p); !odmitnuti.isEmpty()) {
        ui::ShowMessage(odmitnuti);
        return;
    }
    const QString cislo = stock::polozka::text(p, QStringLiteral("CISLO"));
    // Given to the caller before the database checks, because the failure message below and the
    // branch for an existing item end the dialog without reaching zapis.
    s01_.SklPolCislo = cislo;
    s01_.SklPolUkaz = cislo;

    try {
        // This read transaction lives only inside the try block, so on the normal path it is out
        // of scope before zapis opens the transaction for writing.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        if (zpusob_ == 1) {
            QString nazev, popis;
            if (stock::NajdiPolozku(tr, cislo, nazev, popis)) {
                // Runs inside this try block, so an exception from its own lookup of the card is
                // caught below and closes the dialog with 92.
                existujiciPolozka(cislo, nazev, popis);
                return;
            }
        }
        TDotazyOknem dotazy;
        if (!stock::KontrolaPneu(tr, p, FrameSF1->Znaky(), dotazy)) return;
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Položku ") + s01_.SklPolCislo + QStringLiteral(" se nepodařilo zapsat !");
        HlasChybu(QStringLiteral("S010"), QString(), QStringLiteral("TFormS02.btnZapsatClick"), msgText, errText);
        done(92);
        return;
    }
    zapis(cislo);
}

// Mode 1 with the number of an item that exists: its stock card in the
// caller's warehouse is offered instead, nothing else is written.
void TFormS02::existujiciPolozka(const QString& cislo, const QString& nazev, const QString& popis)
{
    ui::ShowMessage(QStringLiteral("Položka číslo ") + cislo + QStringLiteral(" již existuje !\r") + QLatin1Char('>') + nazev
                    + QLatin1Char(' ') + popis + QLatin1Char('<'));
    bool zalozit = false;
    // Warehouse 0 means there is none to offer a card in: the question is skipped and the dialog
    // closes with 93. The same happens when the card already exists.
    if (s01_.SklPolSklad != 0) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        zalozit = !stock::MaKartu(tr, s01_.SklPolSklad, cislo) && ui::Question(QStringLiteral("Chcete založit skladovou kartu ?"));
    }
    // The typed entry is dropped before both ways out, since the item stored under that number
    // stays as it is.
    if (FrameSF1->Upravy()) FrameSF1->ZrusUpravy();
    if (!zalozit) {
        done(93);
        return;
    }
    const int sklad = potvrdSklad(s01_.SklPolSklad);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS02.btnZapsatClick");
    u.zprava = QStringLiteral("Položku ") + cislo + QStringLiteral(" se nepodařilo zapsat !");
    // The card is built from the stored item, read by its number in the same transaction, and not
    // from the editor, whose entry has just been cancelled.
    u.prace = [&](TTransakceKnihy& t) {
        stock::KartaPolozky k;
        stock::NactiKartuPolozky(t.rok, cislo, k);
        stock::ZalozKartu(t.rok, k, sklad);
    };
    db::Transaction tr(DataModule1->pFIBDBData);
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(u, QStringLiteral("S010"));
    if (!v.hotovo()) {
        errText = v.chyba;
        msgText = v.zprava;
        if (!msgText.isEmpty()) ui::ShowMessage(msgText);
        done(92);
        return;
    }
    // Changed only after the write succeeded, so after a failure the caller still has the
    // warehouse it passed in.
    s01_.SklPolSklad = sklad;
    done(1);
}

// The user is asked only in mode 1 and only when TS001.SkladNP is 0; otherwise the warehouse
// passed in comes back unchanged. With SkladNP 5 and sklad 3 the result is 3 without a picker.
// After the picker, state 2 or 3, an empty field or a negative number gives 0.
int TFormS02::potvrdSklad(int sklad)
{
    if (TS001.SkladNP != 0 || zpusob_ != 1) return sklad;
    MemTable Pom1(QStringLiteral("Pom1"));
    Pom1.addField(QStringLiteral("SKLAD"), MemFieldType::SmallInt);
    Pom1.Open();
    Pom1.Append();
    Pom1.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad);
    uint8_t stav = 9;
    VyberZCiselniku(Pom1, QStringLiteral("SKLAD"), QStringLiteral("SKLAD"), QStringLiteral("SC04"), QString(), false, stav);
    const MemField f = Pom1.FieldByName(QStringLiteral("SKLAD"));
    if (stav == 2 || stav == 3 || f.isNull()) return 0;
    return std::max(0, f.AsInteger());
}

// The write: the change-log row on its own, then in one transaction the item,
// its variants, its stock card and the change queue; in an archive year the
// item in the next year's database too, both years committed as one.
void TFormS02::zapis(const QString& cislo)
{
    MemTable& p = FrameSF1->Polozka();
    const bool nova = FrameSF1->Nova();
    ZapisDenikQry(nullptr, QStringLiteral("S010"), cislo,
                  (zpusob_ == 1 || zpusob_ == 4) ? QStringLiteral("nová položka") : QStringLiteral("oprava položky"),
                  QString(), QString());
    // Asked before the transaction below is created, so that no write waits open while the user
    // chooses.
    const int sklad = potvrdSklad(s01_.SklPolSklad);
    TUkonKnihy u;
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.rutina = QStringLiteral("TFormS02.btnZapsatClick");
    u.zprava = QStringLiteral("Položku ") + cislo + QStringLiteral(" se nepodařilo zapsat !");
    // The next year's failure has a report of its own, shown before the write's.
    QString zpravaDalsiRok;
    u.prace = [&](TTransakceKnihy& t) {
        stock::ZapisPolozku(t.rok, p, nova);
        if (FrameSF1->Varianty().isActive()) stock::ZapisVarianty(t.rok, cislo, FrameSF1->Varianty());
        if (t.dalsiRok) {
            try {
                stock::ZapisPolDalsiRok(*t.dalsiRok, p);
            } catch (const std::exception& e) {
                // Only noted and logged here; the message box comes after Proved has returned, so
                // it does not hold up the work in progress.
                zpravaDalsiRok = QStringLiteral("Nelze zapsat položku v dalším roce !");
                ZaznamenejChybu(QStringLiteral("S010"), QString(), QStringLiteral("TFormS02.ZapisPolDalsiRok"),
                                zpravaDalsiRok, QString::fromUtf8(e.what()));
                // Passed on so that the whole work fails. Swallowed here, the exception would let
                // this year be written without the next one.
                throw;
            }
        }
        stock::ZalozKartu(t.rok, stock::KartaZPolozky(p), sklad);
        if (FrameSF1->bF9AP) stock::ZapisAlternativni(t.rok, cislo, FrameSF1->P012);
        stock::ZapisHP21(t.rok, cislo, (zpusob_ == 2 || zpusob_ == 3) ? QStringLiteral("oprava položky")
                                                                     : QStringLiteral("zápis položky"));
    };
    db::Transaction tr(DataModule1->pFIBDBData);
    const TVysledekUkonu v = TProvadecUkonu(tr, &DataModule1->TransDalsiRok).Proved(u, QStringLiteral("S010"));
    if (!v.hotovo()) {
        errText = v.chyba;
        msgText = v.zprava;
        if (!zpravaDalsiRok.isEmpty()) ui::ShowMessage(zpravaDalsiRok);
        if (!msgText.isEmpty()) ui::ShowMessage(msgText);
        done(92);
        return;
    }
    // Posted only once the database has the item; after a failure the method has already returned
    // and the row is left in its edit state.
    if (p.state() == MemTable::State::Edit || p.state() == MemTable::State::Insert) p.Post();
    // The alternative items were written with the item: their page browses them again as stored.
    if (FrameSF1->bF9AP && FrameSF1->btnZrusitAP) FrameSF1->btnZrusitAP->click();
    s01_.SklPolNove = true;
    s01_.SklPolSklad = sklad;
    UkazPrubeh(QStringLiteral("Zapsána nová položka"));
    done(1);
}
