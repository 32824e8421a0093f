#pragma once
// Statement files of fixed-position records, one record per text line: the
// Czech banks' "074"/"075"/"078"/"079" records (kinds 1, 2 and 4) and the
// "03"/"05" records (kind 3). One file may hold several statements, also of
// several accounts; each statement's lines are paired with invoices and
// written, and its head follows with the turnovers and the line count.
//
// Everything runs in the file's transaction; nothing here commits. A record
// that is cut short or longer than its format, a number field holding
// anything but digits (a sign, a letter) or a line of binary data stops the
// file with a message naming the file and the line.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include "accounting/banky/importvypisu.h"
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace bv {

class TParovani;

// A line of a statement as it is written to H044, built afresh for every
// line: a column not set for this line is empty, never the previous line's.
struct RadekVypisu {
    int kniha = 0;
    int64_t vypis = 0;
    int radek = 0;
    QDate datum, valuta, datodUct;
    Currency obrat, obratCM, kurz, kurzK;
    QString text11, text12, text13, text14;
    QString mena, cisloPuctu, smerP, nazevPuctu, ksym, popis, poznamka, typ;
    std::optional<int64_t> varsym, specsym, faktura, vsdebet;
};

// Inserts one line into H044.
void ZapisRadekVypisu(db::Transaction& tr, const RadekVypisu& r);

// The state of one statement file's import, shared with the dispatcher.
struct KontextImportu {
    db::Transaction& tr;
    TDotazyImportu& dotazy;
    const ParametryImportu& p;
    TParovani& parovani;
    QString soubor;             // the file, for the messages of bad input
    int zvolenaKniha = 0;       // the account chosen for the import
    NastaveniUctu ucet;         // the account of the statement being read (replaced by the one in the file)
    int64_t vypis = 0;          // the statement being written
    int pocetVypisu = 0;        // statements written from the file
    bool importOK = false;
    QStringList zpravy;         // the messages given on the way
    int pocetHlav = 0;          // statement heads met in the file, taken or skipped
    void Zprava(const QString& text);
};

// Bad input of a statement file: the reason names the file and the line (the
// user's message is the dispatcher's, which adds the reason).
class TChybaSouboru : public TChybaKnihy {
public:
    TChybaSouboru(const QString& soubor, int radek, const QString& co);
};

// Stops the file without success after the message was given (a statement
// without number): rolled back and kept, no error recorded.
class TPreruseniImportu : public TOdmitnutiUkonu {
public:
    explicit TPreruseniImportu(const QString& zprava) : TOdmitnutiUkonu(zprava, false) {}
};

// The importers of kinds 1 (NactiVypisGPC), 2 (NactiVypisGPCKlient),
// 3 (NactiVypis0305) and 4 (NactiVypisGPC3) over the file's text lines.
void NactiVypisPevny(KontextImportu& k, int zpusob, const QStringList& radky);

// The text lines of a statement file's bytes in the code page of Windows:
// a line holding bytes of binary data stops the file.
QStringList RadkySouboru(const QByteArray& data, const QString& soubor);

} // namespace bv
