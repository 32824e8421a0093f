/*
 * Checks a finished XML filing against the rules PravidlaStruktury gives for its document and
 * returns the first breach as a Czech sentence, or an empty string when it finds none.
 * PoruseniStruktury walks the records in file order: for each it checks name, position and count,
 * then the attributes present, then the required ones that are absent. porus judges a single value
 * by its kind, while PopisUdaje and pole turn attribute names into wording for the user. Minimum
 * counts come last, once the records have all been seen.
 */
#include "accounting/dph/strukturapisemnosti.h"
#include <QHash>
#include <QRegularExpression>
#include "platform/xml.h"

namespace pisemnost {

// An unknown name comes back unchanged, and pole takes that as the sign of a missing description,
// so no description may equal its attribute's name.
QString PopisUdaje(const QString& nazev)
{
    static const QHash<QString, QString> popisy = {
        {QStringLiteral("c_ufo"), QStringLiteral("Kód finančního úřadu")},
        {QStringLiteral("c_ufo_cil"), QStringLiteral("Kód finančního úřadu")},
        {QStringLiteral("c_pracufo"), QStringLiteral("Kód územního pracoviště")},
        {QStringLiteral("c_okec"), QStringLiteral("Kód ekonomické činnosti")},
        {QStringLiteral("c_nace"), QStringLiteral("Kód ekonomické činnosti")},
        {QStringLiteral("dic"), QStringLiteral("DIČ")},
        {QStringLiteral("zkrobchjm"), QStringLiteral("Název právnické osoby")},
        {QStringLiteral("prijmeni"), QStringLiteral("Příjmení fyzické osoby")},
        {QStringLiteral("jmeno"), QStringLiteral("Jméno fyzické osoby")},
        {QStringLiteral("titul"), QStringLiteral("Titul fyzické osoby")},
        {QStringLiteral("naz_obce"), QStringLiteral("Místo")},
        {QStringLiteral("ulice"), QStringLiteral("Ulice")},
        {QStringLiteral("c_pop"), QStringLiteral("Číslo popisné")},
        {QStringLiteral("c_orient"), QStringLiteral("Číslo orientační")},
        {QStringLiteral("psc"), QStringLiteral("PSČ")},
        {QStringLiteral("stat"), QStringLiteral("Stát")},
        {QStringLiteral("email"), QStringLiteral("E-mail")},
        {QStringLiteral("c_telef"), QStringLiteral("Telefon")},
        {QStringLiteral("opr_jmeno"), QStringLiteral("Jméno osoby oprávněné za právnickou osobu")},
        {QStringLiteral("opr_prijmeni"), QStringLiteral("Příjmení osoby oprávněné za právnickou osobu")},
        {QStringLiteral("opr_postaveni"), QStringLiteral("Postavení osoby oprávněné za právnickou osobu")},
        {QStringLiteral("sest_jmeno"), QStringLiteral("Jméno osoby, která přiznání sestavila")},
        {QStringLiteral("sest_prijmeni"), QStringLiteral("Příjmení osoby, která přiznání sestavila")},
        {QStringLiteral("sest_telef"), QStringLiteral("Telefon osoby, která přiznání sestavila")},
        {QStringLiteral("zast_typ"), QStringLiteral("Typ zástupce")},
        {QStringLiteral("zast_kod"), QStringLiteral("Kód zástupce")},
        {QStringLiteral("zast_ic"), QStringLiteral("IČ zástupce")},
        {QStringLiteral("zast_jmeno"), QStringLiteral("Jméno zástupce")},
        {QStringLiteral("zast_prijmeni"), QStringLiteral("Příjmení zástupce")},
        {QStringLiteral("zast_nazev"), QStringLiteral("Název zástupce - právnické osoby")},
        {QStringLiteral("zast_dat_nar"), QStringLiteral("Datum narození zástupce")},
        {QStringLiteral("zast_ev_cislo"), QStringLiteral("Evidenční číslo zástupce")},
        {QStringLiteral("t_prilohy"), QStringLiteral("Důvody dodatečného přiznání")},
        {QStringLiteral("d_zjist"), QStringLiteral("Datum zjištění důvodů")},
        {QStringLiteral("c_evid_dd"), QStringLiteral("Evidenční číslo dokladu")},
        {QStringLiteral("dic_odb"), QStringLiteral("DIČ odběratele")},
        {QStringLiteral("dic_dod"), QStringLiteral("DIČ dodavatele")},
        {QStringLiteral("vatid_odb"), QStringLiteral("DIČ odběratele")},
        {QStringLiteral("vatid_dod"), QStringLiteral("DIČ dodavatele")},
        {QStringLiteral("k_stat"), QStringLiteral("Kód státu")},
        {QStringLiteral("jm_prijm_obch"), QStringLiteral("Jméno odběratele")},
        {QStringLiteral("m_pobytu_sidlo"), QStringLiteral("Místo pobytu nebo sídlo odběratele")},
    };
    return popisy.value(nazev, nazev);
}

namespace {

// The technical names stay in the message beside the description: dic_odb in a record VetaX gives
// „DIČ odběratele“ (VetaX dic_odb).
QString pole(const QString& veta, const QString& nazev)
{
    const QString popis = PopisUdaje(nazev);
    if (popis == nazev) return QStringLiteral("Údaj %1 věty %2").arg(nazev, veta);
    return QStringLiteral("„%1“ (%2 %3)").arg(popis, veta, nazev);
}

// A count with its noun in the Czech plural the count takes.
QString pocet(int n, const char* jeden, const char* dva, const char* pet)
{
    // Gives 1 znak, 3 znaky, 20 znaků; 0 and 22 also take the last form.
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? jeden : n >= 2 && n <= 4 ? dva : pet);
}

// Keeps messages short: 60 characters stay whole, 61 are cut to 57 and three dots, again 60.
QString ukazka(const QString& h) { return h.size() > 60 ? h.left(57) + QStringLiteral("...") : h; }

// Why the value breaks the rule; empty when it keeps it.
QString porus(const PravidloUdaje& p, const QString& h)
{
    // The returned text continues a sentence that begins with the attribute's label, so it starts
    // with a verb and has no closing mark.
    switch (p.druh) {
    case DruhUdaje::Text: {
        // counted in characters as the schema counts them, a character outside the 16-bit range as one
        const qsizetype znaku = h.toUcs4().size();
        // A delka of 0 means no limit here, and an empty text passes; a required one is caught
        // earlier by PoruseniStruktury.
        if (p.delka > 0 && znaku > p.delka)
            return QStringLiteral("smí mít nejvýše %1, má jich %2 („%3“)")
                .arg(pocet(p.delka, "znak", "znaky", "znaků"))
                .arg(znaku)
                .arg(ukazka(h));
        return {};
    }
    // Leading zeros count toward the length, unlike in Cislo: "007" has three digits.
    case DruhUdaje::Cislice: {
        static const QRegularExpression cislice(QStringLiteral("^[0-9]+$"));
        if (h.isEmpty()) return QStringLiteral("je prázdný; údaj bez hodnoty se vynechává");
        if (!cislice.match(h).hasMatch() || h.size() > p.delka)
            return QStringLiteral("musí mít 1 až %1, je „%2“").arg(pocet(p.delka, "číslici", "číslice", "číslic"), ukazka(h));
        return {};
    }
    case DruhUdaje::Datum: {
        // Day and month may have one digit or two, so 1.1.2024 and 01.01.2024 both pass; the year
        // runs from 1900 to 2999. The form alone is tested, not how many days the month has.
        static const QRegularExpression datum(QStringLiteral(
            "^(([1-9])|((0[1-9])|([12][0-9]))|(3[0-1]))\\.((0?[1-9])|(1[0-2]))\\.((19[0-9]{2})|(2[0-9]{3}))$"));
        if (h.isEmpty()) return QStringLiteral("je prázdný; údaj bez hodnoty se vynechává");
        if (!datum.match(h).hasMatch()) return QStringLiteral("musí být datum ve tvaru dd.mm.rrrr, je „%1“").arg(ukazka(h));
        return {};
    }
    case DruhUdaje::Cislo: {
        // Either side of the point may be empty, so ".5" and "5." match. A lone sign or point
        // matches as well, which is why the captures are tested below.
        static const QRegularExpression cislo(QStringLiteral("^[+-]?([0-9]*)(?:\\.([0-9]*))?$"));
        if (h.isEmpty()) return QStringLiteral("je prázdný; údaj bez hodnoty se vynechává");
        const auto m = cislo.match(h);
        if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
            return QStringLiteral("musí být číslo, je „%1“").arg(ukazka(h));
        // Zeros that do not change the value are dropped before counting: "0012.50" leaves "12"
        // and "5", three digits with one decimal place. So "100.00" passes as a whole number, and
        // "0.00" counts no digits at all.
        QString cele = m.captured(1), des = m.captured(2);
        while (cele.startsWith(QLatin1Char('0'))) cele.remove(0, 1);
        while (des.endsWith(QLatin1Char('0'))) des.chop(1);
        if (des.size() > p.desetinna) {
            if (p.desetinna == 0) return QStringLiteral("musí být celé číslo (celé koruny), je „%1“").arg(h);
            return QStringLiteral("smí mít nejvýše %1, je „%2“").arg(pocet(p.desetinna, "desetinné místo", "desetinná místa", "desetinných míst"), h);
        }
        // delka limits whole and decimal digits together; the sign and the point are not counted.
        if (cele.size() + des.size() > p.delka)
            return QStringLiteral("smí mít nejvýše %1, je „%2“").arg(pocet(p.delka, "číslici", "číslice", "číslic"), ukazka(h));
        return {};
    }
    }
    return {};
}

}   // namespace

