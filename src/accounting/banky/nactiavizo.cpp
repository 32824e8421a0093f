// Advice files of gateways, carriers and the tyre maker read into advice
// lines (see nactiavizo.h); the sources and the field readers are in
// nactiavizo_pole.cpp.
#include "accounting/banky/nactiavizo.h"
#include <QFileInfo>
#include <QFile>
#include <QStringConverter>
#include <memory>
#include "accounting/banky/importvypisu.h"
#include "documents/pravidladph.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/xml.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace avizo {

// Named, not anonymous: the unity build puts this file beside the advice editing's own helpers.
namespace nacteni {

QString txt(const char* t) { return QString::fromUtf8(t); }

const Currency kJedna = Currency::fromInt(1);
bool ciziKurz(Currency k) { return !k.isZero() && k != kJedna; }
Currency naHalere(Currency c) { return Zaokrouhli(-2, c); }

// ---- the sources and their layouts

// The carriers in the order the dispatch module offers them for all countries.

enum class Hledej { Cislo, VarSym, Objednavka };

// How the amounts of a delimited layout go into the line.
enum class Castky {
    MenaAKurz,      // OBRATCM the amount, OBRAT at the line's rate
    JenKc,          // OBRAT and UHRADA the amount, OBRATCM 0
    HrubaACista,    // UHRADA the gross amount, OBRAT the net one paid out
};

struct Rozvrh {
    const char* zdroj;
    int poleCisla;                 // the reference: the invoice's number, symbol or order
    int poleCastky;
    int poleCiste;                 // the net amount (HrubaACista)
    bool nenulova;                 // a payment only with an amount other than 0
    bool odkazTextem;              // VARSYM the reference as written, else the number
    Castky castky;
    std::vector<Hledej> poradi;
    bool sMenou;                   // the total compared with the line's OBRATCM, else OBRAT
    int polePoplatku;              // Zásilkovna: the fee and the payment date
    int poleData;
};

const std::vector<Rozvrh>& rozvrhy()
{
    static const std::vector<Rozvrh> r = {
        {"GLS SK", 3, 5, 0, false, false, Castky::MenaAKurz, {Hledej::Cislo}, true, 0, 0},
        {"GLS CZ", 3, 5, 0, false, false, Castky::MenaAKurz, {Hledej::Cislo}, false, 0, 0},
        {"WE|DO", 4, 7, 0, false, false, Castky::MenaAKurz, {Hledej::Cislo}, false, 0, 0},
        {"123 KURYR", 1, 2, 0, false, false, Castky::MenaAKurz, {Hledej::Cislo}, false, 0, 0},
        {"DPD CZ", 6, 3, 0, true, false, Castky::MenaAKurz, {Hledej::Cislo}, false, 0, 0},
        // DPD's second layout, known by its header line "pl_number;".
        {"DPD CZ pl_number", 4, 2, 0, true, false, Castky::MenaAKurz, {Hledej::Cislo}, false, 0, 0},
        {"PPL CZ", 4, 2, 0, true, false, Castky::MenaAKurz, {Hledej::VarSym, Hledej::Cislo, Hledej::Objednavka}, false, 0, 0},
        {"GOPAY CSV", 5, 6, 0, false, true, Castky::JenKc, {Hledej::Cislo, Hledej::VarSym, Hledej::Objednavka}, true, 0, 0},
        {"COMGATE CSV", 8, 4, 5, false, true, Castky::HrubaACista, {Hledej::VarSym, Hledej::Cislo, Hledej::Objednavka}, false, 0, 0},
        {"ZASILKOVNA 2", 4, 12, 0, true, true, Castky::JenKc, {Hledej::VarSym, Hledej::Cislo, Hledej::Objednavka}, false, 9, 3},
        {"ZASILKOVNA", 5, 13, 0, true, true, Castky::JenKc, {Hledej::VarSym, Hledej::Cislo, Hledej::Objednavka}, false, 9, 4},
    };
    return r;
}

const Rozvrh* rozvrhZdroje(const QString& zdroj)
{
    for (const Rozvrh& r : rozvrhy())
        if (zdroj == QLatin1String(r.zdroj)) return &r;
    return nullptr;
}


// ---- the invoices

struct Faktura {
    int64_t faktura = 0;
    Currency faktCelk, kcCelC, kcZapl, krcm, cmZapl, kurz;
    QString ucetUc, mena;
    Currency otevrenoKc() const { return kcCelC - kcZapl + krcm; }
    Currency otevrenoCM() const { return faktCelk - cmZapl; }
};

Faktura fakturaZDotazu(db::Query& q)
{
    Faktura f;
    f.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    f.faktCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    f.kcCelC = q.FieldByName(QStringLiteral("KCCELC")).AsCurrency();
    f.kcZapl = q.FieldByName(QStringLiteral("KCZAPL")).AsCurrency();
    f.krcm = q.FieldByName(QStringLiteral("KRCM")).AsCurrency();
    f.cmZapl = q.FieldByName(QStringLiteral("CMZAPL")).AsCurrency();
    f.kurz = q.FieldByName(QStringLiteral("KURZ")).AsCurrency();
    f.ucetUc = q.FieldByName(QStringLiteral("UCETUC")).AsString();
    f.mena = q.FieldByName(QStringLiteral("MENA")).AsString();
    return f;
}

// The lookups of one import, each prepared once and run with bound values.
class Faktury {
public:
    Faktury(db::Transaction& tr, bool prijate) : tr_(tr), tabulka_(prijate ? QStringLiteral("H021") : QStringLiteral("H023")) {}

