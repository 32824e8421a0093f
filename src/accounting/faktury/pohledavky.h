#pragma once
// The receivables lists of the issued-invoice book, without widgets: the one
// statement over H023 that the range and options of the print range dialog
// ask for (every value the user gave bound, never spliced into its text), its
// rows read into the print data, the ageing table P223 and the saldo table of
// the CSV export. The book's print (formu13_pohledavky.cpp) asks the dialog,
// calls these and prints.
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include "platform/programtime.h"

class MemTable;
namespace db { class Transaction; }

namespace pohledavky {

// What the print range dialog returns, as typed (texts of its edits) and ticked.
struct Zadani {
    QString kniha1, kniha2;          // book range (integers)
    QString faktura1, faktura2;      // invoice number range (numbers)
    QString datVyst1, datVyst2, datDPH1, datDPH2, datSplat1, datSplat2;   // dates "d.M.yyyy"
    QString datUhrad;                // status date of payments
    QString nazevDO;                 // customer name of the address book
    QString kodOZ1, kodOZ2;          // sales representatives
    QString dnyPoSplat;              // days after due
    QString znakV1;                  // the mark left out
    QString ucet1, ucet2;            // posting accounts
    int trideni = 0;                 // 0 invoices, 1 names, 2 issue date, 3 due date, 4 amount, 5 representatives
    bool ndJakoUhrady = false;       // "Částky ND jako úhrady (záloh)"
    bool poSplatnosti = false;       // "Neuhrazené po splatnosti"
    bool castecne = false;           // "Jen částečné zaplacené"
    bool preplacene = false;         // "Jen přeplacené"
    bool jenOznacene = false;        // "Jen označené faktury"
    bool neuhrazene = false;         // "Jen neuhrazené"
    bool soucty = false;             // "Jen součty za firmu"
    bool rozbor = false;             // "Rozbor podle splatnosti"
    bool saldoCSV = false;           // "Saldokonto do CSV souboru"
    bool zohlednitDPH = false;       // "Zohlednit DPH"
    bool kontrola = false;           // "Kontrola zaúčtování"
    bool excel = false;              // "Uložit do Excelu"
    bool vynechatZnak = false;       // "Vynechat znak"
    bool bezJinych = false;          // "Bez jiných pohledávek"
    bool vynechatPreplacene = false; // "Vynechat přeplacené"
    bool rozpisUhrad = false;        // "Tisk s rozpisem úhrad"
    bool mesicne = false;            // "Přehled fakturace po měsících"
};

// What the book adds: the chosen template, its marks and the conditions it
// built itself (the user's condition of the book definition, the module's
// basic condition with its parameters), and today.
struct Kniha {
    QString sablona = QStringLiteral("TKNPOH11");
    QStringList oznacene;
    QString podminkaUzivatele;
    QString podminkaKnihy;
    QVariantMap parametryKnihy;
    QDate dnes = programtime::today();
};

// From 1 500 marks on the marked rows are chosen after reading, not by an IN list.
inline constexpr int MezSeznamu = 1500;

// The statement, its values by parameter name, and what the print needs of it.
struct Dotaz {
    QString chyba;                   // not empty: the input is refused with this message
    QString sql;
    QVariantMap parametry;
    QDate D;                         // the status date, or today
    bool seStavem = false;           // built with a status date
    bool filtrKlientem = false;      // the marks choose the rows after reading
    QSet<qint64> oznacene;           // the marks as numbers
};

Dotaz SestavDotaz(const Zadani& z, const Kniha& k);

// Runs the statement in `t` (a started transaction) and puts its rows into
// `cil`; with filtrKlientem the table shows only the marked invoices.
void NactiPohledavky(db::Transaction& t, const Dotaz& d, MemTable& cil);
// The payments of the printed invoices up to the status date, for the print
// with the payment breakdown (rows matched to invoices by FAKTURA).
void NactiRozpisUhrad(db::Transaction& t, const QDate& D, MemTable& cil);

// The ageing table P223, emptied, defined and filled from the rows of `radky`
// at day D: what is not yet due, and what is overdue by age band.
void DefinujP223(MemTable& p223);
void NaplnP223(MemTable& p223, const MemTable& radky, const QDate& D);

// The saldo table of the CSV export, rebuilt from the rows whose KcCelk
// differs from KcZapl.
void DefinujSaldo(MemTable& saldo);
void NaplnSaldo(MemTable& saldo, const MemTable& radky);
// The saldo export: the table built, then handed to `export` (by default the
// print data export, which lets the user choose columns and file) as "SALDOPOH".
using ExportDat = std::function<void(const MemTable&, const QString&)>;
void ExportujSaldoCSV(const MemTable& radky, MemTable& saldo, const ExportDat& exportDat = {},
                      const QString& nazev = QStringLiteral("SALDOPOH"));

// Template and title of the list: the chosen template, the sort and the options;
// `filtrUhrady` and `filtrMeny` are the book's "Podle úhrady" and "Podle měny".
struct Vzhled {
    QString sablona, titulek;
};
Vzhled VzhledSestavy(const Zadani& z, const QString& sablona, int filtrUhrady, int filtrMeny);
// The parameter lines after the template and the firm: the title with the
// day, the day, and the range as typed.
QStringList ParametryRozsahu(const Zadani& z, const QString& titulek, const QDate& D);

} // namespace pohledavky
