/*
 * Decides which actions the document book offers for a document, tests it for EET, lists documents
 * and items, and prepares the changes. The functions named Ukon… change nothing when called: they
 * fill a TUkonKnihy with texts, keys and a `prace` function that does the SQL later in the
 * transaction it is given. The payment and invoicing work read the document again and put their
 * questions before the first update. A refusal leaves that work as a thrown TOdmitnutiUkonu, with
 * a message or with an empty one.
 */
#include "stock/knihadokladu/akce.h"
#include <QSet>
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "shared/journal/denik.h"

namespace stock::knihadokladu {

namespace {

// Separates the lines within a message.
const QLatin1Char kRadek('\r');

// Trimming lets padded column values be compared with short literals such as "PR" or "0".
QString retezec(db::Query& q, const char* pole)
{
    return q.FieldByName(QString::fromLatin1(pole)).AsString().trimmed();
}

// DANDOKL of a movement type; empty when the type is not in the code list.
QString danDokl(db::Transaction& tr, const QString& dp)
{
    db::Query q(tr, QStringLiteral("select DanDokl from SC02 where Dp = :Dp"));
    q.ParamByName(QStringLiteral("Dp")).setString(dp);
    q.ExecQuery();
    // An empty result differs from "2", so UkonOpravyUhrady refuses a type that is not in the
    // list.
    return q.Eof() ? QString() : retezec(q, "DANDOKL");
}

// One statement run once per document, each number bound.
int provedProDoklady(db::Transaction& tr, const QString& sql, const QList<qint64>& doklady,
                     const std::function<void(db::Query&)>& dalsi = {})
{
    // The statement must contain :Doklad; `dalsi` binds its other parameters anew for each
    // document. The query is closed after each run so that it can be executed again. An empty list
    // runs nothing and returns 0.
    db::Query q(tr, sql);
    int zmeneno = 0;
    for (qint64 d : doklady) {
        q.ParamByName(QStringLiteral("Doklad")).setInt64(d);
        if (dalsi) dalsi(q);
        q.ExecQuery();
        zmeneno += q.RowsAffected();
        q.Close();
    }
    return zmeneno;
}

// Ends the work without a word and without writing (the user said no).
[[noreturn]] void konec() { throw TOdmitnutiUkonu(QString(), false); }
// The same exit with a message to show. As it never returns, code after a guarded call may rely on
// the guard, for instance on the query having a row.
[[noreturn]] void odmitni(const QString& zprava) { throw TOdmitnutiUkonu(zprava, false); }

} // namespace

// Keeps the order of first appearance: " 12 ", "x", "0", "12", "7" gives 12 and 7. Texts that are
// no number, values below 1 and repeats are passed over silently.
QList<qint64> CislaDokladu(const QStringList& klice)
{
    QList<qint64> cisla;
    QSet<qint64> videna;
    cisla.reserve(klice.size());
    for (const QString& k : klice) {
        bool ok = false;
        const qint64 c = k.trimmed().toLongLong(&ok);
        if (!ok || c <= 0 || videna.contains(c)) continue;
        videna.insert(c);
        cisla.append(c);
    }
    return cisla;
}

// A number below 1, an unknown document or a type other than "PR" returns the offer as
// constructed, before any text or flag is set.
NabidkaAkci StavNabidky(db::Transaction& tr, const RadekDokladu& r, int kodUzivatele, const QString& faktDLDP)
{
    NabidkaAkci n;
    if (r.doklad <= 0) return n;
    QString typDp, dp, formaUhr, bf, danDoklDp;
    {
        db::Query q(tr, QStringLiteral("select A.TYPDP, A.DP, A.FORMAUHR, A.BF, A.BS, C.DanDokl\n"
                                       "  from S021 A left join SC02 C on C.Dp = A.Dp\n where Doklad = :Doklad"));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(r.doklad);
        q.ExecQuery();
        if (q.Eof()) return n;
        typDp = retezec(q, "TYPDP");
        dp = retezec(q, "DP");
        formaUhr = retezec(q, "FORMAUHR");
        bf = retezec(q, "BF");
        danDoklDp = retezec(q, "DANDOKL");
    }
    if (typDp != QLatin1String("PR")) return n;
    QString sloz;
    {
        // A payment form missing from HC07 leaves `sloz` empty, and the change of transport is
        // then not offered.
        db::Query q(tr, QStringLiteral("select Sloz\n  from HC07\n where FormaUhr = :FormaUhr"));
        q.ParamByName(QStringLiteral("FormaUhr")).setString(formaUhr);
        q.ExecQuery();
        if (!q.Eof()) sloz = retezec(q, "SLOZ");
    }
    // The current transport is shown in brackets only when the row has that column.
    const QString pripona = r.maZpusDopr ? QStringLiteral(" (") + r.zpusDopr + QStringLiteral(")") : QString();
    n.textZmenyDopravy = QStringLiteral("Změnit způsob dopravy") + pripona;
    n.zmenaDopravy = sloz == QLatin1String("B") || sloz == QLatin1String("D");
    // BF "1" stands for not invoiced, so the text names the opposite state, the one the action
    // would set.
    n.textFakturace = bf == QLatin1String("1") ? QStringLiteral("Nastavit dodací list jako vyfakturovaný")
                                               : QStringLiteral("Nastavit dodací list jako nevyfakturovaný");
    // Two ways in: a type with DANDOKL "0", or an invoiced document (BF "0") whose type equals
    // `faktDLDP`. The test for an empty `faktDLDP` keeps a blank setting from matching a blank DP.
    n.fakturace = danDoklDp == QLatin1String("0")
                  || (bf == QLatin1String("0") && !faktDLDP.trimmed().isEmpty() && dp == faktDLDP.trimmed());
    n.opravnyDoklad = true;
    // User codes 0 and 1 qualify.
    n.eet = kodUzivatele < 2;
    return n;
}

// Returns the first obstacle as a message and an empty text when there is none.
QString KontrolaEET(db::Transaction& tr, qint64 doklad, const QDate& eetOd)
{
    db::Query q(tr, QStringLiteral("select A.TypDp, A.Datum, C.DanDokl\n  from S021 A left join SC02 C on C.Dp = A.Dp\n"
                                   " where A.Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    // A document that does not exist gets the same message as one that is no sale.
    if (q.Eof() || retezec(q, "TYPDP") != QLatin1String("PR")) return QStringLiteral("Nejedná se o prodejní doklad !");
    // An invalid `eetOd` switches the date test off. A document dated on that very day passes.
    if (eetOd.isValid() && q.FieldByName(QStringLiteral("DATUM")).AsDate() < eetOd)
        return QStringLiteral("Doklad je z období před započetím povinnosti") + kRadek
               + QStringLiteral("odesílat doklady do EET !");
    // A movement type missing from the code list counts as "0".
    QString dd = retezec(q, "DANDOKL");
    if (dd.isEmpty()) dd = QStringLiteral("0");
    // It is enough that the code contains a "2", whereas UkonOpravyUhrady asks for exactly "2".
    if (!dd.contains(QLatin1Char('2'))) return QStringLiteral("Nejedná se o daňový doklad - prodejka !");
    return {};
}

// Switches a sale between cash and card, the direction being read from the document. `dotazy` is
// captured by reference and must live until the work has run; the other arguments are copied. The
// work writes its own journal row, and `zmena` and `klice` stay unset here.
TUkonKnihy UkonOpravyUhrady(qint64 doklad, const NastaveniUhrady& n, int kodUzivatele, TDotazyUkonu& dotazy)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("mnuCF8_5Click");
    u.zprava = QStringLiteral("Nepovedlo se opravit typ úhrady dokladu !");
    u.tabulkaChyby = QStringLiteral("S021");
    u.kliceChyby = [doklad] { return QString::number(doklad); };
    u.prace = [doklad, n, kodUzivatele, &dotazy](TTransakceKnihy& t) {
        // Tests the configured card sale type, not the document, and does so for both directions
        // before the document is read.
        if (danDokl(t.rok, n.prodDpPKar) != QLatin1String("2"))
            odmitni(QStringLiteral("Pro prodej na kartu je nastaveno vystavení faktury !") + kRadek
                    + QStringLiteral("Není možné provést opravu úhrady !"));
        // The subselect gives the latest closing date among the S017 rows of the same Vypis. max
        // skips nulls, so one dated row is enough to count the statement as closed, and no date at
        // all means it is open.
        db::Query q(t.rok, QStringLiteral(
                               "select Dp, Vypis, KodOZ, KcCelC, (select max(DatumUz) from S017 where S017.Vypis = S021.Vypis)"
                               " as DatumUz\n  from S021\n where (Doklad = :Doklad)"));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        q.ExecQuery();
        if (q.Eof()) odmitni(QStringLiteral("Doklad není prodej za hotové ani na platební kartu !"));
        const QString dp = retezec(q, "DP");
        const qint64 vypis = q.FieldByName(QStringLiteral("VYPIS")).AsInt64();
        // KodOZ 901 marks payment by card. The update below writes the same number, so a second
        // run turns the change back.
        const bool karta = q.FieldByName(QStringLiteral("KODOZ")).AsInteger() == 901;
        const Currency celkem = q.FieldByName(QStringLiteral("KCCELC")).AsCurrency();
        const bool uzavren = !q.FieldByName(QStringLiteral("DATUMUZ")).isNull();
        // The values needed later are copied out before the query is closed.
        q.Close();
        if (danDokl(t.rok, dp) != QLatin1String("2"))
            odmitni(QStringLiteral("Doklad není prodej za hotové ani na platební kartu !"));

        // In a closed statement only user code 0 may go on, and only after confirming.
        if (uzavren) {
            const QString prvni = QStringLiteral("Doklad je v již uzavřeném pokladním výpisu !");
            if (kodUzivatele != 0) odmitni(prvni + kRadek + QStringLiteral("Opravu smí provést pouze správce systému !"));
            if (!dotazy.Otazka(prvni + kRadek + QStringLiteral("Opravdu provést změnu způsobu úhrady ?"), false)) konec();
        }
        // Asked only on the way from card to cash. A total of 125.50 leaves a remainder and brings
        // the question, 125.00 does not.
        if (karta && celkem.raw() % Currency::Scale != 0
            && !dotazy.Otazka(QStringLiteral("Celková částka dokladu není zaokrouhlená na koruny !") + kRadek
                                  + QStringLiteral("Pokračovat ve změně úhrady na platbu za hotové ?"),
                              false))
            konec();
        const QString otazka = karta ? QStringLiteral("Doklad je zapsán s úhradou platební kartou !") + kRadek
                                           + QStringLiteral("Opravdu chcete změnit typ úhrady za hotové ?")
                                     : QStringLiteral("Doklad je zapsán s úhradou za hotové !") + kRadek
                                           + QStringLiteral("Opravdu chcete změnit typ úhrady na platební kartu ?");
        // The last question. Everything that can refuse lies above this point, so a refusal finds
        // nothing written yet.
        if (!dotazy.Otazka(otazka, true)) konec();

        db::Query h(t.rok, QStringLiteral("update S021 set\n  BH = 'A',\n  Dp = :Dp,\n  FormaUhr = :FormaUhr,\n"
                                          "  KodOZ = :KodOZ\n where (Doklad = :Doklad)"));
        // Type, payment form and KodOZ have to change together: to cash they become `prodDp`, "H"
        // and 0, to card `prodDpPKar`, `ppForUhrKa` and 901.
        h.ParamByName(QStringLiteral("Dp")).setString(karta ? n.prodDp : n.prodDpPKar);
        h.ParamByName(QStringLiteral("FormaUhr")).setString(karta ? QStringLiteral("H") : n.ppForUhrKa);
        h.ParamByName(QStringLiteral("KodOZ")).setInteger(karta ? 0 : 901);
        h.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        h.ExecQuery();
        db::Query s(t.rok, QStringLiteral("update S017 set\n  Trzby = :Trzby,\n  TrzbyK = :TrzbyK\n"
                                          " where (Vypis = :Vypis) and (Doklad = :Doklad) and (Typ = 'PR')"));
        // Moves the whole total from one column to the other: a card sale of 500 becomes Trzby 500
        // and TrzbyK 0. Both are written, otherwise the amount would stand in both columns.
        s.ParamByName(QStringLiteral("Trzby")).setCurrency(karta ? celkem : Currency{});
        s.ParamByName(QStringLiteral("TrzbyK")).setCurrency(karta ? Currency{} : celkem);
        s.ParamByName(QStringLiteral("Vypis")).setInt64(vypis);
        s.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
        s.ExecQuery();

        // Runs in the same transaction as the two updates, so the journal row is kept or dropped
        // along with them.
        db::Query denik(t.rok, QString::fromUtf8(SqlZapisDeniku));
        ZapisDenikQry(&denik, QStringLiteral("S021"), QString::number(doklad), QStringLiteral("Oprava typu úhrady"),
                      karta ? QStringLiteral("Plat.karta -> za hotové") : QStringLiteral("Za hotové -> plat.karta"), {});
    };
    return u;
}

// Flips the invoicing mark of a delivery note. `dotazy` and `nevyfakturovany` are held by
// reference and must outlive the work. The flag is cleared right here, so it reads false until the
// work succeeds.
TUkonKnihy UkonFakturaceDL(qint64 doklad, const QString& faktDLDP, TDotazyUkonu& dotazy, bool& nevyfakturovany)
{
    nevyfakturovany = false;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS13.mnuCF8_4Click");
    u.zprava = QStringLiteral("Nelze označit doklad jako nevyfakturovaný !");
    u.tabulkaChyby = QStringLiteral("S021");
    u.kliceChyby = [doklad] { return QString::number(doklad); };
    u.zmena = QStringLiteral("Fakturace dodacího listu");
    u.klice = QString::number(doklad);
    u.prace = [doklad, faktDLDP, &dotazy, &nevyfakturovany](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("select A.BF, A.TYPDP, A.BS, A.DP, C.DanDokl\n"
                                          "  from S021 A left join SC02 C on C.Dp = A.Dp\n where (A.DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
        if (q.Eof()) odmitni(QStringLiteral("Doklad není typ \"Dodací list\" !"));
        const QString bf = retezec(q, "BF"), bs = retezec(q, "BS"), dd = retezec(q, "DANDOKL");
        QString dp = retezec(q, "DP");
        q.Close();
        const QString fdl = faktDLDP.trimmed();
        // DANDOKL is tested only when no `faktDLDP` is set.
        if (fdl.isEmpty() && dd != QLatin1String("0")) odmitni(QStringLiteral("Doklad není typ \"Dodací list\" !"));
        if (bs == QLatin1String("A")) odmitni(QStringLiteral("Doklad je vystornovaný !"));
        // BF "0" turns into "1", and any other value, an empty one included, into "0". The
        // question gets its "ne" by the same test, so it names the state about to be written.
        const bool bylNula = bf == QLatin1String("0");
        if (!dotazy.Otazka(QStringLiteral("Opravdu chcete doklad ") + QString::number(doklad) + QStringLiteral(" označit jako ")
                               + (bylNula ? QStringLiteral("ne") : QString()) + QStringLiteral("vyfakturovaný ?"),
                           true))
            konec();
        // With `faktDLDP` set, DP becomes the lowest "PR" type with DANDOKL "0", whichever way the
        // mark is flipped. If the list has none, or the setting is empty, the DP read above is
        // written back.
        if (!fdl.isEmpty()) {
            db::Query p(t.rok, QStringLiteral("select first 1 Dp from SC02\n where (Typ = 'PR') and (DanDokl = '0')\n order by Dp"));
            p.ExecQuery();
            if (!p.Eof()) dp = retezec(p, "DP");
        }
        // The invoice reference is cleared in both directions.
        db::Query w(t.rok, QStringLiteral("update S021 set\n  BF = :BF,\n  BH = 'A',\n  DP = :DP,\n  Faktura = null\n"
                                          " where (DOKLAD = :DOKLAD)"));
        w.ParamByName(QStringLiteral("BF")).setString(bylNula ? QStringLiteral("1") : QStringLiteral("0"));
        w.ParamByName(QStringLiteral("DP")).setString(dp);
        w.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        w.ExecQuery();
        // Set only after the update has run, so an exception or a refusal leaves it false.
        nevyfakturovany = bylNula;
    };
    return u;
}

// The note comes back untrimmed, and an unknown document gives an empty text.
QString PoznamkaDokladu(db::Transaction& tr, qint64 doklad)
{
    db::Query q(tr, QStringLiteral("select Poznamka from S021 where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString();
}

// Writes one note to all the documents. The list is copied into the work, so the caller's
// selection may change before it runs.
TUkonKnihy UkonPoznamky(const QList<qint64>& doklady, const QString& poznamka)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS13.mnu_CF8_PoznClick");
    u.zprava = QStringLiteral("Zápis poznámky dokladu se nepovedl !");
    u.tabulkaChyby = QStringLiteral("S021");
    u.zmena = QStringLiteral("Poznámka dokladu");
    // One document is named by its number, several by their count: three give "Počet = 3". The
    // size test also keeps first() away from an empty list.
    u.klice = doklady.size() == 1 ? QString::number(doklady.first())
                                  : QStringLiteral("Počet = ") + QString::number(doklady.size());
    u.popis = poznamka.left(DelkaPoznamky);
    // Cut to the same length as `popis`, so the description matches what is stored, and a longer
    // text is shortened before it reaches the column.
    u.prace = [doklady, text = poznamka.left(DelkaPoznamky)](TTransakceKnihy& t) {
        provedProDoklady(t.rok, QStringLiteral("update S021 set\n  BH = 'A',\n  Poznamka = :Poznamka\n where Doklad = :Doklad"),
                         doklady, [&text](db::Query& q) { q.ParamByName(QStringLiteral("Poznamka")).setString(text); });
    };
    return u;
}

// Sets BH and BP to 'N' for each document, whereas the other updates of S021 here set BH to 'A'.
// Errors are reported with the count instead of a list of numbers.
TUkonKnihy UkonPrenosu(const QList<qint64>& doklady)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("mnuCF8_6Click");
    u.zprava = QStringLiteral("Nepovedlo se přenést označené doklady !");
    u.tabulkaChyby = QStringLiteral("S021");
    const QString pocet = QString::number(doklady.size());
    u.kliceChyby = [pocet] { return pocet; };
    u.zmena = QStringLiteral("Přenos označených dokladů");
    u.klice = QStringLiteral("Počet = ") + pocet;
    u.prace = [doklady](TTransakceKnihy& t) {
        provedProDoklady(t.rok, QStringLiteral("update S021 set\n  BH = 'N',\n  BP = 'N'\n where Doklad = :Doklad"), doklady);
    };
    return u;
}

QStringList BlokovanePrevodky(db::Transaction& tr)
{
    // The block is kept on the lines as DruhDp 7, so distinct is needed to get each document once.
    db::Query q(tr, QStringLiteral("select distinct Doklad from S022\n where (DruhDp = 7) and (TypDp = 'PP')"));
    q.ExecQuery();
    QStringList klice;
    for (; !q.Eof(); q.Next()) klice << QString::number(q.field(0).AsInt64());
    return klice;
}

// An unknown document gives false, the same as one of another type.
bool JePrevodPrijem(db::Transaction& tr, qint64 doklad)
{
    db::Query q(tr, QStringLiteral("select TypDp from S021 where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    return !q.Eof() && retezec(q, "TYPDP") == QLatin1String("PP");
}

// Lifts the block by which BlokovanePrevodky finds a document.
TUkonKnihy UkonOdblokovani(qint64 doklad)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS13.mnuCF822Click");
    u.zprava = QStringLiteral("Během odblokování převodky došlo k chybě !");
    u.tabulkaChyby = QStringLiteral("S021");
    u.kliceChyby = [doklad] { return QString::number(doklad); };
    u.zmena = QStringLiteral("Odblokování převodky");
    u.klice = QString::number(doklad);
    u.prace = [doklad](TTransakceKnihy& t) {
        // The DruhDp = 7 condition leaves the document's other lines as they are, and a repeated
        // run changes nothing.
        provedProDoklady(t.rok, QStringLiteral("update S022 set\n  DruhDp = 1\n where (Doklad = :Doklad) and (DruhDp = 7)"),
                         {doklad});
    };
    return u;
}

QStringList VydejniListy(db::Transaction& tr, const QDate& datumOd)
{
    // Dp is compared as text: "71", "715" and "72" fall in the range, "73" does not. BS 'N' leaves
    // out cancelled documents, which carry 'A'.
    db::Query q(tr, QStringLiteral("select Doklad, Dp, Datum, NazevDO\n  from S021\n where Datum >= :Datum1\n"
                                   "   and (Dp >= '71' and Dp <= '72')\n   and (BS = 'N')\n order by Doklad"));
    q.ParamByName(QStringLiteral("Datum1")).setDate(datumOd);
    QStringList klice;
    for (q.ExecQuery(); !q.Eof(); q.Next()) klice << QString::number(q.field(0).AsInt64());
    return klice;
}

QStringList PolozkyDokladu(db::Transaction& tr, qint64 doklad)
{
    // There is no order by, so callers must not count on the order of the items.
    db::Query q(tr, QStringLiteral("select distinct Cislo\n  from S022\n where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    QStringList cisla;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString c = q.field(0).AsString().trimmed();
        // Lines without an item number add nothing to the list.
        if (!c.isEmpty()) cisla << c;
    }
    return cisla;
}

} // namespace stock::knihadokladu
