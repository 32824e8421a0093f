// The input cycle: the batches the other sites left for this site in the
// input intermediate database, each applied to this site's firm database
// whole or not at all, in one transaction. A batch is taken only from a site
// of the firm's network whose signature it carries, and only once: a batch
// already applied is not applied again under any batch number. A received
// row names its table and columns itself, so nothing of it reaches a
// statement unchecked: every row of the batch is read and checked before the
// first is written; only the tables of this site's rules, only the columns
// the table has (of a type that carries the value), the names quoted, every
// value bound. A batch that fails is tried once more and then set aside.
#include <QHash>
#include <QSet>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "transfer/paket.h"
#include "transfer/podpisdavky.h"
#include "transfer/prenosonline.h"
#include "transfer/prenosprace.h"
#include "transfer/tabulkyprenosu.h"

namespace {

// A QX02 row as read, neither trimmed nor upper-cased; over() does that on copies, while the
// signature is computed from these raw values. maProtokol keeps a NULL PROTOKOL apart from an
// empty text, which matters both to the signature and to the H081 row.
struct RadekDavky {
    qint64 id = 0;
    QString druh, tabulka, klice, protokol;
    bool maProtokol = false;
    QByteArray data;
};

struct SloupecCile {
    db::Query::Type typ;
    int meritko;
};

// The columns of a table that a statement may write (computed ones left out).
QHash<QString, SloupecCile> sloupceTabulky(db::Transaction& tr, const QString& tabulka)
{
    QHash<QString, SloupecCile> r;
    QSet<QString> pocitane;
    {
        // Firebird pads the names in its system tables with blanks, so without the trim they would
        // not match the names the second query gives. A computed column is known by its domain
        // carrying a computed expression.
        db::Query q(tr, QStringLiteral("select trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF "
                                       "join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                       "where RF.RDB$RELATION_NAME = :T and F.RDB$COMPUTED_BLR is not null"));
        q.ParamByName(QStringLiteral("T")).setString(tabulka);
        for (q.ExecQuery(); !q.Eof(); q.Next()) pocitane << q.field(0).AsString().toUpper();
    }
    // "first 0" fetches no rows; the statement is run only for its column description, which gives
    // names, types and scales in the form TypySlucitelne compares.
    db::Query m(tr, QStringLiteral("select first 0 * from ") + Uvozovky(tabulka));
    m.ExecQuery();
    for (int i = 0; i < m.fieldCount(); ++i) {
        const QString j = m.fieldName(i).toUpper();
        if (!pocitane.contains(j)) r.insert(j, {m.fieldType(i), m.fieldScale(i)});
    }
    return r;
}

// Gives, for two keys, ("A" = :K0) AND ("B" = :K1). The parameter number is the key's position,
// and navazKlice binds by the same number, so both must be called with limits that yield the same
// keys.
QString podminkaKlicu(const QStringList& klice, int nejvic)
{
    QStringList c;
    for (int k = 0; k < klice.size() && k < nejvic; ++k) c << QStringLiteral("(%1 = :K%2)").arg(Uvozovky(klice[k])).arg(k);
    return c.join(QStringLiteral(" AND "));
}

// Columns that a new S011 row gets as 0 in place of the sender's value. On an S011 row already
// here they stay as they are, because its update sets only POLOHA.
const QSet<QString>& mnozstviKarty()
{
    static const QSet<QString> s{QStringLiteral("MNOZ"),    QStringLiteral("KMNOZ"),   QStringLiteral("PNMNOZ"),
                                 QStringLiteral("PRIJEM"),  QStringLiteral("KPRIJEM"), QStringLiteral("PNPRIJEM"),
                                 QStringLiteral("VYDEJ"),   QStringLiteral("KVYDEJ"),  QStringLiteral("PNVYDEJ"),
                                 QStringLiteral("NPRIJEM"), QStringLiteral("NVYDEJ")};
    return s;
}

// A column of the batch the site's table has: its place in the batch, and
// whether an insert and an update write it.
struct SloupecZapisu { int vPaketu; QString jmeno; bool vlozit, opravit; };

// The statement, insert and update lists.
struct SloupceZapisu {
    std::vector<SloupecZapisu> sloupce;
    QStringList jmena, parametry, prirazeni;
};

// `zpusobUdaje`: how the site takes a column of the table (0: written).
SloupceZapisu sloupceZapisu(const QString& tabulka, const QStringList& klice, const TPaketDat& paket,
                            const QHash<QString, SloupecCile>& cil, const std::function<int(const QString&)>& zpusobUdaje)
{
    SloupceZapisu v;
    std::vector<SloupecZapisu>& sloupce = v.sloupce;
    for (size_t i = 0; i < paket.sloupce.size(); ++i) {
        const TSloupecPaketu& s = paket.sloupce[i];
        const auto c = cil.constFind(s.jmeno);
        if (c == cil.constEnd()) continue;   // a column this site's table lacks
        // A column of an unlike type fails the whole batch; it is not skipped like a missing one,
        // since the site would then silently lose the value.
        if (!TypySlucitelne(s.typ, s.meritko, c->typ, c->meritko))
            throw std::runtime_error(QStringLiteral("Sloupec %1.%2 má v paketu typ %3, v databázi %4")
                                         .arg(tabulka, s.jmeno, JmenoTypu(s.typ), JmenoTypu(c->typ)).toStdString());
        const bool klic = klice.contains(s.jmeno);
        const int zpusob = zpusobUdaje(s.jmeno);
        // A key is inserted whatever the site's rule for the column says, and is never updated,
        // because the WHERE clause finds the row by it. Any other column with a nonzero zpusob
        // stays in the insert list, where it is bound as NULL, and is left out of the update.
        sloupce.push_back({int(i), s.jmeno, zpusob == 0 || klic, zpusob == 0 && !klic});
    }
    // The parameter number is the place in sloupce, not in the batch. If the batch has A, X, B and
    // the table lacks X, B becomes :P1 and takes its value from place 2 of the row (vPaketu).
    // Insert and update share the numbers, so one function can bind both.
    for (size_t j = 0; j < sloupce.size(); ++j) {
        v.jmena << Uvozovky(sloupce[j].jmeno);
        v.parametry << QStringLiteral(":P%1").arg(j);
        if (sloupce[j].opravit) v.prirazeni << QStringLiteral("%1 = :P%2").arg(Uvozovky(sloupce[j].jmeno)).arg(j);
    }
    return v;
}

// The kind of a new stock line of a transfer document (TYPDP "PP") as this
// site keeps the transfers; false where the batch's value stands.
bool druhPrevodky(db::Param& p, const std::vector<THodnotaPaketu>& r, int vPaketu, int iTyp, int iSklad,
                  const TNastaveniQx& nastaveni)
{
    const bool prevodka = r[size_t(iTyp)] && r[size_t(iTyp)]->trimmed() == "PP";
    // The caller must have checked that iTyp is not negative and that the row has a value at
    // vPaketu; it is dereferenced here without a test.
    const int druhDP = r[size_t(vPaketu)]->toInt();
    // With BlokPrevod 1, a line of kind 1 becomes 7, except on node 2, where it stays 1 unless
    // SKLAD is 4. A missing SKLAD counts as 0, so node 2 keeps 1 for it too.
    if (prevodka && nastaveni.BlokPrevod == 1 && druhDP == 1) {
        const int sklad = iSklad >= 0 && r[size_t(iSklad)] ? r[size_t(iSklad)]->toInt() : 0;
        p.setInteger(sklad != 4 && nastaveni.MistniUzel == 2 ? 1 : 7);
        return true;
    }
    // The opposite setting: with BlokPrevod 2 a line of kind 7 is stored as 1.
    if (prevodka && nastaveni.BlokPrevod == 2 && druhDP == 7) {
        p.setInteger(1);
        return true;
    }
    return false;
}

// The document's history row: the batch brought it new or corrected.
void zapisHistoriiPrenosu(db::Transaction& tr, const THistoriePrenosu& historie, const TSloupecPaketu& sloupec,
                          const THodnotaPaketu& doklad, const QString& text, int cu)
{
    // Only the table and column names are put into the text, and they come from the fixed list in
    // HistoriePrenosu. The document's number is bound with the type its column has in the batch.
    db::Query h(tr, QStringLiteral("insert into %1 (%2, TEXT, CU) values (:DOKLAD, :TEXT, :CU)")
                        .arg(Uvozovky(historie.tabulka), Uvozovky(historie.sloupec)));
    TPaketDat::navaz(h.ParamByName(QStringLiteral("DOKLAD")), sloupec, doklad);
    h.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("Přenos dat - ") + text);
    h.ParamByName(QStringLiteral("CU")).setInteger(cu);
    h.ExecQuery();
}

} // namespace

// A table is accepted when HP02 has a rule for it at this node. A table of lines is accepted by
// its header's rule as well: S022 without a rule of its own passes if S021 has one. Each line
// table belongs to one header, so the first match decides. The headers listed here must agree with
// those in TabulkaRadku.
bool TPrenosOnLine::tabulkaVPravidlech(db::Transaction& tr, const QString& tabulka) const
{
    const auto ma = [&](const QString& t) {
        db::Query q(tr, QStringLiteral("select count(*) from HP02 where TABULKA = :T and PROUZEL = :U and ZPUSOB in ('1', '2')"));
        q.ParamByName(QStringLiteral("T")).setString(t);
        q.ParamByName(QStringLiteral("U")).setInteger(nastaveni.MistniUzel);
        q.ExecQuery();
        return q.field(0).AsInteger() > 0;
    };
    if (ma(tabulka)) return true;
    static const QStringList hlavicky{QStringLiteral("H021"), QStringLiteral("H023"), QStringLiteral("H025"), QStringLiteral("H043"),
                                      QStringLiteral("H055"), QStringLiteral("S021"), QStringLiteral("S025"), QStringLiteral("S027"),
                                      QStringLiteral("S041"), QStringLiteral("S043"), QStringLiteral("S045"), QStringLiteral("S047"),
                                      QStringLiteral("S371")};
    for (const QString& h : hlavicky)
        if (TabulkaRadku(h) == tabulka) return ma(h);
    return false;
}

void TPrenosOnLine::ZapisPrijataData(db::Transaction& tr, const QString& druh, const QString& tabulka,
                                     const QStringList& klice, const TPaketDat& paket)
{
    const QHash<QString, SloupecCile> cil = sloupceTabulky(tr, tabulka);
    if (cil.isEmpty()) throw std::runtime_error(("Tabulka " + tabulka + " v databázi není").toStdString());
    // A delete goes by the first three keys at most, the same limit smaz uses, so a fourth key
    // neither narrows it nor has to be in the packet.
    const int pocetKlicu = druh == QLatin1String("D") ? std::min<int>(3, int(klice.size())) : int(klice.size());
    std::vector<int> klicVPaketu;
    for (int k = 0; k < pocetKlicu; ++k) {
        // Each key used must be both in the packet and in the table. This is settled before any
        // row is touched, so the lambdas below can index klicVPaketu without further tests.
        const int i = paket.sloupec(klice[k]);
        if (i < 0) throw std::runtime_error(("Paket nemá klíčový sloupec " + klice[k]).toStdString());
        if (!cil.contains(klice[k])) throw std::runtime_error(("Tabulka " + tabulka + " nemá sloupec " + klice[k]).toStdString());
        klicVPaketu.push_back(i);
    }
    const QString radky = TabulkaRadku(tabulka);
    const auto navazKlice = [&](db::Query& q, const std::vector<THodnotaPaketu>& r, int nejvic) {
        for (int k = 0; k < pocetKlicu && k < nejvic; ++k) {
            const int i = klicVPaketu[size_t(k)];
            TPaketDat::navaz(q.ParamByName(QStringLiteral("K%1").arg(k)), paket.sloupce[size_t(i)], r[size_t(i)]);
        }
    };
    // Also used on tables that belong to another one, with that table's keys and values, so those
    // tables must have key columns of the same names.
    const auto smaz = [&](const QString& t, const std::vector<THodnotaPaketu>& r) {
        db::Query q(tr, QStringLiteral("DELETE FROM %1 WHERE %2").arg(Uvozovky(t), podminkaKlicu(klice, 3)));
        navazKlice(q, r, 3);
        q.ExecQuery();
    };
    if (druh == QLatin1String("D")) {
        for (const auto& r : paket.radky) {
            // Dependent rows go before the row they hang on, all found by the same key values.
            if (tabulka == QLatin1String("H031"))
                for (const char* t : {"H032", "H033", "H034"}) smaz(QString::fromLatin1(t), r);
            if (!radky.isEmpty()) smaz(radky, r);
            smaz(tabulka, r);
        }
        return;
    }
    const SloupceZapisu seznamy = sloupceZapisu(tabulka, klice, paket, cil,
                                                [&](const QString& udaj) { return ZpusobUdaje(tabulka, udaj); });
    const std::vector<SloupecZapisu>& sloupce = seznamy.sloupce;
    const QStringList &jmena = seznamy.jmena, &parametry = seznamy.parametry, &prirazeni = seznamy.prirazeni;
    const bool karta = tabulka == QLatin1String("S011");
    const int iBH = paket.sloupec(QStringLiteral("BH"));
    const int iTyp = paket.sloupec(QStringLiteral("TYPDP"));
    const int iSklad = paket.sloupec(QStringLiteral("SKLAD"));
    const THistoriePrenosu historie = HistoriePrenosu(tabulka);
    const int iDoklad = historie.tabulka.isEmpty() ? -1 : paket.sloupec(historie.sloupec);

    db::Query pocet(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM %1 WHERE %2").arg(Uvozovky(tabulka), podminkaKlicu(klice, 4)));
    db::Query vloz(tr, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Uvozovky(tabulka), jmena.join(QLatin1Char(',')),
                                                                            parametry.join(QLatin1Char(','))));
    // Binds one column of one row; the first case that fits wins. A new row's excluded column is
    // therefore NULL even if it is BP, and only columns that none of the cases claims take the
    // batch's value. In an update the excluded columns do not get here, since the caller binds
    // just those with opravit.
    const auto hodnota = [&](db::Query& q, size_t j, const std::vector<THodnotaPaketu>& r, bool novy) {
        db::Param& p = q.ParamByName(QStringLiteral("P%1").arg(j));
        const SloupecZapisu& s = sloupce[j];
        if (novy && !s.vlozit) {
            p.setNull();
            return;
        }
        if (s.jmeno == QLatin1String("BP")) {
            p.setString(QStringLiteral("A"));
            return;
        }
        if (novy && karta && mnozstviKarty().contains(s.jmeno)) {
            p.setInteger(0);
            return;
        }
        // TISKOBJ does not come from the batch: it is 2 on an order inserted here and 3 on one
        // corrected here.
        if (tabulka == QLatin1String("S041") && s.jmeno == QLatin1String("TISKOBJ")) {
            p.setInteger(novy ? 2 : 3);
            return;
        }
        // The two tests in front guard what druhPrevodky dereferences. When it returns false it
        // has bound nothing, and the batch's own value is bound below.
        if (novy && tabulka == QLatin1String("S022") && s.jmeno == QLatin1String("DRUHDP") && iTyp >= 0 && r[size_t(s.vPaketu)]
            && druhPrevodky(p, r, s.vPaketu, iTyp, iSklad, nastaveni))
            return;
        TPaketDat::navaz(p, paket.sloupce[size_t(s.vPaketu)], r[size_t(s.vPaketu)]);
    };
    std::unique_ptr<db::Query> oprav;
    // An existing card takes nothing from the batch but POLOHA. The statement names Sklad and
    // Cislo itself and binds them from K0 and K1, so the batch must list these two keys first and
    // in this order. If there is nothing to update, oprav stays null; the steps after the update,
    // the history row and the removal of lines, still run.
    if (karta) {
        if (paket.sloupec(QStringLiteral("POLOHA")) >= 0 && cil.contains(QStringLiteral("POLOHA")))
            oprav = std::make_unique<db::Query>(tr, QStringLiteral("update S011 set POLOHA = :POLOHA where Sklad = :K0 and Cislo = :K1"));
    } else if (!prirazeni.isEmpty()) {
        oprav = std::make_unique<db::Query>(tr, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                                    .arg(Uvozovky(tabulka), prirazeni.join(QStringLiteral(", ")), podminkaKlicu(klice, 4)));
    }
    const auto zapisHistorii = [&](const std::vector<THodnotaPaketu>& r, const QString& text) {
        // Negative when the table has no history or the packet lacks the document's column;
        // neither is an error.
        if (iDoklad < 0) return;
        zapisHistoriiPrenosu(tr, historie, paket.sloupce[size_t(iDoklad)], r[size_t(iDoklad)], text, nastaveni.CUprijem);
    };
    for (const auto& r : paket.radky) {
        // Rows of S372 are inserted without looking for an existing one, which is why over() lets
        // this table come without keys. The old lines were removed when the S371 header was
        // written.
        bool novy = tabulka == QLatin1String("S372");
        if (!novy) {
            navazKlice(pocet, r, 4);
            pocet.ExecQuery();
            novy = pocet.field(0).AsInt64() == 0;
            pocet.Close();
        }
        if (novy) {
            for (size_t j = 0; j < sloupce.size(); ++j) hodnota(vloz, j, r, true);
            vloz.ExecQuery();
            zapisHistorii(r, QStringLiteral("nový doklad"));
        } else if (!(karta && druh == QLatin1String("I"))) {
            if (oprav && karta) {
                const int i = paket.sloupec(QStringLiteral("POLOHA"));
                TPaketDat::navaz(oprav->ParamByName(QStringLiteral("POLOHA")), paket.sloupce[size_t(i)], r[size_t(i)]);
                navazKlice(*oprav, r, 2);
                oprav->ExecQuery();
            } else if (oprav) {
                for (size_t j = 0; j < sloupce.size(); ++j)
                    if (sloupce[j].opravit) hodnota(*oprav, j, r, false);
                navazKlice(*oprav, r, 4);
                oprav->ExecQuery();
            }
            zapisHistorii(r, QStringLiteral("oprava dokladu"));
        }
        // The lines come in the batch's next row: the old ones go. A stock
        // document whose lines are valued (BH "A") keeps its own.
        if (!radky.isEmpty()) {
            // Old lines are kept when BH holds a value other than "N". With "N", with NULL, or
            // with no BH column in the packet they are deleted, and so are any lines already
            // stored under the keys of a header that is new here.
            const bool bezRadku = tabulka == QLatin1String("S021") && iBH >= 0 && r[size_t(iBH)] && r[size_t(iBH)]->trimmed() != "N";
            if (!bezRadku) smaz(radky, r);
        }
    }
}

// Counts a failure of one row in HP07. It needs a transaction of its own, opened after the batch's
// has ended, so that the record outlives the rollback. The count comes back in pokusy and decides
// whether the caller retries the batch or sets it aside.
void TPrenosOnLine::zaznamenejNezdar(qint64 davka, qint64 idQX02, const QString& druh, const QString& tabulka,
                                     const QString& klice, const QByteArray& data, const QString& duvod, int& pokusy)
{
    pokusy = 1;
    const TVysledekUkonu v = ProvedPraciPrenosu(mistni_, QStringLiteral("HP07"), [&](db::Transaction& tr) {
        {
            // Attempts are counted for the pair of batch and row. Row 7 failing twice gets 1 with
            // state "C", then 2 with state "K". If row 7 fails in one cycle and row 9 in the next,
            // each stands at 1 and the batch stays open.
            db::Query q(tr, QStringLiteral("select POKUSY from HP07 where DAVKA = :DAVKA and RADEK = :RADEK"));
            q.ParamByName(QStringLiteral("DAVKA")).setInt64(davka);
            q.ParamByName(QStringLiteral("RADEK")).setInt64(idQX02);
            q.ExecQuery();
            if (!q.Eof()) pokusy = q.field(0).AsInteger() + 1;
        }
        db::Query q(tr, QStringLiteral("update or insert into HP07 (DAVKA, RADEK, STAV, POKUSY, TABULKA, DRUH, KLICE, CHYBA, DATA, DATUM) "
                                       "values (:DAVKA, :RADEK, :STAV, :POKUSY, :TABULKA, :DRUH, :KLICE, :CHYBA, :DATA, "
                                       "current_timestamp) matching (DAVKA, RADEK)"));
        q.ParamByName(QStringLiteral("DAVKA")).setInt64(davka);
        q.ParamByName(QStringLiteral("RADEK")).setInt64(idQX02);
        q.ParamByName(QStringLiteral("STAV")).setString(pokusy >= 2 ? QStringLiteral("K") : QStringLiteral("C"));
        q.ParamByName(QStringLiteral("POKUSY")).setInteger(pokusy);
        // The texts are cut because the row may be recorded for the very reason that its table
        // code, kind or keys were malformed, and such text can be of any length.
        q.ParamByName(QStringLiteral("TABULKA")).setString(tabulka.left(4));
        q.ParamByName(QStringLiteral("DRUH")).setString(druh.left(1));
        q.ParamByName(QStringLiteral("KLICE")).setString(klice.left(100));
        q.ParamByName(QStringLiteral("CHYBA")).setString(duvod.left(1000));
        // The data is kept for the one who sorts the quarantine out.
        if (pokusy >= 2) q.ParamByName(QStringLiteral("DATA")).setBytes(data);
        else q.ParamByName(QStringLiteral("DATA")).setNull();
        q.ExecQuery();
    });
    if (!v.hotovo()) pridej(QStringLiteral("Nelze zapsat stav řádku dávky: ") + v.chyba);
}

// A batch in two stages: PrijemDat fills the header from QX01 for all open batches first, and the
// rows from QX02 only when the batch's turn comes.
struct TPrenosOnLine::DavkaPrijmu {
    qint64 id = 0, davka = 0, zmena = 0;
    int odUzel = 0;
    bool maOdesilatele = false;   // ODUZEL and ZMENA given
    QByteArray podpis;
    std::vector<RadekDavky> radky;

