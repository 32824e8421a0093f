#pragma once
// The month's social-insurance summary of the employer: the bases and
// premiums of the month's wage records, and the summary as the XML file the
// social-security portal takes. The month reported on chooses everything that
// changed over the years (the employer's rate, the rescue-services surcharge,
// the 2020 waiver, the layout). No widgets.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>
#include "payroll/podani/zapisovac.h"
#include "payroll/predanipodani.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace pvpoj {

// Sums over the month's counted wage records: a '708' record without a base
// and every '191' record are not counted.
struct Soucty {
    Currency ZPS, ZPS_A, ZPS_B, PojSoc_A, PojSoc_B, SlevaSpAc, NahrNemKc, Izol, ZPS_B3N, ZPS_B3A, ZPS_SlevaSP;
    int PIzol = 0, ZPS_SlevaSPPocZam = 0;
};

// The premiums derived from the sums for a month.
struct Odvody {
    Currency zakladFirmy;        // ZPS - SlevaSpAc
    Currency sazbaFirmy;         // percent
    Currency pojistneFirmy;      // rounded up to whole crowns
    Currency pojistneCelkem;     // employees' + employer's
    Currency nahrady, polovinaNahrad, rozdil;
    Currency pojistneSleva;      // the discount for the employees it applies to
    Currency pojistneBezni, pojistneZachranari;   // from 2023
    Currency pojistneUhrada;     // payable: total - quarantine allowances - discount
};

// The employer's pension-insurance rate for the month: 25 % up to June 2019, then 24.8 %.
Currency SazbaZamestnavatele(int obdobi);
// The rescue-services surcharge of the month in percent (0 before 2023).
Currency PriplatekZachranaru(int obdobi);
// The months of the 2020 waiver programme.
bool MesicOdpustku(int obdobi);
// The premiums of the sums; `typ` is the payroll parameter TYP ("2" counts the wage compensation).
Odvody SpocitejOdvody(const Soucty& s, int obdobi, const QString& typ);

Soucty NactiSoucty(db::Transaction& t, int obdobi);

// An employee the discount applies to, as the summary lists him.
struct ZamestnanecSleva {
    QString jmeno, prijmeni, rodneCislo, duvod;
    Currency zaklad, uvazek;
    QDate datumNarozeni;   // the employee's card's, or read from the birth number when the card has none
};
std::vector<ZamestnanecSleva> NactiSlevy(db::Transaction& t, int obdobi);

// The rows of the per-employee report of the month: the counted wage records
// with the employee's name, insurer and birth number, the rates of the month
// (SZ1 the employee's total rate, HZSSAZBA the rescue surcharge, SZ2 the
// employer's rate, SZD2 the employer's pension rate, TYP) and the splits of
// the bases by pension saving, rescue services and discount.
struct SazbyMesice {
    Currency sazbaZamestnance, sazbaDuchodovaFirmy;
    QString typ;
};
void NactiPracovniky(db::Transaction& t, int obdobi, bool podleJmena, const SazbyMesice& sazby, MemTable& radky);

// The summary's amounts as its files state them from 2025: each rounded once
// to whole crowns, the totals the sums of what the file states, so that they
// add up on the form (and equal in every filing that carries the summary).
struct CastkyPrehledu {
    Currency zakladA, pojistneA, zakladB, pojistneB;   // ordinary employees, rescue services
    Currency zamestnavatel, zamestnanci, celkem;
    bool sleva = false;
    Currency zakladSlevy, pojistneSleva;
    Currency uhrada;                                      // the total less the discount
};
CastkyPrehledu CastkyVKorunach(const Soucty& s, const Odvody& o);

