/*
 * Reads a fetched file and writes its data to the database inside the caller's transaction.
 * ProvedCtenare builds a Beh, whose proved() resolves the field map, lets ctiCSV or ctiXML walk
 * the file and closes the run with konec(). Each line or XML item fills shared members (the keys,
 * the texts, the amounts, the matched item), which the search, write and protocol methods then
 * read, so they must be cleared before the next one starts. The statements are prepared before the
 * first line, by zacatek or, for an item feed, by pripravFeed. Failures leave as exceptions, and
 * nothing is committed here.
 */
#include "stock/ceniky/behyceniku.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariant>
#include <algorithm>
#include <optional>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/xml.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/ts002.h"
#include "shared/text/texts.h"
#include "stock/ceniky/behyceniku_text.h"
#include "stock/ceniky/nacteniceniku.h"
#include "stock/doklady/prikaz.h"
#include "platform/programtime.h"

// The readers of a fetched file: the delimited price lists, offers and stock
// levels, and the XML stock levels and item feeds, each run written in the
// one transaction it is given.

namespace stock::ceniky {

using behy::S;
using behy::poleRadku;

// ---------------------------------------------------------------- one run

namespace {

// The largest delimited file a run reads.
constexpr qint64 kMaxSouborCSV = qint64(256) * 1024 * 1024;

// The lines of a text ended by CR LF, LF or CR, one after another; a final
// line end starts no empty line.
class RadkyTextu {
public:
    // Counts the lines in advance, because the caller needs the total for the progress and for
    // naming a cut last line. CR LF counts once, and an unfinished last line counts too: "a\r\nb"
    // and "a\r\nb\r\n" both have 2 lines.
    explicit RadkyTextu(const QString& text) : t_(text)
    {
        for (qsizetype i = 0; i < t_.size(); ++i) {
            const QChar c = t_.at(i);
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                ++pocet_;
                if (c == QLatin1Char('\r') && i + 1 < t_.size() && t_.at(i + 1) == QLatin1Char('\n')) ++i;
            }
        }
        if (!t_.isEmpty() && !t_.endsWith(QLatin1Char('\n')) && !t_.endsWith(QLatin1Char('\r'))) ++pocet_;
    }
    int size() const { return pocet_; }
    QString dalsi()
    {
        // Returns the text up to the next line end and moves behind it. The end of the text is not
        // signalled, further calls just give empty strings, so the caller has to stop after size()
        // calls.
        qsizetype k = pos_;
        while (k < t_.size() && t_.at(k) != QLatin1Char('\n') && t_.at(k) != QLatin1Char('\r')) ++k;
        const QString r = t_.mid(pos_, k - pos_);
        // For CR LF the position moves onto the LF, so that the step below passes both characters
        // and no empty line appears between them.
        if (k < t_.size() && t_.at(k) == QLatin1Char('\r') && k + 1 < t_.size() && t_.at(k + 1) == QLatin1Char('\n')) ++k;
        pos_ = k + 1;
        return r;
    }

private:
    // A reference, not a copy: the text must outlive this object.
    const QString& t_;
    qsizetype pos_ = 0;
    int pocet_ = 0;
};

// One item found by a key. `popis` decides between several candidates by the manufacturer, and
// `typD` later chooses the VAT rate.
struct Kandidat {
    QString cislo, popis, jk, typD;
};

// One object serves one run: counters, prepared statements and the last matched item stay in its
// members from line to line. The definition and the file are held by reference and must outlive
// it.
class Beh {
public:
    Beh(db::Transaction& tr, TCtenar c, const TDefiniceCeniku& d, const TZiskanySoubor& s, const TNastaveniBehu& n,
        const std::function<void(int, int)>& prubeh)
        : tr_(tr), c_(c), d_(d), s_(s), n_(n), prubeh_(prubeh)
    {
    }

    TVysledekBehu proved()
    {
        // The map comes first, since the readers ask it which data the file carries before they
        // prepare their statements.
        m_ = NactiMapovani(tr_, d_);
        // Starts as the date of the file; an issue date found inside the file replaces it. It is
        // the date written to the supplier rows, while konec records the date of the file itself.
        datStavu_ = s_.datum;
        souborNazev_ = s_.nazev.left(80);
        switch (c_) {
        case TCtenar::StavyCSV:
        case TCtenar::CenikCSV:
        case TCtenar::NabidkaCSV: ctiCSV(); break;
        case TCtenar::StavyXML: ctiXML(false); break;
        case TCtenar::FeedXML: ctiXML(true); break;
        // Without a reader the run ends before konec, so neither the history nor the definition is
        // touched.
        default: return v_;
        }
        konec();
        return v_;
    }

private:
    db::Transaction& tr_;
    TCtenar c_;
    const TDefiniceCeniku& d_;
    const TZiskanySoubor& s_;
    TNastaveniBehu n_;
    std::function<void(int, int)> prubeh_;
    TMapovani m_;
    TVysledekBehu v_;
    QDateTime datStavu_;
    QString souborNazev_;
    // Set by zacatek before priprav builds the update of S123. The text of that statement and the
    // parameters filled in zapisS123 follow the same flags, so they must not change during a run.
    bool zapisStav_ = true, zapisCenu_ = false, zapisCNab_ = false;

    // A null pointer means the statement is not used by this run; protokol, for one, recognises a
    // run without history by an empty qProt_.
    std::unique_ptr<db::Query> qEAN_, qJK_, qJKs_, qPocet_, qUprav_, qProt_, qSoucetSkl_, qS010_, qPrum_, qS013u_, qS013i_;
    std::unique_ptr<doklady::VkladRadku> vS123_;
    // For each item, the DOT year of the line last written in this run; used only when the DOT
    // rule is switched on.
    std::map<QString, int> p123_;

    // the line
    QString aEAN_, aJK_, aVyr_, aText_, aPozn_, cisPol_, zpusob_, tStav_, tCena_, tPCena_;
    Currency stavSkladu_, cenaNakupu_, cenaProdBD_;
    int rokDOT_ = 0;
    // The candidates of the latest search. Their number also goes to the protocol, where more than
    // 1 shows that the key was ambiguous.
    std::vector<Kandidat> s010_;
    Kandidat vybrany_;

    bool nabidka() const { return c_ == TCtenar::NabidkaCSV; }
    bool cenik() const { return c_ == TCtenar::CenikCSV; }

    std::unique_ptr<db::Query> dotaz(const QString& sql)
    {
        auto q = std::make_unique<db::Query>(tr_, sql);
        q->prepare();
        return q;
    }

    void priprav()
    {
        // An offer looks for the keys in the item master itself. The other readers search S112,
        // which may hold several codes of one item, and join the item to it; the left join can
        // bring a row without an item, which nactiKandidaty skips.
        const QString zaklad = nabidka() ? QStringLiteral("select Cislo, Nazev, Popis, CarKod, JK, TypD from S010")
                                         : QStringLiteral("select A.Cislo, A.Nazev, A.Popis, V.CarKod, V.JK, A.TypD"
                                                          "  from S112 V left join S010 A on A.Cislo = V.Cislo");
        const QString pre = nabidka() ? QString() : QStringLiteral("V.");
        qEAN_ = dotaz(zaklad + QStringLiteral(" where ") + pre + QStringLiteral("CarKod = :EAN"));
        qJK_ = dotaz(zaklad + QStringLiteral(" where ") + pre + QStringLiteral("JK = :JK"));
        // Finds longer codes with the same beginning as well; nactiKandidaty then drops those that
        // differ by more than zeros.
        qJKs_ = dotaz(zaklad + QStringLiteral(" where ") + pre + QStringLiteral("JK starting with :JK"));
        // One supplier row per item: the table's key is the supplier and the item.
        qPocet_ = dotaz(QStringLiteral("select count(*) as Pocet from S123 where CisDod = :CisDod and Cislo = :Cislo"));
        // The update names only the columns this run really brings, so a price list without a
        // stock column leaves the recorded stock alone.
        QString upd = QStringLiteral("update S123 set EAN = :EAN");
        if (nabidka()) {
            upd += QStringLiteral(", CenaNab = :CenaNab");
        } else {
            if (zapisCenu_) upd += QStringLiteral(", Cena = :Cena");
            if (zapisStav_) upd += QStringLiteral(", Stav = :Stav, DatStav = :DatStav");
        }
        upd += QStringLiteral(", Poznamka = :Poznamka where CisDod = :CisDod and Cislo = :Cislo");
        qUprav_ = dotaz(upd);
        vS123_ = std::make_unique<doklady::VkladRadku>(tr_, QStringLiteral("S123"));
        if (d_.ZapisHistorie()) pripravProtokol();
        // Only a price list changes the prices of the item itself and its supplier purchase price,
        // so the other readers leave these statements null.
        if (cenik()) {
            // An item without stock rows gives 0 instead of null, and so counts as out of stock.
            qSoucetSkl_ = dotaz(QStringLiteral("select coalesce(sum(ZustSkut), 0) as Stav from S011 where Cislo = :Cislo"));
            qS010_ = dotaz(QStringLiteral("update S010 set PCena = :PCena, PCenaD = :PCenaD where Cislo = :Cislo"));
            qPrum_ = dotaz(QStringLiteral("update S010 set PrumCena1 = :PrumCena1 where Cislo = :Cislo"));
            qS013u_ = dotaz(QStringLiteral("update S013 set Cena3 = :Cena3 where Cislo = :Cislo and CisDod = :CisDod"));
            qS013i_ = dotaz(QStringLiteral("insert into S013 (Cislo, CisDod, Cena1, Cena2, Cena3) values (:Cislo, :CisDod, 0, 0, :Cena3)"));
        }
    }

