/*
 * The only method here returns at once and changes nothing.
 */
#include "stock/obchod/framesf0.h"

void TFrameSF0::btnB4Click() {}
