#include "accounting/faktury/frameuf3.h"
// Placeholder until the frame arrives.
TFrameUF3::TFrameUF3(QWidget* parent) : TFrameSF0(parent) {}
TFrameUF3::~TFrameUF3() = default;
QLineEdit* TFrameUF3::EditPole(const QString&) const { return nullptr; }
void TFrameUF3::UkazHlavicku() {}
void TFrameUF3::NastavPopiskySazeb() {}
void TFrameUF3::UkazStavUhrad() {}
void TFrameUF3::OdchodZHlavicky(QWidget* edit) { TFrameSF0::OdchodZHlavicky(edit); }
void TFrameUF3::DBEditA01Exit(QWidget* edit) { TFrameSF0::DBEditA01Exit(edit); }
void TFrameUF3::CheckBoxDDPPClick() {}
