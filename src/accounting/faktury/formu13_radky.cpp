#include "accounting/faktury/formu13.h"
// Placeholder until the line handlers arrive.
void TFormU13::NavazRadky() {}
void TFormU13::U224AfterInsert() {}
void TFormU13::U224BeforePost() {}
void TFormU13::U224AfterPost() {}
void TFormU13::U224BeforeEdit() {}
void TFormU13::U224AfterScroll() {}
void TFormU13::U224AfterOpen() {}
void TFormU13::PrepoctiDPHRadku() {}
void TFormU13::PridejZaokrouhleni(Currency) {}
void TFormU13::SectiHlavicku() {}
void TFormU13::HlavickaPasmaExit(const QString&) {}
