/*
 * Runs the modal window in which users are listed, added, corrected and deleted, with further tab
 * pages for their rights. Two flags carry the state: bF2 means a new user, bF9 a correction,
 * either of the user on the first page or of the rights on another. The user being edited waits in
 * upravovany_, a changed stamp in razitko_ and the permission to enter a password in zmenaHesla_.
 * On writing, prevezmi joins them with the edits and the service stores the result. nastavRezim
 * has to run after a change of the flags or of the list, because it derives from them what is
 * read-only and which buttons work.
 */
#include "admin/formh07.h"
#include "admin/formhdz.h"
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "shared/context/datamodule1.h"
#include "shared/dialogs/statusbar.h"
#include "shared/printing/soubory.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/records/parametry.h"

namespace {

QString txtH07(const char* t) { return QString::fromUtf8(t); }

// The user page's fields: column, label, widest text, a number.
struct PoleUzivatele {
    const char* sloupec;
    const char* popis;
    int delka;
    bool cislo;
};
// The order here is the order of the rows on the page. postavStranku counts on it: STUPEN must
// follow KOD, and the last three must stay UKAZCENY, PRODCENY and LOGOUTTIME for the hints to
// stand beside the right fields.
const PoleUzivatele kPoleH07[] = {
    {"UZIVATEL", "Jméno uživatele", TSluzbaUzivatelu::kDelkaJmena, false},
    {"TELEFON", "Telefon", 40, false},
    {"EMAIL", "Email", 50, false},
    {"KOD", "Kód / stupeň", 4, true},
    {"STUPEN", "", 1, false},
    {"ROLEU", "Skupina uživatelů", 20, false},
    {"HESLO", "Heslo", 40, false},
    {"HESLOF9", "Heslo pro opravy", 40, false},
    {"KODPROD", "Kód prodejce", 4, true},
    {"SEZNAMDP", "Seznam DP", 30, false},
    {"UKAZCENY", "Zobrazení cen", 1, true},
    {"PRODCENY", "Prodejní ceny", 1, true},
    {"LOGOUTTIME", "Logout (min.)", 6, true},
};

} // namespace

void OtevriSpravuUzivatelu()
{
    UkazInfoStav(txtH07("Správa uživatelů"));
    // The window lives on the stack and SpustDialog runs it to its end, so it is gone when this
    // function returns.
    TFormH07 okno;
    SpustDialog(okno);
}

TFormH07::TFormH07(QWidget* parent)
    : QDialog(parent), sluzba_(DataModule1->pFIBDBSys, DataModule1->pFIBDBData),
      sluzbaPrav_(DataModule1->pFIBDBSys, DataModule1->pFIBDBData)
{
    setObjectName(QStringLiteral("FormH07"));
    setWindowTitle(txtH07("Správa uživatelů"));
    auto* lay = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* strana = new QWidget(PageControl1);
    postavStranku(strana);
    PageControl1->addTab(strana, txtH07("Seznam uživatelů"));
    postavStrankyPrav();
    lay->addWidget(PageControl1);

    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](QPushButton*& b, const char* jmeno, const char* text) {
        b = new QPushButton(txtH07(text), this);
        b->setObjectName(QLatin1String(jmeno));
        // A push button in a dialog is by default pressed by Enter. That is turned off, as Enter
        // serves to move between the fields.
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
    };
    tlacitko(btnNovy, "btnNovy", "Nový uživatel");
    tlacitko(btnOprava, "btnOprava", "Oprava");
    tlacitko(btnZapsat, "btnZapsat", "Zapsat");
    tlacitko(btnZrusit, "btnZrusit", "Zrušit");
    tlacitko(btnTisk, "btnTisk", "Tisk");
    tlacitko(btnKonec, "btnKonec", "Zavřít");
    lay->addLayout(tlacitka);
    connect(btnTisk, &QPushButton::clicked, this, &TFormH07::btnTiskClick);
    connect(btnNovy, &QPushButton::clicked, this, &TFormH07::btnNovyClick);
    connect(btnOprava, &QPushButton::clicked, this, &TFormH07::btnOpravaClick);
    connect(btnZapsat, &QPushButton::clicked, this, &TFormH07::btnZapsatClick);
    connect(btnZrusit, &QPushButton::clicked, this, &TFormH07::btnZrusitClick);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // The list comes first, because nastavRezim enables the correction according to the current
    // row.
    nactiSeznam(-1);
    nastavRezim();
    // An installation without users: the first start opens the window before
    // anyone logs in, to enter them.
    setProperty("prvniUzivatele", uzivatele_.isEmpty());
    resize(860, 620);
}

