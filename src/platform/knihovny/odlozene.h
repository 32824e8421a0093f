#pragma once
// The optional libraries (barcodes, PDF reading, archives, transfers, XML,
// workbooks) are not loaded with the program: most starts use none of them,
// and loading them cost the start tens of milliseconds. Each is opened the
// first time one of its routines is called; the calls themselves stay as
// they are written against the libraries' own headers. The same holds for
// the cipher library that seals stored secrets.
#include <QString>

namespace knihovny {

enum class Knihovna { Zint, Poppler, Zip, Curl, Xml, Xlsx, Crypto };

// The library's file name as the system's loader knows it.
QString jmeno(Knihovna k);

// Opens the library now unless it is open already; false, with the loader's
// reason in *chyba, when it cannot be opened (a later call of one of its
// routines would end the program).
bool nacti(Knihovna k, QString* chyba = nullptr);

// Whether the library is loaded in this process.
bool nactena(Knihovna k);

// The address of one of the library's routines or variables, the library
// opened first; ends the program when either is missing.
void* adresa(Knihovna k, const char* symbol);

} // namespace knihovny
