// The issue of the material of 200 production orders of 20 lines each into
// one stock issue document (4 000 lines): the issue as "Výdej materiálu"
// writes it, one piece of work through the runner (the number reserved, the
// work rows, the lines marked issued, the orders' states and logs, the
// document's lines with their cards, head and log, the change-log row), next
// to the same statements through the raw Firebird API with one commit, in
// alternating rounds of one run on one database. Each side issues its own
// orders; before each round (off the clock) their lines are made open again.
// KORVAN_BENCH_PRIKAZU sets the orders (200), KORVAN_BENCH_RADKU the lines of
// an order (20), KORVAN_BENCH_KOL the rounds (3). The goal: the issue at least
// half the raw rate (best against best); it decides the exit status.
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDate>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "benchprostredi.h"
#include "books/provadecukonu.h"
#include "production/vydejmaterialu.h"
#include "rawapi.h"
#include "shared/context/th002.h"

using namespace Firebird;
using rawapi::RawStatement;
using rawapi::kTpbWrite;

namespace {

// The three sizes are read from the environment once, before main. kRadku should not exceed
// kPolozek: setUp gives an order's lines consecutive items modulo kPolozek, so a longer order
// would name an item twice, the grouping would merge the two lines, and the row count in
// alternating would no longer come out.
const int kPrikazu = bench::envInt("KORVAN_BENCH_PRIKAZU", 200);
const int kRadku = bench::envInt("KORVAN_BENCH_RADKU", 20);
const int kRounds = bench::envInt("KORVAN_BENCH_KOL", 3);
const double kGoal = 0.5;
constexpr int kPolozek = 100;

// Holds what both sides share: the firm's databases, the raw side's own attachment beside them,
// and the rates of each round in issues per second, which summary compares.
struct Env : bench::FirmDatabases {
    IMaster* master = fb_get_master_interface();
    IAttachment* raw = nullptr;
    std::vector<double> writeRates, rawRates;

    void setUp()
    {
        open([this](const QString& data) { raw = rawapi::attachWithForcedWrites(master, data, true); });
        auto& d = dm->pFIBDBData;
        // Each side draws its document numbers from its own series, so they cannot collide or wait
        // for each other's counter row. Series 2, for example, runs from 2000001 to 2999999 and
        // starts with AKTCISLO at 2000000, so the first raw document is 2000001. writeRound names
        // series 1 in kniha, and the raw statements have KOD = 2 written in.
        for (int kod : {1, 2})
            bench::exec(d, QStringLiteral("update or insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
                                          " values ('SD', %1, 'Sklad', %2, %3, %4) matching (TYPKNIHY, KOD)")
                               .arg(kod)
                               .arg(kod * 1000000 + 1)
                               .arg(kod * 1000000 + 999999)
                               .arg(kod * 1000000));
        // Items M0 to M99 with prices from 10 to 18. Every order line below refers to one of them,
        // and the raw side counts on finding the card when it reads S010.
        bench::exec(d, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                      "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, VAHA, OBJEM) "
                                      "values ('M' || :i, 'Materiál', 'Popis', 'ks', '1', '30', '2', 10 + mod(:i, 9), 1, 0); "
                                      "i = i + 1; end end")
                           .arg(kPolozek));
        // Both sides get the same orders, told apart only by the first letter: W0, W1 and so on
        // for the service, R0, R1 and so on for the raw side. Order 3 at r = 5 takes item mod(3 *
        // 7 + 5, 100), that is M26. Each line asks for 3 pieces per product and each order makes 2
        // products, so 6 pieces are issued per line.
        for (const char* strana : {"W", "R"})
            bench::exec(d, QStringLiteral("execute block as declare p integer = 0; declare r integer; begin while (p < %1) do begin "
                                          "insert into V046 (CISLOVP, MNOZSTVI, POPIS) values ('%3' || :p, 2, 'Výrobek'); r = 0; "
                                          "while (r < %2) do begin insert into V047 (CISLOVP, RADEK, CISLO, SKUP, MNOZ, MNOZVYD) "
                                          "values ('%3' || :p, :r + 1, 'M' || mod(:p * 7 + :r, %4), 'A', 3, 0); r = r + 1; end "
                                          "p = p + 1; end end")
                               .arg(kPrikazu)
                               .arg(kRadku)
                               .arg(QLatin1String(strana))
                               .arg(kPolozek));
    }
};

