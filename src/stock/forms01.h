#pragma once
#include "shared/context/globaly.h"
// The hidden stock service form: the stock parameters (S001) and this
// workstation's stock settings (S002), loaded into TS001 and TS002; the
// settings dialog that edits both rows; the caches of the stock code lists
// SC01 to SC11. The trade windows reach its services through FormS01.
#include <exception>
#include <memory>
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/context/modulforma.h"
#include "shared/records/paramrow.h"
#include "shared/records/ts001.h"

namespace stock { class RamecTisku; }

class TFormS01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormS01(QObject* parent = nullptr);
    ~TFormS01() override;

    // ---- the parameters (load and save)
    // Reads S001 into TS001 (with `otevrit` false a row loaded already is
    // only copied again); writes the row with its defaults when the table is
    // empty and keeps its year in step with the firm year.
    bool NactiS001(bool otevrit);
    // Reads this workstation's S002 row into TS002 and the overrides of TS001.
    bool NactiS002(bool otevrit);
    // Both rows, reread.
    bool NactiParametry() override;
    // Writes RadekS001 (the row the dialog edits), recomputes the statistical
    // groups' coefficients when they changed, stores the workstation values,
    // and reloads TS001. Whether to overwrite a row another workstation saved
    // since the load is asked through `dotazy`. Shows nothing: a refusal (no
    // right to correct, a value that cannot be saved) comes back with its
    // message, the user's "no" to overwriting without one; a failure is
    // recorded (change log, log) and comes back with its message; nothing is
    // written then.
    TVysledekUkonu ZapisS001(TDotazyUkonu& dotazy);
    // Writes RadekS002 and reloads TS002; refusals and failures as ZapisS001.
    TVysledekUkonu ZapisS002();
    // Drops the pending changes of both rows: they are the stored ones again.
    void ZrusZmeny();
    // The rows as loaded and edited by the dialog (the open settings rows);
    // other windows read S001 columns that TS001 has no field for from here.
    ParamRow RadekS001, RadekS002;
    // A coefficient or margin of the tyre prices changed since the dialog
    // was shown: the save recomputes the statistical groups.
    bool zmenaKoefMarze = false;
    // Display formats of quantities, cost prices and selling prices, and the
    // logged user's condition on warehouses, set by NactiS001.
    QString formatMnoz, formatCena, formatPCena, podmSC04;
    // The error text and the message of the last failure of a service.
    QString errText, msgText;
    // This workstation's values shown and saved with the stock parameters
    // (read by NactiS001, written by ZapisS001).
    HodnotyPracovisteS Pracoviste;

    // ---- the settings dialog "Sklady - nastavení parametrů"
    // Opens it modally over the main window.
    void EditS002();
    // The book numbers of the dialog's book tab were filled once.
    bool AktCisla = false;

    // ---- the stock code lists' caches (SC01 to SC11)
    void NactiCiselniky(bool nactiCis1) override;
    void NastavCis(const QString& kod, MemTable*& tabulka, QString& klice) override;
    void ResetCis() override { ResetCisS(); }
    void ResetCisS();
    // After the code lists: this workstation's stores, and the book numbers
    // are to be filled afresh.
    void PoNacteniCiselniku() override;
    // TS001.MistniSklady: the warehouses of this workstation's node, "1" when none.
    void NaplnMistniSklady();
    // The accounting groups whose sales are paid through the cash desk, joined by ",".
    QString SeznamSkPlateb();
    // The caches themselves, each a copy of its list ordered by its keys while
    // open; closed, it loads at its next look-up.
    MemTable SC01{QStringLiteral("SC01")}, SC02{QStringLiteral("SC02")}, SC03{QStringLiteral("SC03")},
        SC04{QStringLiteral("SC04")}, SC05{QStringLiteral("SC05")}, SC06{QStringLiteral("SC06")},
        SC07{QStringLiteral("SC07")}, SC08{QStringLiteral("SC08")}, SC09{QStringLiteral("SC09")},
        SC10{QStringLiteral("SC10")}, SC11{QStringLiteral("SC11")};

    // ---- item entry: the values the item entry dialog reads and returns
    // Opens the item entry dialog "Zápis položky" modally in `zpusob` (1 new
    // item, 2 correction, 3 view with F9, 4 new item with the values set
    // before the call) and returns its result: 1 written, 2 cancelled, 91 the
    // item table could not be opened, 92 the write failed, 93 the number of a
    // new item exists. `ukaz` is ignored. After 1 SklPolCislo holds the number
    // written and SklPolSklad the warehouse of its card.
    quint8 ZapisSklPol(quint8 zpusob, const QString& cislo, const QString& ukaz, int sklad, int cisDod,
                       const QString& pop, const QString& ean);
    quint8 SklPolZpusob = 0;
    QString SklPolCislo, SklPolCisloN, SklPolNazev, SklPolPopis, SklPolMJ, SklPolEAN;
    Currency SklPolCena, SklPolPCena, SklPolPCenaD;
    int SklPolSklad = 0, SklPolCisDod = 0;
    QString SklPolUkaz;
    bool SklPolNove = false;

    // ---- the stock card and the item state windows
    // Shows the stock card dialog "Skladová karta" of `cislo` in warehouse
    // `sklad` modally and returns its modal result; `aNazevDO` filters its
    // supplier lists, `aZpus` 1 is the supplier side (ordering from suppliers).
    int UkazSklKar(int sklad, const QString& cislo, const QString& aMena, Currency aKurz,
                   const QString& aNazevDO, int aZpus);
    // Shows the item state window of `cislo` modally; `celkMnoz` is the
    // quantity of the item on the document being entered.
    void StavPolozky(const QString& cislo, Currency celkMnoz);

    // ---- the seller of a write
    // Asks for the seller's code ("Zadání kódu prodávajícího") and gives in
    // `kodProd` the seller's user number (seller-code mode 1), the typed code
    // (mode 2, when the sales representative is in SC08; other modes as
    // typed), 0 when the answer is no number, no one has the code or the
    // question was cancelled; `jmenoProd` the name found (untouched when none).
    void ZadaniProd(int& kodProd, QString& jmenoProd);
    // The persons of an issue ("Zadání osoby - vydal, převzal"): the issuer's
    // and the receiver's user numbers, the receiver's person number and name,
    // and the refill kind (1 vending refill, 2 cutter grinding, else 0). In
    // the desk's card mode (seller-code mode 12) the logged user issues. A
    // cancelled dialog gives `kodVydal` -1; the others then keep their values.
    void ZadaniVydal(int& kodVydal, int& kodPrijal, int& cisOsobyPrijal, int& doplnAutomat, QString& jmenoPrijal,
                     TDotazyUkonu& dotazy);
    // The seller of a typed code `odpoved` under the seller-code mode `rezim`,
    // without asking (the look-ups of ZadaniProd).
    static void ProdejceZKodu(const QString& odpoved, int rezim, int& kodProd, QString& jmenoProd);

    // ---- the report components, firm header and hooks every printout of the form runs on
    stock::RamecTisku& Ramec();

private:
    std::unique_ptr<stock::RamecTisku> ramec_;
    // Declares the caches SC01 to SC11 in the order of their loading.
    void pridejCiselnikySkladu();
    std::unique_ptr<db::Transaction>& TransS01 = transakce_;
    bool nactenoS001_ = false, nactenoS002_ = false;
    // The rows as read from the tables: the S001 one to see whether another
    // workstation saved since (ulozenyS001_), and both as the dialog starts
    // editing them (after the load's repairs), which ZrusZmeny brings back.
    ParamRow ulozenyS001_, nactenyS001_, nactenyS002_;
    HodnotyPracovisteS nactenePracoviste_;
    void nactiHodnotyPracoviste();
    // A failed write of S001 or S002 (the runner recorded it): kept in errText and msgText, the outcome given back.
    TVysledekUkonu nezapsano(const TVysledekUkonu& v);
    // The parts of NactiS001 and NactiS002 after their reads.
    void prevezmiS001(ParamRow& radek);
    void naplnTS001(const QString& podminka);
    void prevezmiS002(ParamRow& radek);
    void naplnTS002();
    void nastavPolozkuVydejny();
};
