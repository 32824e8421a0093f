#include "accounting/faktury/radkyfaktury.h"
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

} // namespace

RadkyFaktury::RadkyFaktury(MemTable& u223, MemTable& u224, MemTable* u224F4, int& rad2, bool& fakturaceDL)
    : u223_(u223), u224_(u224), u224F4_(u224F4), rad2_(rad2), fakturaceDL_(fakturaceDL)
{
}

void RadkyFaktury::ukaz(const QString& text)
{
    if (hlaseni) hlaseni(text);
}

void RadkyFaktury::Navaz()
{
    // The defaults make a new line a change: a line left without text goes
    // through the post, which drops it and gives its number back.
    u224_.AfterInsert = [this](MemTable&) { PoVlozeni(); };
    u224_.BeforePost = [this](MemTable&) { PredZapisem(); };
    u224_.AfterPost = [this](MemTable&) { Prepocti(); };
    u224_.AfterDelete = [this](MemTable&) { Prepocti(); };
    u224_.BeforeEdit = [this](MemTable&) { PredUpravou(); };
    u224_.AfterScroll = [this](MemTable&) { PoPosunu(); };
}

void RadkyFaktury::PoVlozeni()
{
    NovyRadek(u224_, rad2_, param);
}

void RadkyFaktury::PredZapisem()
{
    // A browsed invoice's lines are shown as they were stored.
    if (porizeni && !porizeni()) return;
    QString zprava;
    switch (DoplnRadek(u224_, param, sazbaRadku, zprava)) {
    case Dokonceni::Hotovo:
        return;
    case Dokonceni::Zahodit: {
        // Only a new line gives its number back; an emptied existing line
        // keeps the numbers of the lines after it apart.
        const bool novy = u224_.state() == MemTable::State::Insert &&
                          u224_.FieldByName(QStringLiteral("RADEK")).AsInteger() == rad2_;
        u224_.Cancel();
        if (novy && rad2_ > 0) --rad2_;
        MemTable::Abort();
    }
    case Dokonceni::Odmitnout:
        ukaz(zprava);
        MemTable::Abort();
    }
}

bool RadkyFaktury::Prepocti()
{
    if (vPrepoctu_ || (porizeni && !porizeni()) || u224_.ControlsDisabled() || !u224_.isActive()) return false;
    vPrepoctu_ = true;
    if (upravuje(u224_)) ulozBezChyb(u224_);
    QString zprava;
    bool dl = fakturaceDL_;
    const bool ok = PrepoctiPasma(u223_, u224_, param, dl, zprava);
    if (ok) fakturaceDL_ = dl;
    vPrepoctu_ = false;
    if (!ok) ukaz(zprava);
    if (u224F4_ && u224F4_->isActive() && !u224_.IsEmpty() && !upravuje(u224_)) PridejVetu(u224_, *u224F4_);
    if (poPrepoctu) poPrepoctu();
    return ok;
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
    PridejVetu(u224_, *u224F4_);
}

bool RadkyFaktury::PrepoctiDPH()
{
    if (!u224_.isActive() || u224_.ControlsDisabled()) return false;
    if (!upravuje(u224_)) {
        if (u224_.IsEmpty()) u224_.Append();
        else u224_.Edit();
    }
    QString zprava;
    if (!RozdelDPHRadku(u224_, zprava)) {
        ukaz(zprava);
        return false;
    }
    ulozBezChyb(u224_);
    return true;
}

void RadkyFaktury::PridejZaokrouhleni(Currency a)
{
    if (upravuje(u224_)) ulozBezChyb(u224_);
    u224_.Append();
    VyplnZaokrouhleni(u224_, u223_, a, param);
    ulozBezChyb(u224_);
    RozpustZbytekZaokrouhleni(u223_);
    if (poPrepoctu) poPrepoctu();
}

} // namespace fv
