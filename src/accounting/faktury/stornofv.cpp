#include "accounting/faktury/stornofv.h"
#include <vector>
#include "accounting/uhradydeniku.h"
#include "accounting/sluzbadeniku.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace fv {

namespace {

constexpr int kDelkaNazvuStorna = 40;

// The invoiced delivery notes of the invoice made invoiceable again; their
// DodList names. Stock documents live in this year only: nothing is mirrored.
QStringList uvolniDodaciListy(db::Transaction& tr, int64_t faktura, const QString& faktDLDP)
{
    QStringList listy;
    {
        db::Query q(tr, QStringLiteral("select count(*) as Pocet from H024"
                                       " where FAKTURA = :FAKTURA"
                                       "   and (Druh = '9') and (Cislo starting 'DL-')"));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ExecQuery();
        if (q.Eof() || q.FieldByName(QStringLiteral("Pocet")).AsInteger() <= 0) return listy;
    }
    // The released notes take the first movement kind of non-tax receipts,
    // when the invoicing kind of notes is a known one and such a kind exists.
    bool dpOK = false;
    QString dpVychozi;
    if (!faktDLDP.trimmed().isEmpty()) {
        db::Query k(tr, QStringLiteral("select count(*) as Pocet from SC02 where DP = :DP"));
        k.ParamByName(QStringLiteral("DP")).setString(faktDLDP.trimmed());
        k.ExecQuery();
        dpOK = !k.Eof() && k.FieldByName(QStringLiteral("Pocet")).AsInteger() > 0;
    }
    if (dpOK) {
        db::Query m(tr, QStringLiteral("select min(DP) as DP from SC02"
                                       " where (Typ = 'PR') and (DanDokl = '0')"));
        m.ExecQuery();
        dpVychozi = m.Eof() || m.FieldByName(QStringLiteral("DP")).isNull()
                        ? QString()
                        : m.FieldByName(QStringLiteral("DP")).AsString().trimmed();
        bool ok = false;
        const int dp = dpVychozi.toInt(&ok);
        dpOK = ok && dp > 0;
    }
    struct Dodaci {
        int64_t doklad;
        QString dp, dodList;
    };
    std::vector<Dodaci> dodaci;
    {
        db::Query s(tr, QStringLiteral("select Doklad,Datum,Dp,DodList"
                                       "  from S021"
                                       " where FAKTURA = :FAKTURA"
                                       "   and (TypDP = 'PR')"));
        s.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            dodaci.push_back({s.FieldByName(QStringLiteral("Doklad")).AsInt64(), s.FieldByName(QStringLiteral("Dp")).AsString(),
                              s.FieldByName(QStringLiteral("DodList")).AsString().trimmed()});
    }
    db::Query radky(tr, QStringLiteral("update S022 set"
                                       "  DruhDp = 3,"
                                       "  Dp = :Dp"
                                       " where Doklad = :Doklad"));
    db::Query hlava(tr, QStringLiteral("update S021 set"
                                       "  Faktura = null,"
                                       "  BF = '1',"
                                       "  BP = 'N',"
                                       "  BH = 'N',"
                                       "  Dp = :Dp"
                                       " where Doklad = :Doklad"));
    for (const Dodaci& d : dodaci) {
        if (dpOK) {
            radky.ParamByName(QStringLiteral("Dp")).setString(dpVychozi);
            radky.ParamByName(QStringLiteral("Doklad")).setInt64(d.doklad);
            radky.ExecQuery();
        }
        hlava.ParamByName(QStringLiteral("Dp")).setString(dpOK ? dpVychozi : d.dp);
        hlava.ParamByName(QStringLiteral("Doklad")).setInt64(d.doklad);
        hlava.ExecQuery();
        listy << d.dodList;
    }
    return listy;
}

} // namespace

QString NazevStorna(const QString& nazev) { return (QStringLiteral("*STORNO* ") + nazev).left(kDelkaNazvuStorna); }

bool JeVystornovana(const MemTable& u223)
{
    return u223.isActive() && !u223.IsEmpty() && u223.FieldByName(QStringLiteral("DATVYST")).isNull();
}

