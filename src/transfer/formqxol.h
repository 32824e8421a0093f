#pragma once
// "Korvantis - přenos dat on line": the online transfer program's one window.
// START and STOP switch the timer whose ticks run the cycles of
// TPrenosOnLine; the page "Aktualizace" shows the log and the status, the
// page "Nastavení" edits the settings file. The window shows and edits only;
// the work is TPrenosOnLine's.
#include <QWidget>
#include <memory>
#include "transfer/prenosonline.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace qxol {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `iniFile`: the settings file; `programDir`: where the log files and the
    // error protocol go.
    TForm1(const QString& iniFile, const QString& programDir, QWidget* parent = nullptr);
    ~TForm1() override;

    QPushButton *btnStart = nullptr, *btnStop = nullptr, *btnUloz = nullptr, *btnKonec = nullptr;
    QWidget* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabAktualizace = nullptr, *TabNastaveni = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* StatusBar1[3] = {nullptr, nullptr, nullptr};
    QLineEdit *EditQX1 = nullptr, *EditQX2 = nullptr, *EditQX3 = nullptr, *EditQX4 = nullptr;
    QLineEdit *EditVy1 = nullptr, *EditVy2 = nullptr, *EditVy3 = nullptr, *EditVy4 = nullptr;
    QLineEdit *EditPr1 = nullptr, *EditPr2 = nullptr, *EditPr3 = nullptr, *EditPr4 = nullptr;
    QLineEdit *EditAkt1 = nullptr, *EditUzel = nullptr, *EditAkt3 = nullptr, *EditAkt4 = nullptr;
    // the sites' keys: a site's number, its key (typed, never shown), the sites that have one
    QLineEdit *EditKlicUzel = nullptr, *EditKlic = nullptr;
    QPushButton* btnKlic = nullptr;
    QLabel* LabelKlice = nullptr;
    QTimer* Timer1 = nullptr;

    TPrenosOnLine& prenos() { return *prenos_; }
    bool nastaveniPlatne() const { return platne_; }
    bool nastaveniZmenena() const { return zmeneno_; }

    void PridejDoLogu(const QString& text);
    void btnStartClick();
    void btnStopClick();
    void btnUlozClick();
    void btnKonecClick();
    void btnKlicClick();
    void Timer1Timer();
    // A new log file: the lines so far saved beside the program.
    void NovyLog();
    // The databases cannot be opened as this program folder's engine opens
    // them: START stays greyed, its tooltip and the log say why.
    void ZakazStart(const QString& proc);
    QString chybaStroje() const { return chybaStroje_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    void nactiAStartuj();
    void nactiEdity();
    void zmenaStranky(int index);
    bool ulozNastaveni();
    void povolStart(bool povolit);
    void ukazKlice();
    QString iniFile_, programDir_, chybaStroje_;
    std::unique_ptr<TPrenosOnLine> prenos_;
    QMap<int, QString> klice_;   // as the settings page edits them
    bool platne_ = false, zmeneno_ = false, nacteno_ = false, konec_ = false, vTiku_ = false;
    bool plnimEdity_ = false, menimStranku_ = false;
    int predchoziStranka_ = 0;
    bool barvaTepu_ = false;
};

} // namespace qxol
