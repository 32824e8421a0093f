// "STORNO": the invoice is cancelled in place, never deleted; the book's
// delete of the row is always refused.
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/stornofv.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

// Cancels the current invoice from within the book's delete request, which it answers with false
// on every path. The record is loaded into U223, checked, and confirmed by the user; for a posted
// invoice stornoDeniku then adds the journal part to the same order z. Up to that point nothing is
// written: the change itself is made by the work function passed to ProvedUkon, which fills v with
// the delivery notes to report afterwards.
void TFormU13::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    NaplnU223();
    if (U223.IsEmpty()) return;
    const int64_t faktura = U223.TextPole(QStringLiteral("FAKTURA")).trimmed().toLongLong();
    const QString cislo = QString::number(faktura);
    if (fv::JeVystornovana(U223)) {
        ui::ShowMessage(QStringLiteral("Faktura ") + cislo + QStringLiteral(" již byla vystornována !"));
        return;
    }
    const bool podvojne = !TH002.JU;
    for (const QString& z : fv::InformaceStorna(U223, podvojne)) ui::ShowMessage(z);
    if (!ui::Question(QStringLiteral("Opravdu chcete fakturu ") + cislo + QStringLiteral(" vystornovat ?"),
                      QStringLiteral("Upozornění")))
        return;
    fv::ZadaniStorna z;
    z.faktura = faktura;
    z.nazev = pFIBDataSet1->FieldText(QStringLiteral("NAZEV"));
    z.cu = TH002.CU;
    z.faktDLDP = TS001.FaktDLDP;
    // A false from stornoDeniku gives up the whole cancellation, before any write.
    if (podvojne && U223.TextPole(QStringLiteral("ZAUCT")).trimmed() == QLatin1String("A") && !stornoDeniku(z)) return;
    fv::VysledekStorna v;
    TUkonKnihy u;
    u.zmena = QStringLiteral("STORNO faktury");
    u.klice = cislo;
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.rutina = QStringLiteral("TFormU13.btnZrusitClick");
    u.zprava = QStringLiteral("STORNO faktury se nepovedlo zapsat !");
    u.tabulkaChyby = QStringLiteral("H023");
    u.kliceChyby = [cislo] { return cislo; };
    // v and z are captured by reference and must outlive ProvedUkon; v is read only after it has
    // succeeded.
    u.prace = [&v, &z](TTransakceKnihy& t) { v = fv::StornujFakturu(t, z); };
    if (!ProvedUkon(u)) return;
    // Said once the release is committed.
    if (!v.dodaciListy.isEmpty())
        ui::ShowMessage(QStringLiteral("Následující dodací listy byly označeny jako NEvyfakturované:\r")
                        + v.dodaciListy.join(QStringLiteral(", ")));
}

// The result says whether the invoice's cancellation goes on, not whether the journal document is
// included. That is told by z.stornoDeniku, which is set just when the question at the end is
// reached.
bool TFormU13::stornoDeniku(fv::ZadaniStorna& z)
{
    // A posted invoice: the journal document of its posting is offered for
    // cancellation with it, in the same write.
    const QString doklad = QStringLiteral("FV ") + QString::number(z.faktura);
    fv::DokladFV d;
    try {
        d = fv::NajdiDokladFV(DataModule1->pFIBDBData, z.faktura);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Účetní doklad ") + doklad + QStringLiteral(" se nepodařilo najít !"));
        // Without knowing whether a journal document exists, the invoice is not cancelled either.
        return false;
    }
    if (!d.existuje) return true;
    // Only an earlier period than the current one is refused; a document of the same period
    // passes.
    if (d.obdobi < TU001.Obdobi) {
        ui::ShowMessage(QStringLiteral("Účetní doklad ") + doklad
                        + QStringLiteral(" je z uzavřeného období - storno není povoleno !"));
        return true;
    }
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("H052"), QStringLiteral("FX"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro storno účetního dokladu ") + doklad + QStringLiteral(" !"));
        return true;
    }
    z.stornoDeniku = ui::Question(QStringLiteral("Stornovat i účetní doklad ") + doklad + QStringLiteral(" ?"));
    // Period and amount are filled in even after a "No", so z.stornoDeniku has to be tested before
    // they are used.
    z.obdobiDeniku = d.obdobi;
    z.kcDeniku = U223.CastkaPole(QStringLiteral("KCCELC"));
    return true;
}
