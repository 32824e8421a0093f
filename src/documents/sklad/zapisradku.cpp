#include "documents/sklad/zapisradku.h"
#include <QElapsedTimer>
#include <QThread>
#include <cmath>
#include "documents/sklad/vkladradku.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/format.h"

namespace doklad {

namespace {

const QString kTabulka = QStringLiteral("S022");

// Amounts of a line from ten trillion on are refused: no price, value or
// quantity of a stock line reaches them, and sums of them must keep to the
// columns' range.
constexpr int64_t kMezRadku = int64_t(100000000000000000LL);   // 10^13 in ten-thousandths
// How long a card another writer holds is waited for (as the card's own
// procedure waits for it).
constexpr int kCekaniNaKartuMs = 30000;

// The numeric columns a user or a file may fill, with the word the message uses.
struct CiselnySloupec {
    const char* sloupec;
    const char* nazev;
};
constexpr CiselnySloupec kCiselne[] = {{"MNOZ", "množství"},         {"CENA", "cena"},
                                       {"KC", "hodnota"},            {"PORIZNAK", "pořizovací náklady"},
                                       {"PCENA", "prodejní cena"},   {"PCENAD", "prodejní cena s DPH"},
                                       {"PCENAP", "původní cena"},   {"PCENAPD", "původní cena s DPH"}};

QString textVariantu(const QVariant& v) { return v.isValid() ? v.toString().trimmed() : QString(); }

Currency castkaVariantu(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
    if (v.typeId() == QMetaType::QString) return Currency::parse(v.toString().trimmed()).value_or(Currency());
    return Currency::fromDouble(v.toDouble());
}

// A number handed in as a double or a text that has more than four decimals
// (the columns keep four: the fifth would be rounded away unseen).
bool viceDesetin(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double x = v.toDouble() * Currency::Scale;
        return std::isfinite(x) && std::fabs(x - std::round(x)) > 1e-6 * std::max(1.0, std::fabs(x));
    }
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        const qsizetype tecka = t.indexOf(QLatin1Char('.'));
        return tecka >= 0 && t.size() - tecka - 1 > 4;
    }
    return false;
}

bool mimoRozsah(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double x = v.toDouble();
        return !std::isfinite(x) || std::fabs(x) >= double(kMezRadku) / Currency::Scale;
    }
    if (v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty()
        && !Currency::parse(v.toString().trimmed()).has_value())
        return !viceDesetin(v);
    const Currency c = castkaVariantu(v);
    return c.raw() >= kMezRadku || c.raw() <= -kMezRadku;
}

// A number as the message shows it: as it was handed in.
QString textHodnoty(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<Currency>()) return format::currToStr(v.value<Currency>());
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return QString::number(v.toDouble(), 'g', 15);
    return v.toString().trimmed();
}

bool kartaDrzena(const db::DbError& e) { return e.isLockConflict() || e.hasCode(335544451L); }

// A text too long for its column: the insert says which column, the card's read does not.
bool delsiText(const db::DbError& e) { return e.hasCode(335544321L) || e.hasCode(335544914L); }

} // namespace

struct TZapisRadkuSkladu::Karta {
    bool bezKaret = false;   // the transaction keeps the cards out of its writes
    StavKarty stav;
    NahradniCeny ceny;
};

TZapisRadkuSkladu::TZapisRadkuSkladu(db::Transaction& tr, const PravidlaZapisuRadku& p)
    : tr_(tr), pravidla_(p), vklad_(new VkladRadku(tr, kTabulka, VkladRadku::ProRadkySkladu{}))
{
    sloupce_ = vklad_->sloupce();
}

