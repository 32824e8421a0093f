#pragma once
// The data work of the stock-movement window, without widgets: the start of
// a document (the next number, the defaults of a new document, loading a
// written one for a correction, a corrective tax document or a copy), the
// currencies, the quantity ledger, the document's VAT rates by date, the
// terms of its movement type and the per-user values the window remembers.
// It works on the window's memory tables and state; what the user must be
// told goes to the answerer it is given. Database errors go to the caller.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <memory>
#include <vector>
#include "platform/currency.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/souctypohybu.h"
#include "stock/pohyb/stavpohybu.h"

class TDotazyUkonu;
namespace db { class Transaction; }

namespace stock::pohyb {

// ---- rules without data

// The date of a new document: the entry date clamped into the stock year.
QDate DatumNovehoDokladu(const QDate& datumZapis, const QDate& datum0101, const QDate& datum3112);

// The VAT type of a loaded line whose stored type is 0 or no number, by the
// document's VAT type and the item's VAT class; a stored rate of exactly
// 20 % or 14 % in a document of 2013 gives "211" or "216". `sazba` is set only
// where the rule sets the rate.
struct TypDphRadku {
    QString typ;
    bool zmenaSazby = false;
    Currency sazba;
};
TypDphRadku TypDPHNactenehoRadku(const QString& typDokladu, const QString& typD, int rokDokladu, Currency ulozenaSazba);

// Which columns of the lines grid are shown and editable for the document's
// movement class, price types, currency and settings.
struct VstupSloupcu {
    QString typ;              // S003.Typ
    QString typCeny;          // S003.TypCeny
    QString typCenyP;         // S003.TypCenyP
    QString mena;             // head MENA (empty: CZK)
    bool pprodej = false;
    QString objednavka;       // head OBJEDNAVKA
    // SC02 columns of the movement type by name (RECPRI, AUTPRI, SAZBADPH, STRED, ANAL, VYKON, ZAKAZKA, ODP)
    QString sc02(const QString& pole) const;
    QHash<QString, QString> sc02Pole;
    // Whether the code lists HC51, HC52, HC53, V021, HC56 have rows (by table code).
    QHash<QString, bool> maRadky;
    bool autoProtidoklad = false;   // the installation's option
    QString odpisMat;               // TV001.OdpisMat
    int prodCeny = 0;               // TH002.ProdCeny
};
struct StavSloupce {
    QString pole;             // field name, upper case
    bool viditelny = true;
    bool jenCteni = false;
};
// The columns the rule decides, in the rule's order; columns not listed keep their layout.
std::vector<StavSloupce> SloupcePolozek(const VstupSloupcu& v);

// The currency of the sale price a partner's dealer level "1" to "5" buys at
// (TS001.MenaPCena1 … 5); none for any other level.
std::optional<QString> MenaCenyDealera(const QString& dealer);

// ---- the service

class SluzbaPohybu {
public:
    SluzbaPohybu(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy);
    ~SluzbaPohybu();

    // Defines the memory tables (at the window's creation).
    void Definuj();
    // Reloads the currencies: HS03 rows with Ukazat above 10, in that order.
    void NactiHS03();

    // The data work of starting a document in the current mode: state reset,
    // the offered number (cisDok1, not reserved; 0 or less after telling the
    // user "Není nastavena číselná řada pro zápis skladových dokladů"), the
    // tables emptied, the defaults of a new document or the loaded document
    // of modes 2, 10, 21, 22 (21 and 22 then become 1), the rates by date,
    // the movement type's terms. The window runs the head rules and its own
    // widgets around it.
    void StartPorizeni(bool nacist);
    // A saved new document loaded into the window takes the numbers this
    // workstation would give it now, none of them reserved: the document
    // from "SD", a sale's delivery note from "DL" when its movement type has
    // one, an invoice ("FV") or cash receipt ("PH") number the head held.
    void PrecislujNacteny();
    // The terms of the head's movement type from SC02 into S003 (class, price
    // types, delivery-note and tax-document kinds, invoice book, counter type).
    void NactiDruhPohybu();
    // S003's rates DPH1–DPH3 for the head's VAT date (else its date, else
    // the stock period's first day) and the document's VAT regime; then
    // poZmeneDPH.
    void NastavSazbyDPH();
    // Called after the rates were set and after the movement-type rules, as
    // the regime or the price type may have changed: the window's captions.
    std::function<void()> poZmeneDPH;

