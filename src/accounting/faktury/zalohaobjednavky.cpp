// The issued-invoice book started on an advance invoice of a customer order.
#include "accounting/faktury/zalohaobjednavky.h"
#include <QLineEdit>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "books/provadecukonu.h"
#include "shared/journal/log.h"

#include <QLineEdit>

namespace faktury {

namespace {

void nastav(MemTable& t, const QVariantMap& hodnoty)
{
    for (auto i = hodnoty.cbegin(); i != hodnoty.cend(); ++i) {
        if (!t.hasField(i.key())) continue;
        if (i.value().isNull() || !i.value().isValid()) t.FieldByName(i.key()).Clear();
        else t.FieldByName(i.key()).setValue(i.value());
    }
}

}   // namespace

TFormU13* VystavZalohuObjednavky(const stock::objednavky::ZalohaObjednavky& z, TDotazyUkonu& dotazy)
{
    auto* kniha = OtevriKnihu<TFormU13>(QStringLiteral("Faktury vystavené"));
    if (!kniha) return nullptr;
    if (kniha->bF2 || kniha->bF9) {
        dotazy.Oznameni(QString::fromUtf8("Musíte dokončit zápis vystavené faktury !"));
        return nullptr;
    }
    kniha->btnNovaClick(nullptr);
    // A new entry the book refused (rights, a locked year) is left alone.
    if (!kniha->bF2) return nullptr;
    kniha->evidCis = z.evidCis;
    MemTable& h = kniha->U223;
    if (h.IsEmpty()) return nullptr;
    if (h.state() == MemTable::State::Browse) h.Edit();
    nastav(h, z.hlava);
    h.Post();
    MemTable& r = kniha->U224;
    if (r.state() != MemTable::State::Browse) {
        try {
            r.Post();
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    for (const QVariantMap& radek : z.radky) {
        try {
            r.Append();
            nastav(r, radek);
            r.Post();
        } catch (const std::exception& e) {
            // A line the invoice's own checks refuse is left for the user to see.
            ZapisLog(QString::fromUtf8(e.what()));
            if (r.state() != MemTable::State::Browse) r.Cancel();
        }
    }
    // The invoice recalculated as after a change of its book: series, rates, totals.
    if (TFrameUF3* f = kniha->FrameUF3) {
        f->ObnovEditHlavicky();
        f->value1.clear();
        if (f->DBEditA01) f->DBEditA01Exit(f->DBEditA01);
        f->ObnovEditHlavicky();
    }
    return kniha;
}

void RegistrujZalohuObjednavky()
{
    stock::objednavky::VystaveniZalohy() = [](const stock::objednavky::ZalohaObjednavky& z, TDotazyUkonu& dotazy) {
        VystavZalohuObjednavky(z, dotazy);
    };
}

}   // namespace faktury
