// The sent-mail book's data work: the attachments of a logged mail.
#include "admin/sluzbak12.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/printing/soubory.h"
#include "shared/records/fields.h"

namespace {

// Runs `cti` inside a read-only transaction that ends with this function. Queries must be created
// and read within the callable, and only copied results may leave it.
template <typename F> void cteniK12(F&& cti)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    cti(tr);
}

// Takes both kinds of slash, so a Windows path is cut on other systems too: "C:\posta\a.pdf" gives
// "a.pdf". A path ending in a slash gives an empty name.
QString vlastniJmenoK12(const QString& nazev)
{
    QString n = nazev;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n.section(QLatin1Char('/'), -1);
}

bool zapisSouborK12(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as a failure, not only an error.
    const bool ok = f.write(obsah) == obsah.size();
    f.close();
    // a copy to read: the program that opens it cannot change the log's file
    return ok && f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser);
}

} // namespace

// The empty text means no restriction, so a caller joining conditions must leave it out.
QString TSluzbaOdeslanePosty::PodminkaPuvodu(bool vsechny, int cu)
{
    return vsechny ? QString() : QStringLiteral("(CU = %1)").arg(cu);
}

// Only the part after the last dot counts: "a.tar.gz" gives "gz" and "x.p-d_f" gives "pdf". The
// case of the letters is kept.
QString TSluzbaOdeslanePosty::BezpecnaPripona(const QString& nazev)
{
    const QString jmeno = vlastniJmenoK12(nazev);
    const qsizetype tecka = jmeno.lastIndexOf(QLatin1Char('.'));
    if (tecka < 0) return {};
    QString p;
    for (const QChar c : jmeno.mid(tecka + 1))
        if (c.unicode() < 128 && c.isLetterOrNumber()) p += c;
    return p.left(10);
}

// The folders are cut off first, so slashes need no replacing. "C:\tmp\..a?b.txt" becomes
// "..a?b.txt", then "..a_b.txt" and finally "a_b.txt".
QString TSluzbaOdeslanePosty::BezpecnyNazev(const QString& nazev, int poradi)
{
    QString n = vlastniJmenoK12(nazev);
    n.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f<>:\"|?*]")), QStringLiteral("_"));
    while (n.startsWith(QLatin1Char('.'))) n.remove(0, 1);
    // The cut to 80 characters is made at the end, so a very long name loses its extension.
    n = n.trimmed().left(80);
    return n.isEmpty() ? QStringLiteral("priloha%1").arg(poradi) : n;
}

// Expects the extension without its dot, in either case: "doc" is accepted, ".doc" is not.
bool TSluzbaOdeslanePosty::JeTextovyDokument(const QString& pripona)
{
    return QStringList{QStringLiteral("DOC"), QStringLiteral("RTF"), QStringLiteral("TXT")}.contains(pripona.toUpper());
}

QStringList TSluzbaOdeslanePosty::Prilohy(qint64 id) const
{
    QStringList out;
    cteniK12([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("SELECT NAZEV FROM K032 WHERE ID = :ID ORDER BY PORADI"));
        q.ParamByName(QStringLiteral("ID")).setInt64(id);
        for (q.ExecQuery(); !q.Eof(); q.Next()) out << q.field(0).AsString().trimmed();
    });
    return out;
}

void TSluzbaOdeslanePosty::NactiTisk(qint64 id, MemTable& radek) const
{
    cteniK12([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("SELECT * FROM K031 WHERE ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).setInt64(id);
        q.ExecQuery();
        NaplnZDotazu(radek, q);
    });
}

// No value means there is no such attachment. One whose content is NULL in the log comes back with
// its name and `maObsah` false, which tells it from a file of zero length.
std::optional<PrilohaK12> TSluzbaOdeslanePosty::Priloha(qint64 id, int poradi) const
{
    std::optional<PrilohaK12> out;
    cteniK12([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("SELECT NAZEV, OBSAH FROM K032 WHERE ID = :ID AND PORADI = :P"));
        q.ParamByName(QStringLiteral("ID")).setInt64(id);
        q.ParamByName(QStringLiteral("P")).setInteger(poradi);
        q.ExecQuery();
        // Leaves only the callable; `out` stays empty.
        if (q.Eof()) return;
        out = PrilohaK12{q.field(0).AsString().trimmed(), q.field(1).AsBytes(), !q.field(1).isNull()};
    });
    return out;
}

QString TSluzbaOdeslanePosty::UlozPrilohu(qint64 id, int poradi, QString* chyba) const
{
    const auto p = Priloha(id, poradi);
    // A missing attachment and one logged without content end with the same message.
    if (!p || !p->maObsah) {
        if (chyba) *chyba = QStringLiteral("Obsah přílohy nebyl v knize odeslané pošty uložen !");
        return {};
    }
    const QString pripona = BezpecnaPripona(p->nazev);
    // A name with no usable extension is saved as "bin".
    const QString cesta = VratDocasnySoubor(QStringLiteral("priloha"), pripona.isEmpty() ? QStringLiteral("bin") : pripona, 1);
    if (cesta.isEmpty() || !zapisSouborK12(cesta, p->obsah)) {
        if (chyba) *chyba = QStringLiteral("Přílohu nelze uložit do pracovní složky !");
        return {};
    }
    return cesta;
}

// The folder is named by the mail's id, so sending the same mail again uses the same folder and
// overwrites its files.
QStringList TSluzbaOdeslanePosty::UlozPrilohyKOdeslani(qint64 id, QStringList* chybi) const
{
    QStringList out;
    const QString slozka = VratPracovniSlozku() + QStringLiteral("$odeslat%1").arg(id);
    QDir().mkpath(slozka);
    const QStringList nazvy = Prilohy(id);
    for (int i = 0; i < nazvy.size(); ++i) {
        // The place in the list plus one is asked for as PORADI, which relies on the numbers
        // running from 1 without gaps.
        const auto p = Priloha(id, i + 1);
        const QString cesta = slozka + QLatin1Char('/') + BezpecnyNazev(nazvy[i], i + 1);
        // An earlier run left the file read-only, and it could not be opened for writing again. On
        // the first run there is no file yet and the failed call is ignored.
        QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!p || !p->maObsah || !zapisSouborK12(cesta, p->obsah)) {
            // Names attachments without content as well as those that could not be written; the
            // rest are still saved.
            if (chybi) *chybi << nazvy[i];
            continue;
        }
        out << cesta;
    }
    return out;
}
