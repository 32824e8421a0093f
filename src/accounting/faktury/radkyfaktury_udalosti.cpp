#include "accounting/faktury/radkyfaktury.h"
#include "documents/bufferdokladu.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace fv {

namespace {

bool upravuje(const MemTable& t)
{
    return t.state() == MemTable::State::Edit || t.state() == MemTable::State::Insert;
}

// A post whose refusal the caller does not act on (the line stays as it is).
void ulozBezChyb(MemTable& t)
{
    try {
        t.Post();
    } catch (const MemTableError&) {
    }
}

void zapis(MemTable& t, const char* pole, const QVariant& hodnota)
{
    if (const int i = t.fieldIndex(QLatin1String(pole)); i >= 0) t.field(i).setValue(hodnota);
}

// What the bands read of a line, and what the write reads besides.
// Whether a new line holds anything the user gave it: an item, a quantity,
// a price or an amount.
bool NecoNapsano(const MemTable& t)
{
    const auto castka = [&t](const char* p) {
        const QString j = QLatin1String(p);
        return t.hasField(j) && t.CastkaPole(j) != Currency();
    };
    const bool cislo = t.hasField(QStringLiteral("CISLO")) && !t.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty();
    return cislo || castka("MNOZ") || castka("PCENA") || castka("PCENAD") || castka("KCBD") || castka("KCDPH");
}

// The line left into the copy buffer (F4).
void naF4(const MemTable& u224, MemTable& f4)
{
    if (f4.state() == MemTable::State::Browse) f4.Append();
    KopirujVetu(f4, u224);
}

bool stejnyProPasma(const doklad::RadekDokladu& a, const doklad::RadekDokladu& b)
{
    // Quantity, prices, unit and rate tell whether a line's amount includes VAT.
    return a.radek == b.radek && a.typDPH == b.typDPH && a.kcbd == b.kcbd && a.cislo == b.cislo &&
           a.poznamka2 == b.poznamka2 && a.mnoz == b.mnoz && a.pcena == b.pcena && a.pcenad == b.pcenad &&
           a.mj == b.mj && a.sazbaDPH == b.sazbaDPH;
}

// The same for row `r` of the line buffer as it stands, read column by column
// as far as it agrees with `m` (no line is made of it).
bool stejnyProPasma(const MemTable& t, int r, const doklad::SloupceRadku& s, const doklad::RadekDokladu& m)
{
    const auto h = [&t, r](int i) { return i < 0 ? QVariant() : t.valueAt(r, i); };
    const auto text = [&h](int i, const QString& v) {
        const QVariant x = h(i);
        return x.typeId() == QMetaType::QString ? *static_cast<const QString*>(x.constData()) == v : x.toString() == v;
    };
    const auto castka = [&h](int i, Currency v) { return doklad::CastkaZBufferu(h(i)) == v; };
    return h(s.radek).toInt() == m.radek && text(s.typDPH, m.typDPH) && castka(s.kcbd, m.kcbd) &&
           text(s.cislo, m.cislo) && text(s.poznamka2, m.poznamka2) && castka(s.mnoz, m.mnoz) &&
           castka(s.cena, m.pcena) && castka(s.pcenad, m.pcenad) && text(s.mj, m.mj) &&
           castka(s.sazbaDPH, m.sazbaDPH);
}

// Values of one type that are equal read as the same text (as the full
// comparison compares them), without making the texts: not so for numbers
// in floating point (0 and -0) or moments that may lie in other zones.
bool stejnyText(const QVariant& a, const QVariant& b)
{
    const QMetaType t = a.metaType();
    if (t != b.metaType()) return false;
    switch (t.id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QDateTime:
        return false;
    default:
        return a == b;
    }
}

bool stejnyUplne(const doklad::RadekDokladu& a, const doklad::RadekDokladu& b)
{
    if (!stejnyProPasma(a, b) || a.popis != b.popis || a.mj != b.mj || a.druh != b.druh || a.mnoz != b.mnoz ||
        a.pcena != b.pcena || a.pcenad != b.pcenad || a.kcdph != b.kcdph || a.sazbaDPH != b.sazbaDPH ||
        a.vypKoef != b.vypKoef)
        return false;
    // Both lines come from the same buffer as a rule: its columns are
    // compared by their places in the row.
    const auto stejnaHodnota = [](const QVariant& x, const QVariant& y) {
        // Most columns of a line hold the same text, amount or nothing on
        // both sides: those are told apart by type without the general comparison.
        const int typ = x.typeId();
        if (typ == y.typeId()) {
            if (typ == QMetaType::UnknownType) return true;
            if (typ == QMetaType::QString &&
                *static_cast<const QString*>(x.constData()) == *static_cast<const QString*>(y.constData()))
                return true;
            if (typ == qMetaTypeId<Currency>() &&
                *static_cast<const Currency*>(x.constData()) == *static_cast<const Currency*>(y.constData()))
                return true;
        }
        return x.isNull() == y.isNull() && (stejnyText(x, y) || x.toString() == y.toString());
    };
    const doklad::SloupceDokladu::Jmena* jmena = a.ostatni.jmenaRadku();
    if (jmena && jmena == b.ostatni.jmenaRadku()) {
        const std::vector<QVariant>&va = *a.ostatni.hodnotyRadku(), &vb = *b.ostatni.hodnotyRadku();
        for (const auto& p : *jmena)
            if (!stejnaHodnota(va[size_t(p.second)], vb[size_t(p.second)])) return false;
        // The names added beside the row's: the other line has them added too, or not at all.
        const QVariantMap& pb = b.ostatni.pridane();
        for (auto it = a.ostatni.pridane().cbegin(); it != a.ostatni.pridane().cend(); ++it)
            if (!stejnaHodnota(*it, pb.value(it.key()))) return false;
        return true;
    }
    // Otherwise their columns are walked side by side, a column looked up
    // only where one has it alone.
    auto jt = b.ostatni.cbegin();
    for (auto it = a.ostatni.cbegin(); it != a.ostatni.cend(); ++it) {
        while (jt != b.ostatni.cend() && jt.key() < it.key()) ++jt;
        const QVariant v = jt != b.ostatni.cend() && jt.key() == it.key() ? *jt : QVariant();
        if (!stejnaHodnota(*it, v)) return false;
    }
    return true;
}

} // namespace

