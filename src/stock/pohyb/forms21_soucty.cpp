// The stock document's figures: the totals and VAT bands of the head, and
// what follows every post or delete of a line.
#include "stock/pohyb/forms21.h"

// ---- stubs until the totals are built

void TFormS21::VypocetSouctu(int) {}
void TFormS21::NaplnSouctyFaktury() {}
void TFormS21::S092AfterPost() {}
void TFormS21::DoplnPostovne() {}
void TFormS21::S092AfterScroll() {}
