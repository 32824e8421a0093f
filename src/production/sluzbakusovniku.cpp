// The bill-of-materials book's data work: reading and writing a parent's
// lines, the change texts, copy and paste, the substitution of a component
// and the deletion of whole items.
#include "production/sluzbakusovniku.h"
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"

namespace kusovniky {

namespace {

// Every literal with Czech letters goes through here, because the source text is UTF-8 and
// QLatin1String would turn each accented letter into two wrong characters.
QString txt(const char* t) { return QString::fromUtf8(t); }

// Shared by UkonZapisu and ProvedZamenu. The parameter names must match those vazRadek binds, so a
// new column needs a change in both places.
const char* const kVlozRadek =
    "INSERT INTO V023 (ID, POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, KOEF, ZTRATY, PORADI, SKUP, DATZAR, DATPLAT, VYRPOSTUP, SKLAD)"
    "  VALUES (:ID, :POLVYS, :TYP_PN, :POLNIZ, :MJ, :MNOZ, :KOEF, :ZTRATY, :PORADI, :SKUP, :DATZAR, :DATPLAT, :VYRPOSTUP, :SKLAD)";

// An empty text is written as NULL, so an optional column holds one kind of blank and not a
// mixture of NULL and "".
void vazText(db::Query& q, const char* p, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s);
}

// Sets every parameter of kVlozRadek on each call, to NULL where the line has no value. The
// callers run one query object for many lines, and a skipped parameter could carry over the value
// of the line before. The display fields nazev and popis have no parameter.
void vazRadek(db::Query& q, const QString& polVys, const RadekKus& r)
{
    // A line built from the defaults has id 0, as in ProvedZamenu, and is inserted with a NULL ID;
    // loaded and pasted lines bring their own number.
    if (r.id > 0) q.ParamByName(QStringLiteral("ID")).setInteger(r.id);
    else q.ParamByName(QStringLiteral("ID")).setNull();
    q.ParamByName(QStringLiteral("POLVYS")).setString(polVys);
    q.ParamByName(QStringLiteral("TYP_PN")).setString(r.typPN);
    q.ParamByName(QStringLiteral("POLNIZ")).setString(r.polNiz);
    vazText(q, "MJ", r.mj);
    q.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
    q.ParamByName(QStringLiteral("KOEF")).setCurrency(r.koef);
    q.ParamByName(QStringLiteral("ZTRATY")).setCurrency(r.ztraty);
    q.ParamByName(QStringLiteral("PORADI")).setInteger(r.poradi);
    vazText(q, "SKUP", r.skup);
    if (r.datZar.isValid()) q.ParamByName(QStringLiteral("DATZAR")).setDateTime(r.datZar);
    else q.ParamByName(QStringLiteral("DATZAR")).setNull();
    if (r.datPlat.isValid()) q.ParamByName(QStringLiteral("DATPLAT")).setDate(r.datPlat);
    else q.ParamByName(QStringLiteral("DATPLAT")).setNull();
    vazText(q, "VYRPOSTUP", r.vyrPostup);
    // The optional keeps a missing value apart from a stored 0, which is written as 0.
    if (r.sklad) q.ParamByName(QStringLiteral("SKLAD")).setInteger(*r.sklad);
    else q.ParamByName(QStringLiteral("SKLAD")).setNull();
}

// Runs directly on the transaction it is given and not through TTransakceKnihy::Proved, which is
// why the log texts are not repeated in the next year's database.
void zapisText(db::Transaction& tr, const QString& cislo, const QString& text, int cu)
{
    db::Query q(tr, QStringLiteral("INSERT INTO V073 (CISLO,TEXT,CU)  VALUES (:CISLO,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    // A longer text loses its end without any message.
    q.ParamByName(QStringLiteral("TEXT")).setString(text.left(100));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// The wildcard counts only in `skup`: a line without a group matches "*" or an empty filter, but
// not "A". Blanks and case are ignored on both sides, so " a" matches "A".
bool stejnaSkupina(const QString& a, const QString& skup)
{
    const QString s = skup.trimmed().toUpper();
    return s.isEmpty() || s == u"*" || a.trimmed().toUpper() == s;
}

} // namespace

// Strips the zeros from a text with four decimals: "1,5000" gives "1,5". For 10 the text "10,0000"
// shrinks to "10,", where the comma stops the loop before it reaches the zero of the whole part,
// and the comma is then cut to leave "10".
QString TextMnozstvi(Currency c)
{
    QString t = c.toString(4, QLatin1Char(','));
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    return t;
}

// Separates "nothing typed", which is a zero quantity, from "not a quantity", which is an empty
// optional; the caller has to tell the two apart.
std::optional<Currency> MnozstviZTextu(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    // The no-break space can stand between thousands in pasted numbers. "1 234,5" becomes "1234,5"
    // with either kind of space, then "1234.5" for the parser.
    t.remove(QChar(0x00A0));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return Currency();
    // digits only: the parser would otherwise overflow on a long number
    static const QRegularExpression tvar(QStringLiteral("^[+-]?\\d{1,12}(\\.\\d{0,4})?$"));
    // At least one digit must stand before the decimal point, so "5," passes and ",5" does not. A
    // text with two separators, such as "1.234,5", is refused, while "1.234" is read as one and a
    // fraction.
    if (!tvar.match(t).hasMatch()) return std::nullopt;
    const std::optional<Currency> c = Currency::parse(t);
    // The pattern lets through 12 digits, far above the limit, so the range is checked again on
    // the value. Exactly 1000000000 is still accepted, with either sign.
    if (!c || *c > NejvetsiMnozstvi || -*c > NejvetsiMnozstvi) return std::nullopt;
    return c;
}

// Returns an empty vector for a parent without lines. The result can be edited and handed to
// UkonZapisu, which replaces the whole bill with it.
std::vector<RadekKus> NactiRadky(db::Transaction& tr, const QString& polVys)
{
    // All three lists are joined by number whatever the line's type, and the CASE takes the name
    // from the list of that type, so a number present in two lists shows the right one. The left
    // joins keep a line whose component is in no list; its name and description are then blank.
    db::Query q(tr, QStringLiteral(
                        "select V023.*,"
                        "       case V023.TYP_PN when '2' then 'operace' when '3' then VC05.NAZEV else S010.NAZEV end as NAZEV_,"
                        "       case V023.TYP_PN when '2' then V024.NAZEV when '3' then VC05.POPIS else S010.POPIS end as POPIS_"
                        "  from V023"
                        "  left join S010 on (S010.CISLO = V023.POLNIZ)"
                        "  left join V024 on (V024.CISOPER = V023.POLNIZ)"
                        "  left join VC05 on (VC05.CISLO = V023.POLNIZ)"
                        " where (V023.POLVYS = :POLVYS)"
                        " order by V023.TYP_PN, V023.PORADI, V023.POLNIZ"));
    q.ParamByName(QStringLiteral("POLVYS")).setString(polVys);
    q.ExecQuery();
    std::vector<RadekKus> radky;
    for (; !q.Eof(); q.Next()) {
        RadekKus r;
        r.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
        // Text columns are trimmed because KontrolaRadku and TextyZmeny compare them exactly; a
        // padded "1 " would fail the type check, and padding alone would count as a change.
        r.typPN = q.FieldByName(QStringLiteral("TYP_PN")).AsString().trimmed();
        r.polNiz = q.FieldByName(QStringLiteral("POLNIZ")).AsString().trimmed();
        r.mj = q.FieldByName(QStringLiteral("MJ")).AsString().trimmed();
        r.mnoz = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        r.koef = q.FieldByName(QStringLiteral("KOEF")).AsCurrency();
        r.ztraty = q.FieldByName(QStringLiteral("ZTRATY")).AsCurrency();
        r.poradi = q.FieldByName(QStringLiteral("PORADI")).AsInteger();
        r.skup = q.FieldByName(QStringLiteral("SKUP")).AsString().trimmed();
        r.datZar = q.FieldByName(QStringLiteral("DATZAR")).AsDateTime();
        r.datPlat = q.FieldByName(QStringLiteral("DATPLAT")).AsDate();
        r.vyrPostup = q.FieldByName(QStringLiteral("VYRPOSTUP")).AsString().trimmed();
        if (!q.FieldByName(QStringLiteral("SKLAD")).isNull()) r.sklad = q.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        r.nazev = q.FieldByName(QStringLiteral("NAZEV_")).AsString().trimmed();
        r.popis = q.FieldByName(QStringLiteral("POPIS_")).AsString().trimmed();
        radky.push_back(r);
    }
    return radky;
}

// Each text after the first names the new component. Changing A to B and the quantity from 1 to 2
// in one edit gives "A -> B" and then "B: 1 -> 2". Changes of unit, coefficient, losses, dates,
// procedure or SKLAD give no text.
QStringList TextyZmeny(const RadekKus& pred, const RadekKus& po)
{
    QStringList t;
    if (pred.polNiz != po.polNiz) t << txt("změna položky: ") + pred.polNiz + QStringLiteral(" -> ") + po.polNiz;
    if (pred.mnoz != po.mnoz)
        t << txt("změna množství položky ") + po.polNiz + QStringLiteral(": ") + TextMnozstvi(pred.mnoz) + QStringLiteral(" -> ")
                 + TextMnozstvi(po.mnoz);
    if (pred.poradi != po.poradi)
        t << txt("změna pořadí položky ") + po.polNiz + QStringLiteral(": ") + QString::number(pred.poradi) + QStringLiteral(" -> ")
                 + QString::number(po.poradi);
    if (pred.skup != po.skup)
        t << txt("změna skupiny položky ") + po.polNiz + QStringLiteral(": ") + pred.skup + QStringLiteral(" -> ") + po.skup;
    return t;
}

QString TextNove(const RadekKus& r)
{
    return txt("nová položka: ") + r.polNiz + txt(" množství: ") + TextMnozstvi(r.mnoz) + QLatin1Char(' ') + r.mj;
}

QString TextZruseni(const RadekKus& r)
{
    return txt("Zrušena položka: ") + r.polNiz + txt(" množství: ") + TextMnozstvi(r.mnoz) + QLatin1Char(' ') + r.mj;
}

// The first failed check decides the message. The over-long values are shortened in the message so
// that it stays readable.
QString KontrolaRadku(const QString& polVys, const RadekKus& r)
{
    // An empty component is accepted because UkonZapisu leaves such a line out of the write; the
    // remaining fields of the line do not matter then.
    if (r.polNiz.isEmpty()) return {};
    if (r.polNiz.size() > 15) return txt("Číslo položky „%1“ je delší než 15 znaků !").arg(r.polNiz.left(20));
    if (r.polNiz.compare(polVys, Qt::CaseInsensitive) == 0)
        return txt("Položka %1 nemůže být součástí vlastního kusovníku !").arg(r.polNiz);
    if (r.typPN != u"1" && r.typPN != u"2" && r.typPN != u"3")
        return txt("Typ řádku „%1“ u položky %2 není povolen (1, 2, 3) !").arg(r.typPN, r.polNiz);
    // The length is tested first because contains looks for a substring: "AB" occurs in Skupiny
    // and would pass as a group. A lower-case letter is accepted.
    if (r.skup.size() > 1 || (!r.skup.isEmpty() && !Skupiny.contains(r.skup.toUpper())))
        return txt("Skupina „%1“ u položky %2 není povolena (1, 3, 9, A–I, K) !").arg(r.skup.left(5), r.polNiz);
    // Negative values are allowed down to the same limit, hence the second comparison.
    for (const Currency c : {r.mnoz, r.koef, r.ztraty})
        if (c > NejvetsiMnozstvi || -c > NejvetsiMnozstvi)
            return txt("Zadané množství u položky %1 je příliš velké !").arg(r.polNiz);
    if (r.mj.size() > 3) return txt("Měrná jednotka „%1“ u položky %2 je delší než 3 znaky !").arg(r.mj.left(10), r.polNiz);
    return {};
}

// Marks win over the group: once a line is marked, `skup` is ignored. The copies keep the order
// and the IDs of the source; Vloz gives them new numbers.
std::vector<RadekKus> Kopie(const std::vector<RadekKus>& radky, const QSet<int64_t>& oznacene, const QString& skup)
{
    std::vector<RadekKus> k;
    for (const RadekKus& r : radky)
        if (oznacene.isEmpty() ? stejnaSkupina(r.skup, skup) : oznacene.contains(r.id)) k.push_back(r);
    return k;
}

// Only the edited lines and the collected texts change here; the database is written later by
// UkonZapisu. `zasobnik` must not be the same vector as `radky`, which grows while the buffer is
// being walked.
void Vloz(std::vector<RadekKus>& radky, const std::vector<RadekKus>& zasobnik, const QString& skup, bool prepsat,
          int64_t& dalsiId, QStringList& texty)
{
    // The removal comes before the paste, otherwise the lines just pasted into the group would be
    // removed with the old ones. It also puts the cancellation texts ahead of the new ones in the
    // log.
    if (prepsat) {
        std::vector<RadekKus> zustane;
        for (const RadekKus& r : radky) {
            if (stejnaSkupina(r.skup, skup)) texty << TextZruseni(r);
            else zustane.push_back(r);
        }
        radky = std::move(zustane);
    }
    // Taken by value, so the renumbering leaves the buffer as it was and it can be pasted again. A
    // pasted line keeps its own group, even when `skup` names another.
    for (RadekKus r : zasobnik) {
        // Counted up before use: `dalsiId` holds the last number given, so with 10000 the first
        // pasted line gets 10001 and the caller's counter moves on with it.
        r.id = ++dalsiId;
        radky.push_back(r);
        texty << TextNove(r);
    }
}

// Only describes the work; nothing is written until a TProvadecUkonu carries it out. The lambda
// holds the shared pointer, so the data lives as long as the work does.
TUkonKnihy UkonZapisu(std::shared_ptr<const ZapisKusovniku> z)
{
    TUkonKnihy u;
    u.dalsiRok = z->dalsiRok;
    u.zprava = txt("Kusovník se nepodařilo zapsat !");
    u.rutina = QStringLiteral("TFormV12.ZapisData");
    u.prace = [z](TTransakceKnihy& t) {
        // All lines are checked before the first statement, so a bill with one bad line is refused
        // before its old lines are deleted.
        for (const RadekKus& r : z->radky)
            if (const QString chyba = KontrolaRadku(z->polVys, r); !chyba.isEmpty()) throw TOdmitnutiUkonu(chyba);
        db::Query smaz(t.rok, QStringLiteral("DELETE FROM V023 WHERE POLVYS = :POLVYS"));
        smaz.ParamByName(QStringLiteral("POLVYS")).setString(z->polVys);
        // The old lines go before the inserts, because POLVYS would also match the new ones. With
        // an empty `radky` this leaves the parent without a bill.
        t.Proved(smaz);
        db::Query vloz(t.rok, QLatin1String(kVlozRadek));
        for (const RadekKus& r : z->radky) {
            // a line without its component is never stored
            if (r.polNiz.isEmpty()) continue;
            vazRadek(vloz, z->polVys, r);
            t.Proved(vloz);
        }
        // Written to t.rok alone, unlike the statements run through t.Proved.
        for (const QString& text : z->texty) zapisText(t.rok, z->polVys, text, z->cu);
    };
    return u;
}

QString TextZameny(DruhZameny druh, const QString& cislo, const QString& nazev, const QString& popis, Currency mnoz,
                   const QString& mj)
{
    // Anything but Vymaz reads as an entry. A replacement therefore makes two texts, one call with
    // Vymaz and one with Zapis.
    const QString uvod = druh == DruhZameny::Vymaz ? txt("výmaz položky ") : txt("zápis položky ");
    // The quantity and unit stand last, so they are the first to be lost when a long name and
    // description fill the 100 characters.
    return (uvod + cislo + QLatin1Char(' ') + nazev + QLatin1Char(' ') + popis + QStringLiteral(" - ") + TextMnozstvi(mnoz)
            + QLatin1Char(' ') + mj)
        .left(100);
}

// Builds the work and carries it out at once, so the lambda may refer to the arguments. All
// parents are handled in one piece of work, with the checks ahead of the first write.
TVysledekUkonu ProvedZamenu(TProvadecUkonu& provadec, const QStringList& rodice, const Zamena& z, DruhZameny druh,
                            int cu, SouhrnZameny* souhrn)
{
    TUkonKnihy u;
    const QString popis = rodice.size() == 1 ? txt("Položka ") + rodice.front()
                                             : txt("označené položky (%1)").arg(rodice.size());
    u.zprava = popis + txt(" položek v kusovníku se nepodařilo zapsat !");
    u.rutina = QStringLiteral("TFormV12.btnZamenaPol");
    u.zmena = txt("Záměna položek kusovníku");
    u.klice = rodice.join(QLatin1Char(','));
    auto s = std::make_shared<SouhrnZameny>();
    u.prace = [&, s](TTransakceKnihy& t) {
        // Vymaz only deletes, Zapis only inserts and Zamena does both, so each half is skipped by
        // excluding the one kind that does not need it.
        const bool maz = druh != DruhZameny::Zapis, pis = druh != DruhZameny::Vymaz;
        if (maz && z.cislo1.isEmpty()) throw TOdmitnutiUkonu(txt("Není zadána původní položka !"));
        if (pis) {
            if (z.cislo2.isEmpty()) throw TOdmitnutiUkonu(txt("Není zadána nová položka !"));
            // One parent equal to the new component refuses the whole substitution, not just the
            // bill of that parent.
            for (const QString& r : rodice)
                if (r.compare(z.cislo2, Qt::CaseInsensitive) == 0)
                    throw TOdmitnutiUkonu(txt("Položka %1 nemůže být součástí vlastního kusovníku !").arg(z.cislo2));
            if (z.mnoz2 > NejvetsiMnozstvi || -z.mnoz2 > NejvetsiMnozstvi)
                throw TOdmitnutiUkonu(txt("Zadané množství u položky %1 je příliš velké !").arg(z.cislo2));
            if (z.skup2.size() > 1 || (!z.skup2.isEmpty() && !Skupiny.contains(z.skup2.toUpper())))
                throw TOdmitnutiUkonu(txt("Skupina „%1“ u položky %2 není povolena (1, 3, 9, A–I, K) !").arg(z.skup2, z.cislo2));
        }
        // A component can stand in a bill more than once; the order number picks which of its
        // lines goes.
        db::Query smaz(t.rok, QStringLiteral("delete from V023 where (POLVYS = :POLVYS) and (POLNIZ = :POLNIZ) and (PORADI = :PORADI)"));
        db::Query vloz(t.rok, QLatin1String(kVlozRadek));
        // Read once, so all lines inserted by one substitution carry the same DATZAR.
        const QDateTime ted = programtime::now();
        for (const QString& rodic : rodice) {
            if (maz) {
                smaz.ParamByName(QStringLiteral("POLVYS")).setString(rodic);
                smaz.ParamByName(QStringLiteral("POLNIZ")).setString(z.cislo1);
                smaz.ParamByName(QStringLiteral("PORADI")).setInteger(z.poradi1);
                // Run directly on this year's transaction and not through t.Proved, as is the
                // insert below, so the substitution is not mirrored.
                smaz.ExecQuery();
                // a parent without the old line has nothing deleted and nothing to tell
                if (const int n = smaz.RowsAffected(); n > 0) {
                    // Rows and texts are counted separately: two rows with the same component and
                    // order number add 2 to smazano but give a single text.
                    s->smazano += n;
                    zapisText(t.rok, rodic, TextZameny(DruhZameny::Vymaz, z.cislo1, z.nazev1, z.popis1, z.mnoz1, z.mj1), cu);
                    ++s->textu;
                }
            }
            // Does not depend on the deletion: with Zamena, a parent that lacked the old line
            // still gets the new one.
            if (pis) {
                // What is not set here keeps the defaults of RadekKus: type "1" (a stock item),
                // coefficient 1, losses 0, no end date and no ID.
                RadekKus r;
                r.polNiz = z.cislo2;
                r.mj = z.mj2;
                r.mnoz = z.mnoz2;
                r.poradi = z.poradi2;
                r.skup = z.skup2;
                r.datZar = ted;
                vazRadek(vloz, rodic, r);
                vloz.ExecQuery();
                ++s->vlozeno;
                zapisText(t.rok, rodic, TextZameny(DruhZameny::Zapis, z.cislo2, z.nazev2, z.popis2, z.mnoz2, z.mj2), cu);
                ++s->textu;
            }
        }
    };
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("V010"), u.klice);
    // The caller's summary is filled only after success and keeps its old content otherwise; it
    // may be null.
    if (v.hotovo() && souhrn) *souhrn = *s;
    return v;
}

// The tests run in the order of the table and the first hit gives the reason, so an item held by
// several records reports just one.
QString DuvodPonechani(db::Transaction& tr, const QString& cislo)
{
    struct Test {
        const char* sql;
        const char* duvod;
    };
    // Every statement must take the single parameter :CISLO and return one count, because the loop
    // treats them alike. A stock card as such does not hold an item, only a counter other than
    // zero does. The last test looks at POLNIZ, so the item's own bill is no obstacle.
    static const Test testy[] = {
        {"select count(*) from S011 where (CISLO = :CISLO) and ((MNOZ <> 0) or (KMNOZ <> 0) or (PNMNOZ <> 0) or (PRIJEM <> 0)"
         " or (KPRIJEM <> 0) or (PNPRIJEM <> 0) or (VYDEJ <> 0) or (KVYDEJ <> 0) or (PNVYDEJ <> 0) or (NPRIJEM <> 0) or (NVYDEJ <> 0))",
         "má pohyby na skladové kartě"},
        {"select count(*) from S022 where (CISLO = :CISLO)", "je na skladových dokladech"},
        {"select count(*) from H024 where (CISLO = :CISLO)", "je na fakturách"},
        {"select count(*) from V046 where (CISLOVP = :CISLO)", "má výrobní příkaz"},
        {"select count(*) from V047 where (CISLO = :CISLO)", "je ve výrobních příkazech"},
        {"select count(*) from V023 where (POLNIZ = :CISLO)", "je v kusovníku jiné položky"},
    };
    for (const Test& t : testy) {
        db::Query q(tr, QLatin1String(t.sql));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        // No Eof test is needed, since a count without grouping returns exactly one row.
        if (q.field(0).AsInteger() > 0) return txt(t.duvod);
    }
    return {};
}

// An item that must stay does not stop the others: it is listed in ponechane and the loop goes on.
TVysledekUkonu ZrusPolozky(TProvadecUkonu& provadec, const QStringList& polozky, bool dalsiRok, SouhrnMazani& souhrn)
{
    TUkonKnihy u;
    u.dalsiRok = dalsiRok;
    u.zprava = txt("Položky kusovníku se nepodařilo vymazat !");
    u.rutina = QStringLiteral("TFormV12.TestZrusit");
    u.zmena = txt("Výmaz položky z kusovníku");
    u.klice = polozky.join(QLatin1Char(','));
    auto s = std::make_shared<SouhrnMazani>();
    u.prace = [&, s](TTransakceKnihy& t) {
        *s = {};
        for (const QString& cislo : polozky) {
            // Checked inside the deleting transaction, item by item, so earlier deletions count.
            // If B is used only in the bill of A, the order A, B deletes both, while B, A keeps B
            // because the bill of A still names it. Only this year's data are asked.
            if (!DuvodPonechani(t.rok, cislo).isEmpty()) {
                s->ponechane << cislo;
                continue;
            }
            // The bill is deleted by its parent number; bills of other items need no cleaning, as
            // DuvodPonechani has just found none that name this one.
            for (const char* sql : {"DELETE FROM V023 WHERE POLVYS = :CISLO", "DELETE FROM S010 WHERE CISLO = :CISLO",
                                    "DELETE FROM S011 WHERE CISLO = :CISLO"}) {
                db::Query q(t.rok, QLatin1String(sql));
                q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
                t.Proved(q);
            }
            s->smazane << cislo;
        }
    };
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("V010"), u.klice);
    // On failure `souhrn` keeps what the caller had in it.
    if (v.hotovo()) souhrn = *s;
    return v;
}

// `sloupec` becomes part of the SQL as it stands for stock and wage items, so it must be a column
// name; the typed text goes in only as :S. The column side is upper-cased and STARTING is
// case-sensitive, so :S has to be bound in capitals.
VyberSoucasti DotazSoucasti(const QString& typPN, const QString& sloupec, bool uvnitr)
{
    VyberSoucasti v;
    // Decided from the column asked for, before it is mapped. For operations, NAZEV and POPIS both
    // search V024.NAZEV, but the first by its beginning and the second anywhere in it.
    const QString jak = uvnitr || sloupec == u"POPIS" ? QStringLiteral(" CONTAINING ") : QStringLiteral(" STARTING ");
    QString prefix;
    if (typPN == u"2") {
        v.seznam = QStringLiteral("V024");
        v.sloupec = sloupec == u"POPIS" || sloupec == u"NAZEV" ? QStringLiteral("NAZEV") : QStringLiteral("CISOPER");
        prefix = QStringLiteral("select CISOPER,NAZEV,ZARIZ,TCAS from V024 where (UPPER(");
    } else if (typPN == u"3") {
        v.seznam = QStringLiteral("VC05");
        v.sloupec = sloupec;
        prefix = QStringLiteral("select Cislo,Nazev,Popis,MJ,Cena,Poradi from VC05 where (upper(");
    } else {
        // Any type other than "2" and "3" falls back to the stock items.
        v.seznam = QStringLiteral("S010");
        v.sloupec = sloupec;
        prefix = QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD,TYPD,DRUH,INFO9 FROM S010 WHERE (UPPER(");
    }
    // For "1", NAZEV and `uvnitr` false the condition reads WHERE (UPPER(NAZEV COLLATE PXW_CSY)
    // STARTING :S); the closing bracket after :S belongs to the one opened in the prefix.
    v.dotaz = prefix + v.sloupec + QStringLiteral(" COLLATE PXW_CSY)") + jak + QStringLiteral(":S)");
    return v;
}

void NaplnZVyberu(RadekKus& r, const QString& typPN, const QVariantMap& vybrany)
{
    // A column missing from the row gives an empty text, so the field is blanked.
    auto pole = [&](const char* n) { return vybrany.value(QLatin1String(n)).toString().trimmed(); };
    if (typPN == u"2") {
        r.typPN = QStringLiteral("2");
        r.polNiz = pole("CISOPER");
        r.nazev = QStringLiteral("operace");
        r.popis = pole("NAZEV");
        r.mj = QStringLiteral("min");
        const QVariant t = vybrany.value(QStringLiteral("TCAS"));
        // The operation's time becomes the quantity in minutes; a value that cannot be converted
        // gives 0. For the other types the quantity of the line is left as it was.
        r.mnoz = t.canConvert<Currency>() ? t.value<Currency>() : Currency();
        return;
    }
    // A stock item whose DRUH is "9" becomes a line of type "2", although it was picked from the
    // stock list and keeps its CISLO as the component.
    r.typPN = typPN == u"3" ? QStringLiteral("3") : pole("DRUH") == u"9" ? QStringLiteral("2") : QStringLiteral("1");
    r.polNiz = pole("CISLO");
    r.nazev = pole("NAZEV");
    r.popis = pole("POPIS");
    r.mj = pole("MJ");
    bool ok = false;
    const int poradi = pole(typPN == u"3" ? "PORADI" : "INFO9").toInt(&ok);
    // Only a positive whole number replaces the order number; with a blank, a text or 0 the line
    // keeps the one it had.
    if (ok && poradi > 0) r.poradi = poradi;
}

// The number asked for is returned even when the item does not exist; nalezena tells the two cases
// apart.
HlavickaKalkulace NactiHlavickuKalkulace(db::Transaction& tr, const QString& cislo)
{
    HlavickaKalkulace h;
    h.cislo = cislo;
    db::Query q(tr, QStringLiteral("select NAZEV, POPIS, MJ, CISKV from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (q.Eof()) return h;
    h.nalezena = true;
    h.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
    h.popis = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
    h.mj = q.FieldByName(QStringLiteral("MJ")).AsString().trimmed();
    h.cisKV = q.FieldByName(QStringLiteral("CISKV")).AsInteger();
    db::Query f(tr, QStringLiteral("select NAZEV  from VC03 where CisKV = :CisKV"));
    f.ParamByName(QStringLiteral("CisKV")).setInteger(h.cisKV);
    f.ExecQuery();
    // An unknown formula leaves popisKV empty while the item still counts as found.
    if (!f.Eof()) h.popisKV = f.field(0).AsString().trimmed();
    return h;
}

// The rows follow the order of `polozky`, and within a parent that of NactiRadky. A parent without
// lines gives no row.
void NactiTiskKusovniku(db::Transaction& tr, const QStringList& polozky, MemTable& tab)
{
    // The quantity is a text column because it holds the result of TextMnozstvi, so the print
    // shows "1,5" and not four decimals.
    static const MemFieldSpec pole[] = {
        {"POLVYS", MemFieldType::String, 15}, {"ANAZEV", MemFieldType::String, 15}, {"APOPIS", MemFieldType::String, 40},
        {"AMJ", MemFieldType::String, 3},     {"TYP_PN", MemFieldType::String, 1},  {"POLNIZ", MemFieldType::String, 15},
        {"BNAZEV", MemFieldType::String, 40}, {"BPOPIS", MemFieldType::String, 40}, {"BMJ", MemFieldType::String, 3},
        {"MNOZ", MemFieldType::String, 20},   {"PORADI", MemFieldType::Integer, 0}, {"SKUP", MemFieldType::String, 1}};
    tab.clearFields();
    tab.addFields(pole);
    tab.Open();
    db::Query q(tr, QStringLiteral("select A.NAZEV, A.POPIS, A.MJ from S010 A where A.CISLO = :CISLO"));
    for (const QString& p : polozky) {
        q.ParamByName(QStringLiteral("CISLO")).setString(p);
        q.ExecQuery();
        // The header values are copied out before the query is closed for the next parent. A
        // parent missing from S010 prints with blank header fields, but its lines are still
        // listed.
        const QString nazev = q.Eof() ? QString() : q.field(0).AsString().trimmed();
        const QString popis = q.Eof() ? QString() : q.field(1).AsString().trimmed();
        const QString mj = q.Eof() ? QString() : q.field(2).AsString().trimmed();
        q.Close();
        for (const RadekKus& r : NactiRadky(tr, p)) {
            tab.Append();
            tab.NastavPole(QStringLiteral("POLVYS"), p);
            tab.NastavPole(QStringLiteral("ANAZEV"), nazev);
            tab.NastavPole(QStringLiteral("APOPIS"), popis);
            tab.NastavPole(QStringLiteral("AMJ"), mj);
            tab.NastavPole(QStringLiteral("TYP_PN"), r.typPN);
            tab.NastavPole(QStringLiteral("POLNIZ"), r.polNiz);
            tab.NastavPole(QStringLiteral("BNAZEV"), r.nazev);
            tab.NastavPole(QStringLiteral("BPOPIS"), r.popis);
            tab.NastavPole(QStringLiteral("BMJ"), r.mj);
            tab.NastavPole(QStringLiteral("MNOZ"), TextMnozstvi(r.mnoz));
            tab.NastavPole(QStringLiteral("PORADI"), r.poradi);
            tab.NastavPole(QStringLiteral("SKUP"), r.skup);
            tab.Post();
        }
    }
    tab.First();
}

// Grouping lists a parent once even if the component is on several of its lines. The match is by
// number alone, whatever the line's type, and without ORDER BY the order is not guaranteed.
QStringList RodiceSoucasti(db::Transaction& tr, const QString& polNiz)
{
    db::Query q(tr, QStringLiteral("select PolVys  from V023 where PolNiz = :CisPol group by 1"));
    q.ParamByName(QStringLiteral("CisPol")).setString(polNiz);
    q.ExecQuery();
    QStringList r;
    for (; !q.Eof(); q.Next()) r << q.field(0).AsString().trimmed();
    return r;
}

} // namespace kusovniky