// The employer's data the summary names.
struct Zamestnavatel {
    // nazevOSSZ: the office as typed in the payroll settings; okresOSSZ: the
    // name the list of districts gives the code
    QString kodOSSZ, nazevOSSZ, okresOSSZ, vs, ico, nazev, ulice, cisloDomu, obec, psc, sazba;
    QString ucet;          // "number/bank code"
    QString poverenyPracovnik;   // given name, a blank, surname
    QString telefonU, telefon1, email;
    bool antivirusC = false;
    QDate datum;
    QString produkt, verzeProduktu;   // the software named in the file
};
// The account of the summary: HC03 number "/" bank code; empty for no row.
QString UcetTisku(db::Transaction& t, int kod);
// The account as the dialog shows it: number/bank code - name - bank's seat.
QString PopisUctu(db::Transaction& t, int kod);

// The given name and the surname of the person in charge ("Jan Novák").
std::pair<QString, QString> JmenoAPrijmeni(const QString& poverenyPracovnik);

// The summary of the month in its layout; none when no known layout covers
// it, or, with the reason in `chyba`, when the layout of the month cannot take
// what it would hold: from 2025 the OSSZ code and the variable symbol of the
// payroll settings must be there, and every value must fit its element's
// length and characters (the message names the setting or the field it came
// from). The amounts of that layout are whole crowns, rounded once.
std::optional<podani::XmlZapisovac> Dokument(int obdobi, const Soucty& s, const Odvody& o,
                                             const std::vector<ZamestnanecSleva>& slevy, const Zamestnavatel& z,
                                             QString* chyba = nullptr);

// Why an OSSZ code cannot go into the summary (the form takes a number from
// 100 to 999), and why a variable symbol of the premium payment cannot (ten
// digits, the first not a nought); empty when it can.
QString ProcNeniKodOSSZ(const QString& kod);
QString ProcNeniSymbol(const QString& vs);
// Why a text named `pole` cannot go into an element of the authority's 2025
// and later layouts that takes from `od` to `po` characters: a name (letters,
// - , . ' and words parted by blanks) or a text (letters, digits, the signs
// - , . + ' / and words parted by blanks); empty when it can.
QString ProcNeniJmeno(const QString& pole, const QString& h, int od, int po);
QString ProcNeniText(const QString& pole, const QString& h, int od, int po);
// The birth date a birth number holds (women's months raised by 50, or by 20
// and 70 from 2004); none for a text that is no birth number.
std::optional<QDate> DatumZRodnehoCisla(const QString& rodneCislo);

// The setting (user 0) that remembers the file last written for the portal.
inline constexpr const char* ParametrCesty = "PVPOJ_2015";
// The folder and name a save proposes for the month: the folder of the file
// written last time (`vychoziSlozka` at first), "PVPOJ_" + month + ".XML".
QString NavrhSouboru(int obdobi, const QString& vychoziSlozka);

// Writes the summary to `cesta` and, when it is whole there, remembers the
// path; the text tells the user what happened. A file that cannot be written
// leaves neither a part of it nor a new remembered path.
struct Ulozeni {
    bool zapsano = false;
    QString zprava;
};
Ulozeni UlozProPortal(const podani::XmlZapisovac& dokument, const QString& cesta);

// The summary on the official PDF form, filled through form data: the form
// of the month's layout and the fields in the form's order. Amounts are
// written as authorities read them.
struct FormularPrehledu {
    QString pdf;    // the form's file in the forms folder
    QString data;   // the form data's file beside it
    // the form's document identifiers, which the form data name
    PredaniPodani::IdentifikaceFormulare ids{QStringLiteral("3E27BB80E4CEBE15E9D7FB70CBE4659C"),
                                             QStringLiteral("D621A7DEE8473944961E0D2A7084DDA5")};
};
// The form for the month; none from 2023 on, when the form was withdrawn.
std::optional<FormularPrehledu> FormularProObdobi(int obdobi);
// The message for a month the form no longer covers.
QString ZpravaFormularNeplatny();
using PolePrehledu = std::vector<std::pair<QString, QString>>;
PolePrehledu PoleFormulare(int obdobi, const Soucty& s, const Odvody& o, const Zamestnavatel& z);

// The file the outside filing client takes the summary from, in its folder.
inline constexpr const char* SouborKlienta = "PVPOJ.XML";

}   // namespace pvpoj
