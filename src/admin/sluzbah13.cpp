/*
 * Fills the empty chapters of HS21 from files and reads all chapters for display. NactiKapitoly
 * first collects the empty rows for which SouborKapitoly finds a file, then stores the texts,
 * passed through TextProDatabazi, in one piece of work. Kapitoly returns what is stored, and
 * jeHtml tells from a text how it is to be shown. The service keeps only a reference to the
 * database, which must outlive it.
 */
#include "admin/sluzbah13.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "reports/cp1250.h"

namespace {

// A chapter file larger than this is no chapter of the guide.
constexpr qint64 kNejvetsiKapitola = 4 * 1024 * 1024;

// Carries an empty row's ID and the path found for it from the reading step to the writing one.
struct PrazdnaKapitolaH13 {
    int id = 0;
    QString soubor;
};

} // namespace

// Works by whole code points, so a character outside the basic plane becomes one reference and not
// two halves. An arrow U+2192 becomes "&#8594;". An ampersand already in the text is kept as it
// is.
QString TSluzbaDokumentace::TextProDatabazi(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const QString znak = QString::fromUcs4(&c, 1);
        // The character must come back unchanged from its code; a mere code up to 255 is not
        // enough to keep it.
        if (znak.size() == 1 && cp1250Code(znak[0]) <= 255 && cp1250Char(cp1250Code(znak[0])) == znak[0]) r += znak;
        else r += QStringLiteral("&#%1;").arg(uint(c));
    }
    return r;
}

// Leading blank lines do not matter, and an empty text counts as Markdown.
bool TKapitolaDokumentace::jeHtml() const
{
    return text.trimmed().startsWith(QLatin1Char('<'));
}

TSluzbaDokumentace::TSluzbaDokumentace(db::Database& sys, const QString& slozkaKapitol) : sys_(sys), slozka_(slozkaKapitol)
{
    // An empty folder stays empty, since a slash added to it would point to the root.
    if (!slozka_.isEmpty() && !slozka_.endsWith(QLatin1Char('/'))) slozka_ += QLatin1Char('/');
}

QString TSluzbaDokumentace::SouborKapitoly(const QString& slozka, const QString& nazevS)
{
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    const QString n = nazevS.trimmed();
    // The pattern admits no separator and no leading dot, so "uvod/a" is refused; two dots in a
    // row are refused anywhere in the name.
    if (n.isEmpty() || n.contains(QLatin1String("..")) || !jmeno.match(n).hasMatch()) return {};
    // The order decides when both files exist: the Markdown one wins.
    for (const char* pripona : {".md", ".html"}) {
        const QFileInfo f(slozka + n + QLatin1String(pripona));
        if (f.isFile()) return f.filePath();
    }
    return {};
}

QList<TKapitolaDokumentace> TSluzbaDokumentace::Kapitoly() const
{
    db::Transaction t(sys_, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select ID, KAPITOLA, POPIS, NAZEVS, TEXT from HS21 order by KAPITOLA, ID"));
    QList<TKapitolaDokumentace> r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r << TKapitolaDokumentace{q.field(0).AsInteger(), q.field(1).AsInteger(), q.field(2).AsString().trimmed(),
                                  q.field(3).AsString().trimmed(), q.field(4).AsString()};
    return r;
}

TVysledekUkonu TSluzbaDokumentace::NactiKapitoly() const
{
    // Which chapters are empty and have a file, read before the work: the
    // work itself only writes.
    QList<PrazdnaKapitolaH13> prazdne;
    {
        // The block ends the reading transaction before the writing one is created.
        db::Transaction t(sys_, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select ID, NAZEVS from HS21 where (TEXT is null or char_length(TEXT) = 0)"
                                      " and coalesce(trim(NAZEVS), '') <> '' order by ID"));
        for (q.ExecQuery(); !q.Eof(); q.Next())
            if (const QString s = SouborKapitoly(slozka_, q.field(1).AsString()); !s.isEmpty())
                prazdne << PrazdnaKapitolaH13{q.field(0).AsInteger(), s};
    }
    if (prazdne.isEmpty()) return {};
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormH13.NactiKapitoly");
    u.tabulkaChyby = QStringLiteral("HS21");
    u.zprava = QStringLiteral("Nelze načíst prázdné kapitoly dokumentace");
    QStringList soubory;
    for (const PrazdnaKapitolaH13& k : std::as_const(prazdne)) soubory << QFileInfo(k.soubor).fileName();
    u.kliceChyby = [soubory] { return soubory.join(QLatin1Char(',')); };
    u.prace = [prazdne](TTransakceKnihy& t) {
        // The test for an empty text is repeated here, so a chapter filled since the reading is
        // not overwritten.
        db::Query q(t.rok, QStringLiteral("update HS21 set TEXT = :TEXT where ID = :ID and (TEXT is null or char_length(TEXT) = 0)"));
        for (const PrazdnaKapitolaH13& k : prazdne) {
            QFile f(k.soubor);
            // A skipped file does not stop the work: the other chapters are still written and this
            // one stays empty. A file of exactly 4 MB still passes.
            if (f.size() > kNejvetsiKapitola) continue;
            if (!f.open(QIODevice::ReadOnly)) continue;   // gone or locked since: tried again next time
            q.ParamByName(QStringLiteral("TEXT")).setString(TextProDatabazi(QString::fromUtf8(f.readAll())));
            q.ParamByName(QStringLiteral("ID")).setInteger(k.id);
            q.ExecQuery();
        }
    };
    return provadec.Proved(u, QStringLiteral("HS21"));
}