RadkyFaktury::RadkyFaktury(MemTable& u223, MemTable& u224, MemTable* u224F4, int& rad2, bool& fakturaceDL)
    : u223_(u223), u224_(u224), u224F4_(u224F4), rad2_(rad2), fakturaceDL_(fakturaceDL),
      model_(std::make_unique<doklad::TDoklad>())
{
    QObject::connect(model_.get(), &doklad::TDoklad::zmenen, [this] { ukazHlavu(); });
}

RadkyFaktury::~RadkyFaktury() = default;

// While one lives, the columns found are taken as checked.
class RadkyFaktury::Post {
public:
    explicit Post(RadkyFaktury& r) : r_(r) { ++r_.vPostu_; }
    ~Post()
    {
        if (--r_.vPostu_ == 0) r_.overenaHlava_ = r_.overeneRadky_ = false;
    }
    Post(const Post&) = delete;
    Post& operator=(const Post&) = delete;

private:
    RadkyFaktury& r_;
};

const doklad::SloupceHlavy& RadkyFaktury::sloupceHlavy() const
{
    if (!overenaHlava_ || !sloupceHlavy_) {
        doklad::SloupceZ(u223_, sloupceHlavy_);
        overenaHlava_ = vPostu_ > 0;
    }
    return *sloupceHlavy_;
}

const doklad::SloupceRadku& RadkyFaktury::sloupceRadku() const
{
    if (!overeneRadky_ || !sloupceRadku_) {
        doklad::SloupceZ(u224_, sloupceRadku_);
        overeneRadky_ = vPostu_ > 0;
    }
    return *sloupceRadku_;
}