TFormH07::~TFormH07() = default;

void TFormH07::postavStranku(QWidget* strana)
{
    auto* lay = new QVBoxLayout(strana);
    auto* mrizka = new QGridLayout;
    LabelCU = new QLabel(strana);
    mrizka->addWidget(new QLabel(txtH07("Uživatel:"), strana), 0, 0);
    mrizka->addWidget(LabelCU, 0, 1);
    // Row 0 is taken by the user's number, so the fields begin in row 1. After each field radek is
    // the next free row, and a widget that belongs to the field just placed goes to radek - 1.
    int radek = 1;
    for (const PoleUzivatele& p : kPoleH07) {
        auto* e = new QLineEdit(strana);
        e->setObjectName(QStringLiteral("Edit") + QLatin1String(p.sloupec));
        e->setMaxLength(p.delka);
        e->installEventFilter(this);
        pole.insert(QLatin1String(p.sloupec), e);
        // Shares the row of KOD. KOD stands in row 4 and radek is already 5, so this edit goes to
        // row 4, column 2, and takes no row of its own.
        if (QLatin1String(p.sloupec) == QLatin1String("STUPEN")) {
            mrizka->addWidget(e, radek - 1, 2);
            continue;
        }
        mrizka->addWidget(new QLabel(txtH07(p.popis), strana), radek, 0);
        mrizka->addWidget(e, radek, 1);
        ++radek;
        // The repeated password gets a row directly below the password. It is not in pole because
        // it is no column of the user, so the methods that go through pole handle it separately.
        if (QLatin1String(p.sloupec) == QLatin1String("HESLO")) {
            mrizka->addWidget(new QLabel(txtH07("( Ctrl-F9 - povolí změnu hesla )"), strana), radek - 1, 2);
            EditKontrola = new QLineEdit(strana);
            EditKontrola->setObjectName(QStringLiteral("EditKontrola"));
            EditKontrola->setEchoMode(QLineEdit::Password);
            EditKontrola->setMaxLength(40);
            EditKontrola->installEventFilter(this);
            mrizka->addWidget(new QLabel(txtH07("Kontrola"), strana), radek, 0);
            mrizka->addWidget(EditKontrola, radek, 1);
            ++radek;
        }
    }
    pole.value(QStringLiteral("HESLO"))->setEchoMode(QLineEdit::Password);
    pole.value(QStringLiteral("HESLOF9"))->setEchoMode(QLineEdit::Password);
    // The loop ends with radek 14, so the hints go to rows 11 and 12, beside UKAZCENY and
    // PRODCENY. A field added to the end of the table would shift them.
    mrizka->addWidget(new QLabel(txtH07("( 1 - zákaz )"), strana), radek - 3, 2);
    mrizka->addWidget(new QLabel(txtH07("( 1 - zákaz změny )"), strana), radek - 2, 2);
    auto* karty = new QHBoxLayout;
    btnKarta = new QPushButton(txtH07("Přístupová karta"), strana);
    btnRazitko = new QPushButton(txtH07("Načíst razítko"), strana);
    btnRazitkoOdstranit = new QPushButton(txtH07("Odstranit"), strana);
    btnKarta->setObjectName(QStringLiteral("btnKarta"));
    btnKarta->setAutoDefault(false);
    connect(btnKarta, &QPushButton::clicked, this, &TFormH07::btnKartaClick);
    btnRazitko->setObjectName(QStringLiteral("btnRazitko"));
    btnRazitkoOdstranit->setObjectName(QStringLiteral("btnRazitkoOdstranit"));
    for (QPushButton* b : {btnRazitko, btnRazitkoOdstranit}) b->setAutoDefault(false);
    connect(btnRazitko, &QPushButton::clicked, this, &TFormH07::btnRazitkoClick);
    connect(btnRazitkoOdstranit, &QPushButton::clicked, this, &TFormH07::btnRazitkoOdstranitClick);
    // The window's keys answer also after a click on one of these buttons.
    for (QPushButton* b : {btnKarta, btnRazitko, btnRazitkoOdstranit}) {
        karty->addWidget(b);
        b->installEventFilter(this);
    }
    karty->addStretch();
    lay->addLayout(mrizka);
    lay->addLayout(karty);

    DBGrid1 = new QTableWidget(0, 4, strana);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({txtH07("Číslo"), txtH07("Jméno uživatele"), txtH07("Skupina uživatelů"),
                                        txtH07("Kód")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->installEventFilter(this);
    // The page follows the selected row only while browsing, so that an edit in progress is not
    // overwritten. The row can be -1 when the grid has no current cell; then the fields stay as
    // they are, but nactiStranku is still called.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (!bF2 && !bF9 && r >= 0 && r < uzivatele_.size()) zobraz(uzivatele_.at(r));
        if (!bF2 && !bF9) nactiStranku();
    });
    lay->addWidget(DBGrid1, 1);
}

