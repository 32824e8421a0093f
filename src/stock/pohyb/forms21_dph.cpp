// The stock-movement window: the document's VAT rates and regime caption,
// the unit price in the status line, the status panels' drawing and the
// item information of the page "Prodejní ceny". The rules are popisdph.h's.
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/popisdph.h"
#include "stock/sluzby/ceny.h"

using namespace stock::pohyb;

namespace {

QString txtDph(const char* t) { return QString::fromUtf8(t); }

// Draws the window's status panels and refreshes the regime caption once a
// head edit was left (the head rules that ran may have changed the partner's
// dealer level or the price type).
class FiltrDPH : public QObject {
public:
    explicit FiltrDPH(TFormS21* okno) : QObject(okno), okno_(okno) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            for (int i = 0; i < 6; ++i)
                if (o == okno_->LabelStatus[i]) {
                    okno_->KresliStavovyPanel(i);
                    return true;
                }
        } else if (e->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(o)) {
            // After the window's own exit handler has run.
            QTimer::singleShot(0, okno_, [o = okno_] { o->NastavPopisRezimuDPH(); });
        }
        return false;
    }

private:
    TFormS21* okno_;
};

QLineEdit* infoEdit(QGridLayout* g, const char* jmeno, int r, int c)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    g->addWidget(e, r, c);
    return e;
}

} // namespace

void TFormS21::PostavDPH()
{
    auto* filtr = new FiltrDPH(this);
    for (QLabel* l : LabelStatus)
        if (l) l->installEventFilter(filtr);
    for (QLineEdit* e : pole) e->installEventFilter(filtr);

    // The rate captions on the invoice page, beside its totals.
    Label29 = findChild<QLabel*>(QStringLiteral("Label29"));
    Label30 = findChild<QLabel*>(QStringLiteral("Label30"));
    if (!Label29 || !Label30) {
        QWidget* faktura = findChild<QWidget*>(QStringLiteral("TabList21"));
        auto* g = faktura ? qobject_cast<QGridLayout*>(faktura->layout()) : nullptr;
        if (g) {
            const int r = g->rowCount();
            if (!Label29) {
                Label29 = new QLabel;
                Label29->setObjectName(QStringLiteral("Label29"));
                g->addWidget(Label29, r, 0);
            }
            if (!Label30) {
                Label30 = new QLabel;
                Label30->setObjectName(QStringLiteral("Label30"));
                g->addWidget(Label30, r + 1, 0);
            }
        }
    }

    // The regime caption over the tab row, at the right of the tabs.
    LabelA102 = new QLabel(PageControl1);
    LabelA102->setObjectName(QStringLiteral("LabelA102"));
    QFont f = LabelA102->font();
    f.setPointSize(12);
    f.setBold(true);
    LabelA102->setFont(f);
    LabelA102->setStyleSheet(QStringLiteral("QLabel { color: blue; }"));
    LabelA102->setGeometry(460, 2, 300, QFontMetrics(f).height() + 2);
    LabelA102->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelA102->raise();

    // The item information of the page "Prodejní ceny" below its grid.
    if (QWidget* ceny = PageControl1->widget(2)) {
        auto* info = new QWidget;
        info->setObjectName(QStringLiteral("PanelInfoPol"));
        auto* g = new QGridLayout(info);
        g->setContentsMargins(2, 2, 2, 2);
        const char* sloupce[] = {"", "Množství", "Cena", "Prod.cena", "Prod.cena s DPH", "%"};
        for (int c = 0; c < 6; ++c) g->addWidget(new QLabel(txtDph(sloupce[c])), 0, c);
        g->addWidget(new QLabel(txtDph("Sklad")), 1, 0);
        g->addWidget(new QLabel(txtDph("Prodej")), 2, 0);
        g->addWidget(new QLabel(txtDph("Akce")), 3, 0);
        EditMZust = infoEdit(g, "EditMZust", 1, 1);
        EditMCena = infoEdit(g, "EditMCena", 1, 2);
        EditMPCena = infoEdit(g, "EditMPCena", 1, 3);
        EditMPCenaD = infoEdit(g, "EditMPCenaD", 1, 4);
        EditMProc = infoEdit(g, "EditMProc", 1, 5);
        EditVMnoz = infoEdit(g, "EditVMnoz", 2, 1);
        EditVCena = infoEdit(g, "EditVCena", 2, 2);
        EditVPCena = infoEdit(g, "EditVPCena", 2, 3);
        EditVPCenaD = infoEdit(g, "EditVPCenaD", 2, 4);
        EditVProc = infoEdit(g, "EditVProc", 2, 5);
        EditAMnoz = infoEdit(g, "EditAMnoz", 3, 1);
        EditACena = infoEdit(g, "EditACena", 3, 2);
        EditAPCena = infoEdit(g, "EditAPCena", 3, 3);
        EditAPCenaD = infoEdit(g, "EditAPCenaD", 3, 4);
        EditAProc = infoEdit(g, "EditAProc", 3, 5);
        LabelZmenaCP = new QLabel;
        LabelZmenaCP->setObjectName(QStringLiteral("LabelZmenaCP"));
        LabelZmenaCP->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        g->addWidget(LabelZmenaCP, 4, 0, 1, 6);
        if (ceny->layout()) ceny->layout()->addWidget(info);
    }

    // The shared formats of the head, the sellers, the serial numbers and
    // the scratch list; the lines take theirs when they are defined.
    for (MemTable* t : {&pamet.S091, &pamet.S094, &pamet.S096, &pamet.S099}) NastavFormatyPoli(*t);

    sluzba->poZmeneDPH = [this] { PoZmeneDPH(); };
}