void RadkyFaktury::ukaz(const QString& text)
{
    if (hlaseni) hlaseni(text);
}

void RadkyFaktury::nastaveni()
{
    // The settings may have changed since the last line (parameters window).
    model_->NastavNastaveni(param);
}

void RadkyFaktury::ukazHlavu()
{
    zapisHlavu(model_->hlava());
}

void RadkyFaktury::zapisHlavu(const doklad::HlavaDokladu& h)
{
    if (u223_.isActive() && !u223_.IsEmpty()) {
        // The head's row is told once, with every total in it.
        const MemTable::HeldRowNotices drzeno(u223_);
        const doklad::SloupceHlavy sloupce = sloupceHlavy();
        // An empty column the model read as nothing stays empty.
        const int vyvoz = sloupce.vyvozTyp;
        const int celc = sloupce.kcCelc;
        const bool jinyVyvoz = vyvoz >= 0 && u223_.field(vyvoz).AsString() != h.vyvozTyp;
        const bool jineCelc = celc >= 0 && u223_.field(celc).AsCurrency() != h.kcCelc;
        // A stored row is edited and stored again once for all of them (the
        // totals alone edit it themselves), and not at all when it holds them
        // already.
        const bool upravit = u223_.state() == MemTable::State::Browse && (jinyVyvoz || jineCelc);
        if (upravit) u223_.Edit();
        doklad::ZapisSoucty(u223_, h.soucty, sloupce);
        if (jinyVyvoz) u223_.field(vyvoz).setValue(h.vyvozTyp);
        if (jineCelc) u223_.field(celc).setValue(QVariant::fromValue(h.kcCelc));
        if (upravit) u223_.Post();
    }
    if (poPrepoctu) poPrepoctu();
}

int RadkyFaktury::indexRadku(int radek) const
{
    for (int i = 0; i < model_->pocetRadku(); ++i)
        if (model_->radek(i).radek == radek) return i;
    return -1;
}

bool RadkyFaktury::shodne(bool uplne) const
{
    const int n = u224_.isActive() ? u224_.RecordCount() : 0;
    if (n != model_->pocetRadku()) return false;
    const doklad::SloupceRadku& sloupce = sloupceRadku();
    if (uplne) {
        const std::vector<doklad::RadekDokladu> radky = doklad::RadkyZBufferu(u224_, true, sloupce);
        for (int r = 0; r < n; ++r)
            if (!stejnyUplne(radky[size_t(r)], model_->radek(r))) return false;
    } else {
        // At every line's post: the buffer's rows read only as far as they agree.
        for (int r = 0; r < n; ++r)
            if (!stejnyProPasma(u224_, r, sloupce, model_->radek(r))) return false;
    }
    // Of the head only the rate and the VAT rates count here: the other
    // columns are not read for it (this runs at every line's post). Five
    // columns are found by name sooner than the head's hundred are checked.
    const auto castka = [this](const char* j) {
        const int i = u223_.fieldIndex(QLatin1String(j));
        return i >= 0 ? doklad::CastkaZBufferu(u223_.field(i).AsVariant()) : Currency();
    };
    const doklad::HlavaDokladu& m = model_->hlava();
    return castka("KURZ") == m.kurz && castka("KOEFKURZU") == m.koefKurzu && castka("DPH1") == m.sazby.dph1 &&
           castka("DPH2") == m.sazby.dph2 && castka("DPH3") == m.sazby.dph3;
}

void RadkyFaktury::radekZModelu(int i)
{
    // The model's line is complete: the buffer's post must not hand it back.
    zModelu_ = true;
    try {
        doklad::RadekDoBufferu(model_->radek(i), u224_);
        if (upravuje(u224_)) ulozBezChyb(u224_);
    } catch (...) {
        zModelu_ = false;
        throw;
    }
    zModelu_ = false;
}

