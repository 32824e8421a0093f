#pragma once
// What the tax document print keeps between its steps: read from the first
// document while the data are prepared, used by the mail and the upload
// after the run (the frame's print context is gone by then).
#include <QDate>
#include <QString>
#include <cstdint>

class TDotazyUkonu;

namespace stock::tiskfakt {

struct StavTisku {
    bool zpravy = true;          // messages allowed (fewer than 10 copies asked)
    TDotazyUkonu* dotazy = nullptr;   // where they go (the frame's); none: the user's message boxes
    bool vytisteno = false;      // the data were prepared and handed to the output
    int64_t predatFakturu = 0;   // an accounting invoice: printed there instead
    QString danDokl;             // "1" invoice, "2" cash-sale receipt
    QString mailAdr;
    QString predmet;
    QString kodZeme;
    QString historie;            // the history table of a mailed document, and its number
    int64_t dokladHistorie = 0;
    QString faktura;             // the invoice or receipt number
    QString formatFakt;          // the customer's electronic formats ("ISDOC,PDF")
    QString odberatel;           // the customer line of the mail text
    QString formaUhr, zpusDopr, objednavka;
    QString jazyk;               // the language resolved for the print
    QString seznamZbozi;         // the goods list of the mail text
    int kodOZ = 0;
    int cuDokladu = 0;
    QDate datum;
};

// Mails the written PDF (modes 41 and 42).
void PosliMailem(const StavTisku& s, const QString& pdf);
// Zips the written PDF and uploads it to the firm's FTP servers (mode 43);
// true when every server set up took it (none set up: false).
bool PosliNaFtpFaktury(const StavTisku& s, const QString& pdf);

} // namespace stock::tiskfakt
