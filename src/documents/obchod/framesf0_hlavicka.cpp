// The head edits of a trade document: entering one remembers its value,
// leaving one checks the value against its list and fills what depends on it
// (the partner's terms, addresses, dates, payment and codes).
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include "books/formc01.h"
#include "books/vyber.h"
#include "documents/obchod/sluzbaramce.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/systemove.h"
#include "shared/text/filtryklaves.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/hlavickadokladu.h"
#include "documents/ts003.h"

namespace {

const QColor kHlavaNebeska(166, 202, 240);

bool hlavaUpravuje(const MemTable* t)
{
    return t && (t->state() == MemTable::State::Edit || t->state() == MemTable::State::Insert);
}

QString hodnotaPole(const MemTable& t, const QString& pole)
{
    const MemField f = t.FieldByName(pole);
    if (f.isNull()) return {};
    return f.type() == MemFieldType::String ? f.AsString().trimmed() : f.AsString();
}

void barvaEditu(QWidget* e, const QColor& c)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, c);
    e->setPalette(p);
}

} // namespace

QString TFrameSF0::PoleEditu(const QWidget* edit)
{
    if (!edit) return {};
    const QVariant p = edit->property("pole");
    if (p.isValid()) return p.toString().toUpper();
    if (edit->objectName() == QLatin1String("DBEditA01")) return QStringLiteral("KNIHA");
    return {};
}

QWidget* TFrameSF0::editHlavicky(const QString& pole) const
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (PoleEditu(e) == pole) return e;
    return nullptr;
}

