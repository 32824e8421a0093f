#include "accounting/eet/sluzbaeet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include "accounting/formu01.h"
#include "books/provadecukonu.h"
#include "documents/obchod/eet.h"
#include "documents/obchod/eettrzba.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/secrets.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace eetreg {

namespace {

const QString kCesta = QStringLiteral("/eet/services/EETServiceSOAP/v3");

AdresyEET zverejneneAdresy()
{
    return {QStringLiteral("https://prod.eet.cz") + kCesta, QStringLiteral("https://pg.eet.cz") + kCesta};
}

AdresyEET& adresy()
{
    static AdresyEET a = zverejneneAdresy();
    return a;
}

// The certificate-expiry warning is shown once per run of the program.
bool& varovaniPlatnostiUkazano()
{
    static bool ukazano = false;
    return ukazano;
}

db::Database& data() { return DataModule1->pFIBDBData; }

// The workstation's EET settings, read afresh for each send: another
// workstation or the settings window may have changed them.
struct Nastaveni {
    int rezim = 0;
    QString idProv, idPokl, poverDic, certPopl, certGFR, archiv;
    int maxOdezva = 0;
};

Nastaveni nactiNastaveni()
{
    Nastaveni n;
    db::Transaction t(data(), db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select EET_Rezim, EET_IDprov, EET_IDpokl, EET_PoverDIC, EET_CertPopl, EET_CertGFR,"
                                  " EET_Archiv, EET_MaxOdezva\n  from U002\n where CU = :CU"));
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
    q.ExecQuery();
    if (!q.Eof()) {
        n.rezim = q.field(0).AsInteger();
        n.idProv = q.field(1).AsString().trimmed();
        n.idPokl = q.field(2).AsString().trimmed();
        n.poverDic = q.field(3).AsString().trimmed();
        n.certPopl = q.field(4).AsString().trimmed();
        n.certGFR = q.field(5).AsString().trimmed();
        n.archiv = q.field(6).AsString().trimmed();
        n.maxOdezva = q.field(7).AsInteger();
    }
    q.Close();
    t.rollbackQuietly();
    return n;
}