// The round functions take no arguments and reach the environment through this pointer. They
// dereference it unchecked, so it has to be set before the first round runs.
Env* env = nullptr;

// Puts one side's orders back to unissued. The raw select takes only lines where MNOZ differs from
// MNOZVYD, so without this a second round would find nothing to issue. The prefix keeps the other
// side's orders untouched; documents and logs of earlier rounds stay and are counted at the end.
void otevri(const char* strana)
{
    auto& d = env->dm->pFIBDBData;
    bench::exec(d, QStringLiteral("update V047 set MNOZVYD = 0, VYDEJKA = null, DATUM = null where CISLOVP starting '%1'").arg(QLatin1String(strana)));
    bench::exec(d, QStringLiteral("update V046 set STAV = null where CISLOVP starting '%1'").arg(QLatin1String(strana)));
}

// The names have to match those setUp inserted: prefix and index from 0, with no padding.
QStringList prikazy(const char* strana)
{
    QStringList l;
    for (int i = 0; i < kPrikazu; ++i) l << QLatin1String(strana) + QString::number(i);
    return l;
}

// One issue through the runner, returned as issues per second. Reopening the orders and filling in
// the request happen before the clock starts; building the operation and running it fall inside
// the measured time.
double writeRound()
{
    otevri("W");
    auto v = std::make_shared<vydej::VydejMaterialu>();
    v->volba = QLatin1Char('V');
    v->prikazy = prikazy("W");
    v->datum = QDate(2026, 3, 2);
    v->dp = QStringLiteral("61");
    v->kniha = 1;
    v->dph2 = Currency::fromInt(21);
    auto doklad = std::make_shared<int64_t>(-1);
    db::Transaction rok(env->dm->pFIBDBData);
    QElapsedTimer clock;
    clock.start();
    TProvadecUkonu provadec(rok);
    TUkonKnihy u = vydej::UkonVydeje(v, doklad);
    u.zmena = QStringLiteral("TFormV13.VydejMat");
    u.klice = v->prikazy.join(QLatin1Char(','));
    const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("V046"), u.klice);
    // An unfinished operation must not become a rate, so it ends the round with the runner's
    // message and error text.
    if (!r.hotovo()) throw std::runtime_error((r.zprava + QLatin1Char(' ') + r.chyba).toStdString());
    return 1 / (clock.nsecsElapsed() / 1e9);
}

// ---- the raw side's reading of result columns
bool jeNull(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    // Firebird keeps a two-byte null indicator for each column at its own offset in the row
    // buffer; any value but zero means null. memcpy avoids relying on the alignment of that
    // offset.
    int16_t null = 0;
    std::memcpy(&null, s.outBuf.data() + s.out->getNullOffset(&st, i), 2);
    return null != 0;
}

