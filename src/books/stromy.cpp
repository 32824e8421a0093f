#include "books/stromy.h"

namespace stromyregistr {
SluzbyStromu* sluzby = nullptr;
} // namespace stromyregistr

void NastavSluzbyStromu(SluzbyStromu* sluzby) { stromyregistr::sluzby = sluzby; }

SluzbyStromu* VratSluzbyStromu() { return stromyregistr::sluzby; }