void TFormH07::nactiSeznam(int naCu)
{
    // Reads the users again and selects the one numbered naCu. When he is not in the list, as with
    // -1 or after a cancelled new user, the first row is selected.
    uzivatele_ = sluzba_.Seznam();
    // Filling the grid and moving its current cell would fire currentCellChanged. It is silenced,
    // so the user is shown by the direct call of zobraz below, and a caller that needs
    // nactiStranku has to call it itself.
    const QSignalBlocker b(DBGrid1);
    DBGrid1->setRowCount(int(uzivatele_.size()));
    int radek = 0;
    for (int r = 0; r < uzivatele_.size(); ++r) {
        const TUzivatel& u = uzivatele_.at(r);
        const QStringList bunky{QString::number(u.cu), u.uzivatel, u.roleu, QString::number(u.kod)};
        for (int c = 0; c < bunky.size(); ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(bunky.at(c)));
        if (u.cu == naCu) radek = r;
    }
    if (!uzivatele_.isEmpty()) {
        DBGrid1->setCurrentCell(radek, 1);
        zobraz(uzivatele_.at(radek));
    } else {
        zobraz(TUzivatel{});
    }
}

const TUzivatel* TFormH07::aktualni() const
{
    // The pointer leads into uzivatele_ and is valid only until the list is read again. Callers
    // that go on to open a dialog or delete the user take a copy first.
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < uzivatele_.size() ? &uzivatele_.at(r) : nullptr;
}

void TFormH07::zobraz(const TUzivatel& u)
{
    // Zero is a valid number, that of the first administrator; only a negative one is shown as
    // blank.
    LabelCU->setText(u.cu < 0 ? QString() : QString::number(u.cu));
    // HESLO and HESLOF9 are left out of this table on purpose: a column not found here gives an
    // empty text, which clears its edit.
    const QHash<QString, QString> h{
        {QStringLiteral("UZIVATEL"), u.uzivatel}, {QStringLiteral("TELEFON"), u.telefon},
        {QStringLiteral("EMAIL"), u.email}, {QStringLiteral("KOD"), QString::number(u.kod)},
        {QStringLiteral("STUPEN"), u.stupen}, {QStringLiteral("ROLEU"), u.roleu},
        {QStringLiteral("KODPROD"), QString::number(u.kodProd)}, {QStringLiteral("SEZNAMDP"), u.seznamDP},
        {QStringLiteral("UKAZCENY"), QString::number(u.ukazCeny)},
        {QStringLiteral("PRODCENY"), QString::number(u.prodCeny)},
        {QStringLiteral("LOGOUTTIME"), QString::number(u.logoutTime)}};
    // A stored password is never shown, not even as its digest.
    for (auto it = pole.cbegin(); it != pole.cend(); ++it) it.value()->setText(h.value(it.key()));
    EditKontrola->clear();
}

