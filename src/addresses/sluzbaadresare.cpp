#include "addresses/sluzbaadresare.h"
#include <QHash>
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "books/provadecukonu.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/journal/log.h"

bool TSluzbaAdresare::ZrcadliDalsiRok() const
{
    return DalsiRokOtevren(TH002.Rok.str().trimmed().toInt());
}

void TSluzbaAdresare::NactiFirmu(db::Transaction& tr, FirmaAdresare& firma, int cislo) const
{
    // Reading needs no write: the guard ends the transaction when the copy is filled.
    try {
        db::TransactionGuard cteni(tr, db::TransactionGuard::Fresh);
        firma.Nacti(tr, cislo);
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
}

QString TSluzbaAdresare::ZapisFirmu(TTransakceKnihy& t, FirmaAdresare& firma, const ZmenyFirmy& zmeny, bool nova,
                                    bool sifrovat, int cu, TDotazyUkonu& dotazy) const
{
    const QString nazev = ProDatabazi(firma.H031.FieldByName(QStringLiteral("NAZEV")).AsString());
    try {
        ::ZapisFirmu(t.rok, t.dalsiRok, firma, zmeny, nova, sifrovat, cu);
    } catch (const TOdmitnutiUkonu&) {
        throw;
    } catch (const db::DbError& e) {
        if (!JeDuplicitniNazev(e)) throw TChybaKnihy(QStringLiteral("Chyba při zápisu změn"), QString::fromUtf8(e.what()));
        // Another workstation has stored the same name a moment ago.
        dotazy.Oznameni(TextDuplicitnihoNazvu(nazev));
        throw TChybaKnihy(QStringLiteral("Nelze provést zápis do adresáře !"), QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        throw TChybaKnihy(QStringLiteral("Chyba při zápisu změn"), QString::fromUtf8(e.what()));
    }
    return nazev;
}

void TSluzbaAdresare::ZrusFirmy(TTransakceKnihy& t, const QStringList& nazvy, int cislo, const QString& popis,
                                const QString& klic, int cu) const
{
    ::ZrusFirmy(t.rok, nazvy, cislo, popis, klic, cu);
}

qint64 TSluzbaAdresare::ZapisUdalost(TTransakceKnihy& t, MemTable& p034, bool nova, MemTable* p039) const
{
    try {
        ZapisUdalostStranky(t.rok, t.dalsiRok, p034, nova);
        if (p039) ZapisDokumentyUdalosti(t.rok, t.dalsiRok, p034, *p039);
    } catch (const std::exception& e) {
        throw TChybaKnihy(QStringLiteral("Chyba při zápisu změn"), QString::fromUtf8(e.what()));
    }
    return p034.FieldByName(QStringLiteral("ID")).AsInt64();
}

void TSluzbaAdresare::NactiDokumenty(qint64 id2, MemTable& p039) const
{
    if (p039.fieldCount() == 0) NaplnFieldDefs(p039, QStringLiteral("H039"));
    if (!p039.isActive()) p039.Open();
    p039.EmptyTable();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select * from H039 where ID2 = :ID2 order by TEXT"));
    q.ParamByName(QStringLiteral("ID2")).setInt64(id2);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        p039.Append();
        KopirujZDotazu(p039, q);
        p039.Post();
    }
    q.Close();
    p039.First();
}

void TSluzbaAdresare::ZrusUdalost(TTransakceKnihy& t, qint64 id2) const
{
    for (const char* sql : {"delete from H039 where ID2 = :ID2", "delete from H034 where ID2 = :ID2"}) {
        db::Query q(t.rok, QString::fromLatin1(sql));
        q.ParamByName(QStringLiteral("ID2")).setInt64(id2);
        q.ExecQuery();
    }
}

namespace {

// Runs `cti` over a read-only transaction of the firm database started for it.
template <typename F> void vCteni(F&& cti)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    cti(tr);
}

} // namespace

QList<QPair<QString, QString>> TSluzbaAdresare::Zeme() const
{
    QList<QPair<QString, QString>> zeme;
    try {
        vCteni([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select Zeme, KodZeme from HS09 order by Zeme"));
            for (q.ExecQuery(); !q.Eof(); q.Next()) zeme.append({q.field(0).AsString(), q.field(1).AsString().trimmed()});
        });
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    return zeme;
}

QStringList TSluzbaAdresare::TypyGDPR() const
{
    QStringList typy;
    try {
        vCteni([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select Typ from HS31 order by Por"));
            for (q.ExecQuery(); !q.Eof(); q.Next()) typy << q.field(0).AsString();
        });
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    return typy;
}

QStringList TSluzbaAdresare::DuvodyGDPR(const QString& typ) const
{
    QStringList duvody;
    vCteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select Nazev from HS32 where Typ = :Typ order by Por"));
        q.ParamByName(QStringLiteral("Typ")).setString(typ);
        for (q.ExecQuery(); !q.Eof(); q.Next()) duvody << q.field(0).AsString();
    });
    return duvody;
}

