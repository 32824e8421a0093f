/*
 * Opens and tests the transfer's three database connections, runs one tick over them and keeps the
 * error protocol. A tick takes input first and sends output only if the local database is
 * connected afterwards; within the year overlap it repeats both for the previous year. Connections
 * are opened on demand and reused, and a new one to an intermediate database must show its
 * signature columns before maintenance touches it. Connection failures are kept as a message with
 * its context, the pair that a protocol entry later takes.
 */
#include "transfer/prenosonline.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "platform/net.h"
#include "transfer/paket.h"
#include "transfer/prenosprace.h"
#include "platform/programtime.h"

TPrenosOnLine::TPrenosOnLine(const QString& programDir) : programDir_(programDir)
{
    // The file name is appended directly, so the slash is needed here; an empty directory stays
    // empty, which keeps the protocol's path relative instead of moving it to the root.
    if (!programDir_.isEmpty() && !programDir_.endsWith(QLatin1Char('/'))) programDir_ += QLatin1Char('/');
}

TPrenosOnLine::~TPrenosOnLine() { OdpojVse(); }

QString TPrenosOnLine::souborProtokolu() const { return programDir_ + QStringLiteral("protchyb.txt"); }

void TPrenosOnLine::chyba(const QString& kontext, const QString& vyjimka)
{
    posledniKontext = kontext;
    posledniChyba = vyjimka;
    pridej(kontext);
    pridej(vyjimka);
}

void TPrenosOnLine::NastavRokZpracovani()
{
    // With the overlap switched on the year follows the calendar, otherwise it is the fixed year
    // from the settings.
    rokZpracovani = nastaveni.SoubehRoku > 0 ? dnes().year() : nastaveni.rokSouboru;
}

// ---------------------------------------------------------------- connections

bool TPrenosOnLine::pripoj(db::Database& d, const QString& server, const QString& path, const QString& user,
                           const QString& pass, const QString& kontext, bool& prvniChyba)
{
    // An open connection is taken as it stands: the encryption check is not repeated and
    // prvniChyba keeps its value.
    if (d.connected()) return true;
    try {
        d.connect(server, path, user, pass);
        // Rows and passwords travel between the sites' networks: a server
        // that lets the connection go unencrypted is not used.
        if (!server.isEmpty()) {
            bool sifrovano = false;
            {
                // The inner block ends the query, the guard and the transaction before the
                // connection may be closed below.
                db::Transaction tr(d, db::Transaction::ReadOnly);
                db::TransactionGuard g(tr);
                db::Query q(tr, QStringLiteral("select rdb$get_context('SYSTEM', 'WIRE_ENCRYPTED') from rdb$database"));
                q.ExecQuery();
                // Only the text TRUE, in either letter case, counts as encrypted; any other answer
                // refuses the server.
                sifrovano = q.field(0).AsString().trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
            }
            if (!sifrovano) {
                // Closed before the throw, because the catch below only reports: left open, the
                // connection would pass as good at the next call.
                d.disconnect();
                throw std::runtime_error(QStringLiteral("Spojení se serverem %1 není šifrované.").arg(server).toStdString());
            }
        }
        // Success arms the full report again. After it, the first failure logs the error and the
        // context, and further failures in a row log the context alone.
        prvniChyba = true;
        return true;
    } catch (const std::exception& e) {
        posledniChyba = QString::fromUtf8(e.what());
        posledniKontext = kontext;
        if (prvniChyba) pridej(posledniChyba);
        pridej(kontext);
        prvniChyba = false;
        return false;
    }
}

bool TPrenosOnLine::otestuj(db::Database& d, const QString& kontext, bool& prvniChyba)
{
    if (!d.connected()) return false;
    if (d.ping()) return true;
    posledniChyba = QStringLiteral("Databáze neodpovídá.");
    posledniKontext = kontext;
    if (prvniChyba) pridej(posledniChyba);
    pridej(kontext);
    prvniChyba = false;
    // Closing makes the next call take the connecting branch; this call still returns false, so
    // the caller skips its work once.
    d.disconnect();
    return false;
}

