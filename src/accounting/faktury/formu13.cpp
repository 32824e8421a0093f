#include "accounting/faktury/formu13.h"
// Placeholder until the window arrives.
TFormU13::TFormU13(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent) {}
TFormU13::~TFormU13() = default;
void TFormU13::UkazSouctyOznacenych() {}
void TFormU13::AfterOznac(bool) {}
void TFormU13::RadioGroupClick() {}
void TFormU13::OtevriOdesilani(int) {}
void TFormU13::NaplnU223() {}
int64_t TFormU13::PosledniCisloFaktury() { return 0; }
void TFormU13::btnNovaClick(QObject* s) { TFormH90::btnNovaClick(s); }
void TFormU13::btnOpravitClick(QObject* s) { TFormH90::btnOpravitClick(s); }
void TFormU13::btnZapsatClick(QObject* s) { TFormH90::btnZapsatClick(s); }
void TFormU13::KontrolaPredZap() { TFormH90::KontrolaPredZap(); }
void TFormU13::NastavDatumZapis() {}
void TFormU13::PripravPorizeni() {}
void TFormU13::DetailSetFocus() {}
void TFormU13::StartProhlizeni() {}
void TFormU13::StartPorizeni() {}
void TFormU13::TestZrusit(bool& z) { z = true; }
void TFormU13::ZapisData(bool& d) { d = false; }
void TFormU13::PripravDataTisk(int, const QString&, bool& k) { k = true; }
void TFormU13::keyPressEvent(QKeyEvent* e) { TFormH90::keyPressEvent(e); }
bool TFormU13::eventFilter(QObject* o, QEvent* e) { return TFormH90::eventFilter(o, e); }