void TFormS21::NastavSazbyDPH()
{
    // The service sets the rates and calls PoZmeneDPH for the rest.
    sluzba->NastavSazbyDPH();
}

void TFormS21::PoZmeneDPH()
{
    if (Label29) Label29->setText(TextZakladniSazby(double(stav.S003.DPH2)));
    if (Label30) Label30->setText(TextSnizeneSazby(double(stav.S003.DPH1)));
    NastavPopisRezimuDPH();
    // The start and the loading run the totals once they are done.
    if (stav.nacitani || stav.zapisAltPol || zapisBezi_) return;
    if (pamet.S092.isActive() && !pamet.S092.IsEmpty()) VypocetSouctu(0);
}

void TFormS21::NastavPopisRezimuDPH()
{
    if (!LabelA102) return;
    VstupPopisuRezimu v;
    v.typDPH = stav.S003.TypDPH.str();
    v.kodZeme = stav.S003.KodZeme.str();
    v.dph2 = double(stav.S003.DPH2);
    v.cenySDPH = stock::CenaSDPH(stav.S003.TypCeny.str());
    v.cenikNabidky = Volby.CenyVOMO;
    v.dealer = stav.S003.Dealer.str();
    // The cash sale of a consumption-type sale (ProdDp "60" and above, as
    // text) shows the receiving person instead.
    if (stav.pprodej && TS002.ProdDp.str().trimmed() >= QLatin1String("60")) {
        LabelA102->setText(stav.jmenoOsoby);
    } else {
        LabelA102->setText(PopisRezimuDPH(v));
    }
    LabelA102->raise();
    PageControl1->update();
}

void TFormS21::KresliStavovyPanel(int i)
{
    QLabel* l = LabelStatus[i];
    QPainter p(l);
    QStyleOptionFrame ramec;
    ramec.initFrom(l);
    ramec.rect = l->frameRect();
    ramec.frameShape = l->frameShape();
    ramec.lineWidth = l->lineWidth();
    ramec.midLineWidth = l->midLineWidth();
    l->style()->drawControl(QStyle::CE_ShapedFrame, &ramec, &p, l);

    const KresbaPanelu k = KresbaStavovehoPanelu(i, l->text());
    const QRect r = l->contentsRect().adjusted(0, 2, 0, 0);
    const int vlevo = r.left();
    const auto pis = [&](int x, const QColor& barva, const QString& text) {
        if (text.isEmpty()) return;
        p.setPen(barva);
        p.drawText(QRect(vlevo + x, r.top(), std::max(0, r.width() - x), r.height()), Qt::AlignLeft | Qt::AlignTop,
                   text);
    };
    pis(0, k.barvaPopisu, k.popis);
    pis(k.xHodnoty, k.barvaHodnoty, k.hodnota);
    pis(k.xZbytku, k.barvaZbytku, k.zbytek);
}

void TFormS21::VymazInfoPol()
{
    for (QLineEdit* e : {EditMZust, EditMCena, EditMPCena, EditMPCenaD, EditMProc, EditVMnoz, EditVCena, EditVPCena,
                         EditVPCenaD, EditVProc, EditAMnoz, EditACena, EditAPCena, EditAPCenaD, EditAProc})
        if (e) e->clear();
    if (LabelZmenaCP) LabelZmenaCP->clear();
}
