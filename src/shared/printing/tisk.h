#pragma once
// Print lists and the link to the report runner. A book or module offers its
// reports as a list of short entries (template name and caption); the print
// dialog returns an output mode; the caller describes the run as a print job
// and hands it to the report runner that the accounting module installs at
// start-up (the report engine lives above this layer).
#include <QString>
#include <QStringList>
#include <array>
#include "platform/fixedtext.h"

class QObject;
class MemTable;

// One offered report: the template name that is printed (a name of the report
// catalogue, possibly with "#" and a variant) and the line shown in the list.
struct TPolozkaTisku {
    FixedText<30> NAZEV;
    FixedText<40> POPIS;
};
// The lists have 21 places (indexes 0 to 20).
inline constexpr int MaxTiskIndex = 20;
using TPoleTisku = std::array<TPolozkaTisku, MaxTiskIndex + 1>;

// Output modes of the print dialog.
enum ZpusobTisku : int {
    TiskZadny = 0,
    TiskZrusen = 2,    // closed without output
    TiskNahled = 21,
    TiskTiskarna = 22,
    TiskEmail = 23,
    TiskExport = 24,
    TiskPredloha = 51,
};

// What the report runner gets: the report and its rows, the pages and copies,
// the parameter lines (line 0 the report identifier, line 1 the firm's name)
// and the e-mail address and subject of the e-mail mode.
struct TiskovaUloha {
    QString nazev;              // report identifier: name, or name + "#" + variant
    QStringList parametry;      // {"IDsestavy=…", "Firma=…"} as lines: identifier, firm name
    QObject* zdrojDat = nullptr;   // the rows printed (a book's list dataset), or none
    MemTable* radky = nullptr;     // or rows held in memory
    int kopie = 1;
    int odStranky = 1;
    int doStranky = 9999;
    bool jedenZaznam = false;   // print only the current record
    QString mailAdresa;
    QString mailPredmet;
    QString tiskarna;           // the printer chosen in the print dialog; empty = the default
    QString soubor;             // the e-mail mode's file for the pages (rich text), when given
};

// The report runner: runs a job in an output mode (preview, printer, e-mail,
// data export, template editing).
class SpoustecSestav {
public:
    virtual ~SpoustecSestav() = default;
    virtual void TiskSestavy(TiskovaUloha& uloha, int zpus) = 0;
};

// Installed by the module that owns the report run (the accounting service
// form); null until then. The installer keeps the object alive.
void NastavSpoustecSestav(SpoustecSestav* spoustec);
SpoustecSestav* VratSpoustecSestav();
// Runs the job through the installed runner. Without a runner (the report
// engine is not wired yet) nothing is printed and the log says so; false then.
bool SpustSestavu(TiskovaUloha& uloha, int zpus);

// The reports of a book table from its definition (HCF6 rows with PORADI above
// 0, in that order): trimmed names cut to 30 characters and captions cut to 40;
// at most `kapacita` + 1 entries. Database errors go to the caller.
void TiskInit(const QString& tabulka, TPoleTisku& pole, int& pocet, int kapacita = MaxTiskIndex);

// The report identifier split into name and variant: "FAKTURA#EN" is variant
// EN of FAKTURA; a "#" in the first position does not separate.
void RozdelNazevSestavy(const QString& id, QString& nazev, QString& varianta);

// The printer the print dialog made current for the program; empty = the system's default.
QString& AktualniTiskarna();

// The firm as the reports' parameters name it, trimmed, in this order: its
// name, the contact's name, street, town, postcode, company and VAT numbers.
QStringList IdentitaFirmyProTisk();
