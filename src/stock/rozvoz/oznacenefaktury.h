#pragma once
// The invoices marked in the issued-invoice book, which the dispatch book
// turns into parcels. That book belongs to the accounting module, which
// fills this link when it starts; the stock module reads the marks without
// knowing the window.
#include <QStringList>
#include <functional>
#include <optional>

// The marked invoice numbers in the order the book keeps them; nothing when
// the book is not open.
using ZdrojOznacenychFaktur = std::function<std::optional<QStringList>()>;
void NastavZdrojOznacenychFaktur(ZdrojOznacenychFaktur zdroj);
std::optional<QStringList> OznaceneFaktury();
