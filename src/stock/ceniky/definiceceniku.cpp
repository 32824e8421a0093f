/*
 * Loads, stores and deletes the definitions kept in S125, with their map in S126 and plan in S129,
 * and names their codes for display. NactiDefinici returns a structure with the map, while
 * NactiDoTabulek fills three work tables that PripravTabulkyDefinice must have defined.
 * ZapisDefinici replaces the stored definition with the content of those tables. The password
 * travels apart from them: it stays sealed in the structure until Heslo is called, and a write
 * takes it from its own argument or from the stored row. Committing is left to the caller's
 * transaction.
 */
#include "stock/ceniky/definiceceniku.h"
#include <QVariant>
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/secrets.h"
#include "shared/records/fields.h"
#include "stock/doklady/prikaz.h"

namespace stock::ceniky {

// Positions count from 0, so Import položek stands at 11, the type for which NactiMapovani reads
// column lengths. Inserting a name in the middle would shift those behind it.
const QStringList& TypyCeniku()
{
    static const QStringList t = {
        QStringLiteral("Ceník"),       QStringLiteral("Nabídka"),     QStringLiteral("Stav skladu"),
        QStringLiteral("Faktura"),     QStringLiteral("Dotaz"),       QStringLiteral("Objednávka"),
        QStringLiteral("Odb.Faktura"), QStringLiteral("Odb.DodList"), QStringLiteral("Export dat"),
        QStringLiteral("Export faktur"), QStringLiteral("Import objednávek"), QStringLiteral("Import položek")};
    return t;
}

const QStringList& ZdrojeCeniku()
{
    static const QStringList t = {QStringLiteral("Email"),   QStringLiteral("FTP"),     QStringLiteral("EDI"),
                                  QStringLiteral("HTTP WS"), QStringLiteral("HTTP DL"), QStringLiteral("SFTP")};
    return t;
}

const QStringList& HistorieZprac()
{
    static const QStringList t = {QStringLiteral("Zapsat vždy"), QStringLiteral("Ruční zprac."), QStringLiteral("Nezapisovat")};
    return t;
}

const QStringList& ProtokolZprac()
{
    static const QStringList t = {QStringLiteral("Jen historie"), QStringLiteral("Nezprac.pol."), QStringLiteral("Všechny pol.")};
    return t;
}

// NactiMapovani compares codes in upper case, so the mixed case here is only for display. Each
// name must stay one that it recognises.
const QStringList& VychoziMapa()
{
    static const QStringList t = {QStringLiteral("EAN"),   QStringLiteral("JK"),   QStringLiteral("Vyrobce"),
                                  QStringLiteral("TextPol"), QStringLiteral("Stav"), QStringLiteral("Cena"),
                                  QStringLiteral("PCena"), QStringLiteral("Poznamka"), QStringLiteral("Item")};
    return t;
}

QString NazevTypuHistorie(int typ)
{
    // Any number other than 1 and 2, zero included, reads as Ceník.
    return typ == 1 ? QStringLiteral("Nabídka") : typ == 2 ? QStringLiteral("Stavy") : QStringLiteral("Ceník");
}

QString NazevZdrojeHistorie(int zdroj)
{
    switch (zdroj) {
    case 1: return QStringLiteral("FTP");
    case 2: return QStringLiteral("EDI");
    case 3: return QStringLiteral("HTTP");
    default: return QStringLiteral("Email");
    }
}

QString NazevZpusobuHistorie(int zpus)
{
    switch (zpus) {
    case 1: return QStringLiteral("automat");
    case 2: return QStringLiteral("ručně");
    case 3: return QStringLiteral("objednávka");
    default: return QStringLiteral("-");
    }
}

// Opens the sealed text anew on each call and does not keep the plain password in the object. No
// stored password gives an empty string without calling secrets::open.
QString TDefiniceCeniku::Heslo() const
{
    return hesloZapecetene_.isEmpty() ? QString() : secrets::open(hesloZapecetene_);
}

std::optional<TDefiniceCeniku> NactiDefinici(db::Transaction& tr, int cisDef)
{
    db::Query q(tr, QStringLiteral("select * from S125 where CisDef = :CisDef"));
    q.ParamByName(QStringLiteral("CisDef")).setInteger(cisDef);
    q.ExecQuery();
    // A number that does not exist is an ordinary result, told apart by nullopt. A definition
    // without map rows is still returned, with an empty `mapa`.
    if (q.Eof()) return std::nullopt;
    TDefiniceCeniku d;
    auto t = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsString(); };
    auto i = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsInteger(); };
    d.CisDef = i("CISDEF");
    d.NazevDO = t("NAZEVDO");
    d.CisDod = i("CISDOD");
    d.NazevCeniku = t("NAZEVCENIKU");
    d.Typ = i("TYP");
    d.Zdroj = i("ZDROJ");
    d.Zpus = i("ZPUS");
    d.NazevS = t("NAZEVS");
    d.Prip = t("PRIP");
    d.Slozka = t("SLOZKA");
    d.Mena = t("MENA");
    d.CSV_Head = i("CSV_HEAD");
    d.CSV_Data = i("CSV_DATA");
    d.FTP_host = t("FTP_HOST");
    d.FTP_ddir = t("FTP_DDIR");
    d.FTP_user = t("FTP_USER");
    // Copied while still sealed, so holding or passing on the structure does not expose the plain
    // text.
    d.hesloZapecetene_ = t("FTP_PASS");
    d.PartyID = t("PARTYID");
    d.HTTP_url = t("HTTP_URL");
    d.ZpracSoubor = t("ZPRACSOUBOR");
    d.ZpracDatum = q.FieldByName(QStringLiteral("ZPRACDATUM")).AsDateTime();
    d.DatZapis = q.FieldByName(QStringLiteral("DATZAPIS")).AsDateTime();
    d.ProtZapis = i("PROTZAPIS");
    d.ProtZpus = i("PROTZPUS");
    d.ReqHead = t("REQHEAD");
    d.ReqLine = t("REQLINE");
    q.Close();
    // The order matters: in NactiMapovani a later row with the same code overrides an earlier one.
    db::Query m(tr, QStringLiteral("select Radek, UdajC, UdajD, Klic, UzelN from S126 where CisDef = :CisDef order by Radek"));
    m.ParamByName(QStringLiteral("CisDef")).setInteger(cisDef);
    m.ExecQuery();
    for (; !m.Eof(); m.Next())
        d.mapa.push_back({m.FieldByName(QStringLiteral("RADEK")).AsInteger(), m.FieldByName(QStringLiteral("UDAJC")).AsString(),
                          m.FieldByName(QStringLiteral("UDAJD")).AsString(), m.FieldByName(QStringLiteral("KLIC")).AsString(),
                          m.FieldByName(QStringLiteral("UZELN")).AsString()});
    return d;
}