    std::optional<Faktura> podleCisla(int64_t cislo)
    {
        db::Query& q = dotaz(cislo_, QStringLiteral("select Faktura,FaktCelk,KcCelC,KcZapl,KRCM,CMZapl,UcetUC,Mena,Kurz\n  from %1\n"
                                                    " where Faktura = :Faktura").arg(tabulka_));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(cislo);
        return prvni(q);
    }
    // The symbol is a number in the invoice book: a reference that is none names no invoice.
    std::optional<Faktura> podleSymbolu(const QString& odkaz)
    {
        bool ok = false;
        const int64_t vs = odkaz.trimmed().toLongLong(&ok);
        if (!ok) return std::nullopt;
        db::Query& q = dotaz(symbol_, QStringLiteral("select Faktura,FaktCelk,KcCelC,KcZapl,KRCM,CMZapl,UcetUC,Mena,Kurz,VarSym,"
                                                     "CisloObj\n  from H023\n where VarSym = :VarSym"));
        q.ParamByName(QStringLiteral("VARSYM")).setInt64(vs);
        return prvni(q);
    }
    std::optional<Faktura> podleObjednavky(const QString& odkaz)
    {
        const QString o = odkaz.trimmed();
        if (o.isEmpty() || o.size() > 30) return std::nullopt;
        db::Query& q = dotaz(objednavka_, QStringLiteral("select Faktura,FaktCelk,KcCelC,KcZapl,KRCM,CMZapl,UcetUC,Mena,Kurz,VarSym,"
                                                         "CisloObj\n  from H023\n where CisloObj = :CisloObj"));
        q.ParamByName(QStringLiteral("CISLOOBJ")).setString(o);
        return prvni(q);
    }
    std::optional<Faktura> hledej(Hledej h, int64_t cislo, const QString& odkaz)
    {
        switch (h) {
        case Hledej::Cislo: return podleCisla(cislo);
        case Hledej::VarSym: return podleSymbolu(odkaz);
        case Hledej::Objednavka: return podleObjednavky(odkaz);
        }
        return std::nullopt;
    }
    // Every invoice of the book with the symbol, in the order the database gives them.
    std::vector<Faktura> vsechnySymbolem(int64_t vs)
    {
        db::Query& q = dotaz(vsechny_, QStringLiteral("select Faktura,FaktCelk,KcCelC,KcZapl,KRCM,CMZapl,UcetUC,Mena,Kurz\n  from %1\n"
                                                      " where VarSym = :VarSym").arg(tabulka_));
        q.ParamByName(QStringLiteral("VARSYM")).setInt64(vs);
        std::vector<Faktura> v;
        for (q.ExecQuery(); !q.Eof(); q.Next()) v.push_back(fakturaZDotazu(q));
        q.Close();
        return v;
    }

private:
    db::Query& dotaz(std::unique_ptr<db::Query>& q, const QString& sql)
    {
        if (!q) q = std::make_unique<db::Query>(tr_, sql);
        return *q;
    }
    static std::optional<Faktura> prvni(db::Query& q)
    {
        q.ExecQuery();
        std::optional<Faktura> f;
        if (!q.Eof()) f = fakturaZDotazu(q);
        q.Close();
        return f;
    }
    db::Transaction& tr_;
    QString tabulka_;
    std::unique_ptr<db::Query> cislo_, symbol_, objednavka_, vsechny_;
};

// The invoice's open amounts into the line.
void vyplnZFaktury(RadekAviza& l, const Faktura& f)
{
    l.uhrada = f.otevrenoKc();
    l.ucet = f.ucetUc;
    l.kurzRozdil = l.obrat - l.uhrada;
    l.cmPlatby = ciziKurz(f.kurz) ? f.otevrenoCM() : l.uhrada;
    l.menaPlatby = f.mena;
}

void nenalezena(RadekAviza& l) { l.uhrada = l.obrat; }

QDate datumAviza(const QString& text, const QDate& jinak)
{
    const QString t = text.trimmed();
    for (const char* maska : {"d.M.yyyy", "d.M.yyyy H:mm", "d.M.yyyy H:mm:ss"}) {
        const QDate d = QDate::fromString(t, QLatin1String(maska));
        if (d.isValid()) return d;
    }
    const QDate iso = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? iso : jinak;
}

struct Odmitnuti {
    QString text;
};

// ---- one import

class Cteni {
public:
    Cteni(db::Transaction& tr, const QString& zdroj, const RadekVypisuAviza& r, bv::TDotazyImportu& d)
        : zdroj_(zdroj), r_(r), d_(d), faktury_(tr, zdroj == QLatin1String("MICHELIN"))
    {
        kurz1_ = r.kurz.isZero() ? kJedna : r.kurz;
    }