    // ---- the head's date and movement-type rules (sluzbapohybu_druh.cpp)

    // The document date kept within the stock period and year (warnings to
    // the user); when it changed or was corrected, the VAT date and period
    // follow it and a sale's due date is set anew (cleared for production and
    // material issue); then the rates for the dates. Gives whether the date
    // was corrected.
    bool PravidlaDatumu(bool zmena);
    // The VAT date: its period, the warnings against the document date, the rates.
    void PravidlaDatDPH();
    // Whether the head's movement type is in SC02 (read by NactiDruhPohybu).
    bool ZnamyDruhPohybu() const;
    // The select the movement-type picker lists.
    static QString DotazDruhuPohybu();

    // What the movement-type rules leave to the window.
    struct ZmenaDruhu {
        bool odmitnuto = false;       // a correction may not change the kind: Dp, Typ, DanDokl restored
        bool vybratKnihu = false;     // run the invoice-book rules
        bool formaUhrady = false;     // run the payment-form rules
        bool prepocetCen = false;     // the prices change their price type: the totals in mode 3
        bool vymazatText = false;     // clear the document text
        bool ukazatNeskladem = false; // list (and cut) the lines the stock does not cover
        bool vynulovatSlevy = false;  // zero the lines' discounts
        bool vymazatVazbyObj = false; // clear the lines' order links
        QString nazev;                // SC02.NAZEV
    };
    // The movement type's terms and the head's defaults, after the code was
    // found in SC02 (`predchozi`: the value the edit was entered with).
    ZmenaDruhu PravidlaDruhuPohybu(bool pprodejFaktura);
    // The picker was left without a choice: the code entered with comes back.
    void VratDruhPohybu(const QString& predchozi);

    // The quantity ledger S095: adds to the item's row (made with zeros when
    // absent); nothing for an issue list (S003.DanDokl "4").
    void ZapisMnozDok(int sklad, const QString& cislo, Currency mnozDok, Currency mnozPuv);
    Currency VratMnozDok(int sklad, const QString& cislo) const;
    Currency VratMnozPuv(int sklad, const QString& cislo) const;

    // Per-user values of the window (H006 of the system database): the last
    // movement type, the last warehouse (key with the firm number from firm 2
    // on) and "Jen položky dodavatele"; a stored value that is no number gives
    // the default.
    QString UlozenyDruhPohybu() const;
    int UlozenySklad() const;
    bool JenPolozkyDodavatele() const;
    void UlozNastaveni(const QString& dp, int sklad, bool jenDodavatele) const;

    // What SloupcePolozek needs of the current document: the movement type's
    // terms and SC02 columns, the head's currency and order, whether the code
    // lists behind the cost-centre columns have rows, the settings.
    VstupSloupcu VstupSloupcuDokladu();
    // The SC02 column of the head's movement type as NactiDruhPohybu read it
    // (empty for a movement type the firm does not have).
    QString PoleDruhuPohybu(const QString& pole) const;
    // The item a fee is sold as (S010 by number); empty when the number is
    // empty or the item is missing.
    PolozkaPoplatku NactiPolozkuPoplatku(const QString& cislo) const;

private:
    void zacniHlavu(bool novaHlava);
    void nactiDoklad();
    // The stages of nactiDoklad.
    void nactiHlavuDokladu(db::Transaction& tr, int rezim, bool jinyDoklad);
    void nactiFakturuDokladu(db::Transaction& tr, int rezim);
    void nactiPodminkyPartnera(db::Transaction& tr);
    void zapamatujPuvodniHlavu();
    void nactiRadky(db::Transaction& tr, bool obratit);
    void hlavaZPrvnihoRadku();
    // The stages of PravidlaDruhuPohybu.
    void typCenyDruhu(ZmenaDruhu& z);
    void pravidlaProdejeDruhu(ZmenaDruhu& z, const QString& dp, bool pprodejFaktura);
    void naplnPodleRezimu();
    QString klicSkladu() const;

    struct Data;
    std::unique_ptr<Data> d_;
    PametOkna& p_;
    StavPohybu& s_;
    TDotazyUkonu& dotazy_;
};

} // namespace stock::pohyb