void TZapisRadkuSkladu::vychozi()
{
    // The numeric defaults of the columns ("DEFAULT 0"), read at the first
    // call only: the documents of the window name their columns themselves.
    if (!vychoziNacteny_) {
        db::Query q(tr_, QStringLiteral(
            "select trim(r.RDB$FIELD_NAME), coalesce(cast(r.RDB$DEFAULT_SOURCE as varchar(100)), cast(f.RDB$DEFAULT_SOURCE as varchar(100)))"
            "  from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
            " where r.RDB$RELATION_NAME = 'S022'"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            if (q.field(1).isNull()) continue;
            QString d = q.field(1).AsString().trimmed();
            if (d.startsWith(QLatin1String("DEFAULT"), Qt::CaseInsensitive)) d = d.mid(7).trimmed();
            if (const std::optional<Currency> c = Currency::parse(d)) vychozi_.insert(q.field(0).AsString().toUpper(), QVariant::fromValue(*c));
        }
        vychoziNacteny_ = true;
    }
    zMapy(vychozi_);
}

TZapisRadkuSkladu::~TZapisRadkuSkladu() = default;

void TZapisRadkuSkladu::nastav(const QString& pole, const QVariant& hodnota) { vklad_->nastav(pole, hodnota); }

void TZapisRadkuSkladu::zRadku(const MemTable& t) { vklad_->zRadku(t); }

void TZapisRadkuSkladu::zMapy(const QVariantMap& hodnoty)
{
    for (const QString& s : sloupce_) vklad_->nastav(s, hodnoty.value(s));
}

void TZapisRadkuSkladu::dejHodnotu(Currency kc, Currency porizNak) { danaHodnota_ = std::make_pair(kc, porizNak); }

void TZapisRadkuSkladu::zaPrumer() { zaPrumer_ = true; }

db::Query& TZapisRadkuSkladu::dotaz() { return vklad_->dotaz(); }

QString TZapisRadkuSkladu::oznaceni() const
{
    VkladRadku& v = *vklad_;
    const QString cislo = textVariantu(v.hodnota(QStringLiteral("CISLO")));
    return QStringLiteral("Řádek %1 dokladu %2 (%3)")
        .arg(textVariantu(v.hodnota(QStringLiteral("RADEK"))), textVariantu(v.hodnota(QStringLiteral("DOKLAD"))),
             cislo.isEmpty() ? QStringLiteral("bez položky") : QStringLiteral("položka ") + cislo);
}

void TZapisRadkuSkladu::odmitni(const QString& duvod) const
{
    throw TOdmitnutyRadekSkladu(oznaceni() + QStringLiteral(": ") + duvod);
}

void TZapisRadkuSkladu::zkontroluj()
{
    for (const CiselnySloupec& c : kCiselne) {
        const QVariant v = vklad_->hodnota(QLatin1String(c.sloupec));
        if (!v.isValid()) continue;
        if (viceDesetin(v))
            odmitni(QStringLiteral("%1 %2 má víc než 4 desetinná místa !").arg(QString::fromUtf8(c.nazev), textHodnoty(v)));
        if (mimoRozsah(v))
            odmitni(QStringLiteral("%1 %2 je příliš velká nebo není číslo !").arg(QString::fromUtf8(c.nazev), textHodnoty(v)));
    }
}

TZapisRadkuSkladu::Karta TZapisRadkuSkladu::nactiKartu(int sklad, const QString& cislo)
{
    if (!karta_) {
        karta_ = std::make_unique<db::Query>(tr_, QStringLiteral(
            "select ZUST, KZUST, PNZUST, NVYDEJ, CENA, POSLPRUMC,"
            " rdb$get_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET')"
            "  from S011 where (SKLAD = :SKLAD) and (CISLO = :CISLO) with lock"));
        polozka_ = std::make_unique<db::Query>(tr_, QStringLiteral("select CENA from S010 where CISLO = :CISLO"));
        kontext_ = std::make_unique<db::Query>(tr_, QStringLiteral(
            "select rdb$get_context('USER_TRANSACTION', 'KORVAN_BEZ_KARET') from rdb$database"));
    }
    db::Query& q = *karta_;
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    // The card is held while the line goes in: a writer that moves it at the
    // same time waits, and values its line from the state this one leaves.
    QElapsedTimer cekani;
    cekani.start();
    for (;;) {
        try {
            q.ExecQuery();
            break;
        } catch (const db::DbError& e) {
            q.Close();
            if (!kartaDrzena(e)) throw;
            if (cekani.elapsed() > kCekaniNaKartuMs)
                odmitni(QStringLiteral("skladovou kartu %1/%2 déle než 30 sekund mění jiný zápis; zkuste to znovu").arg(sklad).arg(cislo));
            QThread::msleep(50);
        }
    }
    Karta k;
    const auto c = [&q](int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); };
    QString bezKaret;
    if (!q.Eof()) {
        k.stav = {c(0), c(1), c(2), c(3)};
        k.ceny.cenaKarty = c(4);
        k.ceny.poslPrumC = c(5);
        bezKaret = q.field(6).isNull() ? QString() : q.field(6).AsString();
    } else {
        kontext_->ExecQuery();
        bezKaret = kontext_->field(0).isNull() ? QString() : kontext_->field(0).AsString();
        kontext_->Close();
    }
    const bool bezStavu = q.Eof() || k.stav.mnoz.isZero();
    q.Close();
    k.bezKaret = bezKaret == QLatin1String("1");
    // The item's price is a fallback only where the card holds nothing.
    if (bezStavu && !k.bezKaret) {
        polozka_->ParamByName(QStringLiteral("CISLO")).setString(cislo);
        polozka_->ExecQuery();
        if (!polozka_->Eof() && !polozka_->field(0).isNull()) k.ceny.cenaPolozky = polozka_->field(0).AsCurrency();
        polozka_->Close();
    }
    return k;
}