void RadkyFaktury::Navaz()
{
    // The defaults make a new line a change: a line left without text goes
    // through the post, which drops it and gives its number back.
    u224_.AfterInsert = [this](MemTable&) { PoVlozeni(); };
    u224_.BeforePost = [this](MemTable&) { PredZapisem(); };
    u224_.AfterPost = [this](MemTable&) { Prepocti(); };
    u224_.AfterDelete = [this](MemTable&) { PoSmazani(); };
    u224_.BeforeEdit = [this](MemTable&) { PredUpravou(); };
    u224_.AfterScroll = [this](MemTable&) { PoPosunu(); };
}

void RadkyFaktury::PoVlozeni()
{
    // The line about to be typed is computed with the settings of now.
    nastaveni();
    // The new line's row is told once, with its defaults.
    const MemTable::HeldRowNotices drzeno(u224_);
    NovyRadek(u224_, rad2_, param);
}

void RadkyFaktury::PredZapisem()
{
    // A browsed invoice's lines are shown as they were stored.
    if (zModelu_ || (porizeni && !porizeni())) return;
    if (u224_.TextPole(QStringLiteral("POPIS")).trimmed().isEmpty()) {
        // An item without a description of its own is described by its name.
        const QString nazev = u224_.hasField(QStringLiteral("NAZEV")) ? u224_.TextPole(QStringLiteral("NAZEV")).trimmed() : QString();
        if (!nazev.isEmpty()) {
            u224_.FieldByName(QStringLiteral("POPIS")).setAsString(nazev);
        } else {
            // A line without text is dropped. Only a new line gives its number
            // back; an emptied existing line keeps the numbers of the lines
            // after it apart. A line the user typed something into is not
            // dropped without a word.
            const bool novy = u224_.state() == MemTable::State::Insert &&
                              u224_.FieldByName(QStringLiteral("RADEK")).AsInteger() == rad2_;
            const bool psano = !novy || NecoNapsano(u224_);
            u224_.Cancel();
            if (novy && rad2_ > 0) --rad2_;
            if (psano) ukaz(textRadekBezPopisu);
            MemTable::Abort();
        }
    }
    nastaveni();
    const Post post(*this);
    // The rate is the frame's (it reads the line's type); a refused line keeps the one it had.
    const QVariant sazba = u224_.FieldByName(QStringLiteral("SAZBADPH")).AsVariant();
    if (sazbaRadku) sazbaRadku(u224_);
    doklad::RadekDokladu r = doklad::RadekZBufferu(u224_, sloupceRadku());
    QString zprava;
    bool doModelu = false;
    if (!u224_.ControlsDisabled() && !mimoModel_) {
        // The line computes with the head's currency, rate and rates as they
        // stand; the head's other columns are taken whole before the write.
        model_->PrevezmiKurzASazby(doklad::KurzASazbyZBufferu(u223_, sloupceHlavy()));
        const int i = indexRadku(r.radek);
        const int kam = i >= 0 ? i : model_->pocetRadku();
        doModelu = true;
        if (model_->UlozRadek(kam, std::move(r), zprava)) {
            rozepsany_ = false;
            fakturaceDL_ = model_->fakturaceDL();
            doklad::RadekDoBufferu(model_->radek(kam), u224_, sloupceRadku());
            return;
        }
    }
    // Lines loaded or copied with the controls off, or a line the model did
    // not take (a refusal changes nothing: the row is read as it was).
    doklad::RadekDokladu sam = doModelu ? doklad::RadekZBufferu(u224_, sloupceRadku()) : std::move(r);
    QString chybaRadku;
    if (doklad::DoplnRadek(sam, model_->nastaveni(), chybaRadku) == doklad::Dokonceni::Odmitnout) {
        u224_.FieldByName(QStringLiteral("SAZBADPH")).setValue(sazba);
        ukaz(chybaRadku);
        MemTable::Abort();
    }
    if (!zprava.isEmpty()) {
        // The line is fine by itself but the head's sums cannot hold it: it
        // does not stay, or the head would stand beside lines it does not sum.
        // A new line is dropped (its number given back), a changed one gets
        // back what it had.
        const bool novy = u224_.state() == MemTable::State::Insert &&
                          u224_.FieldByName(QStringLiteral("RADEK")).AsInteger() == rad2_;
        u224_.Cancel();
        if (novy && rad2_ > 0) --rad2_;
        ukaz(zprava);
        MemTable::Abort();
    }
    doklad::RadekDoBufferu(sam, u224_, sloupceRadku());
    mimoModel_ = true;
}