int cisloProvozovny(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The password of the taxpayer's key lives in the secrets store under the
// firm and the workstation; the column of U002 is never read for it.
QString jmenoHesla() { return JmenoHeslaEET(TH002.LanCisloPC); }

QByteArray ctiSoubor(const QString& cesta, const char* co)
{
    QFile f(QFileInfo(cesta).absoluteFilePath());
    if (cesta.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Nelze načíst soubor %1: %2").arg(QLatin1String(co), cesta).toStdString());
    return f.readAll();
}

void archivuj(const QString& slozka, const QString& jmeno, const QByteArray& obsah)
{
    // A copy for the archive must not cost the sale: a failure is only logged.
    if (slozka.isEmpty()) return;
    QString s = slozka;
    while (s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\'))) s.chop(1);
    QDir().mkpath(s);
    QFile f(s + QLatin1Char('/') + jmeno);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        ZapisLog(QStringLiteral("EET: kopii zprávy nelze uložit do ") + f.fileName());
}

Currency kc(const MemTable& z, const char* pole) { return z.FieldByName(QLatin1String(pole)).AsCurrency(); }
QString txt(const MemTable& z, const char* pole) { return z.FieldByName(QLatin1String(pole)).AsString().trimmed(); }

void nastavVolitelnou(eet::Volitelna<QString>& cil, Currency c) { cil.set(CastkaZpravy(c)); }

// ---- the book and the queue

QString seznamPoli(db::Transaction& tr, const QString& tabulka, QString& parametry, const QString& vynechat)
{
    QString pole, v = vynechat;
    VratSeznamPoliTab(tr, tabulka, pole, parametry, v);
    return pole;
}

void vlozRadek(db::Transaction& tr, const QString& tabulka, const MemTable& z, const QString& vynechat)
{
    QString parametry;
    const QString pole = seznamPoli(tr, tabulka, parametry, vynechat);
    db::Query q(tr, QStringLiteral("insert into %1 (%2)\n  values (%3)").arg(tabulka, pole, parametry));
    NastavParamDotazu(z, q);
    q.ExecQuery();
}

// The work of one write of the book: the attempt, its queue row and the
// close (or release) of the queue row it resends.
void zapisDoKnihy(db::Transaction& tr, const MemTable& z, int64_t idFronty)
{
    vlozRadek(tr, QStringLiteral("U161"), z, QStringLiteral(",ID,"));
    const int kod = z.FieldByName(QStringLiteral("EET_REZIM")).AsInteger();
    const RezimOdeslani r = RezimZKodu(kod);
    const bool fik = !txt(z, "EET_FIK").isEmpty();
    if (z.FieldByName(QStringLiteral("EET_PRVNI")).AsInteger() == 1 && ((r.frontaBezFIK && !fik) || r.frontaVzdy))
        vlozRadek(tr, QStringLiteral("U162"), z, QStringLiteral(",ID,ZPRAC,DATZPRAC,ZABRANO,"));
    if (idFronty > 0) {
        const bool hotovo = fik || kod == 4;
        db::Query q(tr, hotovo ? QStringLiteral("update U162 set\n  Zprac = 1,\n  DatZprac = current_timestamp,\n"
                                                "  Zabrano = null\n where ID = :ID")
                               : QStringLiteral("update U162 set\n  Zprac = 0,\n  Zabrano = null\n where ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).setInt64(idFronty);
        q.ExecQuery();
    }
}

TVysledekUkonu provedZapis(const MemTable& z, int64_t idFronty)
{
    db::Transaction tr(data());
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.ZapisU161");
    u.zprava = QStringLiteral("Při zápisu do knihy EET došlo k chybě !");
    u.kliceChyby = [&z] { return txt(z, "EET_DOKLAD"); };
    u.prace = [&](TTransakceKnihy& t) { zapisDoKnihy(t.rok, z, idFronty); };
    return p.Proved(u, QStringLiteral("U161"), txt(z, "EET_DOKLAD"));
}

// ---- the local spool of attempts the database refused

QJsonObject doJson(const MemTable& z, int64_t idFronty)
{
    QJsonObject o;
    for (int i = 0; i < z.fieldCount(); ++i) {
        const MemField f = z.field(i);
        if (f.isNull()) continue;
        if (f.type() == MemFieldType::DateTime || f.type() == MemFieldType::Date)
            o.insert(f.name(), f.AsDateTime().toString(Qt::ISODateWithMs));
        else if (f.type() == MemFieldType::Currency)
            o.insert(f.name(), QString::number(f.AsCurrency().raw()));
        else
            o.insert(f.name(), f.AsString());
    }
    o.insert(QStringLiteral("@ID_FRONTY"), QString::number(idFronty));
    return o;
}

bool zJson(const QJsonObject& o, MemTable& z, int64_t& idFronty)
{
    if (!NovyZaznamEET(z)) return false;
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == QLatin1String("@ID_FRONTY")) {
            idFronty = it.value().toString().toLongLong();
            continue;
        }
        if (!z.hasField(it.key())) continue;
        const MemField f = z.FieldByName(it.key());
        const QString v = it.value().toString();
        if (f.type() == MemFieldType::DateTime || f.type() == MemFieldType::Date)
            f.setAsDateTime(QDateTime::fromString(v, Qt::ISODateWithMs));
        else if (f.type() == MemFieldType::Currency)
            f.setAsCurrency(Currency::fromRaw(v.toLongLong()));
        else
            f.setAsString(v);
    }
    return true;
}

bool doSpoolu(const MemTable& z, int64_t idFronty)
{
    const QString slozka = SlozkaSpoolu();
    QDir().mkpath(slozka);
    const QString jmeno = slozka + QLatin1Char('/') + programtime::now().toString(QStringLiteral("yyyyMMdd_hhmmsszzz_")) +
                          QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".json");
    QFile f(jmeno);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray obsah = QJsonDocument(doJson(z, idFronty)).toJson();
    const bool ok = f.write(obsah) == obsah.size() && f.flush();
    f.close();
    if (ok) QFile::setPermissions(jmeno, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return ok;
}

} // namespace

RezimOdeslani RezimZKodu(int kod)
{
    RezimOdeslani r;
    const int posledni = ((kod % 10) + 10) % 10;
    r.hriste = kod >= 90;
    r.overeni = !(kod == 0 || kod == 1 || kod == 99);
    r.interaktivni = kod > 2;
    r.rezim = posledni == 1 ? 1 : 0;
    r.frontaBezFIK = posledni == 0 || posledni == 1;
    r.frontaVzdy = posledni == 4;
    return r;
}

int CasSpojeniMs(int maxOdezva) { return (maxOdezva < 2 || maxOdezva > 20 ? 2 : maxOdezva) * 1000; }

QString CastkaZpravy(Currency castka) { return Zaokrouhli(-2, castka).toString(2, QLatin1Char('.')); }

QString TextRezimu(int kod)
{
    if (kod == 0) return QStringLiteral("běžný režim");
    if (kod == 1) return QStringLiteral("zjednodušený");
    if (kod >= 2 && kod <= 9) return QStringLiteral("ověřovací (") + QString::number(kod) + QLatin1Char(')');
    if (kod >= 90 && kod <= 99) return QStringLiteral("neprodukční");
    return QStringLiteral("neznámý stav");
}

AdresyEET Adresy() { return adresy(); }
void NastavAdresy(const AdresyEET& a) { adresy() = a.produkce.isEmpty() ? zverejneneAdresy() : a; }

QString SlozkaSpoolu()
{
    const QString zaklad = FormH02 && !FormH02->workDir.isEmpty() ? FormH02->workDir : QDir::tempPath();
    return QDir(zaklad).filePath(QStringLiteral("eet_spool"));
}

void NaplnParamEET(MemTable& z)
{
    const Nastaveni n = nactiNastaveni();
    const QString dic = TH002.DIC.str().trimmed();
    z.FieldByName(QStringLiteral("EET_FIK")).setAsString(QString());
    z.FieldByName(QStringLiteral("EET_DATUM")).setAsDateTime(programtime::now());
    z.FieldByName(QStringLiteral("EET_DIC")).setAsString(dic);
    z.FieldByName(QStringLiteral("EET_POVERDIC")).setAsString(n.poverDic != dic ? n.poverDic : QString());
    z.FieldByName(QStringLiteral("EET_IDPROV")).setAsInteger(cisloProvozovny(n.idProv));
    z.FieldByName(QStringLiteral("EET_IDPOKL")).setAsString(n.idPokl);
    z.FieldByName(QStringLiteral("EET_REZIM")).setAsInteger(n.rezim);
    z.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
}

void OdeslatTrzbuEET(MemTable& z, bool ukaz, TDotazyUkonu& dotazy)
{
    (void)ukaz;   // the caller's progress is its own: the service has no window
    const Nastaveni n = nactiNastaveni();
    const QString dic = TH002.DIC.str().trimmed();
    const int kod = z.FieldByName(QStringLiteral("EET_REZIM")).AsInteger();
    const RezimOdeslani r = RezimZKodu(kod);
    QString fname = txt(z, "EET_DOKLAD") + QLatin1Char('_') + txt(z, "ZDROJ") + QLatin1Char('_') + dic + QLatin1Char('_') +
                    programtime::now().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    fname.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));

    TEETTrzba k;
    k.URL = r.hriste ? adresy().hriste : adresy().produkce;
    k.OnBeforeSendRequest = [&](const QString&, const QByteArray& x) {
        archivuj(n.archiv, fname + QStringLiteral("_request1.xml"), x);
    };
    k.OnAfterSendRequest = [&](const QString&, const QByteArray& x) {
        archivuj(n.archiv, fname + QStringLiteral("_response1.xml"), x);
    };
    k.PFXStream = ctiSoubor(n.certPopl, "certifikátu poplatníka");
    k.CERStream = ctiSoubor(n.certGFR, "certifikátu pro ověření odpovědí");
    k.setPFXPasswordFromSecret(jmenoHesla());
    k.ConnectTimeout = CasSpojeniMs(n.maxOdezva);
    k.SendTimeout = 3000;
    k.ReceiveTimeout = 3000;
    k.Initialize();
    const QDateTime platnost = k.Signer().PrivKeyInfo().notValidAfter;
    z.FieldByName(QStringLiteral("EET_PLATCERT")).setAsDateTime(platnost);

    std::unique_ptr<eet::Trzba> t = k.NewTrzba();
    t->Hlavicka.prvni_zaslani = z.FieldByName(QStringLiteral("EET_PRVNI")).AsInteger() == 1;
    t->Hlavicka.overeni.set(r.overeni);
    z.FieldByName(QStringLiteral("EET_OVERENI")).setAsInteger(r.overeni ? 1 : 0);
    if (z.FieldByName(QStringLiteral("DATZAPIS")).isNull())
        z.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(programtime::now());
    eet::TrzbaDataType& d = t->Data;
    d.rezim = r.rezim == 1 ? eet::RezimType::Zjednoduseny : eet::RezimType::Bezny;
    d.dic_popl = dic;
    if (!n.poverDic.isEmpty()) d.dic_poverujiciho.set(n.poverDic);
    d.id_provoz = cisloProvozovny(n.idProv);
    d.id_pokl = n.idPokl;
    d.porad_cis = txt(z, "EET_DOKLAD");
    d.dat_trzby = z.FieldByName(QStringLiteral("DATZAPIS")).AsDateTime();
    d.celk_trzba = CastkaZpravy(kc(z, "KCCELK"));
    // The basic rate is the record's band 2 and the message's band 1.
    nastavVolitelnou(d.zakl_nepodl_dph, kc(z, "KCBD0"));
    nastavVolitelnou(d.zakl_dan1, kc(z, "KCBD2"));
    nastavVolitelnou(d.dan1, kc(z, "KCDPH2"));
    nastavVolitelnou(d.zakl_dan2, kc(z, "KCBD1"));
    nastavVolitelnou(d.dan2, kc(z, "KCDPH1"));
    nastavVolitelnou(d.zakl_dan3, kc(z, "KCBD3"));
    nastavVolitelnou(d.dan3, kc(z, "KCDPH3"));
    nastavVolitelnou(d.pouzit_zboz1, kc(z, "KCZBOZ2"));
    nastavVolitelnou(d.pouzit_zboz2, kc(z, "KCZBOZ1"));
    nastavVolitelnou(d.pouzit_zboz3, kc(z, "KCZBOZ3"));
    nastavVolitelnou(d.cest_sluz, kc(z, "KCCESTSLUZ"));
    nastavVolitelnou(d.urceno_cerp_zuct, kc(z, "KCURCENOCZ"));
    nastavVolitelnou(d.cerp_zuct, kc(z, "KCCERPZUCT"));

    QElapsedTimer hodiny;
    hodiny.start();
    std::unique_ptr<eet::Odpoved> o = k.OdeslaniTrzby(*t);
    z.FieldByName(QStringLiteral("EET_CASZPRAC")).setAsDouble(double(hodiny.elapsed()) / 1000.0);
    z.FieldByName(QStringLiteral("EET_PKP")).setAsString(t->KontrolniKody.pkp);
    z.FieldByName(QStringLiteral("EET_BKP")).setAsString(t->KontrolniKody.bkp);

    if (k.ErrorCode() != 0 || !o) {
        const QString text = QStringLiteral("Chyba : %1 - %2").arg(k.ErrorCode()).arg(k.ErrorMessage());
        z.FieldByName(QStringLiteral("EET_VAROVANI")).setAsString(text);
        if (r.interaktivni) dotazy.Oznameni(text);
    } else if (o->Potvrzeni.prirazena) {
        QStringList radky;
        // A confirmation counts only under a valid signature of the service:
        // without one the sale stays unconfirmed and waits in the queue.
        const bool podpis = k.ValidResponse();
        if (!podpis) radky << QStringLiteral("Neplatný podpis odpovědi !");
        if (TEETTrzba::HasVarovani(o.get())) {
            radky << QStringLiteral("Varovaní : ");
            for (const eet::OdpovedVarovaniType& v : o->Varovani)
                radky << QStringLiteral("%1 - kód : %2").arg(v.text).arg(v.kod_varov);
        }
        if (r.interaktivni) radky << QStringLiteral("FIK : %1").arg(o->Potvrzeni.hodnota.fik);
        const bool stejnaZprava = o->Hlavicka.uuid_zpravy.prirazena &&
                                  o->Hlavicka.uuid_zpravy.hodnota.compare(t->Hlavicka.uuid_zpravy, Qt::CaseInsensitive) == 0;
        if (podpis && stejnaZprava) z.FieldByName(QStringLiteral("EET_FIK")).setAsString(o->Potvrzeni.hodnota.fik.left(39));
        const QString text = radky.join(QLatin1Char('\n'));
        z.FieldByName(QStringLiteral("EET_VAROVANI")).setAsString(text.left(1000));
        if (r.interaktivni) dotazy.Oznameni(text);
    } else if (o->Chyba.prirazena) {
        const eet::OdpovedChybaType& ch = o->Chyba.hodnota;
        const QString text = QStringLiteral("%1: %2 - %3")
                                 .arg(ch.kod != 0 ? QStringLiteral("Chyba") : QStringLiteral("Odpověď"))
                                 .arg(ch.kod)
                                 .arg(ch.text);
        z.FieldByName(QStringLiteral("EET_VAROVANI")).setAsString(text.left(1000));
        dotazy.Oznameni(text);
    }

    if (platnost.isValid()) {
        const int64_t dnu = programtime::today().daysTo(platnost.date());
        if (dnu >= 0 && dnu < 20) {
            if (!varovaniPlatnostiUkazano())
                dotazy.Oznameni(QStringLiteral("POZOR ! Platnost vašeho certifikátu končí za ") + QString::number(dnu) +
                                QStringLiteral(" dnů !"));
            varovaniPlatnostiUkazano() = true;
        }
    }
}

