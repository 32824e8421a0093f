/*
 * Turns a list of firm names into batches of e-mail addresses and sends each batch as one message.
 * FirmyProMailing offers the names, Davky looks up their addresses and splits them, and Rozesli
 * passes the batches to the mail routine, stopping at the first one that fails. Collecting and
 * sending share no state beyond the batches handed over. The dialog's defaults are kept as
 * parameters of VlastnikInstalace.
 */
#include "addresses/mailing.h"

#include <QSet>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/transfer/posta.h"

namespace mailing {

bool SkrytPrijemce()
{
    // Any stored text other than an empty one or "A" means visible recipients, which is how the
    // "N" written by UlozNastaveni is read.
    const QString s = VratParam(VlastnikInstalace, QStringLiteral("MAILINGBCC")).trimmed();
    return s.isEmpty() || s == QLatin1String("A");
}

int PocetAdres()
{
    bool ok = false;
    const int n = VratParam(VlastnikInstalace, QStringLiteral("MAILINGPOC")).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 99 ? n : 20;
}

void UlozNastaveni(bool skryt, int pocet)
{
    ZapisParam(VlastnikInstalace, QStringLiteral("MAILINGBCC"), skryt ? QStringLiteral("A") : QStringLiteral("N"));
    ZapisParam(VlastnikInstalace, QStringLiteral("MAILINGPOC"), QString::number(pocet));
}

QStringList FirmyProMailing(db::Database& data)
{
    db::Transaction tr(data);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select Nazev from H031 where (PosilatMail = 'A') order by Nazev"));
    QStringList r;
    for (q.ExecQuery(); !q.Eof(); q.Next()) r << q.field(0).AsString().trimmed();
    q.Close();
    g.commit();
    return r;
}

bool PlatnaAdresa(const QString& adresa)
{
    // The separators are refused because Rozesli joins the addresses with ";": one that contained
    // it would turn into two recipients.
    QString a = adresa;
    a.remove(QLatin1Char(' '));
    return !a.isEmpty() && a.contains(QLatin1Char('@')) && !a.contains(QLatin1Char(',')) &&
           !a.contains(QLatin1Char(';')) && !a.contains(QLatin1Char('/'));
}

QList<QStringList> Davky(db::Database& data, const QStringList& firmy, int naZpravu, bool vidiOmezene)
{
    const int n = naZpravu < 1 ? 1 : naZpravu;
    QList<QStringList> davky;
    QStringList davka;
    QSet<QString> videne;
    db::Transaction tr(data);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select A.AdresaEmail, B.Email, coalesce(A.OmezeniZprac, 0) as OMEZENO"
                                   "  from H031 A left join H033 B on B.Cislo = A.Cislo"
                                   " where (upper(A.Nazev collate PXW_CSY) = :Nazev)"));
    // A firm comes back once per contact, each row repeating the firm's own address, and still
    // once when it has no contact, thanks to the left join.
    for (const QString& firma : firmy) {
        q.ParamByName(QStringLiteral("Nazev")).setString(firma.trimmed().toUpper());
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            if (!vidiOmezene && q.FieldByName(QStringLiteral("OMEZENO")).AsInteger() == 1) continue;
            for (int i = 0; i < 2; ++i) {
                const QString a = q.field(i).AsString().trimmed();
                if (!PlatnaAdresa(a)) continue;
                // Addresses that differ only in case or spaces count as one across all the firms;
                // the batch keeps the spelling met first.
                QString klic = a.toLower();
                klic.remove(QLatin1Char(' '));
                if (videne.contains(klic)) continue;
                videne.insert(klic);
                davka << a;
                if (davka.size() >= n) {
                    davky << davka;
                    davka.clear();
                }
            }
        }
        q.Close();
    }
    g.commit();
    // The addresses that did not fill a batch go last: 45 addresses by 20 give batches of 20, 20
    // and 5.
    if (!davka.isEmpty()) davky << davka;
    return davky;
}

int Rozesli(const Zprava& z, const QList<QStringList>& davky)
{
    int pocet = 0;
    for (const QStringList& d : davky) {
        const QString adresy = d.join(QLatin1Char(';'));
        const StavMailu s = z.skryt ? OdesliMail(QString(), QString(), adresy, z.predmet, z.prilohy, z.text, TH002.CU, QString())
                                    : OdesliMail(adresy, QString(), QString(), z.predmet, z.prilohy, z.text, TH002.CU, QString());
        if (s != StavMailu::Odeslano) return -1;
        pocet += int(d.size());
    }
    return pocet;
}

} // namespace mailing
