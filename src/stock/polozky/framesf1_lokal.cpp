// The localized view of the item: for a user with a language code the texts
// of S037 in that language, for a user with a price code the prices of S039
// under it, shown in a copy of the row that nothing writes back.
#include <QLabel>
#include <QLineEdit>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts002.h"
#include "stock/polozky/framesf1_p.h"
#include "stock/polozky/sluzbaeditoru.h"

// Keeps P010 as a one-row table that UkazLokal refills from the item row S010 and overlays with
// the user's own texts and prices. P010Init must run first: it builds and opens the table and,
// when the user has a price code, sets the flags bC0 to bC5, the captions and the colours for the
// price kinds that code covers. UkazLokal later reads those flags to know which price columns to
// blank. Both read in read-only transactions and only log a database error, so the editor goes on
// with what was loaded.
void TFrameSF1::P010Init()
{
    if (P010.fieldCount() == 0 && !NaplnFieldDefs(P010, QStringLiteral("S010"))) return;
    // Formats are matched by position, up to the shorter of the two definitions, so P010 shows its
    // values as S010 does.
    for (int i = 0; i < P010.fieldCount() && i < S010.fieldCount(); ++i) {
        P010.fieldDef(i).displayFormat = S010.fieldDef(i).displayFormat;
        P010.fieldDef(i).editFormat = S010.fieldDef(i).editFormat;
    }
    if (P010.isActive()) P010.Close();
    P010.Open();
    P010.Append();
    P010.Post();
    TextInfoInit();
    const QString kodC = TS002.KodCen.str().trimmed();
    if (kodC.isEmpty()) return;
    bC0 = bC8 = bC1 = bC2 = bC3 = bC4 = bC5 = false;
    bool* priznaky[] = {&bC1, &bC2, &bC3, &bC4, &bC5};
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        for (const stock::PopisCeny& c : stock::NactiPopisyCen(tr, kodC)) {
            const QString sloupec = stock::SloupecDruhuCeny(c.druh);
            if (sloupec.isEmpty()) continue;
            const QColor barva = c.cervena ? QColor(Qt::red) : stock::editor::fialova();
            if (c.druh == QLatin1String("C0")) {
                bC0 = true;
            } else if (c.druh == QLatin1String("C8")) {
                bC8 = true;
            } else {
                // The digit of the kind picks the slot: C3 gives 3, so index 2, which is bC3 and
                // the third currency label. The digit must lie between 1 and 5.
                const int i = c.druh.at(1).digitValue();
                *priznaky[i - 1] = true;
                d->menaPCeny[i - 1]->setText(c.mena);
            }
            if (QLabel* l = d->popisky.value(sloupec)) l->setText(c.text);
            if (QLineEdit* e = pole(sloupec)) {
                QPalette p = e->palette();
                p.setColor(QPalette::Text, barva);
                e->setPalette(p);
            }
        }
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
}

// Refills the row for the item S010 stands on; with no item the fields are cleared and nothing is
// read.
void TFrameSF1::UkazLokal()
{
    if (!P010.isActive()) return;
    if (P010.IsEmpty()) {
        P010.Append();
        P010.Post();
    }
    P010.Edit();
    if (S010.isActive() && !S010.IsEmpty()) KopirujVetu(P010, S010);
    else
        for (int i = 0; i < P010.fieldCount(); ++i) P010.field(i).Clear();
    const QString cislo = S010.isActive() && !S010.IsEmpty() ? S010.FieldByName(QStringLiteral("CISLO")).AsString() : QString();
    const QString jazyk = TS002.KodNaz.str().trimmed(), kodC = TS002.KodCen.str().trimmed();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (!jazyk.isEmpty() && !cislo.isEmpty()) {
            for (const auto& [sloupec, text] : stock::NactiLokalniTexty(tr, cislo, jazyk))
                if (P010.hasField(sloupec)) P010.FieldByName(sloupec).setAsString(text);
        }
        if (!kodC.isEmpty() && !cislo.isEmpty()) {
            const std::pair<const char*, bool> ceny[] = {{"PCENA", bC0},  {"PCENAD", bC8}, {"PCENA1", bC1}, {"PCENA2", bC2},
                                                         {"PCENA3", bC3}, {"PCENA4", bC4}, {"PCENA5", bC5}};
            // Covered columns are blanked before the prices are read, so a kind without a price
            // for this item shows empty instead of the general price copied from S010.
            for (const auto& [n, b] : ceny)
                if (b) P010.FieldByName(QLatin1String(n)).Clear();
            for (const auto& [druh, cena] : stock::NactiLokalniCeny(tr, cislo, kodC)) {
                const QString sloupec = stock::SloupecDruhuCeny(druh);
                if (!sloupec.isEmpty()) P010.FieldByName(sloupec).setAsCurrency(cena);
            }
        }
    } catch (const db::DbError& e) {
        ZapisLog(e.text());
    }
    // Posted after the catch, so the row leaves the edit state even when reading failed.
    P010.Post();
}
