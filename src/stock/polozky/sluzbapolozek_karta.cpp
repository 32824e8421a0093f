// What the entry dialog writes with an item besides its row: the stock card,
// the sync of the item's cards, the item in the next year's database and the
// change-request queue.
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/polozky/sluzbapolozek.h"
#include "stock/polozky/sluzbapolozek_p.h"

namespace stock {

namespace {

// The holder is a function-local static, built at the first call, so NastavZapisHP21 may run at
// any point of the program's start. It begins empty, and ZapisHP21 tests for that before it calls.
ZapisHP21Fn& spk_hp21()
{
    static ZapisHP21Fn fn;
    return fn;
}

} // namespace

// Reads through the polozka helpers, so a column the row lacks, or a null in it, gives an empty
// text or a zero price instead of an error.
KartaPolozky KartaZPolozky(const MemTable& p)
{
    KartaPolozky k;
    k.cislo = polozka::text(p, QStringLiteral("CISLO"));
    k.nazev = polozka::text(p, QStringLiteral("NAZEV"));
    k.popis = polozka::text(p, QStringLiteral("POPIS"));
    k.mj = polozka::text(p, QStringLiteral("MJ"));
    k.sk = polozka::text(p, QStringLiteral("SK"));
    k.cena = polozka::castka(p, QStringLiteral("CENA"));
    k.pcena = polozka::castka(p, QStringLiteral("PCENA"));
    k.pcenad = polozka::castka(p, QStringLiteral("PCENAD"));
    return k;
}

// Gives false and leaves `k` untouched when S010 has no such item. The fields are read by
// position, so the order in the SELECT and the indexes below must change together.
bool NactiKartuPolozky(db::Transaction& tr, const QString& cislo, KartaPolozky& k)
{
    db::Query q(tr, QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,SK,CENA,PCENA,PCENAD FROM S010 WHERE CISLO=:CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return false;
    k.cislo = q.field(0).AsString();
    k.nazev = q.field(1).AsString();
    k.popis = q.field(2).AsString();
    k.mj = q.field(3).AsString();
    k.sk = q.field(4).AsString();
    // A null price leaves what `k` held before, so the caller should pass a fresh KartaPolozky and
    // not one filled for another item.
    if (!q.field(5).isNull()) k.cena = q.field(5).AsCurrency();
    if (!q.field(6).isNull()) k.pcena = q.field(6).AsCurrency();
    if (!q.field(7).isNull()) k.pcenad = q.field(7).AsCurrency();
    q.Close();
    return true;
}

bool MaKartu(db::Transaction& tr, int sklad, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("SELECT SKLAD,CISLO FROM S011 WHERE SKLAD=:SKLAD AND CISLO=:CISLO"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    const bool je = !q.Eof();
    q.Close();
    return je;
}

// Turns the requested warehouse into the one the item's group wants. No SC01 row or a blank Sklady
// keeps `sklad`; a single number replaces it, so a request for 2 in a group with "5" gives 5.
// Anything else, such as "5,7", is not readable as one number and gives 0, which ZalozKartu takes
// as no card to make.
int SkladNoveKarty(db::Transaction& tr, const QString& sk, int sklad)
{
    db::Query q(tr, QStringLiteral("select Sklady  from SC01 where SK = :SK"));
    q.ParamByName(QStringLiteral("SK")).setString(sk);
    q.ExecQuery();
    const QString sklady = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    if (sklady.isEmpty()) return sklad;
    bool cislem = false;
    const int jediny = sklady.toInt(&cislem);
    return cislem && jediny > 0 ? jediny : 0;
}

// A new card starts as the card triggers start one: the item's texts and
// prices, and the item's purchase price as its last average price, so that a
// card without movements is valued at the item's price and not at 0.
void VlozKartu(db::Transaction& tr, const KartaPolozky& k, int sklad)
{
    db::Query c(tr, QStringLiteral("INSERT INTO S011"
                                   "        ( SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, POSLPRUMC, PCENA, PCENAD)"
                                   " VALUES (:SKLAD,:CISLO,:NAZEV,:POPIS,:MJ,:CENA,:CENA,:PCENA,:PCENAD)"));
    c.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    c.ParamByName(QStringLiteral("CISLO")).setString(k.cislo);
    c.ParamByName(QStringLiteral("NAZEV")).setString(k.nazev);
    c.ParamByName(QStringLiteral("POPIS")).setString(k.popis);
    c.ParamByName(QStringLiteral("MJ")).setString(k.mj);
    c.ParamByName(QStringLiteral("CENA")).setCurrency(k.cena);
    c.ParamByName(QStringLiteral("PCENA")).setCurrency(k.pcena);
    c.ParamByName(QStringLiteral("PCENAD")).setCurrency(k.pcenad);
    c.ExecQuery();
}

// Returns the warehouse of the card it inserted, or 0 when it made none. The sync of the texts
// runs in both cases, also for `sklad` 0, and reaches the item's cards in every warehouse.
int ZalozKartu(db::Transaction& tr, const KartaPolozky& k, int sklad)
{
    int vlozena = 0;
    const int cil = sklad > 0 ? SkladNoveKarty(tr, k.sk, sklad) : 0;
    // A card the item has in the target warehouse already stays as it is.
    if (cil > 0 && !MaKartu(tr, cil, k.cislo)) {
        VlozKartu(tr, k, cil);
        vlozena = cil;
    }
    // With Sync at 0 or below the cards keep their own selling prices. CENA is left out of the
    // sync either way, so a card's purchase price is set here just at its insert.
    const bool ceny = TS001.Sync > 0;
    db::Query u(tr, QStringLiteral("update S011 set")
                        + (ceny ? QStringLiteral("  PCENA = :PCENA, PCENAD = :PCENAD,") : QString())
                        + QStringLiteral("  NAZEV = :NAZEV, POPIS = :POPIS, MJ = :MJ where CISLO = :CISLO"));
    // The two price parameters exist in the statement only under the same condition, so both
    // places must follow `ceny`.
    if (ceny) {
        u.ParamByName(QStringLiteral("PCENA")).setCurrency(k.pcena);
        u.ParamByName(QStringLiteral("PCENAD")).setCurrency(k.pcenad);
    }
    u.ParamByName(QStringLiteral("NAZEV")).setString(k.nazev);
    u.ParamByName(QStringLiteral("POPIS")).setString(k.popis);
    u.ParamByName(QStringLiteral("MJ")).setString(k.mj);
    u.ParamByName(QStringLiteral("CISLO")).setString(k.cislo);
    u.ExecQuery();
    u.Close();
    return vlozena;
}

// `dalsi` must be a transaction on the next year's database. An item already there is left as it
// is and gives false; true means a row was inserted.
bool ZapisPolDalsiRok(db::Transaction& dalsi, const MemTable& p)
{
    const QString cislo = polozka::text(p, QStringLiteral("CISLO"));
    db::Query q(dalsi, QStringLiteral("select count(*) as Pocet from S010 where Cislo = :Cislo"));
    q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
    q.ExecQuery();
    // A count gives one row even when nothing matches, so the field is read without asking Eof.
    const int pocet = q.field(0).AsInteger();
    q.Close();
    if (pocet > 0) return false;
    // The columns both years have: a year on an older layout takes what it knows.
    QString pole, parametry, vynechat;
    VratSeznamPoliTab(dalsi, QStringLiteral("S010"), pole, parametry, vynechat);
    QStringList sloupce;
    for (const QString& s : pole.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (p.hasField(s)) sloupce << s;
    // The parameters carry the names of the columns, which lets NastavParamDotazu fill them from
    // the row: CISLO and NAZEV give "(CISLO,NAZEV) values (:CISLO,:NAZEV)".
    q.setSql(QStringLiteral("insert into S010 (") + sloupce.join(QLatin1Char(',')) + QStringLiteral(")\n  values (:")
             + sloupce.join(QStringLiteral(",:")) + QLatin1Char(')'));
    NastavParamDotazu(p, q);
    q.ExecQuery();
    q.Close();
    return true;
}

void NastavZapisHP21(ZapisHP21Fn fn) { spk_hp21() = std::move(fn); }

// Does nothing while the option is off or no writer has been set, so callers need not test either.
void ZapisHP21(db::Transaction& tr, const QString& cislo, const QString& text)
{
    if (Volby.ZmenyPolozekDoHP21 && spk_hp21()) spk_hp21()(tr, cislo, text);
}

}   // namespace stock