TUzivatel TFormH07::prevezmi() const
{
    // Starts from the user as he was when the edit began, so that values without an edit, such as
    // his number, are kept.
    TUzivatel u = upravovany_;
    const auto text = [this](const char* s) { return pole.value(QLatin1String(s))->text(); };
    // Text that is not a number gives 0: "" and "12a" both become 0, " 5 " becomes 5.
    const auto cislo = [&](const char* s) { return text(s).trimmed().toInt(); };
    u.uzivatel = text("UZIVATEL").trimmed();
    u.telefon = text("TELEFON");
    u.email = text("EMAIL");
    u.kod = cislo("KOD");
    u.stupen = text("STUPEN");
    u.roleu = text("ROLEU");
    u.kodProd = cislo("KODPROD");
    u.seznamDP = text("SEZNAMDP");
    u.ukazCeny = cislo("UKAZCENY");
    u.prodCeny = cislo("PRODCENY");
    u.logoutTime = cislo("LOGOUTTIME");
    // Without a value the stamp was not touched, an empty array means it was removed, and other
    // bytes are a new picture.
    u.razitko = razitko_;
    return u;
}

void TFormH07::nastavRezim()
{
    // A correction on one of the rights pages also sets bF9, but it must not unlock the user's own
    // fields.
    const bool upravy = bF2 || (bF9 && stranka() == StrUzivatele);
    for (auto it = pole.cbegin(); it != pole.cend(); ++it) it.value()->setReadOnly(!upravy);
    // The first administrator keeps its name and level.
    if (bF9 && upravovany_.cu == 0) {
        pole.value(QStringLiteral("UZIVATEL"))->setReadOnly(true);
        pole.value(QStringLiteral("KOD"))->setReadOnly(true);
    }
    // The password does not follow the edit mode: in a correction it stays locked until Ctrl-F9
    // sets zmenaHesla_, while a new user has it open from the start.
    pole.value(QStringLiteral("HESLO"))->setReadOnly(!zmenaHesla_);
    EditKontrola->setEnabled(zmenaHesla_);
    btnNovy->setEnabled(!bF2 && !bF9 && stranka() == StrUzivatele);
    // The page StrPC can be corrected even when no user is selected; the other pages need one.
    btnOprava->setEnabled(!bF2 && !bF9 && (aktualni() || stranka() == StrPC));
    btnZapsat->setEnabled(bF2 || bF9);
    // While a user is being edited, the row cannot be changed under the edit.
    DBGrid1->setEnabled(!upravy);
    nastavGridyPrav();
}

void TFormH07::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can be shown more than once, for instance after being hidden, but the first-time
    // steps below belong only to the first showing.
    if (zobrazen_) return;
    zobrazen_ = true;
    // Before the first login (an installation without users) no firm is open:
    // only the users themselves can be entered.
    if (!DataModule1->pFIBDBData.connected())
        for (int i = StrMenu; i <= StrPC; ++i) PageControl1->setTabEnabled(i, false);
    if (uzivatele_.isEmpty()) {
        ui::ShowMessage(txtH07("Následuje zadání prvního uživatele !"));
        btnNovyClick();
        return;
    }
    DBGrid1->setFocus();
}

void TFormH07::btnNovyClick()
{
    if (bF2 || bF9 || stranka() != StrUzivatele) return;
    bF2 = true;
    // A new user has to be able to enter a password at once. The stamp is reset so that one chosen
    // in an earlier edit does not pass to him.
    zmenaHesla_ = true;
    razitko_.reset();
    upravovany_ = TUzivatel{};
    // The number is assigned before the user is shown, so that the page already displays it.
    upravovany_.cu = sluzba_.NoveCislo();
    zobraz(upravovany_);
    nastavRezim();
    pole.value(QStringLiteral("UZIVATEL"))->setFocus();
}