    VysledekAviza proved(const QStringList& radky, const QByteArray& obsah)
    {
        radky_ = &radky;
        try {
            if (zdroj_ == QLatin1String("GOPAY") || zdroj_ == QLatin1String("GOPAY XML")) goPayXml(obsah);
            else if (zdroj_ == QLatin1String("GLS PL")) glsPl();
            else if (zdroj_ == QLatin1String("POST CZ")) postCz();
            else if (zdroj_ == QLatin1String("MICHELIN")) michelin();
            else if (const Rozvrh* ro = rozvrhZdroje(zdroj_)) oddelene(*ro);
            else throw Odmitnuti{txt("Avízo zdroje ") + zdroj_ + txt(" program nečte !")};
        } catch (const Odmitnuti& o) {
            VysledekAviza v;
            v.chyba = o.text;
            v.novyKurz = v_.novyKurz;
            v.noveObratCM = v_.noveObratCM;
            return v;
        }
        return v_;
    }

private:
    // An amount no payment of an advice carries stops the whole import.
    Currency castka(Currency c, int radek)
    {
        const Currency a = c < Currency() ? -c : c;
        if (a > MaxCastkaAviza())
            throw Odmitnuti{txt("Částka %1 na řádku %2 avíza je mimo rozsah, avízo nebylo načteno !")
                                .arg(CastkaAvizaTextem(c)).arg(radek)};
        return c;
    }
    Currency pole(const QString& radek, int n, int cislo, bool bezMezer = true)
    {
        return castka(CastkaAviza(VratPoleAviza(radek, n), bezMezer), cislo);
    }

