#pragma once
// The VAT control statement of one period: every VAT document whose
// control-statement period it is (received and issued invoices, cash
// receipts and expenditures, general VAT documents) sorted by its VAT lines
// into the sections A1 to A5 and B1 to B3, documents above 10 000 CZK
// itemised, rows lacking what the filing needs marked, the sections summed,
// and the control lines compared with the VAT return. The work rows live in
// the connection's own work tables (U145, U143, U144, U142, U141), so two
// workstations computing at once keep their own. No widgets; the writes run
// through the piece-of-work runner.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/priznanixml.h"
#include "accounting/dph/radkydph.h"
#include "platform/currency.h"

namespace db { class Database; class Transaction; }

namespace dph {

// The sections in the order of the statement.
const QStringList& SekceKH();

// A row of U142 (or, for the summary sections, the amounts of U141).
struct PolozkaKH {
    QString veta, zdroj;
    int64_t doklad = 0;
    int kodPP = 0;
    QString vyjimka;
    int radek = 1;
    QString dic, evCisDok;
    QDate datDPH, datNar;
    QString typDPH;
    Currency kcCelk, kcBD, kcDPH, kcBD1, kcBD2, kcBD3, kcDPH1, kcDPH2, kcDPH3;
    int par44 = 0, khRadek = 0, khPomer = 0;
    QString jmeno, misto;
};

struct SoucetSekce {
    QString veta;
    int pocet = 0;
    Currency kcBD, kcBD1, kcBD2, kcBD3, kcDPH1, kcDPH2, kcDPH3;
};

// The control lines: the statement's side and the return's.
struct KontrolniRadkyKH {
    Currency KcR01, KcR02, KcR40, KcR41, KcR25, KcR10, KcR11, KcR03;
    Currency R210, R215, R310, R315, R420, R260, R265, R22X;
};

// The columns of the item grid (field names in capitals) and which of them a
// section shows.
const QStringList& SloupceKH();
// The Czech titles of those columns, in their order, as the grid shows them.
const QStringList& TitulkySloupcuKH();
bool SloupecKH(const QString& pole, const QString& veta);
// The cell of a row painted red: what the filing needs and the row lacks.
bool ChybiUdajKH(const PolozkaKH& r, const QString& pole);

// Whether a row lacks what the filing needs (counted and painted red).
bool NeuplnyRadekKH(const PolozkaKH& r);
// The control lines of the statement's side from its rows.
void PridejDoKontrolnichRadku(KontrolniRadkyKH& c, const PolozkaKH& r);
// The return's side of the control lines from the return's lines.
void PorovnejSPriznanim(KontrolniRadkyKH& c, const Radky& u004);

// A VAT document of the return's period that the statement leaves out: its
// control-statement period is another one, or none at all.
struct VynechanyDokladKH {
    QString zdroj;    // "FP", "FV", "PP", "PV", "OD"
    QString doklad;   // its number as the user knows it ("kniha/doklad" for cash)
    int obdobiKH = 0;
};

struct VysledekKH {
    bool ok = false;
    QString zprava;                 // the user's message of a failure
    KontrolniRadkyKH kontrolni;     // the statement's side filled
    QMap<QString, int> neuplne;     // incomplete rows by section
    std::vector<VynechanyDokladKH> vynechane;   // documents of the return's period left out
};

// The message naming the documents left out (empty when there are none).
QString ZpravaVynechanych(int obdobi, const std::vector<VynechanyDokladKH>& v);

class TKontrolniHlaseni {
public:
    // `cu` is the workstation number the rows are kept under.
    TKontrolniHlaseni(db::Database& db, int cu) : db_(db), cu_(cu) {}

    // Computes the statement of the period (yyyymm; the rates of cash
    // expenditures are those in force on the period's first day). The work
    // tables are replaced in one piece of work; on a failure they stay as
    // they were.
    // `obdobiDPH` is the return's period where it differs from the
    // statement's, `obdobiKH` the return's statements (each of its months): a
    // document of the return in none of them is named as left out.
    VysledekKH Vypocet(int obdobi, const SazbyObdobi& sazby, int obdobiDPH = 0, const QList<int>& obdobiKH = {});

    // The section totals of this workstation, by section.
    std::vector<SoucetSekce> Soucty() const;
    // The rows of one section (all sections for an empty one), ordered by
    // source and document.
    std::vector<PolozkaKH> Polozky(const QString& veta) const;

private:
    db::Database& db_;
    int cu_;
};

// What the filing of the statement is written from.
struct ZdrojKH {
    const MemTable* u004 = nullptr;   // the return record (taxpayer data)
    UdajeFirmy firma;
    int obdobi = 0;                   // yyyymm
    bool ctvrtletne = false;          // the firm files the statement quarterly
    bool nasledne = false;            // a subsequent statement
    QDate dnes;
    std::vector<SoucetSekce> soucty;
    QMap<QString, std::vector<PolozkaKH>> polozky;   // by section
    KontrolniRadkyKH kontrolni;
};

pisemnost::Obalka ObalkaKH1();
pisemnost::Pisemnost ZapisDPHKH1(const ZdrojKH& z);

} // namespace dph