// Takes the fields from the database tables themselves, which lets nactiRadky match columns by
// name. Call it before NovaDefinice or NactiDoTabulek, which only empty and fill the tables.
void PripravTabulkyDefinice(db::Transaction& tr, MemTable& s125, MemTable& s126, MemTable& s129)
{
    DefinujPodleTabulky(tr, s125, QStringLiteral("S125"));
    DefinujPodleTabulky(tr, s126, QStringLiteral("S126"));
    DefinujPodleTabulky(tr, s129, QStringLiteral("S129"));
    VyprazdniTabulku(s125);
    VyprazdniTabulku(s126);
    VyprazdniTabulku(s129);
}

namespace {

void vyprazdni(MemTable& t)
{
    if (!t.isActive()) t.Open();
    // A row left in editing is thrown away, not posted, since the table is about to be emptied.
    if (t.state() != MemTable::State::Browse) t.Cancel();
    t.EmptyTable();
}

void nactiRadky(db::Transaction& tr, const QString& sql, int cisDef, MemTable& cil)
{
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("CisDef")).setInteger(cisDef);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        cil.Append();
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString n = q.fieldName(i).toUpper();
            // The password column is held back even if the work table has a field for it.
            // ZapisDefinici relies on this and reads the stored value from the database. Columns
            // the work table does not know are skipped.
            if (n == QLatin1String("FTP_PASS") || !cil.hasField(n)) continue;
            cil.FieldByName(n).setValue(q.field(i).AsVariant());
        }
        cil.Post();
    }
    cil.First();
}

} // namespace

// CISDEF is left unset, and ZapisDefinici takes a number of zero or less as a new definition. The
// map gets one row per default name, numbered from 1, while the plan stays empty.
void NovaDefinice(MemTable& s125, MemTable& s126, MemTable& s129)
{
    for (MemTable* t : {&s125, &s126, &s129}) vyprazdni(*t);
    s125.Append();
    s125.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    s125.Post();
    int radek = 0;
    for (const QString& u : VychoziMapa()) {
        s126.Append();
        s126.FieldByName(QStringLiteral("RADEK")).setAsInteger(++radek);
        s126.FieldByName(QStringLiteral("UDAJC")).setAsString(u);
        s126.Post();
    }
    s126.First();
}

void NactiDoTabulek(db::Transaction& tr, int cisDef, MemTable& s125, MemTable& s126, MemTable& s129)
{
    // Emptying comes first, so a number that does not exist leaves three empty tables and not the
    // previous definition.
    for (MemTable* t : {&s125, &s126, &s129}) vyprazdni(*t);
    nactiRadky(tr, QStringLiteral("select * from S125 where CisDef = :CisDef"), cisDef, s125);
    nactiRadky(tr, QStringLiteral("select * from S126 where CisDef = :CisDef order by Radek"), cisDef, s126);
    nactiRadky(tr, QStringLiteral("select * from S129 where CisDef = :CisDef order by Radek"), cisDef, s129);
}