    // The line as the advice editing posts it: without an invoice it is not
    // kept (named for the user), without the paying amount it pays in the
    // line's own currency. Lines meant to carry no invoice (a fee, a
    // balance, a rest) are kept as they are.
    void zapis(RadekAviza l, int radek, bool bezFaktury = false)
    {
        if (!bezFaktury && (!l.faktura || *l.faktura == 0)) {
            v_.upozorneni << txt("Řádek %1 avíza (%2) nenese číslo faktury a nebyl převzat.").arg(radek).arg(CastkaAvizaTextem(
                                 l.obratCM.isZero() ? l.obrat : l.obratCM));
            return;
        }
        if (!l.cmPlatby || l.cmPlatby->isZero()) {
            l.cmPlatby = l.obratCM;
            l.menaPlatby = r_.mena;
        }
        v_.radky.push_back(std::move(l));
    }

    RadekAviza novy(const char* typ = "FV") const
    {
        RadekAviza l;
        l.typFakt = QLatin1String(typ);
        return l;
    }

    // The file's total against the statement line; on a difference the user
    // decides whether the lines stay.
    void kontrolaSouctu(Currency celkem, Currency castkaRadku)
    {
        v_.celkem = celkem;
        v_.castkaRadku = castkaRadku;
        v_.prijato = true;
        if (celkem == castkaRadku) return;
        if (!d_.Otazka(TextNesouhlasuAviza(celkem, castkaRadku), false)) v_.radky.clear();
    }

    // The delimited layouts.
    void oddelene(const Rozvrh& zaklad)
    {
        const Rozvrh* ro = &zaklad;
        if (zdroj_ == QLatin1String("DPD CZ") && !radky_->isEmpty() && radky_->first().startsWith(QLatin1String("pl_number;")))
            ro = rozvrhZdroje(QStringLiteral("DPD CZ pl_number"));
        Currency celk, poplatky;
        for (int i = 0; i < radky_->size(); ++i) {
            const QString& s = radky_->at(i);
            const QString odkaz = VratPoleAviza(s, ro->poleCisla);
            const int64_t cislo = CisloAviza(odkaz);
            const Currency c = pole(s, ro->poleCastky, i + 1);
            const Currency ciste = ro->castky == Castky::HrubaACista ? pole(s, ro->poleCiste, i + 1) : Currency();
            if (ro->polePoplatku > 0) poplatky += pole(s, ro->polePoplatku, i + 1);
            if (cislo <= 0 || (ro->nenulova && c.isZero())) continue;
            RadekAviza l = novy();
            switch (ro->castky) {
            case Castky::MenaAKurz:
                l.obratCM = c;
                l.obrat = c * kurz1_;
                break;
            case Castky::JenKc:
                l.obrat = c;
                l.uhrada = c;
                break;
            case Castky::HrubaACista:
                l.uhrada = c;
                l.obrat = ciste;
                break;
            }
            if (ro->poleData > 0) l.datumPlatby = datumAviza(VratPoleAviza(s, ro->poleData), r_.datum);
            l.varsym = ro->odkazTextem ? CisloAviza(odkaz) : cislo;
            l.faktura = cislo;
            std::optional<Faktura> f;
            for (Hledej h : ro->poradi) {
                if ((f = faktury_.hledej(h, cislo, odkaz))) {
                    if (h != Hledej::Cislo) l.faktura = f->faktura;
                    break;
                }
            }
            if (ro->castky == Castky::HrubaACista) {
                // The gateway's fee is the difference between what the invoice got and what came.
                if (f) {
                    vyplnZFaktury(l, *f);
                    l.uhrada = c;
                    l.kurzRozdil = l.obrat - l.uhrada;
                } else {
                    nenalezena(l);
                }
            } else if (f) {
                vyplnZFaktury(l, *f);
            } else {
                nenalezena(l);
            }
            const Currency pocita = ro->castky == Castky::HrubaACista ? ciste : c;
            zapis(std::move(l), i + 1);
            celk += pocita;
        }
        if (ro->polePoplatku > 0 && !poplatky.isZero()) {
            // Zásilkovna withholds its fees with VAT at the basic rate of the day.
            const Currency sazba = Currency::fromDouble(VratSazbuDPH1(r_.datum.isValid() ? r_.datum : programtime::today()));
            poplatky = doklad::CenaSDani(poplatky, sazba).value_or(poplatky);
            RadekAviza l = novy();
            l.poplatek = poplatky;
            zapis(std::move(l), radky_->size(), true);
            kontrolaSouctu(celk - poplatky, r_.obrat);
            return;
        }
        // A line in the home currency has no currency amount: its crowns are the amount.
        kontrolaSouctu(celk, ro->sMenou && !r_.obratCM.isZero() ? r_.obratCM : r_.obrat);
    }

