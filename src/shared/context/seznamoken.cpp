#include "shared/context/seznamoken.h"
#include "platform/editentry.h"
#include "shared/startup/formh02.h"
#include "shared/context/hlavniokno.h"
#include <QCoreApplication>
#include <QMetaObject>
#include <QStackedWidget>
#include <unordered_map>

bool KoleckoNaSipky = false;
bool NahledOtevren = false;
int PosledniKlavesaStisknuta = 0;
int PosledniKlavesaPustena = 0;
QDateTime CasPosledniAkce;
int PPIObrazovky = 96;

TOkno SeznamOken[MaxOken + 1];
int PocetOken = 0;

namespace {

void zobraz(QWidget* w)
{
    if (!w) return;
    if (hlavniOkno()) hlavniOkno()->ukazOkno(w);
    else w->show();
}

void skryj(QWidget* w)
{
    if (!w) return;
    if (hlavniOkno()) hlavniOkno()->skryjOkno(w);
    else w->hide();
}

void aktivace(QWidget* w)
{
    if (auto* m = dynamic_cast<OknoModulu*>(w)) m->FormActivate(hlavniOkno() ? hlavniOkno()->okno() : nullptr);
}

// The main caption follows the front window's caption (its list caption when it has none).
void titulek(QWidget* w)
{
    if (!hlavniOkno() || !w) return;
    QString t = w->windowTitle();
    if (t.isEmpty())
        if (const int p = PoziceOkna(w)) t = SeznamOken[p].Titulek;
    hlavniOkno()->NastavTitulek(t);
}

// Hides every listed window whose rank is above 1.
void skryjOstatni()
{
    for (int i = 1; i <= PocetOken; ++i)
        if (SeznamOken[i].Poradi > 1) skryj(SeznamOken[i].Okno);
}

bool jeLogout() { return FormH02 && FormH02->jeLogout; }

// The open window of each module window class.
std::unordered_map<std::type_index, QPointer<QWidget>>& otevrenaOkna()
{
    static std::unordered_map<std::type_index, QPointer<QWidget>> r;
    return r;
}

} // namespace

QString NazevOkna(QWidget* okno)
{
    if (!okno) return {};
    if (okno->objectName().isEmpty()) {
        QString n = QString::fromLatin1(okno->metaObject()->className());
        if (n.startsWith(QLatin1Char('T'))) n.remove(0, 1);
        okno->setObjectName(n);
    }
    return okno->objectName().left(15);
}

int PoziceOkna(const QString& nazev)
{
    for (int i = 1; i <= PocetOken; ++i)
        if (SeznamOken[i].Nazev == nazev.left(15)) return i;
    return 0;
}

int PoziceOkna(const QWidget* okno)
{
    return okno ? PoziceOkna(okno->objectName()) : 0;
}

int PoziceHornihoOkna()
{
    for (int i = 1; i <= PocetOken; ++i)
        if (SeznamOken[i].Poradi == 1) return i;
    return 0;
}

void RegistrujOkno(QWidget* okno, const QString& titulek_)
{
    if (!okno) return;
    const QString nazev = NazevOkna(okno);
    // Each module window class has one instance: a window listed already only comes to the front.
    if (const int p = PoziceOkna(nazev)) {
        SeznamOken[p].Titulek = titulek_.left(30);
        ObnovMenuOken();
        AktivujOkno(p);
        return;
    }
    if (hlavniOkno()) hlavniOkno()->zadokuj(okno);

    // Every listed window moves one rank back; the one shown least recently
    // gives way when the list is full.
    TOkno nove[MaxOken + 1];
    int n = 0;
    for (int i = 1; i <= PocetOken; ++i) {
        TOkno e = SeznamOken[i];
        if (e.Poradi == MaxOken) {
            if (e.Okno) e.Okno->deleteLater();
            continue;
        }
        e.Poradi += 1;
        nove[++n] = e;
    }
    // The new window takes the next position, in front.
    ++n;
    nove[n].Nazev = nazev;
    nove[n].Poradi = 1;
    nove[n].Okno = okno;
    nove[n].Titulek = titulek_.left(30);
    for (int i = 1; i <= MaxOken; ++i) SeznamOken[i] = i <= n ? nove[i] : TOkno();
    PocetOken = n;

    // Rebuild the menu and buttons, show the window in front with its caption
    // and hide the others.
    ObnovMenuOken();
    zobraz(okno);
    KoleckoNaSipky = true;
    aktivace(okno);
    titulek(okno);
    skryjOstatni();
    // Let the window system draw it before the caller goes on.
    QCoreApplication::processEvents();
}

