#pragma once
#include "shared/context/globaly.h"
// The report generator's page setup (one per process: paper size,
// orientation and margins in 1/100 inch, as the last template read set
// them) and what the outputs need to know of printers: resolution, the
// unprintable edges, the physical page, the margin check, the selection of
// a printer and the detection of text-only printers (CUPS raw queues and the
// generic text driver), and the font list with the text printers' device fonts.
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

struct TNastaveniStrany {
    bool TiskarnaDostupna = false;   // a usable printer was found by the last check
    int SirkaPapiru = 826;
    int VyskaPapiru = 1169;
    int Orientace = 0;               // 0 portrait, 1 landscape
    bool ZmenaOrientace = false;     // rotate the medium instead of setting landscape
    int OkrajLevy = 50;
    int OkrajPravy = 50;
    int OkrajHorni = 70;
    int OkrajDolni = 70;
};


// Paper in the current orientation and the printable area within the margins.
int VratSirkuPapiru();
int VratVyskuPapiru();
int VratSirkuTisku();
int VratVyskuTisku();

// Sets NastaveniStrany.TiskarnaDostupna for the printer at Index (−1 the
// current printer); an index below −1 leaves it unchanged.
void KontrolaTiskarny(int Index);

// Printer metrics of the current printer, or fallbacks without one: 100 dots
// per inch, offsets of 50 and 72 dots, the physical page = the paper.
int VratRozliseniX();
int VratRozliseniY();
int VratPosunTiskuX();
int VratPosunTiskuY();
int VratFyzickouSirku();
int VratFyzickouVysku();
// A position from the paper edge turned into one from the printable origin.
int OdectiPosunX(int A);
int OdectiPosunY(int A);
int VratOrientaciTiskarny();
void NastavOrientaciTiskarny(int A);

// Whether four margins fit the connected printer (true without a printer);
// sets its orientation and one copy.
bool KontrolaOkraju(int AOrientace, int ALevy, int AHorni, int APravy, int ADolni);
// Raises the margins to the printer's minimums.
void UpravOkraje(int& ALevy, int& AHorni, int& APravy, int& ADolni);

// Selects a printer (an index outside the list: the system's default);
// true when it is a text-only printer.
bool VyberTiskarnu(int Index);
bool VyberTiskarnuNaPort(int Index, const QString& APort);
void VyberTiskarnuAVlastnosti(QWidget* AOwner, int Index);
void VlastnostiTiskarny(QWidget* AOwner);
void VratZarizeniTiskarny(int Index, QString& ADevice, QString& APort);
// The driver's name ("Generic / Text Only" for raw and text-only queues);
// the device name when the system names none.
QString VratOvladacTiskarny(const QString& ADevice);
QString VratPortTiskarny(const QString& ADevice);
int VratPocetKopiiTiskarny(int Index);

// The current printer, for the outputs that draw on it.
QPrinter& currentPrinter();
// The index of the current printer in the system list; −1 without printers.
int currentPrinterIndex();

// Screen fonts followed by "Roman 10cpi", "Roman 12cpi" and "Roman 17cpi".
const QStringList& SeznamPisem();
void NaplnSeznamPisem(QStringList& AList);