bool RadkyFaktury::Prepocti()
{
    if (zModelu_ || vPrepoctu_ || (porizeni && !porizeni()) || u224_.ControlsDisabled() || !u224_.isActive())
        return false;
    vPrepoctu_ = true;
    if (upravuje(u224_)) ulozBezChyb(u224_);
    bool ok = true;
    QString zprava;
    const Post post(*this);
    if (mimoModel_ || !shodne(false)) {
        nastaveni();
        ok = model_->NactiRadky(doklad::HlavaZBufferu(u223_, sloupceHlavy()),
                                doklad::RadkyZBufferu(u224_, true, sloupceRadku()), zprava);
        if (ok) {
            fakturaceDL_ = model_->fakturaceDL();
            mimoModel_ = false;
        }
    }
    vPrepoctu_ = false;
    if (!ok) ukaz(zprava);
    if (u224F4_ && u224F4_->isActive() && !u224_.IsEmpty() && !upravuje(u224_)) naF4(u224_, *u224F4_);
    return ok;
}

void RadkyFaktury::PoSmazani()
{
    if (zModelu_ || vPrepoctu_ || (porizeni && !porizeni()) || u224_.ControlsDisabled() || !u224_.isActive())
        return;
    // The one line the buffer lost leaves the model; anything else reads the buffer again.
    const int n = u224_.RecordCount();
    if (!mimoModel_ && n + 1 == model_->pocetRadku()) {
        int i = 0;
        while (i < n && stejnyProPasma(doklad::RadekZBufferu(u224_, i, false), model_->radek(i))) ++i;
        bool zbytek = true;
        for (int j = i; j < n && zbytek; ++j) zbytek = stejnyProPasma(doklad::RadekZBufferu(u224_, j, false), model_->radek(j + 1));
        if (zbytek) {
            nastaveni();
            model_->SmazRadek(i);
            fakturaceDL_ = model_->fakturaceDL();
            if (u224F4_ && u224F4_->isActive() && !u224_.IsEmpty() && !upravuje(u224_)) naF4(u224_, *u224F4_);
            return;
        }
    }
    Prepocti();
}

void RadkyFaktury::UkazRozepsany()
{
    if (zModelu_ || vPrepoctu_ || mimoModel_ || (porizeni && !porizeni()) || u224_.ControlsDisabled() ||
        !u224_.isActive() || !upravuje(u224_))
        return;
    const doklad::RadekDokladu r = doklad::RadekZBufferu(u224_);
    const QString nazev = u224_.hasField(QStringLiteral("NAZEV")) ? u224_.TextPole(QStringLiteral("NAZEV")).trimmed() : QString();
    if (r.popis.trimmed().isEmpty() && nazev.isEmpty()) return;
    nastaveni();
    // The invoice's model keeps the stored lines only: the totals with the
    // line as it stands are those of a copy holding it.
    doklad::TDoklad nahled(model_->nastaveni());
    nahled.sazbaRadku = model_->sazbaRadku;
    nahled.Nacti(model_->hlava(), model_->radky(), false);
    nahled.PrevezmiHlavu(doklad::VlastniHlavaZBufferu(u223_));
    const int i = indexRadku(r.radek);
    QString zprava;
    // A line the sums cannot hold is told when it is posted; until then the totals stay.
    if (!nahled.UlozRadek(i >= 0 ? i : nahled.pocetRadku(), r, zprava)) return;
    rozepsany_ = true;
    zapisHlavu(nahled.hlava());
}