QString TSluzbaAdresare::DotazDuvoduGDPR()
{
    return QStringLiteral("select Nazev from HS32 where (Typ = :TYP) order by Por");
}

int TSluzbaAdresare::PosledniKontakt(int cislo) const
{
    int ckp = 0;
    try {
        vCteni([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select max(CKP) from H033 where Cislo = :Cislo"));
            q.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
            q.ExecQuery();
            ckp = q.field(0).isNull() ? 0 : q.field(0).AsInteger();
        });
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    return ckp;
}

bool TSluzbaAdresare::NajdiBanku(const QString& kod, QString& nazev, QString& swift) const
{
    bool nalezena = false;
    nazev.clear();
    swift.clear();
    if (kod.trimmed().isEmpty()) return false;
    try {
        vCteni([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select NAZEV, SWIFT from HS01 where KOD = :KOD"));
            q.ParamByName(QStringLiteral("KOD")).setString(kod.trimmed());
            q.ExecQuery();
            if (q.Eof()) return;
            nalezena = true;
            nazev = q.field(0).AsString();
            swift = q.field(1).AsString();
        });
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    return nalezena;
}

int TSluzbaAdresare::PocetKontaktu(int cislo) const
{
    int pocet = 0;
    vCteni([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select count(*) as Pocet from H033 where Cislo = :Cislo"));
        q.ParamByName(QStringLiteral("Cislo")).setInteger(cislo);
        q.ExecQuery();
        pocet = q.field(0).AsInteger();
    });
    return pocet;
}

QString TSluzbaAdresare::DotazKontaktu()
{
    return QStringLiteral("select CKP,Jmeno,Misto,Telefon from H033 where Cislo = :CISLO");
}

QString TSluzbaAdresare::PoradiUdalosti(const QStringList& poradi)
{
    // The joined columns by their tables; every other one is the event's own.
    static const QHash<QString, QString> spojene = {
        {QStringLiteral("NAZEV"), QStringLiteral("A.NAZEV")},
        {QStringLiteral("NAZEVCKP"), QStringLiteral("C.Jmeno")},
        {QStringLiteral("NAZEVTYP"), QStringLiteral("E.Nazev")},
    };
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,30}$"));
    QStringList v;
    for (const QString& p : poradi) {
        const QString n = p.trimmed().toUpper();
        if (!jmeno.match(n).hasMatch()) continue;
        const QString s = spojene.value(n, QStringLiteral("D.") + n);
        if (!v.contains(s)) v << s;
    }
    return v.isEmpty() ? QStringLiteral(" order by D.DATUM desc, A.NAZEV") : QStringLiteral(" order by ") + v.join(QStringLiteral(", "));
}

void TSluzbaAdresare::NactiUdalosti(MemTable& udalosti, int filtr, const QStringList& poradi) const
{
    static const char* const podminky[] = {
        " WHERE (SPLNENO IS NULL)",
        " WHERE (SPLNENO IS NULL) AND (TERMIN >= CURRENT_DATE) AND (TERMIN < CURRENT_DATE + 2)",
        " WHERE (SPLNENO IS NULL) AND (TERMIN < CURRENT_DATE)",
        "",
    };
    const char* podminka = filtr >= 0 && filtr <= 3 ? podminky[filtr] : podminky[0];
    vCteni([&](db::Transaction& tr) {
        db::Query q(tr, QString::fromUtf8("select D.*, A.NAZEV, C.Jmeno as NazevCKP, E.Nazev as NazevTyp"
                                          "  from H034 D join H031 A on A.CISLO = D.CISLO"
                                          "         left join H033 C on C.Cislo = D.Cislo and C.CKP = D.CKP"
                                          "         left join HC04 E on E.Kod = D.Typ and E.Druh = 'TYPU'") +
                               QLatin1String(podminka) + PoradiUdalosti(poradi));
        q.prepare();
        KopirujFieldDefs(udalosti, q);
        udalosti.Open();
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            udalosti.Append();
            KopirujZDotazu(udalosti, q);
            udalosti.Post();
        }
    });
}
