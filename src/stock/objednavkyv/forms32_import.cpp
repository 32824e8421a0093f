// "Import položek" of the order entry: the price-list import opened with
// only its list and its order page; on "Načíst položky" the prepared lines
// join the order being entered.
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include "books/dotazyoknem.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "stock/ceniky/formse3.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"
#include "stock/objednavkyv/importcenikuv.h"

namespace objv = stock::objednavkyv;

namespace {

// False outside an entry: the key is not the import's then.
bool importCenikuS32(TFormS32& k)
{
    if (!(k.bF2 || k.bF9) || !k.FrameSF5) return false;
    k.UkonciUpravuBunky();
    MemTable& r = k.pamet.S244;
    objv::ZadaniImportuCenikuV z;
    z.dodavatel = k.pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed();
    z.sklad = k.S003.Sklad1 > 0 ? k.S003.Sklad1 : 1;
    z.navrhZasob = Volby.NavrhZasob;
    z.dnes = programtime::today();
    TFormSE3 d(&k);
    d.NastavObjednavku();
    if (SpustDialog(d) != QDialog::Accepted) return true;
    z.kurz = d.KurzObjednavky();
    z.sMnozstvim = d.JeSloupecMnozstvi();
    z.vynechatCtyri = d.VynechatCtyriAVice();
    // A new line without an item is no line yet: it gives way to the list's.
    if (r.state() == MemTable::State::Insert && r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) r.Cancel();
    int pocet = 0;
    r.DisableControls();
    try {
        if (d.Cen3.isActive())
            pocet = VCteniFirmy([&](db::Transaction& tr) { return objv::NactiRadkyCenikuV(tr, d.Cen3, z, r); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS32.ImportPolozek: ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
    }
    r.EnableControls();
    r.First();
    if (r.AfterPost && !r.IsEmpty()) r.AfterPost(r);
    if (k.FrameSF5->CheckBoxOdeslat) k.FrameSF5->CheckBoxOdeslat->setChecked(false);
    k.FrameSF5->DBGridA2->setFocus();
    TDotazyOknem().Oznameni(QStringLiteral("Byly načteny položky objednávky (%1) !").arg(pocet));
    return true;
}

} // namespace

void PridejImportCenikuS32(TFormS32& k)
{
    TFrameSF5* f = k.FrameSF5;
    if (!f || !f->btnB5) return;
    f->btnB5->setText(QStringLiteral("Import položek"));
    f->btnB5->setToolTip(QString());
    f->btnB5->setVisible(true);
    f->btnB5->setEnabled(true);
    f->ImportPolozek = [&k] { return importCenikuS32(k); };
}
