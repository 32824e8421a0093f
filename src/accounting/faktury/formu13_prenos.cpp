// "Přenos označených faktur" and "Přenos úhrad označených faktur" of the
// issued-invoice book: the marked invoices, or their payments, queued for the
// transfer between the firm's sites through the book's runner.
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/prenosfv.h"
#include "books/sluzbaknihy.h"
#include "platform/ui.h"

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
