#pragma once
// GLS's parcel data, Czech and Slovak: the fixed-width parcel files with the
// cash-on-delivery list, or one XML file in GLS's DTU layout; uploaded to
// the country's FTP server. Without widgets; the steps never commit
// (datadopravcu.h).
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include "stock/rozvoz/datadopravcu.h"

class TDotazyUkonu;

namespace stock::baliky {

struct NastaveniGLSDat {
    bool sk = false;   // GLS SK: its client number, country, currency and server
    QString klient;    // the client number at GLS, nine digits
};
QString ChybaNastaveniGLS(const NastaveniGLSDat& n);

// The depot and driver of a post code (SC16); empty when it has none.
struct SmerovaniGLS {
    QString depo, ridic;
};
SmerovaniGLS NactiSmerovaniGLS(db::Transaction& tr, const QString& psc);
using Smerovani = std::function<SmerovaniGLS(const QString& psc)>;

// One line of a parcel file.
QString VetaGLS(const ZasilkaDat& z, const SmerovaniGLS& s, const NastaveniGLSDat& n);
// One line of the cash-on-delivery list.
QString VetaDobirkyGLS(const ZasilkaDat& z, const NastaveniGLSDat& n);
// The DTU file (UTF-8 with its byte-order mark), a shipment an invoice.
QByteArray XmlGLS(const QList<ZasilkaDat>& zasilky, const NastaveniGLSDat& n, const OdesilatelDat& o, const QDateTime& cas,
                  const Smerovani& smerovani);
// The names of the files of a batch made at `cas`: ordinary parcels, cash on
// delivery, the cash-on-delivery list; the XML file.
QStringList SouboryGLS(const NastaveniGLSDat& n, const QDateTime& cas);
QString SouborXmlGLS(const QDateTime& cas);

// The fixed-width step: the files with lines in `slozka`, each uploaded by
// `nahraj`; for GLS SK the parcel list (code;post code) goes by mail to
// `adresaSK` (copy `kopieSK`) when the user wants it.
class KrokGLSSoubory : public KrokDopravce {
public:
    NastaveniGLSDat nastaveni;
    QString slozka;
    std::function<bool(const QString& soubor)> nahraj;
    QString adresaSK, kopieSK, predmetSK, slozkaSeznamu;
    TDotazyUkonu* dotazy = nullptr;
    std::function<bool(const QString& adresa, const QString& kopie, const QString& predmet, const QString& priloha)> posli;
    Vysledek proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka) override;
};

// The XML step; a test makes the file only (nothing uploaded, nothing kept).
class KrokGLSXml : public KrokDopravce {
public:
    NastaveniGLSDat nastaveni;
    OdesilatelDat odesilatel;
    QString slozka;
    bool test = false;
    std::function<bool(const QString& soubor)> nahraj;
    QString soubor;   // the file made
    Vysledek proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka) override;
};

} // namespace stock::baliky
