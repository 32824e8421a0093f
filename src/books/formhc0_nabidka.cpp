// Beside the grid of the code-list window: the item-tree panel of SC15, the
// grid's popup menu and the export of a list to CSV.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include "books/formhc0.h"
#include "books/pravidlaciselniku.h"
#include "books/stromy.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/paramrow.h"
#include "shared/text/sluzby.h"

void TFormHC0::UkazStrom(const QString& tab)
{
    PanelStrom->show();
    TreeView1->clear();
    if (SluzbyStromu* s = VratSluzbyStromu()) s->NactiStrom(tab, TreeView1, stromID);
    nastavTlacitkaStromu();
}

void TFormHC0::SkryjStrom()
{
    PanelStrom->hide();
    nastavTlacitkaStromu();
}

// The tree is edited in edit mode, and only through the stock module's routines.
void TFormHC0::nastavTlacitkaStromu()
{
    const bool lze = opravy_ && !PanelStrom->isHidden() && VratSluzbyStromu();
    for (QPushButton* b : {btnNovyUzel, btnNovaPolU, btnZrusPolU}) b->setEnabled(lze);
}

void TFormHC0::nastavNabidku()
{
    const TPravidlaCiselniku& p = PravidlaCiselniku(Tabulka);
    mnuNaplnit->setVisible(p.naplnitPodleOsnovy);
    mnuExport->setVisible(!p.exportCsv.dotaz.isEmpty());
}

void TFormHC0::ExportDoCSV()
{
    const QString program = FormH02 ? FormH02->programDir : programFolder();
    const QString slozka = program + QStringLiteral("work/");
    const TPravidlaCiselniku::ExportCsv& ex = PravidlaCiselniku(Tabulka).exportCsv;
    if (ex.dotaz.isEmpty()) return;
    const QString soubor = slozka + ex.soubor;
    try {
        // The file goes to programs of the Windows world: ANSI code page, CR LF.
        QString text = ex.hlavicka + QStringLiteral("\r\n");
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(tr, ex.dotaz);
        q.ExecQuery();
        const int sloupcu = q.fieldCount();
        for (; !q.Eof(); q.Next()) {
            for (int i = 0; i < sloupcu; ++i) text += q.field(i).AsString() + u';';
            text += QStringLiteral("\r\n");
        }
        if (!VytvorSlozku(slozka)) throw std::runtime_error(("Nelze vytvořit složku " + slozka).toStdString());
        // Written aside and then given its name: a reader never sees half a file.
        const QString docasny = safefile::siblingTempName(soubor);
        QFile f(docasny);
        if (!f.open(QIODevice::WriteOnly) || f.write(codepage::encode(text, codepage::CP1250)) < 0 || !f.flush()) {
            f.remove();
            throw std::runtime_error(("Nelze zapsat soubor " + soubor).toStdString());
        }
        f.close();
        safefile::sync(docasny);
        QString chyba;
        if (!safefile::publishReplace(docasny, soubor, &chyba)) {
            QFile::remove(docasny);
            throw std::runtime_error((soubor + QStringLiteral(": ") + chyba).toStdString());
        }
    } catch (const std::exception& e) {
        const QString text = errorText(e);
        ZapisLog(text);
        ui::ShowMessage(text);
        return;
    }
    ui::ShowMessage(ex.hotovo + QStringLiteral("\r") + soubor);
}
