// The items book's writes: the checks before the item from the editor is
// written, the write of the item or of the grids' corrections through the
// book's write routine, the deletion of items, and the drawing of the list.
#include <QApplication>
#include <QSet>
#include <QTimer>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include "books/dotazyoknem.h"
#include "books/kresleniseznamu.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/rounding.h"
#include "stock/sluzby/cenydealeru.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/precislovani.h"
#include "stock/polozky/framesf1.h"
#include "stock/polozky/pneusf1.h"
#include "stock/polozky/sluzbapolozek.h"
#include "stock/polozky/sluzbas11.h"
#include "stock/polozky/parametrypolozek.h"
#include "stock/polozky/carkodypolozek.h"

// ============================================================================ checks and writes

void TFormS11::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    const int stranka = PageControl1->currentIndex();
    postavObsahStranky(stranka);
    if (stranka == StrCeny) DBGridPCeny->dokonciEditaci();
    if (stranka == StrVahy) DBGridVahy->dokonciEditaci();
    if (stranka != StrDetail || !bF9 || !FrameSF1) return;
    FrameSF1->PrevezmiPole();
    MemTable& p = FrameSF1->Polozka();
    // The item's own checks, then under the tyre trade the tyre questions;
    // a refusal leaves the correction open with nothing written.
    if (const QString odmitnuti = stock::KontrolaPolozky(p); !odmitnuti.isEmpty()) {
        ui::ShowMessage(odmitnuti);
        chybaZap = true;
        return;
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        TDotazyOknem dotazy;
        const bool dal = stock::KontrolaPneu(tr, p, FrameSF1->Znaky(), dotazy);
        if (!dal) {
            chybaZap = true;
            return;
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Chyba při zápisu změn !"));
        chybaZap = true;
        return;
    }
}

void TFormS11::zapisPolozky(TTransakceKnihy& t)
{
    MemTable& p = FrameSF1->Polozka();
    // A row the editor still holds in edit is posted; a refused post fails the write.
    if (p.state() == MemTable::State::Edit || p.state() == MemTable::State::Insert) p.Post();
    const QString cislo = p.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
    if (cislo != puvCisPol) stock::PrecislujPolozku(t.rok, puvCisPol, cislo);
    stock::ZapisPolozku(t.rok, p, false);
    MemTable& v = FrameSF1->Varianty();
    if (stock::PneuSF1::RozlozeniPneu() && v.fieldCount() > 0) {
        if (v.state() == MemTable::State::Edit || v.state() == MemTable::State::Insert) v.Post();
        stock::ZapisVarianty(t.rok, cislo, v);
    }
    // Queued for the outside system under the change-request option.
    stock::ZapisHP21(t.rok, cislo, QStringLiteral("oprava položky"));
    klic1 = cislo;
}

bool TFormS11::zapisOprav(TTransakceKnihy& t)
{
    std::vector<stock::OpravaPolozky> v;
    const int fc = pFIBDataSet1->fieldIndex(QStringLiteral("CISLO"));
    for (auto it = opravy_.cbegin(); it != opravy_.cend(); ++it)
        v.push_back({pFIBDataSet1->text(it.key(), fc), it.value()});
    stock::ZapisOpravyPolozek(t.rok, v, PageControl1->currentIndex() == StrCeny, TH002.CU);
    return true;
}

