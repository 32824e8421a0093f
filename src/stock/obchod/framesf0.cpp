/*
 * Passes the parent on to QWidget and otherwise does nothing: the handlers return without touching
 * the frame, and VratAktPol answers 0 whatever the frame holds.
 */
#include "stock/obchod/framesf0.h"
#include "platform/memtable/memtable.h"

// Placeholder bodies until the frame is built.
TFrameSF0::TFrameSF0(QWidget* parent) : QWidget(parent) {}
TFrameSF0::~TFrameSF0() = default;
void TFrameSF0::NastavVyskuPanelu() {}
void TFrameSF0::DBGridA2Enter() {}
void TFrameSF0::DBGridA3Enter() {}
void TFrameSF0::DBGridKeyUp(int, Qt::KeyboardModifiers) {}
void TFrameSF0::btnB6Click() {}
void TFrameSF0::btnB7Click() {}
void TFrameSF0::btnB8Click() {}
void TFrameSF0::btnB9Click() {}
void TFrameSF0::UkazStavVObj(MemTable&) {}
int TFrameSF0::VratAktPol() { return 0; }
