// The checks before an invoice is written: every refusal leaves the entry
// open with what was typed, and nothing is written.
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/kontrolafv.h"
#include "books/dotazyoknem.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/text/dates.h"

void TFormU13::KontrolaPredZap()
{
    chybaZap = true;
    if (!U223.isActive() || U223.IsEmpty()) return;
    // A rate the head refused is shown as typed: nothing is written with the
    // rate the head kept instead.
    if (FrameUF3) {
        const QString kurz = FrameUF3->NeprectenyKurz();
        if (!kurz.isEmpty()) {
            ui::ShowMessage(kurz);
            return;
        }
    }
    // The head and the line being typed as the user left them; a line without
    // a text is dropped, as the write drops it.
    if (U223.state() != MemTable::State::Browse) U223.Post();
    if (U224.isActive() && U224.state() != MemTable::State::Browse) {
        if (U224.TextPole(QStringLiteral("POPIS")).trimmed().isEmpty()) U224.Cancel();
        else if (!U224.Post()) return;
    }
    fv::FirmaKontroly firma;
    firma.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    firma.obdobiKH = [](const QDate& d) { return int(VratObdobiKH(d)); };
    // Only the period filled is shown anew: the other edits keep their texts
    // behind the questions that follow.
    if (fv::DoplnObdobiKH(U223, firma) && FrameUF3) FrameUF3->ObnovEditPole(QStringLiteral("OBDOBIKH"));
    fv::UdajeKontroly u = fv::CtiUdajeKontroly(U223, U224);
    // A new invoice gets its number from the series when it is written.
    u.cisloZeZapisu = bF2 && !zapisPS;
    const QString odmitnuti = fv::OdmitnutiFaktury(u, firma);
    if (!odmitnuti.isEmpty()) {
        ui::ShowMessage(odmitnuti);
        return;
    }
    TDotazyOknem dotazy;
    if (!fv::PotvrzeniNuloveFaktury(u, dotazy)) return;
    for (const QString& varovani : fv::VarovaniKH(u, firma))
        if (!ui::QuestionDefaultNo(varovani)) return;
    if (!kontrolaProdejce()) return;
    if (!kontrolaAdresare(u)) return;
    TFormH90::KontrolaPredZap();
}

bool TFormU13::kontrolaProdejce()
{
    kodProd = 0;
    jmenoProd = TH002.Uzivatel.str().trimmed();
    if (!fv::PtatSeNaProdejce(TS001.PPKodProd, fakturaceDL)) return true;
    const fv::ZadaniProdejce& zadani = fv::ZadaniKoduProdejce();
    if (!zadani) {
        // The seller-code question comes with the stock module's user codes.
        ui::ShowMessage(QStringLiteral("Zadání kódu prodávajícího zatím není k dispozici."));
        return false;
    }
    const std::optional<fv::Prodejce> p = zadani();
    if (!p || p->kod < 1) {
        ui::ShowMessage(QStringLiteral("Byl zadán neplatný kód prodávajícího !"));
        return false;
    }
    kodProd = p->kod;
    jmenoProd = p->jmeno;
    return true;
}

bool TFormU13::kontrolaAdresare(const fv::UdajeKontroly& u)
{
    zapisAdr = false;
    fv::VysledekHledani h;
    try {
        h = fv::HledejPredZapisem(DataModule1->pFIBDBData, zapisPS, u.faktura, u.ico, u.nazev);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Kontrolu faktury před zápisem se nepodařilo provést !");
        HlasChybu(QStringLiteral("H023"), QString::number(u.faktura), QStringLiteral("TFormU13.KontrolaPredZap"), msgText,
                  errText);
        return false;
    }
    if (zapisPS && h.cisloPouzito) {
        ui::ShowMessage(QStringLiteral("Faktura číslo ") + QString::number(u.faktura) + QStringLiteral(" již existuje !\r")
                        + QStringLiteral("Opravte číslo faktury !"));
        return false;
    }
    if (!h.vAdresari)
        zapisAdr = ui::Question(QStringLiteral("Odběratel nenalezen v adresáři !\rZapsat odběratele do adresáře ?"));
    return true;
}
