#pragma once
// The book of received invoices "Faktury přijaté": the list of invoice heads
// (H021) with the totals of the marked invoices; the detail page carries the
// received-invoice frame over the edit buffers U221 (the head) and U222 (the
// VAT recapitulation), in which an invoice is shown, entered, copied and
// corrected. The window is thin: what it reads, computes and writes lives in
// the services beside it (sluzbafp.h, zapisfp.h, stornofp.h).
#include <QString>
#include <cstdint>
#include "books/formh90.h"
#include "documents/ts003.h"
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "accounting/fakturyp/sluzbafp.h"

class TFrameUF2;
class QLineEdit;
class QPushButton;
class MemTableModel;

class TFormU12 : public TFormH90 {
    Q_OBJECT
public:
    TFormU12(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU12() override;

    TFrameUF2* FrameUF2 = nullptr;
    MemTable U221{QStringLiteral("U221")};
    MemTable U222{QStringLiteral("U222")};
    MemTable U222F4{QStringLiteral("U222F4")};
    MemTable H047{QStringLiteral("H047")};
    MemTable H046{QStringLiteral("H046")};
    TS003Rec S003;
    // The invoice being shown or entered as a typed document in the
    // received-invoice mode: the lines' completion and the head's sums.
    doklad::TDoklad Doklad;
    MemTable P221{QStringLiteral("P221")};   // the ageing of the last payables list

    // ---- entry state
    bool zapisPS = false;     // opening-balance entry
    bool zapisAdr = false;    // the supplier joins the address book with the invoice
    bool zauctFa = false;     // offer posting after the write
    bool par92 = false;       // a line of the VAT types 360 to 369
    int rad2 = 0;             // last line number handed out
    int64_t cisloFa = 0;      // the invoice last written

    // ---- totals of marked invoices
    Currency celkKC, prikKC, celkCM, prikCM;
    QString menaZn;
    bool upozMenaZn = false;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    void UkazSoucetZnacek();
    void AfterOznac(bool zn1) override;

    QPushButton* btnPrikaz = nullptr;   // "Příkaz k úhradě": the marked invoices into a payment order
    QPushButton *btnUhrady = nullptr, *btnZauctFP = nullptr, *btnSchvalit = nullptr, *btnZamitnout = nullptr;
    // "Zaúčtovat označené": the marked invoices in one run, disabled until its dialog comes.
    QPushButton* btnZauctOznacene = nullptr;
    // "Zaúčtovat": the list's current invoice, when it waits for its posting,
    // into the journal's invoice entry; an invoice posted already is refused.
    void btnZauctFPClick();

    // ---- the book
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void PripravPorizeni() override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void ZapisData(bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // The current list row into the buffers and the frame (never writes).
    void NaplnU221();
    // Builds the detail page unless it is built.
    void PripravDetail();

    // ---- the lines' events
    void U222AfterInsert();
    void U222BeforePost();
    void U222AfterPost();
    // The head's sums from the lines, then the displays.
    void SpoctiHlavu();
    void UkazCelkem();

private:
    fp::TridySazeb tridy_;
    MemTableModel *modelH047_ = nullptr, *modelH046_ = nullptr;
    bool porizuje() const { return bF2 || bF9; }
    bool nacitam_ = false;   // the buffers are being loaded: the line events stand still
    void postavTlacitka();
    void postavRamec();
    void naPosledniFakturu();
    // The marked (or unmarked) invoice's amounts into the totals.
    void pridejOznacenou(bool oznaceni, const fp::Oznaceni& o);
    fp::Nacteni druhNacteni() const;
    // The prints: the payables lists and the approval sheet.
    void tiskZavazku(int zpus, const QString& sablona);
    void tiskLikvidacnihoListu(int zpus, const QString& sablona);
    void tiskPreceneni(int zpus);
    bool znackyDoDatabaze(const QStringList& klice);
};
