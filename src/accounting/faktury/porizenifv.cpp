/*
 * Loads what a new, corrected or copied issued invoice needs and applies the rules for its dates
 * and due days. The reads bind their key and look at the first row only; a missing row comes back
 * as a flag or false, not as an error. Partner terms, the posting check and the head copy open a
 * local transaction that ends with the call, while the bank account goes through the database's
 * kept one. PrevedNaNovouFakturu changes only the row in memory, so storing the new invoice is
 * left to the caller.
 */
#include "accounting/faktury/porizenifv.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

namespace fv {

namespace {

// A head column set only when the buffer has it (older templates lack some).
void nastavPF(MemTable& t, const char* p, const QVariant& v)
{
    const QString n = QLatin1String(p);
    if (!t.hasField(n)) return;
    // Null goes through Clear, so the column ends up null rather than holding a zero or an empty
    // text.
    if (v.isNull()) t.FieldByName(n).Clear();
    else t.FieldByName(n).setValue(v);
}

// Takes a Currency directly instead of a QVariant; a default Currency() therefore stores zero, not
// null, which is how the paid amounts of a new invoice are reset.
void nastavCastkuPF(MemTable& t, const char* p, Currency c)
{
    const QString n = QLatin1String(p);
    if (t.hasField(n)) t.FieldByName(n).setAsCurrency(c);
}

} // namespace

PodminkyPartnera NactiPodminkyPartnera(db::Database& d, const QString& nazev)
{
    PodminkyPartnera p;
    // A blank name returns before any transaction is opened. Trimming serves this test only; the
    // query gets the name as it was passed.
    if (nazev.trimmed().isEmpty()) return p;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("SELECT KODOZ,DEALER,DP,FORMAUHR,SPLATNOST FROM H031 WHERE NAZEV = :NAZEV"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    if (q.Eof()) return p;
    p.nalezen = true;
    p.kodOZ = q.FieldByName(QStringLiteral("KODOZ")).isNull() ? 0 : q.FieldByName(QStringLiteral("KODOZ")).AsInteger();
    p.dealer = q.FieldByName(QStringLiteral("DEALER")).AsString();
    p.dp = q.FieldByName(QStringLiteral("DP")).AsString();
    p.formaUhr = q.FieldByName(QStringLiteral("FORMAUHR")).AsString();
    // A null becomes 0, which DnuSplatnosti reads as no due days of the partner's own.
    p.splatnost = q.FieldByName(QStringLiteral("SPLATNOST")).isNull() ? 0 : q.FieldByName(QStringLiteral("SPLATNOST")).AsInteger();
    return p;
}

UcetBanky NactiUcetBanky(db::Database& d, int kod)
{
    UcetBanky u;
    // Read at every new entry: in the attachment's kept read transaction.
    db::Query q(d.keptReads(), QStringLiteral("select CisloUctu,Smer from HC03 where Kod = :Kod"));
    q.ParamByName(QStringLiteral("Kod")).setInteger(kod);
    q.ExecQuery();
    // nalezen stays false here, which tells a missing code from an account whose texts are empty.
    if (q.Eof()) return u;
    u.nalezen = true;
    u.cisloUctu = q.FieldByName(QStringLiteral("CisloUctu")).AsString();
    u.smer = q.FieldByName(QStringLiteral("Smer")).AsString();
    return u;
}

bool FakturaZauctovana(db::Database& d, int64_t faktura)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select count(*) as Pocet from H052"
                                      " where (Zdroj = 'FV') and (Doklad = :Faktura)"));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ExecQuery();
    return !q.Eof() && q.FieldByName(QStringLiteral("Pocet")).AsInt64() > 0;
}

bool KopirujHlavickuFaktury(db::Database& d, int64_t faktura, MemTable& u223)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("SELECT * FROM H023 WHERE FAKTURA = :FAKTURA"));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ExecQuery();
    // Returning before the copy leaves the caller's row as it was when the invoice is not stored.
    if (q.Eof()) return false;
    KopirujZDotazu(u223, q);
    return true;
}

