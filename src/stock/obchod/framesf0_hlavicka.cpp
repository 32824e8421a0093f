/*
 * The handlers here take their arguments and return without changing the frame or the edits.
 */
#include "stock/obchod/framesf0.h"
#include <QDate>

void TFrameSF0::DBEditA01Enter(QWidget*) {}
void TFrameSF0::DBEditA01Exit(QWidget*) {}
void TFrameSF0::DBEditA01KeyPress(QWidget*, QChar) {}
void TFrameSF0::NaplnPolReklamace(int64_t) {}
void TFrameSF0::NastavTerminPol(const QDate&) {}
