#pragma once
// Three small shared windows: the progress window "Informace" that long work
// shows while it runs (with "Přerušit" to stop it), the info window "Info"
// that shows a text or a list of rows and can print the list, and the text
// editor "Editace textu" for a memo field.
#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class QProgressBar;
class QLineEdit;
class QTimer;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QFrame;
class MemTable;
class MemTableModel;

// The progress window. Stays on top, centred on the main window, and keeps the
// main window disabled while shown. The caller's loop calls UkazatelStep or
// UkazatelRefresh regularly and stops when bPrerus is set.
class TFormHDI : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDI(QWidget* vlastnik = nullptr);
    ~TFormHDI() override;

    QLabel* Label1 = nullptr;
    QPushButton* btnPrerus = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QTimer* Timer1 = nullptr;
    int poc = 0;
    bool bPrerus = false;

    void UkazInfo1(bool prerusEnable, const QString& aText);
    void Titulek(const QString& aText);
    // Style 0 hides the bar, 1 a bar of aMax positions advanced by aStep, 2 a running bar.
    void UkazatelInit(int aStyl, int aMax, int aStep);
    void UkazatelStep();
    void UkazatelRefresh();
    // The bar's position and maximum as the caller set them (the running bar counts 100).
    int pozice() const { return pozice_; }
    int maximum() const { return maximum_; }
    bool bezi() const { return styl_ == 2; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int pozice_ = 0, maximum_ = 100, krok_ = 1, styl_ = 1;
    QWidget* vlastnik_ = nullptr;
};

// The info window: a text (page "INFO text") or a list of rows (page "Položky").
class TFormHD4 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHD4(QWidget* parent = nullptr);
    ~TFormHD4() override;

    QFrame* Panel1 = nullptr;
    QPushButton *btnKonec = nullptr, *btnOK = nullptr, *btnTisk = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTableView* DBGrid1 = nullptr;

    // The rows shown on the page "Položky" (the caller keeps them alive).
    void NastavPolozky(MemTable* radky);
    MemTable* polozky() const { return radky_; }
    // Prepares the print dialog for the list: the known reports of the list,
    // the caption; "Tisk" is offered only when there is a report.
    void TiskInit(const QString& nazevSest, const QString& zahlavi);
    void btnTiskClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    MemTable* radky_ = nullptr;
    std::unique_ptr<MemTableModel> model_;
};

// The text editor: the caller puts the text into Memo1 and takes it back on OK.
class TFormHDP : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDP(QWidget* parent = nullptr);
    QFrame* Panel1 = nullptr;
    QPushButton *btnUlozit = nullptr, *btnKonec = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
