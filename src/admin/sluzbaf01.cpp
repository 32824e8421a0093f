/*
 * Reads, checks, writes and deletes the firm rows of H003. The table of columns drives the read,
 * the length check and both write statements, so a column added there must also exist in H003.
 * Values travel in TFirma::pole as text and become numbers or nulls in zapisRadek. Zapis and Zrus
 * repeat their checks inside the runner's work, so a refusal thrown there stops the change
 * whatever the window checked earlier.
 */
#include "admin/sluzbaf01.h"
#include <QFile>
#include <QFileInfo>
#include <optional>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/startup/formh02.h"
#include "shared/text/texts.h"

namespace {

struct Sloupec {
    const char* nazev;
    int delka;
    bool velka;
};

// Every text column of a firm row, with its width and whether it is kept in
// upper case. The rates are numbers but edited as text.
constexpr Sloupec sloupce[] = {
    {"NAZEV", 40, false},      {"JMENO", 40, false},       {"ULICE", 30, false},     {"MISTO", 30, false},
    {"PSC", 6, false},         {"PROVOZ", 30, false},      {"ICO", 8, false},        {"DIC", 15, true},
    {"DICSK", 15, true},       {"PLATCEDPH", 1, true},     {"PERIODAKH", 1, true},   {"JU", 1, true},
    {"OSVOB", 1, true},        {"ZAOKDPH", 1, false},      {"VYPKORZAOK", 1, true},  {"TYPORG", 1, true},
    {"TELEFON1", 20, false},   {"TELEFON2", 20, false},    {"TELEFAX", 20, false},   {"ZAPISOR1", 200, false},
    {"ADRESAWWW", 40, false},  {"ADRESAEMAIL", 50, false}, {"IDDS", 20, false},      {"PODPISJMENO", 40, false},
    {"PODPISEMAIL", 50, false}, {"PODPISTEL", 20, false},  {"ZASTOUPENI", 80, false}, {"MENA", 3, true},
    {"KSYM", 4, false},        {"DPH1", 6, false},         {"DPH2", 6, false},       {"DPH3", 6, false},
    {"ROK", 4, false},
};

// The names are compared exactly, so a lower-case name finds nothing. Callers must expect nullptr,
// which VelkymiPismeny turns into false and DelkaPole into 0.
const Sloupec* sloupec(const QString& nazev)
{
    for (const Sloupec& s : sloupce)
        if (nazev == QLatin1String(s.nazev)) return &s;
    return nullptr;
}

bool jeSazba(const QString& s) { return s == QLatin1String("DPH1") || s == QLatin1String("DPH2") || s == QLatin1String("DPH3"); }

// A rate as typed ("21", "21,5", "21.50"); nothing when it is no number.
std::optional<double> sazba(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

// Accepts ASCII digits alone, where QChar::isDigit would let the digits of other scripts through,
// and refuses a sign, an inner blank and an empty text.
bool jenCislice(const QString& t)
{
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace

const QStringList& TSluzbaFirem::TextovaPole()
{
    static const QStringList p = [] {
        QStringList l;
        for (const Sloupec& s : sloupce) l << QLatin1String(s.nazev);
        return l;
    }();
    return p;
}

bool TSluzbaFirem::VelkymiPismeny(const QString& s)
{
    const Sloupec* c = sloupec(s);
    return c && c->velka;
}

int TSluzbaFirem::DelkaPole(const QString& s)
{
    const Sloupec* c = sloupec(s);
    return c ? c->delka : 0;
}

QList<TFirma> TSluzbaFirem::Seznam() const
{
    QList<TFirma> l;
    db::Transaction tr(sys_, db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select * from H003 order by CisloFirmy"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        TFirma f;
        f.cislo = q.FieldByName(QStringLiteral("CISLOFIRMY")).AsInteger();
        for (const Sloupec& s : sloupce) {
            const QString n = QLatin1String(s.nazev);
            if (jeSazba(n)) {
                const auto& pole = q.FieldByName(n);
                // Six significant digits without trailing zeros: 21.0 is shown as "21" and 21.5 as
                // "21.5". A null rate stays an empty text, distinct from a stored 0, until the
                // next save writes it as 0.
                f.pole[n] = pole.isNull() ? QString() : QString::number(pole.AsDouble(), 'g', 6);
            } else {
                f.pole[n] = q.FieldByName(n).AsString().trimmed();
            }
        }
        f.logo = q.FieldByName(QStringLiteral("LOGOTISK")).AsBytes();
        f.razitko = q.FieldByName(QStringLiteral("RAZITKO")).AsBytes();
        f.barva = q.FieldByName(QStringLiteral("BARVAPANELU")).AsInteger();
        l << f;
    }
    return l;
}

TFirma TSluzbaFirem::NovaFirma(const QList<int>& obsazena, const QDate& dnes)
{
    TFirma f;
    // With the firms 0, 1 and 2 the count gives 3 at once. With 0, 1 and 3 the count is 3 too, but
    // that number is taken, so the loop moves on to 4; the gap at 2 is not filled.
    f.cislo = int(obsazena.size());
    while (obsazena.contains(f.cislo)) ++f.cislo;
    // Every text column gets an entry, even an empty one. The name stays empty, so Kontrola
    // refuses the new firm until the user types one.
    for (const QString& n : TextovaPole()) f.pole[n] = QString();
    f.pole[QStringLiteral("ROK")] = QString::number(dnes.year());
    f.pole[QStringLiteral("TYPORG")] = QStringLiteral("1");
    f.pole[QStringLiteral("PLATCEDPH")] = QStringLiteral("N");
    f.pole[QStringLiteral("DPH1")] = QStringLiteral("15");
    f.pole[QStringLiteral("DPH2")] = QStringLiteral("21");
    f.pole[QStringLiteral("DPH3")] = dnes.year() >= 2015 ? QStringLiteral("10") : QStringLiteral("0");
    for (const char* n : {"OSVOB", "VYPKORZAOK", "JU"}) f.pole[QLatin1String(n)] = QStringLiteral("N");
    f.pole[QStringLiteral("ZAOKDPH")] = QStringLiteral("2");
    f.pole[QStringLiteral("KSYM")] = QStringLiteral("0008");
    return f;
}

QString TSluzbaFirem::PlatceDph(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    // A firm without a status (the test firm is made so) is worked as a monthly
    // payer everywhere; saving it must not quietly make it a non-payer.
    if (t.isEmpty()) return QStringLiteral("M");
    return t == QLatin1String("N") || t == QLatin1String("M") || t == QLatin1String("Q") ? t : QStringLiteral("N");
}

bool TSluzbaFirem::PlatneDic(const QString& dic)
{
    // Case and outer blanks do not matter. Nine and ten digits pass by their count alone; eight
    // must also satisfy KontrolaICO.
    const QString t = dic.trimmed().toUpper();
    if (!t.startsWith(QLatin1String("CZ"))) return false;
    const QString cislo = t.mid(2);
    if (cislo.size() < 8 || cislo.size() > 10 || !jenCislice(cislo)) return false;
    return cislo.size() != 8 || KontrolaICO(cislo);
}

// Stops at the first failure, so the order of the checks decides which message the user sees. The
// two messages about the firm's number leave `sloupec` as it was, because no text column belongs
// to them; a caller that reads it should clear it beforehand.
QString TSluzbaFirem::Kontrola(const TFirma& f, bool nova, const QList<int>& obsazena, QString* sloupec)
{
    // The message, with the column it is about for the window.
    const auto u = [sloupec](const QString& s, const QString& zprava) {
        if (sloupec) *sloupec = s;
        return zprava;
    };
    if (f.cislo < 0 || f.cislo > 999) return QStringLiteral("Číslo firmy musí být v rozsahu 0 - 999 !");
    if (nova && obsazena.contains(f.cislo))
        return QStringLiteral("Firma číslo ") + QString::number(f.cislo) + QStringLiteral(" již existuje !");
    if (f.text("NAZEV").trimmed().isEmpty()) return u(QStringLiteral("NAZEV"), QStringLiteral("Není zadán název firmy !"));
    for (const Sloupec& s : sloupce) {
        const QString n = QLatin1String(s.nazev);
        // The trimmed text is measured because zapisRadek trims it as well: blanks around a name
        // of exactly 40 characters do no harm.
        if (f.pole.value(n).trimmed().size() > s.delka)
            return u(n, QStringLiteral("Údaj ") + n + QStringLiteral(" je delší než ") + QString::number(s.delka)
                            + QStringLiteral(" znaků !"));
    }
    const QString ico = f.text("ICO").trimmed();
    if (!ico.isEmpty() && !KontrolaICO(ico))
        return u(QStringLiteral("ICO"), QStringLiteral("Chybné IČO ") + ico + QStringLiteral(" - nesouhlasí kontrolní číslice !"));
    const QString dic = f.text("DIC").trimmed();
    if (!dic.isEmpty() && !PlatneDic(dic))
        return u(QStringLiteral("DIC"),
                 QStringLiteral("Chybné DIČ ") + dic + QStringLiteral(" - DIČ firmy má tvar CZ a 8 až 10 číslic !"));
    // The tax filings carry the first phone without blanks and the Czech
    // prefix, in at most 14 characters.
    QString telefon = f.text("TELEFON1");
    // The blanks go first, so "+420 123 456 789" and "+420123456789" both end as the nine
    // characters "123456789". This local copy is shortened; the stored phone keeps its inner
    // blanks and prefix.
    telefon.remove(QLatin1Char(' '));
    if (telefon.startsWith(QLatin1String("+420"))) telefon.remove(0, 4);
    if (telefon.size() > 14)
        return u(QStringLiteral("TELEFON1"), QStringLiteral("Telefon 1 \"") + f.text("TELEFON1").trimmed()
                                                 + QStringLiteral("\" má bez mezer a předvolby +420 více než 14 znaků - "
                                                                  "podání na finanční úřad ho nepřijme !"));
    for (const char* n : {"DPH1", "DPH2", "DPH3"}) {
        // An empty rate arrives here as 0 and passes. A text that is no number arrives as nullopt
        // and is refused, so the fallback to 0 in zapisRadek does not hide a typing error.
        const auto d = sazba(f.text(n));
        if (!d || *d < 0 || *d >= 100)
            return u(QString::fromLatin1(n),
                     QStringLiteral("Sazba DPH \"") + f.text(n).trimmed() + QStringLiteral("\" není číslo od 0 do 99 !"));
    }
    const QString rok = f.text("ROK").trimmed();
    if (rok.size() != 4 || !jenCislice(rok) || rok.toInt() < 1990)
        return u(QStringLiteral("ROK"), QStringLiteral("Účetní rok \"") + rok + QStringLiteral("\" není čtyřmístný rok !"));
    // Compared on an upper-case copy: a typed "m" passes, and zapisRadek stores it as "M".
    const QString kh = f.text("PERIODAKH").trimmed().toUpper();
    if (!kh.isEmpty() && kh != QLatin1String("N") && kh != QLatin1String("M") && kh != QLatin1String("Q"))
        return u(QStringLiteral("PERIODAKH"), QStringLiteral("Perioda kontrolního hlášení je N, M nebo Q !"));
    return {};
}

// The statement and the binding below take their names from the same list and must stay in step: a
// column named in the SQL but not bound would be left without its value. The names are constants
// joined into the text; the values go in as parameters.
void TSluzbaFirem::zapisRadek(db::Transaction& tr, const TFirma& f, bool nova) const
{
    QStringList nazvy = TextovaPole();
    nazvy << QStringLiteral("LOGOTISK") << QStringLiteral("RAZITKO") << QStringLiteral("BARVAPANELU");
    QString sql;
    if (nova) {
        sql = QStringLiteral("insert into H003 (CISLOFIRMY,") + nazvy.join(QLatin1Char(','))
              + QStringLiteral(")\n  values (:CISLOFIRMY,:") + nazvy.join(QStringLiteral(",:")) + QLatin1Char(')');
    } else {
        QStringList s;
        for (const QString& n : nazvy) s << n + QStringLiteral(" = :") + n;
        sql = QStringLiteral("update H003 set ") + s.join(QStringLiteral(",\n  "))
              + QStringLiteral("\n where (CISLOFIRMY = :CISLOFIRMY)");
    }
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("CISLOFIRMY")).setInteger(f.cislo);
    for (const QString& n : TextovaPole()) {
        QString v = f.pole.value(n).trimmed();
        if (VelkymiPismeny(n)) v = v.toUpper();
        // Runs before the null test, so an empty status is stored as "M" and not as null.
        if (n == QLatin1String("PLATCEDPH")) v = PlatceDph(v);
        if (jeSazba(n)) q.ParamByName(n).setDouble(sazba(v).value_or(0));
        else if (v.isEmpty()) q.ParamByName(n).setNull();
        else q.ParamByName(n).setString(v);
    }
    // An empty array writes null, so a picture taken out of the firm is also cleared in its row.
    const auto obrazek = [&q](const char* n, const QByteArray& b) {
        if (b.isEmpty()) q.ParamByName(QLatin1String(n)).setNull();
        else q.ParamByName(QLatin1String(n)).setBytes(b);
    };
    obrazek("LOGOTISK", f.logo);
    obrazek("RAZITKO", f.razitko);
    q.ParamByName(QStringLiteral("BARVAPANELU")).setInteger(f.barva);
    q.ExecQuery();
    // An update that hits no row raises no database error by itself. Here it means the firm was
    // deleted after the list was read, and the throw turns that into a refusal the user sees.
    if (!nova && q.RowsAffected() != 1)
        throw TOdmitnutiUkonu(QStringLiteral("Firma číslo ") + QString::number(f.cislo)
                              + QStringLiteral(" již v seznamu není !"));
}

TVysledekUkonu TSluzbaFirem::Zapis(const TFirma& f, bool nova) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    // The change log lives in the firm databases, not in the system database:
    // the runner records only a failure.
    u.rutina = QStringLiteral("TFormF01.btnUlozitClick");
    u.zprava = QStringLiteral("Firmu nelze uložit !");
    u.prace = [this, &f, nova](TTransakceKnihy& t) {
        // Holds at most the firm's own number, which is enough, as Kontrola asks just whether the
        // list contains f.cislo. The lookup shares the transaction with the insert.
        QList<int> obsazena;
        if (nova) {
            db::Query q(t.rok, QStringLiteral("select CISLOFIRMY from H003 where (CISLOFIRMY = :CISLOFIRMY)"));
            q.ParamByName(QStringLiteral("CISLOFIRMY")).setInteger(f.cislo);
            q.ExecQuery();
            if (!q.Eof()) obsazena << f.cislo;
        }
        const QString zprava = Kontrola(f, nova, obsazena);
        if (!zprava.isEmpty()) throw TOdmitnutiUkonu(zprava, false);
        zapisRadek(t.rok, f, nova);
    };
    return provadec.Proved(u, QStringLiteral("H003"), QString::number(f.cislo));
}

// Needs no database, so a window can ask before it starts the delete, and Zrus asks again inside
// its work. Firm 0 is refused even when another firm is open.
QString TSluzbaFirem::DuvodNezrusit(int cislo, int otevrenaFirma)
{
    if (cislo == 0) return QStringLiteral("Firmu \"Zkušební data\" nelze zrušit !!!");
    // The firm open now is the login context of every window: its row stays
    // while it is open.
    if (cislo == otevrenaFirma) return QStringLiteral("Otevřenou firmu nelze zrušit - nejprve vyberte jinou firmu !");
    return {};
}

TVysledekUkonu TSluzbaFirem::Zrus(int cislo, int otevrenaFirma) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormF01.btnZrusitClick");
    u.zprava = QStringLiteral("Firmu nelze zrušit !");
    u.prace = [cislo, otevrenaFirma](TTransakceKnihy& t) {
        const QString duvod = DuvodNezrusit(cislo, otevrenaFirma);
        if (!duvod.isEmpty()) throw TOdmitnutiUkonu(duvod, false);
        // The affected rows are not counted here, unlike in zapisRadek: a firm that is already
        // gone ends the same way as one just deleted.
        db::Query q(t.rok, QStringLiteral("delete from H003 where (CISLOFIRMY = :CISLOFIRMY)"));
        q.ParamByName(QStringLiteral("CISLOFIRMY")).setInteger(cislo);
        q.ExecQuery();
    };
    return provadec.Proved(u, QStringLiteral("H003"), QString::number(cislo));
}

bool TSluzbaFirem::NactiObrazek(const QString& soubor, QByteArray& obsah, QString& zprava)
{
    if (QFileInfo(soubor).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0) {
        int status = 0;
        // The converted picture goes into a local array first, so `obsah` keeps its earlier
        // content when the conversion fails.
        QByteArray b;
        NactiJpgJakoBmp(soubor, b, status);
        if (status != 0 || b.isEmpty()) {
            zprava = QStringLiteral("Obrázek nelze načíst: ") + soubor;
            return false;
        }
        obsah = b;
        return true;
    }
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        zprava = QStringLiteral("Obrázek nelze načíst: ") + soubor;
        return false;
    }
    obsah = f.readAll();
    return true;
}
