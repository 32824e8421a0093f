#include "accounting/faktury/kontrolafv.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "stock/forms01.h"

namespace fv {

namespace {

// The address book keeps names and IČO of this length at most: a longer
// value is no partner there (and is not bound against the shorter column).
constexpr int kDelkaNazvuAdresare = 40;
constexpr int kDelkaIcoAdresare = 10;

QDate datumKontroly(const MemTable& t, const char* p)
{
    const int i = t.fieldIndex(QLatin1String(p));
    if (i < 0) return {};
    const MemField f = t.field(i);
    return f.isNull() ? QDate() : f.AsDate();
}

// The number a field holds, 0 for none: a whole number as it is, any other
// value as the number its text spells (0 when it spells none).
int64_t cisloKontroly(const MemTable& t, const char* p)
{
    const int i = t.fieldIndex(QLatin1String(p));
    if (i < 0) return 0;
    const MemField f = t.field(i);
    if (f.isNull()) return 0;
    const MemFieldType typ = f.type();
    if (typ == MemFieldType::SmallInt || typ == MemFieldType::Integer || typ == MemFieldType::LargeInt) return f.AsInt64();
    bool ok = false;
    const int64_t c = f.AsString().trimmed().toLongLong(&ok);
    return ok ? c : 0;
}

int pocetKontroly(db::Query& q)
{
    q.ExecQuery();
    const int n = q.Eof() ? 0 : q.FieldByName(QStringLiteral("Pocet")).AsInteger();
    q.Close();
    return n;
}

} // namespace

UdajeKontroly CtiUdajeKontroly(const MemTable& u223, const MemTable& u224)
{
    UdajeKontroly u;
    u.radku = u224.isActive() ? u224.RecordCount() : 0;
    if (!u223.isActive() || u223.IsEmpty()) return u;
    u.nazev = u223.TextPole(QStringLiteral("NAZEV"));
    u.datVyst = datumKontroly(u223, "DATVYST");
    u.datDph = datumKontroly(u223, "DATDPH");
    u.faktura = cisloKontroly(u223, "FAKTURA");
    u.kcDph1 = u223.CastkaPole(QStringLiteral("KCDPH1"));
    u.kcDph2 = u223.CastkaPole(QStringLiteral("KCDPH2"));
    u.kcDph3 = u223.CastkaPole(QStringLiteral("KCDPH3"));
    u.kcCelc = u223.CastkaPole(QStringLiteral("KCCELC"));
    u.kcNd = u223.CastkaPole(QStringLiteral("KCND"));
    u.faktCelk = u223.CastkaPole(QStringLiteral("FAKTCELK"));
    u.obdobiKH = int(cisloKontroly(u223, "OBDOBIKH"));
    u.dic = u223.TextPole(QStringLiteral("DIC"));
    u.ico = u223.TextPole(QStringLiteral("ICO"));
    return u;
}

bool PotvrzeniNuloveFaktury(const UdajeKontroly& u, TDotazyUkonu& dotazy)
{
    return !u.faktCelk.isZero() || dotazy.Otazka(textNulovaFaktura, false);
}

QString OdmitnutiFaktury(const UdajeKontroly& u, const FirmaKontroly& f)
{
    const QString nelze = QStringLiteral("\rFakturu nelze zapsat !");
    if (u.nazev.trimmed().isEmpty()) return QStringLiteral("Nebyl zadán název odběratele !") + nelze;
    if (!u.datVyst.isValid()) return QStringLiteral("Nebyl zadán datum vystavení !") + nelze;
    if (u.radku <= 0) return QStringLiteral("Nebyly zadány žádné položky !") + nelze;
    if (u.faktura == 0 && !u.cisloZeZapisu)
        return QStringLiteral("Nelze zapsat fakturu s číslem faktury = 0 !\rOpravte zadání !");
    // Every VAT band counts, the second reduced rate as well.
    if (!f.platceDPH && (!u.kcDph1.isZero() || !u.kcDph2.isZero() || !u.kcDph3.isZero()))
        return QStringLiteral("POZOR ! Neplátce DPH !\rZadány položky s nenulovou sazbou DPH !");
    return {};
}

bool DoplnObdobiKH(MemTable& u223, const FirmaKontroly& f)
{
    const int pole = u223.fieldIndex(QLatin1String("OBDOBIKH"));
    if (!f.platceDPH || !f.obdobiKH || !u223.isActive() || u223.IsEmpty() || pole < 0) return false;
    const MemField kh = u223.field(pole);
    if (!kh.isNull() && kh.AsInteger() != 0) return false;
    const QDate dph = datumKontroly(u223, "DATDPH");
    const int obdobi = dph.isValid() ? f.obdobiKH(dph) : 0;
    if (obdobi <= 0) return false;
    if (u223.state() == MemTable::State::Browse) u223.Edit();
    kh.setAsInteger(obdobi);
    u223.Post();
    return true;
}

QStringList VarovaniKH(const UdajeKontroly& u, const FirmaKontroly& f)
{
    QStringList v;
    if (!f.platceDPH) return v;
    // The period is wrong only for a firm that files the statement for that date.
    const int obdobiFirmy = f.obdobiKH && u.datDph.isValid() ? f.obdobiKH(u.datDph) : 0;
    if (u.datDph.isValid() && u.datDph.year() > 2015 && u.obdobiKH < 201601 && obdobiFirmy >= 201601)
        v << QStringLiteral("Chybné zadání období kontrolního hlášení !\rPokračovat v zápisu faktury ?");
    if (u.datVyst.isValid() && u.datVyst.year() > 2015 && u.kcCelc >= Currency::fromInt(10000) && u.kcNd != u.kcCelc
        && u.dic.trimmed().isEmpty())
        v << QStringLiteral("Vystavená faktura je na částku nad 10.000 Kč !\r"
                            "Není zadán DIČ odběratele pro kontrolní hlášení DPH !\r"
                            "Pokračovat v zápisu faktury ?");
    return v;
}

bool PtatSeNaProdejce(int ppKodProd, bool fakturaceDL) { return (ppKodProd == 1 || ppKodProd == 2) && fakturaceDL; }

ZadaniProdejce& ZadaniKoduProdejce()
{
    // The stock module's question; without its service form nobody can answer.
    static ZadaniProdejce z = []() -> std::optional<Prodejce> {
        if (!FormS01) return std::nullopt;
        Prodejce p;
        p.jmeno = TH002.Uzivatel.str().trimmed();
        FormS01->ZadaniProd(p.kod, p.jmeno);
        return p;
    };
    return z;
}

VysledekHledani HledejPredZapisem(db::Database& d, bool zapisPS, int64_t faktura, const QString& ico,
                                  const QString& nazev)
{
    VysledekHledani v;
    // Asked before every write: the attachment's kept read sees what is
    // committed as one started for it would, without starting one.
    db::Transaction& t = d.keptReads();
    if (zapisPS) {
        db::Query q(t, QStringLiteral("select count(*) as Pocet"
                                      "  from H023"
                                      " where Faktura = :Faktura"));
        q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        v.cisloPouzito = pocetKontroly(q) > 0;
    }
    const QString i = ico.trimmed();
    bool ok = false;
    const qint64 icoCislo = i.toLongLong(&ok);
    if (ok && icoCislo > 0 && i.size() <= kDelkaIcoAdresare) {
        db::Query q(t, QStringLiteral("select count(*) as Pocet"
                                      "  from H031"
                                      " where ICO = :ICO"));
        q.ParamByName(QStringLiteral("ICO")).setString(i);
        v.vAdresari = pocetKontroly(q) > 0;
    }
    const QString n = nazev.toUpper();
    if (!v.vAdresari && !n.trimmed().isEmpty() && n.size() <= kDelkaNazvuAdresare) {
        // The name as the address book holds it is found by its index; only
        // another spelling of the letters' case reads the whole address book.
        db::Query q(t, QStringLiteral("select case when exists (select 1 from H031 where Nazev = :Presne) then 1"
                                      " when exists (select 1 from H031 where upper(Nazev collate PXW_CSY) = :Nazev) then 1"
                                      " else 0 end as Pocet from RDB$DATABASE"));
        q.ParamByName(QStringLiteral("Presne")).setString(nazev);
        q.ParamByName(QStringLiteral("Nazev")).setString(n);
        v.vAdresari = pocetKontroly(q) > 0;
    }
    return v;
}

} // namespace fv