void TFormS11::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    u.rutina = QStringLiteral("TFormS11.ZapisData");
    u.zprava = QStringLiteral("Chyba při zápisu změn !");
    const int stranka = PageControl1->currentIndex();
    QStringList zmeny = seznamZmen;
    if (stranka == StrCeny || stranka == StrVahy) {
        if (pFIBDataSet1->current() >= 0) klic1 = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
        zmeny << radkyZmenCen();
        u.prace = [this, &dokoncit](TTransakceKnihy& t) { dokoncit = zapisOprav(t); };
    } else if (stranka == StrDezeny && bF9) {
        zapisDezenu(u, dokoncit);
    } else if (stranka == StrCarKody && bF9) {
        const bool alternativni = PageControlCK && PageControlCK->currentIndex() == 1;
        ui::UkonciEditorBunky(QApplication::focusWidget());
        const TUkonKnihy w = alternativni ? stock::polozky::UkonZapisuS015(TabS015, seznamS015)
                                          : stock::polozky::UkonZapisuCarKodu(zmenyCarKodu());
        u.rutina = w.rutina;
        u.prace = [w, &dokoncit](TTransakceKnihy& t) {
            w.prace(t);
            dokoncit = true;
        };
    } else if (stranka == StrParametry && bF9) {
        const qint64 parametr = aktualniParametr();
        const bool hodnoty = iParam == 2;
        u.rutina = hodnoty ? QStringLiteral("TFormS11.ZapisS152") : QStringLiteral("TFormS11.ZapisS151");
        u.prace = [this, &dokoncit, hodnoty, parametr](TTransakceKnihy& t) {
            if (hodnoty) stock::polozky::ZapisS152(t, parametr, S152);
            else stock::polozky::ZapisS151(t, S151);
            dokoncit = true;
        };
    } else if (stranka == StrDetail && bF9) {
        // The editor's prices against the list row's, for the change log.
        const MemTable& p = FrameSF1->Polozka();
        if (p.fieldCount() > 0 && pFIBDataSet1->current() >= 0) {
            for (const char* s : {"PCENA", "PCENAD"}) {
                const QString n = QLatin1String(s);
                const auto stara = Currency::parse(pFIBDataSet1->FieldText(n));
                const Currency nova = p.FieldByName(n).AsCurrency();
                if (stara && *stara != nova)
                    zmeny << stock::RadekZmenyCeny(p.FieldByName(QStringLiteral("CISLO")).AsString(), *stara, nova, n);
            }
        }
        u.prace = [this, &dokoncit](TTransakceKnihy& t) {
            zapisPolozky(t);
            dokoncit = true;
        };
    } else {
        u.prace = [&dokoncit](TTransakceKnihy&) { dokoncit = true; };
    }
    seznamZmen = zmeny;
    u.seznam = zmeny.join(QLatin1Char('\n'));
}

// ============================================================================ deleting

void TFormS11::TestZrusit(bool& zrusit)
{
    // The items book deletes its rows itself; the base deletes nothing.
    zrusit = false;
    if (PageControl1->currentIndex() == StrDezeny) {
        zrusDezen();
        return;
    }
    if (PageControl1->currentIndex() != StrSeznam) return;
    const bool znacky = !f5key.isEmpty();
    const int radek = pFIBDataSet1->Active() ? pFIBDataSet1->current() : -1;
    if (!znacky && radek < 0) return;
    const QString aktualni = radek >= 0 ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")) : QString();
    const QStringList cisla = znacky ? f5key : QStringList{aktualni};
    const QString otazka = znacky ? QStringLiteral("označené položky (") + QString::number(cisla.size()) + QStringLiteral(") ?")
                                  : QStringLiteral("položku číslo ") + aktualni + QStringLiteral(" ?");
    if (!ui::Question(QStringLiteral("Opravdu vymazat ") + otazka)) return;
    if (!znacky) {
        bool prazdne = true;
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            prazdne = stock::KartyPrazdne(tr, aktualni);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (!prazdne) {
            ui::ShowMessage(QStringLiteral("Položka má neprázdné skladové karty - nelze ji zrušit !"));
            return;
        }
    }
    stock::VysledekRuseni v;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Výmaz položky");
    u.klice = znacky ? QStringLiteral("označené položky (") + QString::number(cisla.size()) + QLatin1Char(')') : aktualni;
    u.seznam = cisla.join(QLatin1Char('\n'));
    u.rutina = QStringLiteral("TFormS11.TestZrusit");
    u.zprava = QStringLiteral("Položku se nepodařilo zrušit !");
    u.prace = [&](TTransakceKnihy& t) { v = stock::ZrusPolozky(t.rok, cisla); };
    if (!ProvedUkon(u)) return;
    for (const QString& c : v.zrusene) f5key.removeAll(c);
    PocetVet1 -= int(v.zrusene.size());
    if (!znacky && !v.zrusene.isEmpty()) {
        // The row after the deleted one takes its place; after the last, the one before.
        pFIBDataSet1->removeRow(radek);
        UlozKlice();
    }
    QString zprava;
    if (znacky && cisla.size() == 1 && v.zrusene.size() == 1) {
        zprava = QStringLiteral("OK - položka byla zrušena !");
    } else {
        zprava = QStringLiteral("OK - položky (") + QString::number(v.zrusene.size()) + QStringLiteral(")  byly zrušeny !");
        if (znacky && !v.vynechane.isEmpty())
            zprava += QStringLiteral("\rVynechány položky s neprázdnýma kartama (") + QString::number(v.vynechane.size())
                      + QLatin1Char(')');
    }
    ui::ShowMessage(zprava);
}

// ============================================================================ drawing of the list