bool ZapisU161(MemTable& z, int64_t idFronty, TDotazyUkonu& dotazy)
{
    // Attempts that waited in the spool go first, so the book keeps their order.
    VyprazdniSpool();
    const TVysledekUkonu v = provedZapis(z, idFronty);
    if (v.hotovo()) return true;
    // The sale must not be lost with the write: it waits in the spool and is
    // written at the next write or queue check.
    if (!doSpoolu(z, idFronty)) ZapisLog(QStringLiteral("EET: pokus nelze uložit ani do místní fronty: ") + txt(z, "EET_DOKLAD"));
    dotazy.Oznameni(v.zprava);
    return false;
}

int VyprazdniSpool()
{
    QDir slozka(SlozkaSpoolu());
    if (!slozka.exists()) return 0;
    const QStringList soubory = slozka.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    int zbyva = 0;
    for (const QString& jmeno : soubory) {
        QFile f(slozka.filePath(jmeno));
        if (!f.open(QIODevice::ReadOnly)) {
            ++zbyva;
            continue;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        f.close();
        MemTable z;
        int64_t idFronty = 0;
        if (!doc.isObject() || !zJson(doc.object(), z, idFronty)) {
            ++zbyva;
            continue;
        }
        if (provedZapis(z, idFronty).hotovo()) QFile::remove(f.fileName());
        else ++zbyva;
    }
    return zbyva;
}

namespace {

// Takes a waiting row for this workstation; false when another one has it.
bool zaberRadek(int64_t id)
{
    db::Transaction tr(data());
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.OdeslatTrzby");
    bool vzato = false;
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update U162 set\n  Zprac = 2,\n  Zabrano = current_timestamp\n"
                                          " where ID = :ID\n   and (Zprac = 0 or (Zprac = 2 and Zabrano < :Volno))"));
        q.ParamByName(QStringLiteral("ID")).setInt64(id);
        q.ParamByName(QStringLiteral("Volno")).setDateTime(programtime::now().addSecs(-60 * kZaberMinut));
        q.ExecQuery();
        vzato = q.RowsAffected() == 1;
    };
    return p.Proved(u, QStringLiteral("U162"), QString::number(id)).hotovo() && vzato;
}

