#include <QStringList>
#include "support/prostredi.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTimer>
#include "platform/db/query.h"
#include "platform/settings.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

namespace testsupport {

namespace {

void bindAll(db::Query& q, const QVariantList& hodnoty)
{
    for (int i = 0; i < hodnoty.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i + 1)).setValue(hodnoty[i]);
}

} // namespace

void proved(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& bind)
{
    db::Transaction t(d);
    db::TransactionGuard g(t);
    db::Query q(t, sql);
    if (bind) bind(q);
    q.ExecQuery();
    g.commit();
}

void proved(db::Database& d, const QString& sql, const QVariantList& hodnoty)
{
    proved(d, sql, [&](db::Query& q) { bindAll(q, hodnoty); });
}

void vloz(db::Database& d, const char* tabulka, const SloupceRadku& sloupce)
{
    QStringList jmena, mista;
    QVariantList hodnoty;
    for (const auto& [jm, h] : sloupce) {
        jmena << QString::fromLatin1(jm);
        mista << QStringLiteral(":P%1").arg(hodnoty.size() + 1);
        hodnoty << h;
    }
    proved(d, QStringLiteral("insert into %1 (%2) values (%3)").arg(QString::fromLatin1(tabulka), jmena.join(','), mista.join(',')),
           hodnoty);
}

QString hodnota(db::Database& d, const QString& sql, const QVariantList& hodnoty)
{
    db::Transaction t(d);
    db::TransactionGuard g(t);
    db::Query q(t, sql);
    bindAll(q, hodnoty);
    q.ExecQuery();
    return q.Eof() || q.field(0).isNull() ? QString() : q.field(0).AsString();
}

int pocet(db::Database& d, const QString& sql, const QVariantList& hodnoty)
{
    return hodnota(d, sql, hodnoty).toInt();
}

namespace {

QStringList radkyDotazu(db::Database& d, const QString& sql, const QVariantList& hodnoty, bool orezat)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(t);
    db::Query q(t, sql);
    bindAll(q, hodnoty);
    QStringList r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QStringList sloupce;
        for (int i = 0; i < q.fieldCount(); ++i) sloupce << (orezat ? q.field(i).AsString().trimmed() : q.field(i).AsString());
        r << sloupce.join(QLatin1Char('|'));
    }
    return r;
}

} // namespace

QStringList radky(db::Database& d, const QString& sql, const QVariantList& hodnoty)
{
    return radkyDotazu(d, sql, hodnoty, false);
}

QStringList orezaneRadky(db::Database& d, const QString& sql, const QVariantList& hodnoty)
{
    return radkyDotazu(d, sql, hodnoty, true);
}

void obnovSmycku()
{
    // A request to end the application (QCoreApplication::exit) outside the
    // application's own loop stays pending and ends every later modal loop at
    // once; one short run of the application's loop takes it back.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

Prostredi::Prostredi() : ZkusebniInstalace([] {
      VolbyInstalace v;
      v.druhaFirmaSoubor = QStringLiteral("data1.fdb");
      return v;
  }())
{
    obnovSmycku();
    Pripojeni p;
    p.nastaveni = false;
    p.logVPraci = true;
    p.uzivatel = -1;
    p.firma = 0;
    pripoj(p);
    settings::remove(QStringLiteral("\\Software\\Korvantis\\Login"), QStringLiteral("UserName"));
    TH002.LanCisloPC = 1;
    const QString rok = QString::number(programtime::today().year());
    proved(sysDb(), QStringLiteral("insert into H003 (CisloFirmy, Nazev, Rok, ICO) values (0, :P1, :P2, '00000001')"),
           {QStringLiteral("!!! Zkušební data !!!"), rok});
    proved(sysDb(), QStringLiteral("insert into H003 (CisloFirmy, Nazev, Rok, ICO) values (1, :P1, :P2, '12345678')"),
           {QStringLiteral("Druhá firma s.r.o."), rok});
}

void Prostredi::prepniFirmu(int cislo)
{
    datDb().disconnect();
    datDb().connect({}, cislo == 0 ? firma0.path() : firma1.path(), dbUser(), dbPassword());
    TH002.CisloFirmy = cislo;
}

void Prostredi::pridejUzivatele(int cu, const QString& jmeno, const QString& heslo, int kod, int logout)
{
    proved(sysDb(),
           QStringLiteral("insert into H011 (CU, UZIVATEL, HESLO, HESLOF9, KOD, ROLEU, TELEFON, LOGOUTTIME)"
                          " values (:P1, :P2, :P3, 'OPRAVY', :P4, 'skupina', '777 111 222', :P5)"),
           {cu, jmeno, heslo, kod, logout});
}

} // namespace testsupport