ZapsanyRadek TZapisRadkuSkladu::proved()
{
    // What was given for this line only is gone whatever happens to it.
    const std::optional<std::pair<Currency, Currency>> dana = danaHodnota_;
    const bool zaPrumer = zaPrumer_;
    danaHodnota_.reset();
    zaPrumer_ = false;

    zkontroluj();
    VkladRadku& v = *vklad_;
    const auto text = [&v](const char* s) { return textVariantu(v.hodnota(QLatin1String(s))); };
    const auto castka = [&v](const char* s) { return castkaVariantu(v.hodnota(QLatin1String(s))); };
    const QString druh = text("DRUH"), bz = text("BZ"), cislo = text("CISLO");
    bool jeCislo = false;
    const int druhDp = text("DRUHDP").toInt(&jeCislo);
    const int sklad = text("SKLAD").toInt();
    ZapsanyRadek z;
    z.prijem = druhDp == 1;
    z.mnoz = castka("MNOZ");
    z.cena = castka("CENA");
    z.kc = castka("KC");
    z.porizNak = castka("PORIZNAK");
    z.karta = text("BS") == QLatin1String("N") && !druh.isEmpty() && druh < QLatin1String("4") && jeCislo
              && druhDp >= 1 && druhDp <= 3 && (bz == QLatin1String("A") || bz == QLatin1String("N")) && !cislo.isEmpty()
              && v.hodnota(QStringLiteral("DATUM")).isValid();
    if (z.karta && !pravidla_.prevzateHodnoty) {
        Karta k;
        try {
            k = nactiKartu(sklad, cislo);
        } catch (const db::DbError& e) {
            if (!delsiText(e)) throw;
            v.proved();
            return z;
        }
        if (k.bezKaret) {
            z.karta = false;
        } else if (bz == QLatin1String("N")) {
            // Written unvalued on purpose (the firm values its movements later): an issue without a value.
            z.ceka = !z.prijem;
            if (z.ceka) z.kc = z.porizNak = Currency();
        } else {
            PohybSkladu p;
            p.prijem = z.prijem;
            p.mnoz = z.mnoz;
            p.muzeCekat = pravidla_.doMinusu;
            if (dana) {
                p.zpusob = ZpusobOceneni::Hodnotou;
                p.kc = dana->first;
                p.porizNak = dana->second;
            } else if (p.prijem) {
                p.zpusob = zaPrumer ? ZpusobOceneni::ZaPrumer : ZpusobOceneni::VlastniCenou;
                p.cena = z.cena;
                if (v.hodnota(QStringLiteral("KC")).isValid()) p.kc = z.kc;
                p.porizNak = z.porizNak;
            } else if (druh != QLatin1String("1") && druh != QLatin1String("2")) {
                // Only goods and material go out at their card's average; a line of
                // another kind that counts on a card (a charged fee) keeps the value it has.
                p.zpusob = ZpusobOceneni::Hodnotou;
                p.kc = z.kc;
                p.porizNak = z.porizNak;
            } else if (z.mnoz.isZero()) {
                // An issue of no quantity moves a value only where its writer gives one.
                if (!z.kc.isZero() || !z.porizNak.isZero())
                    odmitni(QStringLiteral("výdej bez množství nemá hodnotu, kterou by určilo ocenění skladu !"));
                p.zpusob = ZpusobOceneni::Hodnotou;
            }
            const OcenenyPohyb o = OcenPohyb(k.stav, k.ceny, p);
            if (o.stav == OcenenyPohyb::Stav::Odmitnuto)
                odmitni(QStringLiteral("%1 %2 je víc, než skladová karta %3/%4 má na skladě (%5); výdej do mínusu není povolen !")
                            .arg(p.prijem ? QStringLiteral("vrácení") : QStringLiteral("výdej"), format::currToStr(p.mnoz.raw() < 0 ? -p.mnoz : p.mnoz))
                            .arg(sklad)
                            .arg(cislo, format::currToStr(k.stav.mnoz)));
            // A receipt at its own price keeps the price it was given, and so does a value
            // of no quantity (a price difference, at the card's price); the others the rule's.
            // An issue that waits keeps the price it brought until it is valued.
            z.ceka = o.stav == OcenenyPohyb::Stav::Ceka;
            const bool svaCena = (p.prijem && p.zpusob == ZpusobOceneni::VlastniCenou)
                                 || (p.zpusob == ZpusobOceneni::Hodnotou && z.mnoz.isZero()) || z.ceka;
            if (!svaCena) z.cena = o.cena;
            z.kc = o.kc;
            z.porizNak = o.porizNak;
            if (z.ceka) v.nastav(QStringLiteral("BZ"), QStringLiteral("N"));
        }
        if (z.karta) {
            v.nastav(QStringLiteral("CENA"), QVariant::fromValue(z.cena));
            v.nastav(QStringLiteral("KC"), QVariant::fromValue(z.kc));
            v.nastav(QStringLiteral("PORIZNAK"), QVariant::fromValue(z.porizNak));
        }
    }
    v.proved();
    return z;
}

