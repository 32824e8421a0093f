// The main window's side panel: the date for entry, the window buttons and the
// window menu that follow the window list, the exchange-rate box and the timer
// that loads the rates, and the message panel over the middle of the window.
#include "shell/formh01.h"
#include "accounting/formu01.h"
#include "accounting/kurzycnb.h"
#include "shared/journal/denik.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"
#include "shared/journal/log.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include "platform/programtime.h"

namespace {

constexpr int kSirkaPanelu1 = 120;
constexpr int kVyskaTlacitka = 25;
constexpr int kRozestupTlacitek = 32;
constexpr int kPrvniTlacitko = 56;
constexpr int kVyskaPaneluKurzu = 88;
constexpr int kRadekKurzu = 20;   // a rate row, the title row and the date line

// The side panel: the rate box keeps to its bottom edge.
class BocniPanel : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> priZmene;
protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (priZmene) priZmene();
    }
};

// The date for entry in a fixed-pitch bold face: "Lucida Console" where it is
// installed, else the first of the others that is. A family the font database
// lacks is left out of the request rather than handed to it: asked for, it
// makes the database look for substitutes through fontconfig (about a third of
// matching this font), and then takes the next family of the list all the
// same. The label shows digits and dots only, which every one of these faces
// has: the face is not merged with others for missing characters, which would
// cost the first screen as much again.
QFont pismoDataZapisu()
{
    QStringList rodiny{QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"),
                       QStringLiteral("DejaVu Sans Mono")};
    const QStringList nainstalovane = QFontDatabase::families();
    while (rodiny.size() > 1 && !nainstalovane.contains(rodiny.front(), Qt::CaseInsensitive)) rodiny.removeFirst();
    QFont f;
    f.setFamilies(rodiny);
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(17);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

} // namespace

// ================================================================ side panel

void TFormH01::vytvorPanel1()
{
    auto* panel = new BocniPanel(this);
    Panel1 = panel;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(kSirkaPanelu1);
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(177, 243, 243));
    Panel1->setPalette(pal);

    GroupBoxDatumZapis = new QGroupBox(QStringLiteral("Datum pro zápis"), Panel1);
    GroupBoxDatumZapis->setObjectName(QStringLiteral("GroupBoxDatumZapis"));
    GroupBoxDatumZapis->setGeometry(2, 1, kSirkaPanelu1 - 4, 48);
    GroupBoxDatumZapis->setAlignment(Qt::AlignHCenter);
    auto* gl = new QVBoxLayout(GroupBoxDatumZapis);
    gl->setContentsMargins(2, 0, 2, 1);
    LabelDatumZapis = new QLabel(GroupBoxDatumZapis);
    LabelDatumZapis->setObjectName(QStringLiteral("LabelDatumZapis"));
    LabelDatumZapis->setAlignment(Qt::AlignCenter);
    LabelDatumZapis->setFont(pismoDataZapisu());
    gl->addWidget(LabelDatumZapis);

    skupinaTlacitek_ = new QButtonGroup(this);
    skupinaTlacitek_->setExclusive(true);
    for (int i = 1; i <= MaxOken; ++i) {
        auto* b = new QPushButton(QString::number(i), Panel1);
        b->setObjectName(QStringLiteral("Button%1").arg(i));
        b->setProperty("Tag", i);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setGeometry(4, kPrvniTlacitko + (i - 1) * kRozestupTlacitek, 112, kVyskaTlacitka);
        QFont bfont = b->font();
        bfont.setPixelSize(11);
        b->setFont(bfont);
        skupinaTlacitek_->addButton(b, i);
        buttons_ << b;
    }
    connect(skupinaTlacitek_, &QButtonGroup::idClicked, this, &TFormH01::Button1Click);

    PanelKurzy = new QFrame(Panel1);
    PanelKurzy->setObjectName(QStringLiteral("PanelKurzy"));
    PanelKurzy->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    PanelKurzy->setAutoFillBackground(true);
    QPalette kp = PanelKurzy->palette();
    kp.setColor(QPalette::Window, QColor(255, 251, 240));
    kp.setColor(QPalette::Base, QColor(255, 251, 240));
    PanelKurzy->setPalette(kp);
    // Its date line and table come with the first rates (vytvorTabulkuKurzu):
    // the box stays hidden until then, and a table costs the first screen
    // about as much as the rest of the side panel.
    PanelKurzy->resize(kSirkaPanelu1, kVyskaPaneluKurzu);

    panel->priZmene = [this] {
        PanelKurzy->setGeometry(0, Panel1->height() - PanelKurzy->height(), kSirkaPanelu1, PanelKurzy->height());
    };
}

