#pragma once
// Small system helpers of the shared routines: where an outside program is
// installed, the computer's name, the Documents folder, the user's mail
// address, the firm of a calling phone number, digits of a text and the
// notification sounds.
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
namespace db { class Transaction; }

// The folder (kinds 1-5) or the program file (kinds 6-10) of an outside
// program: 1 XML form filler, 2 word processor, 3 spreadsheet, 4 PDF reader,
// 5 web browser's folder, 6 Edge, 7 Chrome, 8 Firefox, 9 Opera, 10 web browser's
// program. Found on the PATH; empty for another kind or when not installed.
// The result is also shown in status panel 6.
QString NajdiProgram(int kind);
// The computer's name; empty when the system gives none.
QString VratNazevPocitace();
// The user's Documents folder; throws std::runtime_error "Could not find
// MyDocuments folder location." when the system gives none.
QString VratSlozkuDokumentu();
// The logged-in user's address, or the firm's when the user has none (trimmed).
QString VratEmailUzivatele();
// Only the digits "0"-"9" of the text, in order.
QString VyberCislice(const QString& text);
// Plays a notification sound without waiting: 1 new mail, 2 error, other kinds
// "done". Nothing when the system has no sound player.
void PrehrajZvuk(int kind);

// Looks up the firms and contacts whose phone numbers contain the calling
// number (its national part, plain and grouped 3 3 rest) and keeps the result
// in the login context (TelU_*); then tells every registered window (the
// stock-movement window, the address book) with message 2029.
void NajdiFirmuPodleTelefonu(const QString& cislo);
// The address book's module gives the statements of that look-up (CISLO,
// NAZEV, MISTO, ICO of the firms whose numbers contain :Tel1 or :Tel2), run in
// order in the look-up's transaction.
void RegistrujHledaniTelefonu(std::function<QStringList(db::Transaction& t)> dotazy);
// A window that wants to hear of finished caller lookups; it is forgotten
// when it is destroyed.
void RegistrujPrijemceVolajiciho(QObject* okno);
