/*
 * Holds one replaceable source of marked invoices; without it, callers get no list.
 */
#include "stock/rozvoz/oznacenefaktury.h"

namespace {
ZdrojOznacenychFaktur zdroj_;
}

void NastavZdrojOznacenychFaktur(ZdrojOznacenychFaktur zdroj) { zdroj_ = std::move(zdroj); }

std::optional<QStringList> OznaceneFaktury()
{
    if (!zdroj_) return std::nullopt;
    return zdroj_();
}