void uvolniRadek(int64_t id)
{
    db::Transaction tr(data());
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.OdeslatTrzby");
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update U162 set\n  Zprac = 0,\n  Zabrano = null\n where ID = :ID and Zprac = 2"));
        q.ParamByName(QStringLiteral("ID")).setInt64(id);
        q.ExecQuery();
    };
    p.Proved(u, QStringLiteral("U162"), QString::number(id));
}

const char* kCekajici = " where Zprac = 0 or (Zprac = 2 and Zabrano < :Volno)";

} // namespace

int OdeslatTrzby(TDotazyUkonu& dotazy)
{
    std::vector<int64_t> idcka;
    {
        db::Transaction t(data(), db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, QStringLiteral("select ID\n  from U162\n") + QLatin1String(kCekajici) + QStringLiteral("\n order by ID"));
        q.ParamByName(QStringLiteral("Volno")).setDateTime(programtime::now().addSecs(-60 * kZaberMinut));
        for (q.ExecQuery(); !q.Eof(); q.Next()) idcka.push_back(q.field(0).AsInt64());
        q.Close();
        t.rollbackQuietly();
    }
    int odeslano = 0;
    for (int64_t id : idcka) {
        if (!zaberRadek(id)) continue;
        MemTable z;
        try {
            if (!NovyZaznamEET(z)) throw std::runtime_error("Záznam EET nelze připravit");
            db::Transaction t(data(), db::Transaction::ReadOnly);
            t.start();
            db::Query q(t, QStringLiteral("select *\n  from U162\n where ID = :ID"));
            q.ParamByName(QStringLiteral("ID")).setInt64(id);
            q.ExecQuery();
            if (q.Eof()) continue;
            KopirujZDotazu(z, q);
            q.Close();
            t.rollbackQuietly();
            z.FieldByName(QStringLiteral("EET_PRVNI")).setAsInteger(0);
            z.FieldByName(QStringLiteral("EET_DATUM")).setAsDateTime(programtime::now());
            z.FieldByName(QStringLiteral("CU")).setAsInteger(TH002.CU);
            OdeslatTrzbuEET(z, false, dotazy);
        } catch (...) {
            uvolniRadek(id);
            throw;
        }
        ZapisU161(z, id, dotazy);
        ++odeslano;
    }
    return odeslano;
}

