#pragma once
// Sending e-mail: one message over the installation's SMTP server with its
// attachments and inline pictures, the sender by country, the sent-mail log
// (the office module's book) and the history line of the mailed document.
//
// Mail goes over SMTP only; a password is sent only over a verified TLS
// connection. A message whose attachment is missing is not sent. The result
// is returned (and reported to the user); the caller's transactions are left
// alone, and the mail log is written in a transaction of its own.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace db { class Query; }

#include "shared/context/globaly.h"   // the context of the next mail (MailFirma ...)

enum class StavMailu {
    Odeslano,      // sent (and logged)
    NicKOdeslani,  // neither To nor Bcc given: nothing done
    ChybiPriloha,  // an attachment is missing: not sent
    Nepripojeno,   // no connection to the server (or no log-in)
    Neodeslano     // the server did not take the message
};

// The folder the pictures of mails (table H018) must lie in: the setting
// "PictureFolder" of the group "Mail", by default the folder "obrazky" of the
// program folder.
QString SlozkaObrazkuMailu();

// The attachment list to files: a comma list of names (names with spaces in
// double quotes; line breaks separate too), or "*" + folder + "," + mask for
// every matching file of a folder. Names that are no existing file are put
// into `chybi` (when given) and left out.
void NajdiSoubory(const QString& seznam, QStringList& FileList, QStringList* chybi = nullptr);

// Sender address and name: the user's address or the installation's, and for
// a country with its own settings (HC13) those.
void NastavAdresuMailu(const QString& kodZeme, QString& fromMail, QString& fromName);

// How a port is secured: 25 (and anything that is no number, which means
// 25) plain, 465 TLS from the first byte, every other port STARTTLS. A
// password is never sent without TLS whatever the port.
enum class ZabezpeceniSmtp { Zadne, StartTls, Tls };
ZabezpeceniSmtp ZabezpeceniPortu(const QString& port, int& cislo);

// Sends one message: To `adresa`, Cc `kopie`, Bcc `skryta` (commas or
// semicolons between addresses), an HTML body when `zprava` holds "<HTML>",
// pictures named "cid:<GUID>" in it taken from H018 (the user `kodObr`'s own
// before the shared ones), sender by `kodZeme`. A failure is reported to the
// user and written to the change log and the application log.
StavMailu OdesliMail(const QString& adresa, const QString& kopie, const QString& skryta, const QString& predmet,
                     const QString& prilohy, const QString& zprava, int kodObr, const QString& kodZeme);

// Writes the sent mail into the book of sent mail and, when MailHistTabulka is set, the
// history line of the document; false (reported) when that failed.
bool ZapisSendMail(const QString& adresa, const QString& predmet, const QString& zprava, const QStringList& FileList);

// The book of sent mail, brought by its module: its table (named in the change
// log when the write fails) and the write of one sent mail in the caller's
// transaction. Without one only the document's history line is written.
struct TKnihaPosty {
    QString tabulka;
    std::function<void(db::Query& q, const QString& adresa, const QString& predmet, const QString& zprava,
                       const QStringList& soubory)>
        zapis;
};
void RegistrujKnihuPosty(TKnihaPosty kniha);
// A module's table of document history lines that MailHistTabulka may name:
// its document-number column and what else a mailed document changes, in
// the same transaction (may be empty).
void RegistrujHistoriiMailu(const QString& tabulka, const QString& sloupec,
                            std::function<void(db::Query& q, int64_t doklad)> navic = {});

// Opens a new message in the system's mail program (a mailto link with every
// value percent-encoded; attachments cannot go this way).
bool OdesliMail1(const QString& adresa, const QString& predmet, const QString& prilohy, const QString& zprava);

// Opens a new message for the user: the compose window (TFormHD5) when the
// installation has a mail server, otherwise a message saying that one must be
// set (mail goes over SMTP only). An address "#" + firm name offers the
// firm's addresses, the first one in To.
void NovyMail(const QString& adresa, const QString& predmet, const QString& priloha, const QString& zprava);

// The main menu's "Poslat připomínku mailem": a new message to the maker's
// support address (the setting "SupportAddress" of the group "Mail").
void PoslatPripominkuMailem();