std::string text(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    // Null comes back as an empty string, so callers cannot tell the two apart.
    if (jeNull(st, s, i)) return {};
    const unsigned char* p = s.outBuf.data() + s.out->getOffset(&st, i);
    // The lowest bit of a Firebird type code only says that the column is nullable, so it is
    // masked off before comparing. A VARCHAR starts with a two-byte length followed by its bytes.
    if ((s.out->getType(&st, i) & ~1u) == SQL_VARYING) {
        uint16_t n = 0;
        std::memcpy(&n, p, 2);
        return std::string(reinterpret_cast<const char*>(p + 2), n);
    }
    // Any other type is read as CHAR, which fills its declared length with blanks. They are cut
    // off, so a unit stored as "ks   " comes back as "ks".
    std::string t(reinterpret_cast<const char*>(p), s.out->getLength(&st, i));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// An exact number of the column in ten-thousandths (its own scale taken to 4).
int64_t cislo4(ThrowStatusWrapper& st, RawStatement& s, unsigned i)
{
    if (jeNull(st, s, i)) return 0;
    int64_t v = 0;
    const unsigned typ = s.out->getType(&st, i) & ~1u;
    const unsigned char* p = s.outBuf.data() + s.out->getOffset(&st, i);
    // The width follows the column's type: 4 bytes, 2 bytes, or else 8 bytes. The last branch
    // takes the bytes as a 64-bit integer, so the function suits only exact numeric columns of
    // these three sizes.
    if (typ == SQL_LONG) { int32_t x; std::memcpy(&x, p, 4); v = x; }
    else if (typ == SQL_SHORT) { int16_t x; std::memcpy(&x, p, 2); v = x; }
    else std::memcpy(&v, p, 8);
    // Firebird gives the scale as a negative power of ten. With scale -2, 3.25 is stored as 325
    // and is multiplied by ten twice to 32500; an integer column with scale 0 is multiplied by
    // 10000. A scale finer than -4 would be left as it is.
    for (int sc = s.out->getScale(&st, i); sc > -4; --sc) v *= 10;
    return v;
}

std::string desetinne(int64_t v)
{
    // The sign is handled apart from the digits, because dividing -5000 by 10000 gives 0 and would
    // lose it. So -5000 becomes "-0.5000" and 325000 becomes "32.5000".
    const bool minus = v < 0;
    const uint64_t a = minus ? uint64_t(-v) : uint64_t(v);
    char b[40];
    std::snprintf(b, sizeof b, "%s%llu.%04llu", minus ? "-" : "", (unsigned long long)(a / 10000), (unsigned long long)(a % 10000));
    return b;
}

// The raw side: the issue's statements, one commit.
double rawRound()
{
    // Reopening and all the preparing come before the clock, so the measured part holds only
    // execution, fetching and the commit.
    otevri("R");
    ThrowStatusWrapper st(env->master->getStatus());
    IAttachment* att = env->raw;
    ITransaction* tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    RawStatement cislo, rezerva, radky, v061, oznac, skupiny, stav, log, druh, souhrn, pol, vloz, soucet, zak, hlava, s071, h005;
    // The lock keeps the counter row until the commit, so no other transaction can take the same
    // number between this read and the update in rezerva.
    cislo.prepare(st, att, tra, "select AKTCISLO from H015 where TYPKNIHY = 'SD' and KOD = 2 with lock");
    rezerva.prepare(st, att, tra, "update H015 set AKTCISLO = ? where TYPKNIHY = 'SD' and KOD = 2");
    // The loop below reads the columns by position: 0 the line's ID, 1 the item, 2 and 3 the
    // required and already issued quantity, 4 the group, 6 the number of products. A change to
    // this list has to be carried over there.
    radky.prepare(st, att, tra, "SELECT V047.ID, V047.CISLO, V047.MNOZ, V047.MNOZVYD, V047.SKUP, V046.ZAKAZKA,"
                                " V046.MNOZSTVI as MNOZVYROBKU, V046.POPIS, S010.STAT2 FROM V047"
                                " left join V046 on V046.CISLOVP = V047.CISLOVP"
                                " left join S010 on S010.CISLO = V047.CISLO"
                                " WHERE (V047.CISLOVP = ?) and (V047.MNOZ <> V047.MNOZVYD)"
                                " ORDER BY V047.RADEK, V047.ID");
    v061.prepare(st, att, tra, "INSERT INTO V061 (ZAKAZKA, CISLOVP, SKUP, CISLO, MNOZ, ID_V047) VALUES (?, ?, ?, ?, ?, ?)");
    oznac.prepare(st, att, tra, "UPDATE V047 SET MNOZVYD = MNOZ, VYDEJKA = ?, DATUM = ? WHERE ID = ?");
    skupiny.prepare(st, att, tra, "SELECT SKUP FROM V047 WHERE (CISLOVP = ?) and (MNOZVYD <> MNOZ)");
    stav.prepare(st, att, tra, "UPDATE V046 SET STAV = ? WHERE CISLOVP = ?");
    log.prepare(st, att, tra, "INSERT INTO V049 (CISLOVP, TEXT, CU) VALUES (?, ?, ?)");
    druh.prepare(st, att, tra, "SELECT TYP, TYPCENY FROM SC02 WHERE DP = ?");
    // There is no filter on order or document, so V061 must show this transaction no rows but
    // those of the current issue, or the sums would take in the others too.
    souhrn.prepare(st, att, tra, "SELECT ZAKAZKA, CISLOVP, SKUP, CISLO, sum(MNOZ) as MNOZ FROM V061 GROUP BY ZAKAZKA, CISLOVP, SKUP, CISLO");
    pol.prepare(st, att, tra, "SELECT NAZEV, POPIS, MJ, SK, DRUH, TYPD, KATSLEV, CENA, VAHA, OBJEM FROM S010 WHERE CISLO = ?");
    vloz.prepare(st, att, tra,
                 "INSERT INTO S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, BU, SKLAD, CISLO, NAZEV, POPIS, MJ, DRUH, SK, MNOZ,"
                 " CENA, KC, PORIZNAK, PCENA, PCENAD, PCENAP, PCENAPD, SAZBADPH, PROC, MNOZREZ, VAHA, OBJEM, KCR, KATSLEV, STRED,"
                 " ZAKAZKA, ODP, VARSYMOBJ, RADEVCIS, TISKPARAM) VALUES (?, ?, ?, ?, ?, 2, 'A', 'N', 'N', ?,"
                 " ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, 0, 0,"
                 " ?, ?, 0, ?, ?, ?, 0, ?, 0, '0000000000')");
    soucet.prepare(st, att, tra, "SELECT sum(KC + PORIZNAK), count(*) FROM S022 WHERE DOKLAD = ?");
    zak.prepare(st, att, tra, "SELECT NAZEVZAK, NAZEV1, NAZEV2, ULICE, MISTO, PSC, ZEME, ICO, DIC, TEL1, JMENO FROM V021 WHERE ZAKAZKA = ?");
    hlava.prepare(st, att, tra,
                  "INSERT INTO S021 (DOKLAD, DP, TYPDP, TYPCENY, DATUM, OBJEDNAVKA, NAZEVDO, FAKTCELK, POL, KCND, KCCELC, KURZ,"
                  " KOEFKURZU, VYPIS, ROZVOZ, OBDOBI, KNIHA, CU, UZEL, DPH1, DPH2, KODOZ, CISODB, CU2, KU1, POZNAMKA, BN, BU, BH, BV,"
                  " BP, BS, BF, TISKST1, TISKPROD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 1, 1, 0, 0, ?, 2, ?, 1, 0, 21, 0, 0, 0, 0, ?,"
                  " 'N', 'N', 'N', 'N', 'N', 'N', '0', 'N', 'N')");
    s071.prepare(st, att, tra, "INSERT INTO S071 (DOKLAD, TEXT, DATUM, DP, NAZEVDO, FAKTCELK, CU) VALUES (?, ?, ?, ?, ?, ?, ?)");
    h005.prepare(st, att, tra,
                 "INSERT INTO H005 (TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN, CU, LANCISLO, VERPROG, VERDATDB, VERSYSDB)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Prepared statements belong to the attachment, not to the transaction, so they stay usable
    // after this commit and run in the timed transaction below.
    tra->commit(&st);
    const QStringList seznam = prikazy("R");
    std::vector<std::string> cisla;
    for (const QString& c : seznam) cisla.push_back(c.toStdString());
    // The order is that of text, not of numbers: R10 comes before R2. Work rows, states and logs
    // are written in this order, and the joined key list follows it too.
    std::sort(cisla.begin(), cisla.end());
    std::string klice;
    for (const std::string& c : cisla) klice += (klice.empty() ? "" : ",") + c;
    const std::string verDat = std::to_string(VerzeDatDB), verSys = std::to_string(VerzeSysDB);
    QElapsedTimer clock;
    clock.start();
    tra = att->startTransaction(&st, sizeof kTpbWrite, kTpbWrite);
    const int64_t doklad = cislo.firstValue(st, tra) + 1;
    const std::string d = std::to_string(doklad);
    rezerva.set(st, 0, d);
    rezerva.execute(st, tra);
    std::vector<int64_t> ids;
    for (const std::string& vp : cisla) {
        // One prepared statement serves every order: the parameter is set, a cursor opened, and it
        // is closed again before the next order reuses the same buffers.
        radky.set(st, 0, vp);
        IResultSet* rs = radky.stmt->openCursor(&st, tra, radky.in, radky.inBuf.data(), radky.out, 0);
        while (rs->fetchNext(&st, radky.outBuf.data()) == IStatus::RESULT_OK) {
            const int64_t id = cislo4(st, radky, 0) / 10000;
            const int64_t zbyva = cislo4(st, radky, 2) - cislo4(st, radky, 3);
            // Both factors are in ten-thousandths, so their product has to be divided by 10000
            // once. Two products with 3 pieces left give 20000 * 30000 / 10000 = 60000, that is
            // 6.0000.
            const int64_t mnoz = cislo4(st, radky, 6) * zbyva / 10000;
            v061.setNull(st, 0);
            v061.set(st, 1, vp);
            v061.set(st, 2, text(st, radky, 4));
            v061.set(st, 3, text(st, radky, 1));
            v061.set(st, 4, desetinne(mnoz));
            v061.setInt(st, 5, id);
            v061.execute(st, tra);
            // The IDs are set aside and the lines marked only after every cursor is closed,
            // because oznac changes MNOZVYD, which the open cursor's condition tests.
            ids.push_back(id);
        }
        rs->close(&st);
    }
    for (int64_t id : ids) {
        oznac.set(st, 0, d);
        oznac.set(st, 1, "2026-03-02");
        oznac.setInt(st, 2, id);
        oznac.execute(st, tra);
    }
    for (const std::string& vp : cisla) {
        skupiny.set(st, 0, vp);
        IResultSet* rs = skupiny.stmt->openCursor(&st, tra, skupiny.in, skupiny.inBuf.data(), skupiny.out, 0);
        // The lines were marked just before in the same transaction, so the select returns only
        // lines still not fully issued. None leaves the flag false and the state becomes "V"; at
        // least one makes it "A".
        bool otevrene = false;
        while (rs->fetchNext(&st, skupiny.outBuf.data()) == IStatus::RESULT_OK) otevrene = true;
        rs->close(&st);
        stav.set(st, 0, otevrene ? "A" : "V");
        stav.set(st, 1, vp);
        stav.execute(st, tra);
        log.set(st, 0, vp);
        log.set(st, 1, "Výdej materiálu (V) - výdejka " + d + " ze dne 2.3.2026");
        log.set(st, 2, "1");
        log.execute(st, tra);
    }
    // The value read is not used. The read is here for its cost, as are those of soucet and zak
    // below.
    druh.set(st, 0, "61");
    druh.firstValue(st, tra);
    struct Skupina { std::string cislovp, skup, cislo; int64_t mnoz; };
    // The groups are copied out and the cursor closed before the document lines are written.
    // ZAKAZKA, column 0, is left out because this side writes it as null in every work row.
    std::vector<Skupina> sk;
    {
        IResultSet* rs = souhrn.stmt->openCursor(&st, tra, souhrn.in, souhrn.inBuf.data(), souhrn.out, 0);
        while (rs->fetchNext(&st, souhrn.outBuf.data()) == IStatus::RESULT_OK)
            sk.push_back({text(st, souhrn, 1), text(st, souhrn, 2), text(st, souhrn, 3), cislo4(st, souhrn, 4)});
        rs->close(&st);
    }
    int radek = 0;
    for (const Skupina& s : sk) {
        pol.set(st, 0, s.cislo);
        IResultSet* rs = pol.stmt->openCursor(&st, tra, pol.in, pol.inBuf.data(), pol.out, 0);
        // The outcome of the fetch is not tested: setUp created a card for every item the orders
        // can name, so there is one row to read.
        rs->fetchNext(&st, pol.outBuf.data());
        const int64_t cena = cislo4(st, pol, 7);
        // The numbers are in ten-thousandths and the result is rounded half up. A price of 13 is
        // 130000; times 121 plus 5000 is 15735000, divided by 10000 is 1573, times 100 is 157300,
        // that is 15.73.
        const int64_t cenaD = (cena * 121 + 50 * 100) / 10000 * 100;   // the price with 21 % VAT to the hundredth
        const std::string t[] = {text(st, pol, 0), text(st, pol, 1), text(st, pol, 2), text(st, pol, 3), text(st, pol, 4),
                                 text(st, pol, 6)};
        const int64_t vaha = cislo4(st, pol, 8), objem = cislo4(st, pol, 9);
        rs->close(&st);
        const std::string r = std::to_string(++radek), c = desetinne(cena), cd = desetinne(cenaD);
        // The values follow the placeholders of vloz, not its column list, since some columns have
        // constants in the SQL. DRUH comes before SK there but after it in the card's select,
        // hence t[4] before t[3].
        const std::string p[] = {d, r, "2026-03-02", "61", "SP", "1", s.cislo, t[0], t[1], t[2], t[4], t[3], desetinne(s.mnoz),
                                 c, c, cd, c, cd, "21", desetinne(vaha), desetinne(objem), t[5], "", "", s.cislovp};
        for (unsigned j = 0; j < std::size(p); ++j) {
            // Position 22 is STRED, which goes in as null; ZAKAZKA right after it goes in as an
            // empty string.
            if (j == 22) vloz.setNull(st, j);
            else vloz.set(st, j, p[j]);
        }
        vloz.execute(st, tra);
    }
    soucet.set(st, 0, d);
    soucet.firstValue(st, tra);
    zak.set(st, 0, "0");
    zak.firstValue(st, tra);
    // radek now holds the number of lines written and goes into POL. The key list is cut to 80
    // characters; with 200 orders it would be 889 long.
    const std::string h[] = {d, "61", "SP", "7", "2026-03-02", "", "Zak.0 - ", "0", std::to_string(radek), "202603", "1",
                             klice.substr(0, 80)};
    for (unsigned j = 0; j < std::size(h); ++j) {
        if (j == 5) hlava.setNull(st, j);
        else hlava.set(st, j, h[j]);
    }
    hlava.execute(st, tra);
    const std::string l[] = {d, "Zápis výdejky z knihy VP - 1ABCDEFGHIK", "2026-03-02", "61", "Zak.0 - ", "0", "1"};
    for (unsigned j = 0; j < std::size(l); ++j) s071.set(st, j, l[j]);
    s071.execute(st, tra);
    // Kept in a named string because lg below stores only a pointer to its characters; the pointer
    // to a temporary would dangle.
    const std::string kliceDeniku = klice.substr(0, 50);
    const char* const lg[] = {"V046", kliceDeniku.c_str(), "TFormV13.VydejMat", ""};
    for (unsigned j = 0; j < std::size(lg); ++j) h005.set(st, j, lg[j]);
    // Column 4 is a blob and is set through its own call, which needs the attachment and the
    // transaction; this is why the loop above stops at 3.
    h005.setTextBlob(st, att, tra, 4, "");
    h005.set(st, 5, "1");
    h005.set(st, 6, "1");
    h005.set(st, 7, VerzeProgramu);
    h005.set(st, 8, verDat.c_str());
    h005.set(st, 9, verSys.c_str());
    h005.execute(st, tra);
    // The commit belongs to the measured time, since forced writes make it wait for the disk.
    tra->commit(&st);
    const double sec = clock.nsecsElapsed() / 1e9;
    // Freeing comes after the clock is read. It still uses the status wrapper, so that is disposed
    // of last.
    for (RawStatement* r : {&cislo, &rezerva, &radky, &v061, &oznac, &skupiny, &stav, &log, &druh, &souhrn, &pol, &vloz, &soucet,
                            &zak, &hlava, &s071, &h005})
        r->free(st);
    st.dispose();
    return 1 / sec;
}

int64_t pocet(const char* sql) { return bench::pocet(env->dm->pFIBDBData, sql); }

void alternating(benchmark::State& state)
{
    rawapi::alternateAgainstRaw(state, env->master, kRounds, 1, writeRound, rawRound, env->writeRates, env->rawRates);
    const int64_t radku = int64_t(kRounds) * kPrikazu * kRadku;
    // Guards against a fast but incomplete side. With the defaults there must be 6 heads, 24 000
    // document lines and 1 200 order logs. The counts cover whole tables, so they hold only if
    // nothing else writes there and the benchmark runs once.
    const bool cele = pocet("select count(*) from S021") == 2 * kRounds
                      && pocet("select count(*) from S022") == 2 * radku
                      && pocet("select count(*) from V049") == int64_t(2) * kRounds * kPrikazu;
    if (!cele) state.SkipWithError("not every issue was written whole");
}

void registerBenchmarks()
{
    // A single iteration, because the rounds are repeated inside and the row counts at the end
    // expect exactly kRounds rounds of each side.
    benchmark::RegisterBenchmark("production/material_issue_and_raw", alternating)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

int summary(Env& e)
{
    char heading[200];
    std::snprintf(heading, sizeof heading, "material issue, %d rounds of one issue of %d orders of %d lines, forced writes on (both sides)",
                  kRounds, kPrikazu, kRadku);
    const int status = bench::writeAgainstRaw(heading, "issues", e.writeRates, e.rawRates, 1, kGoal);
    // The attachment opened in setUp is released here, when no round needs it any more.
    rawapi::detach(e.master, e.raw);
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    return bench::run<Env>(argc, argv, {.name = "vydej_materialu_bench", .env = env, .registerAll = registerBenchmarks, .summary = summary});
}