// An intermediate database made before batches were signed has no room for
// the sender and its signature: its batches would be taken by no site.
bool TPrenosOnLine::mezidatabazePodepisuje(db::Database& d, const QString& nazev)
{
    try {
        db::Transaction tr(d, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'QX01' "
                                       "and RDB$FIELD_NAME in ('ODUZEL', 'ZMENA', 'PODPIS')"));
        q.ExecQuery();
        // All three columns must be there; with two of them, or after a failed query, control
        // falls through to the refusal below.
        if (q.field(0).AsInteger() == 3) return true;
    } catch (const std::exception& e) {
        posledniChyba = QString::fromUtf8(e.what());
    }
    posledniKontext = QStringLiteral("Mezidatabáze %1 je starší verze bez podpisů dávek - založte ji znovu ze šablony PRENOS.FDB !")
                          .arg(nazev);
    pridej(posledniKontext);
    // The callers run this check only on a new connection, so one left open would get past it at
    // the next call.
    d.disconnect();
    return false;
}

bool TPrenosOnLine::PripojMistniDB()
{
    // Zero means that no year was chosen yet; a year already set, such as the overlap's previous
    // one, is kept.
    if (rokZpracovani == 0) NastavRokZpracovani();
    const QString jmeno = nastaveni.jmenoMistniDB(rokZpracovani);
    // A new year (or the overlap's other year) is another database.
    if (mistni_.connected() && mistni_.path() != jmeno) mistni_.disconnect();
    if (!mistni_.connected()) {
        const QString nazev = db::Database::connectString(nastaveni.VanqIPaddr, jmeno);
        if (!pripoj(mistni_, nastaveni.VanqIPaddr, jmeno, nastaveni.VanqDBuser, nastaveni.VanqDBpass,
                    QStringLiteral("Nelze se připojit k Korvantis ") + nazev, prvniChybaMistni_)) {
            zpracujUdalosti();
            return false;
        }
        status(1, nazev);
        // The flag falls only after a complete read, so a failed one is tried again at the next
        // new connection. The connection counts as made either way.
        if (nacistHP04_) NactiHP04();
        return true;
    }
    return otestuj(mistni_, QStringLiteral("Připojení k místní DB se přerušilo"), prvniChybaMistni_);
}

bool TPrenosOnLine::PripojVystupDB()
{
    if (!vystup_.connected()) {
        const QString nazev = db::Database::connectString(nastaveni.VystIPaddr, nastaveni.VystDBname);
        status(2, QStringLiteral("Připojení DB výstup dat - ") + nazev);
        // The order matters: the column check needs an open connection, and maintenance below runs
        // only when both have passed.
        if (!pripoj(vystup_, nastaveni.VystIPaddr, nastaveni.VystDBname, nastaveni.VystDBuser, nastaveni.VystDBpass,
                    QStringLiteral("Nelze se připojit k DB výstup dat ") + nazev, prvniChybaVystup_) ||
            !mezidatabazePodepisuje(vystup_, nazev))
            return false;
        pridej(QStringLiteral("DB výstup dat připojena"));
        // Runs once for each new connection, not at each tick; a failure in it is reported but
        // does not take the connection back.
        UdrzbaVystupDB();
        return true;
    }
    return otestuj(vystup_, QStringLiteral("Připojení k DB výstup dat se přerušilo"), prvniChybaVystup_);
}

bool TPrenosOnLine::PripojPrijemDB()
{
    if (!prijem_.connected()) {
        const QString nazev = db::Database::connectString(nastaveni.PrijIPaddr, nastaveni.PrijDBname);
        status(2, QStringLiteral("Připojení DB příjem dat - ") + nazev);
        // The same sequence as for the output database, with its own connection and its own
        // first-failure flag.
        if (!pripoj(prijem_, nastaveni.PrijIPaddr, nastaveni.PrijDBname, nastaveni.PrijDBuser, nastaveni.PrijDBpass,
                    QStringLiteral("Nelze se připojit k DB příjem dat ") + nazev, prvniChybaPrijem_) ||
            !mezidatabazePodepisuje(prijem_, nazev))
            return false;
        pridej(QStringLiteral("DB příjem dat připojena"));
        UdrzbaPrijemDB();
        return true;
    }
    return otestuj(prijem_, QStringLiteral("Připojení k DB příjem dat se přerušilo"), prvniChybaPrijem_);
}

void TPrenosOnLine::OdpojMistniDB()
{
    if (mistni_.connected()) mistni_.disconnect();
}

void TPrenosOnLine::OdpojVse()
{
    mistni_.disconnect();
    vystup_.disconnect();
    prijem_.disconnect();
}

