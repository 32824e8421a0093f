#pragma once
// "Způsob dopravy": the choice of one carrier or sender from a list. The
// caller fills the list, may name the two buttons and the info line, shows
// the dialog and reads the chosen text after OK. Enter in the list chooses,
// Esc ends. The switches and the document are the caller's: the stock module
// fills the list of a document's carriers from them.
#include <QDialog>
#include <QStringList>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

class TFormSE4 : public QDialog {
    Q_OBJECT
public:
    explicit TFormSE4(QWidget* parent = nullptr);

    // The list's items; the first is selected.
    void NastavListBox1(const QStringList& polozky);
    QString vybrano() const;

    // The document whose dispatch state the info line shows, its warehouse and
    // the carriers offered; `ok` whether the caller is to show the dialog.
    int64_t cisDok = 0;
    int sklad = 1;
    bool postcz = true, intime = true, dpdcz = true, kuryr123 = true, depoCP = false;
    bool ok = false;

    QListWidget* ListBox1 = nullptr;
    QLabel* Panel1 = nullptr;   // the info line, hidden while empty
    QPushButton* btnPoslat = nullptr;
    QPushButton* btnKonec = nullptr;
};
