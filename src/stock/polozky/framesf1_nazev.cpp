// The composed name and description of an item from the stock parameters'
// templates (composed by the editor's service, which checks every table and
// column a template names before it reads anything).
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/texts.h"
#include "stock/polozky/framesf1_p.h"
#include "stock/polozky/sluzbaeditoru.h"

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
            if (!stock::SestavTextPolozky(tr, S010, c.sablona, text, chyba)) {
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
        // the column's own length, as the firm's database declares it; a longer
        // text is said before it is cut
        const int delka = S010.FieldByName(QLatin1String(c.sloupec)).def().size > 0
                              ? S010.FieldByName(QLatin1String(c.sloupec)).def().size
                              : c.delka;
        if (text.size() > delka)
            ui::ShowMessage(QStringLiteral("Vytvořený text %1 položky „%2“ je delší než %3 znaků, zapíše se „%4“ !")
                                .arg(QString::fromUtf8(c.popis), text)
                                .arg(delka)
                                .arg(text.left(delka)));
        S010.FieldByName(QLatin1String(c.sloupec)).setAsString(text.left(delka));
    }
}
