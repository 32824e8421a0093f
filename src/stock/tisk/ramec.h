#pragma once
// The print frame of the stock service form: the one set of report
// components every stock and trade printout runs on (the report with its
// parameter lines, the head, line and extra tables bound to it, the VAT
// recapitulation SDPH, the printed line table CdsXpol, the scratch table
// DatP1), the firm header of the parameter lines, the copies rule, the print
// context the mail routines read, the named pictures and the report's
// section, element and head-row hooks, and the print sequence that hands the
// prepared report to the print hub.
//
// Parameter lines: 0 the template name (optionally "#" and a variant),
// 1 to 11 the firm header, a printout's own values from 12 on.
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include "platform/memtable/memtable.h"
#include "shared/printing/tisk.h"
#include "stock/tisk/sdph.h"
#include "stock/tisk/xpol.h"

class QPainter;
class TDotazyUkonu;
class TDotazyOknem;
struct ReportFont;
struct OddilTisku;
struct UdalostiUlohy;
namespace db { class Transaction; }

namespace stock {

// The copies rule of the form's printouts: 0 to 5 as asked (0 leaves the
// count to the template's catalogue row), 6 and more one copy.
int PocetKopiiTisku(int pocet);
// A template name the report catalogue can hold: a name of 1 to 40
// characters, optionally "#" and a variant of at most 20.
bool PlatnyNazevSestavy(const QString& nazev);

// What one printout hands to the print sequence.
struct PrubehTisku {
    QString popis;                 // the report's title
    QString nazevSestavy;          // parameter line 0
    // Stock and cash documents bring their whole parameter list (`parametry`
    // from line 1 on) instead of the firm header.
    bool vlastniHlavicka = false;
    QStringList parametry;         // the printout's own lines: from 12 on (or from 1 on, see above)
    // Fills the frame's tables (heads, lines, SDPH, CdsXpol …) and binds the
    // sources; false when there is nothing to print. Errors go to the caller.
    std::function<bool()> naplnData;
    QString prazdnyText;           // said when the head table stays empty
    QString polePartnera = QStringLiteral("NAZEV");   // the heads' partner name
    QString predmet;               // the mail subject: document kind and number
    QString kodZeme;               // the partner's country (the country logo)
    QString historie;              // the history table of a mailed document
    int64_t dokladHistorie = 0;
    int zpus = 21;                 // output mode
    int pocet = 1;                 // copies asked
    int variantaTisku = 0;         // the stock print variant: 21 and more go the DOS route
    bool mailPoTisku = false;      // modes 41 and 42 mail the written PDF
};

class RamecTisku {
public:
    RamecTisku();
    ~RamecTisku();
    RamecTisku(const RamecTisku&) = delete;
    RamecTisku& operator=(const RamecTisku&) = delete;

    // Where the printouts' notices and questions go. By default the frame's
    // own TDotazyOknem (the user's message boxes); a caller without a window,
    // or a test, sets its own answerer (which must outlive the print).
    TDotazyUkonu* Dotazy = nullptr;

    // ---- the components
    TiskovaUloha Sestava;          // the report; its `parametry` are the parameter lines
    QString Popis;                 // the report's title
    MemTable pFIBDataSet1{QStringLiteral("HLAVY")}, pFIBDataSet2{QStringLiteral("POLOZKY")},
        pFIBDataSet3{QStringLiteral("DATASET3")}, DatTisk3{QStringLiteral("DATTISK3")};
    // VAT recapitulation rows: TEXT, BD, DPH, CELK, MENA, STYL
    MemTable SDPH{QStringLiteral("SDPH")};
    MemTable CdsXpol{QStringLiteral("CDSXPOL")};   // the printed line table
    MemTable DatP1{QStringLiteral("DATP1")};       // scratch table (sale documents: the recapitulation's head source)
    // What the four data sources show: the report's rows, the line detail,
    // the VAT detail and the sales analysis detail.
    MemTable* DataSourceQ1 = &pFIBDataSet1;
    MemTable* DataSourceQ2 = &pFIBDataSet2;
    MemTable* DataSourceQ3 = &pFIBDataSet3;
    MemTable* DataSourceQ4 = &DatTisk3;
    // The field by which the line detail's rows belong to a head ("" every row).
    QString vazbaDetailu1 = QStringLiteral("DOKLAD");
    // The VAT detail belongs to the current head by this field ("" every row).
    QString vazbaDetailu2;

