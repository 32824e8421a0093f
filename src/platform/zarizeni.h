#pragma once
// The byte sinks of the sales-desk devices and every other raw output: a port
// name (LPT1, COM1 ...) that the workstation maps to a device file, a printer
// queue that takes a raw job or lines of text in a font, and a folder that a
// program outside picks files up from. No shell and no command text: device
// files are opened and written here, queues get their jobs through `lp` with
// an argument list.
//
// Every routine answers an empty text when the bytes went out, otherwise the
// message for the user, naming the port, device, queue or folder. Nothing is
// left half-written in a folder; a device gets the bytes it took.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zarizeni {

// ---- ports
// The device file a port name leads to on this workstation (settings store,
// key "\Software\Korvantis\Zarizeni", the port name as the value's name, e.g.
// COM1 = /dev/ttyS0); empty when the port is not set up.
QString cestaPortu(const QString& port);
void nastavCestuPortu(const QString& port, const QString& cesta);

// Whether the fixed pauses between device commands are made: only for a port
// that leads to a character device, and not when the setting "Prodlevy" of the
// same key is off (a workstation whose devices need no time between commands).
bool potrebujePauzu(const QString& port);
void nastavProdlevy(bool zapnuto);

// Writes the bytes to the port's device. A terminal device is switched to raw
// 8N1 (no translation of line ends) and, with `baud` above 0, to that speed.
// The device is opened without waiting for a carrier or a reader and the write
// gives up after `casMs` milliseconds.
QString zapisNaPort(const QString& port, const QByteArray& data, int baud = 0, int casMs = 5000);
// The same for a device file given by its path (`nazev` names it in a message).
QString zapisDoZarizeni(const QString& cesta, const QByteArray& data, int baud = 0, int casMs = 5000,
                        const QString& nazev = {});
// Only sets up the port's speed and 8N1 (a terminal device; anything else is left alone).
QString nastavPort(const QString& port, int baud);

// ---- printer queues
// The printer queues of the system: those `lpstat -e` lists, then Qt's printers.
QStringList tiskarny();
// The installed name equal to `nazev` ignoring letter case (the first in the
// list's order), or an empty text.
QString najdiTiskarnu(const QString& nazev);
// A queue that lpstat reports as disabled (stopped): it would keep a job without
// printing it. False when lpstat is missing or says nothing of the queue.
bool frontaZastavena(const QString& fronta);
// One raw job: `lp -d <fronta> -o raw -t <uloha>` with the bytes on its input.
QString tiskniSurove(const QString& fronta, const QByteArray& data, const QString& uloha = QStringLiteral("POS"),
                     int casMs = 30000);
// Lines of text (as given) through the printer's driver in a fixed-pitch font; with
// `ridici` not null that character goes first in the font "control" (the
// printer's own command font).
QString tiskniRadky(const QString& tiskarna, const QStringList& radky, const QString& pismo, int velikost,
                    QChar ridici = QChar());

// ---- folder drop
// Writes the file `jmeno` into the folder: under a temporary name in the same
// folder, flushed to the disk, then renamed; a file of that name is replaced.
// On failure nothing of it stays in the folder.
QString zapisDoSlozky(const QString& slozka, const QString& jmeno, const QByteArray& data);

} // namespace zarizeni
