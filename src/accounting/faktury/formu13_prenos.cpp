// "Přenos označených faktur" and "Přenos úhrad označených faktur" of the
// issued-invoice book: the marked invoices, or their payments, queued for the
// transfer between the firm's sites through the book's runner.
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/prenosfv.h"
#include "books/sluzbaknihy.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/pokladna/uhrady.h"

void TFormU13::PrenosOznacenych(bool uhrady)
{
    if (f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou označeny žádné faktury !"));
        return;
    }
    QList<int64_t> faktury;
    for (const QString& k : std::as_const(f5key)) faktury << k.toLongLong();
    if (!ProvedUkon(fv::UkonPrenosu(faktury, uhrady))) return;
    const QString n = QString::number(faktury.size());
    ui::ShowMessage(uhrady ? QStringLiteral("Úhrady označených faktur (") + n + QStringLiteral(") byly přeneseny (označeny pro přenos).")
                           : QStringLiteral("Označené faktury (") + n + QStringLiteral(") byly přeneseny (označeny pro přenos)."));
}

// The cash-desk payment of the current invoice registered with EET afterwards;
// its receipt is previewed only once the send has succeeded, so a receipt
// without its fiscal code is never handed out.
void TFormU13::DodatecneOdeslaniEET()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const int64_t faktura = pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong();
    fv::UhradaProEET u;
    try {
        u = VCteniFirmy([&](db::Transaction& t) { return fv::NajdiUhraduProEET(t, faktura, TU002.EET_DatumOd); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nebyl nalezen doklad o úhradě faktury !"));
        return;
    }
    if (!u.zprava.isEmpty()) {
        ui::ShowMessage(u.zprava);
        return;
    }
    if (u.doklad == 0 || !ui::Question(fv::OtazkaUhradyEET(u, programtime::today()))) return;
    const TVysledekUkonu v = stock::ZapisUhraduEET(u.doklad, faktura, 1, 0, u.kartou ? 1 : 0);
    if (!v) {
        if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
        return;
    }
    stock::TiskPVdoklad(u.doklad, u.doklad, 21);
}
