#include "shell/formhd1.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"
#include "shared/context/datamodule1.h"
#include "shared/records/paramrow.h"
#include "shared/context/th002.h"
#include "shared/startup/hesla.h"
#include "shared/text/tajemstvi.h"
#include "platform/db/query.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>

namespace {


// Leading and trailing spaces and control characters go, as typed passwords
// and stored values have always been trimmed.
QString orez(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

QString asciiVelka(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

// Password fields show what is typed in upper case.
void velkaPismena(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString u = t.toUpper();
        if (u == t) return;
        const int pos = e->cursorPosition();
        e->setText(u);
        e->setCursorPosition(pos);
    });
}

db::Query& qs() { return *FormH02->QryS3; }
db::Transaction& ts() { return *FormH02->TransS3; }

void restartS()
{
    ts().restart();
}

// The dialog's reads run in the shared system transaction across its routines
// (a card login leaves its user's row open for the login to take over); this ends them.
void konecS()
{
    qs().Close();
    ts().rollbackQuietly();
}

} // namespace

QString DigestHesla(const QString& heslo) { return VratSHA1(orez(heslo).toUpper()); }

TFormHD1::TFormHD1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHD1"));
    setWindowTitle(QStringLiteral("Přihlášení uživatele"));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    EditHeslo = new QLineEdit(this);
    EditHeslo->setObjectName(QStringLiteral("EditHeslo"));
    EditHeslo->setEchoMode(QLineEdit::Password);
    velkaPismena(EditHeslo);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Red and bold through its palette and font, not a style sheet: the login
    // runs at every start, and the first style sheet costs the start Qt's
    // style-sheet machinery and its image plugins.
    {
        QPalette pal = Label3->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        Label3->setPalette(pal);
        QFont f = Label3->font();
        f.setBold(true);
        Label3->setFont(f);
    }

    btnLogin = new QPushButton(QStringLiteral("Přihlásit"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnZmenaHesla = new QPushButton(QStringLiteral("Změnit heslo"), this);
    for (QPushButton* b : {btnLogin, btnStorno, btnZmenaHesla}) b->setAutoDefault(false);

    panelZmena = new QWidget(this);
    Edit1 = new QLineEdit(panelZmena);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(panelZmena);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setEchoMode(QLineEdit::Password);
        velkaPismena(e);
    }
    btnUlozitZmenu = new QPushButton(QStringLiteral("Uložit změnu"), panelZmena);
    btnUlozitZmenu->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Uživatel"), ComboBox1);
    form->addRow(QStringLiteral("Heslo"), EditHeslo);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btnLogin);
    tlacitka->addWidget(btnStorno);
    tlacitka->addWidget(btnZmenaHesla);
    auto* zmena = new QFormLayout(panelZmena);
    zmena->setContentsMargins(0, 0, 0, 0);
    zmena->addRow(QStringLiteral("Nové heslo"), Edit1);
    zmena->addRow(QStringLiteral("Kontrola"), Edit2);
    zmena->addRow(QString(), btnUlozitZmenu);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(Label3);
    lay->addLayout(tlacitka);
    lay->addWidget(panelZmena);

    // Failures of the database are shown here: the dialog started the work.
    auto chranene = [this](std::function<void()> akce) {
        return [this, akce] {
            try {
                akce();
            } catch (const std::exception& e) {
                ts().rollbackQuietly();   // the shared system transaction outlives the action that broke off
                errText = errorText(e);
                ZapisLog(errText);
                ui::ErrorBox(errText);
            }
        };
    };
    connect(btnLogin, &QPushButton::clicked, this, chranene([this] { LoginUziv(1); }));
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnZmenaHesla, &QPushButton::clicked, this, chranene([this] { btnZmenaHeslaClick(); }));
    connect(btnUlozitZmenu, &QPushButton::clicked, this, chranene([this] { btnUlozitZmenuClick(); }));

    ComboBox1->installEventFilter(this);
    EditHeslo->installEventFilter(this);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);

    if (DataModule1) {
        Trans1 = std::make_unique<db::Transaction>(DataModule1->pFIBDBData);
        QryK1 = std::make_unique<db::Query>(*Trans1);
    }
    naplnSeznam();
}

TFormHD1::~TFormHD1()
{
    QryK1.reset();
    Trans1.reset();
}

