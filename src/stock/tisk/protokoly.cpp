#include "stock/tisk/protokoly.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

// The number the book hands over; a text that is none finds nothing.
int64_t cisloDokladu(const QString& cis)
{
    bool ok = false;
    const qint64 n = cis.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

// The name, phone and e-mail of user `cu`; an empty phone or e-mail is the firm's.
QStringList udajeUzivatele(int cu)
{
    auto udaj = [cu](int druh) { return FormH02 ? FormH02->VratUdajUzivatele(cu, druh).trimmed() : QString(); };
    QString tel = udaj(2), mail = udaj(3);
    if (tel.isEmpty()) tel = TH002.Telefon1.str();
    if (mail.isEmpty()) mail = TH002.AdresaEmail.str();
    return {udaj(1), tel, mail};
}

void nacti(MemTable& t, db::Query& q)
{
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
}

void parametryOd(RamecTisku& r, int od, const QStringList& hodnoty)
{
    for (int i = 0; i < hodnoty.size(); ++i) r.nastavParametr(od + i, hodnoty.at(i));
}

int uzivatelHlavy(const MemTable& hlava)
{
    const int i = hlava.fieldIndex(QStringLiteral("CU"));
    return i >= 0 ? hlava.field(i).AsInteger() : 0;
}

} // namespace

QString DruhReklamace(const QString& typ)
{
    const QString t = typ.trimmed().toUpper();
    if (t.size() != 1) return {};
    switch (QStringLiteral("ZPS").indexOf(t)) {
    case 0: return QStringLiteral("záruční");
    case 1: return QStringLiteral("předprodejní");
    case 2: return QStringLiteral("pozáruční servis");
    default: return {};
    }
}

void TiskRekl(RamecTisku& r, const QString& cis, int zpus, int pocet)
{
    const int64_t doklad = cisloDokladu(cis);
    PrubehTisku p;
    p.popis = QStringLiteral("Reklamační protokol");
    p.nazevSestavy = QStringLiteral("TSKREKL1");
    p.parametry = {TH002.Provoz.str(), TH002.ZapisOR1.str()};
    p.polePartnera = QStringLiteral("NAZEV");
    p.prazdnyText = QStringLiteral("Reklamace ") + cis.trimmed() + QStringLiteral(" nenalezena !");
    p.predmet = QStringLiteral("Reklamace číslo: ") + cis.trimmed();
    p.zpus = zpus;
    p.pocet = pocet;
    p.naplnData = [&r, doklad] {
        db::Query h(r.pFIBTransaction(), QStringLiteral("SELECT * FROM S025 WHERE DOKLAD = :DOKLAD"));
        h.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        nacti(r.pFIBDataSet1, h);
        if (r.pFIBDataSet1.IsEmpty()) return false;
        db::Query l(r.pFIBTransaction(), QStringLiteral("SELECT * FROM S026 WHERE DOKLAD = :DOKLAD ORDER BY DOKLAD, RADEK"));
        l.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        nacti(r.pFIBDataSet2, l);
        r.vazbaDetailu1 = QStringLiteral("DOKLAD");
        parametryOd(r, 14, udajeUzivatele(uzivatelHlavy(r.pFIBDataSet1)));
        r.nastavParametr(17, DruhReklamace(r.pFIBDataSet1.FieldByName(QStringLiteral("TYP")).AsString()));
        return true;
    };
    r.Tiskni(p);
}

void TiskNajSmlouvy(RamecTisku& r, const QString& cis, int zpus, int pocet)
{
    const int64_t doklad = cisloDokladu(cis);
    PrubehTisku p;
    p.popis = QStringLiteral("Nájemní smlouva");
    p.nazevSestavy = QStringLiteral("TSKPRON1") + (TS001.PronUhrNaj == 1 ? QStringLiteral("1") : QString());
    p.parametry = {TH002.Provoz.str(), TH002.ZapisOR1.str()};
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.prazdnyText = QStringLiteral("Nájemní smlouva ") + cis.trimmed() + QStringLiteral(" nenalezena !");
    p.predmet = QStringLiteral("Nájemní smlouva číslo: ") + cis.trimmed();
    p.zpus = zpus;
    p.pocet = pocet;
    p.naplnData = [&r, doklad] {
        db::Query h(r.pFIBTransaction(), QStringLiteral("select A.*, cast(Datum as Date) as DatKauce from S027 A"
                                                        " where Doklad = :Doklad"));
        h.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        nacti(r.pFIBDataSet1, h);
        if (r.pFIBDataSet1.IsEmpty()) return false;
        const auto cas = [&r](const char* pole) {
            const QDateTime t = r.pFIBDataSet1.FieldByName(QLatin1String(pole)).AsDateTime();
            return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString();
        };
        // The contract's times as texts of every line; bound, as every value.
        db::Query l(r.pFIBTransaction(),
                    QStringLiteral(
                        // the line's columns but its own DATUM1 and DATUM2, whose names the texts take
                        "select B.ID, B.DOKLAD, B.RADEK, B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.EVIDCIS, B.MNOZ, B.SAZBA1,"
                        " B.SAZBA2, B.SAZBA3, B.KAUCE, B.POZNAMKA1, B.DOKLAD1, B.JMENO1, B.STRED,"
                        " C.PCena, C.PCenaD, cast(:DATUM1 as varchar(16)) as Datum1,"
                        " cast(:DATUM2 as varchar(16)) as Datum2,"
                        " case when A.Sazba3Typ > 0 then A.Sazba3Text when A.Dny > 0 then 'den' when A.Hod > 0 then 'hod'"
                        " else 'ks' end as Text1,"
                        " case when A.Sazba3Typ > 0 then Sazba3 when A.Dny > 0 then Sazba1 when A.Hod > 0 then Sazba2"
                        " else Sazba3 end as Sazba,"
                        " case when A.Sazba3Typ > 0 then A.Ks when A.Dny > 0 then A.Dny when A.Hod > 0 then A.Hod"
                        " else A.Ks end as Pocet,"
                        " case when A.Sazba3Typ > 0 then A.Sazba3Text when A.Dny > 0 then 'dnů' when A.Hod > 0 then 'hod'"
                        " else 'ks' end as Text2"
                        " from S028 B left join S027 A on A.Doklad = B.Doklad"
                        " left join S010 C on C.Cislo = B.Cislo"
                        " where B.Doklad = :Doklad order by B.Doklad, B.Radek"));
        l.ParamByName(QStringLiteral("DATUM1")).setString(cas("DATUM"));
        l.ParamByName(QStringLiteral("DATUM2")).setString(cas("DATPRED"));
        l.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        nacti(r.pFIBDataSet2, l);
        r.vazbaDetailu1 = QStringLiteral("DOKLAD");
        parametryOd(r, 14, udajeUzivatele(uzivatelHlavy(r.pFIBDataSet1)));
        return true;
    };
    r.Tiskni(p);
}

