#pragma once
// The messages of the sales registration (EET, interface version 3): the sale
// message Trzba and the service's answer Odpoved, written and read as XML in
// the namespace of the service's schema.
//
// An optional member is written only when it was assigned (also when its
// value is empty); a member read from an answer counts as assigned. The
// members are written in the order of the service's schema.
#include <QDateTime>
#include <QString>
#include <vector>
#include "platform/xml/vazba.h"

struct _xmlNode;

namespace eet {

inline constexpr char kNs[] = "http://fs.mfcr.cz/eet/schema/v3";
inline constexpr char kSoapAction[] = "http://fs.mfcr.cz/eet/OdeslaniTrzby";
inline constexpr char kNsSoap[] = "http://schemas.xmlsoap.org/soap/envelope/";

template <class T>
struct Volitelna {
    T hodnota{};
    bool prirazena = false;
    void set(const T& v)
    {
        hodnota = v;
        prirazena = true;
    }
};

// A date and time as the service writes it: local time to the second with
// the offset from UTC ("2017-03-01T09:05:07+01:00"); a zero offset is
// written "+00:00", never left out.
QString textCasu(const QDateTime& cas);
// The time of such a text (local time); invalid for a text of another form.
QDateTime casZTextu(const QString& text);

enum class RezimType { Bezny = 0, Zjednoduseny = 1 };

struct TrzbaHlavickaType {
    QString uuid_zpravy;
    QDateTime dat_odesl;
    bool prvni_zaslani = true;
    Volitelna<bool> overeni;
};

struct TrzbaDataType {
    QString dic_popl;
    Volitelna<QString> dic_poverujiciho;
    int id_provoz = 0;
    QString id_pokl;
    QString porad_cis;
    QDateTime dat_trzby;
    QString celk_trzba;   // amounts are the decimal text the filler made
    Volitelna<QString> zakl_nepodl_dph, zakl_dan1, dan1, zakl_dan2, dan2, zakl_dan3, dan3, cest_sluz,
        pouzit_zboz1, pouzit_zboz2, pouzit_zboz3, urceno_cerp_zuct, cerp_zuct;
    RezimType rezim = RezimType::Bezny;
};

struct TrzbaKontrolniKodyType {
    QString pkp;   // Base64 of the RSA-SHA256 signature ("RSA2048", "SHA256", "base64")
    QString bkp;   // SHA-1 of that signature in hex groups ("SHA1", "base16")
};

struct Trzba {
    TrzbaHlavickaType Hlavicka;
    TrzbaDataType Data;
    TrzbaKontrolniKodyType KontrolniKody;
};

struct OdpovedHlavickaType {
    Volitelna<QString> uuid_zpravy, bkp;
    Volitelna<QDateTime> dat_prij, dat_odmit;
};

struct OdpovedPotvrzeniType {
    QString fik;
    Volitelna<bool> test;
};

struct OdpovedChybaType {
    int kod = 0;
    Volitelna<bool> test;
    QString text;
};

struct OdpovedVarovaniType {
    int kod_varov = 0;
    QString text;
};

struct Odpoved {
    OdpovedHlavickaType Hlavicka;
    Volitelna<OdpovedPotvrzeniType> Potvrzeni;
    Volitelna<OdpovedChybaType> Chyba;
    std::vector<OdpovedVarovaniType> Varovani;
};

// Appends the element "Trzba" (in the service's namespace, declared on it as
// the default) to `rodic`.
void zapisTrzbu(const Trzba& trzba, xmlvazba::Uzel rodic);
// A document whose root is "Trzba".
xmlvazba::Uzel dokumentTrzby(const Trzba& trzba);
// Fills the message from an element "Trzba"; false when it is none.
bool ctiTrzbu(const _xmlNode* prvek, Trzba& trzba);
// Fills the answer from an element "Odpoved"; false when it is none.
bool ctiOdpoved(const _xmlNode* prvek, Odpoved& odpoved);

} // namespace eet