namespace {

// The users offered on this workstation, in the order the dialog lists them:
// their names as shown and their numbers. Read in the shared system
// transaction, which ends with the reading.
QVector<QPair<QString, int>> nabizeniUzivatele()
{
    QVector<QPair<QString, int>> r;
    restartS();
    qs().setSql(QStringLiteral("select Seznam\n  from H008\n where CisloPC = :CisloPC"));
    qs().ParamByName(QStringLiteral("CisloPC")).setInteger(TH002.LanCisloPC);
    qs().ExecQuery();
    const QString seznam = qs().Eof() ? QString() : qs().FieldByName(QStringLiteral("SEZNAM")).AsString().trimmed();
    qs().Close();

    // The workstation's list is taken as numbers only: the statement is never
    // made of its text. Items that are not numbers offer nobody.
    QSet<int> povoleni;
    for (const QString& s : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int cu = s.trimmed().toInt(&ok);
        if (ok) povoleni.insert(cu);
    }
    qs().setSql(QStringLiteral("select CU,UZIVATEL,HESLO,KOD,ROLEU,Stupen\n  from H011\n where Kod < 9\n"
                               " order by upper(UZIVATEL collate PXW_CSY)"));
    qs().ExecQuery();
    for (; !qs().Eof(); qs().Next()) {
        const int cu = qs().FieldByName(QStringLiteral("CU")).AsInteger();
        if (!seznam.isEmpty() && cu != 0 && !povoleni.contains(cu)) continue;
        r.append({qs().FieldByName(QStringLiteral("UZIVATEL")).AsString().toUpper().left(40), cu});
    }
    konecS();
    return r;
}

// The name of the user CU of TH002 as the list shows it (empty when there is
// no such user), read in the running shared system transaction.
QString jmenoUzivateleCU()
{
    qs().setSql(QStringLiteral("select Uzivatel\n  from H011\n where CU = :CU"));
    qs().ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    qs().ExecQuery();
    const QString jmeno = qs().Eof() ? QString() : qs().FieldByName(QStringLiteral("UZIVATEL")).AsString().toUpper().left(40);
    qs().Close();
    return jmeno;
}

// What a successful password check stood on: the user's number, the digest
// the attempt answered with and the row's stored value.
struct OverenyUzivatel {
    int cu = -1;
    QString otisk, ulozene;
};

// Whether the attempt answers to a stored value: a digest or the salted hash
// by the rule of the whole system, a clear value of older data by its text.
bool odpovidaUlozenemu(const QString& vstup, const QString& zadane, const QString& ulozene)
{
    if (JeOtiskHesla(ulozene)) return OtiskSouhlasi(vstup, ulozene);
    if (ulozene.size() >= 40) return false;
    return asciiVelka(ulozene) == asciiVelka(orez(zadane));
}

// The password rule of a login attempt (zpus 1 typed into the dialog, 2 the
// stored key): true when the user's row answers to it; that row is then the
// current one of the shared system query, and `o` tells what it stood on.
bool overHeslo(int zpus, const QString& jmeno, const QString& zadane, OverenyUzivatel& o)
{
    // A password typed into the dialog is always digested: only the stored key
    // of the automatic login stands as a digest of its own.
    QString vstup = orez(zadane).left(40);
    if (zpus != 2 || !JeStaryOtisk(vstup)) vstup = DigestHesla(zadane);

    QString sql = QStringLiteral("select CU,Uzivatel,HESLO,HesloF9,KOD,ROLEU,Stupen,LogoutTime,SeznamDP,UkazCeny,"
                                 "ProdCeny,TELEFON,EMAIL,KodProd from H011");
    // A salted value is found only by checking it: the password-only login
    // tries the users in turn, the first one answering is taken.
    if (TH002.ZadaniHesla == 1) {
        qs().setSql(sql + QStringLiteral(" order by CU"));
    } else {
        qs().setSql(sql + QStringLiteral(" WHERE UPPER(UZIVATEL COLLATE PXW_CSY) = :UZIVATEL ORDER BY UZIVATEL"));
        qs().ParamByName(QStringLiteral("UZIVATEL")).setString(jmeno.toUpper());
    }
    qs().ExecQuery();
    for (; !qs().Eof(); qs().Next()) {
        const QString ulozene = orez(qs().FieldByName(QStringLiteral("HESLO")).AsString());
        if (odpovidaUlozenemu(vstup, zadane, ulozene)) {
            o = {qs().FieldByName(QStringLiteral("CU")).AsInteger(), vstup, ulozene};
            return true;
        }
        if (TH002.ZadaniHesla != 1) break;
    }
    return false;
}

// The initial password of the first administrator, still in the form the
// first start stored it: a new one is required before the program opens.
bool jePocatecniHeslo(const QString& ulozene)
{
    return JeStaryOtisk(ulozene) && OtiskSouhlasi(DigestHesla(PocatecniHesloSpravce()), ulozene);
}

// After a successful check: an older plain digest becomes the salted hash.
void obnovStaryOtisk(const OverenyUzivatel& o)
{
    if (DataModule1 && o.cu >= 0 && JeStaryOtisk(o.ulozene) && !jePocatecniHeslo(o.ulozene))
        ObnovHesloUzivatele(DataModule1->pFIBDBSys, o.cu, o.otisk, o.ulozene);
}

} // namespace

