#pragma once
// What the PDF module (modul/pdfmodul.cpp, built as a module of its own and
// opened on first use) offers the program: reading, merging and encrypting
// PDF files. A failure throws std::runtime_error with the library's reason.
#include <QByteArray>

struct KorvanPdfRozhrani {
    int verze;   // kVerzePdfRozhrani of the build that made the module
    // Pages of a file (opened with the password when one is given); throws when unreadable.
    int (*pocetStran)(const QByteArray& soubor, const QByteArray& heslo);
    // A merge: an empty document that pages of other files are added to.
    void* (*noveSlouceni)();
    // Adds every page of a file; a file protected by a password is refused when asked.
    void (*pridej)(void* slouceni, const QByteArray& soubor, bool odmitniChraneny);
    void (*zapis)(void* slouceni, const QByteArray& soubor);
    void (*zrus)(void* slouceni);
    // Writes the file encrypted (both passwords the one given, every permission granted).
    void (*sifruj)(const QByteArray& zdroj, const QByteArray& cil, const QByteArray& heslo);
    // Writes the form with the values of XFDF form data (UTF-8) put into its
    // fields by their full names, each field's look made anew; other fields stay.
    void (*vyplnFormular)(const QByteArray& zdroj, const QByteArray& cil, const QByteArray& xfdf);
};

inline constexpr int kVerzePdfRozhrani = 2;

// The module's one exported routine.
using KorvanPdfVstup = const KorvanPdfRozhrani* (*)();
inline constexpr char kPdfVstup[] = "korvan_pdf_rozhrani";