QString TrideniInventury(const QString& trideni)
{
    static const QStringList povolene{QStringLiteral("CISLO"), QStringLiteral("NAZEV,POPIS"), QStringLiteral("POPIS"),
                                      QStringLiteral("NAZEV,CISLO"), QStringLiteral("PCENAD,NAZEV,POPIS")};
    const QString t = trideni.toUpper().remove(QLatin1Char(' '));
    return povolene.contains(t) ? t : QStringLiteral("CISLO");
}

void TiskInvSeznam(RamecTisku& r, const QString& cis, int zpus, int pocet, const VolbyInventury& v)
{
    const int64_t inventura = cisloDokladu(cis);
    const QString sablona = v.sablona.trimmed().toUpper();
    const bool protokol = sablona == QLatin1String("TSKINV03");
    PrubehTisku p;
    p.popis = QStringLiteral("Inventurní seznam");
    p.nazevSestavy = sablona;
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Inventura č.") + cis.trimmed() + QStringLiteral(" nenalezena !");
    p.predmet = QStringLiteral("Inventura číslo: ") + cis.trimmed();
    p.zpus = zpus;
    p.pocet = pocet;
    p.naplnData = [&r, &v, inventura, sablona, protokol] {
        db::Query h(r.pFIBTransaction(), QStringLiteral("SELECT * FROM S371 WHERE CISLOINV = :CISLOINV"));
        h.ParamByName(QStringLiteral("CISLOINV")).setInt64(inventura);
        nacti(r.pFIBDataSet1, h);
        if (r.pFIBDataSet1.IsEmpty()) return false;
        QString sql = QStringLiteral("SELECT * FROM S372 WHERE (CISLOINV = :CISLOINV)");
        if (protokol) {
            sql += QStringLiteral(" and ((stav <> 0) or (KZust <> 0) or (PNZust <> 0) or (Kc <> 0) or (Poriznak <> 0))");
        } else {
            if (!v.tiskNul)
                sql += sablona == QLatin1String("TSKINV01") ? QStringLiteral(" AND (ZUST <> 0)")
                                                             : QStringLiteral(" AND ((ZUST <> 0) OR (STAV <> 0))");
            if (v.tiskRoz) sql += QStringLiteral(" AND (ZUST <> STAV)");
            if (v.tiskNez) sql += QStringLiteral(" AND (DatumZmeny is null)");
        }
        sql += QStringLiteral(" ORDER BY ") + TrideniInventury(v.trideni);
        db::Query l(r.pFIBTransaction(), sql);
        l.ParamByName(QStringLiteral("CISLOINV")).setInt64(inventura);
        nacti(r.pFIBDataSet2, l);
        r.vazbaDetailu1 = QStringLiteral("CISLOINV");
        parametryOd(r, 12, udajeUzivatele(uzivatelHlavy(r.pFIBDataSet1)));
        if (protokol) {
            db::Query n(r.pFIBTransaction(), QStringLiteral("select count(*) as Pocet from S372 where CisloInv = :CisloInv"
                                                            " and Stav <> ZustSkut and Mnoz = 0"));
            n.ParamByName(QStringLiteral("CisloInv")).setInt64(inventura);
            n.ExecQuery();
            if (!n.Eof() && n.FieldByName(QStringLiteral("POCET")).AsInteger() > 0)
                r.Dotazy->Oznameni(QStringLiteral("Dosud nebyl proveden výpočet rozdílů inventury !\n"
                                                  "Ve výsledku inventurního protokolu nejsou\n"
                                                  "zohledněny zadané skutečné stavy !"));
        }
        return true;
    };
    r.Tiskni(p);
}

} // namespace stock
