/*
 * Keeps the patterns of S111 and the photo names of the items that use them. An item is tied to
 * its pattern only by text, S010.INFO4 holding the name from S111.DEZEN, and the queries here rest
 * on that link. The loaders run at once on the given transaction, while the Ukon functions only
 * describe a piece of work: they return a TUkonKnihy whose prace runs later, holds its own copies
 * of the arguments and refuses by throwing TOdmitnutiUkonu. Results of such work come back through
 * a shared pointer filled at its end.
 */
#include "stock/polozky/dezenypolozek.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/polozky/carkodypolozek.h"
#include "stock/sluzby/polozky.h"

namespace stock::polozky {

namespace {

QString Pz(const char* s) { return QString::fromUtf8(s); }

// Makes the folder ready for appending a subfolder, so C:/foto// becomes C:/foto. The size test
// keeps a lone slash, which would otherwise turn into an empty path.
QString slozkaBezLomitek(const QString& s)
{
    QString x = s.trimmed();
    while (x.size() > 1 && (x.endsWith(QLatin1Char('/')) || x.endsWith(QLatin1Char('\\')))) x.chop(1);
    return x;
}

// A copy that replaces the target; false when the file could not be written.
bool kopiruj(const QString& z, const QString& kam)
{
    // QFile::copy does not overwrite an existing file, so the old target has to be removed first.
    if (QFile::exists(kam) && !QFile::remove(kam)) return false;
    return QFile::copy(z, kam);
}

} // namespace

// Drops spaces, slashes, backslashes, dots and asterisks and spells out the plus sign, so AB 1.5+
// gives ab15plus.jpg.
QString NazevFotoDezenu(const QString& dezen)
{
    QString s = dezen.toLower();
    for (const char* c : {" ", "/", "\\", ".", "*"}) s.remove(QLatin1String(c));
    s.replace(QLatin1Char('+'), QStringLiteral("plus"));
    return s + QStringLiteral(".jpg");
}

// Removes only spaces and slashes, so it can differ from NazevFotoDezenu for the same pattern: AB
// 1.5+ gives ab1.5+.jpg here. UkonNazvuFotoPolozek stores names of this form in the items.
QString NazevFotoPolozky(const QString& info4)
{
    QString s = info4;
    s.remove(QLatin1Char(' '));
    s = s.toLower();
    s.remove(QLatin1Char('/'));
    return s + QStringLiteral(".jpg");
}

QList<QPair<QString, QString>> NactiVyrobce(db::Transaction& tr)
{
    QList<QPair<QString, QString>> v;
    db::Query q(tr, Pz("select KOD, NAZEV from SC09 where DRUH = '2' order by NAZEV"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.append({q.FieldByName(Pz("KOD")).AsString().trimmed(), q.FieldByName(Pz("NAZEV")).AsString().trimmed()});
    return v;
}

void NactiDezeny(db::Transaction& tr, MemTable& t)
{
    // The test of DRUH belongs to the join condition. In a where clause it would drop the patterns
    // whose KODVYR has no match in SC09, which now come out with an empty NAZEVVYR.
    db::Query q(tr, Pz("select A.*, C.NAZEV as NAZEVVYR from S111 A left join SC09 C on C.KOD = A.KODVYR and C.DRUH = '2'"
                       " order by A.DEZEN"));
    // The query runs before the table is closed, so if it raises an error the table still has its
    // former rows.
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    NastavTitulkyPolozek(t);
}

void NactiPolozkyDezenu(db::Transaction& tr, const QString& kodVyr, const QString& dezen, MemTable& t)
{
    db::Query q(tr, Pz("select A.CISLO, A.NAZEV, A.POPIS, A.MJ, A.JK, A.CARKOD, A.STAT1, A.INFO4, A.INFO5, A.INFO6 from S010 A"
                       " where A.STAT2 = :KODVYR and A.INFO4 = :DEZEN order by A.NAZEV, A.POPIS"));
    q.ParamByName(Pz("KODVYR")).setString(kodVyr);
    q.ParamByName(Pz("DEZEN")).setString(dezen);
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
    NastavTitulkyPolozek(t);
}

// Counts by the pattern's name alone, without the KODVYR that NactiPolozkyDezenu also asks for.
// UkonVymazuDezenu decides by this number.
int PocetPolozekDezenu(db::Transaction& tr, const QString& dezen)
{
    db::Query q(tr, Pz("select count(*) as POCET from S010 where INFO4 = :DEZEN"));
    q.ParamByName(Pz("DEZEN")).setString(dezen);
    q.ExecQuery();
    return q.FieldByName(Pz("POCET")).AsInteger();
}

// An empty puvodni means a new pattern, otherwise it is the name under which the corrected row is
// stored now. The name itself can change, so the update has to look for the old one.
TUkonKnihy UkonZapisuDezenu(const Dezen& d, const QString& puvodni)
{
    TUkonKnihy u;
    u.rutina = Pz("TFormS11.ZapisS111");
    u.tabulkaChyby = Pz("S111");
    u.zmena = puvodni.isEmpty() ? Pz("Nový dezén") : Pz("Oprava dezénu");
    u.klice = d.dezen;
    u.zprava = Pz("Chyba při zápisu změn !");
    // The arguments are captured by value because the work runs after this function has returned.
    u.prace = [d, puvodni](TTransakceKnihy& t) {
        const QString jmeno = d.dezen.trimmed();
        if (jmeno.isEmpty()) throw TOdmitnutiUkonu(Pz("Není zadán název dezénu !"), false);
        // The name is refused when too long, while the other texts are cut to their length below.
        // A shortened name would no longer match the items that refer to it.
        if (jmeno.size() > 50) throw TOdmitnutiUkonu(Pz("Název dezénu může mít nejvýše 50 znaků !"), false);
        // Another pattern of the name; the corrected pattern's own row does not count.
        db::Query c(t.rok, Pz("select count(*) as POCET from S111 where upper(DEZEN collate PXW_CSY) = :DEZEN"
                              " and DEZEN <> :PUVODNI"));
        c.ParamByName(Pz("DEZEN")).setString(jmeno.toUpper());
        // A new pattern has no former name, so a single control character is bound, which differs
        // from ordinary names and keeps their rows in the comparison. Changing Alfa to ALFA passes
        // because its own row is excluded, while a new alfa is refused when ALFA exists.
        c.ParamByName(Pz("PUVODNI")).setString(puvodni.isEmpty() ? QString(QChar(0x1)) : puvodni);
        c.ExecQuery();
        if (c.FieldByName(Pz("POCET")).AsInteger() > 0)
            throw TOdmitnutiUkonu(Pz("Dezen s názvem \"") + jmeno + Pz("\" již existuje !\rZadaný dezén nelze zapsat !"), false);
        c.Close();
        const QString sloupce = Pz("KODVYR = :KODVYR, DEZEN = :DEZEN, NAZEVD1 = :NAZEVD1, NAZEVD2 = :NAZEVD2, POPISD = :POPISD,"
                                   " NAZEVFOTO = :NAZEVFOTO, ROK = :ROK, MES = :MES");
        db::Query q(t.rok, puvodni.isEmpty() ? Pz("insert into S111 (KODVYR, DEZEN, NAZEVD1, NAZEVD2, POPISD, NAZEVFOTO, ROK, MES)"
                                                  " values (:KODVYR, :DEZEN, :NAZEVD1, :NAZEVD2, :POPISD, :NAZEVFOTO, :ROK, :MES)")
                                             : Pz("update S111 set ") + sloupce + Pz(" where DEZEN = :PUVODNI"));
        // An empty manufacturer code is stored as null and not as an empty text.
        if (d.kodVyr.isEmpty()) q.ParamByName(Pz("KODVYR")).setNull();
        else q.ParamByName(Pz("KODVYR")).setString(d.kodVyr);
        q.ParamByName(Pz("DEZEN")).setString(jmeno);
        q.ParamByName(Pz("NAZEVD1")).setString(d.nazevD1.left(50));
        q.ParamByName(Pz("NAZEVD2")).setString(d.nazevD2.left(100));
        q.ParamByName(Pz("POPISD")).setString(d.popisD.left(1000));
        q.ParamByName(Pz("NAZEVFOTO")).setString(d.nazevFoto.left(80));
        q.ParamByName(Pz("ROK")).setInteger(d.rok);
        q.ParamByName(Pz("MES")).setInteger(d.mes);
        // Only the update statement has this parameter.
        if (!puvodni.isEmpty()) q.ParamByName(Pz("PUVODNI")).setString(puvodni);
        q.ExecQuery();
    };
    return u;
}

TUkonKnihy UkonVymazuDezenu(const QString& dezen)
{
    TUkonKnihy u;
    u.rutina = Pz("TFormS11.TestZrusit");
    u.tabulkaChyby = Pz("S111");
    u.kliceChyby = [dezen] { return dezen; };
    u.zmena = Pz("Zrušení dezénu");
    u.klice = dezen;
    u.zprava = Pz("Dezén se nepodařilo zrušit !");
    u.prace = [dezen](TTransakceKnihy& t) {
        // The items are counted in the same transaction that deletes, right before the delete, so
        // the refusal goes by what this transaction sees.
        const int n = PocetPolozekDezenu(t.rok, dezen);
        if (n > 0)
            throw TOdmitnutiUkonu(Pz("Vybraný dezén je zadán na (") + QString::number(n) + Pz(") položkách !\rDezén není možné zrušit !"),
                                  false);
        db::Query d(t.rok, Pz("delete from S111 where DEZEN = :DEZEN"));
        d.ParamByName(Pz("DEZEN")).setString(dezen);
        d.ExecQuery();
    };
    return u;
}

QStringList DezenyBezPolozek(db::Transaction& tr)
{
    QStringList s;
    db::Query q(tr, Pz("select A.DEZEN from S111 A where not exists (select 1 from S010 B where B.INFO4 = A.DEZEN) order by A.DEZEN"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) s << q.FieldByName(Pz("DEZEN")).AsString();
    return s;
}

QStringList AktivniDezenyBezFoto(db::Transaction& tr, const QString& slozka)
{
    QStringList s;
    const QString dir = slozkaBezLomitek(slozka);
    // One row per pattern, with the remaining quantity summed over its items. max ignores nulls
    // and puts a filled name above an empty one, so one item with a photo name is enough for the
    // pattern to have one.
    db::Query q(tr, Pz("select A.INFO4, max(A.NAZEVFOTO) as NAZEVFOTO from S010 A join S011 B on B.CISLO = A.CISLO"
                       " where A.KOEFMJ >= 0 and coalesce(B.MAX_1, 0) >= 0 and coalesce(A.INFO4, '') <> ''"
                       " group by A.INFO4 having sum(B.ZUSTSKUT) > 0 order by 1"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString foto = q.FieldByName(Pz("NAZEVFOTO")).AsString().trimmed();
        // A stored name is not sufficient: the pattern is also listed when the folder has no
        // regular file of that name.
        if (foto.isEmpty() || !QFileInfo(QDir(dir).filePath(foto)).isFile()) s << q.FieldByName(Pz("INFO4")).AsString();
    }
    return s;
}

TUkonKnihy UkonNazvuFotoPolozek(std::shared_ptr<int> pocet)
{
    TUkonKnihy u;
    u.rutina = Pz("TFormS11.NastavNazvyFoto");
    u.tabulkaChyby = Pz("S010");
    u.zmena = Pz("Názvy foto dezénů");
    u.zprava = Pz("Nepodařilo se zapsat názvy foto do položek !");
    u.prace = [pocet](TTransakceKnihy& t) {
        // The items are read completely before the first update, so the query is not walking
        // through S010 while its rows are being changed.
        QList<QPair<QString, QString>> polozky;
        {
            db::Query q(t.rok, Pz("select CISLO, INFO4 from S010 where coalesce(INFO4, '') <> '' and coalesce(NAZEVFOTO, '') = ''"
                                  " order by CISLO"));
            for (q.ExecQuery(); !q.Eof(); q.Next())
                polozky.append({q.FieldByName(Pz("CISLO")).AsString(), q.FieldByName(Pz("INFO4")).AsString()});
        }
        db::Query up(t.rok, Pz("update S010 set NAZEVFOTO = :NAZEVFOTO, ZPUSOBFOTO = 3 where CISLO = :CISLO"));
        for (const auto& [cislo, info4] : polozky) {
            // The name is cut to 80 characters, the same length UkonZapisuDezenu allows for a
            // pattern's photo.
            up.ParamByName(Pz("NAZEVFOTO")).setString(NazevFotoPolozky(info4).left(80));
            up.ParamByName(Pz("CISLO")).setString(cislo);
            up.ExecQuery();
        }
        // Set only when all the updates have passed, and the caller may give no pointer if the
        // number is not wanted.
        if (pocet) *pocet = int(polozky.size());
    };
    return u;
}

// Copies photos from subfolder 3 to subfolder 2 under new names and records those names in S010
// and S033. The database changes belong to the transaction but the copied files do not: after a
// failure they stay on the disk, and a later run replaces them.
TUkonKnihy UkonFoto2(const QString& slozka, const QString& predpona, std::shared_ptr<QPair<int, int>> pocty)
{
    TUkonKnihy u;
    u.rutina = Pz("TFormS11.NastavNazvyFoto");
    u.tabulkaChyby = Pz("S010");
    u.zmena = Pz("Vytvoření foto 2");
    u.zprava = Pz("Nepodařilo se zapsat názvy foto do položek !");
    u.prace = [slozka, predpona, pocty](TTransakceKnihy& t) {
        const QString zaklad = slozkaBezLomitek(slozka);
        if (zaklad.isEmpty() || !QFileInfo(zaklad).isDir())
            throw TOdmitnutiUkonu(Pz("Složka fotografií \"") + zaklad + Pz("\" neexistuje !"), false);
        const QDir cil(zaklad + Pz("/2")), zdroj(zaklad + Pz("/3"));
        // Only the target folder is created. When the source folder is missing no photo is found
        // in it, so nothing is copied.
        if (!cil.exists() && !QDir().mkpath(cil.path()))
            throw TOdmitnutiUkonu(Pz("Složku \"") + cil.path() + Pz("\" se nepodařilo vytvořit !"), false);
        // Throws at the first file that cannot be copied, so the database never gets a name whose
        // copy failed.
        const auto zkopiruj = [&](const QString& z, const QString& jmeno) {
            if (!kopiruj(z, cil.filePath(jmeno)))
                throw TOdmitnutiUkonu(Pz("Soubor \"") + z + Pz("\" se nepodařilo zkopírovat do \"") + cil.filePath(jmeno) + Pz("\" !"));
        };
        {
            // The rows inserted at the end of this work have no NAZEVFOTO, so this removes those
            // of an earlier run and they are built anew instead of being doubled. It has to
            // precede the reading of the gallery, and it covers the whole of S033, not only the
            // items chosen below.
            db::Query d(t.rok, Pz("delete from S033 where coalesce(NAZEVFOTO, '') = ''"));
            d.ExecQuery();
        }
        struct Pol {
            QString cislo, poznamka, foto;
        };
        std::vector<Pol> polozky;
        {
            db::Query q(t.rok, Pz("select CISLO, POZNAMKA1, NAZEVFOTO from S010 where INFO8 containing 'ECZ' order by CISLO"));
            for (q.ExecQuery(); !q.Eof(); q.Next())
                polozky.push_back({q.FieldByName(Pz("CISLO")).AsString().trimmed(), q.FieldByName(Pz("POZNAMKA1")).AsString(),
                                   q.FieldByName(Pz("NAZEVFOTO")).AsString().trimmed()});
        }
        db::Query hlavni(t.rok, Pz("update S010 set NAZEVFOTO2 = :N where CISLO = :CISLO"));
        db::Query galerie(t.rok, Pz("select PORADI, NAZEVFOTO, NAZEVFOTO2 from S033 where CISLO = :CISLO order by PORADI"));
        db::Query radekGalerie(t.rok, Pz("update S033 set NAZEVFOTO2 = :N where CISLO = :CISLO and PORADI = :PORADI"));
        db::Query novyRadek(t.rok, Pz("insert into S033 (CISLO, PORADI, NAZEVFOTO2, ZPUSOBFOTO) values (:CISLO, :PORADI, :N, 3)"));
        int polozek = 0, obrazku = 0;
        for (const Pol& p : polozky) {
            const QString klic = NazevPopisURL(p.poznamka, QString()).toLower();
            // With the prefix x-, the key abc and the item 123 the name is x-abc-123.jpg.
            const QString novy = predpona + klic + QLatin1Char('-') + p.cislo + Pz(".jpg");
            // An item whose photo is not in the source folder keeps its present NAZEVFOTO2, but
            // its gallery is still processed.
            if (!p.foto.isEmpty() && QFileInfo(zdroj.filePath(p.foto)).isFile()) {
                zkopiruj(zdroj.filePath(p.foto), novy);
                hlavni.ParamByName(Pz("N")).setString(novy);
                hlavni.ParamByName(Pz("CISLO")).setString(p.cislo);
                hlavni.ExecQuery();
                ++polozek;
                ++obrazku;
            }
            struct Radek {
                int poradi;
                QString foto, foto2;
            };
            // The gallery is read to the end and closed before its rows are updated through
            // another statement.
            std::vector<Radek> radky;
            galerie.ParamByName(Pz("CISLO")).setString(p.cislo);
            for (galerie.ExecQuery(); !galerie.Eof(); galerie.Next())
                radky.push_back({galerie.FieldByName(Pz("PORADI")).AsInteger(), galerie.FieldByName(Pz("NAZEVFOTO")).AsString().trimmed(),
                                 galerie.FieldByName(Pz("NAZEVFOTO2")).AsString().trimmed()});
            galerie.Close();
            int posledni = 0;
            QStringList druhe;
            for (const Radek& r : radky) {
                // Taken before the skip below, so rows without a file count too. With the orders
                // 1, 2 and 5 the next new row gets 6, and with no rows it gets 1.
                posledni = qMax(posledni, r.poradi);
                // Collects the second-photo names the item already has, both stored and newly
                // made, so that the pass through the folder does not add them again.
                druhe << r.foto2;
                if (r.foto.isEmpty() || !QFileInfo(zdroj.filePath(r.foto)).isFile()) continue;
                const QString n = predpona + klic + QLatin1Char('-') + r.foto.toLower();
                zkopiruj(zdroj.filePath(r.foto), n);
                radekGalerie.ParamByName(Pz("N")).setString(n);
                radekGalerie.ParamByName(Pz("CISLO")).setString(p.cislo);
                radekGalerie.ParamByName(Pz("PORADI")).setInteger(r.poradi);
                radekGalerie.ExecQuery();
                druhe << n;
                ++obrazku;
            }
            // Further files of the item: a gallery row each, numbered on from the last (from 1).
            for (const QFileInfo& f : zdroj.entryInfoList({p.cislo + Pz("*")}, QDir::Files, QDir::Name)) {
                // This file would get the same target name as the main photo above and overwrite
                // its copy.
                if (f.fileName() == p.cislo + Pz(".jpg")) continue;
                const QString n = predpona + klic + QLatin1Char('-') + f.fileName();
                if (druhe.contains(n)) continue;
                zkopiruj(f.filePath(), n);
                novyRadek.ParamByName(Pz("CISLO")).setString(p.cislo);
                novyRadek.ParamByName(Pz("PORADI")).setInteger(++posledni);
                novyRadek.ParamByName(Pz("N")).setString(n);
                novyRadek.ExecQuery();
                druhe << n;
                ++obrazku;
            }
        }
        // The first number counts the items whose main photo was copied, the second all the copied
        // images including the gallery. Both are handed over only when the whole work has passed.
        if (pocty) *pocty = {polozek, obrazku};
    };
    return u;
}

} // namespace stock::polozky
