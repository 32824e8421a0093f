#pragma once
// Checking a field's value against a code list, the address book or a document
// table, through the value picker (books/formc01.h). Afterwards callers read
// further columns of the found or chosen row from FormC01().pFIBDataSetC.
#include <QString>
#include <QVariantMap>
#include <cstdint>

class MemTable;

// The data field is the field `pole` of table `tab` (its record usually in
// Edit or Insert). `fname` is the list's key column, `tname` the list code,
// `dotaz` empty (the list's default), a select of the caller's own or a query
// kind with a search text; `vynutit` checks even an empty field and restores
// the previous value when the pick is cancelled. `stav`: 0 the value is in the
// list, 1 a row was chosen (or the marks taken over), 2 left without a choice,
// 3 the list is empty, 9 nothing looked up (an empty field not forced, or a
// comma list of keys).
void VyberZCiselniku(MemTable& tab, const QString& pole, const QString& fname, const QString& tname,
                     const QString& dotaz, bool vynutit, uint8_t& stav);
// The same for a query with :NAME parameters of the caller's (the contacts of
// one firm, :CISLO of the address book's contact list): their values are bound when the list opens.
void VyberZCiselniku(MemTable& tab, const QString& pole, const QString& fname, const QString& tname,
                     const QString& dotaz, bool vynutit, uint8_t& stav, const QVariantMap& parametry);

// Looks the field's value up in the key column `fname` of the select `dotaz`,
// on the database the picker was last prepared for, and gives column `hledane`
// of that row as text. `stav`: 0 found, 3 no rows, 4 not found, 9 null field.
void NajdiVCiselniku(MemTable& tab, const QString& pole, const QString& fname, const QString& hledane,
                     const QString& dotaz, uint8_t& stav, QString& vysledek);

// A value typed outside any table checked through the picker of list `tname`:
// `prijato` when the picker ended with a value (found or chosen), the list's
// row it stands on by column name (upper case; empty when the list has none),
// and the value as the picker left it.
struct TVybranaHodnota {
    bool prijato = false;
    QVariantMap radek;
    QString hodnota;
};
TVybranaHodnota VyberHodnotu(const QString& hodnota, const QString& fname, const QString& tname, const QString& dotaz,
                             bool vynutit, const QVariantMap& parametry = {});
