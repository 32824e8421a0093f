/*
 * Turns the map rows of a loaded definition into lookups by field code, and supplies the small
 * readers a run needs for prices, years and file checks. NactiMapovani takes its multipliers
 * through CastkaZTextu, which rests on PrectiCastku, so both accept the same number forms. The map
 * it returns is also a counter, because NoveCislo changes it on each call.
 * TNastaveniBehu::Aktualni copies global settings into a value, so a run works from the state at
 * the moment of the call.
 */
#include "stock/ceniky/behyceniku.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include "platform/db/query.h"
#include "platform/xml.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/ceniky/behyceniku_text.h"
#include "stock/ceniky/nacteniceniku.h"

// The field map of a definition, the amounts as suppliers write them and the
// firm's settings a run takes.

namespace stock::ceniky {

using behy::S;

// ---------------------------------------------------------------- the map

QString TMapovani::NoveCislo()
{
    // Pads the counter with zeros to cisPolW digits: prefix AB, width 4 and counter 7 give AB0007.
    // A counter longer than the width is not cut, so the number then grows.
    const QString c = prefix + QStringLiteral("%1").arg(cisPolX, cisPolW, 10, QLatin1Char('0'));
    // The counter advances only in this object, so two copies of the map would hand out the same
    // numbers.
    ++cisPolX;
    return c;
}

// The key and constant checks run for each row, even one whose code is not recognised. When a
// recognised code occurs twice, its later row overwrites the name and column.
TMapovani NactiMapovani(db::Transaction& tr, const TDefiniceCeniku& d)
{
    static const QSet<QString> zname = [] {
        QSet<QString> s;
        for (const char* k : {"EAN", "JK", "STAV", "CENA", "PCENA", "VYROBCE", "TEXTPOL", "TEXTPOL2", "TEXTPOL3", "TEXTPOL4",
                              "TEXTPOL5", "POZNAMKA", "CISLO", "NAZEV", "POPIS", "MJ", "SK", "PCENAD", "PCENA1", "PCENA2",
                              "PCENA3", "PCENA4", "PCENA5", "SAZBADPH", "VAHA", "KATSLEV", "CISDOD", "POZNAMKA1",
                              "POZNAMKA2", "URL", "NAZEVFOTO", "KATEGORIE", "INFO1", "INFO2", "INFO3", "INFO4", "INFO5",
                              "INFO6", "INFO7", "INFO8", "INFO9", "INFOA", "OZNACENI"})
            s.insert(QLatin1String(k));
        return s;
    }();
    TMapovani m;
    QString cisloUdaj, cisloUzel;
    for (const TUdajDefinice& r : d.mapa) {
        const QString kod = r.UdajC.trimmed().toUpper();
        const QString udaj = r.UdajD.trimmed();
        auto nasobitel = [&] {
            // Zero and unreadable text both arrive here as zero, so either gives the factor 1.
            const Currency c = CastkaZTextu(r.Klic.trimmed());
            return c != Currency() ? c : Currency::fromInt(1);
        };
        if (zname.contains(kod)) {
            m.nazev[kod] = udaj.toUpper();
            bool ok = false;
            const int n = udaj.toInt(&ok);
            // The entry is kept both as a name and as a column number: 7 gives column 7, while
            // PRICE gives column 0.
            m.sloupec[kod] = ok ? n : 0;
            if (kod == QLatin1String("JK")) m.duplJK = r.Klic.trimmed().toUpper();
            if (kod == QLatin1String("CISLO")) {
                cisloUdaj = udaj;
                cisloUzel = r.UzelN.trimmed();
            }
        } else if (kod == QLatin1String("ITEM")) {
            m.fnItem = udaj.toUpper();
            m.fnMain = r.UzelN.trimmed().toUpper();
        } else if (kod == QLatin1String("VYSKA")) {
            m.nazev[kod] = udaj.toUpper();
            m.kVyska = nasobitel();
        } else if (kod == QLatin1String("SIRKA")) {
            m.nazev[kod] = udaj.toUpper();
            m.kSirka = nasobitel();
        } else if (kod == QLatin1String("HLOUBKA")) {
            m.nazev[kod] = udaj.toUpper();
            m.kHloubka = nasobitel();
        }
        if (r.Klic == QLatin1String("KLIC1")) m.klic1 = kod;
        if (r.Klic == QLatin1String("KLIC2")) m.klic2 = kod;
        // An entry in quotes is a constant: "CZK" is stored without its quotes. The cut relies on
        // the closing quote being the last character. The two lists belong together by position.
        if (r.UdajD.startsWith(QLatin1Char('"'))) {
            m.seznHodnot << r.UdajD.mid(1, r.UdajD.size() - 2);
            m.seznUdaju << r.UdajC;
        }
    }
    // A CISLO entry starting with # asks for generated numbers: #AB with node text 0001 gives
    // prefix AB, width 4 and start 1. The length of the node text sets the width, so its leading
    // zeros matter.
    if (cisloUdaj.startsWith(QLatin1Char('#'))) {
        m.prefix = cisloUdaj.mid(1).toUpper();
        m.pocitadloText = cisloUzel;
        m.cisPolW = int(cisloUzel.size());
        bool ok = false;
        m.cisPolX = cisloUzel.toLongLong(&ok);
        if (!ok) m.cisPolX = 1;
        db::Query q(tr, QStringLiteral("select max(Cislo) as Cislo, count(*) as Pocet from S010 where Cislo starting with :P"));
        q.ParamByName(QStringLiteral("P")).setString(m.prefix);
        q.ExecQuery();
        if (q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0) {
            // Numbers already in S010 override the start: a highest AB0041 makes the next counter
            // 42.
            const qlonglong dalsi = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed().mid(m.prefix.size()).toLongLong(&ok);
            m.cisPolX = (ok ? dalsi : 1) + 1;
        }
    }
    // The lengths come from the database catalogue, in characters, so they follow a change of the
    // S010 columns. Other types keep the default sizes.
    if (d.Typ == 11) {
        db::Query q(tr, QStringLiteral("select trim(R.RDB$FIELD_NAME) as Pole, F.RDB$CHARACTER_LENGTH as Delka"
                                       "  from RDB$RELATION_FIELDS R join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                       " where R.RDB$RELATION_NAME = 'S010'"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString p = q.FieldByName(QStringLiteral("POLE")).AsString().trimmed();
            const int n = q.FieldByName(QStringLiteral("DELKA")).AsInteger();
            if (p == QLatin1String("CISLO")) m.sizeCislo = n;
            else if (p == QLatin1String("NAZEV")) m.sizeNazev = n;
            else if (p == QLatin1String("POPIS")) m.sizePopis = n;
            else if (p == QLatin1String("INFO1")) m.sizeInfoX = n;
        }
    }
    return m;
}

// ---------------------------------------------------------------- amounts

std::optional<Currency> PrectiCastku(const QString& text)
{
    static const QRegularExpression cislo(QStringLiteral("^[+-]?(\\d+([.]\\d*)?|[.]\\d+)$"));
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!cislo.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || std::abs(v) >= 1e14) return std::nullopt;
    return Currency::fromDouble(v);
}

// Suits only callers for whom an unreadable amount may count as zero; PrectiCastku tells the two
// apart.
Currency CastkaZTextu(const QString& text)
{
    return PrectiCastku(text).value_or(Currency());
}

QString NormalizujCenu(const QString& text)
{
    QString t = text;
    const qsizetype c = t.indexOf(QLatin1Char(',')), p = t.indexOf(QLatin1Char('.'));
    // When both signs occur, the one that comes first is the thousands separator: 1.234,50 and
    // 1,234.50 both end as 1234,50. A single kind of sign is taken as the decimal one.
    if (c >= 0 && p >= 0) t.remove(c < p ? QLatin1Char(',') : QLatin1Char('.'));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

int RokDOT(const QString& text, int rokSkladu)
{
    const qsizetype i = text.indexOf(QLatin1String("DOT"));
    if (i < 0) return rokSkladu;
    // DOT2023 gives 2023, and DOT 23 gives 23 and then 2023. Any other length, or text that is not
    // a number, falls back to rokSkladu.
    QString r = text.mid(i + 3, 4).trimmed();
    if (r.size() == 2) r.prepend(QLatin1String("20"));
    if (r.size() != 4) return rokSkladu;
    bool ok = false;
    const int rok = r.toInt(&ok);
    return ok ? rok : rokSkladu;
}

TNastaveniBehu TNastaveniBehu::Aktualni()
{
    TNastaveniBehu n;
    n.rokSkladu = TS001.Rok;
    n.dph1 = Currency::fromDouble(TH002.DPH1);
    n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.dph3 = Currency::fromDouble(TH002.DPH3);
    // Only an exact N turns this off; an empty setting counts as a payer.
    n.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    n.zaokPC0 = TS001.ZaokPC0;
    n.zaokPC1 = TS001.ZaokPC1;
    n.zaokPC2 = TS001.ZaokPC2;
    n.zpusobFoto = TS001.ZpusobFoto;
    n.cu = TH002.CU;
    return n;
}

QString PrazdnySoubor(const QString& soubor)
{
    if (!QFileInfo::exists(soubor)) return S("Soubor ") + soubor + S(" nebyl nalezen !");
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};   // the reader's failure path names it
    const QStringList radky = TextSouboruCeniku(f.read(xml::kMaxBytes + 1)).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    int n = int(radky.size());
    // A closing line break leaves an empty last piece that is not a line. A heading with one row
    // counts as 2 and passes, while a heading alone counts as 1 and is refused.
    if (n > 0 && radky.last().isEmpty()) --n;
    return n < 2 ? S("Soubor neobsahuje žádné data !") : QString();
}

} // namespace stock::ceniky