int KontrolaU162(bool ukaz, TDotazyUkonu& dotazy)
{
    VyprazdniSpool();
    int pocet = 0;
    {
        db::Transaction t(data(), db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, QStringLiteral("select count(*) as Pocet\n  from U162\n") + QLatin1String(kCekajici));
        q.ParamByName(QStringLiteral("Volno")).setDateTime(programtime::now().addSecs(-60 * kZaberMinut));
        q.ExecQuery();
        pocet = q.field(0).AsInteger();
        q.Close();
        t.rollbackQuietly();
    }
    if (pocet > 0) {
        if (dotazy.Otazka(QStringLiteral("Byly nalezeny neodeslané tržby EET (") + QString::number(pocet) +
                              QStringLiteral(") !\nChcete nyní provést odeslání tržeb ?"),
                          false))
            OdeslatTrzby(dotazy);
    } else if (ukaz) {
        dotazy.Oznameni(QStringLiteral("Nebyly nalezeny žádné neodeslané doklady !"));
    }
    return pocet;
}

void NactiFrontu(MemTable& fronta, bool jenNezpracovane)
{
    fronta.Close();
    fronta.clearFields();
    if (!NaplnFieldDefsCDS(fronta, QStringLiteral("U162"))) return;
    fronta.Open();
    db::Transaction t(data(), db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select *\n  from U162\n") +
                       (jenNezpracovane ? QStringLiteral(" where DatZprac is null\n") : QString()) +
                       QStringLiteral(" order by ID"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        fronta.Append();
        KopirujVetu(fronta, q);
        fronta.Post();
    }
    q.Close();
    t.rollbackQuietly();
    NastavFormatyPoli(fronta);
    // The times of the queue to the minute.
    for (int i = 0; i < fronta.fieldCount(); ++i)
        if (fronta.fieldDef(i).type == MemFieldType::DateTime) fronta.fieldDef(i).displayFormat = QStringLiteral("dd.mm.yyyy hh:nn");
    fronta.First();
}

int BylDokladEET(const QString& zdroj, int64_t doklad)
{
    db::Transaction t(data(), db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select EET_FIK\n  from U161\n where Zdroj = :Zdroj\n   and Doklad = :Doklad\n"
                                  "   and EET_Rezim in (0,1)\n order by EET_Datum desc, ID desc"));
    q.ParamByName(QStringLiteral("Zdroj")).setString(zdroj);
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    const int stav = q.Eof() ? 0 : q.field(0).AsString().trimmed().isEmpty() ? 2 : 1;
    q.Close();
    t.rollbackQuietly();
    return stav;
}

TDotazyUkonu& DotazyFormy()
{
    static TDotazyBezObsluhy bezObsluhy;
    return FormU01 && FormU01->Dotazy ? *FormU01->Dotazy : static_cast<TDotazyUkonu&>(bezObsluhy);
}

void InstalujOdesilac()
{
    OdesilacEET o;
    o.naplnParam = [](MemTable& z) { eetreg::NaplnParamEET(z); };
    o.odeslat = [](MemTable& z, bool ukaz) { eetreg::OdeslatTrzbuEET(z, ukaz, DotazyFormy()); };
    o.zapisU161 = [](MemTable& z, int64_t idFronty) { eetreg::ZapisU161(z, idFronty, DotazyFormy()); };
    NastavOdesilacEET(std::move(o));
}

} // namespace eetreg
