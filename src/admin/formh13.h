#pragma once
// "Dokumentace Korvantis": the chapters of the user guide beside the text of
// the chosen one, read-only. Opening fills the chapters still empty from
// their files (admin/sluzbah13.h); a link to another chapter's file shows
// that chapter. Opened from "Nápověda → Dokumentace", once: the command
// brings an open window to the front.
#include <QList>
#include "admin/sluzbah13.h"
#include "shared/context/seznamoken.h"

class QKeyEvent;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QUrl;

class TFormH13 : public OknoModulu {
    Q_OBJECT
public:
    explicit TFormH13(QWidget* parent = nullptr);

    QTableWidget* DBGrid1 = nullptr;     // Kapitola, Popis
    QTextBrowser* DBRichEdit1 = nullptr;
    QPushButton* btnKonec = nullptr;

    const QList<TKapitolaDokumentace>& kapitoly() const { return kapitoly_; }
    // Shows the chapter of that file name; false when there is none.
    bool UkazKapitolu(const QString& nazevS);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ukaz(int radek);
    void odkaz(const QUrl& url);
    QList<TKapitolaDokumentace> kapitoly_;
};

void RegistrujDokumentaci();