void RadkyFaktury::PoZruseni()
{
    if (!rozepsany_) return;
    rozepsany_ = false;
    // The totals of the stored lines again.
    ukazHlavu();
}

void RadkyFaktury::PredUpravou()
{
    if (u224F4_ && u224F4_->isActive()) KopirujPredchozi(u224_, *u224F4_);
}

void RadkyFaktury::PoPosunu()
{
    // Controls are disabled while lines are loaded or copied: no row is "browsed" then.
    if (vPrepoctu_ || u224_.ControlsDisabled() || !u224F4_ || !u224F4_->isActive() || u224_.IsEmpty() ||
        upravuje(u224_))
        return;
    naF4(u224_, *u224F4_);
}

bool RadkyFaktury::PrepoctiDPH()
{
    if (!u224_.isActive() || u224_.ControlsDisabled()) return false;
    // The first line still being typed is a line: the buffer counts it only once posted.
    if (u224_.IsEmpty() && !upravuje(u224_)) {
        // No line at all: one to type into, nothing to split yet.
        u224_.Append();
        ukaz(textNuloveMnozstvi);
        return false;
    }
    // A line being typed goes to the model first.
    if (upravuje(u224_)) {
        ulozBezChyb(u224_);
        if (upravuje(u224_)) return false;
    }
    Prepocti();
    const int i = indexRadku(u224_.FieldByName(QStringLiteral("RADEK")).AsInteger());
    if (i < 0) return false;
    nastaveni();
    QString zprava;
    if (!model_->PrepoctiDPH(i, zprava)) {
        ukaz(zprava);
        return false;
    }
    fakturaceDL_ = model_->fakturaceDL();
    u224_.Edit();
    radekZModelu(i);
    return true;
}

void RadkyFaktury::PridejZaokrouhleni(Currency a)
{
    if (upravuje(u224_)) ulozBezChyb(u224_);
    Prepocti();
    nastaveni();
    model_->PrevezmiHlavu(doklad::VlastniHlavaZBufferu(u223_));
    const int pred = model_->pocetRadku();
    model_->PridejZaokrouhleni(a);
    fakturaceDL_ = model_->fakturaceDL();
    if (model_->pocetRadku() == pred + 1) {
        u224_.Append();
        radekZModelu(model_->pocetRadku() - 1);
        return;
    }
    // A rounding line the invoice had gave way to the new one: the lines as the model holds them.
    doklad::RadkyDoBufferu(model_->radky(), u224_);
}

void RadkyFaktury::NactiZBufferu()
{
    nastaveni();
    model_->Nacti(doklad::HlavaZBufferu(u223_, sloupceHlavy()), doklad::RadkyZBufferu(u224_, true, sloupceRadku()), false,
                  true);
    mimoModel_ = false;
}

void RadkyFaktury::PasmaZHlavy()
{
    if (mimoModel_) {
        NactiZBufferu();
        return;
    }
    nastaveni();
    const doklad::HlavaDokladu h = doklad::HlavaZBufferu(u223_);
    model_->PrevezmiHlavu(h);
    model_->NastavPasma(h.soucty);
}

void RadkyFaktury::SrovnejProZapis()
{
    nastaveni();
    // The head's bands as the buffer shows them count too (a band typed into the head).
    const doklad::HlavaDokladu h = doklad::HlavaZBufferu(u223_, sloupceHlavy());
    const doklad::HlavaDokladu& m = model_->hlava();
    if (mimoModel_ || !shodne(true) || !(h.soucty == m.soucty) || h.vyvozTyp != m.vyvozTyp || h.kcCelc != m.kcCelc) {
        doklad::ModelZBufferu(*model_, u223_, u224_);
        mimoModel_ = false;
        return;
    }
    model_->PrevezmiHlavu(h);
}

} // namespace fv