    // Clears what the supplier's rows hold from the previous file, so that an item missing from
    // the new one does not keep an old stock or offer price. It runs in the same transaction as
    // the reading, so rolling back a failed run brings the old values back.
    void reset()
    {
        db::Query q(tr_, nabidka() ? QStringLiteral("update S123 set CenaNab = 0 where CisDod = :CisDod and CenaNab > 0")
                                   : QStringLiteral("update S123 set DatStav = null, Stav = 0 where CisDod = :CisDod"));
        q.ParamByName(QStringLiteral("CisDod")).setInteger(d_.CisDod);
        q.ExecQuery();
    }

    void zacatek(const char* druh)
    {
        // The warning needs all three data to be missing; it does not stop the run, it only
        // travels back in the result.
        if (!m_.ma("EAN") && !m_.ma("JK") && !m_.ma("STAV"))
            v_.varovani = S("Nedostatečná definice údajů ") + QLatin1String(druh);
        // The order matters here: the flags first, then the clearing of old values, and priprav
        // last, because it builds the update from the flags.
        zapisStav_ = !nabidka() && (c_ != TCtenar::CenikCSV || m_.ma("STAV"));
        zapisCenu_ = !nabidka() && m_.ma("CENA");
        zapisCNab_ = nabidka();
        // A price list without a stock column must not clear the stock that another file has
        // brought.
        if (c_ != TCtenar::CenikCSV || m_.ma("STAV") || nabidka()) reset();
        priprav();
    }

    // Called before every line or item; a value left over would be written to the next item when
    // its own field is missing. rokDOT_ is not cleared, because spar works it out again before a
    // stock line can be written.
    void vycistiRadek()
    {
        aEAN_.clear(); aJK_.clear(); aVyr_.clear(); aText_.clear(); aPozn_.clear();
        cisPol_.clear(); zpusob_.clear(); tStav_.clear(); tCena_.clear(); tPCena_.clear();
        stavSkladu_ = cenaNakupu_ = cenaProdBD_ = Currency();
        s010_.clear();
        vybrany_ = {};
    }

