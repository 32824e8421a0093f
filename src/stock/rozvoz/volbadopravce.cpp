/*
 * Prepares the carrier dialog of a stock document from the installation's settings and the firm's
 * database. NaplnDopravce turns the dialog's switches and the desk settings into a
 * VypnutiDopravci, reads the carrier codes with it and gives the resulting list to the dialog.
 * NastavInfoDopravy then adapts the buttons, list and info line to the dispatch state of an
 * existing document.
 */
#include "stock/rozvoz/volbadopravce.h"
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include "platform/settings.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formse4.h"
#include "stock/rozvoz/sluzbabaliku.h"

namespace stock::baliky {

namespace {
// The settings below share this key; a missing value reads as false, 0 or an empty text.
const QString kKlic = QStringLiteral("\\Software\\Korvantis\\Rozvoz");
}

bool RezimPrepazky() { return settings::read(kKlic, QStringLiteral("Prepazka"), false).toBool(); }

int SkladDepa() { return settings::read(kKlic, QStringLiteral("SkladDepa"), 0).toInt(); }

QStringList MestaDepa()
{
    QStringList r;
    // Blank parts are dropped and the others trimmed: "Brno; ;Zlín" gives two towns, an unset
    // value an empty list.
    for (const QString& m : settings::read(kKlic, QStringLiteral("MestaDepa"), QString()).toString().split(QLatin1Char(';')))
        if (!m.trimmed().isEmpty()) r << m.trimmed();
    return r;
}

void NaplnDopravce(TFormSE4& d, const QString& zeme)
{
    // The switches are read from the dialog, so they must be set before this call. Towns are
    // filled in only when the desk option is on, the site is at most 1, a depot is configured and
    // the document is of that warehouse; otherwise mestaDepa keeps its initial value.
    VypnutiDopravci v;
    v.postcz = d.postcz;
    v.intime = d.intime;
    v.dpdcz = d.dpdcz;
    v.kuryr123 = d.kuryr123;
    // the depot's own warehouse sends only with the carriers of its towns
    if (RezimPrepazky() && TH002.Uzel <= 1 && SkladDepa() > 0 && d.sklad == SkladDepa()) v.mestaDepa = MestaDepa();
    const QStringList kody = VCteniFirmy([&](db::Transaction& tr) { return KodyDopravcu(tr, v); });
    d.NastavListBox1(SeznamDopravcu(kody, zeme, d.depoCP));
}

void NastavInfoDopravy(TFormSE4& d)
{
    const int64_t doklad = d.cisDok;
    const StavRozvozu s = VCteniFirmy([&](db::Transaction& tr) { return NactiStavRozvozu(tr, doklad); });
    d.btnPoslat->setText(QStringLiteral("Zapsat změnu"));
    d.btnKonec->setText(QStringLiteral("Ponechat"));
    // Added at the end, so the carriers above keep their positions in the list.
    if (!s.zpusDopr.isEmpty() && s.ceka) d.ListBox1->addItem(QStringLiteral("Vyřadit z rozvozu"));
    // Waiting is tested first, so a waiting document shows its carrier even if it has a parcel
    // code.
    if (s.ceka) d.Panel1->setText(QStringLiteral("Připraveno pro ") + s.zpusDopr);
    else if (!s.ckod.isEmpty()) d.Panel1->setText(s.zpusDopr + QStringLiteral(" balík č.") + s.ckod);
    else d.Panel1->setText(QStringLiteral("Nezařazeno pro přepravu"));
    d.Panel1->setVisible(true);
}

} // namespace stock::baliky
