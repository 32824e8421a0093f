#include "accounting/fakturyp/splatkyfp.h"
#include "documents/pravidladph.h"
#include "platform/memtable/memtable.h"

namespace fp {

namespace {

void kcSplatky(MemTable& t, const char* pole, Currency c) { t.FieldByName(QLatin1String(pole)).setAsCurrency(c); }
Currency kcSplatky(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }

void nastavSplatku(MemTable& t, const ZadaniSplatek& z)
{
    t.FieldByName(QStringLiteral("TYP")).setAsInteger(2);
    kcSplatky(t, "CASTKA", z.castka);
    t.FieldByName(QStringLiteral("MENA")).setAsString(z.mena);
    kcSplatky(t, "SPLATKAUVERU", z.castka - z.pojistne);
    kcSplatky(t, "UROKY", Currency());
    kcSplatky(t, "JISTINA", z.castka - z.pojistne);
    kcSplatky(t, "POJISTNE", z.pojistne);
}

} // namespace

std::optional<int> PocetSplatek(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

int VytvorSplatky(MemTable& h047, const ZadaniSplatek& z)
{
    if (!h047.isActive()) h047.Open();
    if (h047.state() != MemTable::State::Browse) h047.Cancel();
    h047.EmptyTable();
    const int n = std::min(z.pocet, MaxSplatek);
    int vytvoreno = 0;
    for (int i = 0; i < n; ++i) {
        h047.Append();
        nastavSplatku(h047, z);
        // Qt's month step keeps the day where the month has it, else the month's last day.
        if (z.prvni.isValid()) h047.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(z.prvni.addMonths(i));
        h047.FieldByName(QStringLiteral("TEXT")).setAsString(z.text);
        try {
            h047.Post();
            ++vytvoreno;
        } catch (const std::exception&) {
            // A row that cannot be stored is left out.
            if (h047.state() != MemTable::State::Browse) h047.Cancel();
        }
    }
    h047.First();
    return vytvoreno;
}

void VychoziSplatky(MemTable& h047, int typ, const QString& menaFaktury, const ZadaniSplatek& z)
{
    h047.FieldByName(QStringLiteral("TYP")).setAsInteger(typ);
    h047.FieldByName(QStringLiteral("MENA")).setAsString(menaFaktury);
    if (typ == 2) nastavSplatku(h047, z);
}

void RozdelSplatku(MemTable& h047, UpravenoPole pole)
{
    const Currency splatka = kcSplatky(h047, "SPLATKAUVERU");
    if (pole == UpravenoPole::Jistina) kcSplatky(h047, "UROKY", splatka - kcSplatky(h047, "JISTINA"));
    else if (pole == UpravenoPole::Uroky) kcSplatky(h047, "JISTINA", splatka - kcSplatky(h047, "UROKY"));
}

SouctySplatek SectiSplatky(const MemTable& h047)
{
    SouctySplatek s;
    if (!h047.isActive()) return s;
    const int c = h047.fieldIndex(QStringLiteral("CASTKA")), j = h047.fieldIndex(QStringLiteral("JISTINA")),
              u = h047.fieldIndex(QStringLiteral("UROKY")), p = h047.fieldIndex(QStringLiteral("POJISTNE"));
    for (int i = 0; i < h047.RecordCount(); ++i) {
        if (c >= 0) s.castka += h047.valueAt(i, c).value<Currency>();
        if (j >= 0) s.jistina += h047.valueAt(i, j).value<Currency>();
        if (u >= 0) s.uroky += h047.valueAt(i, u).value<Currency>();
        if (p >= 0) s.pojistne += h047.valueAt(i, p).value<Currency>();
    }
    return s;
}

void PridejSlevuZaUhradu(MemTable& h047, const QDate& datum, Currency faktCelk, Currency procento, const QString& mena)
{
    if (!h047.isActive()) h047.Open();
    if (h047.state() != MemTable::State::Browse) h047.Cancel();
    h047.Append();
    h047.FieldByName(QStringLiteral("TYP")).setAsInteger(1);
    h047.FieldByName(QStringLiteral("DATSPLAT")).setAsDate(datum);
    kcSplatky(h047, "CASTKA", doklad::CenaPoSleve(faktCelk, procento).value_or(faktCelk));
    h047.FieldByName(QStringLiteral("MENA")).setAsString(mena);
    h047.FieldByName(QStringLiteral("TEXT")).setAsString(QStringLiteral("Sleva za včasnou úhradu"));
    h047.Post();
}

} // namespace fp