// The users offered on this workstation, the last user preselected.
void TFormHD1::naplnSeznam()
{
    pokus = 0;
    const QString zapamatovany = settings::read(kKlicPrihlaseni, QStringLiteral("UserName")).toString().left(40);
    EditHeslo->clear();
    Label3->clear();
    ComboBox1->clear();

    for (const auto& [jmeno, cu] : nabizeniUzivatele()) ComboBox1->addItem(jmeno, cu);

    int i = zapamatovany.isEmpty() ? -1 : ComboBox1->findText(zapamatovany, Qt::MatchExactly);
    if (i < 0) i = ComboBox1->findData(0);
    ComboBox1->setCurrentIndex(i);
}

int PrihlasUlozenymKlicem(const QString& klic)
{
    // The user of the key counts only when the workstation offers him, as
    // the dialog's list would have him.
    const QVector<QPair<QString, int>> nabizeni = nabizeniUzivatele();
    restartS();
    QString jmeno = jmenoUzivateleCU();
    if (std::none_of(nabizeni.begin(), nabizeni.end(), [&](const QPair<QString, int>& u) { return u.first == jmeno; }))
        jmeno.clear();
    OverenyUzivatel overeny;
    if (overHeslo(2, jmeno, klic, overeny)) {
        // The initial password is changed in the dialog, which asks for it.
        if (jePocatecniHeslo(overeny.ulozene)) {
            konecS();
            return TFormHD1::mrHeslem;
        }
        TFormHD1::PrevezmiUzivatele(jmeno);
        konecS();
        obnovStaryOtisk(overeny);
        return QDialog::Accepted;
    }
    konecS();
    QApplication::beep();
    ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro vstup !"));
    UkonciAplikaci();
    return TFormHD1::mrAbort;
}

bool TFormHD1::vyberJmeno(const QString& jmeno)
{
    const int i = ComboBox1->findText(jmeno, Qt::MatchExactly);
    ComboBox1->setCurrentIndex(i);
    return i >= 0;
}

void TFormHD1::ukonci(int vysledek)
{
    done(vysledek);
}

void TFormHD1::LoginUziv(int zpus)
{
    restartS();
    if (zpus == 2 && !vyberJmeno(jmenoUzivateleCU())) ComboBox1->setCurrentIndex(-1);
    QString jmeno = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText().left(40) : QString();
    const QString zadane = EditHeslo->text();
    OverenyUzivatel overeny;
    bool ok = overHeslo(zpus, jmeno, zadane, overeny);

    if (!ok && zadane.size() == 10) {
        qs().Close();
        if (prihlasKartou()) {
            ok = true;
            jmeno = kartaJmeno;
        }
    }

    if (ok) {
        const bool pocatecni = overeny.cu >= 0 && jePocatecniHeslo(overeny.ulozene);
        if (pocatecni) predZmenou_ = std::make_unique<TH002Rec>(TH002);
        PrevezmiUzivatele(jmeno);
        konecS();
        if (pocatecni) {
            vyzadejZmenuHesla();
            return;
        }
        obnovStaryOtisk(overeny);
        ukonci(QDialog::Accepted);
        return;
    }
    konecS();
    QApplication::beep();
    if (zpus == 2) pokus = 9;
    ++pokus;
    if (pokus > 3) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro vstup !"));
        ukonci(mrAbort);
        UkonciAplikaci();
        return;
    }
    EditHeslo->setFocus();
    Label3->setText(QStringLiteral("Chybné zadání hesla (") + QString::number(pokus) + QStringLiteral(".pokus) !"));
}

