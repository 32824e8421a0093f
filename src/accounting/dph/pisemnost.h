#pragma once
// The envelope of every filing for the tax portal: a declaration line, the
// root element naming the producing software, one document element and flat
// records whose data sit in attributes, one attribute a line. The text is
// built as lines and written at once, lines joined by CR LF, in windows-1250
// without a byte-order mark (UTF-8 for the documents that declare it). The
// text forms of amounts, dates and coefficients, the VAT number without its
// country prefix, and the file written whole or not at all. No widgets.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include "platform/currency.h"

namespace pisemnost {

// What the envelope names: the document element, the version of its data
// layout, and the software (with its version) that produced it.
struct Obalka {
    QString dokument;   // "DPHDP3"
    QString verzePis;   // "01.01"
    QString nazevSW;
    QString verzeSW;
    bool utf8 = false;  // windows-1250 unless the document declares UTF-8
};

class Pisemnost {
public:
    explicit Pisemnost(const Obalka& obalka);

    // A record opened on its own line ("  <VetaD"); its start tag stays open.
    void veta(const QString& nazev);
    // An attribute on its own line, four spaces in. `text` is written as
    // given (codes, numbers, dates); `udaj` escapes user data first.
    void kod(const QString& nazev, const QString& text);
    void udaj(const QString& nazev, const QString& text) { kod(nazev, Unik(text)); }
    // Closes the record after the last attribute written ("/>" after its
    // quote; " />" with `mezera`).
    void zavri(bool mezera = false);
    // Closes the record on a separate line ("   />"), after optional attributes.
    void zavriRadkem();
    // A whole record on one line: "  <VetaA1 a="1" b="2" />".
    void vetaNaRadku(const QString& nazev, const QList<std::pair<QString, QString>>& atributy);

    // The closing lines of the document and the envelope; the list is then whole.
    void dokonci();
    const QStringList& radky() const { return radky_; }
    // The text as written to the file: lines joined and ended by CR LF, in the
    // declared encoding. Characters windows-1250 cannot hold are escaped as
    // character references, so nothing is lost and the file stays well-formed.
    QByteArray bajty() const;

    // An attribute value escaped: the four XML specials and the control
    // characters (a line break would be read back as a blank otherwise).
    static QString Unik(const QString& text);

private:
    Obalka o_;
    QStringList radky_;
};

// Lines as a filing's file holds them (joined and ended by CR LF, in
// windows-1250 with references for what it cannot hold, or in UTF-8).
QByteArray BajtyRadku(const QStringList& radky, bool utf8);

// An amount as the portal reads it: the shortest decimal form with a point,
// no separators, no point for a whole amount, a leading minus; empty for null.
QString Castka(const QVariant& v);
QString Castka(Currency c);
// An amount of a layout that takes whole crowns: rounded to them once, halves
// away from zero, by the program's one rule of rounding.
QString CastkaKc(Currency c);
// A date as "dd.mm.yyyy"; empty for none.
QString Datum(const QDate& d);
// A coefficient in percent with a fixed number of decimals (halves away from
// zero), point as separator.
QString Koeficient(Currency procenta, int desetinna);
// The VAT number without blanks split into its two-letter country part and
// the rest ("CZ 12345678" → "CZ", "12345678").
std::pair<QString, QString> RozdelDIC(const QString& dic);
// The number part of a VAT number as the taxpayer record carries it: the
// characters after the country prefix, at most ten.
QString DicBezStatu(const QString& dic);

// Writes the bytes to `cesta` through a temporary file beside it, renamed
// over the target only when whole; false (and why) when the folder cannot be
// written, and then nothing of the new file is left and an old file stays.
bool ZapisSoubor(const QByteArray& bajty, const QString& cesta, QString* chyba = nullptr);

// The software every filing names in its envelope: this program and its own
// version, one source for the VAT return, the control statement and the
// income-tax return, so that no two filings of one firm disagree.
QString NazevSW();
QString VerzeSW();

// The firm's folder for filings: "FU/<number>_<name>" under the work folder
// (`pracovni`), the name reduced to letters, digits, "-" and "_" so that it is
// a safe folder name on every system. Created when `vytvorit`; empty when it
// cannot be.
QString SlozkaPodaniFirmy(const QString& pracovni, int cisloFirmy, const QString& nazevFirmy, bool vytvorit = true);
// The path the save dialog of a filing proposes: the file `navrh` in the
// folder of the path last saved (`posledni`), unless that path is none,
// cannot be a folder of this system (a drive letter or backslashes of
// another system), or is the filings folder of another firm under the same
// root; then in the firm's folder `slozkaFirmy`.
QString NavrhCestyPodani(const QString& posledni, const QString& slozkaFirmy, const QString& navrh);

} // namespace pisemnost
