#pragma once
// The lists that hang on an item, edited as a whole: its supplier data
// (S013) and the contents of a returnable package (S029) are read into a
// memory table, edited there and written back in one piece of work that
// replaces the item's rows by the table's; the values of item parameters
// (S153) linked to many items at once. No widgets, no messages: the caller
// shows what the outcome says.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include "books/provadecukonu.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::polozky {

// The item's supplier rows with the supplier's name (NAZEVDO) into `t`.
void NactiDodavatele(db::Transaction& tr, const QString& cislo, MemTable& t);
// Replaces the item's supplier rows by the rows of `t` whose supplier number
// is above 0 (a row of no supplier is left out).
TUkonKnihy UkonZapisuDodavatelu(const QString& cislo, const MemTable& t);

// The serial numbers on stock of card `sklad`/`cislo` (those of a quantity) into `t`.
void NactiEvidCisla(db::Transaction& tr, int sklad, const QString& cislo, MemTable& t);
// Replaces the card's serial numbers of a quantity (the rows the dialog
// showed) by the rows of `t` with a number and a quantity above 0; the rows
// of no quantity stay as they are.
TUkonKnihy UkonZapisuEvidCisel(int sklad, const QString& cislo, const MemTable& t);
// The numbers of `t` the write leaves out for a quantity of 0 or below.
QStringList VynechanaEvidCisla(const MemTable& t);
// The supplier rows of `t` the write leaves out for want of a supplier
// (those with something typed in): their type mark, else the name or catalogue text.
QStringList VynechaniDodavatele(const MemTable& t);

// The package contents of item `cislo` (CISLONL, NAZEV, POPIS, MJ, OBSAH) into `t`.
void NactiObaly(db::Transaction& tr, const QString& cislo, MemTable& t);
// Gives each item of `polozky` the contents of `t` (rows naming an item);
// an item packed into itself is refused.
TUkonKnihy UkonZapisuObalu(const QStringList& polozky, const MemTable& t);

// The alternative barcodes of item `cislo` into `t`.
void NactiAltKody(db::Transaction& tr, const QString& cislo, MemTable& t);
// Replaces the item's alternative barcodes by the rows of `t` with a code.
TUkonKnihy UkonZapisuAltKodu(const QString& cislo, const MemTable& t);

// The firms of the address book whose name begins with `text` (letter case
// aside): how many (up to 2), and the first one's number and name.
struct NalezenaFirma {
    int pocet = 0;
    int cislo = 0;
    QString nazev;
};
NalezenaFirma NajdiFirmuZacatkem(db::Transaction& tr, const QString& text);
// An item's name, description and unit; `je` false when there is no such item.
struct NalezenaPolozka {
    bool je = false;
    QString nazev, popis, mj;
};
NalezenaPolozka NajdiPolozku(db::Transaction& tr, const QString& cislo);
// The items whose name begins with `text` (`podleNazvu`) or whose description
// holds it, letter case aside: how many (up to 2), and the first one's number and data.
struct NalezenePolozky {
    int pocet = 0;
    QString cislo;
    NalezenaPolozka polozka;
};
NalezenePolozky NajdiPolozkyTextem(db::Transaction& tr, bool podleNazvu, const QString& text);

// The item number of an entry of a marked list: what follows the first "##", else the entry.
QString CisloZeZaznamu(const QString& zaznam);
// Links the value `hodnotaId` to every item of `polozky` that does not hold
// it yet; `pocet` gets the number of new links.
TUkonKnihy UkonHodnotyS153(int64_t hodnotaId, const QStringList& polozky, std::shared_ptr<int> pocet);

} // namespace stock::polozky

class TFormH90;
class QWidget;
namespace stock::polozky {

// "Dodavatelské údaje" of item `cislo` from book `okno`: the dialog over the
// item's rows, written through the book's runner on "Zapsat změny".
bool OpravyS013(TFormH90& okno, const QString& cislo, const QString& nazev, const QString& popis);
// The same from a dialog that is no book (the stock card), written as a piece of work of its own.
bool OpravyS013(QWidget* rodic, const QString& cislo, const QString& nazev, const QString& popis);
// "Opravy evidenčních čísel" of card `sklad`/`cislo` with its balance `zustSkut`.
bool OpravyS014(TFormH90& okno, int sklad, const QString& cislo, const QString& nazev, const QString& popis,
                const QString& zustSkut);
// "Editace obalů" of item `cislo`; with "Vložit ozn.položkám" every item of
// `seznPol` gets the contents, with "Zapsat změny" only `cislo`, and
// `seznPol` then holds it alone.
bool OpravyS029(TFormH90& okno, const QString& cislo, const QString& nazev, const QString& popis, QStringList& seznPol);

// "Alternativní čárové kódy položky" of the item row `polozka` (field CISLO),
// written in one piece of work on "Zapsat změny".
bool OpravyS015(QWidget* rodic, const MemTable& polozka);
// A document chosen by the user attached to the items `polozky` (S035), with its description.
bool PripojDokumentPolozce(QWidget* rodic, const QStringList& polozky);
// The same for the records `klice` of any book: link table `tabulka` with
// the records' key column `sloupec`; `komu` ends the file dialog's title
// ("Připojit dokument k " + komu), `co` names the records in the description
// dialog and the message ("označeným " + co). One piece of work, logged under
// the book's table `tabulkaKnihy`. `historie` names the records' history
// table that gets a row per record, `kod` the document's code in a link table
// that keeps one.
bool PripojDokumentZaznamum(QWidget* rodic, const QString& tabulka, const QString& sloupec, const QStringList& klice,
                            const QString& komu, const QString& co, const QString& tabulkaKnihy,
                            const QString& historie = {}, const QString& kod = {});
// "Načti foto": a picture file chosen into the item row being edited, by the
// firm's storage mode; the last folder remembered for the user.
bool NactiFotoPolozky(QWidget* rodic, MemTable& polozka);
// The photo of an item kept as a file or an address, opened on the desktop;
// only a picture is opened.
bool ProhlizejFotoPolozky(const MemTable& polozka);
// Gives the item editor the dialogs built here.
void RegistrujDialogyPolozky();

} // namespace stock::polozky
