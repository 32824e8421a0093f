#include "accounting/faktury/formu13.h"
// Placeholder until the frame handlers arrive.
void TFormU13::NavazRamec() {}
void TFormU13::FrameUF3CheckBoxOpravnyDDClick() {}
void TFormU13::FrameUF3btnAresClick() {}
void TFormU13::FrameUF3btnAdr1Click() {}
void TFormU13::FrameUF3btnAdr2Click() {}
void TFormU13::FrameUF3btnAdr3Click() {}
void TFormU13::FrameUF3btnAdr4Click() {}
void TFormU13::FrameUF3btnB5Click() {}
void TFormU13::FrameUF3btnB4Click() {}
void TFormU13::FrameUF3btnB1Click() {}
void TFormU13::FrameUF3DBEditA16BExit() {}
void TFormU13::FrameUF3DataSourceA1DataChange() {}
bool TFormU13::FrameUF3DBEditA01CKeyPress(int) { return false; }
void TFormU13::FrameUF3PageControlA1Change(int) {}