void TFormH01::vytvorTabulkuKurzu()
{
    if (ValueListEditorMeny) return;
    auto* kl = new QVBoxLayout(PanelKurzy);
    kl->setContentsMargins(1, 1, 1, 1);
    kl->setSpacing(0);
    LabelDatumKurzu = new QLabel(PanelKurzy);
    LabelDatumKurzu->setObjectName(QStringLiteral("LabelDatumKurzu"));
    LabelDatumKurzu->setAlignment(Qt::AlignCenter);
    QFont bf = LabelDatumKurzu->font();
    bf.setBold(true);
    LabelDatumKurzu->setFont(bf);
    LabelDatumKurzu->setFixedHeight(kRadekKurzu);
    kl->addWidget(LabelDatumKurzu);
    ValueListEditorMeny = new QTableWidget(0, 2, PanelKurzy);
    ValueListEditorMeny->setObjectName(QStringLiteral("ValueListEditorMeny"));
    ValueListEditorMeny->setHorizontalHeaderLabels({QStringLiteral("Měna"), QStringLiteral("Kurz")});
    ValueListEditorMeny->setFrameShape(QFrame::NoFrame);
    ValueListEditorMeny->verticalHeader()->hide();
    ValueListEditorMeny->verticalHeader()->setMinimumSectionSize(kRadekKurzu);
    ValueListEditorMeny->verticalHeader()->setDefaultSectionSize(kRadekKurzu);
    ValueListEditorMeny->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ValueListEditorMeny->horizontalHeader()->setFixedHeight(kRadekKurzu);
    ValueListEditorMeny->horizontalHeader()->hide();   // the date line is the box's title row
    ValueListEditorMeny->setColumnWidth(0, 42);
    ValueListEditorMeny->setColumnWidth(1, 72);
    ValueListEditorMeny->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ValueListEditorMeny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditorMeny->setSelectionMode(QAbstractItemView::NoSelection);
    ValueListEditorMeny->setFocusPolicy(Qt::NoFocus);
    ValueListEditorMeny->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ValueListEditorMeny->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette tp = ValueListEditorMeny->palette();
    tp.setColor(QPalette::Text, Qt::red);
    ValueListEditorMeny->setPalette(tp);
    kl->addWidget(ValueListEditorMeny, 1);
    // Children made in a box already shown appear only when told to.
    if (PanelKurzy->isVisible()) {
        LabelDatumKurzu->show();
        ValueListEditorMeny->show();
    }
}

QTableWidget* TFormH01::valueListEditorMeny()
{
    vytvorTabulkuKurzu();
    return ValueListEditorMeny;
}

// ================================================================ window list on the main window

QAbstractButton* TFormH01::tlacitko(int i) const
{
    return i >= 1 && i <= buttons_.size() ? buttons_[i - 1] : nullptr;
}

void TFormH01::ObnovMenuOken()
{
    // The tick of "Zobrazit panel oken" is kept, off without windows and on
    // for the first window; below, the window in front sets it (on for any
    // but FormM11).
    QAction* y = nullptr;
    for (QAction* a : mnuOkno_->actions())
        if (a->objectName() == QLatin1String("mnuOknoY")) y = a;
    bool tick = y ? y->isChecked() : false;
    if (PocetOken == 0) tick = false;
    else if (!y && PocetOken == 1) tick = true;
    // The window menu anew: an item for each window (its button takes the
    // title), then the panel switch and the closing of all windows.
    mnuOkno_->clear();
    if (PocetOken > 0) {
        for (int i = 1; i <= PocetOken; ++i) {
            QAction* a = mnuOkno_->addAction(SeznamOken[i].Titulek);
            a->setObjectName(QStringLiteral("mnuOkno%1").arg(i, 2, 10, QLatin1Char('0')));
            connect(a, &QAction::triggered, this, [this, a] { PrepniOkno(a); });
            if (QAbstractButton* b = tlacitko(i)) {
                b->setText(SeznamOken[i].Titulek);
                b->setChecked(true);
            }
            if (SeznamOken[i].Poradi == 1) tick = SeznamOken[i].Nazev != QLatin1String("FormM11");
        }
        QAction* x = mnuOkno_->addSeparator();
        x->setObjectName(QStringLiteral("mnuOknoX"));
        QAction* panel = mnuOkno_->addAction(QStringLiteral("Zobrazit panel oken"));
        panel->setObjectName(QStringLiteral("mnuOknoY"));
        panel->setCheckable(true);
        panel->setChecked(tick);
        connect(panel, &QAction::triggered, this, [this](bool checked) { Panel1->setVisible(checked); });
        QAction* z = mnuOkno_->addAction(QStringLiteral("Zavřít všechna okna"));
        z->setObjectName(QStringLiteral("mnuOknoZ"));
        connect(z, &QAction::triggered, this, &TFormH01::ZavriOkna);
    }
    // Only the buttons of open windows are shown; the front window's stands out.
    for (int i = 1; i <= MaxOken; ++i) tlacitko(i)->setVisible(i <= PocetOken);
    AktBtn();
}