    // Builds what the signature is checked against. The receiving node and the year are this
    // site's own, not read from the batch, and the rows go in by QX02 ID with their raw text.
    // Trimming or reordering anything here would make genuine signatures fail.
    TDavkaPodpisu kPodpisu(int proUzel, int rok) const
    {
        TDavkaPodpisu p;
        p.odUzel = odUzel;
        p.proUzel = proUzel;
        p.rok = rok;
        p.davka = davka;
        p.zmena = zmena;
        for (const RadekDavky& r : radky)
            p.radky.push_back({r.druh, r.tabulka, r.klice, r.data, r.maProtokol ? std::optional<QString>(r.protokol) : std::nullopt});
        return p;
    }
};

// Returns quietly only if the sender is given, is listed in H014, is not this node, has a key set
// and signed exactly this content; otherwise it throws the reason. The rows must already be
// loaded, since the signature covers them.
void TPrenosOnLine::OverOdesilatele(db::Transaction& tr, const DavkaPrijmu& d) const
{
    const auto odmitni = [&](const QString& proc) { throw std::runtime_error(proc.toStdString()); };
    if (!d.maOdesilatele) odmitni(QStringLiteral("Dávka %1 neuvádí uzel, který ji poslal, ani svůj podpis").arg(d.davka));
    {
        db::Query q(tr, QStringLiteral("select MISTNI from H014 where UZEL = :UZEL"));
        q.ParamByName(QStringLiteral("UZEL")).setInteger(d.odUzel);
        q.ExecQuery();
        // odmitni always throws, so the field below is read only when the node was found.
        if (q.Eof()) odmitni(QStringLiteral("Uzel %1, od něhož je dávka %2, není v síti firmy (H014)").arg(d.odUzel).arg(d.davka));
        if (d.odUzel == nastaveni.MistniUzel || q.field(0).AsString().trimmed() == QLatin1String("A"))
            odmitni(QStringLiteral("Dávka %1 se vydává za dávku tohoto uzlu %2").arg(d.davka).arg(d.odUzel));
    }
    // A node with no key or too short a one is refused here, so no signature is ever compared
    // under such a key.
    const QString klic = nastaveni.KlicUzlu.value(d.odUzel);
    if (klic.size() < kMinDelkaKlice)
        odmitni(QStringLiteral("Pro uzel %1 není nastaven klíč, dávku %2 nelze ověřit").arg(d.odUzel).arg(d.davka));
    if (!PodpisSedi(klic, d.kPodpisu(nastaveni.MistniUzel, rokZpracovani), d.podpis))
        odmitni(QStringLiteral("Podpis dávky %1 od uzlu %2 nesouhlasí").arg(d.davka).arg(d.odUzel));
}

namespace {

// A row checked before anything of its batch is written: its packet read,
// its kind, table and keys of a form a statement may take.
struct RadekKZapisu {
    // Points into the batch's own rows, so that vector must not change while the checked rows are
    // in use.
    const RadekDavky* radek = nullptr;
    QString druh, tabulka;
    QStringList klice;
    TPaketDat paket;
};

// Turns a raw row into one ZapisPrijataData can use, or throws. The text is normalised first and
// only the result is checked and passed on: " s021 " becomes "S021", which fits the pattern for
// table codes.
RadekKZapisu over(const RadekDavky& r)
{
    RadekKZapisu k;
    k.radek = &r;
    k.druh = r.druh.trimmed().toUpper();
    k.tabulka = r.tabulka.trimmed().toUpper();
    QString kliceText = r.klice.trimmed();
    if (k.tabulka == QLatin1String("SK11") && k.druh == QLatin1String("I")) kliceText = QStringLiteral("SKLAD,CISLO");
    if (!JeKodTabulky(k.tabulka)) throw std::runtime_error(("Chybný kód tabulky " + k.tabulka.left(40)).toStdString());
    if (k.druh != QLatin1String("I") && k.druh != QLatin1String("U") && k.druh != QLatin1String("D"))
        throw std::runtime_error(("Chybný druh změny " + k.druh.left(10)).toStdString());
    k.klice = RozeberKlice(kliceText);
    if (k.klice.isEmpty() && k.tabulka != QLatin1String("S372")) throw std::runtime_error("Řádek dávky neuvádí klíče");
    // This also catches a list of more than four keys: RozeberKlice joins the surplus into one
    // name with a comma in it, and no column name may hold a comma.
    for (const QString& c : k.klice)
        if (!JeJmenoSloupce(c)) throw std::runtime_error(("Chybné jméno klíče " + c.left(40)).toStdString());
    QString duvod;
    if (!TPaketDat::nacti(r.data, k.paket, &duvod)) throw std::runtime_error(duvod.toStdString());
    return k;
}

} // namespace

// Has three outcomes. True means skip the batch: it is applied or set aside already. False with
// proc empty means apply it. False with a text in proc means the check failed, and the batch must
// not be applied, so the caller has to look at proc as well.
bool TPrenosOnLine::DavkaZapsana(const DavkaPrijmu& d, QString& proc)
{
    try {
        db::Transaction tr(mistni_, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        OverOdesilatele(tr, d);
        // Applying a batch commits in the local database, closing it in the input one, so a
        // failure between the two brings an applied batch round again. This lookup stops it. It
        // comes after the sender's check, because only a fitting signature ties the batch to the
        // node and change number searched for.
        db::Query q(tr, QStringLiteral("select DAVKA from HP08 where ODUZEL = :ODUZEL and ROK = :ROK and ZMENA = :ZMENA"));
        q.ParamByName(QStringLiteral("ODUZEL")).setInteger(d.odUzel);
        q.ParamByName(QStringLiteral("ROK")).setInteger(rokZpracovani);
        q.ParamByName(QStringLiteral("ZMENA")).setInt64(d.zmena);
        q.ExecQuery();
        if (!q.Eof()) {
            pridej(QStringLiteral("Dávka %1 (změna %2 uzlu %3) už byla zapsána jako dávka %4 - znovu se nezapisuje.")
                       .arg(d.davka).arg(d.zmena).arg(d.odUzel).arg(q.field(0).AsInt64()));
            return true;
        }
        q.Close();
        // A batch set aside before stays aside.
        db::Query k(tr, QStringLiteral("select count(*) from HP07 where DAVKA = :DAVKA and STAV = 'K'"));
        k.ParamByName(QStringLiteral("DAVKA")).setInt64(d.davka);
        k.ExecQuery();
        return k.field(0).AsInteger() > 0;
    } catch (const std::exception& e) {
        proc = QString::fromUtf8(e.what());
        return false;
    }
}

// Takes one batch through the sender's check, the writing and, on failure, the record in HP07.
// Only the result Chyba asks for another try; the other three let the caller close the batch.
TPrenosOnLine::Prijato TPrenosOnLine::PrijemDavky(const DavkaPrijmu& d)
{
    QString duvod;
    if (DavkaZapsana(d, duvod)) return Prijato::Preskoceno;
    // Which row failed, for the message and the quarantine.
    const RadekDavky* vadny = d.radky.empty() ? nullptr : &d.radky.front();
    bool ok = duvod.isEmpty();
    if (ok) {
        const TVysledekUkonu v = ProvedPraciPrenosu(mistni_, vadny ? vadny->tabulka.trimmed().toUpper() : QStringLiteral("QX01"),
                                                    [&](db::Transaction& tr) {
            // Every row is checked before the first is written.
            std::vector<RadekKZapisu> radky;
            for (const RadekDavky& r : d.radky) {
                vadny = &r;
                radky.push_back(over(r));
                if (!tabulkaVPravidlech(tr, radky.back().tabulka))
                    throw std::runtime_error(QStringLiteral("Tabulka %1 není v pravidlech přenosu uzlu %2")
                                                 .arg(radky.back().tabulka).arg(nastaveni.MistniUzel).toStdString());
            }
            for (size_t i = 0; i < radky.size(); ++i) {
                const RadekKZapisu& k = radky[i];
                vadny = k.radek;
                ZapisPrijataData(tr, k.druh, k.tabulka, k.klice, k.paket);
                if (k.radek->maProtokol) {
                    db::Query h(tr, QStringLiteral("INSERT INTO H081 (CISLOFIRMY,DRUH,DAVKA,PROUZEL,STAV,POZNAMKA) "
                                                   "VALUES (:CISLOFIRMY,:DRUH,:DAVKA,:PROUZEL,:STAV,:POZNAMKA)"));
                    h.ParamByName(QStringLiteral("CISLOFIRMY")).setInteger(999);
                    h.ParamByName(QStringLiteral("DRUH")).setString(DruhDenikuH081(k.tabulka));
                    h.ParamByName(QStringLiteral("DAVKA")).setInt64(d.davka);
                    h.ParamByName(QStringLiteral("PROUZEL")).setInteger(nastaveni.MistniUzel);
                    h.ParamByName(QStringLiteral("STAV")).setString(QStringLiteral("P"));
                    h.ParamByName(QStringLiteral("POZNAMKA")).setString(k.radek->protokol);
                    h.ExecQuery();
                }
                // Runs before the commit: the rows reported so far can still be rolled back.
                if (poRadkuDavky) poRadkuDavky(int(i) + 1);
            }
            // The batch is applied: once, whatever number it comes under again.
            db::Query a(tr, QStringLiteral("insert into HP08 (ODUZEL, ROK, ZMENA, DAVKA, OTISK) "
                                           "values (:ODUZEL, :ROK, :ZMENA, :DAVKA, :OTISK)"));
            a.ParamByName(QStringLiteral("ODUZEL")).setInteger(d.odUzel);
            a.ParamByName(QStringLiteral("ROK")).setInteger(rokZpracovani);
            a.ParamByName(QStringLiteral("ZMENA")).setInt64(d.zmena);
            a.ParamByName(QStringLiteral("DAVKA")).setInt64(d.davka);
            a.ParamByName(QStringLiteral("OTISK")).setString(QString::fromLatin1(OtiskRadku(d.kPodpisu(nastaveni.MistniUzel, rokZpracovani))));
            a.ExecQuery();
        });
        ok = v.hotovo();
        if (!ok) duvod = v.chyba;
    }
    if (ok) return Prijato::Zapsano;
    const QString druh = vadny ? vadny->druh.trimmed().toUpper() : QString();
    const QString tabulka = vadny ? vadny->tabulka.trimmed().toUpper() : QString();
    const QString kontext = QStringLiteral("Nepovedl se příjem dat %1-%2 (dávka %3)").arg(druh, tabulka).arg(d.davka);
    chyba(kontext, duvod);
    int pokusy = 1;
    zaznamenejNezdar(d.davka, vadny ? vadny->id : 0, druh, tabulka, vadny ? vadny->klice.trimmed() : QString(),
                     vadny ? vadny->data : QByteArray(), duvod, pokusy);
    if (pokusy >= 2) {
        posledniKontext = kontext + QStringLiteral(" - ani podruhé, dávka odložena do karantény (HP07)");
        pridej(posledniKontext);
    }
    ZapisProtokol(QStringLiteral("QX01"), d.id);
    OdesliProtokoly();
    return pokusy >= 2 ? Prijato::Karantena : Prijato::Chyba;
}

// Reads the headers of all open batches, then loads, applies and later closes them one after
// another. Reading and closing use the input database, applying uses the local one, so no single
// transaction spans both; HP08 and HP07 make a repeated batch harmless.
void TPrenosOnLine::PrijemDat()
{
    if (!PripojMistniDB()) return;
    if (!PripojPrijemDB()) return;
    OdesliProtokoly();
    std::vector<DavkaPrijmu> davky;
    // Runs one read in a read-only transaction of the input database. On failure it reports, drops
    // the connection and returns false, and the caller has to stop reading.
    const auto cti = [&](const std::function<void(db::Transaction&)>& f) {
        try {
            db::Transaction tr(prijem_, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            f(tr);
            return true;
        } catch (const std::exception& e) {
            chyba(QStringLiteral("Připojení k DB příjem dat se přerušilo"), QString::fromUtf8(e.what()));
            prvniChybaPrijem_ = false;
            prijem_.disconnect();
            return false;
        }
    };
    if (!cti([&](db::Transaction& tr) {
            // In order of ID, so that within a cycle the later of two batches changing the same
            // record is written last.
            db::Query q(tr, QStringLiteral("SELECT ID,DAVKA,ODUZEL,ZMENA,PODPIS FROM QX01 WHERE (PROUZEL = :UZEL) and (ROK = :ROK) "
                                           "AND (DATZPRAC IS NULL) ORDER BY ID"));
            q.ParamByName(QStringLiteral("UZEL")).setInteger(nastaveni.MistniUzel);
            q.ParamByName(QStringLiteral("ROK")).setInteger(rokZpracovani);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                DavkaPrijmu d;
                d.id = q.field(0).AsInt64();
                d.davka = q.field(1).AsInt64();
                // Tells a missing sender or change number from a zero; OverOdesilatele refuses a
                // batch that lacks either.
                d.maOdesilatele = !q.field(2).isNull() && !q.field(3).isNull();
                d.odUzel = q.field(2).AsInteger();
                d.zmena = q.field(3).AsInt64();
                d.podpis = q.field(4).AsString().toLatin1();
                davky.push_back(std::move(d));
            }
        }))
        return;
    if (!davky.empty()) status(0, QStringLiteral("Příjem dat"));
    // Holds pointers into davky, so no batch may be added to or removed from that vector from here
    // on.
    QList<const DavkaPrijmu*> kUzavreni;
    // Marks the collected batches as processed in one transaction. If that fails, they are
    // reported under the last one and the list is emptied all the same: they stay open in QX01,
    // come again in the next cycle and are skipped there by DavkaZapsana.
    const auto uzavri = [&]() {
        if (kUzavreni.isEmpty()) return;
        const TVysledekUkonu v = ProvedPraciPrenosu(prijem_, QStringLiteral("QX01"), [&](db::Transaction& tr) {
            db::Query u(tr, QStringLiteral("UPDATE QX01 SET DATZPRAC = CURRENT_TIMESTAMP WHERE (ID = :ID) AND (PROUZEL = :UZEL) "
                                           "and (ROK = :ROK) AND (DATZPRAC IS NULL)"));
            for (const DavkaPrijmu* d : kUzavreni) {
                u.ParamByName(QStringLiteral("ID")).setInt64(d->id);
                u.ParamByName(QStringLiteral("UZEL")).setInteger(nastaveni.MistniUzel);
                u.ParamByName(QStringLiteral("ROK")).setInteger(rokZpracovani);
                u.ExecQuery();
            }
        });
        if (!v.hotovo()) {
            chyba(QStringLiteral("Při aktualizaci QX01.DatZprac (dávka %1) došlo k chybě:").arg(kUzavreni.last()->davka), v.chyba);
            ZapisProtokol(QStringLiteral("QX01"), kUzavreni.last()->id);
            OdesliProtokoly();
        }
        kUzavreni.clear();
    };
    int n = 0;
    size_t i = 0;
    for (; i < davky.size(); ++i) {
        if (stop()) break;
        DavkaPrijmu& d = davky[i];
        // A failed read ends the loop but not the method: the batches finished before it still go
        // to uzavri below.
        if (!cti([&](db::Transaction& tr) {
                db::Query q(tr, QStringLiteral("SELECT ID,DRUH,TABULKA,KLICE,DATA,PROTOKOL FROM QX02 WHERE DAVKA = :DAVKA ORDER BY ID"));
                q.ParamByName(QStringLiteral("DAVKA")).setInt64(d.davka);
                for (q.ExecQuery(); !q.Eof(); q.Next()) {
                    RadekDavky r;
                    r.id = q.field(0).AsInt64();
                    r.druh = q.field(1).AsString();
                    r.tabulka = q.field(2).AsString();
                    r.klice = q.field(3).AsString();
                    r.data = q.field(4).AsBytes();
                    r.maProtokol = !q.field(5).isNull();
                    r.protokol = q.field(5).AsString();
                    d.radky.push_back(std::move(r));
                }
            }))
            break;
        ++n;
        // A batch to try again stays open for the next cycle.
        if (PrijemDavky(d) != Prijato::Chyba) kUzavreni << &d;
        if (kUzavreni.size() >= 50) uzavri();
        status(2, QStringLiteral("Příjem dat - %1. dávka z %2 - (č.%3 - %4)")
                      .arg(n).arg(davky.size()).arg(d.davka).arg(d.radky.empty() ? QString() : d.radky.front().tabulka.trimmed()));
        zpracujUdalosti();
    }
    // The loop also ends early when a read fails, so stop() is asked again to report only a real
    // stop.
    if (i < davky.size() && stop()) pridej(QStringLiteral("Zastaveno zpracování !"));
    // Closes the last incomplete group: of 120 finished batches, 50 and 50 were closed in the loop
    // and 20 remain.
    uzavri();
    if (n > 0) pridej(QStringLiteral("Bylo zpracováno %1 dávek dat !").arg(n));
}