    // The print transaction on the firm database: the printout reads in it;
    // its end clears the print context.
    db::Transaction& pFIBTransaction();
    bool transakceBezi() const;
    void UkonciTransakci();

    // ---- hook state
    int cisloStranky = 0;          // page number within one document
    bool tiskCary = false;         // "CARA" lines and page feet may print
    bool tiskHlavaStranky = true;  // the next page head may print
    int vyskaDetailu1 = 0;         // remembered body height of the line detail

    // ---- resets, firm header, parameters
    void SestavaInit();
    void NaplnHlavFirmy(const QString& nazevSest);
    QString parametr(int i) const { return Sestava.parametry.value(i); }
    void nastavParametr(int i, const QString& v);

    // ---- the printed lines
    // Fills CdsXpol and DatP1 from the lines of the documents of `hlava` in
    // the print transaction (the parameter lines as the line table needs
    // them) and hands the VAT recapitulation what the lines give it: the
    // advance deductions, the cheque and advance payments, the print without
    // prices. False, after a message, when the documents cannot be read.
    bool NaplnXpol(const HlavaXpol& hlava, const ZadaniXpol& zadani);
    PoleXpol PoleRadku;            // what the last call gave besides the tables

    // ---- pictures
    bool SestavaNactiObraz(const QString& nazev, QImage& obraz);
    bool NactiObrazKodZ(const QString& kodZeme, QImage& obraz);
    bool NactiObrazCU(int cu, QImage& obraz);
    // The QR payment text of the current head for the picture element (IBAN
    // and bank code of the head) or the paint box (parameter lines 25 and 24).
    // None for a total of 0 or less, or data a bank app would refuse (`chyba` says which).
    std::optional<QString> QrPlatby(bool zParametru, QString* chyba = nullptr) const;

    // ---- report hooks
    void SestavaTiskOddilu(int index, bool& tisknout);
    void SestavaPrintElement(const QString& id, bool& tisknout);
    void SestavaPaintBox(int index, int sirka, int vyska, QPainter& p);
    void SestDetail1TiskOddilu(OddilTisku& o);
    void SestDetail1PrintElement(const QString& id, ReportFont& pismo, bool& tisknout);
    void SestDetail2PrintElement(ReportFont& pismo);
    void pFIBDataSet1AfterScroll();
    // The shared display formats of a table the printout read (DATZAPIS with seconds).
    void pFIBDataSet1AfterOpen(MemTable& t);
    // The line table's number formats by field name.
    void pFIBDataSet2AfterOpen(MemTable& t);
    // The events the report runner calls for this frame's report.
    UdalostiUlohy udalosti();

    // Rebuilds SDPH for the head source given, in the print language given;
    // by default the VAT recapitulation over PoleDPH. Unset: SDPH stays.
    std::function<void(MemTable& zdroj, MemTable& sdph, const QString& jazyk)> NaplnSDPH;
    // What the printout hands the recapitulation besides the head (advance
    // deductions, print without prices); its CZK question is asked once per print run.
    PoleSDPH PoleDPH;
    // The hand-off to the print hub; by default the installed report runner.
    std::function<void(TiskovaUloha&, int)> Predej;
    // The DOS print route (mode, copies, heads, lines, report).
    std::function<void(int, int, MemTable*, MemTable*, TiskovaUloha*)> TiskDOS;
    // The receipt printer route of mode 31; by default the print hub's receipt mode.
    std::function<void(RamecTisku&)> TiskParagon;
    // Sends the after-run mail (address, subject, attachment, body).
    std::function<void(const QString&, const QString&, const QString&, const QString&)> OdesliMail;

    // ---- the print sequence every printout follows
    // A template name the catalogue cannot hold is refused with a message; a
    // failure of the run is logged and shown. The print's reading ends in any case.
    void Tiskni(PrubehTisku& p);

private:
    std::unique_ptr<TDotazyOknem> oknem_;
    std::unique_ptr<db::Transaction> transakce_;
    void poKonciTransakce();
    void tiskni(PrubehTisku& p);
    void kontextTisku(const PrubehTisku& p);
    void poMailu(const PrubehTisku& p);
    QString nazev() const { return parametr(0); }
};

} // namespace stock
