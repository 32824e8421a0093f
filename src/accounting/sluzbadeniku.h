#pragma once
// The data work of the journal book: one accounting document of the entry
// written to the journal (its number reserved in the write, the source book's
// marks, the payment records and texts of the rows that pay an invoice, the
// posting history), and a written document cancelled whole. With an archive
// year open and the next year's database connected, what a payment changes
// there is repeated in the next year's transaction (payment records, invoice
// marks and history, the bank account's opening balance).
#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Database; }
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
    int64_t navrhDalsiho = 0;     // a new general document: the series' next number once this one is committed (0: look)
};

// One posted bank-statement line corrected in place: its journal row as it
// was and as the user edited it, and the statement's header.
struct TOpravaRadku {
    struct Radek {
        QString dp, ucetM, poznamka, stredM, analM, vykonM, mena, menaPlatby, varsym, guid;
        int64_t fakturaM = 0, zakazkaM = 0;
        Currency kc, cm, kurz = Currency::fromInt(1), koefKurzu = Currency::fromInt(1), cmPlatby;
        QDate datum, datPlatby;
    };
    QString zdroj;
    int64_t doklad = 0;
    int radek = 0;
    // the statement: its date and period, the bank account's ledger account, its currency and code (HC03.KOD)
    QDate datum;
    int32_t obdobi = 0;
    QString ucetBanky, menaVypisu;
    int64_t kodUctu = 0;
    Radek stary, novy;
};

class TSluzbaDeniku : public TSluzbaKnihy {
public:
    // ---- the list's statements
    // The documents, one row each (source, number, period, date, amount, first
    // line, line count); the lines when the book definitions name no statement
    // of their own, with their order; the refresh of a document's lines and of
    // one line after a write.
    static QString DotazDokladu();
    static QString DotazPolozek();
    static QString PoradiPolozek();
    static QString ObnovaDokladu();
    static QString ObnovaPolozky();
    // The number of written documents, for the list by documents, counted
    // apart from the thread that owns the connection: made there (the
    // connection lists the count's read-only transaction on that thread),
    // counted on another, done with there again. A database failure is thrown
    // by Spocti.
    class TPocetDokladu {
    public:
        explicit TPocetDokladu(db::Database& databaze);
        ~TPocetDokladu();
        int Spocti();

    private:
        std::unique_ptr<db::Transaction> tr_;
        std::unique_ptr<db::Query> q_;
    };

    // ---- what the entry and its dialogs read, each in a read-only
    // transaction of its own; a database failure is thrown
    // The lines of written document ZDROJ-DOKLAD in their order, into `radky`
    // (its fields after the journal's columns).
    static void NactiRadky(MemTable& radky, const QString& zdroj, int64_t doklad);
    // The bank account KOD of a statement: its account, currency and opening
    // balances; `nalezen` false when the account is no longer in the list.
    struct TUcetVypisu {
        bool nalezen = false;
        QString ucet, mena;
        Currency pocStav, pocStavCM;
    };
    static TUcetVypisu UcetVypisu(int kod);
    // The currency of bank account KOD as the list holds it; none when the
    // account is not there.
    static std::optional<QString> MenaUctu(int64_t kod);
    // The partner's name on invoice `faktura` of the issued (H021) or received
    // (H023) invoices as `vydane` says, upper-cased; empty when there is no such
    // invoice. Throws when the firm has no invoice books.
    static QString NazevPartneraFaktury(bool vydane, int64_t faktura);

    // ---- the code-list picker's statements
    // The analytics of centre STRED.
    static QString DotazAnalytikStrediska();
    // The outputs of centre STRED with their names.
    static QString DotazVykonuStrediska();
    // The same partner's (NAZEV) other invoices (not FAKTURA) of the last two
    // years, issued or received as `vydane` says.
    static QString DotazFakturPartnera(bool vydane);
    // The posting templates of the cash documents.
    static QString DotazPredkontaci();
    // The posting kinds of single-entry books.
    static QString DotazDruhuPohybu();

    bool ZrcadliDalsiRok() const override;
    // Writes the document; throws TChybaKnihy with the user's message when the
    // document cannot be written as it is, any error on a database failure.
    void Zapis(TTransakceKnihy& t, TZapisDokladu& d) const;
    // Cancels the written document Z-D of period `obdobi` whole.
    // `kc`: the document's amount as its list row shows it, for the history row.
    void Storno(TTransakceKnihy& t, const QString& z, int64_t d, int32_t obdobi, Currency kc) const;
    // What is wrong with the corrected line (empty when nothing): a posting
    // kind that is not in the list, a date outside the statement's year, an
    // amount beyond what the journal holds, an account not in the chart.
    static QString ChybaOpravyRadku(const TOpravaRadku& o);
    // Replaces the journal row of the corrected line: the bank account's
    // turnovers move from the old to the new amounts, the paid invoices'
    // histories record the change, the document's history gets its row; the
    // next year's payment records and the account's opening balance follow
    // when the work mirrors.
    void OpravaRadku(TTransakceKnihy& t, const TOpravaRadku& o) const;

private:
    void zapisZdroj(TTransakceKnihy& t, TZapisDokladu& d) const;
    void zapisRadky(TTransakceKnihy& t, TZapisDokladu& d) const;
    void zapisUhradu(TTransakceKnihy& t, const TZapisDokladu& d, const RadekDeniku& r, const char* platby,
                     const char* historie, bool prijata, int radek) const;
    void vymazUhradyDalsiRok(TTransakceKnihy& t, const QString& zdroj, int64_t doklad) const;
    void stornoUhrad(TTransakceKnihy& t, const QString& z, int64_t d) const;
};
