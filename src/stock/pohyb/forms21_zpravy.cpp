// The stock-movement window: the messages other windows post to it, the
// head-field exit, the release and the destruction.
#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include "books/formh90.h"
#include "shared/journal/log.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "shared/records/tu001.h"
#include "stock/doklady/koncept.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"

using namespace stock::pohyb;

namespace {

QString txtS21z(const char* t) { return QString::fromUtf8(t); }

} // namespace

bool TFormS21::event(QEvent* e)
{
    if (e->type() == ZpravaOkna::typ()) {
        if (zniceno_ || uvolneno_) return true;
        switch (static_cast<ZpravaOkna*>(e)->cislo) {
        case ZpravaNavratFP: NavratFP(); break;
        case ZpravaAktivuj: NastavAktivni(); break;
        case ZpravaVolajici: NastavTelU(); break;
        case ZpravaDokladDodavatele:
            PrijemDF1();
            NactiDokladyPF();
            break;
        case ZpravaZmenaParametru: ZmenaParametru(); break;
        case ZpravaDatumZapisu: ZmenaDatum(); break;
        default: break;
        }
        return true;
    }
    if (e->type() == QEvent::WindowDeactivate) FormDeactivate();
    return OknoModulu::event(e);
}

void TFormS21::NavratFP()
{
    PageControl1->setCurrentIndex(0);
    QLineEdit* obj = pole.value(QStringLiteral("OBJEDNAVKA"));
    if (obj && obj->isEnabled() && obj->isVisible() && !obj->isReadOnly()) obj->setFocus();
    else DBGrid1->setFocus();
}

void TFormS21::NastavAktivni()
{
    // Back in front after a change of the entry date: the window and its first field.
    if (QWidget* p = parentWidget()) p->raise();
    raise();
    activateWindow();
    if (stav.pprodej) DBGrid1->setFocus();
    else if (QLineEdit* e = pole.value(QStringLiteral("DP"))) e->setFocus();
}

void TFormS21::NastavTelU()
{
    // The phone link found the firms of a calling number: the caller into the
    // head, the names of every firm found into the list, the first chosen.
    MemTable& h = pamet.S091;
    if (h.isActive() && !h.IsEmpty()) {
        const std::pair<const char*, QString> pole[] = {{"TELU_TEL1", TH002.TelU_Tel1.str().trimmed()},
                                                        {"TELU_NAZEV", TH002.TelU_Nazev.str().trimmed()},
                                                        {"TELU_MISTO", TH002.TelU_Misto.str().trimmed()},
                                                        {"TELU_ICO", TH002.TelU_ICO.str().trimmed()}};
        for (const auto& [n, v] : pole) {
            if (!h.hasField(QLatin1String(n))) continue;
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QLatin1String(n)).setAsString(v);
        }
        ZobrazHlavu();
    }
    if (auto* firmy = findChild<QListWidget*>(QStringLiteral("ListBoxTelU"))) {
        firmy->clear();
        const QStringList nazvy = TH002.TelU_Nazvy.split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
        firmy->addItems(nazvy);
        if (firmy->count() > 0) firmy->setCurrentRow(0);
    }
}

void TFormS21::ZmenaParametru()
{
    const int r = TU002.EET_Rezim;
    QString t;
    if (r == 0) t = txtS21z("běžný režim");
    else if (r == 1) t = txtS21z("zjednodušený");
    else if (r >= 2 && r <= 9) t = txtS21z("ověřovací (") + QString::number(r) + QStringLiteral(")");
    else if (r >= 90 && r <= 99) t = txtS21z("neprodukční");
    else t = txtS21z("neznámý stav");
    LabelEET2->setText(t);
    const QString barva = r > 1 ? QStringLiteral("QLabel { color: black; }") : QStringLiteral("QLabel { color: red; }");
    LabelEET1->setStyleSheet(barva);
    LabelEET2->setStyleSheet(barva);
}

void TFormS21::ZmenaDatum()
{
    // The new working date, with every date rule run on it.
    if (!pamet.S091.isActive() || pamet.S091.IsEmpty() || !TH002.DatumZapis.isValid()) return;
    if (pamet.S091.state() == MemTable::State::Browse) pamet.S091.Edit();
    pamet.S091.FieldByName(QStringLiteral("DATUM")).setAsDate(TH002.DatumZapis);
    value1.clear();
    DBEditExit(QStringLiteral("DATUM"), QStringLiteral("DBEdit3"));
}

QString TFormS21::nazevKnihy() const
{
    if (stav.pprodej) return NazevPokladnihoProdeje();
    if (stav.DruhZap == RezimOprava) return txtS21z("Oprava skl.dokladu");
    if (stav.DruhZap == RezimOpravnyDD) return txtS21z("Opravný daň.doklad");
    return txtS21z("Pohyb zásob");
}

bool TFormS21::PustitPriKonciProgramu()
{
    if (PustitRozpracovany()) return true;
    show();
    raise();
    activateWindow();
    return false;
}

void TFormS21::closeEvent(QCloseEvent* e)
{
    if (!PustitRozpracovany()) {
        e->ignore();
        return;
    }
    e->accept();
    // Closed from its frame as from "Zavřít": a hidden window would keep the
    // document it corrects locked until the program ends.
    Uvolni();
}

void TFormS21::Uvolni()
{
    if (uvolneno_) return;
    uvolneno_ = true;
    hide();
    deleteLater();
}

void TFormS21::FormDestroy()
{
    // The per-user values the next window starts with.
    try {
        if (pamet.S091.isActive() && !pamet.S091.IsEmpty()) {
            const QString dp = pamet.S091.FieldByName(QStringLiteral("DP")).AsString().trimmed();
            const int sklad = pamet.S091.FieldByName(QStringLiteral("SKLAD")).AsInteger();
            sluzba->UlozNastaveni(dp, sklad, CheckBoxJenDod->isChecked());
        }
    } catch (const std::exception& x) {
        ZapisLog(QStringLiteral("TFormS21.FormDestroy: ") + QString::fromUtf8(x.what()));
    }
    // The document as the window leaves it, even an empty one.
    if (pamet.S091.isActive()) {
        const QString slozka = SlozkaDokladu();
        QString chyba;
        if (!slozka.isEmpty()
            && !stock::doklady::UlozKopiiKonceptu(pamet, stock::doklady::SouborKonceptu(slozka, QStringLiteral("doklad9")),
                                                  chyba))
            ZapisLog(QStringLiteral("TFormS21.FormDestroy: ") + chyba);
    }
    // The welcome on the customer display comes with the cash-desk devices.
    // The window leaves the window list and the registry of open windows in OknoModulu.
}

TFormS21::~TFormS21()
{
    zniceno_ = true;
    FormDestroy();
}