void TFormH07::btnOpravaClick()
{
    if (bF2 || bF9) return;
    if (stranka() != StrUzivatele) {
        opravaPrav();
        return;
    }
    if (!aktualni()) return;
    bF9 = true;
    zmenaHesla_ = false;
    razitko_.reset();
    // A copy and not the pointer, because the list may be read again before the edit ends. It is
    // also the base on which prevezmi builds.
    upravovany_ = *aktualni();
    nastavRezim();
    pole.value(QStringLiteral("UZIVATEL"))->setFocus();
}

void TFormH07::PovolZmenuHesla()
{
    // Works only inside an edit. Both password fields are emptied, so the new one is entered whole
    // and then repeated.
    if (!bF2 && !bF9) return;
    zmenaHesla_ = true;
    pole.value(QStringLiteral("HESLO"))->clear();
    EditKontrola->clear();
    nastavRezim();
    pole.value(QStringLiteral("HESLO"))->setFocus();
}

void TFormH07::btnZapsatClick()
{
    if (!bF2 && !bF9) return;
    if (stranka() != StrUzivatele) {
        zapisPrav();
        return;
    }
    const TUzivatel u = prevezmi();
    // Left without a value unless a password change was opened. The service thus learns the
    // difference between no change and an empty password typed in.
    std::optional<TNoveHeslo> heslo;
    if (zmenaHesla_) heslo = TNoveHeslo{pole.value(QStringLiteral("HESLO"))->text(), EditKontrola->text()};
    // bF2 tells the service whether to add the user or to change an existing one. Both typed
    // passwords go along in heslo for it to judge.
    const TVysledekUkonu v = sluzba_.ZapisUzivatele(u, bF2, heslo, pole.value(QStringLiteral("HESLOF9"))->text());
    if (v.stav == TVysledekUkonu::Stav::Odmitnuto) {
        // A check that stops the write leaves the edit open for the user to mend.
        ui::ShowMessage(v.zprava);
        return;
    }
    // A failure other than a refused check is shown as well, but the edit then ends and the list
    // is read again with what is really stored.
    if (!v) ui::ShowMessage(v.zprava);
    else FormH02->ZapisJmenoUziv(u.uzivatel);
    // The prints keep the stamp as a file of the work folder; a changed one
    // is made again from the row.
    if (v && u.razitko) QFile::remove(TSluzbaUzivatelu::SouborRazitka(VratPracovniSlozku(), u.cu));
    // Whatever the outcome, the firm copies of the users know the list changed.
    ZapisParam(VlastnikInstalace, QStringLiteral("H011SYS"),
               programtime::now().toString(QStringLiteral("d.M.yyyy H:mm:ss")));
    // The flags go down before nastavRezim, which would otherwise leave the page unlocked. The
    // list is selected on the user just written, even if his name moved him to another row.
    bF2 = bF9 = zmenaHesla_ = false;
    razitko_.reset();
    nactiSeznam(u.cu);
    nastavRezim();
    DBGrid1->setFocus();
}

