// The current invoice sent to the partner firm that is its customer: the stock
// document it came from and the invoice itself, as the partner's exchange
// settings have them (stock/sluzby/vystuppf.h); nothing here writes the database.
#include "accounting/faktury/formu13.h"
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "stock/sluzby/vystuppf.h"

void TFormU13::mnuF8_7Click()
{
    if (!DataModule1 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const qint64 faktura = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed().toLongLong();
    if (faktura <= 0) return;
    TDotazyOknem dotazy;
    stock::VystupPartnera v;
    try {
        v = VCteniFirmy([&](db::Transaction& tr) {
            return stock::VystupFakturyPF(tr, faktura, dotazy, FormH02 ? FormH02->programDir : QString());
        });
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("H023"), QString::number(faktura), QStringLiteral("TFormU13.mnuF8_7Click"),
                  QStringLiteral("Během odeslání dokladu došlo k chybě !"), QString::fromUtf8(e.what()));
        return;
    }
    if (!v.chyba.isEmpty()) ZapisLog(QStringLiteral("TFormU13.mnuF8_7Click: ") + v.chyba);
    if (v.pocetDok < 1) {
        ui::ShowMessage(QStringLiteral("Během odeslání dokladu došlo k chybě !")
                        + (v.chyba.isEmpty() ? QString() : QStringLiteral("\r") + v.chyba));
        return;
    }
    if (!v.chyba.isEmpty()) ui::ShowMessage(v.chyba);
    ui::ShowMessage(QStringLiteral("Doklad ") + QString::number(faktura) + QStringLiteral(" byl odeslán !"));
}