QString PoruseniStruktury(const QByteArray& bajty)
{
    QString chyba;
    const xml::Document d = xml::parse(bajty, &chyba);
    if (d.isNull() || !d.root()) return QStringLiteral("Písemnost není platný XML: ") + chyba;
    // The root is just the envelope: its first child is the document, whose name selects the
    // rules.
    const std::vector<_xmlNode*> dokumenty = xml::children(d.root());
    if (dokumenty.empty()) return QStringLiteral("Písemnost neobsahuje žádný dokument !");
    const QString dokument = xml::name(dokumenty.front());
    const std::span<const PravidloVety> vety = PravidlaStruktury(dokument);
    // A document without rules is not checked any further and gives an empty result.
    if (vety.empty()) return {};
    const auto zprava = [&](const QString& text) {
        return QStringLiteral("Písemnost %1 nelze zapsat: %2 !").arg(dokument, text);
    };
    // One counter for each rule, and the position of the last record's rule. The rules must
    // therefore be listed in the order the records take in the document.
    std::vector<int> pocty(vety.size(), 0);
    size_t posledni = 0;
    for (_xmlNode* n : xml::children(dokumenty.front())) {
        const QString veta = xml::name(n);
        size_t i = 0;
        while (i < vety.size() && veta != QLatin1String(vety[i].nazev)) ++i;
        if (i == vety.size()) return zprava(QStringLiteral("věta %1 není součástí struktury").arg(veta));
        // An equal position is allowed, so a record may repeat: with rules D, P, R the sequence D,
        // P, R, R passes, while D, R, P stops at P, as 1 is less than 2.
        if (i < posledni) return zprava(QStringLiteral("věta %1 stojí mimo pořadí struktury").arg(veta));
        posledni = i;
        const PravidloVety& v = vety[i];
        ++pocty[i];
        // A nejvice of 0 means no upper limit.
        if (v.nejvice > 0 && pocty[i] > v.nejvice)
            return zprava(QStringLiteral("věta %1 smí být jen %2krát").arg(veta).arg(v.nejvice));
        const auto atributy = xml::attributes(n);
        for (const auto& [nazev, hodnota] : atributy) {
            const PravidloUdaje* p = nullptr;
            for (const PravidloUdaje& u : v.udaje)
                if (nazev == QLatin1String(u.nazev)) p = &u;
            // An attribute without a rule is refused, so a new one in a filing needs its rule
            // first.
            if (!p) return zprava(QStringLiteral("%1 ve struktuře není").arg(pole(veta, nazev)));
            // A record of a document names it, for the user to find it.
            const QString doklad = xml::attribute(n, "c_evid_dd");
            // Left out for c_evid_dd, which would otherwise be located by its own value.
            const QString kde = doklad.isEmpty() || nazev == QLatin1String("c_evid_dd")
                                    ? QString()
                                    : QStringLiteral(" v řádku dokladu „%1“").arg(ukazka(doklad));
            // Must come before porus, which lets an empty text pass. Here a value of blanks counts
            // as not filled in too.
            if (p->povinny && hodnota.trimmed().isEmpty())
                return zprava(pole(veta, nazev) + kde + QStringLiteral(" není vyplněn, portál ho vyžaduje"));
            const QString proc = porus(*p, hodnota);
            if (!proc.isEmpty()) return zprava(pole(veta, nazev) + kde + QLatin1Char(' ') + proc);
        }
        // The loop above sees just the attributes that are present; one missing altogether is
        // found by going through the rules instead.
        for (const PravidloUdaje& u : v.udaje) {
            if (!u.povinny) continue;
            bool je = false;
            for (const auto& a : atributy) je = je || a.first == QLatin1String(u.nazev);
            if (!je)
                return zprava(pole(veta, QString::fromLatin1(u.nazev)) + QStringLiteral(" není vyplněn, portál ho vyžaduje"));
        }
    }
    // A record's minimum can be judged only now that the count is final; this also finds a
    // required record that never appeared.
    for (size_t i = 0; i < vety.size(); ++i)
        if (pocty[i] < vety[i].nejmene) return zprava(QStringLiteral("chybí věta %1").arg(QLatin1String(vety[i].nazev)));
    return {};
}

} // namespace pisemnost
