#pragma once
// The stock side of the trade frame's services (documents/obchod/sluzbyskladu.h),
// registered by the stock module's registration at start-up.
void RegistrujSluzbyObchodu();