namespace {

// Tells its frame when its edits may have changed: a watched widget got a
// child, lost one or was moved among its siblings, or an edit got its "pole"
// property set anew. Every widget of the frame is watched, so an edit added
// anywhere below it is noticed.
class HlidacPoliHlavicky : public QObject {
public:
    HlidacPoliHlavicky(QObject* parent, std::function<void()> zmena) : QObject(parent), zmena_(std::move(zmena)) {}
    bool eventFilter(QObject*, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::ZOrderChange:
            zmena_();
            break;
        case QEvent::DynamicPropertyChange:
            if (static_cast<QDynamicPropertyChangeEvent*>(ev)->propertyName() == "pole") zmena_();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> zmena_;
};

} // namespace

std::shared_ptr<const std::vector<TFrameSF0::EditHlavicky>> TFrameSF0::edityHlavicky()
{
    // Searching the frame's widgets at every refresh of the head cost as much
    // as the refresh itself: the edits found are kept until the watch says
    // the frame's widgets changed.
    if (edityPlatne_ && edityHlavicky_) return edityHlavicky_;
    if (!hlidacPoli_) hlidacPoli_ = new HlidacPoliHlavicky(this, [this] { edityPlatne_ = false; });
    // Installed again, a filter only moves to the front.
    installEventFilter(hlidacPoli_);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(hlidacPoli_);
    const QList<QLineEdit*> edity = findChildren<QLineEdit*>();
    auto nove = std::make_shared<std::vector<EditHlavicky>>();
    nove->reserve(size_t(edity.size()));
    for (QLineEdit* e : edity) nove->push_back({e, e, PoleEditu(e), {}, znamyText(e)});
    edityHlavicky_ = std::move(nove);
    edityPlatne_ = true;
    return edityHlavicky_;
}

unsigned TFrameSF0::verzePoliHlavy()
{
    // The list of names is made anew whenever a field is added, dropped or
    // renamed; the one held here is kept alive, so another table or list
    // is never taken for it.
    std::shared_ptr<const std::vector<std::pair<QString, int>>> jmena = DSA1 ? DSA1->sharedFieldsByUpperName() : nullptr;
    if (DSA1 != poleZTabulky_ || jmena != poleZJmen_) {
        poleZTabulky_ = DSA1;
        poleZJmen_ = std::move(jmena);
        ++verzePoli_;
    }
    return verzePoli_;
}

int TFrameSF0::poleHlavy(TextZHlavy& c, const QString& pole, unsigned verze) const
{
    if (c.verzePoli != verze) {
        c.verzePoli = verze;
        c.pole = DSA1 && !pole.isEmpty() ? DSA1->fieldIndex(pole) : -1;
        c.znamo = false;
    }
    return c.pole;
}

const QString& TFrameSF0::textHodnoty(TextZHlavy& c, int pole)
{
    const MemField f = DSA1->field(pole);
    const int typ = int(f.type());
    QVariant v = f.AsVariant();
    if (!c.znamo || c.typ != typ || c.hodnota.typeId() != v.typeId() || c.hodnota.isNull() != v.isNull() || c.hodnota != v) {
        c.text = f.AsString();
        c.hodnota = std::move(v);
        c.typ = typ;
        c.znamo = true;
    }
    return c.text;
}

TFrameSF0::ZnamyText* TFrameSF0::znamyText(QLineEdit* e)
{
    ZnamyText*& z = znameTextyEditu_[e];
    if (z && z->edit == e && z->zivy) return z;
    if (!z) {
        znameTexty_.push_back(std::make_unique<ZnamyText>());
        z = znameTexty_.back().get();
    }
    // A record left by an edit gone serves the one made at its address.
    ZnamyText* zaznam = z;
    zaznam->edit = e;
    zaznam->zivy = e;
    zaznam->platny = false;
    connect(e, &QLineEdit::textChanged, this, [zaznam, e] {
        if (zaznam->edit == e) zaznam->platny = false;
    });
    return zaznam;
}

const QString& TFrameSF0::textEditu(ZnamyText& z)
{
    if (!z.platny) {
        z.text = z.edit->text();
        z.platny = true;
    }
    return z.text;
}

void TFrameSF0::nastavTextEditu(ZnamyText& z, const QString& t)
{
    QLineEdit* e = z.edit;
    e->setText(t);
    // What the edit holds: its length limit or mask may have cut it, or code
    // run by the change may have set it again.
    if (!z.zivy) return;
    z.text = e->text();
    z.platny = true;
}

bool TFrameSF0::maFokus(const QWidget* e, const QWidget* fokus)
{
    // As QWidget::hasFocus, without going up to the window for every edit.
    if (!fokus) return false;
    if (fokus == e) return true;
    return e->focusProxy() && e->hasFocus();
}

bool TFrameSF0::jakoPoNastaveni(const QLineEdit* e, const QString& t)
{
    return !e->isReadOnly() && e->cursorPosition() == t.size() && !e->hasSelectedText() && !e->isUndoAvailable()
           && !e->isRedoAvailable() && !e->isModified() && e->inputMask().isEmpty();
}

void TFrameSF0::ObnovEditHlavicky()
{
    QSet<const QLineEdit*> zmenene;
    ObnovEditHlavicky({}, zmenene);
}

void TFrameSF0::ObnovEditHlavicky(const QSet<const QLineEdit*>& dalsi, QSet<const QLineEdit*>& zmenene)
{
    obnovEdity(dalsi, zmenene, nullptr);
}

void TFrameSF0::ObnovEditPole(const QString& pole)
{
    QSet<const QLineEdit*> zmenene;
    obnovEdity({}, zmenene, &pole);
}

void TFrameSF0::ObnovEditHlavickyOdlozene(const QSet<const QLineEdit*>& dalsi)
{
    QSet<const QLineEdit*> zmenene;
    obnovEdity(dalsi, zmenene, nullptr, true);
}

bool TFrameSF0::OdlozenoAZmeneno(ZnamyText& z)
{
    if (odlozeno_ == 0 || z.odlozeno != odlozeno_ || !z.zHlavy) return false;
    z.odlozeno = 0;
    return textEditu(z) != textHodnoty(*z.zHlavy, z.pole);
}

void TFrameSF0::ZapomenOdlozene()
{
    odlozeno_ = 0;
    odlozeneEdity_.reset();
}

void TFrameSF0::obnovEdity(const QSet<const QLineEdit*>& dalsi, QSet<const QLineEdit*>& zmenene, const QString* jen,
                           bool odlozit)
{
    if (odlozit) ZapomenOdlozene();
    if (!DSA1 || !DSA1->isActive()) return;
    // Held: setting a text may run code that changes the edits.
    const std::shared_ptr<const std::vector<EditHlavicky>> edity = edityHlavicky();
    const unsigned verze = verzePoliHlavy();
    const QString jenPole = jen ? jen->toUpper() : QString();
    if (odlozit) {
        // Never 0, which stands for none.
        if (++obnova_ == 0) ++obnova_;
        odlozeno_ = obnova_;
        odlozeneEdity_ = edity;
    }
    for (const EditHlavicky& h : *edity) {
        QLineEdit* e = h.edit;
        const QString& pole = h.pole;
        if (jen && pole != jenPole) continue;
        if (!h.zivy || pole.isEmpty()) continue;
        const int i = poleHlavy(h.text, pole, verze);
        if (i < 0) continue;
        if (odlozit && dalsi.contains(e) && !maFokus(e, QApplication::focusWidget())) {
            // The caller sets its own text at once; what this one would be is
            // made only if the caller asks.
            ZnamyText& z = *h.znamy;
            z.odlozeno = odlozeno_;
            z.zHlavy = &h.text;
            z.pole = i;
            continue;
        }
        const QString t = textHodnoty(h.text, i);
        ZnamyText& z = *h.znamy;
        if (textEditu(z) == t) continue;
        // A text replaced at once by the caller's own is not laid out first.
        if (!dalsi.isEmpty() && dalsi.contains(e) && !maFokus(e, QApplication::focusWidget())) {
            zmenene.insert(e);
            continue;
        }
        nastavTextEditu(z, t);
        // An edit entered while a picker was open was filled since: what it holds now is not the user's change.
        if (maFokus(e, QApplication::focusWidget())) value1 = hodnotaPole(*DSA1, pole);
    }
}

// Tab, Back-tab and Enter count as leaving by keyboard; a click does not.
bool TFrameSF0::odchodKlavesou() const
{
    switch (PosledniKlavesaStisknuta) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

void TFrameSF0::DBEditA01Enter(QWidget* edit)
{
    PripojVyber();
    // The window coming back to the front returns the focus to the edit it never left.
    if (edit && edit == vstoupeno_) return;
    vstoupeno_ = edit;
    value1.clear();
    const QString pole = PoleEditu(edit);
    if (DSA1 && DSA1->isActive() && !pole.isEmpty() && DSA1->hasField(pole)) {
        auto* e = qobject_cast<QLineEdit*>(edit);
        if (e && !e->isReadOnly() && !DSA1->fieldDef(DSA1->fieldIndex(pole)).readOnly) {
            e->setText(e->text().trimmed());
            barvaEditu(e, kHlavaNebeska);
        }
        value1 = hodnotaPole(*DSA1, pole);
    }
    if (PanelB1 && PanelA1 && PanelB1->height() < 700 && (bF2a || bF9a)
        && ((tabA2 == QLatin1String("S042") && TS001.ObjPVnitro <= 8) || tabA2 == QLatin1String("S044")
            || tabA2 == QLatin1String("H024"))) {
        if (edit && edit->parentWidget() == PanelA1 && panelA1max > 0) PanelA1->setFixedHeight(panelA1max);
        else if (edit && edit->parentWidget() && edit->parentWidget()->objectName() == QLatin1String("TabSheetA12")
                 && panelA1min > 0)
            PanelA1->setFixedHeight(panelA1min);
    }
    NastavVyskuPanelu();
    PosledniKlavesaStisknuta = 0;
    shiftKey = false;
}

void TFrameSF0::DBEditA01KeyPress(QWidget* edit, QChar key)
{
    const QString pole = PoleEditu(edit);
    if (!DSA1 || pole.isEmpty() || !DSA1->hasField(pole)) return;
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) shiftKey = true;
    const QChar puvodni = key;
    FiltrujPodleTypu(edit, DSA1->fieldDef(DSA1->fieldIndex(pole)).type, key);
    if (puvodni == QChar(13)) {
        PosledniKlavesaStisknuta = Qt::Key_Return;
        klavesaZrusena = true;
        if (key != QChar(0)) focusNextChild();
        return;
    }
    if (puvodni == QChar(27) && PageControlA1 && PageControlA1->currentIndex() == 0 && DBGridA2) {
        DBGridA2->setFocus();
        klavesaZrusena = true;
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(edit); e && key != puvodni) klavesaZrusena = VlozFiltrovanyZnak(e, puvodni, key);
}

void TFrameSF0::DBEditA01Exit(QWidget* edit)
{
    // Another window (a picker, a question) taking the focus does not leave the edit.
    if (duvodOdchodu == Qt::ActiveWindowFocusReason || duvodOdchodu == Qt::PopupFocusReason) {
        duvodOdchodu = Qt::OtherFocusReason;
        return;
    }
    vstoupeno_ = nullptr;
    eb1 = 0;
    const QString pole = PoleEditu(edit);
    MemTable* h = DSA1;
    auto* e = qobject_cast<QLineEdit*>(edit);
    // During entry the head takes what is typed, as a data-aware edit puts its dataset into edit.
    if (h && h->isActive() && !h->IsEmpty() && h->state() == MemTable::State::Browse && (bF2a || bF9a) && e
        && !e->isReadOnly() && !pole.isEmpty() && h->hasField(pole) && hodnotaPole(*h, pole) != e->text().trimmed())
        h->Edit();
    if (h && h->isActive() && !pole.isEmpty() && h->hasField(pole) && e && !e->isReadOnly() && hlavaUpravuje(h)
        && !h->fieldDef(h->fieldIndex(pole)).readOnly && (bF2a || bF9a)) {
        // The edit's text goes into the head as a data-aware edit posts it.
        const MemField f = h->FieldByName(pole);
        const QString t = e->text().trimmed();
        try {
            if (t.isEmpty()) f.Clear();
            else if (t != f.AsString()) f.setAsString(t);
        } catch (const std::exception&) {
            // A text the field cannot take leaves its value.
        }
        const bool zmena = hodnotaPole(*h, pole) != value1;
        try {
            if (pole == QLatin1String("KNIHA")) hlavaKniha(zmena);
            else if (pole == QLatin1String("NAZEV") || pole == QLatin1String("NAZEVDO") || pole == QLatin1String("ICO")) {
                if (zmena) hlavaPartner(pole);
                if (pole == QLatin1String("ICO")) hlavaKontakt(pole, zmena);
            } else if (pole == QLatin1String("DODNAZEV1")) {
                if (zmena) hlavaDodaciAdresa();
            } else if (pole == QLatin1String("PUVDOKLAD")) {
                if (h->hasField(QStringLiteral("VARSYM")) && hodnotaPole(*h, QStringLiteral("VARSYM")).isEmpty())
                    h->FieldByName(QStringLiteral("VARSYM")).setAsString(VyberCislice(hodnotaPole(*h, pole)));
            } else if (pole == QLatin1String("DATVYST")) hlavaDatumVystaveni();
            else if (pole == QLatin1String("DATDPH")) hlavaDatumDPH();
            else if (pole == QLatin1String("OBDOBIDPH") || pole == QLatin1String("OBDOBIKH")) hlavaObdobi(pole);
            else if (pole == QLatin1String("DATSPLAT")) hlavaDatumSplatnosti();
            else if (pole == QLatin1String("TERMIN")) hlavaTermin();
            else if (QStringList{"CISLOUCTU", "KODOZ", "FORMAUHR", "KU1", "KSYM", "MENA", "KURZ", "SMER"}.contains(pole))
                hlavaPlatba(pole, zmena);
            else if (QStringList{"STRED", "ANAL", "VYKON", "ZAKAZKA"}.contains(pole)) hlavaKody(pole, zmena);
            else if (QStringList{"MISTO", "PSC", "ZEME", "DODMISTO", "DODPSC"}.contains(pole)) hlavaAdresa(pole, zmena);
            else hlavaKontakt(pole, zmena);
        } catch (const std::exception& ex) {
            errText = QString::fromUtf8(ex.what());
            ui::ErrorBox(errText);
        }
        ObnovEditHlavicky();
    }
    if (edit) barvaEditu(edit, palette().color(QPalette::Base));
    // The value of an edit entered meanwhile (while a picker was open) stays.
    if (!vstoupeno_) value1.clear();
    shiftKey = false;
    duvodOdchodu = Qt::OtherFocusReason;
}

// The number series: its account and, for a new document, its next number
// (shown, not reserved).
void TFrameSF0::hlavaKniha(bool zmena)
{
    uint8_t stav = 9;
    VyberZCiselniku(*DSA1, QStringLiteral("KNIHA"), QStringLiteral("KOD"), QStringLiteral("H015") + TypK, QString(), true, stav);
    MemTable& rada = FormC01().pFIBDataSetC;
    const bool faktura = tabA2 == QLatin1String("H022") || tabA2 == QLatin1String("H024");
    if (stav < 2 && (bF2a || zmena) && faktura && DSA1->hasField(QStringLiteral("UCETUC")) && rada.hasField(QStringLiteral("UCET")))
        DSA1->FieldByName(QStringLiteral("UCETUC")).setAsString(rada.FieldByName(QStringLiteral("UCET")).AsString());
    if (stav < 2 && S003 && rada.hasField(QStringLiteral("UCET")))
        S003->UcetDO = rada.FieldByName(QStringLiteral("UCET")).AsString().left(6);
    if (!faktura) zapisPSFa = false;
    const QString poleCisla = PoleEditu(DBEditA01B);
    if (stav >= 2 || !bF2a || zapisPSFa || poleCisla.isEmpty() || !DSA1->hasField(poleCisla)) return;
    const int kod = hodnotaPole(*DSA1, QStringLiteral("KNIHA")).toInt();
    // Only shown: the number is reserved when the document is written.
    const int64_t cislo = obchod::ramec::NahledCislaDokladu(DataModule1->pFIBDBData, TypK, kod, tabA2 == QLatin1String("H022"));
    if (cislo > 0) DSA1->FieldByName(poleCisla).setAsInteger(cislo);
}