namespace {

// The list's rows: marked red (aqua when selected), the note red and bold,
// the prices purple and red, a hidden item struck out; under the tyre trade
// with the VO prices shown, the prices without and with VAT are the item's
// wholesale and retail prices: its price with VAT less the dealers' discounts
// of its discount category.
class S11KresleniPolozek : public TKresleniSeznamu {
public:
    explicit S11KresleniPolozek(TFormS11* kniha) : TKresleniSeznamu(kniha), k_(kniha)
    {
        QObject::connect(k_->pFIBDataSet1, &TSeznamKnihy::opened, this, [this] { koefMJ_ = -2; });
    }

    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        TKresleniSeznamu::initStyleOption(o, i);
        const QString p = pole(i);
        const int r = i.row();
        if (p == QLatin1String("POZNAMKA1")) {
            o->palette.setColor(QPalette::Text, Qt::red);
            o->font.setBold(true);
        } else if (p == QLatin1String("PCENA")) {
            o->palette.setColor(QPalette::Text, QColor(128, 0, 128));
        } else if (p == QLatin1String("PCENAD")) {
            o->palette.setColor(QPalette::Text, Qt::red);
        }
        if (p == QLatin1String("POZNAMKA1") || p == QLatin1String("PCENAD"))
            o->palette.setColor(QPalette::HighlightedText, QApplication::palette().highlightedText().color());
        if (skryta(r)) o->font.setStrikeOut(true);
        if ((p == QLatin1String("PCENA") || p == QLatin1String("PCENAD")) && Volby.ObchodPneu && TS002.UkazVOceny == 1) {
            const auto pcd = Currency::parse(text(r, "PCENAD"));
            if (pcd) {
                const Currency z = dealeri_.Cena(p == QLatin1String("PCENA"), *pcd, text(r, "KATSLEV"));
                o->text = z.toString(TS001.PocDmPCena);
                o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
            }
        }
    }

private:
    // A hidden item: a negative number of units per package. Every cell of a
    // painted row asks, so the amount is read as it is kept, not through its text.
    bool skryta(int r) const
    {
        TSeznamKnihy* ds = k_->pFIBDataSet1;
        if (koefMJ_ == -2) koefMJ_ = ds->fieldIndex(QStringLiteral("KOEFMJ"));
        if (koefMJ_ < 0) return false;
        const QVariant v = ds->value(r, koefMJ_);
        if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>() < Currency();
        const auto koef = Currency::parse(ds->text(r, koefMJ_));
        return koef && *koef < Currency();
    }

    TFormS11* k_;
    stock::CenyDealeru dealeri_;
    mutable int koefMJ_ = -2;   // the field's index in the open list; -2 not looked up yet
};

// The cards under the list: a reservation shown green and bold, none not at all.
class S11KresleniKaret : public QStyledItemDelegate {
public:
    S11KresleniKaret(TFormS11* kniha) : QStyledItemDelegate(kniha), k_(kniha) {}
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (!k_->pFIBDataSet2 || !k_->DataSource2) return;
        const int f = k_->DataSource2->fieldAt(i.column());
        if (f < 0 || k_->pFIBDataSet2->fieldName(f).toUpper() != QLatin1String("MNOZREZ")) return;
        const auto m = Currency::parse(k_->pFIBDataSet2->text(i.row(), f));
        if (m && *m != Currency()) {
            o->palette.setColor(QPalette::Text, QColor(0, 128, 0));
            o->font.setBold(true);
        } else {
            o->palette.setColor(QPalette::Text, o->palette.color(QPalette::Base));
        }
    }

private:
    TFormS11* k_;
};

}   // namespace

void TFormS11::kresleniSeznamu()
{
    DBGrid1->setItemDelegate(new S11KresleniPolozek(this));
    // The lower grid is made with the first variant shown, once the base creation has run.
    const auto karty = [this] {
        if (DBGrid2 && !dynamic_cast<S11KresleniKaret*>(DBGrid2->itemDelegate())) DBGrid2->setItemDelegate(new S11KresleniKaret(this));
    };
    QTimer::singleShot(0, this, [this, karty] {
        karty();
        // The wholesale and retail prices drawn in the price columns are titled so.
        if (!Volby.ObchodPneu || TS002.UkazVOceny != 1) return;
        for (auto& c : DataSource1->sloupceRef()) {
            if (c.field.compare(QLatin1String("PCENA"), Qt::CaseInsensitive) == 0) c.title = QStringLiteral("Prod.cena VO");
            if (c.field.compare(QLatin1String("PCENAD"), Qt::CaseInsensitive) == 0) c.title = QStringLiteral("Prod.cena MO");
        }
        DataSource1->obnovTitulky();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, karty);
}
