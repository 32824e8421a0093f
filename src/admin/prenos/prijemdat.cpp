/*
 * Lists the batches waiting in a folder and applies one of them to the local database.
 * NactiPruvodky reads the accompanying lists; one of them goes to Prijem, which returns a piece of
 * work to be run later. When run, that work checks the target node and the journal, has dataPD
 * load the data files and compare their digests, and passes the packets to prijemSD, which writes
 * the tables. The journal row comes after the data and makes a second run of the same batch a
 * refusal.
 */
#include "admin/prenos/prijemdat.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "transfer/paket.h"
#include "transfer/tabulkyprenosu.h"

namespace {

QString txtPD(const char* t) { return QString::fromUtf8(t); }

// An unreadable file and an empty one both give an empty array, so callers test isEmpty() and
// treat the two alike; `chyba` is set just for a failed open and may be null.
QByteArray ctiPD(const QString& cesta, QString* chyba)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (chyba) *chyba = f.errorString();
        return {};
    }
    return f.readAll();
}

// The columns of a local table that an insert may write (computed ones left out).
QSet<QString> sloupcePD(db::Transaction& tr, const QString& tabulka)
{
    QSet<QString> pocitane, r;
    db::Query c(tr, QStringLiteral("select trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF "
                                   "join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                   "where RF.RDB$RELATION_NAME = :T and F.RDB$COMPUTED_BLR is not null"));
    c.ParamByName(QStringLiteral("T")).setString(tabulka);
    for (c.ExecQuery(); !c.Eof(); c.Next()) pocitane << c.field(0).AsString().toUpper();
    // "first 0" fetches no row, yet the statement still describes its columns, which is all that
    // is needed here.
    db::Query m(tr, QStringLiteral("select first 0 * from ") + Uvozovky(tabulka));
    m.ExecQuery();
    for (int i = 0; i < m.fieldCount(); ++i)
        if (!pocitane.contains(m.fieldName(i).toUpper())) r << m.fieldName(i).toUpper();
    return r;
}

// The received rows of one table written by one prepared insert, every
// value bound; a column the local table lacks refuses the batch.
class VkladPD {
public:
    // Column names come from the packet and become part of the statement, so each must pass
    // JeJmenoSloupce and exist locally before it is used. The local names are held in upper case
    // and the test is case sensitive. Columns DOKLAD and RADEK end as values (:P0,:P1).
    VkladPD(db::Transaction& tr, const QString& tabulka, const TPaketDat& p) : p_(p)
    {
        const QSet<QString> mistni = sloupcePD(tr, tabulka);
        QStringList jmena, parametry;
        for (int i = 0; i < int(p.sloupce.size()); ++i) {
            const QString& j = p.sloupce[size_t(i)].jmeno;
            if (!JeJmenoSloupce(j) || !mistni.contains(j))
                throw TOdmitnutiUkonu(txtPD("Tabulka %1 nemá údaj %2 z dávky - dávku nelze zpracovat !").arg(tabulka, j));
            jmena << Uvozovky(j);
            parametry << QStringLiteral(":P%1").arg(i);
        }
        q_ = std::make_unique<db::Query>(tr, QStringLiteral("insert into %1 (%2) values (%3)")
                                                 .arg(Uvozovky(tabulka), jmena.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
        q_->prepare();
    }
    // Binds by position: parameter i belongs to column i because the constructor numbered them in
    // packet order.
    void vloz(size_t radek)
    {
        for (int i = 0; i < int(p_.sloupce.size()); ++i)
            TPaketDat::navaz(q_->param(i), p_.sloupce[size_t(i)], p_.radky[radek][size_t(i)]);
        q_->ExecQuery();
    }

private:
    // Held by reference, so the packet must outlive this object.
    const TPaketDat& p_;
    std::unique_ptr<db::Query> q_;
};

// A missing column and a NULL both come back as an empty string, which toLongLong() in the callers
// turns into 0.
QString hodnotaPD(const TPaketDat& p, size_t radek, const char* sloupec)
{
    const int i = p.sloupec(QLatin1String(sloupec));
    if (i < 0 || !p.radky[radek][size_t(i)]) return {};
    return QString::fromUtf8(*p.radky[radek][size_t(i)]);
}

// `sql` must be a count with the parameter :K; a count yields a row even when nothing matches, so
// Eof is not tested.
bool existujePD(db::Transaction& tr, const QString& sql, const QString& hodnota)
{
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("K")).setString(hodnota);
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

void smazPD(db::Transaction& tr, const QString& tabulka, qint64 doklad)
{
    db::Query q(tr, QStringLiteral("delete from %1 where DOKLAD = :DOKLAD").arg(tabulka));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
}

// The data files as the accompanying list names them, each whole and of its digest.
std::vector<TPaketDat> dataPD(const TPruvodka& p, const QString& slozka)
{
    // One slot per table in the order of TabulkyDavkySD, whatever order the accompanying list has.
    // A table the list does not name keeps a packet without columns, which prijemSD skips.
    std::vector<TPaketDat> r(size_t(TabulkyDavkySD().size()));
    for (int i = 0; i < p.tabulky.size(); ++i) {
        const QString cesta = SouborDavky(slozka, p.druhDat, p.davka, QLatin1Char('_') + p.tabulky[i] + QStringLiteral(".DAT"));
        QString chyba;
        const QByteArray b = ctiPD(cesta, &chyba);
        if (b.isEmpty() || OtiskDat(b) != p.otisky.value(i))
            throw TOdmitnutiUkonu(txtPD("Soubor %1 dávky chybí nebo není ten, který dávka zapsala - dávku nelze zpracovat !").arg(cesta));
        TPaketDat paket;
        if (!TPaketDat::nacti(b, paket, &chyba))
            throw TOdmitnutiUkonu(txtPD("Soubor %1 dávky nelze přečíst: %2").arg(cesta, chyba));
        r[size_t(TabulkyDavkySD().indexOf(p.tabulky[i]))] = std::move(paket);
    }
    return r;
}

// The packets are taken by position, the same order in which the sender's dataSD fills them. Items
// go in before the document lines that refer to them.
void prijemSD(db::Transaction& tr, const std::vector<TPaketDat>& d)
{
    const TPaketDat &hlavicky = d[0], &radky = d[1], &serie = d[2], &polozky = d[3], &partneri = d[4];
    if (!polozky.sloupce.empty()) {
        VkladPD v(tr, QStringLiteral("S010"), polozky);
        // The lookup runs before each insert in the same transaction, so a number repeated within
        // the packet is also inserted once.
        for (size_t i = 0; i < polozky.radky.size(); ++i)
            if (!existujePD(tr, QStringLiteral("select count(*) from S010 where CISLO = :K"), hodnotaPD(polozky, i, "CISLO"))) v.vloz(i);
    }
    if (!hlavicky.sloupce.empty()) {
        VkladPD v(tr, QStringLiteral("S021"), hlavicky);
        for (size_t i = 0; i < hlavicky.radky.size(); ++i) {
            const qint64 doklad = hodnotaPD(hlavicky, i, "DOKLAD").toLongLong();
            // Lines removed at the sender disappear here too: the old document goes whole.
            for (const char* t : {"S023", "S022", "S021"}) smazPD(tr, QLatin1String(t), doklad);
            v.vloz(i);
        }
    }
    // Plain inserts are enough here, as the loop above has already deleted the old lines and
    // serial numbers of the received documents.
    for (const auto& [tab, p] : {std::pair{"S022", &radky}, std::pair{"S023", &serie}}) {
        if (p->sloupce.empty()) continue;
        VkladPD v(tr, QLatin1String(tab), *p);
        for (size_t i = 0; i < p->radky.size(); ++i) v.vloz(i);
    }
    if (!partneri.sloupce.empty()) {
        VkladPD v(tr, QStringLiteral("H031"), partneri);
        for (size_t i = 0; i < partneri.radky.size(); ++i)
            if (!existujePD(tr, QStringLiteral("select count(*) from H031 where CISLO = :K"), hodnotaPD(partneri, i, "CISLO"))) v.vloz(i);
    }
    // A received document is not offered again for output here.
    db::Query bp(tr, QStringLiteral("update S021 set BP = 'A' where DOKLAD = :DOKLAD"));
    // Done after the inserts, which wrote BP as the packet carried it; the selection for output
    // takes documents with BP = 'N'.
    for (size_t i = 0; i < hlavicky.radky.size(); ++i) {
        bp.ParamByName(QStringLiteral("DOKLAD")).setInt64(hodnotaPD(hlavicky, i, "DOKLAD").toLongLong());
        bp.ExecQuery();
    }
}

} // namespace

std::vector<TPruvodka> TPrijemDat::NactiPruvodky(const QString& slozka, const QString& druh, QStringList* vynechane)
{
    const QDir dir(slozka);
    if (!dir.exists()) throw TChybaKnihy(txtPD("Složka dávek %1 neexistuje !").arg(slozka), QString());
    std::vector<TPruvodka> r;
    for (const QString& jmeno : dir.entryList({druh + QStringLiteral("*_PRUV.DAT")}, QDir::Files | QDir::Hidden, QDir::Name)) {
        QString chyba;
        const QByteArray b = ctiPD(dir.filePath(jmeno), &chyba);
        std::optional<TPruvodka> p = b.isEmpty() ? std::nullopt : CtiPruvodku(b, &chyba);
        // The kind written inside the list decides, not the one in the file name.
        if (p && p->druhDat != druh) {
            chyba = txtPD("jiný druh dávky");
            p.reset();
        }
        if (!p) {
            if (vynechane) *vynechane << jmeno + QStringLiteral(": ") + chyba;
            continue;
        }
        p->soubor = dir.filePath(jmeno);
        r.push_back(*p);
    }
    // The directory order is by characters, where 10 comes before 9, so the lists are sorted again
    // by number.
    std::sort(r.begin(), r.end(), [](const TPruvodka& a, const TPruvodka& b) { return a.davka < b.davka; });
    return r;
}

QString TPrijemDat::Protokol(const TPruvodka& p, const QString& slozka)
{
    const QByteArray b = ctiPD(SouborDavky(slozka, p.druhDat, p.davka, QStringLiteral("_PROT.TXT")), nullptr);
    QString t = codepage::decode(b, codepage::CP1250);
    t.remove(QLatin1Char('\r'));
    return t;
}

// The inputs are copied into the work, but `zprava` is captured by reference and must live until
// the work has run. It is set in the last step, so a refusal leaves it unchanged.
TUkonKnihy TPrijemDat::Prijem(const TPruvodka& p, const QString& slozka, const QString& protokol, const TKontextPrenosu& k,
                              QString& zprava)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormH11.PrijemDat");
    u.zprava = txtPD("Dávku se nepodařilo zpracovat !");
    u.kliceChyby = [p] { return QString::number(p.davka); };
    u.prace = [p, slozka, protokol, k, &zprava](TTransakceKnihy& t) {
        if (p.proUzel != k.uzel)
            throw TOdmitnutiUkonu(txtPD("Dávka %1-%2 je určena pro uzel %3, ne pro místní uzel %4 - nelze ji zpracovat !")
                                      .arg(p.druhDat).arg(p.davka).arg(p.proUzel).arg(k.uzel));
        {
            db::Query q(t.rok, QStringLiteral("select count(*) from H081 where DRUH = :DRUH and DAVKA = :DAVKA and PROUZEL = :UZEL"));
            q.ParamByName(QStringLiteral("DRUH")).setString(p.druhDat);
            q.ParamByName(QStringLiteral("DAVKA")).setInt64(p.davka);
            q.ParamByName(QStringLiteral("UZEL")).setInteger(k.uzel);
            q.ExecQuery();
            if (q.field(0).AsInteger() > 0)
                throw TOdmitnutiUkonu(txtPD("Dávka %1-%2 již byla zpracována !").arg(p.druhDat).arg(p.davka));
        }
        // Other kinds have no data files to apply here and get just their journal row.
        if (p.druhDat == QLatin1String("SD")) prijemSD(t.rok, dataPD(p, slozka));
        // The row carries the local node as PROUZEL, which is what the query above looks for:
        // batch 15 of kind SD received at node 3 is found as SD, 15, 3 on the next attempt and
        // refused.
        ZapisDenikDavky(t.rok, k, p.druhDat, p.davka, k.uzel, protokol);
        zprava = txtPD("Dávka %1-%2 byla zpracována !").arg(p.druhDat).arg(p.davka);
    };
    return u;
}
