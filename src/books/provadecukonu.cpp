#include "books/provadecukonu.h"
#include <algorithm>
#include <optional>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"

bool TDotazyBezObsluhy::Otazka(const QString& text, bool vychozi)
{
    texty << text;
    return vychozi;
}

void TDotazyBezObsluhy::Oznameni(const QString& text)
{
    texty << text;
}

TProvadecUkonu::TProvadecUkonu(db::Transaction& rok, db::Transaction* dalsiRok) : rok_(rok), dalsiRok_(dalsiRok) {}

// The work must leave this year's transaction pending in the one that was
// started (or commit it itself when it says so) and no further transaction
// pending: a write ended or left behind against that is reported, never
// silently dropped or committed half.
QString TProvadecUkonu::porusenaPravidla(qint64 cislo) const
{
    if (pracePotvrzujeSama) {
        if (rok_.active()) return QStringLiteral("ZapisData nechal zápis nepotvrzený, ač ho měl potvrdit sám");
    } else if (!rok_.active()) {
        return QStringLiteral("ZapisData sám ukončil transakci zápisu, kterou potvrzuje kniha");
    } else if (rok_.id() != cislo) {
        return QStringLiteral("ZapisData ukončil transakci zápisu a nechal nepotvrzený zápis v nové");
    }
    for (db::Transaction* t : dalsiTransakce)
        if (t->active()) return QStringLiteral("ZapisData nechal nepotvrzený zápis v další transakci");
    return {};
}

void TProvadecUkonu::vratDalsiTransakce() noexcept
{
    for (db::Transaction* t : dalsiTransakce) t->rollbackQuietly();
}

TVysledekUkonu TProvadecUkonu::Proved(const TUkonKnihy& u, const QString& tabulka, const QString& klice)
{
    const int pocet = std::max(1, pokusy.pocet);
    TVysledekUkonu v;
    for (int n = 1; n <= pocet; ++n) {
        if (pokusy.predPokusem) pokusy.predPokusem(n);
        zaznamenat_ = true;
        v = pokus(u, tabulka, n);
        v.pokus = n;
        if (v.hotovo()) return v;
        if (v.stav == TVysledekUkonu::Stav::Selhalo && v.zprava.isEmpty()) v.zprava = u.zprava;
        if (pokusy.poNezdaru) pokusy.poNezdaru(n, v);
        if (v.stav == TVysledekUkonu::Stav::Odmitnuto || n == pocet) break;
        // Repeated: the log keeps why; the change log only the outcome.
        ZapisLog(u.rutina + QStringLiteral(", ") + QString::number(n) + QStringLiteral(". pokus: ") + v.chyba);
    }
    if (zaznamenat_) zaznamenej(u, tabulka, klice, v);
    return v;
}

// The failure is recorded once, whatever the attempts; showing the message
// is the caller's.
void TProvadecUkonu::zaznamenej(const TUkonKnihy& u, const QString& tabulka, const QString& klice, TVysledekUkonu& v) const
{
    if (v.zprava.isEmpty()) v.zprava = u.zprava;
    if (pokusy.zaznamChyby) {
        pokusy.zaznamChyby(v);
        return;
    }
    ZaznamenejChybu(u.tabulkaChyby.isEmpty() ? tabulka : u.tabulkaChyby, u.kliceChyby ? u.kliceChyby() : klice, u.rutina,
                    v.zprava, v.chyba);
}

TVysledekUkonu TProvadecUkonu::pokus(const TUkonKnihy& u, const QString& tabulka, int n)
{
    db::Transaction* dalsi = u.dalsiRok ? dalsiRok_ : nullptr;
    TVysledekUkonu v;
    try {
        // Whatever an earlier failure (or attempt) left on either database is
        // discarded now; whatever leaves this block uncommitted is rolled back.
        db::TransactionGuard zaruka(rok_, db::TransactionGuard::Fresh);
        std::optional<db::TransactionGuard> zarukaDalsi;
        if (dalsi) zarukaDalsi.emplace(*dalsi, db::TransactionGuard::Fresh);
        const qint64 cislo = rok_.id();
        const QString popis = pokusy.popis ? pokusy.popis(n) : u.popis;
        const auto zapisRadekDeniku = [&](const QString& kliceRadku) {
            if (u.zmena.isEmpty()) return;
            db::Query denik(rok_, QString::fromUtf8(SqlZapisDeniku));
            ZapisDenikQry(&denik, tabulka, kliceRadku, u.zmena, popis, u.seznam);
        };
        if (!u.klicePoPraci) zapisRadekDeniku(u.klice);
        TTransakceKnihy t{rok_, dalsi};
        if (u.prace) u.prace(t);
        if (u.klicePoPraci && rok_.active()) zapisRadekDeniku(u.klicePoPraci());
        if (poPraci) poPraci(t);
        v.chyba = porusenaPravidla(cislo);
        if (v.chyba.isEmpty()) {
            if (!pracePotvrzujeSama) {
                // Both years or neither.
                if (dalsi) db::commitTwoPhase(rok_, *dalsi);
                else zaruka.commit();
            }
            return v;
        }
        v.stav = TVysledekUkonu::Stav::Selhalo;
    } catch (const TOdmitnutiUkonu& e) {
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.chyba = QString::fromUtf8(e.what());
        v.zprava = e.zprava;
        zaznamenat_ = e.zaznamenat;
    } catch (const TChybaKnihy& e) {
        v.stav = TVysledekUkonu::Stav::Selhalo;
        v.chyba = QString::fromUtf8(e.what());
        v.zprava = e.zprava;
    } catch (const std::exception& e) {
        v.stav = TVysledekUkonu::Stav::Selhalo;
        v.chyba = QString::fromUtf8(e.what());
    } catch (...) {
        vratDalsiTransakce();
        throw;
    }
    // Nothing of the attempt stays on either database: the guards rolled both
    // years back as they ended.
    vratDalsiTransakce();
    return v;
}
