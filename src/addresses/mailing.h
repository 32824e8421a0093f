#pragma once
// Mailing to the address book's customers, without widgets: the firms that
// take mailings, their addresses (the firm's and its contacts'), collected in
// batches of at most the chosen number, each batch one message through the
// shared mail routine. The dialog's defaults are shared by all users (user 0).
#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace mailing {

// The shared defaults of the dialog: hide the recipients ("MAILINGBCC", "A"
// by default) and addresses per message ("MAILINGPOC", 20 by default and for
// anything that is no whole number from 1 to 99).
bool SkrytPrijemce();
int PocetAdres();
void UlozNastaveni(bool skryt, int pocet);

// The firms that accept mailings (PosilatMail = 'A'), by name.
QStringList FirmyProMailing(db::Database& data);

// Whether one address may be mailed: not empty, with "@" and without ",",
// ";" or "/" once its spaces are removed.
bool PlatnaAdresa(const QString& adresa);

// The addresses of the firms named (the firm's own and its contacts'), each
// once, in order, split into batches of at most `naZpravu` (below 1: 1).
// A firm whose processing is restricted is left out unless `vidiOmezene`.
// Throws db::DbError.
QList<QStringList> Davky(db::Database& data, const QStringList& firmy, int naZpravu, bool vidiOmezene);

struct Zprava {
    QString predmet, prilohy, text;
    bool skryt = true;
};
// Sends every batch as one message (blind copies with `skryt`, the To line
// then empty); the number of addresses sent to, or -1 when a message failed
// (the mail routine has told the user).
int Rozesli(const Zprava& z, const QList<QStringList>& davky);

} // namespace mailing
