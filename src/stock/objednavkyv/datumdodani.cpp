/*
 * Writes the delivery data of an issued order: its delivery date, and through one common path the
 * delivery time, transport, notice date and note. Each command reads the order, refuses by its
 * state and the user's right, asks for the value, checks it, and only then starts the write. The
 * write updates either the order head in S043 or the matching partial deliveries in S049, and adds
 * a history row to S074. Where the command allows it, the linked order gets the same value in the
 * same piece of work. The questions come before that work, so no transaction of it waits for the
 * user.
 */
#include "stock/objednavkyv/datumdodani.h"
#include <QRegularExpression>
#include <optional>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/sluzby/chyba.h"

namespace stock::objednavkyv {

namespace {

// The part of the head that decides whether a command may run: an empty datum means cancelled, a
// valid datVyriz means settled, and druhObj "R" is a framework order.
struct StavDodani {
    QDate datum, datVyriz, datDodani;
    QString druhObj;
    // Number of the linked order, 0 when there is none.
    int64_t propojena = 0;
};

// Takes the transaction from the caller, so it serves both the reading before the dialog and the
// rereading inside the write. An empty result means there is no such order.
std::optional<StavDodani> nactiStav(db::Transaction& tr, int64_t evidCis)
{
    db::Query q(tr, QStringLiteral("select Datum, DatVyriz, DatDodani, DruhObj, CisloObj from S043 where EvidCis = :EvidCis"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    StavDodani s;
    s.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    s.datVyriz = q.FieldByName(QStringLiteral("DATVYRIZ")).AsDate();
    s.datDodani = q.FieldByName(QStringLiteral("DATDODANI")).AsDate();
    s.druhObj = q.FieldByName(QStringLiteral("DRUHOBJ")).AsString().trimmed();
    bool ok = false;
    const qint64 c = q.FieldByName(QStringLiteral("CISLOOBJ")).AsString().trimmed().toLongLong(&ok);
    // CISLOOBJ is a text column, so anything that is not a positive whole number counts as no
    // link. A reference to the order itself is dropped too, otherwise it would be written and
    // logged twice.
    s.propojena = ok && c > 0 && c != evidCis ? c : 0;
    return s;
}

QString denText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

// An empty text and a wrong text both return an invalid date; only platny tells them apart.
// Callers need the difference, since empty means clearing the date and wrong must stop the write.
QDate CtiDatumDodani(const QString& text, bool* platny)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (platny) *platny = true;
    if (t.isEmpty()) return {};
    QDate d;
    // The first format that fits wins. "5,3,24" has become "5.3.24", is read by the two-digit form
    // as 1924 and moved to 2024 below, while "5.3.60" stays 1960.
    for (const char* f : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
        d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) break;
    }
    // a two-digit year is of this century
    if (d.isValid() && d.year() < 1950) d = d.addYears(100);
    if (!d.isValid() && platny) *platny = false;
    return d;
}

// Checks only text shaped like a clock time: "8.30" passes and "24:10" fails. Other words, such as
// "dopoledne", pass because the column holds free text, and so does an empty text.
bool PlatnyCasDodani(const QString& text)
{
    static const QRegularExpression hodiny(QStringLiteral("^(\\d{1,2})[:.](\\d{2})$"));
    const QRegularExpressionMatch m = hodiny.match(text.trimmed());
    if (!m.hasMatch()) return true;
    return m.captured(1).toInt() <= 23 && m.captured(2).toInt() <= 59;
}

// Gives the value for ZADANIDOD: 1 when the date is empty, today or past, or when it is tomorrow
// and entered after 14:30; otherwise 0.
int ZadaniDodani(const QDate& datum, const QDateTime& ted)
{
    const QDate dnes = ted.date();
    if (!datum.isValid() || datum <= dnes) return 1;
    // Hours and minutes form one number: 14:30 gives 1430 and still yields 0, 14:31 gives 1431 and
    // yields 1.
    if (datum == dnes.addDays(1) && ted.time().hour() * 100 + ted.time().minute() > 1430) return 1;
    return 0;
}

// Returns true only after the write has succeeded; every refusal, declined question and failure
// returns false.
bool NastavDatDodani(int64_t evidCis, bool pravo, const std::function<QString(const QString&)>& zadej,
                     TDotazyUkonu& dotazy, const QDateTime& ted)
{
    if (!DataModule1 || evidCis <= 0) return false;
    const std::optional<StavDodani> s = VCteniFirmy([&](db::Transaction& tr) { return nactiStav(tr, evidCis); });
    if (!s) return false;
    // The comma operator shows the message and then returns false. The order of these checks
    // decides which single message appears when several apply.
    if (!s->datum.isValid()) return dotazy.Oznameni(QStringLiteral("Objednávka byla stornována !")), false;
    if (s->datVyriz.isValid()) return dotazy.Oznameni(QStringLiteral("Objednávka je již vyřízena !")), false;
    if (s->druhObj == QLatin1String("R")) return dotazy.Oznameni(QStringLiteral("Není povoleno pro rámcovou objednávku !")), false;
    if (!pravo) return dotazy.Oznameni(QStringLiteral("Nemáte oprávnění pro zápis !")), false;
    QString navrh;
    if (s->datDodani.isValid()) {
        if (!dotazy.Otazka(QStringLiteral("Objednávka již má zadán datum dodání: ") + denText(s->datDodani) +
                               QStringLiteral("\rChcete opravit zadaný datum ?"),
                           true))
            return false;
        navrh = s->datDodani.toString(QStringLiteral("dd.MM.yyyy"));
    }
    // Without an input function the proposed text itself is taken as the answer.
    const QString text = zadej ? zadej(navrh) : navrh;
    bool platny = true;
    const QDate nove = CtiDatumDodani(text, &platny);
    if (!platny) {
        // a text that is no date is never taken for an empty one
        dotazy.Oznameni(QStringLiteral("Zadaný datum dodání \"") + text.trimmed() + QStringLiteral("\" není platné datum !"));
        return false;
    }
    // Reached only with a text that is empty, since a wrong one has already returned; clearing the
    // date needs a yes.
    if (!nove.isValid() &&
        !dotazy.Otazka(QStringLiteral("Bylo zadáno prázdné datum !\rChcete datum dodání vymazat ?"), true))
        return false;
    if (nove.isValid()) {
        // The past-date and weekend questions are independent, so a past Saturday asks both, and
        // either refusal ends without a write.
        if (nove < ted.date() &&
            !dotazy.Otazka(QStringLiteral("POZOR ! Zadáno prošlé datum dodání ") + text.trimmed() +
                               QStringLiteral("\rProvést zápis data dodání ?"),
                           false))
            return false;
        const int den = nove.dayOfWeek();
        if ((den == 6 || den == 7) &&
            !dotazy.Otazka(QStringLiteral("POZOR ! Zadaný datum není pracovní den - ") +
                               (den == 6 ? QStringLiteral("sobota") : QStringLiteral("neděle")) +
                               QStringLiteral("\rProvést zápis data dodání ?"),
                           false))
            return false;
    }
    // Worked out once, so a linked order gets the same value as the order itself.
    const int zadaniDod = ZadaniDodani(nove, ted);
    const QString popis = (s->datDodani.isValid() ? QStringLiteral("Opraven") : QStringLiteral("Zapsán")) +
                          QStringLiteral(" datum dodání objednávky - ") + text.trimmed();
    // Shared by pointer because the work below captures by value: its copy and the final message
    // then see one flag. The work resets it first, so running it again would not keep an earlier
    // true.
    auto dvakrat = std::make_shared<bool>(false);
    TUkonKnihy w;
    w.rutina = QStringLiteral("FormS01.NastavDatDodani");
    w.zprava = QStringLiteral("Datum dodání se nepodařilo zapsat !");
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(evidCis);
    w.kliceChyby = [klic] { return klic; };
    const QDate stare = s->datDodani;
    const int64_t propojena = s->propojena;
    const int cu = TH002.CU;
    // Everything below goes through t.rok, so both orders and their history rows belong to one
    // transaction.
    w.prace = [=](TTransakceKnihy& t) {
        // Called once per order with that order's own former delivery date, because the linked
        // order may have been promised for another day.
        const auto zapis = [&](int64_t obj, const QDate& puvodni) {
            QString pripona;
            int castecne = 0;
            // Without a former date no partial delivery can be matched, so the head is updated.
            if (puvodni.isValid()) {
                db::Query c(t.rok, QStringLiteral("select count(*) as Pocet from S049 where EvidCis = :EvidCis and DatDodani = :DatDodani"));
                c.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                c.ParamByName(QStringLiteral("DatDodani")).setDate(puvodni);
                c.ExecQuery();
                castecne = c.FieldByName(QStringLiteral("POCET")).AsInteger();
            }
            // With a former date of 12.03.2024 and one S049 row of that day, the row moves and the
            // head keeps its date, DODANO and ZADANIDOD. With no such row the head changes.
            if (castecne == 0) {
                // A new date also clears DODANO, so what was noted there for the old date does not
                // remain.
                db::Query q(t.rok, QStringLiteral("update S043 set Dodano = null, DatDodani = :DatDodani, ZadaniDod = :ZadaniDod"
                                                  " where EvidCis = :EvidCis"));
                if (nove.isValid()) q.ParamByName(QStringLiteral("DatDodani")).setDate(nove);
                else q.ParamByName(QStringLiteral("DatDodani")).setNull();
                q.ParamByName(QStringLiteral("ZadaniDod")).setInteger(zadaniDod);
                q.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                t.Proved(q);
            } else {
                // the partial delivery of the old date moves; the head stays
                db::Query q(t.rok, QStringLiteral("update S049 set DatDodani = :Nove where EvidCis = :EvidCis and DatDodani = :DatDodani"));
                if (nove.isValid()) q.ParamByName(QStringLiteral("Nove")).setDate(nove);
                else q.ParamByName(QStringLiteral("Nove")).setNull();
                q.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                q.ParamByName(QStringLiteral("DatDodani")).setDate(puvodni);
                t.Proved(q);
                pripona = QStringLiteral(" (část.dodávka ") + denText(puvodni) + QLatin1Char(')');
            }
            db::Query h(t.rok, QStringLiteral("insert into S074 (EvidCis,TEXT,CU) values (:EvidCis,:TEXT,:CU)"));
            h.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
            // The suffix naming the partial delivery comes last, so it is the first to go when the
            // text exceeds 250 characters.
            h.ParamByName(QStringLiteral("TEXT")).setString((popis + pripona).left(250));
            h.ParamByName(QStringLiteral("CU")).setInteger(cu);
            t.Proved(h);
        };
        zapis(evidCis, stare);
        *dvakrat = false;
        if (propojena > 0) {
            // Read inside the transaction, because only the number of the linked order is known so
            // far. If that order does not exist or is a framework order, it is skipped and the
            // first write still stands.
            const std::optional<StavDodani> p = nactiStav(t.rok, propojena);
            if (p && p->druhObj != QLatin1String("R")) {
                zapis(propojena, p->datDodani);
                *dvakrat = true;
            }
        }
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    if (!v.hotovo()) {
        // A failed write may come without a text; then the caller only learns of it by the false
        // result.
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    dotazy.Oznameni(QStringLiteral("Byl zapsán zadaný datum dodání !") + (*dvakrat ? QStringLiteral(" (2x)") : QString()));
    return true;
}

namespace {

// What differs between the four commands; the rest is one path.
struct PopisUdaje {
    // Placed directly into the SQL text, so it must come from the fixed descriptions below and
    // never from input. For text data, delka is the longest text accepted.
    const char* sloupec;      // column of S043 (and of S049 where it follows partial deliveries)
    int delka;                // 0: a date
    // In order: framework orders are refused; the value goes to the S049 rows of the delivery date
    // when there are any; the linked order is written as well.
    bool ramcovaZakazana, castecne, propojena;
    // The texts from here on hold Czech letters as UTF-8 and must be read with QString::fromUtf8;
    // QLatin1String is enough for the column name, which is plain ASCII.
    const char* titulek;
    const char* vyzva;
    const char* zapsan;       // "Zapsán" / "Zapsána"
    const char* opraven;
    const char* logText;      // " čas dodání objednávky - "
    const char* hotovo;
    const char* chyba;
    const char* rutina;
};

// Returns a reference to a static description, so callers may keep it. A new kind of datum needs a
// description and a case here; without the case it would be handled as the note.
const PopisUdaje& popisUdaje(UdajDodani u)
{
    static const PopisUdaje cas{"CASDODANI", 10, true, true, true, "Čas dodání objednávky", "Zadej čas dodání",
                                "Zapsán", "Opraven", " čas dodání objednávky - ", "Byl zapsán zadaný čas dodání !",
                                "Čas dodání se nepodařilo zapsat !", "TFormS01.NastavCasDodani"};
    static const PopisUdaje doprava{"ZPUSDOPR", 20, true, true, true, "Způsob dopravy (SPZ)",
                                    "Zadej způsob dopravy (SPZ)", "Zapsán", "Opraven", " způsob dopravy (SPZ) - ",
                                    "Byl zapsán zadaný způsob dopravy (SPZ) !", "Způsob dopravy se nepodařilo zapsat !",
                                    "TFormS01.NastavSPZ"};
    // The notice date belongs to this order alone: it touches neither partial deliveries nor the
    // linked order.
    static const PopisUdaje avizo{"DATAVIZA", 0, false, false, false, "Datum odeslání avíza", "Zadej datum", "Zapsán",
                                  "Opraven", " datum odeslání avíza - ", "Byl zapsán zadaný datum avíza !",
                                  "Datum odeslání avíza se nepodařilo zapsat !", "FormS01.NastavDatAviza"};
    // The note always goes to the head, but is copied to the linked order.
    static const PopisUdaje poznamka{"POZNAMKAD", 250, false, false, true, "Poznámka k objednávce", "Zadej poznámku",
                                     "Zapsána", "Opravena", " poznámka - ", "Byla zapsána zadaná poznámka !",
                                     "Poznámku se nepodařilo zapsat !", "TFormS01.NastavPoznamkaD"};
    switch (u) {
    case UdajDodani::Cas: return cas;
    case UdajDodani::Doprava: return doprava;
    case UdajDodani::Avizo: return avizo;
    case UdajDodani::Poznamka: break;
    }
    return poznamka;
}

struct StavUdaje {
    StavDodani dodani;
    QString hodnota;   // the stored value as text ("" when none)
};

std::optional<StavUdaje> nactiUdaj(db::Transaction& tr, int64_t evidCis, const PopisUdaje& p)
{
    std::optional<StavDodani> s = nactiStav(tr, evidCis);
    if (!s) return std::nullopt;
    // The alias HODNOTA lets the code below read the value by one name whichever column is
    // selected.
    db::Query q(tr, QStringLiteral("select %1 as HODNOTA from S043 where EvidCis = :EvidCis").arg(QLatin1String(p.sloupec)));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ExecQuery();
    StavUdaje u{*s, {}};
    if (!q.Eof()) {
        const db::Field& f = q.FieldByName(QStringLiteral("HODNOTA"));
        // A date is turned into the same text form the user types, so the value can serve as the
        // proposal and an empty text means nothing is stored.
        u.hodnota = p.delka == 0 ? denText(f.AsDate()) : f.AsString().trimmed();
    }
    return u;
}

} // namespace

namespace {

// A typed text of a delivery datum that is no date: within the column's
// length (a longer text would be cut or refused by the database), a time that
// exists, an empty time only when its clearing is confirmed.
bool textUdajePlatny(UdajDodani udaj, const QString& text, int delka, TDotazyUkonu& dotazy)
{
    // Expects trimmed text. With the time's limit of 10, "08:00" fits, but a range such as
    // "08:00-10:00" has 11 characters and is refused.
    if (text.size() > delka) {
        dotazy.Oznameni(QStringLiteral("Zadaný text je delší než %1 znaků !").arg(delka));
        return false;
    }
    // Transport and note have no further rules; an empty text clears them without a question.
    if (udaj != UdajDodani::Cas) return true;
    if (!PlatnyCasDodani(text)) {
        dotazy.Oznameni(QStringLiteral("Zadaný čas \"") + text + QStringLiteral("\" není platný čas !"));
        return false;
    }
    // The time check lets an empty text through, so clearing is confirmed here.
    return !text.isEmpty()
           || dotazy.Otazka(QStringLiteral("Byl zadán prázdný čas dodání !\rChcete čas dodání vymazat ?"), true);
}

} // namespace

// One path for four commands: the description chosen by udaj supplies the column, limits, texts
// and reach of the write. Conditions on udaj itself remain only for questions that not every
// command asks. Returns true only after a successful write.
bool NastavUdajDodani(UdajDodani udaj, int64_t evidCis, bool pravo, const ZadaniTextu& zadej, TDotazyUkonu& dotazy,
                      const QDate& dnes)
{
    if (!DataModule1 || evidCis <= 0) return false;
    const PopisUdaje& p = popisUdaje(udaj);
    const std::optional<StavUdaje> s = VCteniFirmy([&](db::Transaction& tr) { return nactiUdaj(tr, evidCis, p); });
    if (!s) return false;
    if (!s->dodani.datum.isValid()) return dotazy.Oznameni(QStringLiteral("Objednávka byla stornována !")), false;
    if (s->dodani.datVyriz.isValid()) return dotazy.Oznameni(QStringLiteral("Objednávka je již vyřízena !")), false;
    if (p.ramcovaZakazana && s->dodani.druhObj == QLatin1String("R"))
        return dotazy.Oznameni(QStringLiteral("Není povoleno pro rámcovou objednávku !")), false;
    if (!pravo) return dotazy.Oznameni(QStringLiteral("Nemáte oprávnění pro zápis !")), false;

    const bool bylo = !s->hodnota.isEmpty();
    QString navrh = s->hodnota;
    // Only the time and the notice date ask before replacing a stored value; transport and note
    // simply offer it for editing.
    if (udaj == UdajDodani::Cas && bylo &&
        !dotazy.Otazka(QStringLiteral("Objednávka již má zadán čas dodání: ") + s->hodnota +
                           QStringLiteral("\rChcete opravit zadaný čas ?"),
                       true))
        return false;
    if (udaj == UdajDodani::Avizo) {
        if (bylo && !dotazy.Otazka(QStringLiteral("Objednávka již má zadán datum odeslání avíza: ") + s->hodnota +
                                       QStringLiteral("\rChcete opravit zadaný datum ?"),
                                   true))
            return false;
        // With nothing stored, today is offered, so the usual answer is a plain confirmation.
        if (!bylo) navrh = dnes.toString(QStringLiteral("dd.MM.yyyy"));
    }
    const QString text = (zadej ? zadej(QString::fromUtf8(p.titulek), QString::fromUtf8(p.vyzva), navrh) : navrh).trimmed();

    // Stays invalid for the text commands, which never read it.
    QDate datum;
    if (p.delka == 0) {
        bool platny = true;
        datum = CtiDatumDodani(text, &platny);
        if (!platny) {
            dotazy.Oznameni(QStringLiteral("Zadaný datum \"") + text + QStringLiteral("\" není platné datum !"));
            return false;
        }
        // Wrong texts have returned above, so an invalid date here means the field was left empty.
        if (!datum.isValid() &&
            !dotazy.Otazka(QStringLiteral("Bylo zadáno prázdné datum !\rChcete datum odeslání avíza vymazat ?"), true))
            return false;
    } else if (!textUdajePlatny(udaj, text, p.delka, dotazy)) {
        return false;
    }

    const QString popis = QString::fromUtf8(bylo ? p.opraven : p.zapsan) + QString::fromUtf8(p.logText) + text;
    const QString sloupec = QLatin1String(p.sloupec);
    auto dvakrat = std::make_shared<bool>(false);
    TUkonKnihy w;
    w.rutina = QString::fromUtf8(p.rutina);
    w.zprava = QString::fromUtf8(p.chyba);
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(evidCis);
    w.kliceChyby = [klic] { return klic; };
    const int cu = TH002.CU;
    const bool castecneDodavky = p.castecne, sPropojenou = p.propojena;
    const int64_t propojena = s->dodani.propojena;
    // Binds the value to either update statement: a date or null for the date command, otherwise
    // the text. Both targets thereby get the same value.
    const auto nastav = [&](db::Query& q, const QString& jmeno) {
        if (p.delka == 0) {
            if (datum.isValid()) q.ParamByName(jmeno).setDate(datum);
            else q.ParamByName(jmeno).setNull();
        } else {
            q.ParamByName(jmeno).setString(text);
        }
    };
    // Captures locals by reference, among them nastav and the typed text, so w must not be kept or
    // run after this function returns.
    w.prace = [&, popis, sloupec, cu, castecneDodavky, sPropojenou, propojena](TTransakceKnihy& t) {
        const auto zapis = [&](int64_t obj, const QDate& datDodani) {
            QString pripona;
            int castecne = 0;
            // For commands that do not follow partial deliveries the count stays 0, which always
            // leads to the head.
            if (castecneDodavky && datDodani.isValid()) {
                db::Query c(t.rok, QStringLiteral("select count(*) as Pocet from S049 where EvidCis = :EvidCis and DatDodani = :DatDodani"));
                c.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                c.ParamByName(QStringLiteral("DatDodani")).setDate(datDodani);
                c.ExecQuery();
                castecne = c.FieldByName(QStringLiteral("POCET")).AsInteger();
            }
            if (castecne == 0) {
                db::Query q(t.rok, QStringLiteral("update S043 set %1 = :Hodnota where EvidCis = :EvidCis").arg(sloupec));
                nastav(q, QStringLiteral("Hodnota"));
                q.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                t.Proved(q);
            } else {
                // Each S049 row of this delivery date gets the value and the head keeps its own,
                // so partial deliveries of other days are not changed.
                db::Query q(t.rok, QStringLiteral("update S049 set %1 = :Hodnota where EvidCis = :EvidCis and DatDodani = :DatDodani")
                                       .arg(sloupec));
                nastav(q, QStringLiteral("Hodnota"));
                q.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
                q.ParamByName(QStringLiteral("DatDodani")).setDate(datDodani);
                t.Proved(q);
                pripona = QStringLiteral(" (část.dodávka ") + denText(datDodani) + QLatin1Char(')');
            }
            db::Query h(t.rok, QStringLiteral("insert into S074 (EvidCis,TEXT,CU) values (:EvidCis,:TEXT,:CU)"));
            h.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
            h.ParamByName(QStringLiteral("TEXT")).setString((popis + pripona).left(250));
            h.ParamByName(QStringLiteral("CU")).setInteger(cu);
            t.Proved(h);
        };
        *dvakrat = false;
        // The delivery date is read again within the write, so partial deliveries are matched by
        // the date stored now and not by the one seen before the dialog. Without a row the invalid
        // date leads to the head update.
        const std::optional<StavDodani> ja = nactiStav(t.rok, evidCis);
        zapis(evidCis, ja ? ja->datDodani : QDate());
        // The link number comes from the reading before the dialog; 0 means there is no linked
        // order.
        if (sPropojenou && propojena > 0) {
            // the linked order whatever its kind, at its own delivery date
            const std::optional<StavDodani> o = nactiStav(t.rok, propojena);
            if (o) {
                zapis(propojena, o->datDodani);
                *dvakrat = true;
            }
        }
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    // The "(2x)" tells the user that the linked order was written too.
    dotazy.Oznameni(QString::fromUtf8(p.hotovo) + (*dvakrat ? QStringLiteral(" (2x)") : QString()));
    return true;
}

} // namespace stock::objednavkyv
