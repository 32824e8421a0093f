#pragma once
// The customer display, the cash drawer and the TD025 drawer-display device of
// the sales desk, and the start-up registration of the desk's routines with
// the print hub and the print frame.
#include <QByteArray>
#include <QString>
#include <functional>
#include "platform/currency.h"

namespace stock {

// Shows s1 on the upper and s2 on the lower line of the customer display (with
// `init` the display's port is set up first); the TD025 display shows k1.
void DispLCD(bool init, const QString& s1, const QString& s2, Currency k1);
// With `init` only sets up the ports of the drawer and the receipt printer;
// otherwise opens the cash drawer by its kind, and with `zvuk` beeps.
void Suplik(bool init, bool zvuk);

// The TD025 device on COM1-COM4 by the drawer kinds 11-14.
void TD025_Init();
void TD025_Prev();
void TD025_Com1();
void TD025_Open();
void TD025_Disp(Currency k);
// The amount bytes of the TD025 display: LF, then the hundredths of the
// absolute amount right-aligned in 8 characters; LF alone for zero.
QByteArray TD025_Castka(Currency k);

// Where the messages of the sales-desk devices are said. The shell sets it
// once at start-up (a window says them with a message box); without one (a
// run without a user) a failure is only logged and handed back. An empty
// function clears it.
using HlaseniZarizeni = std::function<void(const QString&)>;
void NastavHlaseniZarizeni(HlaseniZarizeni hlaseni);
// Says a message of the desk's devices where NastavHlaseniZarizeni set; nothing without a place.
void OznamZarizeni(const QString& zprava);

// A failed send of a sales-desk device (its text names the device): one log
// line under `kde`, the message said (OznamZarizeni) and handed back. Empty
// when there was no failure.
QString HlasChybuZarizeni(const QString& kde, const QString& chyba);
// The drawer kinds 21-30 switch the printer by one character of its command
// font; none for other kinds.
QChar RidiciZnakZasuvky(int suplik);

// Sends bytes to a port of the sales desk; a port that names no device or a
// device that does not take them is reported (HlasChybuZarizeni) and its
// message handed back. Empty when sent.
QString PosliNaPort(const QString& port, const QByteArray& data, int baud = 0);
// Waits the milliseconds a device on that port needs between commands (none
// for anything that is not a device, or when the workstation turned pauses off).
void PauzaZarizeni(const QString& port, int ms);

} // namespace stock
