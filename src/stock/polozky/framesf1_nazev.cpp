// The composed name and description of an item from the stock parameters'
// templates: tokens separated by ";" naming item columns, look-ups in other
// tables ("#column#table#key1#value1#key2#value2"), a single space, or text.
// A look-up names its table and columns from a settings text: they are
// checked against the database's catalogue before any statement is built,
// and the values are bound.
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/texts.h"
#include "stock/polozky/framesf1_p.h"

namespace {

struct DotazSF1 {
    QString sloupec, tabulka, klic1, hodnota1, klic2, hodnota2;
};

// The parts of a look-up token, checked; an error text otherwise.
QString rozeberSF1(db::Transaction& tr, const MemTable& polozka, const QString& token, DotazSF1& d)
{
    const QStringList c = token.mid(1).split(QLatin1Char('#'));
    auto cast = [&](int i) { return i < c.size() ? c.at(i).trimmed() : QString(); };
    d = {cast(0).toUpper(), cast(1).toUpper(), cast(2).toUpper(), cast(3), cast(4).toUpper(), cast(5)};
    if (d.tabulka.isEmpty() || !PlatnyNazevTabulky(d.tabulka) || !db::tableExists(tr, d.tabulka))
        return QStringLiteral("neznámá tabulka \"%1\"").arg(d.tabulka);
    const QString sloupce[] = {d.sloupec, d.klic1, d.klic2};
    for (int i = 0; i < 3; ++i) {
        const QString& s = sloupce[i];
        if (s.isEmpty() && i > 0) continue;
        if (s.isEmpty() || !PlatnyNazevTabulky(s) || !db::columnExists(tr, d.tabulka, s))
            return QStringLiteral("neznámý sloupec \"%1\" tabulky %2").arg(s, d.tabulka);
    }
    if (d.klic1.isEmpty() && !d.klic2.isEmpty()) return QStringLiteral("druhý klíč bez prvního v \"%1\"").arg(token);
    for (const QString& h : {d.hodnota1, d.hodnota2})
        if (h.startsWith(QLatin1Char('@')) && !polozka.hasField(h.mid(1)))
            return QStringLiteral("neznámý sloupec položky \"%1\"").arg(h.mid(1));
    return {};
}

QString hodnotaDotazuSF1(db::Transaction& tr, const MemTable& polozka, const DotazSF1& d)
{
    auto hodnota = [&](const QString& h) {
        return h.startsWith(QLatin1Char('@')) ? polozka.FieldByName(h.mid(1)).AsString() : h;
    };
    QString sql = QStringLiteral("SELECT ") + d.sloupec + QStringLiteral(" FROM ") + d.tabulka;
    if (!d.klic1.isEmpty()) sql += QStringLiteral(" WHERE (") + d.klic1 + QStringLiteral(" = :HODNOTA1)");
    if (!d.klic2.isEmpty()) sql += QStringLiteral("   AND (") + d.klic2 + QStringLiteral(" = :HODNOTA2)");
    db::Query q(tr, sql);
    if (!d.klic1.isEmpty()) q.ParamByName(QStringLiteral("HODNOTA1")).setString(hodnota(d.hodnota1));
    if (!d.klic2.isEmpty()) q.ParamByName(QStringLiteral("HODNOTA2")).setString(hodnota(d.hodnota2));
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString();
}

// The text a template gives for the item, or false with the reason.
bool sestavSF1(db::Transaction& tr, const MemTable& polozka, const QString& sablona, QString& text, QString& chyba)
{
    const QStringList tokeny = OrizniZprava(QLatin1Char(';'), sablona).split(QLatin1Char(';'));
    std::vector<DotazSF1> dotazy(size_t(tokeny.size()));
    // Every look-up is checked before anything is built.
    for (int i = 0; i < tokeny.size(); ++i) {
        if (!tokeny.at(i).startsWith(QLatin1Char('#'))) continue;
        chyba = rozeberSF1(tr, polozka, tokeny.at(i), dotazy[size_t(i)]);
        if (!chyba.isEmpty()) return false;
    }
    text.clear();
    for (int i = 0; i < tokeny.size(); ++i) {
        const QString& t = tokeny.at(i);
        if (t.startsWith(QLatin1Char('#'))) {
            text += hodnotaDotazuSF1(tr, polozka, dotazy[size_t(i)]);
        } else if (t == QLatin1String(" ")) {
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
            text += QLatin1Char(' ');
        } else if (!t.isEmpty() && polozka.hasField(t)) {
            text += polozka.FieldByName(t).AsString();
        } else {
            text += t;
        }
    }
    return true;
}

}   // namespace

void TFrameSF1::VytvorNazevPopis()
{
    if (!Upravy()) return;
    struct Cil {
        QString sablona;
        const char* sloupec;
        int delka;
        const char* popis;
    };
    const Cil cile[] = {{TS001.VytvorNazev, "NAZEV", 15, "názvu"}, {TS001.VytvorPopis, "POPIS", 40, "popisu"}};
    for (const Cil& c : cile) {
        if (c.sablona.trimmed().isEmpty()) continue;
        QString text, chyba;
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            if (!sestavSF1(tr, S010, c.sablona, text, chyba)) {
                ui::ShowMessage(QStringLiteral("Šablona %1 položky (%2) nelze použít: %3 !")
                                    .arg(QString::fromUtf8(c.popis), c.sablona, chyba));
                continue;
            }
        } catch (const db::DbError& e) {
            errText = e.text();
            ZapisLog(errText);
            ui::ShowMessage(QStringLiteral("Šablona %1 položky (%2) nelze použít: %3 !")
                                .arg(QString::fromUtf8(c.popis), c.sablona, errText));
            continue;
        }
        S010.FieldByName(QLatin1String(c.sloupec)).setAsString(text.left(c.delka));
    }
}
