#include "books/dotazf5.h"
#include "books/pravidlatabulek.h"
#include <stdexcept>
#include "books/definiceknihy.h"
#include "books/sloupce.h"

namespace {

// A column of a condition: a name, or an alias and a name ("A.NAZEV").
QString sloupecF5(const QString& n)
{
    const QString s = n.trimmed();
    const QStringList casti = s.split(QLatin1Char('.'));
    bool ok = !s.isEmpty() && casti.size() <= 2;
    for (const QString& c : casti) ok = ok && JeIdentifikator(c);
    if (!ok) throw std::invalid_argument(("Chybný název sloupce: " + n).toStdString());
    return s;
}

struct Stavitel {
    TDotazF5& d;
    QString param(const QString& hodnota)
    {
        const QString jmeno = QStringLiteral("P%1").arg(d.parametry.size() + 1);
        d.parametry.emplace_back(jmeno, hodnota);
        return QLatin1Char(':') + jmeno;
    }
    // ":P1,:P2,..." for the comma-separated items of `s`.
    QString seznam(const QString& s)
    {
        QStringList p;
        for (const QString& polozka : s.split(QLatin1Char(','))) p << param(polozka.trimmed());
        return p.join(QLatin1Char(','));
    }
};

}   // namespace

TDotazF5 SestavDotazF5(const TVstupF5& v)
{
    TDotazF5 d;
    Stavitel st{d};
    // A book over a view selects from the view's own table.
    const QString B = TabulkaDat(v.tabulka.trimmed().toUpper()).toUpper();
    if (!JeIdentifikator(B)) throw std::invalid_argument("Chybný název tabulky");
    for (const QString& k : v.klice.split(QLatin1Char(','))) sloupecF5(k);
    d.sql = QStringLiteral("SELECT ") + v.klice + QStringLiteral(" FROM ") + B;
    const bool stavet = v.kod < 21 || (v.kod == 21 && !v.w2.trimmed().isEmpty());
    if (!stavet) return d;

    QStringList casti;
    for (int i = 1; i <= v.pocet && v.podminky; ++i) {
        const TZadaniF5& z = v.podminky[i];
        const QString s = z.Min.trimmed().toUpper();
        const QString t = z.Max.trimmed().toUpper();
        if ((s.isEmpty() && t.isEmpty()) || z.Typ < 1 || z.Typ > 5) continue;
        if (z.Typ == 1 && s.isEmpty()) continue;   // one edit only: a second bound means nothing
        const QString nazev = z.Nazev.str().trimmed();
        QString c;
        const auto horni = [&](const QString& N) { return QStringLiteral("UPPER(") + N + QStringLiteral(" COLLATE PXW_CSY)"); };
        const auto prazdne = [&](const QString& N) {
            return QStringLiteral(" ((") + N + QStringLiteral(" = '') or (") + N + QStringLiteral(" is null))");
        };
        if (z.Typ == 1 || (z.Typ == 2 && t.isEmpty())) {
            if (s == QLatin1String("#")) {
                c = prazdne(sloupecF5(nazev));
            } else if (z.Typ == 1 && nazev.contains(QLatin1Char('#'))) {
                // A related table: "T.F#C" counts the rows of T whose F is the book row's F
                // and whose column C contains the text.
                const int hash = nazev.indexOf(QLatin1Char('#'));
                const QString tf = nazev.left(hash);
                const QString C = nazev.mid(hash + 1).trimmed();
                const int tecka = tf.indexOf(QLatin1Char('.'));
                if (tecka < 0) throw std::invalid_argument("Chybná podmínka");
                const QString T = tf.left(tecka).trimmed();
                const QString F = tf.mid(tecka + 1).trimmed();
                for (const QString& x : {T, F, C})
                    if (!JeIdentifikator(x)) throw std::invalid_argument("Chybná podmínka");
                const TPravidlaTabulky& pt = PravidlaTabulky(T);
                const QString p = st.param(s);
                if (pt.podminkaSouvisejici) c = pt.podminkaSouvisejici(F, C, B, p);
                if (c.isEmpty()) {
                    const QString F2 = pt.sloupecSouvisejici ? pt.sloupecSouvisejici(F) : QString();
                    c = QStringLiteral("((select count(*) from ") + T + QStringLiteral(" where ") + (F2.isEmpty() ? F : F2) +
                        QStringLiteral(" = ") + B + QLatin1Char('.') + F + QStringLiteral(" and upper(") + C +
                        QStringLiteral(" collate PXW_CSY) containing ") + p + QStringLiteral(") > 0)");
                }
            } else {
                const QString N = sloupecF5(nazev);
                if (s.contains(QLatin1Char(','))) {
                    c = QStringLiteral(" (") + horni(N) + QStringLiteral(" in (") + st.seznam(s) + QStringLiteral("))");
                } else if (z.Typ == 1) {
                    c = QStringLiteral(" (") + horni(N) + QStringLiteral(" CONTAINING ") + st.param(s) + QLatin1Char(')');
                } else if (s.startsWith(QLatin1Char('*'))) {
                    c = QStringLiteral(" (") + horni(N) + QStringLiteral(" CONTAINING ") + st.param(s.mid(1)) + QLatin1Char(')');
                } else if (s.endsWith(QLatin1Char('*'))) {
                    c = QStringLiteral(" (") + horni(N) + QStringLiteral(" STARTING WITH ") + st.param(s.left(s.size() - 1)) + QLatin1Char(')');
                } else {
                    c = QStringLiteral(" (") + horni(N) + QStringLiteral(" = ") + st.param(s) + QLatin1Char(')');
                }
            }
        } else {
            const QString N = sloupecF5(nazev);
            switch (z.Typ) {
            case 2:
                if (s.isEmpty()) c = QStringLiteral(" (") + horni(N) + QStringLiteral(" <= ") + st.param(t) + QLatin1Char(')');
                else c = QStringLiteral(" (") + horni(N) + QStringLiteral(" BETWEEN ") + st.param(s) + QStringLiteral(" AND ") + st.param(t) + QLatin1Char(')');
                break;
            case 3:
                if (t.isEmpty()) {
                    if (s.contains(QLatin1Char(','))) c = QStringLiteral(" (") + N + QStringLiteral(" in (") + st.seznam(s) + QStringLiteral("))");
                    else c = QStringLiteral(" (") + N + QStringLiteral(" >= ") + st.param(s) + QLatin1Char(')');
                } else if (s.isEmpty()) {
                    c = QStringLiteral(" (") + N + QStringLiteral(" <= ") + st.param(t) + QLatin1Char(')');
                } else {
                    c = QStringLiteral(" (") + N + QStringLiteral(" BETWEEN ") + st.param(s) + QStringLiteral(" AND ") + st.param(t) + QLatin1Char(')');
                }
                break;
            case 4: case 5:
                if (z.Typ == 5 && t.isEmpty() && s == QLatin1String("0")) {
                    c = QStringLiteral(" (") + N + QStringLiteral(" IS NULL)");
                } else if (t.isEmpty()) {
                    c = QStringLiteral(" (") + N + QStringLiteral(" >= ") + st.param(s) + QLatin1Char(')');
                } else if (s.isEmpty()) {
                    c = QStringLiteral(" (") + N + QStringLiteral(" <= ") + st.param(t) + QLatin1Char(')');
                } else {
                    c = QStringLiteral(" ((") + N + QStringLiteral(" >= ") + st.param(s) + QStringLiteral(") AND (") + N +
                        QStringLiteral(" <= ") + st.param(t) + QStringLiteral("))");
                }
                break;
            default: break;
            }
        }
        if (!c.isEmpty()) casti << c;
    }
    QString w = casti.join(QStringLiteral(" AND "));
    for (const QString& dalsi : {v.sqlUzivatele, v.sql3, v.w2}) {
        if (dalsi.trimmed().isEmpty()) continue;
        if (!w.isEmpty()) w += QStringLiteral(" AND ");
        w += dalsi;
    }
    if (w.isEmpty()) return d;
    if (v.zakladni && !v.w1.trimmed().isEmpty()) w += QStringLiteral(" AND ") + v.w1;
    for (const auto& [sloupec, vyraz] : PravidlaTabulky(B).nahradySloupcu) w.replace(sloupec, vyraz, Qt::CaseInsensitive);
    d.sql += QStringLiteral("\n  WHERE ") + w.trimmed();
    return d;
}
