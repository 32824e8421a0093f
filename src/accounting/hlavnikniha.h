#pragma once
// The general ledger by turnovers: the selection turned into the balance
// computation's parameters, the template and parameter lines of its print,
// and its workbook. The print itself (dialog, computation, workbook, hub)
// is TiskHKnihaObr.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include "accounting/zustatky.h"
#include "platform/sesitzapis.h"

class MemTable;
class QLineEdit;
class TFormU01;

// The selection as typed.
struct VolbyHKObr {
    int typ = 0;
    QString obdobi1, obdobi2, datum1, datum2, ucet1, ucet2;
    QString stred1, stred2, anal1, anal2, vykon1, vykon2, zakazka1, zakazka2;
    bool mesicniObraty = false;
    int pocetRoku = 0;             // 0 when the earlier years are not compared
    bool stejne = false;
    bool excel = false;
};

// The computation's parameters of a selection, or the message why it cannot
// be used (a period or date that is none, an order that is no number).
// `seznamUctu` gets a comma list typed as the first account.
std::optional<ParametryU053> ParametryHKObr(const VolbyHKObr& v, QString& seznamUctu, QString& chyba);

// The template of a general-ledger print: `zaklad` ("TUCHKO", "TUCHKP")
// followed by the kind (01 firm, 02 centres, 03 orders, 04 outputs) or by 11
// for its variant, the number of earlier years appended.
QString SablonaHK(const QString& zaklad, int typ, bool varianta, int pocetRoku);

// The template: by kind (with monthly turnovers for the whole firm), the
// number of earlier years appended.
QString SablonaHKObr(int typ, bool mesicniObraty, int pocetRoku);

// Parameter lines 2 … 20 of the print.
QStringList RadkyHKObr(const ParametryU053& p, const QString& seznamUctu, const VysledekU053& v);

// A workbook of the general-ledger prints: one sheet, written beside its
// target and renamed into place when whole, so that a failed write leaves the
// file that was there.
class SesitHK {
public:
    explicit SesitHK(const QString& soubor);
    ~SesitHK();
    SesitHK(const SesitHK&) = delete;
    SesitHK& operator=(const SesitHK&) = delete;
    bool otevren() const { return sesit_.otevren(); }
    // Row 1: the heads in blue italics, 17 high, and the column widths.
    void hlavy(const QStringList& hlavy, const QList<double>& sirky);
    void text(int radek, int sloupec, const QString& t);
    void cislo(int radek, int sloupec, double c);
    // Closes and moves the workbook into place; false with `chyba`.
    bool uloz(QString& chyba);

private:
    sesit::ZapisSesitu sesit_;
};

// The workbook of the balance table: heads, then one row per table row
// (account, name, opening and earlier turnovers, turnovers, closing balance
// on its side). False with `chyba` when it cannot be written.
bool ZapisXLS_HKobr(const QString& soubor, MemTable& u053, QString& chyba);

// The open year's firm and its earlier years' databases for the balance computation.
KontextU053 KontextHK();

// The workbook's file chosen in the save dialog, offered under the file name
// of `vychozi` in the folder of the one remembered under the user's `klic`
// (remembered anew); empty when cancelled.
QString SouborXLS_HK(const QString& klic, const QString& vychozi);

// Whether the firm has rows in the code list of an analytic key of the
// ledger: "HC51" centres, "HC52" their analytics, "HC53" outputs, "V021"
// orders (any other name: none). A database error counts as none.
bool MaKlicoveRadky(const QString& tabulka);

// The range edits (from, to) of the analytic keys — centre, analytic, output,
// order — take part in the Tab order only when their code lists have rows:
// an unused key is not walked through.
void ZaradKliceDoPoradi(QLineEdit* stred1, QLineEdit* stred2, QLineEdit* anal1, QLineEdit* anal2,
                        QLineEdit* vykon1, QLineEdit* vykon2, QLineEdit* zakazka1, QLineEdit* zakazka2);

// Hands `data` with the template and parameter lines to the print hub.
void TiskniHK(TFormU01& f, MemTable& data, const QStringList& parametry, int zpus);

// The print from the journal's print list in output mode `zpus`: the dialog,
// the computation, the workbook when asked, the print. The number of table
// rows printed (0: cancelled, nothing found, or refused with a message).
int TiskHKnihaObr(TFormU01& f, int zpus);