void TFormH01::AktBtn()
{
    for (int i = 1; i <= MaxOken; ++i) {
        QAbstractButton* b = tlacitko(i);
        QPalette p = b->palette();
        QFont f = b->font();
        if (i <= PocetOken && SeznamOken[i].Poradi == 1) {
            p.setColor(QPalette::ButtonText, Qt::red);
            f.setBold(b->text().size() < 19);
            if (otevri2) b->setChecked(true);
        } else {
            p.setColor(QPalette::ButtonText, palette().color(QPalette::WindowText));
            f.setBold(false);
        }
        b->setPalette(p);
        b->setFont(f);
    }
}

void TFormH01::PrepniOkno(QAction* polozka)
{
    const QList<QAction*> a = mnuOkno_->actions();
    for (int i = 0; i < PocetOken && i < a.size(); ++i)
        if (a[i] == polozka) {
            AktivujOkno(i + 1);
            return;
        }
}

void TFormH01::Button1Click(int tag) { AktivujOkno(tag); }

void TFormH01::UkazPanel1()
{
    if (Panel1->isHidden()) {
        for (QAbstractButton* b : std::as_const(buttons_)) b->hide();
        Panel1->show();
    }
}

void TFormH01::PanelOken(QAction* polozka)
{
    if (polozka) polozka->trigger();   // the tick turns over and the panel follows it
}

void TFormH01::ZavriOkna()
{
    QVector<QPointer<QWidget>> kopie;
    for (int i = 1; i <= PocetOken; ++i) kopie << SeznamOken[i].Okno;
    for (const QPointer<QWidget>& w : std::as_const(kopie)) {
        delete w.data();
        QCoreApplication::processEvents();
    }
    NastavTitulek(QString());
}

void TFormH01::ZavriOknaSDotazem()
{
    QVector<QPointer<QWidget>> kopie;
    for (int i = 1; i <= PocetOken; ++i) kopie << SeznamOken[i].Okno;
    for (const QPointer<QWidget>& w : std::as_const(kopie)) {
        if (!w) continue;
        // The window's own closing asks about its entry; the next user must
        // not find it either way.
        const QString nazev = NazevOkna(w.data());
        if (!w->close() && w)
            ZapisLog(QStringLiteral("Okno ") + nazev + QStringLiteral(" zavřeno při změně uživatele bez uložení rozpracovaného zápisu"));
        delete w.data();
        QCoreApplication::processEvents();
    }
    NastavTitulek(QString());
}

void TFormH01::NastavPanel1()
{
    if (TH002.Tablet != 1) return;
    QAbstractButton* predchozi = nullptr;
    for (QAbstractButton* b : std::as_const(buttons_)) {
        const int top = predchozi ? predchozi->y() + predchozi->height() + 4 : b->y();
        b->setGeometry(b->x(), top, b->width(), 45);
        predchozi = b;
    }
}

// ================================================================ side panel and message panel

void TFormH01::NastavLabelDatZap()
{
    LabelDatumZapis->setText(TH002.DatumZapis.toString(QStringLiteral("dd.MM.yyyy")));
    QPalette p = LabelDatumZapis->palette();
    p.setColor(QPalette::WindowText, TH002.DatumZapis == programtime::today() ? Qt::blue : Qt::red);
    LabelDatumZapis->setPalette(p);
}

