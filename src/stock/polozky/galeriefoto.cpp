/*
 * Reads an item's photo rows from S033 and builds the piece of work that writes them back. Writing
 * has two halves: the rows are first copied out of the memory table into plain structs, and the
 * job, when it is run, deletes the item's old rows and inserts the copies. The job holds only
 * these copies, so the table may change or go away once the job is built.
 */
#include "stock/polozky/galeriefoto.h"
#include <QByteArray>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::polozky {

namespace {

// A column the table lacks reads as empty text, so a table of fewer columns passes through the
// same code.
QString text(const MemTable& t, const char* pole)
{
    const QString n = QLatin1String(pole);
    return t.hasField(n) ? t.FieldByName(n).AsString().trimmed() : QString();
}

struct RadekGalerie {
    QString popis, nazevFoto, nazevFoto2;
    int zpusob = 0;
    QByteArray obrazek;
};

} // namespace

void NactiGalerii(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    db::Query q(tr, QStringLiteral("select * from S033 where Cislo = :Cislo order by Poradi"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo.trimmed());
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    t.First();
}

bool RadekGalerieMaObsah(const MemTable& t)
{
    return !text(t, "POPIS").isEmpty() || !text(t, "NAZEVFOTO").isEmpty() || !text(t, "NAZEVFOTO2").isEmpty();
}

TUkonKnihy UkonZapisuGalerie(const QString& cislo, const MemTable& tab)
{
    std::vector<RadekGalerie> radky;
    auto& t = const_cast<MemTable&>(tab);
    if (t.isActive()) {
        // An edit still open is posted first, so that what was typed last is copied too. This and
        // the moving cursor are why the const is cast away above.
        if (t.state() != MemTable::State::Browse) t.Post();
        const int kde = t.RecNo();
        for (t.First(); !t.Eof(); t.Next()) {
            if (!RadekGalerieMaObsah(t)) continue;
            RadekGalerie r;
            r.popis = text(t, "POPIS");
            r.nazevFoto = text(t, "NAZEVFOTO");
            r.nazevFoto2 = text(t, "NAZEVFOTO2");
            r.zpusob = t.hasField(QStringLiteral("ZPUSOBFOTO")) ? t.FieldByName(QStringLiteral("ZPUSOBFOTO")).AsInteger() : 0;
            // the picture lives in the row only where the firm keeps pictures in the database
            if ((r.zpusob == 1 || r.zpusob == 2) && t.hasField(QStringLiteral("OBRAZEK")))
                r.obrazek = t.FieldByName(QStringLiteral("OBRAZEK")).AsBytes();
            radky.push_back(r);
        }
        if (kde > 0) t.setRecNo(kde);
    }
    const QString c = cislo.trimmed();
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormSEJ.ZapisData");
    u.klice = c;
    u.zmena = QStringLiteral("Oprava galerie foto");
    u.zprava = QStringLiteral("Během zápisu galerie foto došlo k chybě !");
    u.prace = [c, radky](TTransakceKnihy& tr) {
        // Thrown ahead of the delete, so an empty number touches no row.
        if (c.isEmpty()) throw TOdmitnutiUkonu(QStringLiteral("Není zadáno číslo položky !"), false);
        db::Query d(tr.rok, QStringLiteral("delete from S033 where Cislo = :Cislo"));
        d.ParamByName(QStringLiteral("Cislo")).setString(c);
        d.ExecQuery();
        db::Query q(tr.rok, QStringLiteral("insert into S033 (Cislo, Poradi, Popis, NazevFoto, NazevFoto2, ZpusobFoto, Obrazek)"
                                           " values (:Cislo, :Poradi, :Popis, :NazevFoto, :NazevFoto2, :ZpusobFoto, :Obrazek)"));
        // Numbers are given anew: of three table rows with the second one blank, the other two are
        // stored as 1 and 2.
        int poradi = 0;
        for (const RadekGalerie& r : radky) {
            q.ParamByName(QStringLiteral("Cislo")).setString(c);
            q.ParamByName(QStringLiteral("Poradi")).setInteger(++poradi);
            // Texts are cut to a fixed length: a description of 130 characters is stored as its
            // first 100.
            q.ParamByName(QStringLiteral("Popis")).setString(r.popis.left(100));
            q.ParamByName(QStringLiteral("NazevFoto")).setString(r.nazevFoto.left(80));
            q.ParamByName(QStringLiteral("NazevFoto2")).setString(r.nazevFoto2.left(200));
            q.ParamByName(QStringLiteral("ZpusobFoto")).setInteger(r.zpusob);
            // One query serves all the rows, so a row without a picture sets the null outright and
            // leaves nothing of the row before.
            if (r.obrazek.isEmpty()) q.ParamByName(QStringLiteral("Obrazek")).setNull();
            else q.ParamByName(QStringLiteral("Obrazek")).setBytes(r.obrazek);
            q.ExecQuery();
        }
    };
    return u;
}

} // namespace stock::polozky