    // The postal service's fixed-width file: "2" records are the paid parcels.
    void postCz()
    {
        Currency celk;
        for (int i = 0; i < radky_->size(); ++i) {
            const QString& s = radky_->at(i);
            if (!s.startsWith(QLatin1Char('2'))) continue;
            QString t = s.mid(30, 11).trimmed();
            t.replace(QLatin1Char('.'), QLatin1Char(','));
            const Currency c = castka(CastkaAviza(t), i + 1);
            const int64_t cislo = CisloAviza(s.mid(41, 10).trimmed());
            RadekAviza l = novy();
            l.obratCM = c;
            l.obrat = c * kurz1_;
            l.varsym = cislo;
            l.faktura = cislo;
            if (const std::optional<Faktura> f = faktury_.podleCisla(cislo)) vyplnZFaktury(l, *f);
            else nenalezena(l);
            zapis(std::move(l), i + 1);
            celk += c;
        }
        kontrolaSouctu(celk, r_.obrat);
    }

    // The tyre maker pays received invoices by their symbol.
    void michelin()
    {
        Currency celk;
        for (int i = 0; i < radky_->size(); ++i) {
            const QString& s = radky_->at(i);
            const int64_t vs = CisloAviza(VratPoleAviza(s, 3).mid(2));
            const Currency c = pole(s, 5, i + 1);
            if (vs <= 0) continue;
            RadekAviza l = novy("FP");
            l.obratCM = c;
            l.obrat = c * kurz1_;
            l.varsym = vs;
            for (const Faktura& f : faktury_.vsechnySymbolem(vs)) {
                if (f.kcCelC == c) {
                    l.faktura = f.faktura;
                    break;
                }
            }
            std::optional<Faktura> f;
            if (l.faktura) f = faktury_.podleCisla(*l.faktura);
            if (f) {
                vyplnZFaktury(l, *f);
            } else {
                // No invoice of that symbol and amount: the user pairs the line by hand.
                nenalezena(l);
                v_.upozorneni << txt("Platbě %1 se symbolem %2 neodpovídá žádná přijatá faktura.").arg(CastkaAvizaTextem(c)).arg(vs);
            }
            zapis(std::move(l), i + 1, true);
            celk += c;
        }
        kontrolaSouctu(celk, r_.obrat);
    }