int DnuSplatnosti(int dnuFormy, int firSplat)
{
    // With 14 days of the form and 30 of the partner the result is 30; with 3 and 30 it stays 3,
    // and with 14 and 0 it stays 14.
    return dnuFormy > 3 && firSplat > 0 ? firSplat : dnuFormy;
}

bool ObdobiZasobUzavreno(const QDate& datVyst, int32_t obdobiZasob, const QDate& datum0101)
{
    if (!datVyst.isValid()) return false;
    // In stock period 202403 an invoice of 15 February 2024 is closed, since 202402 is lower. One
    // of December 2023 is not when datum0101 is 1 January 2024. An invalid datum0101 drops that
    // lower bound.
    return VratObdobi(datVyst) < obdobiZasob && !(datum0101.isValid() && datVyst < datum0101);
}

int CeleCislo(const QString& text, int jinak)
{
    bool ok = false;
    // toInt refuses empty text, decimals, trailing letters and values beyond int, and all of these
    // give `jinak`; " 12 " gives 12.
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : jinak;
}

void PrevedNaNovouFakturu(MemTable& u, const NovaZFaktury& n)
{
    // The payment date of the advance is read before the payments are cleared.
    const QDate zaplaceno = u.hasField(QStringLiteral("DATZAPL")) && !u.FieldByName(QStringLiteral("DATZAPL")).isNull()
                                ? u.FieldByName(QStringLiteral("DATZAPL")).AsDate()
                                : QDate();
    nastavPF(u, "KNIHA", n.kniha);
    for (const char* p : {"DOKLAD", "DODLIST", "VARSYM"}) nastavPF(u, p, QVariant());
    nastavPF(u, "DATVYST", n.dnes);
    QDate datDph;
    // A non-payer leaves datDph invalid, so both the VAT date and its period are cleared below. A
    // tax document without a payment date falls back to today.
    if (n.platceDPH) datDph = n.danDokladPP && zaplaceno.isValid() ? zaplaceno : n.dnes;
    nastavPF(u, "DATDPH", datDph.isValid() ? QVariant(datDph) : QVariant());
    nastavPF(u, "OBDOBIDPH", datDph.isValid() ? QVariant(VratObdobiDPH(datDph)) : QVariant());
    nastavCastkuPF(u, "DPH2", Currency::fromDouble(n.dph2));
    nastavCastkuPF(u, "DPH1", Currency::fromDouble(n.dph1));
    nastavCastkuPF(u, "DPH3", Currency::fromDouble(n.dph3));
    nastavPF(u, "DATSPLAT", n.dnes.addDays(n.dnuSplatnosti));
    nastavPF(u, "PP", QStringLiteral("N"));
    nastavPF(u, "UCETUC", QVariant());
    nastavPF(u, "ZAUCT", QStringLiteral("N"));
    nastavCastkuPF(u, "KRCM", Currency());
    nastavPF(u, "DATZAPL", QVariant());
    nastavCastkuPF(u, "KCZAPL", Currency());
    nastavCastkuPF(u, "CMZAPL", Currency());
    nastavPF(u, "BP", QStringLiteral("N"));
    nastavPF(u, "BP2", QStringLiteral("N"));
    nastavPF(u, "UPOMINKA", QVariant());
    nastavPF(u, "SKONFAKT", QVariant());
    nastavCastkuPF(u, "KORZAOK", Currency());
    // Only the origin S is rewritten, other values stay; trimming lets a space-padded column
    // match.
    if (u.hasField(QStringLiteral("PUVOD")) && u.FieldByName(QStringLiteral("PUVOD")).AsString().trimmed() == QLatin1String("S"))
        nastavPF(u, "PUVOD", QStringLiteral("F"));
    nastavPF(u, "ZNAK", QString());
}

} // namespace fv
