#include "books/provadecukonu.h"
#include <algorithm>
#include <optional>
#include "platform/currency.h"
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

// ============================================================================ rows read for a correction

namespace {

bool jeIdentifikator(const QString& s)
{
    if (s.isEmpty() || s.size() > 63) return false;
    for (const QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127) return false;
    return !s.front().isDigit();
}

QString dotazRadku(const TStavRadku& s, bool zamknout)
{
    bool ok = jeIdentifikator(s.tabulka) && !s.klice.isEmpty() && s.klice.size() == s.hodnotyKlicu.size();
    QStringList podm;
    for (int i = 0; i < s.klice.size(); ++i) {
        ok = ok && jeIdentifikator(s.klice[i]);
        podm << QStringLiteral("%1 = :K%2").arg(s.klice[i]).arg(i);
    }
    if (!ok) throw std::invalid_argument("the rows to check name no table or key");
    return QStringLiteral("select * from %1 where %2%3")
        .arg(s.tabulka, podm.join(QStringLiteral(" and ")), zamknout ? QStringLiteral(" with lock") : QString());
}

// One column as text that is equal exactly when the values are: amounts by
// their ten-thousandths, floating values to their last digit, a null apart
// from every value.
QString presne(const db::Field& f, db::Query::Type typ)
{
    if (f.isNull()) return QStringLiteral("<null>");
    switch (typ) {
    case db::Query::Type::Numeric: return QStringLiteral("C") + QString::number(f.AsCurrency().raw());
    case db::Query::Type::Float:
    case db::Query::Type::Double: return QStringLiteral("D") + QString::number(f.AsDouble(), 'g', 17);
    case db::Query::Type::Timestamp: return QStringLiteral("T") + f.AsDateTime().toString(Qt::ISODateWithMs);
    case db::Query::Type::Blob: return QStringLiteral("B") + QString::fromLatin1(f.AsBytes().toHex());
    default: return QStringLiteral("V") + f.AsVariant().toString();
    }
}

QStringList prectiRadky(db::Transaction& t, const TStavRadku& s, bool zamknout)
{
    db::Query q(t, dotazRadku(s, zamknout));
    for (int i = 0; i < s.klice.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setValue(s.hodnotyKlicu[i]);
    q.ExecQuery();
    QStringList radky;
    while (!q.Eof()) {
        QStringList sloupce;
        for (int i = 0; i < q.fieldCount(); ++i)
            sloupce << q.fieldName(i) + QLatin1Char('=') + presne(q.field(i), q.fieldType(i));
        radky << sloupce.join(QChar(0x1f));
        q.Next();
    }
    radky.sort();
    return radky;
}

// The latest change of the record since it was read, by its change-log row.
struct PosledniZmena {
    int cu = -1, pracoviste = -1;
    QString uzivatel;
    QDateTime kdy;
};

PosledniZmena posledniZmena(db::Database& d, const TStavRadku& s)
{
    PosledniZmena z;
    try {
        // Only what others committed: the write's own transaction may hold its
        // change-log row already. Error rows name the failing routine
        // ("TForm….ZapisData") as their change.
        db::Transaction t(d, db::Transaction::ReadOnly);
        db::TransactionGuard cteni(t);
        db::Query q(t, QStringLiteral("select first 1 D.CU, D.LANCISLO, D.DAT_ZAPIS, U.UZIVATEL\n"
                                      "  from H005 D left join H011 U on U.CU = D.CU\n"
                                      " where D.TABULKA = :TABULKA and D.KLICE = :KLICE and D.DAT_ZAPIS >= :OD\n"
                                      "   and position('.' in coalesce(D.ZMENA, '')) = 0\n"
                                      " order by D.DAT_ZAPIS desc"));
        q.ParamByName(QStringLiteral("TABULKA")).setString(s.tabulkaDeniku.isEmpty() ? s.tabulka : s.tabulkaDeniku);
        q.ParamByName(QStringLiteral("KLICE")).setString(s.kliceDeniku.left(100));
        q.ParamByName(QStringLiteral("OD")).setDateTime(s.precteno);
        q.ExecQuery();
        if (!q.Eof()) {
            z.cu = q.FieldByName(QStringLiteral("CU")).isNull() ? -1 : q.FieldByName(QStringLiteral("CU")).AsInteger();
            z.pracoviste = q.FieldByName(QStringLiteral("LANCISLO")).isNull()
                               ? -1 : q.FieldByName(QStringLiteral("LANCISLO")).AsInteger();
            z.kdy = q.FieldByName(QStringLiteral("DAT_ZAPIS")).AsDateTime();
            z.uzivatel = q.FieldByName(QStringLiteral("UZIVATEL")).AsString().trimmed();
        }
    } catch (const std::exception& e) {
        // The refusal stands without the name.
        ZapisLog(QString::fromUtf8(e.what()));
    }
    return z;
}

} // namespace

TStavRadku PrectiStavRadku(db::Transaction& t, const QString& tabulka, const QStringList& klice,
                           const QVariantList& hodnoty, const QString& kliceDeniku, const QString& tabulkaDeniku)
{
    TStavRadku s;
    s.tabulka = tabulka;
    s.tabulkaDeniku = tabulkaDeniku.isEmpty() ? tabulka : tabulkaDeniku;
    s.klice = klice;
    s.hodnotyKlicu = hodnoty;
    if (kliceDeniku.isEmpty()) {
        QStringList k;
        for (const QVariant& v : hodnoty) k << v.toString().trimmed();
        s.kliceDeniku = k.join(QLatin1Char(','));
    } else {
        s.kliceDeniku = kliceDeniku;
    }
    if (!t.active()) t.start();
    {
        // The database's own clock: the change-log rows are stamped by it.
        db::Query cas(t, QStringLiteral("select current_timestamp as CAS from RDB$DATABASE"));
        cas.ExecQuery();
        s.precteno = cas.FieldByName(QStringLiteral("CAS")).AsDateTime();
    }
    s.radky = prectiRadky(t, s, false);
    return s;
}

void ObnovStavRadku(db::Database& d, TStavRadku& s)
{
    if (s.prazdny()) return;
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(t);
    s = PrectiStavRadku(t, s.tabulka, s.klice, s.hodnotyKlicu, s.kliceDeniku, s.tabulkaDeniku);
}

QString TextZmenyJinde(bool smazano, int cu, int pracoviste, const QDateTime& kdy, const QString& uzivatel)
{
    QString kdo;
    if (cu >= 0 || pracoviste >= 0) {
        kdo = QStringLiteral(" (");
        if (cu >= 0)
            kdo += uzivatel.isEmpty() ? QStringLiteral("uživatel č. ") + QString::number(cu)
                                      : QStringLiteral("uživatel ") + uzivatel;
        if (cu >= 0 && pracoviste >= 0) kdo += QStringLiteral(", ");
        if (pracoviste >= 0) kdo += QStringLiteral("pracoviště č. ") + QString::number(pracoviste);
        if (kdy.isValid()) kdo += QStringLiteral(", ") + kdy.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        kdo += QLatin1Char(')');
    } else {
        kdo = QStringLiteral(" na jiném pracovišti");
    }
    return (smazano ? QStringLiteral("Záznam byl mezitím zrušen") : QStringLiteral("Záznam byl mezitím změněn")) + kdo
           + QStringLiteral(" !\rVaše změny nelze zapsat, platí dřívější změna.\r"
                            "Zrušte opravu, načtěte záznam znovu a opravu zopakujte.");
}

void OverStavRadku(db::Transaction& t, const TStavRadku& s)
{
    if (s.prazdny() || s.radky.isEmpty()) return;
    QStringList ted;
    try {
        ted = prectiRadky(t, s, true);
    } catch (const db::DbError& e) {
        if (!e.isLockConflict()) throw;
        throw TZmenaJinde(QStringLiteral("Záznam právě zapisuje jiné pracoviště !\r"
                                         "Vaše změny nelze zapsat. Zrušte opravu, načtěte záznam znovu a opravu zopakujte."));
    }
    if (ted == s.radky) return;
    const PosledniZmena z = posledniZmena(t.database(), s);
    throw TZmenaJinde(TextZmenyJinde(ted.isEmpty(), z.cu, z.pracoviste, z.kdy, z.uzivatel));
}

// ============================================================================ the runner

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
        // Nothing is written over a change another workstation made since
        // the record was read.
        for (const TStavRadku& s : u.hlidaneRadky) OverStavRadku(rok_, s);
        const QString popis = pokusy.popis ? pokusy.popis(n) : u.popis;
        const auto zapisRadekDeniku = [&](const QString& kliceRadku) {
            if (u.zmena.isEmpty()) return;
            // One text for every piece of work: its statement is found by where it lies.
            static const QString text = QString::fromUtf8(SqlZapisDeniku);
            db::Query denik(rok_, text);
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
        v.zapsanoPresto = !pracePotvrzujeSama && !rok_.active();
    } catch (const TOdmitnutiUkonu& e) {
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.zmenenoJinde = dynamic_cast<const TZmenaJinde*>(&e) != nullptr;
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
