#include "accounting/fakturyp/akcefp.h"
#include <QRegularExpression>
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace fp {

namespace {

void historie(TTransakceKnihy& t, const TabulkyFaktur& kniha, int64_t faktura, const QString& text, int cu)
{
    db::Query h(t.rok, QStringLiteral("insert into %1 (Faktura,Text,CU) values (:Faktura,:Text,:CU)")
                           .arg(QLatin1String(kniha.historie)));
    h.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    h.ParamByName(QStringLiteral("Text")).setString(text.left(80));
    h.ParamByName(QStringLiteral("CU")).setInteger(cu);
    t.Proved(h);
}

void nastav(TTransakceKnihy& t, const QString& sql, const QString& hodnota, int64_t faktura)
{
    db::Query q(t.rok, sql);
    q.ParamByName(QStringLiteral("Hodnota")).setString(hodnota);
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    t.Proved(q);
}

} // namespace

QString TextCileAkce(const std::vector<int64_t>& faktury, bool oznacene)
{
    if (oznacene) return QStringLiteral("označených (") + QString::number(faktury.size()) + QStringLiteral(") faktur");
    return QStringLiteral("faktury ") + (faktury.empty() ? QString() : QString::number(faktury.front()));
}

QString TextCileZauctovani(const std::vector<int64_t>& faktury, bool oznacene)
{
    if (oznacene) return QStringLiteral("označených faktur (") + QString::number(faktury.size()) + QStringLiteral(")");
    return QStringLiteral("faktury č. ") + (faktury.empty() ? QString() : QString::number(faktury.front()));
}

QString TextPolozkyZauctovani(const QString& zauct)
{
    return zauct.trimmed() == QLatin1String("A") ? QStringLiteral("Nastavit \"nezaúčtováno\"")
                                                 : QStringLiteral("Nastavit \"zaúčtováno\"");
}

void ZapisStavZauctovani(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury,
                         const QString& zauct, int cu)
{
    const QString sql = QStringLiteral("update %1 set Zauct = :Hodnota where Faktura = :Faktura").arg(QLatin1String(kniha.hlavy));
    for (const int64_t f : faktury) {
        nastav(t, sql, zauct, f);
        historie(t, kniha, f, QStringLiteral("Oprava stavu zaúčtování faktury -> ") + zauct, cu);
    }
}

void ZapisZnak(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury, const QString& znak)
{
    const QString sql = QStringLiteral("update %1 set Znak = :Hodnota where Faktura = :Faktura").arg(QLatin1String(kniha.hlavy));
    for (const int64_t f : faktury) nastav(t, sql, znak.left(3), f);
}

bool JeUcetZauctovaniFP(const QString& ucet)
{
    const QString u = ucet.trimmed();
    if (u == QLatin1String("000000")) return true;
    static const QRegularExpression sest(QStringLiteral("^\\d{6}$"));
    if (!sest.match(u).hasMatch()) return false;
    const int n = u.toInt();
    return n > 310000 && n < 400000;
}

void ZapisUcetZauctovani(TTransakceKnihy& t, const TabulkyFaktur& kniha, const std::vector<int64_t>& faktury,
                         const QString& ucet, int cu)
{
    const QString sql = QStringLiteral("update %1 set UcetUc = :Hodnota where Faktura = :Faktura").arg(QLatin1String(kniha.hlavy));
    for (const int64_t f : faktury) {
        nastav(t, sql, ucet.trimmed(), f);
        historie(t, kniha, f, QStringLiteral("Oprava účtu zaúčtování faktury -> ") + ucet.trimmed(), cu);
    }
}

void VymazFaktury(TTransakceKnihy& t, const std::vector<int64_t>& faktury)
{
    for (const int64_t f : faktury)
        for (const char* sql : {"delete from H022 where Faktura = :Faktura", "delete from H021 where Faktura = :Faktura"}) {
            db::Query q(t.rok, QLatin1String(sql));
            q.ParamByName(QStringLiteral("Faktura")).setInt64(f);
            t.Proved(q);
        }
}

QString OtazkaVymazu(const QString& cil)
{
    return QStringLiteral("Opravdu chcete provést výmaz ") + cil + QStringLiteral(" ?\r")
           + QStringLiteral("Tato akce je nevratná ! Vymazané faktury nelze obnovit !");
}

QStringList FakturyRozdilnehoObdobiKH(db::Database& d, int obdobiDPH)
{
    QStringList v;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select Faktura from H021 where ObdobiDPH = :ObdobiDPH and coalesce(ObdobiKH,0) <> ObdobiDPH "
                                  "order by Faktura"));
    q.ParamByName(QStringLiteral("ObdobiDPH")).setInteger(obdobiDPH);
    for (q.ExecQuery(); !q.Eof(); q.Next()) v << QString::number(q.field(0).AsInt64());
    q.Close();
    t.commit();
    return v;
}

std::optional<int> ObdobiVyberuKH(const QString& text)
{
    static const QRegularExpression obdobi(QStringLiteral("^\\d{6}$"));
    const QString t = text.trimmed();
    if (!obdobi.match(t).hasMatch()) return std::nullopt;
    const int n = t.toInt();
    if (n <= 201600 || n % 100 < 1 || n % 100 > 12) return std::nullopt;
    return n;
}

void OpravObdobiKH(TTransakceKnihy& t, int obdobiDPH, const std::vector<int64_t>& faktury)
{
    for (const int64_t f : faktury) {
        db::Query q(t.rok, QStringLiteral("update H021 set ObdobiKH = ObdobiDPH where ObdobiDPH = :ObdobiDPH and "
                                          "coalesce(ObdobiKH,0) <> ObdobiDPH and Faktura = :Faktura"));
        q.ParamByName(QStringLiteral("ObdobiDPH")).setInteger(obdobiDPH);
        q.ParamByName(QStringLiteral("Faktura")).setInt64(f);
        t.Proved(q);
    }
}

} // namespace fp
