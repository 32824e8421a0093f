#include "accounting/eet/nastaveniet.h"

#include <QDir>
#include <QFileInfo>
#include "accounting/eet/sluzbaeet.h"
#include "accounting/formu01.h"
#include "books/provadecukonu.h"
#include "documents/obchod/eet.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

namespace eetreg {

namespace {

QString slozkaCert()
{
    const QString program = FormH02 ? FormH02->programDir : QString();
    return QDir(program).filePath(QStringLiteral("cert"));
}

} // namespace

bool BezneNastaveni(TDotazyUkonu& dotazy)
{
    if (!dotazy.Otazka(QStringLiteral("Opravdu provést běžné nastavení EET ?"), false)) return false;
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.btnNastavEET1Click");
    u.tabulkaChyby = QStringLiteral("U002");
    u.zprava = QStringLiteral("Nastavení parametrů EET se nepodařilo zapsat !");
    const int cu = TH002.LanCisloPC;
    u.prace = [&](TTransakceKnihy& t) {
        // The premises number is the one the tax portal assigned: it is kept.
        db::Query q(t.rok, QStringLiteral("update U002 set\n  EET_DatumOd = '01.03.2017',\n  EET_Rezim = 0,\n") +
                               (cu == 1 ? QStringLiteral("  EET_Kontrola1 = 1,\n  EET_Kontrola2 = 1,\n") : QString()) +
                               QStringLiteral("  EET_CertRoot = :EET_CertRoot,\n  EET_CertGFR = :EET_CertGFR,\n"
                                              "  EET_Archiv = :EET_Archiv\n where CU = :CU"));
        q.ParamByName(QStringLiteral("EET_CertRoot")).setString(QDir(slozkaCert()).filePath(QStringLiteral("DigiCertGlobalRootG2.cer")));
        q.ParamByName(QStringLiteral("EET_CertGFR")).setString(QDir(slozkaCert()).filePath(QStringLiteral("trusted_CA.der")));
        q.ParamByName(QStringLiteral("EET_Archiv")).setString(QString());
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ExecQuery();
    };
    const TVysledekUkonu v = p.Proved(u, QStringLiteral("U002"), QString::number(cu));
    if (!v.hotovo()) {
        dotazy.Oznameni(v.zprava);
        return false;
    }
    if (FormU01) FormU01->NactiU002(true);
    return true;
}

QString JednotkaDnu(qint64 dnu)
{
    const qint64 n = dnu < 0 ? -dnu : dnu;
    if (n == 1) return QStringLiteral("den");
    if (n >= 2 && n <= 4) return QStringLiteral("dny");
    return QStringLiteral("dnů");
}

QString TextPlatnosti(const QDateTime& platnost, double casZpracovani, const QDate& dnes)
{
    const qint64 dnu = dnes.daysTo(platnost.date());
    return QStringLiteral("Cert.platný do ") + platnost.toString(QStringLiteral("dd.MM.yyyy h:mm:ss")) + QStringLiteral(" (") +
           QString::number(dnu) + QLatin1Char(' ') + JednotkaDnu(dnu) + QStringLiteral("), čas zpracování ") +
           QString::number(casZpracovani, 'f', 3);
}

QString TestNastaveni(TDotazyUkonu& dotazy)
{
    QString root, popl, provoz, pokladna;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, QStringLiteral("select EET_CertRoot, EET_CertPopl, EET_IDprov, EET_IDpokl\n  from U002\n where CU = :CU"));
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
        q.ExecQuery();
        if (!q.Eof()) {
            root = q.field(0).AsString().trimmed();
            popl = q.field(1).AsString().trimmed();
            provoz = q.field(2).AsString().trimmed();
            pokladna = q.field(3).AsString().trimmed();
        }
        q.Close();
        t.rollbackQuietly();
    }
    auto stop = [&dotazy](const char* text) {
        dotazy.Oznameni(QString::fromUtf8(text));
        return QString();
    };
    if (provoz.isEmpty()) return stop("Není nastaveno ID provozovny !");
    if (pokladna.isEmpty()) return stop("Není nastaveno ID pokladního zařízení !");
    if (root.isEmpty()) return stop("Není zadán root certifikát !");
    if (!QFileInfo::exists(root)) return stop("Nebyl nalezen root certifikát !");
    if (popl.isEmpty()) return stop("Není zadán certifikát poplatníka !");
    if (!QFileInfo::exists(popl)) return stop("Nebyl nalezen certifikát poplatníka !");
    if (VratHesloEET(TH002.LanCisloPC).isEmpty())
        return stop("Není zadáno heslo k certifikátu poplatníka !");

    MemTable z;
    if (!NovyZaznamEET(z)) return stop("Záznam EET nelze připravit");
    for (int i = 0; i < z.fieldCount(); ++i)
        if (z.field(i).type() == MemFieldType::Currency) z.field(i).setAsCurrency(Currency());
    z.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("PP"));
    z.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(1);
    z.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(2);
    z.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(programtime::now());
    z.FieldByName(QStringLiteral("KCCELK")).setAsCurrency(Currency::fromInt(121));
    z.FieldByName(QStringLiteral("KCBD2")).setAsCurrency(Currency::fromInt(100));
    z.FieldByName(QStringLiteral("KCDPH2")).setAsCurrency(Currency::fromInt(21));
    z.FieldByName(QStringLiteral("EET_PRVNI")).setAsInteger(0);
    z.FieldByName(QStringLiteral("EET_DOKLAD")).setAsString((QStringLiteral("TEST") + TH002.ICO.str().trimmed()).left(12));
    eetreg::NaplnParamEET(z);
    z.FieldByName(QStringLiteral("EET_REZIM")).setAsInteger(3);
    try {
        OdeslatTrzbuEET(z, true, dotazy);
    } catch (const std::exception& e) {
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return QString();
    }
    return TextPlatnosti(z.FieldByName(QStringLiteral("EET_PLATCERT")).AsDateTime(),
                         z.FieldByName(QStringLiteral("EET_CASZPRAC")).AsDouble());
}

