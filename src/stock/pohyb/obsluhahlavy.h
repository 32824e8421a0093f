#pragma once
// The data work of the stock document head's small handlers, without
// widgets: the carriers of the combo box, the seller by the partner's
// country, the contact persons of a firm, the open inventory of a warehouse,
// earlier issue lists of a customer; and the rules without data of the
// document text, the recycling-fee box, the minimum invoice and the switch to
// prices without VAT. Every value goes into SQL bound.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include "platform/currency.h"

namespace stock::pohyb {

// ---- rules without data

// The price type of the same prices without VAT: "8" (with VAT, foreign
// currency) becomes "@", any other "0".
QString TypCenyBezDPH(const QString& typCeny);

// Whether the default document text belongs to the document: sales only, by
// the movement type's tax-document kind, the firm's text setting `naplnTextFa`
// and the whole days from the date to the due date; `bezTextuPLN` keeps it
// out of documents in złoty.
bool TextDokladuPlati(const QString& typ, const QString& danDokl, int naplnTextFa, int dnySplatnosti,
                      const QString& mena, bool bezTextuPLN);
// The lower text after the rule: outside correction the default text or
// nothing; a correction keeps a text it has and fills an empty one.
QString TextDokladu(bool plati, bool oprava, const QString& stavajici, const QString& vychozi);

// "Zapsat rec.příspěvky do dokladu" by the movement class, the firm's fee
// mode and the document's VAT type.
struct StavRecPri {
    bool povoleno = false;
    bool zaskrtnuto = false;
};
StavRecPri RecPriDokladu(const QString& typ, int zpusRecPri, const QString& typDPH);

// The minimum-invoice warning for the invoice total in its currency, empty
// when none applies (a negative total is never warned about).
QString VarovaniMinFaktury(const QString& mena, Currency faCelk);

// The upper text after the VIES check: a purchase's is replaced by the
// check's result lines (VIES_DIC, VIES_Datum, VIES_Ident, VIES_Nazev,
// VIES_PLatce of the head, in that order); any other document keeps its own (none).
std::optional<QStringList> TextPoKontroleVIES(const QString& typ, const QStringList& hodnoty);
// Whether the first two characters of a foreign VAT ID are a country code of
// the country list HS09.
bool ZnamaZemeDIC(const QString& dic);

// The installation options these rules read: the minimum invoice amounts
// (MinimalniFaktura) and the document text kept out of documents in złoty
// (BezTextuPLN).
bool VolbaMinimalniFaktury();
bool VolbaBezTextuPLN();

// ---- data work

struct Prodejce {
    int kod = 0;
    QString nazev;
};

struct HlavaInventury {
    QString faktura;     // the inventory's number
    QString nazevDO;     // "Sklad <n> - <name>", 40 characters at most
};

class ObsluhaHlavy {
public:
    // The carriers in their order (the combo box adds its empty first entry).
    static QStringList ZpusobyDopravy();
    // The seller whose name is the country (any case), the last such; none
    // when no seller matches.
    static std::optional<Prodejce> ProdejcePodleZeme(const QString& zeme);
    // The firm's contact persons that may take deliveries (CKP above 99).
    static int PocetKontaktu(int firma);
    // The contact persons' list for the value picker, with its bound parameters.
    static QString DotazKontaktu();
    static QVariantMap ParametryKontaktu(int firma);
    // The open inventory of the warehouse as the head takes it; none when the
    // warehouse has none, or the firm keeps no inventories.
    static std::optional<HlavaInventury> OtevrenaInventura(int sklad);
    // The warning of an issue list the customer already got since `od`; empty when none.
    static QString VarovaniVydejnihoListu(const QString& odberatel, const QDate& od);
};

} // namespace stock::pohyb
