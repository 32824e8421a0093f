/*
 * Each method here returns at once, so the grid, the tables and the text passed in stay as the
 * caller left them.
 */
#include "stock/obchod/framesf0.h"
#include "platform/memtable/memtable.h"

void TFrameSF0::DBGridA2Init(QTableView*, const QString&) {}
void TFrameSF0::DBGridA2KeyPress(QChar) {}
void TFrameSF0::NaplnPol() {}
void TFrameSF0::NaplnPol1() {}
void TFrameSF0::NaplnTxt() {}
void TFrameSF0::ZapisCarKod(const QString&) {}
void TFrameSF0::VypoctiDPH() {}
void TFrameSF0::NaplnSazbuDPH(MemTable&) {}
void TFrameSF0::UpravPopisPol(const QString&) {}