void KontrolaRootCertEET(int rok, TDotazyUkonu& dotazy)
{
    QDate od;
    QString root;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        db::Query q(t, QStringLiteral("select EET_DatumOd, EET_CertRoot\n  from U002\n where CU = :CU"));
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
        q.ExecQuery();
        if (!q.Eof()) {
            od = q.field(0).AsDate();
            root = q.field(1).AsString().trimmed();
        }
        q.Close();
        t.rollbackQuietly();
    }
    if (!od.isValid()) return;
    const QString novy = QDir(slozkaCert()).filePath(QStringLiteral("DigiCertGlobalRootG2.cer"));
    if (!EETZrusenaVRoce(rok) && !root.toUpper().contains(QLatin1String("GEOTRUST"))) return;
    if (!EETZrusenaVRoce(rok) && !QFileInfo::exists(novy)) {
        dotazy.Oznameni(QStringLiteral("POZOR ! Nutná výměna root certifikátu pro EET !\nPožadovaný certifikát nebyl nalezen !"));
        return;
    }
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu p(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU01.KontrolaRootCertEET");
    u.tabulkaChyby = QStringLiteral("U002");
    u.zprava = QStringLiteral("Při změně root certifikátu pro EET došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        if (EETZrusenaVRoce(rok)) {
            // The registration ended: every workstation stops sending and checking the queue.
            db::Query q(t.rok, QStringLiteral("update U002 set\n  EET_DatumOd = null"));
            q.ExecQuery();
            return;
        }
        db::Query q(t.rok, QStringLiteral("update U002 set\n  EET_CertRoot = :CR\n where CU = :CU"));
        q.ParamByName(QStringLiteral("CR")).setString(novy);
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.LanCisloPC);
        q.ExecQuery();
    };
    const TVysledekUkonu v = p.Proved(u, QStringLiteral("U002"), QString::number(TH002.LanCisloPC));
    if (!v.hotovo()) dotazy.Oznameni(v.zprava);
    else if (!EETZrusenaVRoce(rok)) dotazy.Oznameni(QStringLiteral("Byla provedena změna nastavení SSL certifikátu pro EET !"));
    if (v.hotovo() && FormU01) FormU01->NactiU002(true);
}

namespace {

// The queue is checked while the registration runs: a start date is set and
// the year is one it ran in.
bool kontrolovatFrontu(int16_t prepinac) { return prepinac == 1 && TU002.EET_DatumOd.isValid() && !EETZrusenaVRoce(TU001.Rok); }

} // namespace

void PoOtevreniFirmy()
{
    // From the opening of a firm's data on, the writers of cash sales reach
    // the registration through the document layer.
    InstalujOdesilac();
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return;
    try {
        KontrolaRootCertEET(TU001.Rok, DotazyFormy());
        if (kontrolovatFrontu(TU002.EET_Kontrola1)) KontrolaU162(false, DotazyFormy());
    } catch (const std::exception& e) {
        // The firm opens whatever the registration's check met.
        ZapisLog(QStringLiteral("Kontrola EET: ") + QString::fromUtf8(e.what()));
    }
}

void PriKonciProgramu()
{
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return;
    try {
        if (kontrolovatFrontu(TU002.EET_Kontrola2)) KontrolaU162(false, DotazyFormy());
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Kontrola EET: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace eetreg