void TFormH01::UkazKurzy(const QDate& datum, const QList<QPair<QString, QString>>& kurzy)
{
    // An empty answer leaves the box empty, never the rates of an earlier load.
    vytvorTabulkuKurzu();
    ValueListEditorMeny->setRowCount(0);
    if (kurzy.isEmpty()) return;
    for (const auto& k : kurzy) {
        const int r = ValueListEditorMeny->rowCount();
        ValueListEditorMeny->insertRow(r);
        auto* mena = new QTableWidgetItem(k.first);
        auto* kurz = new QTableWidgetItem(k.second);
        kurz->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ValueListEditorMeny->setItem(r, 0, mena);
        ValueListEditorMeny->setItem(r, 1, kurz);
    }
    LabelDatumKurzu->setText(datum.toString(QStringLiteral("dd.MM.yyyy")));
    PanelKurzy->resize(kSirkaPanelu1, kurzy::VyskaPaneluKurzu(int(kurzy.size())));
    PanelKurzy->move(0, Panel1->height() - PanelKurzy->height());
    PanelKurzy->show();
}

void TFormH01::UkazInfo1(int zp, const QString& text)
{
    if (zp == 1 || zp == 3) {
        // Styled when first shown, not when made: the main window's first
        // screen then needs no style sheet at all.
        if (PanelInfo1->styleSheet().isEmpty())
            PanelInfo1->setStyleSheet(QStringLiteral("QLabel { background: rgb(119,255,119); color: black; "
                                                     "font-size: 16px; border: 3px inset rgb(80,200,80); }"));
        PanelInfo1->move(width() / 2 - PanelInfo1->width() / 2, height() / 2 - PanelInfo1->height() / 2);
        PanelInfo1->setText(zp == 1 ? QStringLiteral("Otvírám knihu: ") + text : text);
        PanelInfo1->show();
        PanelInfo1->raise();
    } else if (zp == 2) {
        PanelInfo1->lower();
        PanelInfo1->hide();
    }
    QCoreApplication::processEvents();
}

// ================================================================ menu timer

bool TFormH01::PracovniDen(const QDate& den, const QSet<QDate>& svatky)
{
    return den.dayOfWeek() <= 5 && !svatky.contains(den);
}

bool TFormH01::MaNacistKurzy(const QDateTime& ted, const QDateTime& dtimeKurzu, const QDate& datumKurzu,
                             bool pracovniDen)
{
    // Not loaded since the start-up: load on the first tick, whatever the day.
    if (!dtimeKurzu.isValid()) return true;
    const QTime publikace(14, 30);
    // The last loading to the minute, against today's publication. Comparing
    // the time of day alone would let a loading after 14:30 yesterday block
    // today's rates in a program left running overnight.
    const QDateTime posledni(dtimeKurzu.date(), QTime(dtimeKurzu.time().hour(), dtimeKurzu.time().minute()));
    return ted.date() > datumKurzu && ted.time() > publikace && posledni < QDateTime(ted.date(), publikace)
           && pracovniDen;
}

void TFormH01::nactiKurzy()
{
    // The day's rates of the central bank, loaded by the accounting services.
    if (!FormU01) return;
    const QList<QPair<QString, QString>> kurzy = FormU01->NactiKurzyCNB();
    UkazKurzy(TH002.DatumKurzu, kurzy);
}

void TFormH01::TimerMenyTimer()
{
    // No tick while this one runs.
    TimerMeny->stop();
    // While a restore or a change of firm has the firm's database closed, the
    // check waits for the next minute instead of failing on the closed database.
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) {
        TimerMeny->setInterval(60000);
        TimerMeny->start();
        return;
    }
    bool chyba = false;
    try {
        // Public holidays count as days off besides Saturdays and Sundays.
        const QSet<QDate> svatky = NactiSvatky();
        const bool pracovni = PracovniDen(programtime::today(), svatky);
        // The rates are loaded once a working day, after their publication.
        if (MaNacistKurzy(programtime::now(), TH002.DTimeKurzu, TH002.DatumKurzu, pracovni)) nactiKurzy();
    } catch (const std::exception& e) {
        // A failure goes to the change log and the log, and is shown.
        chyba = true;
        errText = QString::fromUtf8(e.what());
        if (const auto* d = dynamic_cast<const db::DbError*>(&e)) errText = d->text();
        msgText = QStringLiteral("Nepodařilo se načíst stav kurzů z ČNB !");
        HlasChybu(QStringLiteral("HS04"), QString(), QStringLiteral("TFormH01.TimerMenyTimer"), msgText, errText);
    }
    // The next check in a minute. After a failed loading the timer stays stopped until the next start.
    TimerMeny->setInterval(60000);
    if (!chyba) TimerMeny->start();
}