std::optional<NakladVratky> TZapisRadkuSkladu::NakladProdeje(int64_t doklad, int radek, Currency vraceno)
{
    db::Query q(tr_, QStringLiteral("select MNOZ, KC, PORIZNAK from S022"
                                    " where (DOKLAD = :DOKLAD) and (RADEK = :RADEK) and (BS = 'N') and (BZ = 'A')"
                                    "   and (DRUHDP in (2, 3)) and (DRUH < '4') and (MNOZ > 0)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    const auto c = [&q](int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); };
    const Currency prodano = c(0), kc = c(1), pn = c(2);
    q.Close();
    db::Query d(tr_, QStringLiteral("select coalesce(sum(-MNOZ), 0) from S022"
                                    " where (CISLOOBJ = :DOKLAD) and (RADEKOBJ = :RADEK) and (ZMENA = 'V')"
                                    "   and (BS = 'N') and (MNOZ < 0) and (DRUHDP in (2, 3))"));
    d.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    d.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    d.ExecQuery();
    const Currency drive = d.field(0).isNull() ? Currency() : d.field(0).AsCurrency();
    return NakladVraceni(prodano, kc, pn, drive, vraceno);
}

Currency TZapisRadkuSkladu::MaterialZakazky(int64_t zakazka) { return doklad::MaterialZakazky(tr_, zakazka); }

Currency MaterialZakazky(db::Transaction& tr, int64_t zakazka)
{
    db::Query q(tr, QStringLiteral(
        "select coalesce(sum(case when DRUHDP = 1 then -(KC + coalesce(PORIZNAK, 0)) else KC + coalesce(PORIZNAK, 0) end), 0)"
        "  from S022 where (ZAKAZKA = :ZAKAZKA) and (BS = 'N') and (BZ = 'A') and (DRUH < '4')"
        "   and (((DRUHDP in (2, 3)) and (TYPDP = 'SP')) or ((DRUHDP = 1) and (TYPDP = 'VY')))"));
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    q.ExecQuery();
    return q.field(0).isNull() ? Currency() : q.field(0).AsCurrency();
}

} // namespace doklad