    // Adds to s010_ without clearing it; the callers clear it before a new key. With `presne`
    // false a row stays only if its code without the zeros at its end equals the text: "1234"
    // accepts "123400" but not "12345".
    void nactiKandidaty(db::Query& q, const char* param, const QString& text, bool presne)
    {
        q.ParamByName(QLatin1String(param)).setString(text);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            Kandidat k{q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), q.FieldByName(QStringLiteral("POPIS")).AsString(),
                       q.FieldByName(QStringLiteral("JK")).AsString().trimmed(), q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed()};
            if (k.cislo.isEmpty()) continue;   // a barcode row of an item that is gone
            if (presne || OrizniZprava(QLatin1Char('0'), k.jk) == text) s010_.push_back(k);
        }
        // The statement is used again for the next key, so its cursor is closed here.
        q.Close();
    }

    // Chooses one of the candidates and puts its number into cisPol_. A single candidate is taken
    // even if the manufacturer differs, and without a manufacturer the first one wins. With
    // several, the description must contain the manufacturer, otherwise the line stays unmatched
    // although items were found.
    bool vyber()
    {
        if (s010_.empty()) return false;
        if (s010_.size() == 1 || aVyr_.isEmpty()) {
            vybrany_ = s010_.front();
        } else {
            auto it = std::find_if(s010_.begin(), s010_.end(), [&](const Kandidat& k) { return k.popis.toUpper().contains(aVyr_); });
            if (it == s010_.end()) return false;
            vybrany_ = *it;
        }
        cisPol_ = vybrany_.cislo;
        return true;
    }

    // The way of matching is noted as soon as a candidate exists, even if vyber then refuses them
    // all.
    bool hledejEAN(const QString& ean)
    {
        s010_.clear();
        nactiKandidaty(*qEAN_, "EAN", ean.left(15), true);
        if (!s010_.empty()) zpusob_ = QStringLiteral("EAN");
        return vyber();
    }

    // Tries the code in ever looser forms until one brings candidates, and zpusob_ records which:
    // "JK" as written, "JK*1" without zeros at its end, "JK*2" with one or two zeros put in front.
    // For "12345" the last two attempts are "012345" and "0012345".
    bool hledejJK(const QString& jk)
    {
        s010_.clear();
        QString t = jk;
        // Searching from the second character keeps a hyphen at the very start; "12345-67" is
        // looked up as "12345".
        const qsizetype pomlcka = t.indexOf(QLatin1Char('-'), 1);
        if (pomlcka > 0) t = t.left(pomlcka);
        zpusob_ = QStringLiteral("JK");
        nactiKandidaty(*qJK_, "JK", t, true);
        if (s010_.empty()) {
            t = OrizniZprava(QLatin1Char('0'), t);
            zpusob_ = QStringLiteral("JK*1");
            nactiKandidaty(*qJKs_, "JK", t, false);
            for (int i = 0; i < 2 && s010_.empty(); ++i) {
                t.prepend(QLatin1Char('0'));
                zpusob_ = QStringLiteral("JK*2");
                nactiKandidaty(*qJKs_, "JK", t, false);
            }
        }
        // The protocol thus shows the form of the code that was searched last, not the one in the
        // file.
        aJK_ = t;
        return vyber();
    }

    // Finds the item of a delimited line. EAN has priority, and the JK code is tried when EAN is
    // missing, unknown or refused by vyber.
    bool spar(bool dot)
    {
        if (aEAN_.isEmpty() && aJK_.isEmpty()) return false;
        if (dot) {
            rokDOT_ = RokDOT(aText_, n_.rokSkladu);
            // Tyres three or more years older than the stock year are left out: with the stock
            // year 2024, DOT 2021 is refused and DOT 2022 passes. A text without a DOT yields the
            // stock year and so passes.
            if (rokDOT_ <= n_.rokSkladu - 3) return false;
        }
        if (!aEAN_.isEmpty() && hledejEAN(aEAN_)) return true;
        if (!aJK_.isEmpty()) return hledejJK(aJK_);
        return false;
    }

    // The supplier line of the matched item.
    void zapisS123()
    {
        // Several lines may lead to one item with different DOT years. The newest year wins: after
        // 2023 a line of 2022 is dropped and not counted, while a line of the same year writes
        // again.
        if (!m_.duplJK.isEmpty() && !aText_.isEmpty()) {
            auto it = p123_.find(cisPol_);
            if (it != p123_.end() && it->second > rokDOT_) return;
            p123_[cisPol_] = rokDOT_;
        }
        const QString ean = aEAN_.left(15);
        // Looks whether the supplier already has a row of the item, which decides between the
        // update and the insert below.
        qPocet_->ParamByName(QStringLiteral("CisDod")).setInteger(d_.CisDod);
        qPocet_->ParamByName(QStringLiteral("Cislo")).setString(cisPol_);
        qPocet_->ExecQuery();
        const bool je = qPocet_->FieldByName(QStringLiteral("POCET")).AsInteger() > 0;
        qPocet_->Close();
        const QString pozn = aPozn_.left(100);
        if (je) {
            db::Query& u = *qUprav_;
            u.ParamByName(QStringLiteral("EAN")).setString(ean);
            if (nabidka()) {
                u.ParamByName(QStringLiteral("CenaNab")).setCurrency(cenaNakupu_);
            } else {
                // These conditions repeat the ones in priprav: a parameter may be set only if its
                // column was put into the update.
                if (zapisCenu_) u.ParamByName(QStringLiteral("Cena")).setCurrency(cenaNakupu_);
                if (zapisStav_) {
                    u.ParamByName(QStringLiteral("Stav")).setCurrency(stavSkladu_);
                    // A file without a usable date must write null; otherwise the prepared
                    // statement would be left without a value for this line.
                    if (datStavu_.isValid()) u.ParamByName(QStringLiteral("DatStav")).setDateTime(datStavu_);
                    else u.ParamByName(QStringLiteral("DatStav")).setNull();
                }
            }
            u.ParamByName(QStringLiteral("Poznamka")).setString(pozn);
            u.ParamByName(QStringLiteral("CisDod")).setInteger(d_.CisDod);
            u.ParamByName(QStringLiteral("Cislo")).setString(cisPol_);
            u.ExecQuery();
        } else {
            doklady::VkladRadku& i = *vS123_;
            // The same insert serves all the new rows of the run, so the columns filled only on
            // some of the paths below are emptied first and nothing of the previous item gets into
            // this one.
            for (const char* p : {"STAV", "DATSTAV", "CENA", "CENANAB", "DATUM", "STAV2", "PCENA", "EVIDCIS"})
                i.nastav(QLatin1String(p), QVariant());
            i.nastav(QStringLiteral("CISDOD"), d_.CisDod);
            const QVariant dat = datStavu_.isValid() ? QVariant(datStavu_) : QVariant();
            // A new row gets its stock even from a run that brings only prices; the amount is then
            // 0, as no stock text was read.
            if (zapisStav_ || zapisCenu_) {
                i.nastav(QStringLiteral("DATUM"), programtime::now());
                i.nastav(QStringLiteral("STAV"), QVariant::fromValue(stavSkladu_));
                i.nastav(QStringLiteral("DATSTAV"), dat);
            }
            if (zapisCenu_) i.nastav(QStringLiteral("CENA"), QVariant::fromValue(cenaNakupu_));
            // A row created by an offer starts with zero stock and zero price; only the offer
            // price carries a value.
            if (zapisCNab_) {
                i.nastav(QStringLiteral("DATUM"), programtime::now());
                i.nastav(QStringLiteral("STAV"), QVariant::fromValue(Currency()));
                i.nastav(QStringLiteral("DATSTAV"), dat);
                i.nastav(QStringLiteral("CENA"), QVariant::fromValue(Currency()));
                i.nastav(QStringLiteral("CENANAB"), QVariant::fromValue(cenaNakupu_));
            }
            i.nastav(QStringLiteral("POZNAMKA"), pozn);
            i.nastav(QStringLiteral("CISLO"), cisPol_);
            i.nastav(QStringLiteral("EAN"), ean);
            i.proved();
        }
        // Counts the written lines, so an item that appears twice in the file counts twice.
        ++v_.pocetPol;
    }

    // The item's own prices and the supplier purchase price of a price list.
    void zapisCenuPolozky()
    {
        // Stays zero for any other VAT kind, so the price with tax is then worked out at a zero
        // rate.
        Currency sazba;
        if (vybrany_.typD == QLatin1String("1")) sazba = n_.dph1;
        else if (vybrany_.typD == QLatin1String("2")) sazba = n_.dph2;
        else if (vybrany_.typD == QLatin1String("8")) sazba = n_.dph3;
        const Currency p = cenaProdBD_;
        // The size of the price decides the rounding, so a negative price falls into the same band
        // as a positive one.
        const Currency ap = p < Currency() ? -p : p;
        // The number of decimals of the price with tax, fewer for larger prices. With the default
        // limits 500, 10 and 0, a price of 750 gets 0 decimals, 120 gets 1 and 5 gets 2; three
        // decimals need a third limit above the price.
        const int des = ap >= n_.zaokPC0 ? 0 : ap >= n_.zaokPC1 ? 1 : ap >= n_.zaokPC2 ? 2 : 3;
        const Currency pd = doklad::CenaSDani(p, sazba, doklad::NaDesetinna(des)).value_or(Currency());
        qSoucetSkl_->ParamByName(QStringLiteral("Cislo")).setString(cisPol_);
        qSoucetSkl_->ExecQuery();
        // The item counts as out of stock when its balances add up to exactly zero.
        const bool bezZasoby = qSoucetSkl_->FieldByName(QStringLiteral("STAV")).AsCurrency() == Currency();
        qSoucetSkl_->Close();
        // A missing or zero selling price leaves the item's own prices as they are.
        if (p != Currency()) {
            qS010_->ParamByName(QStringLiteral("PCena")).setCurrency(p);
            qS010_->ParamByName(QStringLiteral("PCenaD")).setCurrency(pd);
            qS010_->ParamByName(QStringLiteral("Cislo")).setString(cisPol_);
            qS010_->ExecQuery();
        }
        // Only without stock may the purchase price become the average price; with goods on hand
        // the average belongs to them and is kept.
        if (bezZasoby) {
            qPrum_->ParamByName(QStringLiteral("PrumCena1")).setCurrency(cenaNakupu_);
            qPrum_->ParamByName(QStringLiteral("Cislo")).setString(cisPol_);
            qPrum_->ExecQuery();
        }
        qS013u_->ParamByName(QStringLiteral("Cena3")).setCurrency(cenaNakupu_);
        qS013u_->ParamByName(QStringLiteral("Cislo")).setString(cisPol_);
        qS013u_->ParamByName(QStringLiteral("CisDod")).setInteger(d_.CisDod);
        qS013u_->ExecQuery();
        // No changed row means the supplier has no price row for this item yet, so one is inserted
        // with the other two prices at zero.
        if (qS013u_->RowsAffected() == 0) {
            qS013i_->ParamByName(QStringLiteral("Cena3")).setCurrency(cenaNakupu_);
            qS013i_->ParamByName(QStringLiteral("Cislo")).setString(cisPol_);
            qS013i_->ParamByName(QStringLiteral("CisDod")).setInteger(d_.CisDod);
            qS013i_->ExecQuery();
        }
    }

    // Writes one protocol line, provided that the run keeps a history and the definition wants
    // lines of this outcome. The amounts go in as texts, so a value that could not be read as a
    // number can still be seen there.
    void protokol(int radek, bool zpracovano)
    {
        if (!qProt_ || !d_.ZapisProtokolu(zpracovano)) return;
        db::Query& q = *qProt_;
        q.ParamByName(QStringLiteral("CisProt")).setInteger(v_.cisProt);
        q.ParamByName(QStringLiteral("Radek")).setInteger(radek);
        q.ParamByName(QStringLiteral("EAN")).setString(aEAN_.left(30));
        q.ParamByName(QStringLiteral("JK")).setString(aJK_.left(30));
        q.ParamByName(QStringLiteral("Vyrobce")).setString(aVyr_.left(30));
        q.ParamByName(QStringLiteral("TextPol")).setString(aText_.left(80));
        q.ParamByName(QStringLiteral("Stav")).setString(tStav_.left(30));
        q.ParamByName(QStringLiteral("Cena")).setString(tCena_.left(30));
        q.ParamByName(QStringLiteral("PCena")).setString(tPCena_.left(30));
        // The item number is given only for a processed line; an unmatched one keeps the column
        // empty.
        q.ParamByName(QStringLiteral("Cislo")).setString(zpracovano ? cisPol_ : QString());
        q.ParamByName(QStringLiteral("Zpusob")).setString(zpusob_);
        q.ParamByName(QStringLiteral("PocPol")).setInteger(int(s010_.size()));
        q.ParamByName(QStringLiteral("Poznamka")).setString(aPozn_.left(300));
        q.ExecQuery();
    }

    void ctiCSV()
    {
        QFile f(s_.mistni);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("Soubor nelze otevřít: " + s_.mistni.toStdString()));
        // Tested before the content is read, so an oversized file never gets into memory.
        if (f.size() > kMaxSouborCSV) throw std::runtime_error("Soubor je příliš velký.");
        // The text is cut into lines as they are read: a file of a hundred
        // megabytes is held once, not again as a list of its lines.
        const QString text = TextSouboruCeniku(f.readAll());
        f.close();
        RadkyTextu radky(text);
        // Every line of a whole file ends with its line end: a last line
        // without one is where the file was cut (a price "125,50" read as "1").
        if (radky.size() > 0 && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
            odmitni(radky.size(), S("neúplný: chybí konec řádku"));
        // Comes after the check for a cut file and before the first line: from here on the old
        // values are cleared and the statements are ready.
        zacatek("CSV");
        // A price list also brings its code, name and VAT rate into its document.
        static const char* kody[] = {"EAN", "JK", "STAV", "CENA", "PCENA", "VYROBCE", "TEXTPOL", "TEXTPOL2",
                                     "TEXTPOL3", "TEXTPOL4", "TEXTPOL5", "POZNAMKA", "CISLO", "NAZEV", "SAZBADPH"};
        // Column numbers counted from 1. They start from the numbers in the map, where 0 means
        // that the column is known by its title, and the line of titles below fills those in.
        QHash<QString, int> sloupce;
        for (const char* k : kody) sloupce[QLatin1String(k)] = m_.cislo(k);
        int sloupecDatumu = 0;
        const int celkem = int(radky.size());
        for (int r = 1; r <= celkem; ++r) {
            vycistiRadek();
            const QString radek = radky.dalsi();
            const QStringList pole = poleRadku(radek);
            if (r == d_.CSV_Head) {
                for (int i = 0; i < pole.size(); ++i) {
                    const QString t = pole[i].toUpper();
                    // A code missing from the map has an empty name, which would equal an empty
                    // title and give that code a wrong column.
                    if (t.isEmpty()) continue;
                    for (const char* k : kody)
                        if (m_.jmeno(k) == t && (cenik() || qstrcmp(k, "PCENA") != 0)) sloupce[QLatin1String(k)] = i + 1;
                }
            }
            // This date does not depend on the map: the title is looked for in the first line and
            // its value taken from the same column of the second. A value that is no date is
            // replaced by today.
            if (r == 1)
                for (int i = 0; i < pole.size(); ++i)
                    if (pole[i].toUpper() == QLatin1String("ISSUE DATE")) sloupecDatumu = i + 1;
            if (r == 2 && sloupecDatumu > 0 && sloupecDatumu <= pole.size()) {
                const QDate dt = QDate::fromString(pole[sloupecDatumu - 1], QStringLiteral("yyyy-MM-dd"));
                datStavu_ = QDateTime(dt.isValid() ? dt : programtime::today(), QTime(0, 0));
            }
            bool zpracovano = false;
            // Lines before the first data line are not matched or written; they only reach the
            // protocol as unprocessed.
            if (r >= d_.CSV_Data) {
                // Returns an empty text for a column that is not mapped or lies beyond the end of
                // this line, so the code below needs no checks of its own.
                auto hodnota = [&](const char* k) {
                    const int i = sloupce.value(QLatin1String(k));
                    return i > 0 && i <= pole.size() ? pole[i - 1] : QString();
                };
                // A line of nothing but separators is no line of the document.
                const bool radekCeniku = cenik() && std::any_of(pole.begin(), pole.end(), [](const QString& x) { return !x.isEmpty(); });
                RadekDokladu doklad;
                // Checked before the line is matched, so a damaged line refuses the file before
                // any of its values are written.
                if (radekCeniku) doklad = radekDokladu(r, radek, sloupce, hodnota);
                aEAN_ = hodnota("EAN");
                aJK_ = hodnota("JK");
                tStav_ = hodnota("STAV").replace(QLatin1Char('.'), QLatin1Char(','));
                tCena_ = NormalizujCenu(hodnota("CENA"));
                if (cenik()) tPCena_ = NormalizujCenu(hodnota("PCENA"));
                // Upper case, because vyber compares it with the description in upper case.
                aVyr_ = hodnota("VYROBCE").toUpper();
                aText_ = hodnota("TEXTPOL");
                for (const char* k : {"TEXTPOL2", "TEXTPOL3", "TEXTPOL4", "TEXTPOL5"}) {
                    const QString t = hodnota(k);
                    if (!t.isEmpty()) aText_ += QLatin1Char(' ') + t;
                }
                aPozn_ = hodnota("POZNAMKA");
                // The age of tyres is tested only for stock levels, not for price lists or offers.
                if (spar(c_ == TCtenar::StavyCSV)) {
                    zpracovano = true;
                    if (nabidka()) {
                        cenaNakupu_ = CastkaZTextu(tCena_);
                    } else {
                        // Suppliers write stock as ">20" or "20+"; the signs and blanks, the
                        // no-break space included, are removed, and both become 20.
                        static const QRegularExpression znakyStavu(QStringLiteral("[>+ \\x{00a0}]"));
                        static const QRegularExpression znakyCeny(QStringLiteral("[€ \\x{00a0}]"));
                        tStav_.remove(znakyStavu);
                        tCena_.remove(znakyCeny);
                        tPCena_.remove(znakyCeny);
                        stavSkladu_ = CastkaZTextu(tStav_);
                        cenaNakupu_ = CastkaZTextu(tCena_);
                        cenaProdBD_ = CastkaZTextu(tPCena_);
                    }
                    // Both writes use cisPol_ and vybrany_ set by the successful spar above, so
                    // they may run only in this branch.
                    zapisS123();
                    if (cenik()) zapisCenuPolozky();
                }
                // Unmatched lines get into the document too, without an item number. It is written
                // after the match, because the item may also supply the VAT rate.
                if (radekCeniku) zapisRadekDokladu(doklad, zpracovano);
            }
            // Runs last, so that it records the cleaned texts and the result of the match.
            protokol(r, zpracovano);
            if (prubeh_) prubeh_(r, celkem);
        }
        // Includes the titles and other lines before the data, unlike the count of written lines.
        v_.pocetCel = celkem;
    }

    // ---- the price-list document
    // A price list read by its definition becomes a price-list document of
    // the definition's supplier: every data line of the file one line of it,
    // with the item it was matched to. A damaged line refuses the whole file.
    struct RadekDokladu {
        QString kod, text, ean, jk;
        // An empty optional means that the file gave no amount and is stored as null, which keeps
        // it apart from a written zero.
        std::optional<Currency> cena, pcena, sazba;
    };
    // Zero until the first line of the document is written; zapisRadekDokladu uses that to create
    // the header once.
    int64_t evidCis_ = 0;
    int radekDokladu_ = 0;
    std::unique_ptr<doklady::VkladRadku> vS122_;

    // Does not return: it raises the refusal naming the line, numbered from 1 as in the file, and
    // the runner then rolls the whole run back. Offers and stock levels come here too when their
    // last line is cut, hence the three endings.
    [[noreturn]] void odmitni(int r, const QString& co) const
    {
        const QString konec = cenik() ? S("Ceník nebyl načten !") : nabidka() ? S("Nabídka nebyla načtena !")
                                                                             : S("Stavy nebyly načteny !");
        throw TOdmitnutiUkonu(S("Řádek %1 souboru je %2.\r").arg(r).arg(co) + konec, false);
    }

    // The fields of a line as written, empty ones at its end counted too.
    static int pocetPoli(const QString& radek)
    {
        // The separator is judged from the line itself in the order tab, semicolon, bar, comma, so
        // "12,50;ks" counts as two fields and not as a decimal comma splitting the price.
        const QChar odd = radek.contains(QLatin1Char('\t')) ? QLatin1Char('\t')
                          : radek.contains(QLatin1Char(';')) ? QLatin1Char(';')
                          : radek.contains(QLatin1Char('|')) ? QLatin1Char('|') : QLatin1Char(',');
        int n = 1;
        bool uvozovky = false;
        for (QChar ch : radek) {
            // A separator inside quotes does not count, and a doubled quote switches twice and so
            // changes nothing. A1;"x;y";; has 4 fields, the last two empty, though poleRadku would
            // return only 2; that is how an empty value is told from a cut line.
            if (ch == QLatin1Char('"')) uvozovky = !uvozovky;
            else if (ch == odd && !uvozovky) ++n;
        }
        return n;
    }

    template <class Hodnota>
    RadekDokladu radekDokladu(int r, const QString& radek, const QHash<QString, int>& sloupce, Hodnota hodnota) const
    {
        // Control characters do not belong in a text line; the tab is let through because it may
        // be the separator.
        for (QChar ch : radek)
            if (ch.unicode() < 32 && ch != QLatin1Char('\t')) odmitni(r, S("poškozený: obsahuje binární data"));
        // a line short of a column the map reads is cut: its value would be nothing
        static const QHash<QString, QString> nazvy = {
            {QStringLiteral("CENA"), S("cena")}, {QStringLiteral("PCENA"), S("prodejní cena")},
            {QStringLiteral("SAZBADPH"), S("sazba DPH")}, {QStringLiteral("STAV"), S("stav")},
            {QStringLiteral("NAZEV"), S("název")}, {QStringLiteral("CISLO"), S("číslo")},
            {QStringLiteral("VYROBCE"), S("výrobce")}, {QStringLiteral("POZNAMKA"), S("poznámka")}};
        const int poli = pocetPoli(radek);
        int chybi = 0;
        QString coChybi;
        // Looks for the lowest missing column, as the hash has no fixed order: in a line of 3
        // fields with stock in column 4 and price in column 5, the message names column 4. An
        // unmapped code has column 0 and can never be missing.
        for (auto it = sloupce.constBegin(); it != sloupce.constEnd(); ++it)
            if (it.value() > poli && (chybi == 0 || it.value() < chybi)) chybi = it.value(), coChybi = it.key();
        // A code without a name of its own in the table above is shown as the code itself.
        if (chybi > 0) odmitni(r, S("neúplný: chybí sloupec %1 (%2)").arg(chybi).arg(nazvy.value(coChybi, coChybi)));
        static const QRegularExpression znakyCeny(QStringLiteral("[€ \\x{00a0}]"));
        // Stricter than the reading of amounts for S123, where a text that is no number becomes 0:
        // here an empty field gives no value and an unreadable one refuses the file. The message
        // quotes the text as it stood in the file.
        auto castka = [&](const char* k, const char* nazev) -> std::optional<Currency> {
            const QString puvodni = hodnota(k);
            const QString t = NormalizujCenu(puvodni).remove(znakyCeny);
            if (t.isEmpty()) return std::nullopt;
            const std::optional<Currency> c = PrectiCastku(t);
            if (!c) odmitni(r, S("poškozený: %1 „%2“ není číslo").arg(S(nazev), puvodni));
            return c;
        };
        RadekDokladu d;
        d.cena = castka("CENA", "cena");
        d.pcena = castka("PCENA", "prodejní cena");
        {
            const QString puvodni = hodnota("SAZBADPH");
            QString t = puvodni;
            // "21 %" is read as 21. A rate of 0 is a value of its own and stays apart from an
            // empty field, for which zapisRadekDokladu may take the item's rate.
            t.remove(QLatin1Char('%')).remove(znakyCeny);
            if (!t.isEmpty()) {
                d.sazba = PrectiCastku(t);
                if (!d.sazba) odmitni(r, S("poškozený: sazba DPH „%1“ není číslo").arg(puvodni));
                if (*d.sazba < Currency() || *d.sazba > Currency::fromInt(100))
                    odmitni(r, S("poškozený: sazba DPH „%1“ není mezi 0 a 100").arg(puvodni));
            }
        }
        // Without a mapped item code, the JK code serves as the code of the line.
        d.kod = m_.ma("CISLO") ? hodnota("CISLO") : hodnota("JK");
        if (m_.ma("NAZEV")) {
            d.text = hodnota("NAZEV");
        } else {
            d.text = hodnota("TEXTPOL");
            for (const char* k : {"TEXTPOL2", "TEXTPOL3", "TEXTPOL4", "TEXTPOL5"}) {
                const QString t = hodnota(k);
                if (!t.isEmpty()) d.text += QLatin1Char(' ') + t;
            }
        }
        d.ean = hodnota("EAN");
        d.jk = hodnota("JK");
        return d;
    }

    // Creates the header of the price-list document and prepares the insert of its lines. It is
    // called for the first line to be written, so a file without data lines leaves no empty
    // document behind.
    void zalozDoklad()
    {
        db::Query q(tr_);
        evidCis_ = DalsiNepouziteCislo(QStringLiteral("CN"), TS002.KnihaCenD, q, QStringLiteral("S121"), QStringLiteral("EVIDCIS"));
        // Zero or less means that the series gave no number; without one the document cannot
        // exist, so the whole run is refused.
        if (evidCis_ <= 0) throw TOdmitnutiUkonu(S("Číselná řada ceníků (CN) nedává další číslo !\rCeník nebyl načten !"), false);
        doklady::VkladRadku h(tr_, QStringLiteral("S121"));
        h.nastav(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(evidCis_));
        h.nastav(QStringLiteral("DATUM"), programtime::today());
        h.nastav(QStringLiteral("NAZEVDO"), d_.NazevDO.trimmed().left(40));
        h.nastav(QStringLiteral("CISDOD"), d_.CisDod);
        // A file picked by hand carries no partner's name, so the name of the local file stands
        // in.
        const QString nazev = s_.nazev.trimmed().isEmpty() ? QFileInfo(s_.mistni).fileName() : s_.nazev.trimmed();
        h.nastav(QStringLiteral("NAZEVS"), nazev.left(100));
        h.nastav(QStringLiteral("TYP"), d_.Typ);
        h.nastav(QStringLiteral("ZDROJ"), d_.Zdroj);
        const QString mena = d_.Mena.trimmed().toUpper();
        // An empty currency means Czech crowns; anything longer is cut to three characters.
        h.nastav(QStringLiteral("MENA"), mena.isEmpty() ? QStringLiteral("CZK") : mena.left(3));
        h.nastav(QStringLiteral("CU"), n_.cu);
        h.nastav(QStringLiteral("DATZAPIS"), programtime::now());
        h.nastav(QStringLiteral("POZNAMKA"), (S("Načteno nastavením ") + d_.NazevCeniku.trimmed()).left(500));
        h.proved();
        vS122_ = std::make_unique<doklady::VkladRadku>(tr_, QStringLiteral("S122"));
        v_.evidCis = evidCis_;
    }

    void zapisRadekDokladu(const RadekDokladu& d, bool sparovano)
    {
        if (!evidCis_) zalozDoklad();
        // A missing amount is written as null, not as zero.
        auto castka = [](const std::optional<Currency>& c) { return c ? QVariant::fromValue(*c) : QVariant(); };
        std::optional<Currency> sazba = d.sazba;
        // Only a matched line can borrow a rate; for an unmatched one, or for another VAT kind,
        // the rate stays null.
        if (!sazba && sparovano) {
            // Without a rate in the file, the rate of the item's VAT type.
            if (vybrany_.typD == QLatin1String("1")) sazba = n_.dph1;
            else if (vybrany_.typD == QLatin1String("2")) sazba = n_.dph2;
            else if (vybrany_.typD == QLatin1String("8")) sazba = n_.dph3;
        }
        doklady::VkladRadku& i = *vS122_;
        i.nastav(QStringLiteral("EVIDCIS"), QVariant::fromValue<qint64>(evidCis_));
        // The document numbers its own lines from 1 without gaps, so the number differs from the
        // line of the file when titles or blank lines were left out.
        i.nastav(QStringLiteral("RADEK"), ++radekDokladu_);
        i.nastav(QStringLiteral("KOD"), d.kod.left(30));
        i.nastav(QStringLiteral("TEXT1"), d.text.left(60));
        // The file brings one purchase price, and all three price columns start from it.
        i.nastav(QStringLiteral("CENA1"), castka(d.cena));
        i.nastav(QStringLiteral("CENA2"), castka(d.cena));
        i.nastav(QStringLiteral("CENA"), castka(d.cena));
        i.nastav(QStringLiteral("PCENA"), castka(d.pcena));
        i.nastav(QStringLiteral("SAZBADPH"), castka(sazba));
        i.nastav(QStringLiteral("CISLO"), sparovano ? QVariant(cisPol_.left(15)) : QVariant());
        i.nastav(QStringLiteral("CARKOD"), d.ean.left(15));
        i.nastav(QStringLiteral("JK"), d.jk.left(30));
        // Marks the line for writing; "A" is also the value RadkyKAktualizaci looks for in the
        // prepared lines.
        i.nastav(QStringLiteral("ZAPIS"), QStringLiteral("A"));
        i.proved();
        ++v_.pocetRadku;
    }

    // ---- XML
    bool polozka_ = false, nalezeno_ = false;
    // The number of the XML item being read; 0 means that no item has begun, and the mapped
    // elements are then ignored.
    int citac_ = 0;
    bool feed_ = false;
    // The values of one feed item under the column names of S010, gathered element by element and
    // handed over to the insert as they are.
    QHash<QString, QVariant> hodnoty_;
    Currency vyska_, sirka_, hloubka_, sazbaXML_;
    std::unique_ptr<db::Query> qKlic_, qUpravPol_;
    std::unique_ptr<doklady::VkladRadku> vS010_;
    QString klicPole_;

    // Both XML readers walk the parsed tree the same way. A stock file goes through zacatek and so
    // clears the supplier's old stock, while a feed works on the item master and prepares its own
    // statements.
    void ctiXML(bool feed)
    {
        feed_ = feed;
        QFile f(s_.mistni);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("Soubor nelze otevřít: " + s_.mistni.toStdString()));
        if (f.size() > xml::kMaxBytes) throw std::runtime_error("Soubor je příliš velký.");
        QByteArray obsah = f.readAll();
        // For XML, CSV_Head states the encoding instead of a line number: 2 puts the UTF-16
        // little-endian mark in front, and 1 the UTF-8 mark, the latter for feeds only. A file
        // that already begins with the mark is left as it is.
        if (d_.CSV_Head == 2 && !obsah.startsWith("\xff\xfe")) obsah.prepend("\xff\xfe");
        if (feed && d_.CSV_Head == 1 && !obsah.startsWith("\xef\xbb\xbf")) obsah.prepend("\xef\xbb\xbf");
        QString chyba;
        const xml::Document doc = xml::parse(obsah, &chyba);
        if (doc.isNull()) throw std::runtime_error(chyba.toStdString());
        if (feed) {
            if (!m_.ma("EAN") && !m_.ma("JK") && !m_.ma("STAV")) v_.varovani = S("Nedostatečná definice údajů XML");
            pripravFeed();
        } else {
            zacatek("XML");
        }
        vycistiRadek();
        projdi(doc.root());
        // An item is finished when the next one begins, so the last one has to be finished here.
        if (citac_ > 0) dokonciPolozku();
        v_.pocetCel = citac_;
    }

    // The protocol goes first: for a feed it reports polozka_, which zapisPolozkuFeedu sets back
    // to false.
    void dokonciPolozku()
    {
        if (feed_) {
            protokol(citac_, polozka_);
            zapisPolozkuFeedu();
        } else {
            protokol(citac_, nalezeno_);
            if (nalezeno_) zapisS123();
        }
    }

    // Goes through the tree depth first, so the elements come in the order of the file. Names are
    // compared in upper case, as the map holds them.
    void projdi(_xmlNode* uzel)
    {
        if (!uzel) return;
        const QString jmeno = xml::name(uzel).toUpper();
        const std::vector<_xmlNode*> deti = xml::children(uzel);
        // An element with children has no text of its own for this purpose and passes its name as
        // the value.
        const QString hodnota = deti.empty() ? xml::text(uzel) : jmeno;
        if (!feed_ && jmeno == QLatin1String("ISSUEDATE")) {
            // Without the hyphens both common forms of the date, with them or without, are read
            // the same way; a value that is no date gives today.
            const QDate dt = QDate::fromString(QString(hodnota).remove(QLatin1Char('-')), QStringLiteral("yyyyMMdd"));
            datStavu_ = QDateTime(dt.isValid() ? dt : programtime::today(), QTime(0, 0));
        } else if (!feed_ && jmeno == QLatin1String("ISSUETIME")) {
            const QString t = QString(hodnota).remove(QLatin1Char('-'));
            // Takes hours and minutes from the first four characters, so "143000" gives 14:30. The
            // time is added to the current date of the state, which ISSUEDATE has set to midnight
            // if it came first; an unreadable time changes nothing.
            const QTime cas = QTime::fromString(t.left(2) + QLatin1Char(':') + t.mid(2, 2), QStringLiteral("HH:mm"));
            if (cas.isValid() && datStavu_.isValid()) datStavu_ = datStavu_.addSecs(QTime(0, 0).secsTo(cas));
        }
        // A new list starts the count again, and elements between its beginning and its first item
        // are passed over.
        if (!m_.fnMain.isEmpty() && jmeno == m_.fnMain) citac_ = 0;
        if (!m_.fnItem.isEmpty() && jmeno == m_.fnItem) {
            // The previous item must be written before novaPolozka clears the members it is
            // written from.
            if (citac_ > 0) dokonciPolozku();
            novaPolozka();
            ++citac_;
            // The total is not known while the tree is being walked, so 0 is reported instead.
            if (prubeh_) prubeh_(citac_, 0);
        } else if (citac_ > 0) {
            feed_ ? prvekFeedu(jmeno, hodnota) : prvekStavu(jmeno, hodnota);
        }
        for (_xmlNode* d : deti) projdi(d);
    }

    void novaPolozka()
    {
        vycistiRadek();
        nalezeno_ = false;
        // The defaults of a new feed item, valid unless the file or the constants of the map
        // replace them. The number starts as null, and an item that never gets one is not
        // inserted.
        if (feed_) {
            polozka_ = true;
            vyska_ = sirka_ = hloubka_ = Currency();
            hodnoty_[QStringLiteral("CISLO")] = QVariant();
            hodnoty_[QStringLiteral("MJ")] = QStringLiteral("ks");
            hodnoty_[QStringLiteral("SK")] = QStringLiteral("30");
            for (const char* k : {"DRUH", "TYPC", "TYP1", "TYP2"}) hodnoty_[QLatin1String(k)] = QStringLiteral("1");
            hodnoty_[QStringLiteral("TYPD")] = QStringLiteral("2");
            hodnoty_[QStringLiteral("CARKOD")] = QVariant();
            hodnoty_[QStringLiteral("JK")] = QVariant();
            // Zero marks a price as not given; zapisPolozkuFeedu relies on that when it derives
            // one price from the other.
            for (const char* k : {"CENA", "PCENA", "PCENAD", "VAHA", "OBJEM"}) hodnoty_[QLatin1String(k)] = QVariant::fromValue(Currency());
        }
    }

    // Takes one element of a stock item. Data missing from the map have an empty name, which no
    // element has, so they never match. The amounts are read whether or not the item has been
    // found yet, because the order of the elements is up to the supplier.
    void prvekStavu(const QString& jmeno, const QString& hodnota)
    {
        if (jmeno == m_.jmeno("EAN")) {
            aEAN_ = hodnota;
            // The key that comes first in the file and finds an item wins, and later keys do not
            // search again. The manufacturer takes part in the choice only if its element has been
            // read by then.
            if (!nalezeno_) nalezeno_ = hledejEAN(hodnota);
        }
        if (jmeno == m_.jmeno("JK")) {
            aJK_ = hodnota.left(30);
            if (!nalezeno_) {
                nalezeno_ = hledejJK(hodnota);
                // hledejJK leaves the form it searched last in aJK_; this puts the code of the
                // file back for the protocol.
                aJK_ = hodnota.left(30);
            }
        }
        if (jmeno == m_.jmeno("STAV")) {
            tStav_ = hodnota;
            QString t = hodnota;
            // The protocol keeps the text as written, while the amount is read from a cleaned
            // copy: ">20.5" becomes "20,5".
            t.remove(QLatin1Char('>')).remove(QLatin1Char('+')).replace(QLatin1Char('.'), QLatin1Char(','));
            stavSkladu_ = CastkaZTextu(t);
        }
        if (jmeno == m_.jmeno("CENA")) {
            tCena_ = hodnota;
            cenaNakupu_ = CastkaZTextu(QString(hodnota).replace(QLatin1Char('.'), QLatin1Char(',')));
        }
        textProtokolu(jmeno, hodnota);
    }

    // Shared by both XML readers. TEXTPOL starts the text anew and the further parts are added in
    // the order of the file, so parts that come before TEXTPOL are replaced by it.
    void textProtokolu(const QString& jmeno, const QString& hodnota)
    {
        if (jmeno == m_.jmeno("TEXTPOL")) aText_ = hodnota.left(80);
        for (const char* k : {"TEXTPOL2", "TEXTPOL3", "TEXTPOL4", "TEXTPOL5"})
            if (jmeno == m_.jmeno(k) && !hodnota.isEmpty()) aText_ = aText_.left(80) + QLatin1Char(' ') + hodnota;
        if (jmeno == m_.jmeno("POZNAMKA")) aPozn_ = hodnota;
        if (jmeno == m_.jmeno("VYROBCE")) aVyr_ = hodnota.toUpper();
    }

    // The run's protocol (S127/S128): its number and the statement of its lines.
    void pripravProtokol()
    {
        // A generator number is taken at the start, because the lines in S128 need it long before
        // konec writes their S127 row. Firebird does not return generator values on rollback, so a
        // failed run leaves a gap in the numbers.
        db::Query g(tr_, QStringLiteral("select gen_id(S127_ID, 1) as CisProt from RDB$DATABASE"));
        g.ExecQuery();
        v_.cisProt = g.FieldByName(QStringLiteral("CISPROT")).AsInteger();
        qProt_ = dotaz(QStringLiteral("insert into S128 (CisProt, Radek, EAN, JK, Vyrobce, TextPol, Stav, Cena, PCena, Cislo,"
                                      " Zpusob, PocPol, Poznamka) values (:CisProt, :Radek, :EAN, :JK, :Vyrobce, :TextPol,"
                                      " :Stav, :Cena, :PCena, :Cislo, :Zpusob, :PocPol, :Poznamka)"));
    }

    // ---- the item feed
    void pripravFeed()
    {
        if (d_.ZapisHistorie()) pripravProtokol();
        vS010_ = std::make_unique<doklady::VkladRadku>(tr_, QStringLiteral("S010"));
        // An item that already exists gets only these three columns from a feed; its name, selling
        // price and the rest stay as the firm has them.
        qUpravPol_ = dotaz(QStringLiteral("update S010 set PCena1 = :PCena1, Objem = :Objem, InfoA = :InfoA where Cislo = :Cislo"));
        // The key column is a name from an editable map: only a column of the
        // item master is taken, and it goes into the statement quoted.
        db::Query sl(tr_, QStringLiteral("select trim(RDB$FIELD_NAME) as Pole from RDB$RELATION_FIELDS"
                                         " where RDB$RELATION_NAME = 'S010' and RDB$FIELD_NAME = :P"));
        sl.ParamByName(QStringLiteral("P")).setString(m_.klic1);
        sl.ExecQuery();
        if (m_.klic1.isEmpty() || sl.Eof())
            throw std::runtime_error("Klíč položek KLIC1 nenavazuje na žádný sloupec tabulky položek.");
        // The name put into the statement is the one read from the database's own catalogue, not
        // the text of the map.
        klicPole_ = sl.FieldByName(QStringLiteral("POLE")).AsString().trimmed();
        // The aggregates return one row even when nothing matches. If several items share the key,
        // the highest number represents them and only that item is updated.
        qKlic_ = dotaz(QStringLiteral("select count(*) as Pocet, max(Cislo) as Cislo from S010 where \"") + klicPole_ +
                       QStringLiteral("\" = :Klic"));
    }

    // Stores one element of a feed item under its S010 column, cut to the length the column is
    // given here. Several data may share one element name, so the tests are independent and not a
    // chain of alternatives.
    void prvekFeedu(const QString& jmeno, const QString& hodnota)
    {
        auto castka = [&] { return QVariant::fromValue(CastkaZTextu(QString(hodnota).replace(QLatin1Char('.'), QLatin1Char(',')))); };
        auto je = [&](const char* k) { return m_.ma(k) && jmeno == m_.jmeno(k); };
        // With a prefix the numbers are generated, so the number in the file is ignored.
        if (je("CISLO") && m_.prefix.isEmpty()) hodnoty_[QStringLiteral("CISLO")] = hodnota.left(m_.sizeCislo);
        if (je("NAZEV")) {
            QString n = hodnota.left(m_.sizeNazev);
            // The name ends before the first bar, unless the bar is its first character:
            // "Lampa|bílá" is stored as "Lampa".
            const qsizetype b = n.indexOf(QLatin1Char('|'), 1);
            if (b > 0) n = n.left(b);
            hodnoty_[QStringLiteral("NAZEV")] = n;
        }
        if (je("POPIS")) hodnoty_[QStringLiteral("POPIS")] = hodnota.left(m_.sizePopis);
        if (je("MJ")) hodnoty_[QStringLiteral("MJ")] = hodnota.left(3);
        if (je("SK")) hodnoty_[QStringLiteral("SK")] = hodnota.left(2);
        if (je("EAN")) {
            hodnoty_[QStringLiteral("CARKOD")] = hodnota.left(15);
            aEAN_ = hodnota.left(30);
        }
        if (je("JK")) {
            hodnoty_[QStringLiteral("JK")] = hodnota.left(15);
            aJK_ = hodnota.left(30);
        }
        for (const char* k : {"CENA", "PCENA", "PCENAD", "PCENA1", "PCENA2", "PCENA3", "PCENA4", "PCENA5", "VAHA"})
            if (je(k)) hodnoty_[QLatin1String(k)] = castka();
        if (je("CENA")) tCena_ = hodnota;
        if (je("KATSLEV")) hodnoty_[QStringLiteral("KATSLEV")] = hodnota.left(3);
        if (je("POZNAMKA1")) hodnoty_[QStringLiteral("POZNAMKA1")] = hodnota.left(300);
        if (je("POZNAMKA2")) hodnoty_[QStringLiteral("POZNAMKA2")] = hodnota;
        if (je("NAZEVFOTO")) hodnoty_[QStringLiteral("NAZEVFOTO")] = hodnota.left(80);
        for (const char* k : {"INFO1", "INFO2", "INFO3", "INFO4", "INFO5", "INFO6", "INFO7", "INFO8", "INFO9", "INFOA"})
            if (je(k)) hodnoty_[QLatin1String(k)] = hodnota.left(m_.sizeInfoX);
        if (je("OZNACENI")) hodnoty_[QStringLiteral("OZNACENI")] = hodnota.left(100);
        if (je("SAZBADPH")) {
            // The rate is kept as well as turned into the VAT kind. A rate that equals none of the
            // firm's three gives "0", and zapisPolozkuFeedu decides what becomes of that.
            sazbaXML_ = CastkaZTextu(QString(hodnota).replace(QLatin1Char('.'), QLatin1Char(',')));
            hodnoty_[QStringLiteral("TYPD")] = sazbaXML_ == n_.dph1 ? QStringLiteral("1")
                                             : sazbaXML_ == n_.dph2 ? QStringLiteral("2")
                                             : sazbaXML_ == n_.dph3 ? QStringLiteral("8") : QStringLiteral("0");
        }
        // Dimensions are read with the decimal comma only.
        auto rozmer = [&] { return hodnota.contains(QLatin1Char('.')) ? Currency() : CastkaZTextu(hodnota); };
        // The factor of the map converts the size. A value with a dot gives zero, and then no
        // volume is worked out for the item.
        if (je("VYSKA")) vyska_ = rozmer() * m_.kVyska;
        if (je("SIRKA")) sirka_ = rozmer() * m_.kSirka;
        if (je("HLOUBKA")) hloubka_ = rozmer() * m_.kHloubka;
        textProtokolu(jmeno, hodnota);
        // Must follow textProtokolu, which has just stored the note in full length.
        if (je("POZNAMKA")) aPozn_ = hodnota.left(30);
    }

    // A column that has not been filled reads as zero.
    Currency c(const char* k) const { return hodnoty_.value(QLatin1String(k)).value<Currency>(); }

    void zapisPolozkuFeedu()
    {
        // The flag lets each item be written once; it is raised again by novaPolozka.
        if (!polozka_) return;
        polozka_ = false;
        int druh = hodnoty_.value(QStringLiteral("TYPD")).toString().toInt();
        // For a VAT payer an unknown rate falls back to kind 2. Otherwise kind 0 stays, and the
        // rate read from the file is used for the calculation.
        if (druh == 0 && n_.platceDPH) druh = 2;
        const Currency sazba = druh == 1 ? n_.dph1 : druh == 2 ? n_.dph2 : druh == 8 ? n_.dph3 : sazbaXML_;
        // Works out the missing one of the two prices: 121 with tax at a rate of 21 gives 100
        // without it. If both are given, or neither is, they are left alone.
        if (c("PCENA") == Currency() && c("PCENAD") > Currency())
            hodnoty_[QStringLiteral("PCENA")] = QVariant::fromValue(doklad::CenaBezDane(c("PCENAD"), sazba).value_or(Currency()));
        else if (c("PCENAD") == Currency() && c("PCENA") > Currency())
            hodnoty_[QStringLiteral("PCENAD")] = QVariant::fromValue(doklad::CenaSDani(c("PCENA"), sazba).value_or(Currency()));
        hodnoty_[QStringLiteral("CISDOD")] = d_.CisDod;
        for (const char* k : {"UCETPOL", "UCETNAK", "UCETVYN"}) hodnoty_[QLatin1String(k)] = QStringLiteral("000000");
        hodnoty_[QStringLiteral("KOEFMJ")] = QVariant::fromValue(Currency::fromInt(-1));
        // The constants come after the file and the derived prices and so replace them, and before
        // the key is read, so a constant may even supply the key. Codes and values belong together
        // by position, so both lists need the same length.
        for (int i = 0; i < m_.seznUdaju.size(); ++i) hodnoty_[m_.seznUdaju[i].trimmed().toUpper()] = m_.seznHodnot[i];
        // A volume needs all three sizes above zero; it then replaces any earlier value, a
        // constant too.
        if (vyska_ > Currency() && sirka_ > Currency() && hloubka_ > Currency())
            hodnoty_[QStringLiteral("OBJEM")] = QVariant::fromValue(vyska_ * sirka_ * hloubka_);
        if (!hodnoty_.value(QStringLiteral("NAZEVFOTO")).toString().isEmpty()) hodnoty_[QStringLiteral("ZPUSOBFOTO")] = n_.zpusobFoto;
        const QVariant klic = hodnoty_.value(klicPole_);
        // A missing key is passed as null, which equals nothing in SQL, so such an item counts as
        // new.
        qKlic_->ParamByName(QStringLiteral("Klic")).setValue(klic.isValid() ? QVariant(klic.toString()) : QVariant());
        qKlic_->ExecQuery();
        const int pocet = qKlic_->FieldByName(QStringLiteral("POCET")).AsInteger();
        const QString nejvyssi = qKlic_->FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        qKlic_->Close();
        if (pocet > 0) {
            qUpravPol_->ParamByName(QStringLiteral("PCena1")).setCurrency(c("PCENA1"));
            qUpravPol_->ParamByName(QStringLiteral("Objem")).setCurrency(c("OBJEM"));
            const QVariant infoA = hodnoty_.value(QStringLiteral("INFOA"));
            if (infoA.isValid()) qUpravPol_->ParamByName(QStringLiteral("InfoA")).setString(infoA.toString());
            else qUpravPol_->ParamByName(QStringLiteral("InfoA")).setNull();
            qUpravPol_->ParamByName(QStringLiteral("Cislo")).setString(nejvyssi);
            qUpravPol_->ExecQuery();
            ++v_.pocetPol;
            return;
        }
        // Generated only now, when the item is known to be new, so that updated items use up no
        // numbers.
        if (!m_.prefix.isEmpty()) hodnoty_[QStringLiteral("CISLO")] = m_.NoveCislo().left(m_.sizeCislo);
        const QString cislo = hodnoty_.value(QStringLiteral("CISLO")).toString().trimmed();
        // Without a number the item is passed over and not counted as written.
        if (cislo.isEmpty()) return;
        // Each key of hodnoty_ is used as a column name of S010, the codes of the constants
        // included.
        for (auto it = hodnoty_.cbegin(); it != hodnoty_.cend(); ++it) vS010_->nastav(it.key(), it.value());
        vS010_->proved();
        ++v_.pocetPol;
    }

    // Closes the run after all lines have been read, because the history row needs the final
    // counts. It is part of the same transaction, so a failed run leaves no trace in the history
    // or in the definition.
    void konec()
    {
        // The same condition as for pripravProtokol, which supplied the number written here.
        if (d_.ZapisHistorie()) {
            db::Query h(tr_, QStringLiteral("insert into S127 (CisProt, DatZapis, CisDef, CisDod, NazevCeniku, Typ, Zdroj, Zpus,"
                                            " PocetCel, PocetZpr, ZpracSoubor) values (:CisProt, current_timestamp, :CisDef,"
                                            " :CisDod, :NazevCeniku, :Typ, :Zdroj, 2, :PocetCel, :PocetZpr, :ZpracSoubor)"));
            h.ParamByName(QStringLiteral("CisProt")).setInteger(v_.cisProt);
            h.ParamByName(QStringLiteral("CisDef")).setInteger(d_.CisDef);
            h.ParamByName(QStringLiteral("CisDod")).setInteger(d_.CisDod);
            h.ParamByName(QStringLiteral("NazevCeniku")).setString(d_.NazevCeniku.left(60));
            h.ParamByName(QStringLiteral("Typ")).setInteger(d_.Typ);
            h.ParamByName(QStringLiteral("Zdroj")).setInteger(d_.Zdroj);
            h.ParamByName(QStringLiteral("PocetCel")).setInteger(v_.pocetCel);
            h.ParamByName(QStringLiteral("PocetZpr")).setInteger(v_.pocetPol);
            h.ParamByName(QStringLiteral("ZpracSoubor")).setString(souborNazev_);
            h.ExecQuery();
        }
        // Done even without a history: uzZpracovan compares the next fetched name with this one to
        // recognise a file already processed.
        db::Query u(tr_, QStringLiteral("update S125 set ZpracSoubor = :ZpracSoubor, ZpracDatum = :ZpracDatum,"
                                        " DatZapis = current_timestamp where CisDef = :CisDef"));
        u.ParamByName(QStringLiteral("ZpracSoubor")).setString(souborNazev_);
        // The date of the fetched file, not an issue date found inside it.
        if (s_.datum.isValid()) u.ParamByName(QStringLiteral("ZpracDatum")).setDateTime(s_.datum);
        else u.ParamByName(QStringLiteral("ZpracDatum")).setNull();
        u.ParamByName(QStringLiteral("CisDef")).setInteger(d_.CisDef);
        u.ExecQuery();
        switch (c_) {
        // A price list reports the lines of its document, matched or not; the other readers report
        // the lines they have written.
        case TCtenar::CenikCSV: v_.zprava = S("Byl načten ceník (%1) !").arg(v_.pocetRadku); break;
        case TCtenar::NabidkaCSV: v_.zprava = S("Byla načtena cenová nabídka (%1) !").arg(v_.pocetPol); break;
        case TCtenar::FeedXML: v_.zprava = S("Byly načteny položky (%1) !").arg(v_.pocetPol); break;
        default: v_.zprava = S("Byl načten stav skladu (%1) !").arg(v_.pocetPol); break;
        }
    }
};

} // namespace

TVysledekBehu ProvedCtenare(db::Transaction& tr, TCtenar c, const TDefiniceCeniku& d, const TZiskanySoubor& s,
                            const TNastaveniBehu& n, const std::function<void(int, int)>& prubeh)
{
    // The object lives for this call only, so the references it holds to the definition and the
    // file stay valid.
    Beh b(tr, c, d, s, n, prubeh);
    return b.proved();
}

} // namespace stock::ceniky