    // Polish GLS pays in its currency: the rate is asked for when the line has none.
    void glsPl()
    {
        Currency kurz = r_.kurz;
        if (kurz.isZero() || kurz == kJedna) {
            QString t = r_.kurz.toString(4, QLatin1Char(','));
            if (d_.Zadani(txt("Rozúčtování avíza"), txt("Zadej kurz:"), t)) {
                t.replace(QLatin1Char('.'), QLatin1Char(','));
                const std::optional<Currency> k = Currency::parse(t.trimmed());
                kurz = k && *k > Currency() && *k < Currency::fromInt(100000) ? *k : kJedna;
                // Only a rate that is one is written to the line.
                if (ciziKurz(kurz)) v_.novyKurz = kurz;
            }
        }
        if (!ciziKurz(kurz)) throw Odmitnuti{txt("Nebyl zadán platný kurz !")};
        Currency obratCM = r_.obratCM;
        if (obratCM.isZero()) {
            obratCM = naHalere(r_.obrat / kurz);
            v_.noveObratCM = obratCM;
        }
        kurz1_ = kurz;
        // The second line carries the file's total in the line's currency.
        const Currency celkemSouboru = radky_->size() > 1 ? pole(radky_->at(1), 4, 2, false) : Currency();
        if (obratCM != celkemSouboru && !d_.Otazka(TextNesouhlasuAviza(celkemSouboru, obratCM), false)) return;
        Currency celk;
        for (int i = 2; i < radky_->size(); ++i) {
            const QString& s = radky_->at(i);
            const Currency c = pole(s, 4, i + 1, false);
            QString odkaz = VratPoleAviza(s, 6).trimmed();
            if (const int lom = odkaz.indexOf(QLatin1Char('/')); lom >= 0) odkaz = odkaz.left(lom);
            const int64_t cislo = CisloAviza(odkaz);
            if (cislo <= 0) continue;
            RadekAviza l = novy();
            l.obratCM = -c;
            l.obrat = naHalere(l.obratCM * kurz1_);
            l.uhrada = l.obrat;
            l.varsym = cislo;
            l.faktura = cislo;
            std::optional<Faktura> f;
            for (Hledej h : {Hledej::Cislo, Hledej::VarSym, Hledej::Objednavka}) {
                if ((f = faktury_.hledej(h, cislo, odkaz))) {
                    if (h != Hledej::Cislo) l.faktura = f->faktura;
                    break;
                }
            }
            if (f) vyplnZFaktury(l, *f);
            celk += l.obrat;
            zapis(std::move(l), i + 1);
        }
        v_.celkem = celk;
        v_.castkaRadku = r_.obrat;
        v_.prijato = true;
        if (r_.obrat != celk) {
            // The difference (the carrier's fees and the rate) goes to its own account, paying no invoice.
            RadekAviza l = novy("AA");
            l.obratCM = celkemSouboru - obratCM;
            l.obrat = celk - r_.obrat;
            l.uhrada = l.obrat;
            l.ucet = QStringLiteral("568005");
            zapis(std::move(l), radky_->size(), true);
        }
    }

    // ---- GoPay's XML report
    void goPayXml(const QByteArray& obsah)
    {
        QString chyba;
        const xml::Document doc = xml::parse(obsah, &chyba, kMaxVelikostAviza);
        if (doc.isNull() || !doc.root())
            throw Odmitnuti{txt("Soubor avíza není platný XML dokument: ") + chyba};
        mena_ = ciziKurz(kurz1_);
        projdi(doc.root());
        if (otevreny_) {
            // The batch fees land on the last payment.
            otevreny_->poplatekCM += mena_ ? extPopl_ : celkPopl_;
            dopln();
        } else if (!(mena_ ? extPopl_ : celkPopl_).isZero()) {
            v_.upozorneni << txt("Poplatek dávky %1 nenese žádný řádek avíza.").arg(CastkaAvizaTextem(mena_ ? extPopl_ : celkPopl_));
        }
        kontrolaSouctu(celk_ - celk3_, mena_ ? r_.obratCM : r_.obrat);
    }

    static Currency castkaXml(QString t)
    {
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        return CastkaAviza(t, false);
    }

    void projdi(const _xmlNode* uzel)
    {
        const QString jmeno = xml::name(uzel).toUpper();
        const bool pohyb = jmeno == QLatin1String("MOVEMENT");
        if (pohyb) {
            if (otevreny_) dopln();
            otevreny_ = novy();
            ++pohybu_;
        }
        for (const auto& [n, hodnota] : xml::attributes(uzel)) {
            const QString a = n.toUpper();
            const QString h = hodnota.trimmed();
            if (pohyb) {
                if (a == QLatin1String("DATEPERFORMED")) {
                    otevreny_->datumPlatby = datumAviza(h, programtime::today());
                } else if (a == QLatin1String("AMOUNT")) {
                    otevreny_->obratCM = castka(castkaXml(h), pohybu_);
                    otevreny_->obrat = otevreny_->obratCM * kurz1_;
                } else if (a == QLatin1String("ORDERID")) {
                    const int64_t c = CisloAviza(h);
                    otevreny_->varsym = c;
                    otevreny_->faktura = c;
                } else if (a.contains(QLatin1String("FEE"))) {
                    otevreny_->poplatekCM += castka(castkaXml(h), pohybu_);
                }
            } else if (jmeno == QLatin1String("CLEARING") && a == QLatin1String("AMOUNTFEEEXTERNAL")) {
                extPopl_ = castka(castkaXml(h), pohybu_);
            } else if ((jmeno == QLatin1String("CLEARING") && a == QLatin1String("AMOUNTFEE"))
                       || (jmeno == QLatin1String("PAYMENTCHANNEL") && a == QLatin1String("TOTALFEE"))) {
                celkPopl_ = castka(castkaXml(h), pohybu_);
            }
        }
        for (const _xmlNode* d : xml::children(uzel)) projdi(d);
    }