// The card lookup needs a firm database; before any firm is open the first firm's is used.
bool TFormHD1::pripojPrvniFirmu()
{
    try {
        restartS();
        qs().setSql(QStringLiteral("select Rok\n  from H003\n where CisloFirmy = 1"));
        qs().ExecQuery();
        const QString rok = qs().Eof() ? QString() : qs().FieldByName(QStringLiteral("ROK")).AsString().trimmed();
        konecS();
        TH002.Rok = rok;
        TH002.DataDBName = TH002.DBpathName + QStringLiteral("d01") + FormH02->RozDir + QStringLiteral("data")
                           + TH002.Rok.str() + QStringLiteral(".fdb");
        // A card lookup never creates a firm database: without the first firm,
        // or without its database file, there is nothing to look in.
        if (rok.isEmpty()
            || (TH002.ServerName.str().trimmed().isEmpty() && !QFileInfo::exists(TH002.DataDBName)))
            throw db::DbError(QStringLiteral("Databáze 1.firmy neexistuje: ") + TH002.DataDBName);
        DataModule1->PripojDB(1, TH002.ServerName.str(), TH002.DataDBName);
        if (!DataModule1->pFIBDBData.connected()) throw db::DbError(DataModule1->errText);
        return true;
    } catch (const std::exception& e) {
        konecS();
        errText = errorText(e);
        msgText = QStringLiteral("Chyba při otvírání databáze 1.firmy !");
        HlasChybu(QStringLiteral("H011"), QString(), QStringLiteral("TFormHD1.LoginUziv"), msgText, errText);
        return false;
    }
}

bool TFormHD1::prihlasKartou()
{
    if (!DataModule1) return false;
    if (!DataModule1->pFIBDBData.connected() && !pripojPrvniFirmu()) return false;
    NajdiKartu();
    if (kartaCU <= 0) return false;
    vyberJmeno(kartaJmeno);
    restartS();
    // The system's own row decides: a user removed or set aside there since the
    // firm's copy was made does not get in by card.
    qs().setSql(QStringLiteral("select *\n  from H011\n where CU = :CU\n   and Kod < 9"));
    qs().ParamByName(QStringLiteral("CU")).setInteger(kartaCU);
    qs().ExecQuery();
    return !qs().Eof();
}

void TFormHD1::NajdiKartu()
{
    kartaCU = 0;
    kartaJmeno.clear();
    if (!Trans1) return;
    // A card reader types digits on the Czech layout; the field upper-cases them.
    static const QString znaky = QStringLiteral("+ĚŠČŘŽÝÁÍÉ");
    QString karta = EditHeslo->text();
    for (QChar& c : karta) {
        const qsizetype i = znaky.indexOf(c);
        if (i >= 0) c = QLatin1Char(char('0' + (i + 1) % 10));
    }
    db::TransactionGuard guard(*Trans1, db::TransactionGuard::Fresh);
    QryK1->setSql(QStringLiteral("select K.CU, K.CisOsoby, U.Uzivatel\n  from H010 K left join H011 U on U.CU = K.CU\n"
                                 " where K.Karta2 = :Karta2\n   and K.CU > 0\n   and U.Kod < 9"));
    QryK1->ParamByName(QStringLiteral("Karta2")).setString(karta);
    QryK1->ExecQuery();
    if (!QryK1->Eof()) {
        kartaCU = QryK1->FieldByName(QStringLiteral("CU")).AsInteger();
        kartaJmeno = QryK1->FieldByName(QStringLiteral("UZIVATEL")).AsString().toUpper();
    }
    QryK1->Close();
}

void TFormHD1::PrevezmiUzivatele(const QString& name)
{
    const db::Query& q = qs();
    auto text = [&](const char* pole) {
        const int i = q.fieldIndex(QString::fromLatin1(pole));
        return i < 0 ? QString() : q.field(i).AsString();
    };
    auto cislo = [&](const char* pole) {
        const int i = q.fieldIndex(QString::fromLatin1(pole));
        return i < 0 ? 0 : q.field(i).AsInteger();
    };
    TH002.CU = int16_t(cislo("CU"));
    TH002.Uzivatel = text("UZIVATEL");
    TH002.TelefonU = text("TELEFON");
    TH002.EmailU = text("EMAIL");
    TH002.Heslo = QString();
    TH002.HesloF9 = text("HESLOF9");
    TH002.Kod = int16_t(cislo("KOD"));
    TH002.KodProd = int16_t(cislo("KODPROD"));
    TH002.RoleU = text("ROLEU");
    TH002.Stupen = text("STUPEN");
    TH002.LogoutTime = cislo("LOGOUTTIME");
    TH002.SeznamDP = text("SEZNAMDP");
    TH002.UkazCeny = int16_t(cislo("UKAZCENY"));
    TH002.ProdCeny = int16_t(cislo("PRODCENY"));
    // Remembered for the next login; written (and the settings file with it)
    // only when another user logs in than the one remembered.
    if (settings::read(kKlicPrihlaseni, QStringLiteral("UserName")).toString() != name) FormH02->ZapisJmenoUziv(name);
}

