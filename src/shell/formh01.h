#pragma once
#include "shared/context/globaly.h"
// The main window: the menu of the whole program, the side panel with the
// date for entry, the 15 window buttons and the exchange-rate box, the status
// bar with its numbered panels, and the central area where module windows are
// docked. Its first activation runs the start-up; its close asks the user and
// records the end of the program; its destruction stores the placement.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QVector>
#include <functional>
#include <optional>
#include "shared/context/hlavniokno.h"
#include "shared/dialogs/statusbar.h"

class QAction;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QTableWidget;
class QTimer;

class TFormH01 : public QMainWindow, public StatusPanels, public HlavniOkno {
    Q_OBJECT
public:
    explicit TFormH01(QWidget* parent = nullptr);
    ~TFormH01() override;

    // ---- status bar (panels 0..6)
    void setPanelText(int panel, const QString& text) override;
    QString panelText(int panel) const override;
    // The progress bar laid over panel 2 while long work runs.
    void progressChanged(bool visible, int maximum, int position, bool marquee) override;
    QProgressBar* progressBar() const { return ProgressBarH01; }

    // ---- caption: "Korvantis - <firm> - Rok: <year>[ - ARCHIV !!!][ - <text>]";
    // before any firm is open, the text alone (or "Korvantis").
    void NastavTitulek(const QString& text = {}) override;
    QStackedWidget* plocha() const override { return plocha_; }
    QWidget* okno() override { return this; }
    bool dveOkna() const override { return otevri2; }

    // ---- start-up: runs once, on the first activation
    void H01Start();
    bool startProbehl() const { return started_; }

    // ---- menu
    // Every item of the top-level menus (no separators, no "Okno" items). Items
    // with a right carry the properties "pravo" (100 × group number + code, the
    // item's tag), "skupina" (group code "SOUB" …) and "kod" (two-digit code);
    // the object name is the component name ("mnuUzivatele").
    QList<QAction*> polozkyMenu() const;
    QAction* polozkaMenu(const QString& nazev) const;
    QAction* polozkaPodlePrava(int pravo) const;
    QAction* polozkaPodlePrava(const QString& skupina, int kod) const;
    QMenu* hlavniMenu(const QString& nazev) const;
    // The rights routine's verdict on an item. The item is enabled exactly when
    // its command exists and no right refuses it; setting the item's enabled
    // state directly (QAction::setEnabled) is the same verdict and holds also
    // for an item whose window arrives later. False when no item has that right.
    bool NastavPravoPolozky(const QString& skupina, int kod, bool povoleno);
    void NastavPravo(QAction* polozka, bool povoleno);
    // The command of an item, given by the module that brings its window.
    void NastavPrikaz(const QString& nazev, std::function<void()> prikaz);
    bool maPrikaz(const QString& nazev) const;
    // Runs the item's command as a click would, only when the item is enabled.
    bool SpustPolozku(const QString& nazev);
    // Fixed visibility of the module menus.
    void NastavViditelnostMenu();
    // Visibility of the items the installation options choose (after the start-up).
    void NastavPolozkyInstalace();
    // Hot-key identifiers 101..113 open module windows; false for any other.
    bool HorkaKlavesa(int identifikator);
    // The commands of the books that the modules have registered so far
    // (shared/formh02_knihy.h); an item whose book nobody brings stays disabled.
    void ObnovPrikazyKnih();
    // The shell's own commands.
    void mnuZmenaCislaPCClick();
    void mnuArchivFirmyClick();
    void mnuCObnovClick();
    // The users window, for the administrator only.
    void mnuUzivateleClick();

    // ---- window list on the main window
    QMenu* mnuOkno() const { return mnuOkno_; }
    QAbstractButton* tlacitko(int i) const;   // Button1..Button15
    QWidget* panel1() const override { return Panel1; }
    void ObnovMenuOken() override;
    void AktBtn() override;
    void PrepniOkno(QAction* polozka);
    void Button1Click(int tag);
    void UkazPanel1();
    void PanelOken(QAction* polozka);
    void ZavriOkna();
    // Closes every module window as its own closing does, each asked first
    // (a book with an entry in progress says so); whatever stays open is
    // closed all the same. For a different user at the workstation.
    void ZavriOknaSDotazem();
    void NastavPanel1();
    // Docking of module windows in the central area.
    void zadokuj(QWidget* okno) override;
    void ukazOkno(QWidget* okno) override;
    void skryjOkno(QWidget* okno) override;

