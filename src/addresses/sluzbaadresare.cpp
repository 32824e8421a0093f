#include "addresses/sluzbaadresare.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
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
                                    bool sifrovat, int cu) const
{
    const QString nazev = ProDatabazi(firma.H031.FieldByName(QStringLiteral("NAZEV")).AsString());
    try {
        ::ZapisFirmu(t.rok, t.dalsiRok, firma, zmeny, nova, sifrovat, cu);
    } catch (const db::DbError& e) {
        if (!JeDuplicitniNazev(e)) throw TChybaKnihy(QStringLiteral("Chyba při zápisu změn"), QString::fromUtf8(e.what()));
        // Another workstation has stored the same name a moment ago.
        HlasDuplicitniNazev(nazev);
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

qint64 TSluzbaAdresare::ZapisUdalost(TTransakceKnihy& t, MemTable& p034, bool nova) const
{
    try {
        ZapisUdalostStranky(t.rok, t.dalsiRok, p034, nova);
    } catch (const std::exception& e) {
        throw TChybaKnihy(QStringLiteral("Chyba při zápisu změn"), QString::fromUtf8(e.what()));
    }
    return p034.FieldByName(QStringLiteral("ID")).AsInt64();
}

void TSluzbaAdresare::ZrusUdalost(TTransakceKnihy& t, qint64 id2) const
{
    for (const char* sql : {"delete from H039 where ID2 = :ID2", "delete from H034 where ID2 = :ID2"}) {
        db::Query q(t.rok, QString::fromLatin1(sql));
        q.ParamByName(QStringLiteral("ID2")).setInt64(id2);
        q.ExecQuery();
    }
}