void TFormHD1::btnZmenaHeslaClick()
{
    const QString zadane = EditHeslo->text();
    if (zadane.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Zadejte původní heslo !"));
        return;
    }
    const QString jmeno = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText().left(40) : QString();
    restartS();
    qs().setSql(QStringLiteral("select * from H011\n where upper(UZIVATEL collate PXW_CSY) = :UZIVATEL\n"
                               " order by UZIVATEL"));
    qs().ParamByName(QStringLiteral("UZIVATEL")).setString(jmeno.toUpper());
    qs().ExecQuery();
    bool ok = false;
    if (!qs().Eof()) {
        const QString ulozene = orez(qs().FieldByName(QStringLiteral("HESLO")).AsString());
        ok = odpovidaUlozenemu(DigestHesla(zadane), zadane, ulozene);
    }
    if (ok) PrevezmiUzivatele(jmeno);
    konecS();
    if (!ok) {
        ui::ShowMessage(QStringLiteral("Zadané heslo není správné !"));
        return;
    }
    panelZmena->show();
    resize(width(), std::max(320, sizeHint().height()));
    Edit1->setFocus();
}

void TFormHD1::btnUlozitZmenuClick()
{
    if (Edit1->text().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Heslo nesmí být prázdné !"));
        return;
    }
    if (Edit1->text() != Edit2->text()) {
        ui::ShowMessage(QStringLiteral("Kontrolní zadání hesla nesouhlasí !"));
        return;
    }
    if (HesloSouhlasi(Edit1->text(), DigestHesla(PocatecniHesloSpravce()))) {
        ui::ShowMessage(QStringLiteral("Nové heslo se musí lišit od počátečního hesla !"));
        return;
    }
    try {
        restartS();
        db::TransactionGuard zapis(ts());
        qs().setSql(QStringLiteral("update H011 set\n  Heslo = :Heslo\n where CU = :CU"));
        qs().ParamByName(QStringLiteral("Heslo")).setString(SoleneHeslo(Edit1->text()));
        qs().ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        qs().ExecQuery();
        zapis.commit();
        if (DataModule1)
            DataModule1->ZapisDenik1(QStringLiteral("H011"), TH002.Uzivatel.str(),
                                     QStringLiteral("TFormHD1.btnUlozitZmenu"), QStringLiteral("změna hesla"),
                                     QStringLiteral("HESLO"));
        ui::ShowMessage(QStringLiteral("Změna hesla byla uložena !"));
    } catch (const std::exception& e) {
        errText = errorText(e);
        msgText = QStringLiteral("Změnu hesla se nepodařilo uložit !");
        HlasChybu(QStringLiteral("H011"), QString(), QStringLiteral("TFormHD1.btnUlozitZmenu"), msgText, errText);
        // Without the new password the initial one does not open the program.
        if (zmenaVynucena) return;
    }
    ukonci(QDialog::Accepted);
}

void TFormHD1::done(int vysledek)
{
    // Cancelled while the initial password waits for its replacement: the
    // user it names is not logged in.
    if (zmenaVynucena && vysledek != QDialog::Accepted && predZmenou_) TH002 = *predZmenou_;
    predZmenou_.reset();
    zmenaVynucena = false;
    QDialog::done(vysledek);
}

void TFormHD1::vyzadejZmenuHesla()
{
    zmenaVynucena = true;
    Label3->setText(QStringLiteral("Počáteční heslo je nutné změnit - zadejte nové heslo !"));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, EditHeslo, btnLogin, btnZmenaHesla}) w->setEnabled(false);
    panelZmena->show();
    resize(width(), std::max(320, sizeHint().height()));
    Edit1->setFocus();
}

void TFormHD1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    panelZmena->hide();
    resize(width(), std::max(180, minimumSizeHint().height()));
    EditHeslo->setFocus();
}

bool TFormHD1::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter && (o == ComboBox1 || o == Edit1 || o == Edit2)) {
        focusNextChild();
        return true;
    }
    if (o == EditHeslo) {
        if (enter) {
            btnLogin->click();
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            if (ComboBox1->currentIndex() > 0) ComboBox1->setCurrentIndex(ComboBox1->currentIndex() - 1);
            return true;
        }
        if (k->key() == Qt::Key_Down) {
            if (ComboBox1->currentIndex() < ComboBox1->count() - 1)
                ComboBox1->setCurrentIndex(ComboBox1->currentIndex() + 1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
