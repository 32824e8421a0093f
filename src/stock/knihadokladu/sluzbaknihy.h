#pragma once
// The data work of the book of stock documents: the document the book works
// on, read afresh; the checks of a correction that ask the database (the
// invoice of a sale, the cash statement, the server's date); the correction
// lock that keeps two workstations off one document, with the block of an
// issue list; the last document of a workstation's book; the sum of the
// marked documents; the ranges typed for a list of document numbers. No
// widgets and no messages shown: refusals come back as texts.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; }

namespace stock::knihadokladu {

// The detail page's selects: the lines of a document (:DOKLAD) and the serial
// numbers of one of its lines (:DOKLAD, :RADEVCIS).
QStringList DotazRadkuDokladu();
QStringList DotazEvidCiselRadku();

// The head of a written document as the book's commands test it, with the
// kind of tax document of its movement type (SC02.DANDOKL).
struct HlavaDokladu {
    int64_t doklad = 0;
    QString dp, typDP, obdobi, bs, bf, dodList, danDokl, nazevDO, mena;
    QDate datum;
    int uzel = 0;
    int rozvoz = 0;
    int64_t faktura = 0, vypis = 0;
    Currency faktCelk;
    // The period as a number (yyyymm), 0 when the column holds no number.
    int obdobiCislo() const;
};

// The document `doklad` read afresh; nothing when there is none.
std::optional<HlavaDokladu> NactiHlavu(db::Database& data, int64_t doklad);

// Today by the database server's clock: every workstation judges the age of a
// document by the same day, whatever its own clock says.
QDate DnesServeru(db::Database& data);

// The invoice of a sale as the correction looks at it (H023 by its number).
struct FakturaProdeje {
    Currency kcZapl;
    QString puvod, zauct;
};
std::optional<FakturaProdeje> NactiFakturu(db::Database& data, int64_t faktura);

// Whether the cash statement `vypis` of the stock cash journal is closed
// (a closing date is set on one of its rows).
bool VypisUzavren(db::Database& data, int64_t vypis);

// Whether the cash sale `doklad` was registered in the sales registration
// book (source "PH") in the ordinary or simplified mode; a registration
// attempted without its receipt code counts, an attempt of a verification
// mode does not.
bool BylVEET(db::Database& data, int64_t doklad);

// The user holding the correction lock of a document, when someone does.
struct ZamekOpravy {
    int cu = 0;
    int uzel = 0;
};
std::optional<ZamekOpravy> DrzitelZamku(db::Database& data, int64_t doklad);

// The text of the refusal when another workstation corrects the document.
QString TextZamceno();

// Takes the correction lock of `doklad` for the user `cu` on node `uzel` (a
// row of S021Z; a lock this user left on this node, by a program that ended
// without releasing it, is taken over) and, with `blokujVL`, blocks the
// document's issue list for the correction: ROZVOZ = cu + 1000 and the line
// "Blokace výdejního listu pro opravu dokladu" in its log. One piece of work
// through the runner; a lock held by someone else is a refusal (TextZamceno),
// and so is a lock taken meanwhile by another workstation.
TVysledekUkonu ZamkniProOpravu(db::Database& data, int64_t doklad, bool blokujVL, int cu, int uzel);

// Releases the lock of `doklad` held by `cu` on `uzel`; a lock of another
// user stays. Failures are written to the log and swallowed: the lock row of
// an ended correction is harmless to its own user.
void UvolniZamek(db::Database& data, int64_t doklad, int cu, int uzel);

// The last document of the workstation's book `kniha` (0 counts as book 1):
// the highest number of the book not above the next number of its series
// "SD" (asked, not reserved); 0 when the book has none.
int64_t PosledniDokladKnihy(db::Database& data, int kniha);

// The sum of FAKTCELK over the documents whose numbers are given (marks of
// the list); texts that are no number are left out. Any count of marks: the
// numbers go to the database bound, in batches.
Currency SoucetDokladu(db::Database& data, const QStringList& doklady);

// Reads a list of document numbers and ranges as a user types it
// ("240001-240005, 240010"); false and the message when a part is no number
// or a range runs backwards.
bool RozeberRozsah(const QString& text, QList<std::pair<int64_t, int64_t>>& rozsahy, QString& chyba);

} // namespace stock::knihadokladu
