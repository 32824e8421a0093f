#pragma once
// The receipt printer of the sales desk: a prepared report printed as text
// lines on the printer that the workstation's connection names (a port, a
// printer queue as text or raw bytes, the report engine on a named printer, or
// a folder a program outside picks the receipts up from), and the printer
// routines the other printouts use.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

struct TiskovaUloha;

namespace stock {

class RamecTisku;

// Writes the pages of a job as text lines into the job's file (`soubor`).
using ZapisTextu = std::function<void(TiskovaUloha&)>;

// The port of a receipt-printer connection: 11-13 LPT1-LPT3, 51-54 COM1-COM4, else none.
QString PortParagonu(int typProdPP);
// The report language of the receipt text by the code-page setting: N 1 (no
// diacritics), K 2 (Kamenický), L 3 (code page 852), W 4 (Windows-1250), else 0.
int JazykParagonu(const QString& ppKodCS);
// The receipt's lines as the printer gets them, from the report's text lines:
// the stored logo first, the Latin 2 table before the first line, every line
// cut to the receipt's width, the cut or the feed at the end.
QList<QByteArray> RadkyParagonu(QList<QByteArray> radky);

// Prints a prepared report on the receipt printer by the workstation's
// connection, as many times as the report's copies ask (0 counts as 1); each
// copy of a folder drop is a file of its own, numbered before its extension.
// Ends with the report marked as printed. A failure ends the copies; it is
// said where the devices' messages go (NastavHlaseniZarizeni) and its message
// handed back. Empty when every copy went out.
QString TiskParagon(TiskovaUloha& aSestava, const ZapisTextu& zapisText);
// Watches the receipts printed while it lives (the print hub's receipt mode
// runs TiskParagon out of the caller's sight): whether one went out and the
// message of the first that failed. One watcher at a time; the innermost wins.
class SledovaniParagonu {
public:
    SledovaniParagonu();
    ~SledovaniParagonu();
    SledovaniParagonu(const SledovaniParagonu&) = delete;
    SledovaniParagonu& operator=(const SledovaniParagonu&) = delete;
    // Empty when at least one receipt ran and none failed; else the failure's
    // message, or a text saying that no receipt ran at all.
    QString vysledek() const;
    void zapis(const QString& zprava);

private:
    SledovaniParagonu* predchozi_ = nullptr;
    int pocet_ = 0;
    QString zprava_;
};
// The print frame's receipt route: the frame's report through the print hub.
void TiskParagonRamce(RamecTisku& ramec);
// The report as text sent as one raw job to the workstation's receipt printer;
// failures as TiskParagon's (a printer that does not take the job throws, as TiskUSB1).
QString TiskTextuUSB1(TiskovaUloha& aSestava, const ZapisTextu& zapisText);

// Text lines (Windows-1250 bytes) through the driver of the printer ParagonName
// in the font ParagonFont of size ParagonSize; drawer kinds 21-30 first send
// their control character. The message of a failure (said as TiskParagon's), or empty.
QString TiskParagonUSB(const QList<QByteArray>& SL);
// The bytes as one raw job to the printer of that name; nothing for no bytes.
// An unknown printer is said as the devices' failures are and its message
// handed back; a printer that does not take the job throws std::runtime_error
// ("Error opening printer" and the name).
QString TiskUSB1(const QString& APrinterName, const QByteArray& APrintData);
// Makes the installed printer of that name (letter case aside) the current
// printer; false, the current printer unchanged, when there is none.
bool NastavTiskarnu(const QString& nazevTisk);

} // namespace stock
