#pragma once
// The data work of the journal book: one accounting document of the entry
// written to the journal (its number reserved in the write, the source book's
// marks, the payment records and texts of the rows that pay an invoice, the
// posting history), and a written document cancelled whole. With an archive
// year open and the next year's database connected, what a payment changes
// there is repeated in the next year's transaction (payment records, invoice
// marks and history, the bank account's opening balance).
#include <QString>
#include <cstdint>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

class MemTable;
struct RadekDeniku;

// The document of the entry as the write takes it: the working tables of the
// header (one row) and the lines, and what the entry worked out. The write
// gives back the document's number, the identities of its lines and whether
// its voucher prints in a currency.
struct TZapisDokladu {
    TZapisDokladu(MemTable& hlavicka, MemTable& radky) : U051(hlavicka), U052(radky) {}
    MemTable& U051;
    MemTable& U052;
    int typDok = 0;
    QString zdroj;
    int64_t doklad = 0;
    bool nova = true;
    Currency celkMD, celkDAL, celkMDCM, celkDALCM;
    Currency puvCR, puvDB, puvCRCM, puvDBCM;
    bool polMD = true;
    QChar znak = u'P';
    // ---- given back
    bool tiskDokCM = false;
    std::vector<QString> guidy;   // the identity of each line, in the order of U052
};

class TSluzbaDeniku : public TSluzbaKnihy {
public:
    bool ZrcadliDalsiRok() const override;
    // Writes the document; throws TChybaKnihy with the user's message when the
    // document cannot be written as it is, any error on a database failure.
    void Zapis(TTransakceKnihy& t, TZapisDokladu& d) const;
    // Cancels the written document Z-D of period `obdobi` whole.
    // `kc`: the document's amount as its list row shows it, for the history row.
    void Storno(TTransakceKnihy& t, const QString& z, int64_t d, int32_t obdobi, Currency kc) const;

private:
    void zapisZdroj(TTransakceKnihy& t, TZapisDokladu& d) const;
    void zapisRadky(TTransakceKnihy& t, TZapisDokladu& d) const;
    void zapisUhradu(TTransakceKnihy& t, const TZapisDokladu& d, const RadekDeniku& r, const char* platby,
                     const char* historie, bool prijata, int radek) const;
    void vymazUhradyDalsiRok(TTransakceKnihy& t, const QString& zdroj, int64_t doklad) const;
    void stornoUhrad(TTransakceKnihy& t, const QString& z, int64_t d) const;
};