void AktivujOkno(int i)
{
    if (i < 1 || i > PocetOken) return;
    const int r = SeznamOken[i].Poradi;
    if (r > 1) {
        for (int j = 1; j <= PocetOken; ++j)
            if (SeznamOken[j].Poradi < r) SeznamOken[j].Poradi += 1;
        SeznamOken[i].Poradi = 1;
    }
    if (r != 1 || jeLogout()) {
        KoleckoNaSipky = true;
        QWidget* w = SeznamOken[i].Okno;
        zobraz(w);
        aktivace(w);
        titulek(w);
        AktBtn();
    }
    skryjOstatni();
}

void OdeberOkno(QWidget* okno)
{
    if (!okno) return;
    const int p = PoziceOkna(okno->objectName());
    if (p == 0 || (SeznamOken[p].Okno && SeznamOken[p].Okno != okno)) return;
    const int r = SeznamOken[p].Poradi;
    TOkno nove[MaxOken + 1];
    int n = 0;
    for (int i = 1; i <= PocetOken; ++i) {
        if (i == p) continue;
        TOkno e = SeznamOken[i];
        if (e.Poradi > r) e.Poradi -= 1;
        nove[++n] = e;
    }
    for (int i = 1; i <= MaxOken; ++i) SeznamOken[i] = i <= n ? nove[i] : TOkno();
    PocetOken = n;
    ObnovMenuOken();
    if (PocetOken > 0) {
        if (const int h = PoziceHornihoOkna()) {
            QWidget* w = SeznamOken[h].Okno;
            zobraz(w);
            aktivace(w);
            titulek(w);
        }
    } else if (hlavniOkno()) {
        hlavniOkno()->NastavTitulek();
    }
}

void ObnovMenuOken()
{
    if (hlavniOkno()) hlavniOkno()->ObnovMenuOken();
}

void AktivujHorniOkno()
{
    if (const int h = PoziceHornihoOkna()) AktivujOkno(h);
}

void SkryjOkna()
{
    for (int i = 1; i <= PocetOken; ++i) skryj(SeznamOken[i].Okno);
}

QWidget* PlochaOken() { return hlavniOkno() ? static_cast<QWidget*>(hlavniOkno()->plocha()) : nullptr; }

void UkazInfo1(int zp, const QString& text)
{
    if (hlavniOkno()) hlavniOkno()->UkazInfo1(zp, text);
}

bool Otevri2() { return hlavniOkno() && hlavniOkno()->dveOkna(); }

void AktBtn()
{
    if (hlavniOkno()) hlavniOkno()->AktBtn();
}

// ---------------------------------------------------------------- open windows by class

QWidget* OtevreneOkno(std::type_index trida)
{
    const auto it = otevrenaOkna().find(trida);
    return it == otevrenaOkna().end() ? nullptr : it->second.data();
}

void ZapisOtevreneOkno(std::type_index trida, QWidget* okno)
{
    if (okno) otevrenaOkna()[trida] = okno;
    else otevrenaOkna().erase(trida);
}

void ZapomenOkno(QWidget* okno)
{
    if (!okno) return;
    for (auto it = otevrenaOkna().begin(); it != otevrenaOkna().end();) {
        if (it->second.data() == okno || it->second.isNull()) it = otevrenaOkna().erase(it);
        else ++it;
    }
}

QWidget* OtevriOknoTridy(std::type_index trida, const QString& titulek, const std::function<QWidget*(QWidget*)>& vyrob,
                         bool sKlici)
{
    // A window no longer listed was released for a sixteenth window and waits
    // for its destruction: it goes now, and the window opens afresh.
    if (QWidget* stare = OtevreneOkno(trida); stare && PoziceOkna(stare) == 0) delete stare;
    if (QWidget* okno = OtevreneOkno(trida)) {
        AktivujOkno(PoziceOkna(okno));
        if (sKlici && Otevri2()) AktBtn();
        return okno;
    }
    QWidget* okno = vyrob(PlochaOken());
    ZapisOtevreneOkno(trida, okno);
    RegistrujOkno(okno, titulek);
    return okno;
}

// ---------------------------------------------------------------- OknoModulu

OknoModulu::OknoModulu(QWidget* parent) : QWidget(parent)
{
    installSelectOnEntry();   // every window's fields select their text when entered
}

OknoModulu::~OknoModulu()
{
    OdeberOkno(this);
    ZapomenOkno(this);
}

void OknoModulu::FormActivate(QObject*) {}
void OknoModulu::FormKeyPress(QChar&) {}
