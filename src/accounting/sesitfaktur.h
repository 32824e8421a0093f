#pragma once
// The invoice lists a book's print selected, as workbooks instead of a print:
//  - the book of received (kind 1, "ZAV") or issued (kind 2, "POH") invoices,
//    one row per invoice in 24 columns, what is left to pay worked out by
//    formulas and the amounts summed under the last row;
//  - the receivables the bank finances: the firm on the first sheet, one row
//    per receivable on the second, in the columns the bank's form reads.
// Amounts are computed through Currency (one rounding, half away from zero).
// No widgets.
#include <QDate>
#include <QString>
#include <functional>
#include <map>

class MemTable;
namespace db { class Transaction; }
namespace sesit { class ZapisSesitu; }

namespace sesitfaktur {

// "ZAV" for received invoices (kind 1), "POH" for issued ones (kind 2).
QString Slovo(int typ);
// The per-user key of the remembered file ("XLSPOH2026") and the name offered ("KnihaPOH_2026.xlsx").
QString KlicSouboru(int typ, int rok);
QString VychoziSoubor(int typ, int rok);

// The book's rows written onto the current sheet; the number of invoices.
int ZapisKnihu(sesit::ZapisSesitu& z, MemTable& ds, int typ, const std::function<void()>& krok = {});

struct Firma {
    QString nazev, ico, ulice, misto, psc;
};
// What the address book knows of a partner the bank asks for.
struct Partner {
    QString kodZeme, stav, kartaFirmy;
};
// The partners of the list by their names (read in `t`, each name bound).
std::map<QString, Partner> Partneri(db::Transaction& t, MemTable& ds);

// "ddmmyyyy", as the bank's form takes dates.
QString DatumBanky(const QDate& d);
QString VychoziSouborBanky(const QString& ico);

// The bank's workbook: the first sheet the firm and the date the receivables
// are reported to, the second one row per receivable; the number of rows.
int ZapisPohledavkyBanky(sesit::ZapisSesitu& z, MemTable& ds, const Firma& f, const QDate& keDni,
                         const std::map<QString, Partner>& partneri, const std::function<void()>& krok = {});

} // namespace sesitfaktur
