// "Načíst data" of the journal: another program's postings from its bridge
// file, all of the file's documents written as one piece of work or none, the
// file then moved into the folder "imported" beside it so that it is not
// taken twice by mistake and still there to look at; the vouchers of the
// documents that came in are printed.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <map>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/importh061.h"
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

namespace {

QString txtU11I(const char* s) { return QString::fromUtf8(s); }

} // namespace

void TFormU11::btnNactiH061Click()
{
    if (porizuje()) return;
    if (FormH02 && (!FormH02->PravoTab(QStringLiteral("H052"), QStringLiteral("F2"))
                    || !FormH02->PravoTab(QStringLiteral("H052"), QStringLiteral("F9")))) {
        ui::ShowMessage(txtU11I("Nemáte oprávnění pro zápis a opravy !"));
        return;
    }
    const QString soubor = ui::ChooseFile(txtU11I("Načíst spojovací soubor"),
                                          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("H061.txt")),
                                          QStringLiteral("MERVAL_H061 (*.txt *.TXT)"));
    if (soubor.isEmpty()) return;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        ZapisLog(txtU11I("Nelze načíst spojovací soubor ") + soubor + QStringLiteral(": ") + f.errorString());
        ui::ShowMessage(txtU11I("Nelze načíst spojovací soubor"));
        return;
    }
    const QStringList radky = importh061::Radky(f.readAll());
    f.close();
    importh061::Kontext k;
    k.rok = TU001.Rok;
    k.otevrene = TU001.Obdobi;
    k.cu = TH002.CU;
    std::vector<DokladDeniku> doklady;
    TUkonKnihy u;
    u.zmena = txtU11I("Import účetních dat");
    u.popis = u.zmena + QStringLiteral(" ") + soubor;
    u.klice = QFileInfo(soubor).fileName();
    u.rutina = QStringLiteral("TFormU11.btnNactiH061");
    u.tabulkaChyby = QStringLiteral("H052");
    u.kliceChyby = [soubor] { return QFileInfo(soubor).fileName(); };
    u.zprava = txtU11I("Import účetních dat se nezdařil !");
    u.prace = [&](TTransakceKnihy& t) {
        k.ucetExistuje = importh061::UctyOsnovy(t.rok);
        importh061::Vysledek v = importh061::Nacti(radky, k);
        if (!v.ok()) throw TOdmitnutiUkonu(v.chyba + txtU11I("\rPříjem účetních dat přerušen !"));
        doklady = std::move(v.doklady);
        importh061::Zapis(t.rok, doklady);
    };
    if (!ProvedUkon(u)) return;
    if (!importh061::Odloz(soubor))
        ui::ShowMessage(txtU11I("Import účetních dat byl proveden, soubor se ale nepodařilo přesunout do složky imported !"));
    else
        ui::ShowMessage(txtU11I("Import účetních dat byl proveden !"));
    // the vouchers of what came in, source by source
    std::map<QString, std::pair<int64_t, int64_t>> rozsahy;
    for (const DokladDeniku& d : doklady) {
        auto [it, nove] = rozsahy.try_emplace(d.zdroj, d.doklad, d.doklad);
        if (!nove) it->second = {std::min(it->second.first, d.doklad), std::max(it->second.second, d.doklad)};
    }
    if (FormU01)
        for (const auto& [zdroj, r] : rozsahy) FormU01->TiskUcDokl(zdroj, r.first, r.second, 21, QStringLiteral("01"));
    btnObnovitClick();
    if (!doklady.empty() && pFIBDataSet1->Active())
        pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD"), {doklady.front().zdroj, QString::number(doklady.front().doklad)});
    PageControl1->setCurrentIndex(0);
    DBGrid1->setFocus();
}