QStringList InformaceStorna(const MemTable& u223, bool podvojne)
{
    QStringList z;
    if (podvojne && u223.TextPole(QStringLiteral("ZAUCT")).trimmed() == QLatin1String("A"))
        z << QStringLiteral("Faktura již byla zaúčtována !");
    if (!u223.CastkaPole(QStringLiteral("KCZAPL")).isZero()) z << QStringLiteral("Faktura již byla uhrazena !");
    bool ok = false;
    if (u223.TextPole(QStringLiteral("DOKLAD")).trimmed().toLongLong(&ok) > 0 && ok)
        z << QStringLiteral("Faktura byla vystavena pohybem zásob !") << QStringLiteral("!! Nebude stornována výdejka !!");
    return z;
}

DokladFV NajdiDokladFV(db::Database& d, int64_t faktura)
{
    DokladFV v;
    db::Transaction t(d, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select first 1 OBDOBI from H052"
                                  " where (ZDROJ = 'FV') and (DOKLAD = :DOKLAD)"
                                  " order by RADEK"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(faktura);
    q.ExecQuery();
    if (!q.Eof()) {
        v.existuje = true;
        v.obdobi = q.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    }
    q.Close();
    t.commit();
    return v;
}

VysledekStorna StornujFakturu(TTransakceKnihy& t, const ZadaniStorna& z)
{
    db::Transaction& tr = t.rok;
    const QString cislo = QString::number(z.faktura);
    // Another workstation may have cancelled it since it was shown.
    {
        db::Query s(tr, QStringLiteral("select DATVYST from H023 where FAKTURA = :FAKTURA"));
        s.ParamByName(QStringLiteral("FAKTURA")).setInt64(z.faktura);
        s.ExecQuery();
        if (s.Eof()) throw TChybaKnihy(QStringLiteral("Faktura ") + cislo + QStringLiteral(" neexistuje !"),
                                       "the invoice is not in H023");
        if (s.FieldByName(QStringLiteral("DATVYST")).isNull())
            throw TChybaKnihy(QStringLiteral("Faktura ") + cislo + QStringLiteral(" již byla vystornována !"),
                              "the invoice was cancelled already");
    }
    VysledekStorna v;
    v.dodaciListy = uvolniDodaciListy(tr, z.faktura, z.faktDLDP);
    // The journal document goes first: its cancellation marks the invoice not
    // posted, which the head below turns back into posted for good.
    if (z.stornoDeniku) TSluzbaDeniku().Storno(t, QStringLiteral("FV"), z.faktura, z.obdobiDeniku, z.kcDeniku);
    db::Query h(tr, QStringLiteral("UPDATE H023 SET"
                                   "  NAZEV    = :NAZEV,"
                                   "  DATVYST  = NULL,"
                                   "  DATDPH   = NULL,"
                                   "  DATSPLAT = NULL,"
                                   "  DATZAPL  = NULL,"
                                   "  KCND     = 0,"
                                   "  KCBD10   = 0,"
                                   "  KCBD11   = 0,"
                                   "  KCBD12   = 0,"
                                   "  KCBD13   = 0,"
                                   "  KCBD14   = 0,"
                                   "  KCBD1    = 0,"
                                   "  KCBD2    = 0,"
                                   "  KCBD3    = 0,"
                                   "  KCDPH1   = 0,"
                                   "  KCDPH2   = 0,"
                                   "  KCDPH3   = 0,"
                                   "  FAKTCELK = 0,"
                                   "  KCCELC   = 0,"
                                   "  KRCM     = 0,"
                                   "  OBDOBIDPH = 0,"
                                   "  ZAUCT     = 'A',"
                                   "  BP        = 'N'"
                                   " WHERE FAKTURA = :FAKTURA"));
    h.ParamByName(QStringLiteral("NAZEV")).setString(NazevStorna(z.nazev));
    h.ParamByName(QStringLiteral("FAKTURA")).setInt64(z.faktura);
    t.Proved(h);
    denik::vlozHistoriiFaktury(tr, "H074", z.faktura, QStringLiteral("STORNO faktury"), t.dalsiRok != nullptr, z.cu);
    return v;
}

} // namespace fv