void TFormH07::btnZrusitClick()
{
    // The button has three uses: it drops an edit of the rights, drops an edit of the user, or,
    // with no edit open, deletes the selected user after a question.
    if (bF9 && stranka() != StrUzivatele) {
        // The page's unsaved changes are dropped: it is read again.
        konecUpravPrav();
        return;
    }
    if (bF2 || bF9) {
        bF2 = bF9 = zmenaHesla_ = false;
        razitko_.reset();
        // Reading the list again restores the stored values in the fields. For a new user the
        // number is not in the list, so the first row is selected.
        nactiSeznam(upravovany_.cu);
        nastavRezim();
        DBGrid1->setFocus();
        return;
    }
    const TUzivatel* u = aktualni();
    if (!u) return;
    // A copy, because the name is still needed for the message after the deletion.
    const TUzivatel kZruseni = *u;
    if (!ui::Question(txtH07("Opravdu chcete zrušit uživatele") + QLatin1Char('\r') + kZruseni.uzivatel + txtH07(" ?")))
        return;
    const TVysledekUkonu v = sluzba_.Zrus(kZruseni.cu, kZruseni.uzivatel);
    if (!v) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // The firm copies of the users drop him at their next comparison.
    ZapisParam(VlastnikInstalace, QStringLiteral("H011SYS"),
               programtime::now().toString(QStringLiteral("d.M.yyyy H:mm:ss")));
    ui::ShowMessage(txtH07("Uživatel ") + kZruseni.uzivatel + txtH07(" byl zrušen !"));
    nactiSeznam(-1);
    // nactiSeznam silences the grid's signals, so the call that normally follows a change of row
    // has to be made here.
    nactiStranku();
    nastavRezim();
}

void TFormH07::btnRazitkoClick()
{
    // The stamp belongs to an edit: the picture is only kept in memory here and is stored with the
    // user by btnZapsatClick.
    if (!bF2 && !bF9) {
        ui::ShowMessage(txtH07("Nelze načíst obrázek - režim prohlížení údajů !"));
        return;
    }
    const QString soubor = ui::ChooseFile(txtH07("Načíst razítko pro tisk dokladů"), FormH02 ? FormH02->programDir : QString(),
                                          txtH07("Obrázky JPEG (*.jpg);;Obrázky bitmap (*.bmp)"));
    if (soubor.isEmpty()) return;
    QByteArray obsah;
    QString zprava;
    if (!TSluzbaUzivatelu::NactiRazitko(soubor, obsah, zprava)) {
        ui::ShowMessage(zprava);
        return;
    }
    // Set only after a successful load, so a cancelled choice or an unreadable file leaves the
    // earlier state of the stamp.
    razitko_ = obsah;
}

void TFormH07::btnRazitkoOdstranitClick()
{
    if (!bF2 && !bF9) {
        ui::ShowMessage(txtH07("Nelze smazat obrázek - režim prohlížení údajů !"));
        return;
    }
    // An empty array and not reset(): the value is present, so the write knows the stamp is to be
    // removed and not left alone.
    razitko_ = QByteArray();
}

void TFormH07::btnKartaClick()
{
    const TUzivatel* u = aktualni();
    // While a new user is being entered, the current row still belongs to somebody else, so the
    // card dialog would open for the wrong person.
    if (!u || bF2) return;
    const TUzivatel kdo = *u;
    SpustKartuUzivatele(kdo.cu, kdo.uzivatel, this);
}

bool TFormH07::klavesa(int key, Qt::KeyboardModifiers m)
{
    // Only Shift, Ctrl and Alt matter for the comparison. Plain F2 and F9 are not taken during an
    // edit, while Ctrl-F9 is taken at any time and PovolZmenuHesla ignores it outside an edit.
    const Qt::KeyboardModifiers jine = m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_F2 && jine == Qt::NoModifier && !bF2 && !bF9) {
        btnNovyClick();
        return true;
    }
    if (key == Qt::Key_F9 && jine == Qt::NoModifier && !bF2 && !bF9) {
        btnOpravaClick();
        return true;
    }
    if (key == Qt::Key_F9 && jine == Qt::ControlModifier) {
        PovolZmenuHesla();
        return true;
    }
    return false;
}

bool TFormH07::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The window's own keys go before those of the grids, so F2 and F9 work in whichever
        // filtered widget has the focus.
        if (klavesa(k->key(), k->modifiers())) return true;
        // Only the rights grids get their keys handled by klavesaPrav; the list of users and
        // GridPCUzivatele are excluded. Shift is let through, but a key with Ctrl or Alt stays
        // with the grid.
        if (auto* g = qobject_cast<QTableWidget*>(o); g && g != DBGrid1 && g != GridPCUzivatele
            && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier && klavesaPrav(g, k->key()))
            return true;
        // Enter in a field of the user goes on to the next one.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(o)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