    // The open payment completed: its invoice by number, else spread over the
    // invoices of its symbol.
    void dopln()
    {
        RadekAviza l = *otevreny_;
        otevreny_.reset();
        l.poplatek = naHalere(l.poplatekCM * kurz1_);
        if (const std::optional<Faktura> f = l.faktura ? faktury_.podleCisla(*l.faktura) : std::nullopt) {
            l.uhrada = f->otevrenoKc();
            l.ucet = f->ucetUc;
            l.cmPlatby = ciziKurz(f->kurz) ? f->otevrenoCM() : l.uhrada;
            l.menaPlatby = f->mena;
            uzavri(std::move(l));
            return;
        }
        RadekAviza vzor = l;
        const std::vector<Faktura> fa = l.varsym ? faktury_.vsechnySymbolem(*l.varsym) : std::vector<Faktura>{};
        bool prirazeno = false;
        Currency sumaCM, sumaKc;
        for (int pruchod = 1; pruchod <= 2 && !prirazeno; ++pruchod) {
            sumaCM = Currency();
            sumaKc = Currency();
            for (const Faktura& f : fa) {
                if (prirazeno) {
                    // A further invoice of the symbol gets a line of its own, capped to what is left.
                    uzavri(std::move(l));
                    vzor.poplatekCM = Currency();
                    vzor.poplatek = Currency();
                    l = vzor;
                }
                const Currency castkaRadku = mena_ ? l.obratCM : l.obrat;
                const Currency otevreno = mena_ ? f.otevrenoCM() : f.otevrenoKc();
                if (pruchod == 1 && !prirazeno && castkaRadku != otevreno) continue;
                l.faktura = f.faktura;
                l.uhrada = f.otevrenoKc();
                if (mena_) {
                    l.obratCM = f.otevrenoCM();
                    if (l.obratCM + sumaCM > vzor.obratCM) l.obratCM = vzor.obratCM - sumaCM;
                    l.cmPlatby = l.obratCM;
                    sumaCM += l.obratCM;
                    l.obrat = naHalere(l.obratCM * kurz1_);
                } else {
                    if (l.uhrada + sumaKc > vzor.obrat) l.uhrada = vzor.obrat - sumaKc;
                    sumaKc += l.uhrada;
                    l.obrat = l.uhrada;
                    l.obratCM = l.obrat;
                    l.cmPlatby = l.uhrada;
                }
                l.ucet = f.ucetUc;
                l.menaPlatby = f.mena;
                prirazeno = true;
            }
        }
        if (!prirazeno) {
            l.uhrada = l.obrat;
            uzavri(std::move(l));
            return;
        }
        uzavri(std::move(l));
        // What the invoices of the symbol could not take stays for the user to pair.
        const Currency zbytek = mena_ ? vzor.obratCM - sumaCM : vzor.obrat - sumaKc;
        if (zbytek > Currency()) {
            RadekAviza z = vzor;
            z.faktura.reset();
            z.poplatekCM = Currency();
            z.poplatek = Currency();
            z.obratCM = zbytek;
            z.obrat = mena_ ? naHalere(zbytek * kurz1_) : zbytek;
            z.uhrada = z.obrat;
            z.cmPlatby.reset();
            z.ucet.clear();
            z.menaPlatby.clear();
            v_.upozorneni << txt("Z platby objednávky %1 zbývá %2, které nepřipadá žádné faktuře.")
                                 .arg(vzor.varsym.value_or(0)).arg(CastkaAvizaTextem(zbytek));
            uzavri(std::move(z), true);
        }
    }