    // ---- side panel and message panel
    void NastavLabelDatZap() override;
    QLabel* labelDatumZapis() const { return LabelDatumZapis; }
    // The rate box: one row per currency shown (code, rate as text) and the rates' date.
    void UkazKurzy(const QDate& datum, const QList<QPair<QString, QString>>& kurzy);
    QFrame* panelKurzy() const { return PanelKurzy; }
    // The box's table, made at its first use.
    QTableWidget* valueListEditorMeny();
    void UkazInfo1(int zp, const QString& text) override;
    QLabel* panelInfo1() const { return PanelInfo1; }

    // ---- books left open by this workstation
    struct KnihaKOtevreni {
        int POR = 1;
        QString KOD;
    };
    void OtevriKnihy();
    // The book a row of table aTab2 comes from, positioned on its record; a
    // table code or row that points nowhere opens nothing.
    void OtevriKnihu2(const QString& aTab2, const std::function<std::optional<QString>(const QString&)>& ds);
    // The walk over the books to reopen, in order of POR, then KOD.
    void OtevriKnihy(QVector<KnihaKOtevreni> Knihy1);
    // Order of a remembered book from its text ("A02" → 2; "A" or not a number → 1).
    static int PoradiKnihy(const QString& text);

    // ---- placement, stored under "\Software\Korvantis"
    void ObnovUmisteni();
    void UlozUmisteni();
    // The stored left, top, width and height corrected against the desktop.
    static QRect OpravUmisteni(QRect ulozene, const QRect& plocha);

    // ---- closing
    bool FormCloseQuery();
    // The end the system asks for (SIGTERM, SIGHUP, the end of the desktop
    // session): no question, the change-log row and the log line, and every
    // event loop ends so that the program closes as usual (log saved,
    // transactions rolled back).
    void UkonciZeSystemu(const QString& duvod);

    // ---- menu timer (exchange rates once a working day after they are published)
    QTimer* timerMeny() const { return TimerMeny; }
    void TimerMenyTimer();
    static bool MaNacistKurzy(const QDateTime& ted, const QDateTime& dtimeKurzu, const QDate& datumKurzu,
                              bool pracovniDen);
    static bool PracovniDen(const QDate& den, const QSet<QDate>& svatky);

    bool otevri2 = false;
    bool konecQX = false;
    // Run on Yes to the backup question before the end: the backup window,
    // asked to back up at once, set by the administration that brings it.
    std::function<void()> zalohaPredKoncem;
    QString errText, msgText;
    int kalkX = -1, kalkY = 0;   // calculator window position, kept across runs

signals:
    // The start-up has finished and the program goes on (not sent when it ends there).
    void startDokoncen();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvorMenu();
    void NastavPrikazyShellu();
    void vytvorPanel1();
    void vytvorTabulkuKurzu();
    void vytvorStatusBar();
    void nastavPovoleni(QAction* a);
    bool FormKeyUp(int key, Qt::KeyboardModifiers mods);
    bool FormKeyPress(QChar& ch);
    bool kolecko(QObject* o, QEvent* e);
    void uklidPracovniSlozku();
    void nactiKurzy();

    QVector<QLabel*> panels_;
    QStackedWidget* plocha_ = nullptr;
    QWidget* prazdna_ = nullptr;
    QProgressBar* ProgressBarH01 = nullptr;
    QWidget* Panel1 = nullptr;
    QGroupBox* GroupBoxDatumZapis = nullptr;
    QLabel* LabelDatumZapis = nullptr;
    QVector<QAbstractButton*> buttons_;
    QButtonGroup* skupinaTlacitek_ = nullptr;
    QFrame* PanelKurzy = nullptr;
    QLabel* LabelDatumKurzu = nullptr;
    QTableWidget* ValueListEditorMeny = nullptr;
    QLabel* PanelInfo1 = nullptr;
    QTimer* TimerMeny = nullptr;
    QMenu* mnuOkno_ = nullptr;
    QList<QAction*> polozky_;
    QList<QMenu*> menu_;
    QHash<QString, std::function<void()>> prikazy_;
    bool started_ = false;
    bool konecZeSystemu_ = false;
    bool umisteno_ = false;
    int koleckoZbytek_ = 0;
    const QEvent* posledniKlavesa_ = nullptr;
    QPointer<QWidget> posledniPrijemce_;
};