namespace {

void smazRadky(db::Transaction& tr, const char* tabulka, int cisDef)
{
    // A table name cannot be an SQL parameter, so it is put into the text; the callers here pass
    // fixed names only.
    db::Query q(tr, QStringLiteral("delete from %1 where CisDef = :CisDef").arg(QLatin1String(tabulka)));
    q.ParamByName(QStringLiteral("CisDef")).setInteger(cisDef);
    q.ExecQuery();
}

// The rows of a map or plan table inserted in table order, numbered from 1.
void vlozRadky(db::Transaction& tr, const QString& tabulka, MemTable& t, int cisDef)
{
    // Without this a row still being edited would be lost from the write.
    if (t.state() != MemTable::State::Browse) t.Post();
    doklady::VkladRadku v(tr, tabulka);
    int radek = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        v.zRadku(t);
        v.nastav(QStringLiteral("ID"), QVariant());
        v.nastav(QStringLiteral("CISDEF"), cisDef);
        // Numbers are given afresh from the table order, so rows 1, 2 and 4 left after a deletion
        // are stored as 1, 2 and 3.
        v.nastav(QStringLiteral("RADEK"), ++radek);
        v.proved();
    }
    t.First();
}

} // namespace

// `s125` must stand on the row of the definition. The number used is returned but not written back
// to `s125`, so after storing a new definition the caller has to take it from the result;
// otherwise the next write would create another one.
int ZapisDefinici(db::Transaction& tr, MemTable& s125, MemTable& s126, MemTable& s129, const TZapisDefinice& z)
{
    if (s125.state() != MemTable::State::Browse) s125.Post();
    int cisDef = s125.FieldByName(QStringLiteral("CISDEF")).AsInteger();
    QString heslo;
    if (cisDef <= 0) {
        // The number is taken here, inside the write: a second workstation
        // writing a new definition at the same time waits on the key and
        // fails rather than share it.
        db::Query m(tr, QStringLiteral("select coalesce(max(CisDef), 0) + 1 from S125"));
        m.ExecQuery();
        cisDef = m.field(0).AsInteger();
    } else if (!z.heslo) {
        // Must come before the deletes below, which remove the row holding the password. It is
        // kept in its sealed form and written back unchanged.
        db::Query h(tr, QStringLiteral("select FTP_PASS from S125 where CisDef = :CisDef"));
        h.ParamByName(QStringLiteral("CisDef")).setInteger(cisDef);
        h.ExecQuery();
        if (!h.Eof()) heslo = h.field(0).AsString();
    }
    // Three cases: no value keeps the stored password, an empty one clears it, and any other text
    // is sealed and replaces it. A new definition with no value gets none.
    if (z.heslo) heslo = z.heslo->isEmpty() ? QString() : secrets::sealShared(*z.heslo);
    // The old rows are deleted and everything is inserted again, so map and plan rows removed by
    // the user need no tracking. Both steps must share one transaction, or a failed insert would
    // leave the definition gone.
    for (const char* t : {"S126", "S129", "S125"}) smazRadky(tr, t, cisDef);

    doklady::VkladRadku v(tr, QStringLiteral("S125"));
    v.zRadku(s125);
    // These settings follow zRadku because they are to prevail over the work table: the number may
    // be newly assigned, and the type, source and protocol choices come from `z`.
    v.nastav(QStringLiteral("ID"), QVariant());
    v.nastav(QStringLiteral("CISDEF"), cisDef);
    v.nastav(QStringLiteral("TYP"), z.typ);
    v.nastav(QStringLiteral("ZDROJ"), z.zdroj);
    v.nastav(QStringLiteral("PROTZAPIS"), z.protZapis);
    v.nastav(QStringLiteral("PROTZPUS"), z.protZpus);
    v.nastav(QStringLiteral("FTP_PASS"), heslo.isEmpty() ? QVariant() : QVariant(heslo));
    v.proved();
    vlozRadky(tr, QStringLiteral("S126"), s126, cisDef);
    vlozRadky(tr, QStringLiteral("S129"), s129, cisDef);
    return cisDef;
}

// A number with no rows is no error, as the deletes then simply match nothing.
void SmazDefinici(db::Transaction& tr, int cisDef)
{
    // The plan goes with its definition: a later definition given the same
    // number starts without it.
    for (const char* t : {"S126", "S129", "S125"}) smazRadky(tr, t, cisDef);
}

} // namespace stock::ceniky
