// The export group of the payment-order book: which orders go to the bank's
// file; the work is the export's (exportprikazu.h).
#include <QPushButton>
#include <QRadioButton>
#include "accounting/prikazy/exportprikazu.h"
#include "accounting/prikazy/formu17.h"
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/statusbar.h"
#include "platform/programtime.h"

namespace {
QString txtU17e(const char* s) { return QString::fromUtf8(s); }
}

void TFormU17::btnExport1Click()
{
    // The order numbers stay empty here because the account alone decides what goes out. KOD is
    // read from the chosen row and falls back to the returned value; text that is not a number
    // becomes 0 and ends the export quietly.
    const TVybranaHodnota v = VyberHodnotu(QString(), QStringLiteral("KOD"), QStringLiteral("HC03"), QString(), true);
    if (!v.prijato) return;
    const int kod = v.radek.value(QStringLiteral("KOD"), v.hodnota).toInt();
    if (kod <= 0) return;
    ExportPrik(kod, {}, int(prikazy::RezimExportu::Neodeslane));
}

void TFormU17::btnExport2Click()
{
    // A refusal text means the marked orders cannot go out as one export, so it is shown and
    // ExportPrik is not reached.
    const prikazy::OznaceneKExportu o = prikazy::OznacenePrikazy(f5key);
    if (!o.odmitnuti.isEmpty()) {
        ui::ShowMessage(o.odmitnuti);
        return;
    }
    ExportPrik(o.kod, o.cisla, int(prikazy::RezimExportu::Oznacene));
}

void TFormU17::btnExport3Click()
{
    // Without an open book standing on a row there is no account or number to read.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const int kod = pFIBDataSet1->FieldText(QStringLiteral("KOD")).toInt();
    const int64_t cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO")).toLongLong();
    ExportPrik(kod, {cislo}, int(prikazy::RezimExportu::Jeden));
}

void TFormU17::ExportPrik(int kod, const QList<int64_t>& cisla, int rezim)
{
    // All three buttons end here. The progress text is cleared before any message, a result with
    // bezUctu set ends without one, and the book is refreshed before the outcome is shown.
    prikazy::ZadaniExportu z;
    z.kod = kod;
    z.cisla = cisla;
    z.rezim = prikazy::RezimExportu(rezim);
    z.zahranicni = rbZahranicni->isChecked();
    z.firma = prikazy::FirmaZKontextu();
    z.dnes = programtime::today();
    UkazPrubeh(txtU17e("Tvorba výstupního souboru ..."));
    TDotazyOknem dotazy;
    const prikazy::VysledekExportu v = prikazy::ExportujPrikazy(*pFIBTransactionU1, z, dotazy);
    UkazPrubeh(QString());
    if (v.bezUctu) return;
    if (v.zapsano) btnObnovitClick();
    if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
}
