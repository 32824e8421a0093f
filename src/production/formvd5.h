#pragma once
// "Protokoly zpracování dat z přípravy výroby": the import runs, newest first,
// with the selected run's log below; "Tisk protokolu" chooses the run's log
// for its print, "Konec (Esc)" closes.
#include <QDialog>

class MemTable;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TFormVD5 : public QDialog {
    Q_OBJECT
public:
    // `protokoly` the rows of pripravavyroby::NactiProtokoly, read only.
    explicit TFormVD5(MemTable& protokoly, QWidget* parent = nullptr);

    QTableWidget* Grid = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPushButton *btnKonec = nullptr, *btnTisk = nullptr;
    // The run chosen for the print (its row), -1 when the dialog was only closed.
    int TiskRadku() const { return tisk_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukazProtokol(int r);
    MemTable& t_;
    int tisk_ = -1;
};