void TPrenosOnLine::NactiHP04()
{
    hp04_.clear();
    try {
        db::Transaction tr(mistni_, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select TABULKA, UDAJ, ZPUSOB from HP04 where ZPUSOB > 0 order by TABULKA, UDAJ"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            // Both parts are trimmed and upper-cased, so "hp01 " and "popis" make the key
            // "HP01|POPIS".
            const QString klic = q.field(0).AsString().trimmed().toUpper() + QLatin1Char('|')
                                 + q.field(1).AsString().trimmed().toUpper();
            // When two rows give the same key, the first one read stays.
            if (!hp04_.contains(klic)) hp04_.insert(klic, q.field(2).AsInteger());
        }
        nacistHP04_ = false;
    } catch (const std::exception& e) {
        posledniChyba = QString::fromUtf8(e.what());
        posledniKontext = QStringLiteral("Nelze se připojit k Korvantis ") + mistni_.databaseName();
        pridej(posledniChyba);
        pridej(posledniKontext);
    }
}

int TPrenosOnLine::ZpusobUdaje(const QString& tabulka, const QString& udaj) const
{
    // Zero stands for no rule and cannot clash with a stored one, since only rows with ZPUSOB
    // above 0 are loaded. The names are upper-cased here but not trimmed, so they must come
    // without padding.
    return hp04_.value(tabulka.toUpper() + QLatin1Char('|') + udaj.toUpper(), 0);
}

// ---------------------------------------------------------------- the tick

void TPrenosOnLine::Tik(bool bezi)
{
    NastavRokZpracovani();
    PrijemDat();
    // PrijemDat comes first, and its outcome decides: without the local database there is no queue
    // to send from.
    if (mistni_.connected()) VystupDat();
    const QDate d = dnes();
    // The overlap runs from 1 January to the set day inclusive. With month 3 and day 15, all of
    // January and February and 15 March belong to it, 16 March does not.
    const bool vSoubehu = d.month() < nastaveni.mesicSoubehu
                          || (d.month() == nastaveni.mesicSoubehu && d.day() <= nastaveni.denSoubehu);
    if (nastaveni.SoubehRoku > 0 && bezi && vSoubehu) {
        // The local database is chosen by rokZpracovani when connecting, so the old connection
        // goes before the year changes. On a day in 2024 the second pass works with 2023.
        OdpojMistniDB();
        rokZpracovani = d.year() - 1;
        PrijemDat();
        if (mistni_.connected()) VystupDat();
        // Closing and restoring the year leave the next tick to start from the current year's
        // database.
        OdpojMistniDB();
        rokZpracovani = d.year();
    }
}

// ---------------------------------------------------------------- protocols

void TPrenosOnLine::ZapisProtokol(const QString& tabulka, qint64 id)
{
    // The whole protocol is read and written anew with the entry at its end; a file that does not
    // exist yet simply starts empty.
    QFile f(souborProtokolu());
    QByteArray obsah;
    if (f.open(QIODevice::ReadOnly)) {
        obsah = f.readAll();
        f.close();
    }
    // The entry takes the last context and error, so both must be set before the call.
    const QString zaznam = programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(" - ")
                           + tabulka + QStringLiteral(".ID = ") + QString::number(id) + QStringLiteral("\r\n")
                           + posledniKontext + QStringLiteral("\r\n") + posledniChyba + QStringLiteral("\r\n\r\n");
    // Only the new entry is encoded; the earlier bytes are already in CP1250, the charset the mail
    // attachment declares.
    obsah += codepage::encode(zaznam, "CP1250");
    QSaveFile z(souborProtokolu());
    // QSaveFile replaces the old file only at commit, so a short write leaves the previous
    // protocol in place.
    if (!z.open(QIODevice::WriteOnly) || z.write(obsah) != obsah.size() || !z.commit())
        pridej(QStringLiteral("Nelze zapsat chybový protokol ") + souborProtokolu());
}

