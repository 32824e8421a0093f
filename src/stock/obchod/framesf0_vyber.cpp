/*
 * The methods here are empty, so calling OpenPol or UkazPocetPol from elsewhere in the frame has
 * no effect.
 */
#include "stock/obchod/framesf0.h"

void TFrameSF0::DBGridA3Init() {}
void TFrameSF0::OpenPol() {}
void TFrameSF0::UkazF4() {}
void TFrameSF0::EditClear() {}
void TFrameSF0::NastavText() {}
void TFrameSF0::UkazPocetPol() {}
void TFrameSF0::VyhledatPol() {}
void TFrameSF0::NastavFiltrPol(int) {}
