#pragma once
// "Komunikace s telefonní ústřednou": the view of the phone-exchange link
// (admin/spojeniustredny.h). The start-up makes it hidden when the INI file
// names an exchange (TelU_host) and it connects at once unless the host is
// "TEST"; Ctrl+Shift+T in the main window shows it modally, "Konec" closes the
// view and the link goes on. Page "Zprávy": the event messages with the
// captured calling number, the selected one's text below; page "Protokol":
// every line sent (the password masked) and the text received.
#include <QDialog>
#include "admin/spojeniustredny.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFormH21 : public QDialog {
    Q_OBJECT
public:
    TFormH21(const ustredna::Nastaveni& n, QWidget* parent = nullptr);
    ~TFormH21() override;

    QLineEdit* EditLinka = nullptr;
    QPushButton *btnStart = nullptr, *btnStop = nullptr, *btnTest = nullptr, *btnKonec = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPlainTextEdit *DBMemo1 = nullptr, *MemoProtokol = nullptr;
    QLabel *StatusStav = nullptr, *StatusText = nullptr;
    ustredna::TSpojeniUstredny spojeni;

    void Start();
    void Stop();

private:
    void pridejZpravu(const ustredna::Zprava& z);
};

// Made at start-up when an exchange is named; nothing otherwise.
void VytvorSpojeniUstredny(QObject* vlastnik);
// Ctrl+Shift+T: the link's view, modal; false when there is no link.
bool ZobrazSpojeniUstredny();
TFormH21* SpojeniUstredny();