void TPrenosOnLine::OdesliProtokoly()
{
    const QString soubor = souborProtokolu();
    const bool ftp = nastaveni.FTP_ZAPIS == QLatin1String("A") && !nastaveni.FTP_host.isEmpty();
    const bool mail = !nastaveni.SMTP_host.isEmpty() && !nastaveni.SMTP_prijemce.isEmpty();
    if ((!ftp && !mail) || !QFile::exists(soubor)) return;
    // Stays true until one channel has taken the file. A single success is enough to remove it at
    // the end; if all fail, it waits for the next call.
    bool ceka = true;
    if (ftp) {
        net::FtpServer s;
        s.host = nastaveni.FTP_host;
        s.user = nastaveni.FTP_user;
        s.password = nastaveni.FTP_pasw;
        const QString jmeno = nastaveni.kratkeJmeno + QLatin1Char('_')
                              + programtime::now().toString(QStringLiteral("yyyyMMdd-hhmmss")) + QStringLiteral(".txt");
        const net::Result r = net::ftpUpload(s, nastaveni.FTP_slozka, soubor, jmeno);
        if (r.ok) {
            pridej(QStringLiteral("Zapsán soubor ") + jmeno + QStringLiteral(" na FTP"));
            ceka = false;
        } else {
            pridej(r.connected ? QStringLiteral("Chyba při zápisu na FTP") : QStringLiteral("Nelze se připojit k FTP"));
            pridej(r.error);
        }
    }
    if (mail) {
        net::SmtpServer s;
        s.host = nastaveni.SMTP_host;
        s.port = nastaveni.SMTP_port;
        s.user = nastaveni.SMTP_user;
        s.password = nastaveni.SMTP_pasw;
        if (!s.password.isEmpty()) s.security = net::SmtpSecurity::StartTls;
        net::MailMessage m;
        m.fromAddress = nastaveni.SMTP_mail;
        m.fromName = nastaveni.SMTP_name;
        QString prijemce = nastaveni.SMTP_prijemce;
        prijemce.remove(QLatin1Char(' '));
        m.to = net::splitAddresses(prijemce);
        m.subject = QStringLiteral("QxOnLine - ") + nastaveni.kratkeJmeno + QStringLiteral(" - chybovy protokol");
        m.body = nastaveni.kratkeJmeno;
        net::MailPart p;
        p.path = soubor;
        p.contentType = QStringLiteral("text/plain; charset=windows-1250");
        m.parts.push_back(p);
        const net::Result r = net::sendMail(s, m);
        if (r.ok) {
            pridej(QStringLiteral("Odeslán chybový protokol na mail ") + prijemce);
            ceka = false;
        } else {
            pridej(QStringLiteral("Chyba při odeslání zprávy:"));
            pridej(r.error);
        }
    }
    if (!ceka) QFile::remove(soubor);
}

// ---------------------------------------------------------------- maintenance

namespace {

// Expects a statement that returns one row with a number first. It runs in the caller's
// transaction and so sees that transaction's own changes.
qint64 pocet(db::Transaction& tr, const QString& sql)
{
    db::Query q(tr, sql);
    q.ExecQuery();
    return q.field(0).AsInt64();
}

} // namespace

void TPrenosOnLine::UdrzbaVystupDB()
{
    const QString kontext = QStringLiteral("Při údržbě databáze pro výstup dat došlo k chybě !");
    // Declared outside the work so that the count is still there for the report after it.
    qint64 starych = 0;
    const TVysledekUkonu v = ProvedPraciPrenosu(vystup_, QStringLiteral("QX01"), [&](db::Transaction& tr) {
        if (pocet(tr, QStringLiteral("select count(*) as Pocet from QX01 where Rok is null")) > 0)
            db::Query(tr, QStringLiteral("update QX01 set Rok = 2009 where Rok is null")).ExecQuery();
        starych = pocet(tr, QStringLiteral("select count(*) as Pocet from QX01 where DatZprac < (current_timestamp - 60)"));
        // The limit is strict: at 30000 old rows nothing is deleted, at 30001 all rows older than
        // 60 days go, not just the surplus.
        if (starych > 30000) db::Query(tr, QStringLiteral("delete from QX01 where DatZprac < (current_timestamp - 60)")).ExecQuery();
    });
    // Returning here keeps the reduction from being reported when the work did not go through.
    if (!v.hotovo()) {
        chyba(kontext, v.chyba);
        return;
    }
    if (starych > 30000)
        pridej(QStringLiteral("Provedena redukce databáze (%1 záznamů starších 60 dnů)").arg(starych));
}

// The input side only fills in a missing Rok; no old rows are deleted here.
void TPrenosOnLine::UdrzbaPrijemDB()
{
    const TVysledekUkonu v = ProvedPraciPrenosu(prijem_, QStringLiteral("QX01"), [&](db::Transaction& tr) {
        if (pocet(tr, QStringLiteral("select count(*) as Pocet from QX01 where Rok is null")) > 0)
            db::Query(tr, QStringLiteral("update QX01 set Rok = 2009 where Rok is null")).ExecQuery();
    });
    if (!v.hotovo()) chyba(QStringLiteral("Při údržbě databáze pro příjem dat došlo k chybě !"), v.chyba);
}