    void uzavri(RadekAviza l, bool bezFaktury = false)
    {
        l.kurzRozdil = l.obrat - l.uhrada;
        if (mena_) {
            celk_ += l.obratCM;
            celk3_ += l.poplatekCM;
        } else {
            celk_ += l.obrat;
            celk3_ += l.poplatek;
        }
        zapis(std::move(l), pohybu_, bezFaktury);
    }

    QString zdroj_;
    RadekVypisuAviza r_;
    bv::TDotazyImportu& d_;
    Faktury faktury_;
    Currency kurz1_;
    const QStringList* radky_ = nullptr;
    VysledekAviza v_;
    // GoPay: the open payment, the mode, the running totals and the batch fees.
    std::optional<RadekAviza> otevreny_;
    bool mena_ = false;
    int pohybu_ = 0;
    Currency celk_, celk3_, extPopl_, celkPopl_;
};

// A text file has no control characters but line ends, tabs and form feeds.
bool textovy(const QByteArray& b)
{
    for (const char ch : b) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != 0x1a) return false;
    }
    return true;
}

} // namespace nacteni

bool ZdrojCteny(const QString& z)
{
    return nacteni::rozvrhZdroje(z) || z == QLatin1String("GLS PL") || z == QLatin1String("POST CZ") || z == QLatin1String("GOPAY")
           || z == QLatin1String("GOPAY XML") || z == QLatin1String("MICHELIN");
}

// ---- the import

VysledekAviza NactiAvizo(db::Transaction& tr, const QString& zdroj, const QByteArray& obsah, bool xmlSoubor,
                         const RadekVypisuAviza& r, bv::TDotazyImportu& dotazy)
{
    const bool xmlZdroj = zdroj == QLatin1String("GOPAY") || zdroj == QLatin1String("GOPAY XML");
    if (obsah.size() > kMaxVelikostAviza) {
        VysledekAviza v;
        v.chyba = nacteni::txt("Soubor avíza je příliš velký, avízo nebylo načteno !");
        return v;
    }
    if (!xmlZdroj && !nacteni::textovy(obsah)) {
        VysledekAviza v;
        v.chyba = nacteni::txt("Soubor avíza není textový soubor, avízo nebylo načteno !");
        return v;
    }
    QStringList radky;
    if (!xmlZdroj) {
        QString text;
        if (xmlSoubor || obsah.startsWith("\xEF\xBB\xBF")) {
            auto dekoder = QStringDecoder(QStringDecoder::Utf8);
            text = dekoder(obsah);
            if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        } else {
            text = codepage::decode(obsah, codepage::CP1250);
        }
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        radky = text.split(QLatin1Char('\n'));
        if (!radky.isEmpty() && radky.last().isEmpty()) radky.removeLast();
    }
    nacteni::Cteni c(tr, zdroj, r, dotazy);
    return c.proved(radky, obsah);
}

VysledekAviza NactiAvizo(db::Transaction& tr, const QString& zdroj, const QString& soubor, const RadekVypisuAviza& r,
                         bv::TDotazyImportu& dotazy)
{
    const QFileInfo i(soubor);
    if (i.size() > kMaxVelikostAviza) {
        VysledekAviza v;
        v.chyba = nacteni::txt("Soubor avíza je příliš velký, avízo nebylo načteno !");
        return v;
    }
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        VysledekAviza v;
        v.chyba = nacteni::txt("Soubor avíza ") + soubor + nacteni::txt(" nelze přečíst !");
        return v;
    }
    const QByteArray obsah = f.read(kMaxVelikostAviza + 1);
    return NactiAvizo(tr, zdroj, obsah, i.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0, r, dotazy);
}

} // namespace avizo
