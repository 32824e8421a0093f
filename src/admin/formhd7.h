#pragma once
// "Popis změn ve verzi": the description of the changes of the installed
// version, read-only, opened at the running version's part. "Tisk textu"
// (F6) shows the text in the print preview. Opened from "Nápověda → Popis
// změn ve verzi"; the text is the program folder's (admin/popiszmen.h).
#include <QDialog>
#include "admin/popiszmen.h"

class QLabel;
class QPushButton;
class QTextBrowser;

class TFormHD7 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHD7(QWidget* parent = nullptr);

    QTextBrowser* RichEdit1 = nullptr;
    QPushButton *btnKonec = nullptr, *btnTisk = nullptr;
    QLabel* StatusBar1 = nullptr;
    const TPopisZmen& popis() const { return popis_; }

    void btnTiskClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void naVerzi();
    TPopisZmen popis_;
    bool ukazano_ = false;
};

void RegistrujPopisZmen();
